# The virtual cockpit's miscellaneous parts, transponder and start-up panel.
tarvik_add_module(tarvik_vc4
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc4.cpp
  LIBRARIES tarvik_vc4_gauges)
