# The panel menu.
tarvik_add_module(tarvik_PM
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_PM.cpp
  LIBRARIES tarvik_PM_gauges)
