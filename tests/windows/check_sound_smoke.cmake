# The sound module on Wine's own DirectSound and multimedia I/O: runs
# sound_smoke.tht with tarvik-host.exe and reads the platform calls it made from
# Wine's trace of those two (Wine 8's trace lines):
#   cmake -DEMULATOR=wine-env|--exe -DHOST=tarvik-host.exe -DMODULES=DIR -DSCRIPT=FILE -P ...
# The script checks what the host sees (a click consumed); this checks that
# connecting made 24 sound buffers from 24 memory files over the module's own
# resources, that a click played once and a sound looped, and that the unload
# destroyed every buffer and the device.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" command "${EMULATOR}")
set(ENV{WINEDEBUG} "-all,+dsound,+mmio")
execute_process(COMMAND ${command} ${HOST} run --modules ${MODULES} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE trace RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]*expects:[^\n]*|[^\n]*\\.tht:[0-9]+:[^\n]*" report "${trace}")
  message(FATAL_ERROR "tarvik-host exited with ${status}:\n${out}\n${report}")
endif()

set(failures "")
# The lines of the trace matching `pattern` must number `expected` (at least
# that many with AT_LEAST).
function(expect_calls what pattern expected)
  string(REGEX MATCHALL "${pattern}" found "${trace}")
  list(LENGTH found count)
  if(ARGV3 STREQUAL "AT_LEAST" AND count GREATER_EQUAL expected)
    return()
  elseif(NOT ARGV3 AND count EQUAL expected)
    return()
  endif()
  set(wanted ${expected})
  if(ARGV3)
    set(wanted "at least ${expected}")
  endif()
  set(failures "${failures}\n  ${what}: ${count} calls, not ${wanted}" PARENT_SCOPE)
endfunction()

set(hex "[0-9A-Fa-f]+")
expect_calls("sound buffers created" "IDirectSound8Impl_CreateSoundBuffer" 24)
expect_calls("memory files opened (no name, a buffer given)"
  "MMIO_Open \\(\\(null\\), 0*[1-9A-Fa-f][0-9A-Fa-f]*," 24)
expect_calls("memory files closed" "mmio:mmioClose" 24)
expect_calls("sounds played once" "IDirectSoundBufferImpl_Play \\(${hex},0+,0+,0+\\)" 1 AT_LEAST)
expect_calls("sounds looped" "IDirectSoundBufferImpl_Play \\(${hex},0+,0+,0+1\\)" 1 AT_LEAST)
expect_calls("sound buffers destroyed" "secondarybuffer_destroy" 24)
expect_calls("devices released" "directsound_destroy \\(${hex}\\) released" 1)
if(failures)
  message(FATAL_ERROR "The sound module's platform calls differ:${failures}")
endif()
message("${out}")
