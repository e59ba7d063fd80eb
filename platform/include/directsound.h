// DirectSound 8, in software: our own declaration of the interfaces, structures,
// flags and result codes the sound module uses, shaped like the platform's.
//
// The stand-in plays nothing aloud. Each secondary buffer has a play cursor that
// moves on the platform's virtual clock (advanced by the stand-in host), stops at
// its end unless it loops, and signals its position notifications as the cursor
// passes them. Every call is logged; see platform_control.h.
#pragma once

#include "mmio.h"
#include "win32.h"

#if defined(_WIN32)
// Sets the calling convention of every interface method. On Windows it is __stdcall, so the
// virtual calls match the platform's COM methods; elsewhere it is the default.
#define STDMETHODCALLTYPE __stdcall
#else
#define STDMETHODCALLTYPE
#endif

// ---- COM basics --------------------------------------------------------------

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
using IID = GUID;
using LPGUID = GUID*;
using LPCGUID = const GUID*;
using REFGUID = const GUID&;
using REFIID = const IID&;

// Compares the three leading fields, then each of the eight Data4 bytes, and returns false at the
// first difference.
inline bool IsEqualGUID(REFGUID a, REFGUID b) {
  if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
  for (int i = 0; i < 8; ++i) {
    if (a.Data4[i] != b.Data4[i]) return false;
  }
  return true;
}
// Lets an interface request be tested as `iid == IID_IDirectSound8`.
inline bool operator==(REFGUID a, REFGUID b) { return IsEqualGUID(a, b); }

extern "C" const GUID GUID_NULL;

// The declaration order fixes each method's slot in the virtual table, and derived interfaces
// append to it. Reordering or inserting a method shifts every later slot.
struct IUnknown {
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

 protected:
  // Protected and non-virtual, so no caller can delete an object through an interface pointer; its
  // lifetime is left to AddRef and Release.
  ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;

// ---- Result codes ------------------------------------------------------------

constexpr HRESULT DS_OK = S_OK;
// A success code: its top bit is clear, so as a signed HRESULT it is positive. Every DSERR_ value
// below has the top bit set and is negative.
constexpr HRESULT DS_NO_VIRTUALIZATION = static_cast<HRESULT>(0x0878000Au);
constexpr HRESULT DSERR_ALLOCATED = static_cast<HRESULT>(0x8878000Au);
constexpr HRESULT DSERR_CONTROLUNAVAIL = static_cast<HRESULT>(0x8878001Eu);
constexpr HRESULT DSERR_INVALIDPARAM = E_INVALIDARG;
constexpr HRESULT DSERR_INVALIDCALL = static_cast<HRESULT>(0x88780032u);
constexpr HRESULT DSERR_GENERIC = E_FAIL;
constexpr HRESULT DSERR_PRIOLEVELNEEDED = static_cast<HRESULT>(0x88780046u);
constexpr HRESULT DSERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DSERR_BADFORMAT = static_cast<HRESULT>(0x88780064u);
constexpr HRESULT DSERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DSERR_NODRIVER = static_cast<HRESULT>(0x88780078u);
constexpr HRESULT DSERR_ALREADYINITIALIZED = static_cast<HRESULT>(0x88780082u);
constexpr HRESULT DSERR_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT DSERR_BUFFERLOST = static_cast<HRESULT>(0x88780096u);
constexpr HRESULT DSERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x887800A0u);
constexpr HRESULT DSERR_UNINITIALIZED = static_cast<HRESULT>(0x887800AAu);
constexpr HRESULT DSERR_NOINTERFACE = E_NOINTERFACE;
constexpr HRESULT DSERR_BUFFERTOOSMALL = static_cast<HRESULT>(0x887800B4u);

// ---- Constants ---------------------------------------------------------------

constexpr DWORD DSSCL_NORMAL = 0x1;
// Cooperative levels are single values, not combinable bits. EXCLUSIVE (0x3) equals NORMAL |
// PRIORITY numerically, so compare a level with == rather than by masking.
constexpr DWORD DSSCL_PRIORITY = 0x2;
constexpr DWORD DSSCL_EXCLUSIVE = 0x3;
constexpr DWORD DSSCL_WRITEPRIMARY = 0x4;

// Buffer capability bits, ORed together in DSBUFFERDESC::dwFlags. On the platform, a buffer offers
// only the controls it was created with.
constexpr DWORD DSBCAPS_PRIMARYBUFFER = 0x00000001;
constexpr DWORD DSBCAPS_STATIC = 0x00000002;
constexpr DWORD DSBCAPS_LOCHARDWARE = 0x00000004;
constexpr DWORD DSBCAPS_LOCSOFTWARE = 0x00000008;
constexpr DWORD DSBCAPS_CTRL3D = 0x00000010;
constexpr DWORD DSBCAPS_CTRLFREQUENCY = 0x00000020;
constexpr DWORD DSBCAPS_CTRLPAN = 0x00000040;
constexpr DWORD DSBCAPS_CTRLVOLUME = 0x00000080;
// On the platform, a buffer needs this bit to give out IDirectSoundNotify.
constexpr DWORD DSBCAPS_CTRLPOSITIONNOTIFY = 0x00000100;
constexpr DWORD DSBCAPS_CTRLFX = 0x00000200;
constexpr DWORD DSBCAPS_STICKYFOCUS = 0x00004000;
constexpr DWORD DSBCAPS_GLOBALFOCUS = 0x00008000;
constexpr DWORD DSBCAPS_GETCURRENTPOSITION2 = 0x00010000;
constexpr DWORD DSBCAPS_MUTE3DATMAXDISTANCE = 0x00020000;
constexpr DWORD DSBCAPS_LOCDEFER = 0x00040000;

