// Wine's DirectSound as the sound module opens it: a device without the host's
// window (none is found), and a looping secondary buffer that plays. Without an
// audio device (.ci/wine-env gives Wine a null ALSA device) the creation fails.
#include <cstdio>

#include "directsound.h"

namespace {

bool succeeded(const char* step, HRESULT result) {
  std::printf("%s: 0x%08lX\n", step, static_cast<unsigned long>(result));
  return SUCCEEDED(result);
}

}  // namespace

int main() {
  IDirectSound8* device = nullptr;
  if (!succeeded("DirectSoundCreate8", DirectSoundCreate8(nullptr, &device, nullptr))) return 1;
  bool ok = succeeded("SetCooperativeLevel",
                      device->SetCooperativeLevel(FindWindowA("FS98MAIN", nullptr), DSSCL_NORMAL));

  WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 22050, 44100, 2, 16, 0};
  DSBUFFERDESC desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_GETCURRENTPOSITION2 |
                 DSBCAPS_LOCSOFTWARE;
  desc.dwBufferBytes = 22050;
  desc.lpwfxFormat = &format;
  desc.guid3DAlgorithm = DS3DALG_DEFAULT;
  IDirectSoundBuffer* buffer = nullptr;
  if (ok && succeeded("CreateSoundBuffer", device->CreateSoundBuffer(&desc, &buffer, nullptr))) {
    DWORD status = 0;
    ok = succeeded("Play", buffer->Play(0, 0, DSBPLAY_LOOPING)) &&
         succeeded("GetStatus", buffer->GetStatus(&status)) &&
         (status & (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING)) ==
             (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING) &&
         succeeded("Stop", buffer->Stop());
    buffer->Release();
  } else {
    ok = false;
  }
  device->Release();
  std::printf("%s\n", ok ? "the device plays" : "the device does not play");
  return ok ? 0 : 1;
}
