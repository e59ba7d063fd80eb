# The left circuit-breaker panel.
if(TARGET tarvik_P8_gauges)
tarvik_add_module(tarvik_P8
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P8.cpp $<TARGET_OBJECTS:tarvik_P8_gauges>
  LIBRARIES tarvik_P8_gauges)
endif()
