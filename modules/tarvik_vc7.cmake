# The virtual cockpit's annunciator board.
tarvik_add_module(tarvik_vc7
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc7.cpp
  LIBRARIES tarvik_vc7_gauges)
