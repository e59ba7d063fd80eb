# Checks that a module's last gauges, as `tarvik-host dump` shows them, are the
# listed ones in this order and with these sizes (NAME:SIZE, separated by ';').
#
#   cmake [-DEMULATOR=<wine-env|--exe>] -DHOST=<tarvik-host> -DMODULES=<dir> -DMODULE=<name> "-DGAUGES=a:1;b:2" -P check_gauge_order.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TarvikHostOutput.cmake)
tarvik_host_output(dump dump)
string(REGEX MATCHALL "(^|\n)gauge [^\n]*" found "${dump}")
list(TRANSFORM found STRIP)

set(expected "")
foreach(gauge IN LISTS GAUGES)
  string(REPLACE ":" " of ${MODULE}, size " line "gauge ${gauge}")
  list(APPEND expected "${line}")
endforeach()
list(LENGTH expected count)
list(LENGTH found found_count)
if(found_count LESS count)
  message(FATAL_ERROR "${MODULE}: ${found_count} gauges, expected at least ${count}")
endif()
math(EXPR first "${found_count} - ${count}")
list(SUBLIST found ${first} ${count} last)
if(NOT last STREQUAL expected)
  string(REPLACE ";" "\n  " last "${last}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "${MODULE}: the last gauges are\n  ${last}\nexpected\n  ${expected}")
endif()
