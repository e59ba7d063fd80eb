# A GoogleTest executable; its cases become CTest tests, named as GoogleTest
# names them (a parameterised case by its name generator, not by a print of its
# value, which may hold addresses that change from run to run). Linux only: the
# unit tests run over the stand-ins.
if(NOT WIN32)
  include(GoogleTest)
  function(tarvik_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_LIBRARIES})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES TEST_LIST ${name}_cases
      PROPERTIES ENVIRONMENT "TARVIK_MODULE_DIR=${TARVIK_MODULE_DIR}")
    # The labels are set once the cases are known, by a file CTest reads after
    # the discovery's: through PROPERTIES, each label after the first would be
    # taken for a property name.
    if(ARG_LABELS)
      set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
      file(WRITE ${labels_file}
        "if(${name}_cases)\n"
        "  set_tests_properties(\${${name}_cases} PROPERTIES LABELS \"${ARG_LABELS}\")\n"
        "endif()\n")
      set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
    endif()
  endfunction()
endif()

# The emulator that runs a built program (wine-env --exe in windows-x64), for a
# CMake script that runs one: -DEMULATOR=${TARVIK_EMULATOR}, a list joined by
# "|" (the script splits it again), empty where programs run themselves.
string(REPLACE ";" "|" TARVIK_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}")

# A tarvik-host script run over the built modules; it passes when every expect holds.
# DEPENDS names the modules it loads, for the reader (the whole tree is built before
# the tests run). tarvik-host runs a script in the script's own folder whatever the
# folder it starts in (WORKING_DIRECTORY, by default the script's).
#
# STAND_INS: the script uses verbs that drive or read the platform stand-ins
# (host/stand_in_verbs.h); it gets the label stand-ins and runs only in a Linux
# build. A Windows build runs every other script with its emulator (wine64).
#
# OUTPUT FILE: what the script prints must be FILE, byte for byte, in every build.
# WITHOUT_STAND_INS: the script runs with its stand-in lines left out (a copy
# in the build folder), so that a Windows build runs the rest; OUTPUT is then
# what that rest prints.
function(tarvik_add_host_script name script)
  cmake_parse_arguments(ARG "STAND_INS;WITHOUT_STAND_INS" "WORKING_DIRECTORY;OUTPUT"
                        "DEPENDS;LABELS" ${ARGN})
  set(labels host ${ARG_LABELS})
  if(ARG_STAND_INS)
    if(WIN32)
      return()
    endif()
    list(APPEND labels stand-ins)
  endif()
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(script_file ${CMAKE_CURRENT_SOURCE_DIR}/${script})
  if(ARG_OUTPUT OR ARG_WITHOUT_STAND_INS)
    set(output "")
    if(ARG_OUTPUT)
      set(output ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_OUTPUT})
    endif()
    add_test(NAME host.${name}
      COMMAND ${CMAKE_COMMAND} "-DEMULATOR=${TARVIK_EMULATOR}" -DHOST=$<TARGET_FILE:tarvik-host>
        -DMODULES=${TARVIK_MODULE_DIR} -DSCRIPT=${script_file} -DOUTPUT=${output}
        -DWITHOUT_STAND_INS=${ARG_WITHOUT_STAND_INS}
        -DSTAND_IN_NAMES=${PROJECT_SOURCE_DIR}/host/stand_in_verbs.h
        -DCOPY=${CMAKE_CURRENT_BINARY_DIR}/${name}.tht
        -P ${PROJECT_SOURCE_DIR}/cmake/RunHostScript.cmake
      WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  else()
    add_test(NAME host.${name}
      COMMAND tarvik-host run --modules ${TARVIK_MODULE_DIR} ${script_file}
      WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  endif()
  set_tests_properties(host.${name} PROPERTIES LABELS "${labels}")
endfunction()
