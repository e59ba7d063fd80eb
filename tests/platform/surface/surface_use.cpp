// Every platform call, structure field and constant that the sound module uses,
// spelled once. It compiles against our declarations in every build, and in CI
// against the platform's own headers (MinGW-w64, TARVIK_REAL_PLATFORM), so the
// two keep the same shape: the same names, argument types and field order.
#if defined(TARVIK_REAL_PLATFORM)
#include <windows.h>
// windows.h first.
#include <dsound.h>
#include <mmsystem.h>
// The member-pointer types below name STUB_CALLTYPE, so methods with a different calling
// convention are different types and the asserts fail.
#define STUB_CALLTYPE STDMETHODCALLTYPE
#else
#include "directsound.h"
#include "mmio.h"
#include "profile.h"
#include "win32.h"
// Defined the same way as on the platform side, so each member-pointer assert reads identically in
// both builds.
#define STUB_CALLTYPE STDMETHODCALLTYPE
#endif

#include <type_traits>

// Compares the exact type of &function, calling convention included, with the given pointer type;
// #function becomes the assert message. The expected type is __VA_ARGS__ because pointer types
// contain commas that would otherwise split macro arguments.
#define SAME_SIGNATURE(function, ...) \
  static_assert(std::is_same_v<decltype(&function), __VA_ARGS__>, #function)

// ---- Free functions ----------------------------------------------------------

SAME_SIGNATURE(DisableThreadLibraryCalls, BOOL(WINAPI*)(HMODULE));
// WINAPI in each expected type checks the calling convention together with the return and
// parameter types.
SAME_SIGNATURE(CreateEventW, HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, BOOL, BOOL, LPCWSTR));
SAME_SIGNATURE(CreateEventA, HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, BOOL, BOOL, LPCSTR));
SAME_SIGNATURE(SetEvent, BOOL(WINAPI*)(HANDLE));
SAME_SIGNATURE(ResetEvent, BOOL(WINAPI*)(HANDLE));
SAME_SIGNATURE(CloseHandle, BOOL(WINAPI*)(HANDLE));
SAME_SIGNATURE(CreateThread, HANDLE(WINAPI*)(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE,
                                             LPVOID, DWORD, LPDWORD));
SAME_SIGNATURE(GetExitCodeThread, BOOL(WINAPI*)(HANDLE, LPDWORD));
SAME_SIGNATURE(WaitForSingleObject, DWORD(WINAPI*)(HANDLE, DWORD));
// The handle array is const HANDLE*, so a const array of handles can be passed without a cast.
SAME_SIGNATURE(WaitForMultipleObjects, DWORD(WINAPI*)(DWORD, const HANDLE*, BOOL, DWORD));
SAME_SIGNATURE(Sleep, void(WINAPI*)(DWORD));
SAME_SIGNATURE(GetLastError, DWORD(WINAPI*)());
SAME_SIGNATURE(SetLastError, void(WINAPI*)(DWORD));
SAME_SIGNATURE(FindWindowA, HWND(WINAPI*)(LPCSTR, LPCSTR));
SAME_SIGNATURE(FindWindowW, HWND(WINAPI*)(LPCWSTR, LPCWSTR));
// LPCCH and LPCWCH, not plain pointer types, must match, since the assert compares types exactly.
SAME_SIGNATURE(MultiByteToWideChar, int(WINAPI*)(UINT, DWORD, LPCCH, int, LPWSTR, int));
SAME_SIGNATURE(WideCharToMultiByte,
               int(WINAPI*)(UINT, DWORD, LPCWCH, int, LPSTR, int, LPCCH, LPBOOL));
SAME_SIGNATURE(CreateFileA,
               HANDLE(WINAPI*)(LPCSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE));
SAME_SIGNATURE(CreateFileW,
               HANDLE(WINAPI*)(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE));
SAME_SIGNATURE(FindResourceA, HRSRC(WINAPI*)(HMODULE, LPCSTR, LPCSTR));
SAME_SIGNATURE(FindResourceW, HRSRC(WINAPI*)(HMODULE, LPCWSTR, LPCWSTR));
SAME_SIGNATURE(LoadResource, HGLOBAL(WINAPI*)(HMODULE, HRSRC));
SAME_SIGNATURE(LockResource, LPVOID(WINAPI*)(HGLOBAL));
SAME_SIGNATURE(SizeofResource, DWORD(WINAPI*)(HMODULE, HRSRC));
SAME_SIGNATURE(FreeResource, BOOL(WINAPI*)(HGLOBAL));

