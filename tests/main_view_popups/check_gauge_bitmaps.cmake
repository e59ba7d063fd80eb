# Checks that within a module, as `tarvik-host describe` shows it, no two
# pictures draw from the same bitmap (the module's gauges share its resources): an icon takes its first bitmap and
# the frames after it, every other picture its one bitmap. Two elements may
# share bitmaps only as the same picture drawn again: the same first bitmap,
# and either the same kind and frame count, or, within one gauge, one of them
# the gauge's background (a lit picture of the background's own bitmap).
#
#   cmake [-DEMULATOR=<wine-env|--exe>] -DHOST=<tarvik-host> -DMODULES=<dir> -DMODULE=<name> -P check_gauge_bitmaps.cmake

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TarvikHostOutput.cmake)
tarvik_host_output(describe json)

set(errors "")
string(JSON gauge_count LENGTH "${json}" gauges)
if(gauge_count EQUAL 0)
  message(FATAL_ERROR "${MODULE}: no gauges")
endif()
math(EXPR last_gauge "${gauge_count} - 1")
foreach(g RANGE ${last_gauge})
  string(JSON gauge GET "${json}" gauges ${g})
  string(JSON name GET "${gauge}" name)
  string(JSON element_count LENGTH "${gauge}" elements)
  math(EXPR last "${element_count} - 1")
  foreach(e RANGE ${last})
    string(JSON element GET "${gauge}" elements ${e})
    string(JSON resource GET "${element}" resource)
    if(resource EQUAL 0)
      continue()  # a text string
    endif()
    string(JSON type GET "${element}" type)
    string(JSON frames ERROR_VARIABLE no_frames GET "${element}" frames)
    if(no_frames)
      set(frames 1)
    endif()
    math(EXPR first "${resource} % 65536")
    math(EXPR end "${first} + ${frames} - 1")
    foreach(bitmap RANGE ${first} ${end})
      if(DEFINED owner_${bitmap})
        string(REPLACE ":" ";" owner "${owner_${bitmap}}")
        list(GET owner 0 owner_first)
        list(GET owner 1 owner_frames)
        list(GET owner 2 owner_type)
        list(GET owner 3 owner_index)
        list(GET owner 4 owner_gauge)
        set(same_picture FALSE)
        if(owner_first EQUAL first)
          if((owner_type EQUAL type AND owner_frames EQUAL frames)
             OR (owner_gauge STREQUAL name AND owner_index EQUAL 0))
            set(same_picture TRUE)
          endif()
        endif()
        if(NOT same_picture)
          string(APPEND errors
                 "  ${name}: element ${e} draws bitmap ${bitmap}, which ${owner_gauge}'s element ${owner_index} draws\n")
        endif()
      else()
        set(owner_${bitmap} "${first}:${frames}:${type}:${e}:${name}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT errors STREQUAL "")
  message(FATAL_ERROR "${MODULE}:\n${errors}")
endif()
message(STATUS "${MODULE}: ${gauge_count} gauges, no picture draws another's bitmap")
