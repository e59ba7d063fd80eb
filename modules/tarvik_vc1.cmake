# The virtual cockpit's frames.
tarvik_add_module(tarvik_vc1
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_vc1.cpp
  LIBRARIES tarvik_vc1_gauges)
