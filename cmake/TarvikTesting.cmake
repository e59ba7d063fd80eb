include(GoogleTest)

# A GoogleTest executable; its cases become CTest tests, named as GoogleTest
# names them (a parameterised case by its name generator, not by a print of its
# value, which may hold addresses that change from run to run).
function(tarvik_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main ${ARG_LIBRARIES})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "TARVIK_MODULE_DIR=${TARVIK_MODULE_DIR}" LABELS "${ARG_LABELS}")
endfunction()

# A tarvik-host script run over the built modules; it passes when every expect holds.
# DEPENDS names the modules it loads, for the reader (the whole tree is built before
# the tests run). tarvik-host runs a script in the script's own folder whatever the
# folder it starts in (WORKING_DIRECTORY, by default the script's).
function(tarvik_add_host_script name script)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY" "DEPENDS;LABELS" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  add_test(NAME host.${name}
    COMMAND tarvik-host run --modules ${TARVIK_MODULE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${script}
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  set_tests_properties(host.${name} PROPERTIES LABELS "host;${ARG_LABELS}")
endfunction()
