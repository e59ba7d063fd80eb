# The virtual cockpit's overhead console.
tarvik_add_module(tarvik_vc5
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc5.cpp
  LIBRARIES tarvik_vc5_gauges)
