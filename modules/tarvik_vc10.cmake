# The virtual cockpit's autopilot box and instrument knobs.
tarvik_add_module(tarvik_vc10
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc10.cpp
  LIBRARIES tarvik_vc10_gauges)
