# The overhead view.
if(TARGET tarvik_P5_gauges)
tarvik_add_module(tarvik_P5
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P5.cpp $<TARGET_OBJECTS:tarvik_P5_gauges>
  LIBRARIES tarvik_P5_gauges tarvik_overhead_view_callbacks tarvik_copilot_view_callbacks)
endif()
