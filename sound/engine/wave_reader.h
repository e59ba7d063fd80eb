// Reads a PCM WAV whole, from a file or from a module resource, through the
// multimedia-I/O services, and finds its sustain loop in a `smpl` chunk.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "directsound.h"
#include "mmio.h"
#include "win32.h"

namespace tarvik {

// Byte offsets of a sustain loop inside the sound data: start < end < data size.
struct LoopRegion {
  DWORD start;
  DWORD end;
};

class WaveReader {
 public:
  // The largest amount of sound data a clip keeps (64 MiB, several minutes of CD audio).
  static constexpr DWORD kMaxDataSize = 64u << 20;

  WaveReader() = default;
  ~WaveReader();
  WaveReader(const WaveReader&) = delete;
  WaveReader& operator=(const WaveReader&) = delete;

  // Opens `name` as a file, or else as a resource of `module` ("WAVE", "WAV",
  // then RCDATA; "#4097" names resource id 4097), reads its format and finds its data.
  HRESULT Open(const wchar_t* name, HMODULE module);
  HRESULT ReadFormat();
  // Goes back to the first byte of the sound data.
  HRESULT Rewind();
  // Copies up to `size` further bytes of sound data into `buffer`.
  HRESULT Read(BYTE* buffer, DWORD size, DWORD* bytes_read);
  HRESULT Close();

  const WAVEFORMATEX* format() const {
    return reinterpret_cast<const WAVEFORMATEX*>(format_.get());
  }
  // Bytes of sound data: those actually present, whole frames, at most kMaxDataSize.
  DWORD data_size() const { return data_size_; }
  // The first loop of the `smpl` chunk, when it lies inside the sound data; an end
  // at the frame count (one past the last frame) is taken as the last frame.
  std::optional<LoopRegion> sustain_loop() const;
  // Whether the WAV came from a module resource rather than a file.
  bool from_resource() const { return resource_copy_ != nullptr; }

 private:
  // The first loop record of a `smpl` chunk, in sample frames.
  struct SampleLoop {
    std::uint32_t start;
    std::uint32_t end;
  };

  HRESULT OpenResource(const wchar_t* name, HMODULE module);
  void ReadSampler();
  HRESULT MeasureData();

  std::unique_ptr<BYTE[]> format_;  // a WAVEFORMATEX and its extra bytes
  HMMIO file_ = nullptr;
  MMCKINFO data_chunk_{};
  MMCKINFO riff_chunk_{};
  DWORD data_size_ = 0;
  DWORD remaining_ = 0;  // bytes of sound data not yet read
  std::unique_ptr<BYTE[]> resource_copy_;
  std::optional<SampleLoop> first_loop_;
};

}  // namespace tarvik