// The one Play flag: at the buffer's end it wraps the play cursor back to offset 0 instead of
// stopping.
constexpr DWORD DSBPLAY_LOOPING = 0x00000001;

constexpr DWORD DSBSTATUS_PLAYING = 0x00000001;
constexpr DWORD DSBSTATUS_BUFFERLOST = 0x00000002;
constexpr DWORD DSBSTATUS_LOOPING = 0x00000004;
constexpr DWORD DSBSTATUS_LOCHARDWARE = 0x00000008;
constexpr DWORD DSBSTATUS_LOCSOFTWARE = 0x00000010;
constexpr DWORD DSBSTATUS_TERMINATED = 0x00000020;

// FROMWRITECURSOR uses the write cursor in place of Lock's offset argument. ENTIREBUFFER uses the
// whole buffer in place of its byte count.
constexpr DWORD DSBLOCK_FROMWRITECURSOR = 0x00000001;
constexpr DWORD DSBLOCK_ENTIREBUFFER = 0x00000002;

// Volume is attenuation in hundredths of a decibel: 0 leaves the sound as recorded, -600 is 6 dB
// down, and -10000 is 100 dB down, in effect silence.
constexpr LONG DSBVOLUME_MIN = -10000;
constexpr LONG DSBVOLUME_MAX = 0;
// Pan uses the same unit: -10000 silences the right channel, 10000 silences the left, and 0 leaves
// both.
constexpr LONG DSBPAN_LEFT = -10000;
constexpr LONG DSBPAN_CENTER = 0;
constexpr LONG DSBPAN_RIGHT = 10000;
// In SetFrequency, ORIGINAL (0) restores the format's own sample rate; any other value is in
// hertz, between MIN and MAX.
constexpr DWORD DSBFREQUENCY_ORIGINAL = 0;
constexpr DWORD DSBFREQUENCY_MIN = 100;
constexpr DWORD DSBFREQUENCY_MAX = 200000;
constexpr DWORD DSBSIZE_MIN = 4;
constexpr DWORD DSBSIZE_MAX = 0x0FFFFFFF;
// A notification offset that stands for the buffer stopping rather than a byte position.
constexpr DWORD DSBPN_OFFSETSTOP = 0xFFFFFFFFu;

#define DS3DALG_DEFAULT GUID_NULL

// ---- Structures --------------------------------------------------------------

struct DSBUFFERDESC {
  // The caller sets dwSize to sizeof(DSBUFFERDESC). For a secondary buffer, dwBufferBytes and
  // lpwfxFormat give its length and sample format.
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwBufferBytes;
  DWORD dwReserved;
  LPWAVEFORMATEX lpwfxFormat;
  GUID guid3DAlgorithm;
};
using LPDSBUFFERDESC = DSBUFFERDESC*;
using LPCDSBUFFERDESC = const DSBUFFERDESC*;

struct DSBCAPS {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwBufferBytes;
  DWORD dwUnlockTransferRate;
  DWORD dwPlayCpuOverhead;
};
using LPDSBCAPS = DSBCAPS*;

struct DSBPOSITIONNOTIFY {
  // A byte offset into the buffer, or DSBPN_OFFSETSTOP. The event is signalled when the play
  // cursor passes that offset.
  DWORD dwOffset;
  HANDLE hEventNotify;
};
using LPDSBPOSITIONNOTIFY = DSBPOSITIONNOTIFY*;
using LPCDSBPOSITIONNOTIFY = const DSBPOSITIONNOTIFY*;

// Not offered by the stand-in; declared so that the interfaces keep their shape.
struct DSCAPS;
struct DSEFFECTDESC;
using LPDSCAPS = DSCAPS*;
using LPDSEFFECTDESC = DSEFFECTDESC*;

// ---- Interfaces --------------------------------------------------------------

struct IDirectSound;
struct IDirectSoundBuffer;

