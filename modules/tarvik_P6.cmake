# The captain's (left) side wall.
if(TARGET tarvik_P6_gauges)
tarvik_add_module(tarvik_P6
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P6.cpp $<TARGET_OBJECTS:tarvik_P6_gauges>
  LIBRARIES tarvik_P6_gauges tarvik_side_wall_callbacks)
endif()
