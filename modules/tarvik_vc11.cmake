# The virtual cockpit's lamps and NAV controls.
tarvik_add_module(tarvik_vc11
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc11.cpp
  LIBRARIES tarvik_vc11_gauges)