// The profile calls return DWORD counts, and the integer form returns UINT, so callers cast to int
// to see negative values.
SAME_SIGNATURE(GetPrivateProfileSectionNamesA, DWORD(WINAPI*)(LPSTR, DWORD, LPCSTR));
SAME_SIGNATURE(GetPrivateProfileSectionNamesW, DWORD(WINAPI*)(LPWSTR, DWORD, LPCWSTR));
SAME_SIGNATURE(GetPrivateProfileStringA,
               DWORD(WINAPI*)(LPCSTR, LPCSTR, LPCSTR, LPSTR, DWORD, LPCSTR));
SAME_SIGNATURE(GetPrivateProfileStringW,
               DWORD(WINAPI*)(LPCWSTR, LPCWSTR, LPCWSTR, LPWSTR, DWORD, LPCWSTR));
SAME_SIGNATURE(GetPrivateProfileIntA, UINT(WINAPI*)(LPCSTR, LPCSTR, INT, LPCSTR));
SAME_SIGNATURE(GetPrivateProfileIntW, UINT(WINAPI*)(LPCWSTR, LPCWSTR, INT, LPCWSTR));

// The file name parameter is non-const LPSTR/LPWSTR, so callers must pass a writable buffer.
SAME_SIGNATURE(mmioOpenA, HMMIO(WINAPI*)(LPSTR, LPMMIOINFO, DWORD));
SAME_SIGNATURE(mmioOpenW, HMMIO(WINAPI*)(LPWSTR, LPMMIOINFO, DWORD));
SAME_SIGNATURE(mmioClose, MMRESULT(WINAPI*)(HMMIO, UINT));
SAME_SIGNATURE(mmioRead, LONG(WINAPI*)(HMMIO, HPSTR, LONG));
SAME_SIGNATURE(mmioSeek, LONG(WINAPI*)(HMMIO, LONG, int));
// The parent chunk is a pointer to const while the chunk being found is written, matching how
// mmioDescend is used below.
SAME_SIGNATURE(mmioDescend, MMRESULT(WINAPI*)(HMMIO, LPMMCKINFO, const MMCKINFO*, UINT));
SAME_SIGNATURE(mmioAscend, MMRESULT(WINAPI*)(HMMIO, LPMMCKINFO, UINT));
SAME_SIGNATURE(mmioGetInfo, MMRESULT(WINAPI*)(HMMIO, LPMMIOINFO, UINT));
// mmioSetInfo takes LPCMMIOINFO while mmioGetInfo and mmioAdvance take a writable LPMMIOINFO.
SAME_SIGNATURE(mmioSetInfo, MMRESULT(WINAPI*)(HMMIO, LPCMMIOINFO, UINT));
SAME_SIGNATURE(mmioAdvance, MMRESULT(WINAPI*)(HMMIO, LPMMIOINFO, UINT));

// Creates the device object through an out-pointer of LPDIRECTSOUND8.
SAME_SIGNATURE(DirectSoundCreate8, HRESULT(WINAPI*)(LPCGUID, LPDIRECTSOUND8*, LPUNKNOWN));

// ---- Interface methods -------------------------------------------------------

SAME_SIGNATURE(IDirectSound::CreateSoundBuffer,
               HRESULT (STUB_CALLTYPE IDirectSound::*)(LPCDSBUFFERDESC, LPDIRECTSOUNDBUFFER*,
                                                       LPUNKNOWN));
// Each member-pointer type checks both the parameter list and that the method is declared on that
// interface.
SAME_SIGNATURE(IDirectSound::DuplicateSoundBuffer,
               HRESULT (STUB_CALLTYPE IDirectSound::*)(LPDIRECTSOUNDBUFFER, LPDIRECTSOUNDBUFFER*));
SAME_SIGNATURE(IDirectSound::SetCooperativeLevel,
               HRESULT (STUB_CALLTYPE IDirectSound::*)(HWND, DWORD));
SAME_SIGNATURE(IDirectSoundBuffer::GetCurrentPosition,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(LPDWORD, LPDWORD));
SAME_SIGNATURE(IDirectSoundBuffer::GetStatus,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(LPDWORD));
SAME_SIGNATURE(IDirectSoundBuffer::Lock,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(DWORD, DWORD, LPVOID*, LPDWORD,
                                                             LPVOID*, LPDWORD, DWORD));
SAME_SIGNATURE(IDirectSoundBuffer::Unlock,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(LPVOID, DWORD, LPVOID, DWORD));
SAME_SIGNATURE(IDirectSoundBuffer::Play,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(DWORD, DWORD, DWORD));
// Stop and Restore take no arguments besides the object.
SAME_SIGNATURE(IDirectSoundBuffer::Stop, HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)());
SAME_SIGNATURE(IDirectSoundBuffer::SetCurrentPosition,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(DWORD));
SAME_SIGNATURE(IDirectSoundBuffer::SetVolume, HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(LONG));
SAME_SIGNATURE(IDirectSoundBuffer::GetVolume,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(LPLONG));
SAME_SIGNATURE(IDirectSoundBuffer::SetPan, HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(LONG));
SAME_SIGNATURE(IDirectSoundBuffer::SetFrequency,
               HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)(DWORD));
