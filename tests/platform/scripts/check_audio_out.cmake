# The WAV that `tarvik-host run --audio-out` wrote for sound_audio_out.tht:
# 44 header bytes and 4 bytes per 1/44100 s of the run (1/18 s + 1 s).
file(SIZE ${WAV} size)
math(EXPR expected "44 + 4 * (2450 + 44100)")
if(NOT size EQUAL expected)
  message(FATAL_ERROR "${WAV}: ${size} bytes, expected ${expected}")
endif()
file(READ ${WAV} header LIMIT 4)
if(NOT header STREQUAL "RIFF")
  message(FATAL_ERROR "${WAV} is not a RIFF file")
endif()
