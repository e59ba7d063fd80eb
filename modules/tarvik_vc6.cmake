# The virtual cockpit's main instrument panel.
tarvik_add_module(tarvik_vc6
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc6.cpp
  LIBRARIES tarvik_vc6_gauges)
