# Toolchain: 64-bit Windows, for running the Windows code paths under wine64.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(TARVIK_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)

# Its programs run under wine64, each in a throwaway Wine unless the command
# that runs them (ctest) runs inside cmake/wine-env.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-env --exe)
