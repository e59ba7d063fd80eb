# Checks the kinds of a gauge's mouse-list entries, as `tarvik-host describe`
# shows them, in list order ("none" for a gauge without a mouse list).
#
#   cmake [-DEMULATOR=<wine-env|--exe>] -DHOST=<tarvik-host> -DMODULES=<dir> -DMODULE=<name> -DGAUGE=<name> "-DKINDS=parent;end" -P check_mouse_kinds.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TarvikHostOutput.cmake)
tarvik_host_output(describe json)

string(JSON gauge_count LENGTH "${json}" gauges)
math(EXPR last_gauge "${gauge_count} - 1")
foreach(index RANGE ${last_gauge})
  string(JSON name GET "${json}" gauges ${index} name)
  if(NOT name STREQUAL GAUGE)
    continue()
  endif()
  string(JSON entry_count LENGTH "${json}" gauges ${index} mouse)
  set(kinds "")
  if(entry_count EQUAL 0)
    set(kinds none)
  else()
    math(EXPR last_entry "${entry_count} - 1")
    foreach(entry RANGE ${last_entry})
      string(JSON kind GET "${json}" gauges ${index} mouse ${entry} kind)
      list(APPEND kinds ${kind})
    endforeach()
  endif()
  if(NOT kinds STREQUAL KINDS)
    message(FATAL_ERROR "${MODULE}:${GAUGE}: mouse entries ${kinds}, expected ${KINDS}")
  endif()
  return()
endforeach()
message(FATAL_ERROR "${MODULE}: no gauge ${GAUGE}")
