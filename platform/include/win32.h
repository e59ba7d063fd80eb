// The Win32 surface the cockpit modules use: our own declaration, shaped like the
// platform's calls. The stand-in implementations live in the platform library.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_WIN32)
// On Windows the declared calls use the stdcall convention so that function pointers and exports
// agree with the platform's own; elsewhere both macros expand to nothing and the default
// convention applies.
#define WINAPI __stdcall
#define CALLBACK __stdcall
#else
#define WINAPI
#define CALLBACK
#endif

using DWORD = std::uint32_t;
using HANDLE = void*;
using HMODULE = void*;
using HINSTANCE = void*;
using LPVOID = void*;
using WINBOOL = std::int32_t;

// ---- Basic types -------------------------------------------------------------

using BOOL = std::int32_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using UINT = unsigned int;
using INT = int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using UINT_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using CHAR = char;
using WCHAR = wchar_t;
using PVOID = void*;
using LPCVOID = const void*;
using LPBOOL = BOOL*;
using LPDWORD = DWORD*;
using LPLONG = LONG*;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPCCH = const char*;
using LPCWCH = const wchar_t*;
using HRESULT = LONG;
using LPARAM = LONG_PTR;
using WPARAM = UINT_PTR;
using LRESULT = LONG_PTR;

#ifndef TRUE
// Guarded so that a header which already defines TRUE or FALSE keeps its definition and this one
// does not clash with it.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Typed handles, as the platform declares them when STRICT is on.
struct HWND__ {
  // The member only gives each handle its own struct type, so an HWND and an HRSRC cannot be
  // passed where the other is expected without a cast.
  int unused;
};
using HWND = HWND__*;
struct HRSRC__ {
  int unused;
};
using HRSRC = HRSRC__*;
using HGLOBAL = HANDLE;

// Taken by the create calls to keep their signatures; nothing in this header reads the fields.
struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Reason codes that a module's DllMain receives; thread attach and detach stop arriving for a
// module that calls DisableThreadLibraryCalls.
constexpr DWORD DLL_PROCESS_DETACH = 0;
constexpr DWORD DLL_PROCESS_ATTACH = 1;
constexpr DWORD DLL_THREAD_ATTACH = 2;
constexpr DWORD DLL_THREAD_DETACH = 3;

// ---- Errors ------------------------------------------------------------------

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;
constexpr DWORD ERROR_RESOURCE_DATA_NOT_FOUND = 1812;
constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;

// S_FALSE is positive, so SUCCEEDED accepts it as well as S_OK.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
// The error codes are written as unsigned literals and cast, so each becomes a negative LONG,
// which is exactly what FAILED tests for.
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);

// Only the sign bit decides, so any non-negative code, including S_FALSE and DS_NO_VIRTUALIZATION,
// counts as success.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

// ---- Events, threads and waits ----------------------------------------------

constexpr DWORD INFINITE = 0xFFFFFFFFu;
// A wait on several handles returns WAIT_OBJECT_0 plus the index of the handle that woke it.
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_ABANDONED_0 = 0x80;
constexpr DWORD WAIT_TIMEOUT = 258;
// Has the same value as INFINITE; which one is meant depends on whether the value is a result or a
// time-out argument.
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;
constexpr DWORD STILL_ACTIVE = 259;
constexpr DWORD CREATE_SUSPENDED = 0x4;

using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID parameter);

// All bits set, so this value differs from a null handle; callers of CreateFile must compare
// against this value, not against null.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))

// ---- Text conversion ---------------------------------------------------------

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;
constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;

// ---- Files -------------------------------------------------------------------

constexpr DWORD GENERIC_READ = 0x80000000u;
constexpr DWORD FILE_SHARE_READ = 0x1;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

// ---- Resources ---------------------------------------------------------------

