# The main panel view.
if(TARGET tarvik_P0_gauges)
tarvik_add_module(tarvik_P0
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P0.cpp $<TARGET_OBJECTS:tarvik_P0_gauges>
  LIBRARIES tarvik_P0_gauges tarvik_main_view_callbacks)
endif()
