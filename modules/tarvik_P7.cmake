# The first officer's (right) side wall.
if(TARGET tarvik_P7_gauges)
tarvik_add_module(tarvik_P7
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P7.cpp $<TARGET_OBJECTS:tarvik_P7_gauges>
  LIBRARIES tarvik_P7_gauges tarvik_side_wall_callbacks)
endif()