#define IS_INTRESOURCE(r) ((reinterpret_cast<ULONG_PTR>(r) >> 16) == 0)
// The id is cut to 16 bits before it becomes a pointer, so IS_INTRESOURCE accepts it:
// MAKEINTRESOURCEA(4097) is the pointer 0x1001, and 0x1001 >> 16 is 0.
#define MAKEINTRESOURCEA(i) (reinterpret_cast<LPSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
#ifdef UNICODE
#define MAKEINTRESOURCE MAKEINTRESOURCEW
#else
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#endif
// Numeric resource types, built the same way as numeric names, so FindResource can tell them apart
// from type-name strings.
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_RCDATA MAKEINTRESOURCE(10)

extern "C" {

WINBOOL WINAPI DisableThreadLibraryCalls(HMODULE module);

// GetLastError and SetLastError carry the error code of the last failing call.
DWORD WINAPI GetLastError();
void WINAPI SetLastError(DWORD error);

// Events are manual- or auto-reset; named events are not offered.
HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES attributes, BOOL manual_reset, BOOL initial_state,
                           LPCSTR name);
// The wide and narrow forms take the same arguments except for the name's character type; the
// macros further down choose one of them by UNICODE.
HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES attributes, BOOL manual_reset, BOOL initial_state,
                           LPCWSTR name);
BOOL WINAPI SetEvent(HANDLE event);
BOOL WINAPI ResetEvent(HANDLE event);
BOOL WINAPI CloseHandle(HANDLE object);

HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stack_size,
                           LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD creation_flags,
                           LPDWORD thread_id);
// STILL_ACTIVE above is the exit code that stands for a thread which has not ended.
BOOL WINAPI GetExitCodeThread(HANDLE thread, LPDWORD exit_code);

// Time-outs count on the platform's virtual clock (platform_control.h).
DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds);
// Waits for any of 1 to 64 objects (waiting for all is not offered); the lowest
// signalled index wins. More than 64 handles, or one that is not an open event
// or thread, fails with WAIT_FAILED.
DWORD WINAPI WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all,
                                    DWORD milliseconds);
// Takes no real time: a thread made with CreateThread blocks until the virtual
// clock has moved on that far; any other thread (the host's) only yields.
void WINAPI Sleep(DWORD milliseconds);

// Modules look up the host's main window by its class name; platform_control.h says whether that
// window exists.
HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR window_name);
HWND WINAPI FindWindowW(LPCWSTR class_name, LPCWSTR window_name);

// Conversions between narrow text in a code page and wide text; CP_UTF8 and the ERR_INVALID_CHARS
// flags above are their arguments.
int WINAPI MultiByteToWideChar(UINT code_page, DWORD flags, LPCCH narrow, int narrow_length,
                               LPWSTR wide, int wide_length);
int WINAPI WideCharToMultiByte(UINT code_page, DWORD flags, LPCWCH wide, int wide_length,
                               LPSTR narrow, int narrow_length, LPCCH default_char,
                               LPBOOL used_default_char);

// Opens an existing file for reading; the handle only proves the file can be read.
HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD share_mode,
                          LPSECURITY_ATTRIBUTES attributes, DWORD disposition,
                          DWORD flags_and_attributes, HANDLE template_file);
// Only read access on existing files is offered, matching the GENERIC_READ, FILE_SHARE_READ and
// OPEN_EXISTING constants above.
HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD share_mode,
                          LPSECURITY_ATTRIBUTES attributes, DWORD disposition,
                          DWORD flags_and_attributes, HANDLE template_file);

// Resource lookup runs through the module's embedded table in resource_table.h: find by name and
// type, load, lock for the bytes, and ask for the size.
HRSRC WINAPI FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HRSRC WINAPI FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource);
LPVOID WINAPI LockResource(HGLOBAL resource_data);
DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource);
BOOL WINAPI FreeResource(HGLOBAL resource_data);
}

#ifdef UNICODE
// Without UNICODE the narrow forms are chosen, so code that writes CreateEvent or FindResource
// compiles against the A calls.
#define CreateEvent CreateEventW
#define FindWindow FindWindowW
#define CreateFile CreateFileW
#define FindResource FindResourceW
#else
#define CreateEvent CreateEventA
#define FindWindow FindWindowA
#define CreateFile CreateFileA
#define FindResource FindResourceA
#endif
