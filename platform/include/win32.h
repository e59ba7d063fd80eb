// The Win32 surface the cockpit modules use: our own declaration, shaped like the
// platform's calls. The stand-in implementations live in the platform library.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define WINAPI __stdcall
#else
#define WINAPI
#endif

using DWORD = std::uint32_t;
using HANDLE = void*;
using HMODULE = void*;
using HINSTANCE = void*;
using LPVOID = void*;
using WINBOOL = std::int32_t;

constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

extern "C" {
WINBOOL WINAPI DisableThreadLibraryCalls(HMODULE module);
}
