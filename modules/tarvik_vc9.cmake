# The virtual cockpit's instrument needles, covers and click spots.
tarvik_add_module(tarvik_vc9
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc9.cpp
  LIBRARIES tarvik_vc9_gauges)
