# What a Windows build adds: the check that no target of it compiles or sees
# the platform stand-ins, run once every folder has been read, and the check of
# every built module DLL (a test).

set(TARVIK_STAND_IN_DIRS ${CMAKE_SOURCE_DIR}/platform/include ${CMAKE_SOURCE_DIR}/platform/src)

function(tarvik_targets_of dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tarvik_targets_of(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(tarvik_forbid_stand_ins)
  tarvik_targets_of(${CMAKE_SOURCE_DIR} targets)
  set(found "")
  foreach(target IN LISTS targets)
    set(paths "")
    foreach(property SOURCES INTERFACE_SOURCES INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(values ${target} ${property})
      if(values)
        list(APPEND paths ${values})
      endif()
    endforeach()
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(path IN LISTS paths)
      # Generator expressions such as $<TARGET_OBJECTS:...> name targets, not files.
      if(path MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH path BASE_DIRECTORY ${source_dir} NORMALIZE)
      foreach(stand_ins IN LISTS TARVIK_STAND_IN_DIRS)
        cmake_path(IS_PREFIX stand_ins ${path} NORMALIZE inside)
        if(inside)
          list(APPEND found "  ${target}: ${path}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(found)
    list(JOIN found "\n" found)
    message(FATAL_ERROR
      "A Windows build uses the platform's own headers and libraries, never the "
      "stand-ins; these targets would compile them:\n${found}")
  endif()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tarvik_forbid_stand_ins)

# The command that checks a built DLL (cmake/CheckGaugeDll.cmake) expecting the
# numbered resources given as TYPE/ID=FILE.
function(tarvik_dll_check_command out dll resources)
  string(REPLACE ";" "," resources "${resources}")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(arch i686)
  else()
    set(arch x64)
  endif()
  set(${out} ${CMAKE_COMMAND} -DDLL=${dll} -DOBJDUMP=${CMAKE_OBJDUMP} -DARCH=${arch}
      -DRESOURCES=${resources} -P ${CMAKE_SOURCE_DIR}/cmake/CheckGaugeDll.cmake PARENT_SCOPE)
endfunction()

# The test dll.<target>: the built DLL checked as the host will meet it, with the
# resources tarvik_embed_resources gave it.
function(tarvik_add_dll_check target)
  get_target_property(resources ${target} TARVIK_NUMBERED_RESOURCES)
  if(NOT resources)
    set(resources "")
  endif()
  tarvik_dll_check_command(command $<TARGET_FILE:${target}> "${resources}")
  add_test(NAME dll.${target} COMMAND ${command})
  set_tests_properties(dll.${target} PROPERTIES LABELS dll)
endfunction()
