# For a CMake script that checks what tarvik-host tells of a module, run as
#   cmake [-DEMULATOR=<wine-env|--exe>] -DHOST=<tarvik-host> -DMODULES=<dir> -DMODULE=<name> ...
# tarvik_host_output(COMMAND OUT) runs `tarvik-host COMMAND --modules MODULES MODULE`
# (through EMULATOR, a list joined by "|") and puts its standard output in OUT;
# a failure ends the check.
function(tarvik_host_output command out)
  string(REPLACE "|" ";" emulator "${EMULATOR}")
  execute_process(COMMAND ${emulator} ${HOST} ${command} --modules ${MODULES} ${MODULE}
                  OUTPUT_VARIABLE output RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${MODULE}: tarvik-host ${command} failed")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()