// A secondary buffer: the caller fills it through Lock and Unlock, then starts it with Play. Its
// methods follow IUnknown's three in the platform's order.
struct IDirectSoundBuffer : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE GetCaps(LPDSBCAPS caps) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCurrentPosition(LPDWORD play_cursor,
                                                       LPDWORD write_cursor) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFormat(LPWAVEFORMATEX format, DWORD size,
                                              LPDWORD size_written) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetVolume(LPLONG volume) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPan(LPLONG pan) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetFrequency(LPDWORD frequency) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetStatus(LPDWORD status) = 0;
  virtual HRESULT STDMETHODCALLTYPE Initialize(IDirectSound* device, LPCDSBUFFERDESC desc) = 0;
  // Returns up to two parts because the region can wrap past the end. In a 1000-byte buffer, 300
  // bytes from offset 900 come back as 100 bytes at 900 and 200 bytes at 0; part2 is null when
  // nothing wraps. Unlock takes back the same pointers with the bytes actually written.
  virtual HRESULT STDMETHODCALLTYPE Lock(DWORD offset, DWORD bytes, LPVOID* part1,
                                         LPDWORD part1_bytes, LPVOID* part2, LPDWORD part2_bytes,
                                         DWORD flags) = 0;
  // reserved and priority are 0 for an ordinary buffer; flags takes DSBPLAY_LOOPING or 0.
  virtual HRESULT STDMETHODCALLTYPE Play(DWORD reserved, DWORD priority, DWORD flags) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetCurrentPosition(DWORD position) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFormat(LPCWAVEFORMATEX format) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetVolume(LONG volume) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetPan(LONG pan) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetFrequency(DWORD frequency) = 0;
  virtual HRESULT STDMETHODCALLTYPE Stop() = 0;
  virtual HRESULT STDMETHODCALLTYPE Unlock(LPVOID part1, DWORD part1_bytes, LPVOID part2,
                                           DWORD part2_bytes) = 0;
  virtual HRESULT STDMETHODCALLTYPE Restore() = 0;

 protected:
  ~IDirectSoundBuffer() = default;
};

// The version-8 buffer. It is reached by calling QueryInterface with IID_IDirectSoundBuffer8 on
// the plain IDirectSoundBuffer that CreateSoundBuffer returns.
struct IDirectSoundBuffer8 : IDirectSoundBuffer {
  virtual HRESULT STDMETHODCALLTYPE SetFX(DWORD count, LPDSEFFECTDESC effects, LPDWORD results) = 0;
  virtual HRESULT STDMETHODCALLTYPE AcquireResources(DWORD flags, DWORD count, LPDWORD results) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetObjectInPath(REFGUID object, DWORD index,
                                                    REFGUID interface_id, LPVOID* out) = 0;

 protected:
  ~IDirectSoundBuffer8() = default;
};

// Reached by calling QueryInterface with IID_IDirectSoundNotify on a buffer.
// SetNotificationPositions replaces the buffer's list with `count` entries, and the platform
// requires the buffer to be stopped when it is called.
struct IDirectSoundNotify : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE SetNotificationPositions(DWORD count,
                                                             LPCDSBPOSITIONNOTIFY positions) = 0;

 protected:
  ~IDirectSoundNotify() = default;
};

// CreateSoundBuffer's outer must be null, because DirectSound objects are not aggregated;
// DSERR_NOAGGREGATION is the code for that case.
struct IDirectSound : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE CreateSoundBuffer(LPCDSBUFFERDESC desc,
                                                      IDirectSoundBuffer** buffer,
                                                      LPUNKNOWN outer) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetCaps(LPDSCAPS caps) = 0;
  virtual HRESULT STDMETHODCALLTYPE DuplicateSoundBuffer(IDirectSoundBuffer* original,
                                                         IDirectSoundBuffer** duplicate) = 0;
  // On the platform, a level must be set before any buffer plays.
  virtual HRESULT STDMETHODCALLTYPE SetCooperativeLevel(HWND window, DWORD level) = 0;
  virtual HRESULT STDMETHODCALLTYPE Compact() = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSpeakerConfig(LPDWORD config) = 0;
  virtual HRESULT STDMETHODCALLTYPE SetSpeakerConfig(DWORD config) = 0;
  virtual HRESULT STDMETHODCALLTYPE Initialize(LPCGUID device) = 0;

 protected:
  ~IDirectSound() = default;
};

struct IDirectSound8 : IDirectSound {
  virtual HRESULT STDMETHODCALLTYPE VerifyCertification(LPDWORD certified) = 0;

 protected:
  ~IDirectSound8() = default;
};

using LPDIRECTSOUND = IDirectSound*;
using LPDIRECTSOUND8 = IDirectSound8*;
using LPDIRECTSOUNDBUFFER = IDirectSoundBuffer*;
using LPDIRECTSOUNDBUFFER8 = IDirectSoundBuffer8*;
using LPDIRECTSOUNDNOTIFY = IDirectSoundNotify*;
using LPDIRECTSOUNDNOTIFY8 = IDirectSoundNotify*;

extern "C" {

// Declared with C linkage, so the names stay unmangled. A QueryInterface call compares the
// requested IID with these.
extern const GUID IID_IUnknown;
extern const GUID IID_IDirectSound;
extern const GUID IID_IDirectSound8;
extern const GUID IID_IDirectSoundBuffer;
extern const GUID IID_IDirectSoundBuffer8;
extern const GUID IID_IDirectSoundNotify;

// The default playback device is the only one (device must be null or GUID_NULL).
HRESULT WINAPI DirectSoundCreate8(LPCGUID device, LPDIRECTSOUND8* sound, LPUNKNOWN outer);
}
