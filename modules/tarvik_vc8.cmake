# The virtual cockpit's further panel textures.
tarvik_add_module(tarvik_vc8
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc8.cpp
  LIBRARIES tarvik_vc8_gauges)
