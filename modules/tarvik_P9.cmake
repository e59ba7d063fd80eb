# The right circuit-breaker panel.
if(TARGET tarvik_P9_gauges)
tarvik_add_module(tarvik_P9
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P9.cpp $<TARGET_OBJECTS:tarvik_P9_gauges>
  LIBRARIES tarvik_P9_gauges)
endif()
