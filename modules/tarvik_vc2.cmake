# The virtual cockpit's radio parts, control columns and seats.
tarvik_add_module(tarvik_vc2
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc2.cpp
  LIBRARIES tarvik_vc2_gauges)