SAME_SIGNATURE(IDirectSoundBuffer::Restore, HRESULT (STUB_CALLTYPE IDirectSoundBuffer::*)());
// Positions are passed as a count and a pointer to const DSBPOSITIONNOTIFY entries.
SAME_SIGNATURE(IDirectSoundNotify::SetNotificationPositions,
               HRESULT (STUB_CALLTYPE IDirectSoundNotify::*)(DWORD, LPCDSBPOSITIONNOTIFY));

// ---- Structures, fields in order ---------------------------------------------

void fields_in_order(HANDLE event, HMMIO file) {
  // Designated initializers must follow declaration order, so a renamed, missing or reordered
  // field here fails to compile. The values are consistent: mono 16-bit gives block 2, and 22050 ×
  // 2 = 44100 bytes per second.
  WAVEFORMATEX format{.wFormatTag = WAVE_FORMAT_PCM,
                      .nChannels = 1,
                      .nSamplesPerSec = 22050,
                      .nAvgBytesPerSec = 44100,
                      .nBlockAlign = 2,
                      .wBitsPerSample = 16,
                      .cbSize = 0};
  // PCMWAVEFORMAT nests the WAVEFORMAT part as wf, with wBitsPerSample after it and no cbSize.
  PCMWAVEFORMAT pcm{.wf = {.wFormatTag = 1,
                           .nChannels = 1,
                           .nSamplesPerSec = 1,
                           .nAvgBytesPerSec = 1,
                           .nBlockAlign = 1},
                    .wBitsPerSample = 8};
  // dwSize must be the structure's own size. lpwfxFormat points at the format above, so its field
  // type must accept WAVEFORMATEX*.
  DSBUFFERDESC desc{.dwSize = sizeof(DSBUFFERDESC),
                    .dwFlags = DSBCAPS_CTRLVOLUME,
                    .dwBufferBytes = 4,
                    .dwReserved = 0,
                    .lpwfxFormat = &format,
                    .guid3DAlgorithm = DS3DALG_DEFAULT};
  DSBPOSITIONNOTIFY notify{.dwOffset = 0, .hEventNotify = event};
  DSBCAPS caps{.dwSize = sizeof(DSBCAPS),
               .dwFlags = 0,
               .dwBufferBytes = 0,
               .dwUnlockTransferRate = 0,
               .dwPlayCpuOverhead = 0};
  // FOURCC_RIFF must fit ckid, and every field is named in order.
  MMCKINFO chunk{.ckid = FOURCC_RIFF, .cksize = 0, .fccType = 0, .dwDataOffset = 0, .dwFlags = 0};
  // Every field is listed to pin the full order, including the three-element adwInfo array and
  // hmmio last.
  MMIOINFO info{.dwFlags = 0,
                .fccIOProc = FOURCC_MEM,
                .pIOProc = nullptr,
                .wErrorRet = 0,
                .htask = nullptr,
                .cchBuffer = 0,
                .pchBuffer = nullptr,
                .pchNext = nullptr,
                .pchEndRead = nullptr,
                .pchEndWrite = nullptr,
                .lBufOffset = 0,
                .lDiskOffset = 0,
                .adwInfo = {0, 0, 0},
                .dwReserved1 = 0,
                .dwReserved2 = 0,
                .hmmio = file};
  // The fields are named in declaration order, so a renamed or reordered field fails to compile.
  SECURITY_ATTRIBUTES security{.nLength = 0, .lpSecurityDescriptor = nullptr, .bInheritHandle = 0};
  // Data4 is an eight-byte array initialized as a brace list.
  GUID guid{.Data1 = 0, .Data2 = 0, .Data3 = 0, .Data4 = {0, 0, 0, 0, 0, 0, 0, 0}};
  (void)pcm, (void)desc, (void)notify, (void)caps, (void)chunk, (void)info, (void)security;
  (void)guid;
}

// ---- Calls as the sound module makes them ------------------------------------

DWORD WINAPI worker(LPVOID) { return 0; }

