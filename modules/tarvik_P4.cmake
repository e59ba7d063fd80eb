# The pedestal view with the autopilot controller and its pop-up.
if(TARGET tarvik_P4_gauges)
tarvik_add_module(tarvik_P4
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tarvik_P4.cpp $<TARGET_OBJECTS:tarvik_P4_gauges>
  LIBRARIES tarvik_P4_gauges tarvik_pedestal_callbacks)
endif()
