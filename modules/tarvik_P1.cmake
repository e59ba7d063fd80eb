# The co-pilot's view.
if(TARGET tarvik_P1_gauges)
tarvik_add_module(tarvik_P1
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P1.cpp $<TARGET_OBJECTS:tarvik_P1_gauges>
  LIBRARIES tarvik_P1_gauges tarvik_copilot_view_callbacks)
endif()