// Spells each call with the argument types the sound module passes, so literals, nullptr handles
// and implicit conversions are checked too.
void calls_as_made(HMODULE module, LPDIRECTSOUND8 device, LPDIRECTSOUNDBUFFER buffer) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, worker, nullptr, 0, &id);
  // A full-size array decays to const HANDLE* and the rest are null; only the first entry is
  // waited on.
  HANDLE handles[MAXIMUM_WAIT_OBJECTS] = {event};
  // WAIT_OBJECT_0 is the result for the first handle, and ResetEvent clears the event after it
  // fires.
  if (WaitForMultipleObjects(1, handles, FALSE, INFINITE) == WAIT_OBJECT_0) ResetEvent(event);
  WaitForSingleObject(thread, INFINITE);
  Sleep(10);
  // Looks up by class name with a null title.
  HWND window = FindWindowA("FS98MAIN", nullptr);

  HRSRC resource = FindResourceW(module, L"#4097", L"WAVE");
  // Tries the "WAVE" type name first, then integer type 10, as the resource test shows both forms
  // are accepted.
  if (resource == nullptr) resource = FindResourceW(module, L"#4097", MAKEINTRESOURCEW(10));
  HGLOBAL data = LoadResource(module, resource);
  (void)LockResource(data);
  (void)SizeofResource(module, resource);
  (void)FindResourceA(module, "#4096", RT_BITMAP);

  wchar_t wide_name[64];
  // The length -1 converts through the terminating NUL, so the result is NUL-terminated.
  MultiByteToWideChar(CP_ACP, 0, "#4097", -1, wide_name, 64);
  HMMIO file = mmioOpenW(wide_name, nullptr, MMIO_ALLOCBUF | MMIO_READ);
  MMIOINFO memory{};
  memory.fccIOProc = FOURCC_MEM;
  // A null name plus an MMIOINFO whose fccIOProc is FOURCC_MEM opens memory instead of a file.
  file = mmioOpenW(nullptr, &memory, MMIO_ALLOCBUF | MMIO_READ);
  MMCKINFO riff{};
  MMCKINFO chunk{};
  // mmioFOURCC packs the four characters into a FOURCC that ckid can hold.
  chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
  // Descends into the RIFF form, then searches inside it for the chunk. The comparisons need
  // MMSYSERR_NOERROR and MMIOERR_CHUNKNOTFOUND to compare with MMRESULT.
  if (mmioDescend(file, &riff, nullptr, 0) == MMSYSERR_NOERROR &&
      mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) == MMIOERR_CHUNKNOTFOUND) {
    mmioAscend(file, &chunk, 0);
  }
  char bytes[16];
  mmioRead(file, bytes, 16);
  // The sum is unsigned, but mmioSeek takes LONG, so the cast is needed. SEEK_SET is the origin.
  mmioSeek(file, static_cast<LONG>(riff.dwDataOffset + sizeof(FOURCC)), SEEK_SET);
  MMIOINFO info{};
  mmioGetInfo(file, &info, 0);
  // pchNext reaching pchEndRead means the read buffer is used up, and mmioAdvance refills it.
  if (info.pchNext == info.pchEndRead) mmioAdvance(file, &info, MMIO_READ);
  mmioSetInfo(file, &info, 0);
  mmioClose(file, 0);
  fields_in_order(event, file);

  char names[128];
  // The same buffer serves the name list and the string read; the sizes are passed as DWORD.
  GetPrivateProfileSectionNamesA(names, sizeof names, "C:\\sound.ini");
  GetPrivateProfileStringA("Common", "File", "", names, sizeof names, "C:\\sound.ini");
  (void)static_cast<int>(GetPrivateProfileIntA("Common", "Volume", -10000, "C:\\sound.ini"));
  // The result is compared with INVALID_HANDLE_VALUE, not null, before closing.
  HANDLE ini = CreateFileA("C:\\sound.ini", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (ini != INVALID_HANDLE_VALUE) CloseHandle(ini);

  LPDIRECTSOUND8 created = nullptr;
  // SUCCEEDED tests the HRESULT, and the window from FindWindowA feeds SetCooperativeLevel.
  if (SUCCEEDED(DirectSoundCreate8(nullptr, &created, nullptr))) {
    created->SetCooperativeLevel(window, DSSCL_NORMAL);
  }
  LPDIRECTSOUNDNOTIFY notify = nullptr;
  // The interface pointer is passed through void**, so it needs the reinterpret_cast.
  buffer->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify));
  LPDIRECTSOUNDBUFFER duplicate = nullptr;
  device->DuplicateSoundBuffer(buffer, &duplicate);
  DWORD status = 0;
  buffer->GetStatus(&status);
  // Restore is called only when the lost bit is set, and its result is compared with
  // DSERR_BUFFERLOST.
  if ((status & DSBSTATUS_BUFFERLOST) != 0 && buffer->Restore() == DSERR_BUFFERLOST) Sleep(10);
  buffer->Play(0, 0, DSBPLAY_LOOPING);
  buffer->Release();
  CloseHandle(event);
}
