# Checks a virtual-cockpit module as `tarvik-host describe` shows it against its
# gauge list (gauge_lists/<module>.txt), every gauge of the module a line:
#
#   NAME          a texture gauge: a static picture with a strip of 4, 8 or 24
#                 frames over it at (0, 0) and label overlays of 4 frames
#   NAME gauge    a gauge with elements of its own (not checked here)
#   ? NAME        a gauge that another part of the cockpit adds; it may be absent
#
# The listed gauges stand in the module in the list's order; the others may be
# absent, and where present stand anywhere, each once. No name outside the list.
# No two picture strips of the module overlap, unless they are the same strip
# (shared artwork).
#
#   cmake -DHOST=<tarvik-host> -DMODULES=<dir> -DMODULE=<name> -DLIST=<file> -P check_gauge_list.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${HOST} describe --modules ${MODULES} ${MODULE}
                OUTPUT_VARIABLE json RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${MODULE}: tarvik-host describe failed")
endif()

set(errors "")
macro(fail text)
  string(APPEND errors "  ${text}\n")
endmacro()

# The list: names in order, the listed ones, the textures among them.
file(STRINGS ${LIST} lines)
set(listed "")
set(required "")
set(textures "")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  elseif(line MATCHES "^\\? +(.+)$")
    list(APPEND listed ${CMAKE_MATCH_1})
  elseif(line MATCHES "^([^ ]+) +gauge$")
    list(APPEND listed ${CMAKE_MATCH_1})
    list(APPEND required ${CMAKE_MATCH_1})
  else()
    list(APPEND listed ${line})
    list(APPEND required ${line})
    list(APPEND textures ${line})
  endif()
endforeach()

# The module's gauges: every name listed, once; the required ones in order.
string(JSON gauge_count LENGTH "${json}" gauges)
set(seen "")
set(in_order "")
set(strips "")
math(EXPR last_gauge "${gauge_count} - 1")
foreach(index RANGE ${last_gauge})
  if(gauge_count EQUAL 0)
    break()
  endif()
  string(JSON gauge GET "${json}" gauges ${index})
  string(JSON name GET "${gauge}" name)
  if(NOT name IN_LIST listed)
    fail("gauge ${index}, ${name}: not in the module's list")
  elseif(name IN_LIST seen)
    fail("gauge ${index}, ${name}: twice in the module")
  endif()
  list(APPEND seen ${name})
  if(name IN_LIST required)
    list(APPEND in_order ${name})
  endif()

  # Every icon strip of the gauge, for the overlap check.
  string(JSON element_count LENGTH "${gauge}" elements)
  math(EXPR last "${element_count} - 1")
  foreach(e RANGE ${last})
    string(JSON type GET "${gauge}" elements ${e} type)
    if(type EQUAL 4)
      string(JSON resource GET "${gauge}" elements ${e} resource)
      string(JSON frames GET "${gauge}" elements ${e} frames)
      math(EXPR first "${resource} % 65536")
      math(EXPR end "${first} + ${frames}")
      string(LENGTH "000000${first}" length)
      math(EXPR cut "${length} - 6")
      string(SUBSTRING "000000${first}" ${cut} 6 first_key)
      list(APPEND strips "${first_key}:${end}:${name}")
    endif()
  endforeach()

  if(NOT name IN_LIST textures)
    continue()
  endif()
  string(JSON has_gauge_callback GET "${gauge}" has_gauge_callback)
  if(has_gauge_callback)
    fail("${name}: a texture has no gauge callback")
  endif()
  if(element_count LESS 2 OR element_count GREATER 6)
    fail("${name}: ${element_count} elements")
    continue()
  endif()
  string(JSON picture GET "${gauge}" elements 0)
  string(JSON strip GET "${gauge}" elements 1)
  foreach(field type resource image_flags has_callback position)
    string(JSON picture_${field} GET "${picture}" ${field})
    string(JSON strip_${field} GET "${strip}" ${field})
  endforeach()
  string(JSON strip_frames GET "${strip}" frames)
  if(NOT picture_type EQUAL 0 OR picture_has_callback OR NOT picture_image_flags EQUAL 3
     OR NOT picture_position STREQUAL "[ 0, 0 ]")
    fail("${name}: the static picture is not at (0, 0) with flags 3: ${picture}")
  endif()
  if(NOT strip_type EQUAL 4 OR NOT strip_has_callback OR NOT strip_image_flags EQUAL 3
     OR NOT strip_position STREQUAL "[ 0, 0 ]" OR NOT strip_resource EQUAL picture_resource
     OR NOT strip_frames MATCHES "^(4|8|24)$")
    fail("${name}: the strip is not 4, 8 or 24 frames from the static picture's: ${strip}")
  endif()
  foreach(e RANGE 2 ${last})
    if(e GREATER last)
      break()
    endif()
    string(JSON overlay GET "${gauge}" elements ${e})
    string(JSON type GET "${overlay}" type)
    string(JSON frames GET "${overlay}" frames)
    string(JSON flags GET "${overlay}" image_flags)
    string(JSON has_callback GET "${overlay}" has_callback)
    if(NOT type EQUAL 4 OR NOT frames EQUAL 4 OR NOT flags EQUAL 3 OR NOT has_callback)
      fail("${name}: overlay ${e} is not a four-frame icon with flags 3: ${overlay}")
    endif()
  endforeach()
endforeach()
if(NOT in_order STREQUAL required)
  fail("the listed gauges, in module order: ${in_order}\n  expected: ${required}")
endif()

# Strips sorted by their first bitmap: each must end before the next begins.
list(SORT strips)
set(previous_end 0)
set(previous "")
foreach(strip IN LISTS strips)
  string(REPLACE ":" ";" parts "${strip}")
  list(GET parts 0 first)
  list(GET parts 1 end)
  list(GET parts 2 name)
  math(EXPR first "1${first} - 1000000")
  if(previous STREQUAL "${first}:${end}")
    continue()  # the same strip again: shared artwork
  endif()
  if(first LESS previous_end)
    fail("${name}: bitmaps ${first} to ${end} overlap ${previous_name}'s, up to ${previous_end}")
  endif()
  set(previous "${first}:${end}")
  set(previous_name ${name})
  if(end GREATER previous_end)
    set(previous_end ${end})
  endif()
endforeach()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${MODULE}:\n${errors}")
endif()
message(STATUS "${MODULE}: ${gauge_count} gauges as listed")
