# Runs one host script and compares what it printed with a file:
#   cmake -DHOST=tarvik-host[.exe] [-DEMULATOR=wine-env|--exe] -DMODULES=DIR
#         -DSCRIPT=FILE [-DOUTPUT=FILE.out]
#         [-DWITHOUT_STAND_INS=ON -DSTAND_IN_NAMES=host/stand_in_verbs.h -DCOPY=FILE.tht]
#         -P RunHostScript.cmake
# Fails when the script fails, or when standard output is not OUTPUT byte for
# byte. WITHOUT_STAND_INS runs COPY: the script without its lines that drive or
# read the platform stand-ins (the verbs, subjects and print forms that
# host/stand_in_verbs.h names), as a build over the platform's own calls runs it.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" command "${EMULATOR}")
list(APPEND command ${HOST} run --modules ${MODULES})
set(script ${SCRIPT})
if(WITHOUT_STAND_INS)
  # Each such line becomes a comment; a line matches only as a whole word, and
  # the newline it ends with is part of it, so that back-to-back lines take
  # more than one pass.
  file(READ ${SCRIPT} text)
  set(text "\n${text}\n")
  # The names come from the list the host itself keeps (STAND_IN_NAMES).
  file(READ ${STAND_IN_NAMES} names_header)
  foreach(kind Verbs Subjects Prints)
    string(REGEX MATCH "k${kind}\\[\\] = {[^}]*}" declaration "${names_header}")
    string(REGEX MATCHALL "\"[^\"]+\"" names "${declaration}")
    string(REPLACE "\"" "" names "${names}")
    string(REPLACE ";" "|" ${kind} "${names}")
    if(NOT ${kind})
      message(FATAL_ERROR "no stand-in ${kind} found in ${STAND_IN_NAMES}")
    endif()
  endforeach()
  set(stand_in_line
      "\n[ \t]*(${Verbs}|print[ \t]+(${Prints})|expect[ \t]+(${Subjects}))([ \t\r][^\n]*)?\n")
  set(before "")
  while(NOT text STREQUAL before)
    set(before "${text}")
    string(REGEX REPLACE "${stand_in_line}" "\n# (a stand-in line, left out)\n" text "${text}")
  endwhile()
  string(SUBSTRING "${text}" 1 -1 text)
  file(WRITE ${COPY} "${text}")
  set(script ${COPY})
endif()

execute_process(COMMAND ${command} ${script}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarvik-host exited with ${status}")
endif()
if(OUTPUT)
  file(READ ${OUTPUT} expected)
  if(NOT out STREQUAL expected)
    file(WRITE ${COPY}.out "${out}")
    message(FATAL_ERROR "standard output differs from ${OUTPUT}; it is in ${COPY}.out:\n${out}")
  endif()
endif()
