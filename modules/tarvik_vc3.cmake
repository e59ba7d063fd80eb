# The virtual cockpit's centre console.
tarvik_add_module(tarvik_vc3
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc3.cpp
  LIBRARIES tarvik_vc3_gauges)
