/*
 * Reads a RIFF WAVE through the mmio services. Open first tries the name as a file; if that fails,
 * it copies a module resource into a memory file. ReadFormat then parses "fmt " into a heap
 * WAVEFORMATEX and ReadSampler records the first `smpl` loop. MeasureData finds the "data" chunk
 * and trims its size. Read streams the data in order while remaining_ counts down. Rewind seeks
 * back to the RIFF body and descends to "data" again, which restores remaining_. Close clears
 * every member; Open calls it first and the destructor calls it last.
 */
#include "wave_reader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tarvik {
namespace {

constexpr DWORD kPcmFormatSize = 16;  // the fields of a PCM format, without the extra size
constexpr DWORD kSamplerHeaderSize = 36;
constexpr DWORD kSampleLoopSize = 24;

constexpr FOURCC kWave = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC kFmt = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC kData = mmioFOURCC('d', 'a', 't', 'a');
constexpr FOURCC kSmpl = mmioFOURCC('s', 'm', 'p', 'l');

// Decodes little-endian values byte by byte, so the result does not depend on host byte order or
// on how the buffer is aligned.
std::uint16_t ReadU16(const BYTE* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t ReadU32(const BYTE* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
         (static_cast<std::uint32_t>(bytes[2]) << 16) |
         (static_cast<std::uint32_t>(bytes[3]) << 24);
}

// mmioRead returns the count it read, 0 at the end and -1 on error, so a short read counts as a
// failure here.
bool ReadExactly(HMMIO file, void* into, DWORD size) {
  return mmioRead(file, static_cast<HPSTR>(into), static_cast<LONG>(size)) ==
         static_cast<LONG>(size);
}

}  // namespace

WaveReader::~WaveReader() { Close(); }

HRESULT WaveReader::Open(const wchar_t* name, HMODULE module) {
  Close();
  if (name == nullptr) return E_INVALIDARG;

  // Fails for names that are not openable files, such as "#4097", and those fall through to the
  // resource search.
  file_ = mmioOpenW(const_cast<LPWSTR>(name), nullptr, MMIO_ALLOCBUF | MMIO_READ);
  if (file_ == nullptr) {
    HRESULT hr = OpenResource(name, module);
    if (FAILED(hr)) return hr;
  }

  HRESULT hr = ReadFormat();
  if (SUCCEEDED(hr)) hr = MeasureData();
  if (FAILED(hr)) Close();
  return hr;
}

HRESULT WaveReader::OpenResource(const wchar_t* name, HMODULE module) {
  // The types are tried in order and the first match wins.
  static const LPCWSTR kTypes[] = {L"WAVE", L"WAV", MAKEINTRESOURCEW(10)};  // 10: RCDATA
  HRSRC found = nullptr;
  for (LPCWSTR type : kTypes) {
    found = FindResourceW(module, name, type);
    if (found != nullptr) break;
  }
  if (found == nullptr) return E_FAIL;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  const DWORD size = SizeofResource(module, found);
  if (bytes == nullptr || size == 0) return E_FAIL;

  // The memory file reads from a copy that lives as long as the reader.
  resource_copy_.reset(new (std::nothrow) BYTE[size]);
  if (resource_copy_ == nullptr) return E_OUTOFMEMORY;
  std::memcpy(resource_copy_.get(), bytes, size);

  MMIOINFO info{};
  // FOURCC_MEM with a caller buffer makes mmio read straight from resource_copy_, and cchBuffer
  // covers the whole resource.
  info.fccIOProc = FOURCC_MEM;
  info.cchBuffer = static_cast<LONG>(size);
  info.pchBuffer = reinterpret_cast<HPSTR>(resource_copy_.get());
  file_ = mmioOpenW(nullptr, &info, MMIO_ALLOCBUF | MMIO_READ);
  if (file_ == nullptr) {
    // Dropped so that from_resource() never reports true for a reader that has no open file.
    resource_copy_.reset();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT WaveReader::ReadFormat() {
  if (file_ == nullptr) return CO_E_NOTINITIALIZED;

  // Zeroed so that mmioDescend without flags enters whatever chunk lies at the current position,
  // which must be RIFF of form WAVE.
  riff_chunk_ = {};
  if (mmioDescend(file_, &riff_chunk_, nullptr, 0) != MMSYSERR_NOERROR) return E_FAIL;
  if (riff_chunk_.ckid != FOURCC_RIFF || riff_chunk_.fccType != kWave) return E_FAIL;

  MMCKINFO fmt_chunk{};
  fmt_chunk.ckid = kFmt;
  if (mmioDescend(file_, &fmt_chunk, &riff_chunk_, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
    return E_FAIL;
  }
  // Anything shorter than the 16 fixed PCM fields is rejected before it is read.
  if (fmt_chunk.cksize < kPcmFormatSize) return E_FAIL;

  BYTE fields[kPcmFormatSize];
  if (!ReadExactly(file_, fields, kPcmFormatSize)) return E_FAIL;
  const WORD tag = ReadU16(fields);
  WORD extra_size = 0;
  // For PCM the cbSize field is not read and the extra size stays 0; for other tags, the two bytes
  // after the 16 fields give the size of the extra block.
  if (tag != WAVE_FORMAT_PCM) {
    BYTE size_field[2];
    if (!ReadExactly(file_, size_field, sizeof size_field)) return E_FAIL;
    extra_size = ReadU16(size_field);
  }

  format_.reset(new (std::nothrow) BYTE[sizeof(WAVEFORMATEX) + extra_size]);
  if (format_ == nullptr) return E_OUTOFMEMORY;
  auto* format = reinterpret_cast<WAVEFORMATEX*>(format_.get());
  format->wFormatTag = tag;
  format->nChannels = ReadU16(fields + 2);
  format->nSamplesPerSec = ReadU32(fields + 4);
  format->nAvgBytesPerSec = ReadU32(fields + 8);
  format->nBlockAlign = ReadU16(fields + 12);
  format->wBitsPerSample = ReadU16(fields + 14);
  format->cbSize = extra_size;
  if (extra_size != 0 && !ReadExactly(file_, format_.get() + sizeof(WAVEFORMATEX), extra_size)) {
    format_.reset();
    return E_FAIL;
  }

  // Ascending skips any bytes of the chunk that were not read, such as a PCM cbSize or padding, so
  // the next search starts after "fmt ".
  if (mmioAscend(file_, &fmt_chunk, 0) != MMSYSERR_NOERROR) {
    format_.reset();
    return E_FAIL;
  }
  // A missing or short sampler chunk is not an error; first_loop_ just stays empty.
  ReadSampler();
  return S_OK;
}

void WaveReader::ReadSampler() {
  // Searched from the end of "fmt ", so a `smpl` chunk before it is not seen.
  first_loop_.reset();
  MMCKINFO sampler_chunk{};
  sampler_chunk.ckid = kSmpl;
  if (mmioDescend(file_, &sampler_chunk, &riff_chunk_, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
    return;
  }
  if (sampler_chunk.cksize < kSamplerHeaderSize) return;
  BYTE header[kSamplerHeaderSize];
  if (!ReadExactly(file_, header, kSamplerHeaderSize)) return;
  // The loop count sits at offset 28 of the 36-byte sampler header.
  const std::uint32_t loop_count = ReadU32(header + 28);
  // Only the first loop is used; the count itself is not trusted beyond that.
  if (loop_count == 0 || sampler_chunk.cksize < kSamplerHeaderSize + kSampleLoopSize) return;
  BYTE loop[kSampleLoopSize];
  if (!ReadExactly(file_, loop, kSampleLoopSize)) return;
  // In the loop record, the start frame is at offset 8 and the end frame at offset 12.
  first_loop_ = SampleLoop{ReadU32(loop + 8), ReadU32(loop + 12)};
}

HRESULT WaveReader::MeasureData() {
  // Runs only after ReadFormat succeeded, so format() is non-null. A zero block align is rejected
  // because it is used as a divisor below.
  const WORD block_align = format()->nBlockAlign;
  if (block_align == 0) return E_FAIL;

  // The end offset is the file length; Rewind then places data_chunk_ on the data chunk.
  const LONG end_of_data = mmioSeek(file_, 0, SEEK_END);
  HRESULT hr = end_of_data < 0 ? E_FAIL : Rewind();
  if (FAILED(hr)) return hr;

  // The chunk header may announce more than the file holds.
  const DWORD offset = data_chunk_.dwDataOffset;
  // Bytes actually in the file after the data offset; 0 when the data starts at or past the end.
  const DWORD present =
      static_cast<DWORD>(end_of_data) > offset ? static_cast<DWORD>(end_of_data) - offset : 0;
  DWORD size = std::min({data_chunk_.cksize, present, kMaxDataSize});
  // Example: cksize 1000, 998 bytes present, block align 4 gives min 998, and 998 % 4 = 2, so 996
  // bytes.
  data_size_ = size - size % block_align;
  // Set again here because the Rewind above ran before data_size_ was known.
  remaining_ = data_size_;
  return S_OK;
}

HRESULT WaveReader::Rewind() {
  if (file_ == nullptr) return CO_E_NOTINITIALIZED;
  // The RIFF data offset points at the form type, so skipping one FOURCC lands on the first
  // subchunk.
  if (mmioSeek(file_, static_cast<LONG>(riff_chunk_.dwDataOffset + sizeof(FOURCC)), SEEK_SET) < 0) {
    return E_FAIL;
  }
  data_chunk_ = {};
  data_chunk_.ckid = kData;
  if (mmioDescend(file_, &data_chunk_, &riff_chunk_, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
    return E_FAIL;
  }
  remaining_ = data_size_;
  return S_OK;
}

HRESULT WaveReader::Read(BYTE* buffer, DWORD size, DWORD* bytes_read) {
  if (file_ == nullptr) return CO_E_NOTINITIALIZED;
  if (buffer == nullptr || bytes_read == nullptr) return E_INVALIDARG;
  *bytes_read = 0;
  // Never reads past data_size_, even when the chunk holds more.
  const DWORD wanted = std::min(size, remaining_);
  if (wanted == 0) return S_OK;
  const LONG got = mmioRead(file_, reinterpret_cast<HPSTR>(buffer), static_cast<LONG>(wanted));
  // With wanted > 0, a result of 0 or less means the file is truncated or an error occurred.
  if (got <= 0) return E_FAIL;
  *bytes_read = static_cast<DWORD>(got);
  remaining_ -= *bytes_read;
  return S_OK;
}

HRESULT WaveReader::Close() {
  if (file_ != nullptr) {
    mmioClose(file_, 0);
    file_ = nullptr;
  }
  resource_copy_.reset();
  format_.reset();
  data_size_ = 0;
  remaining_ = 0;
  first_loop_.reset();
  return S_OK;
}

std::optional<LoopRegion> WaveReader::sustain_loop() const {
  if (!first_loop_ || format_ == nullptr) return std::nullopt;
  // In 64 bits: frame numbers from the file may be anything.
  const std::uint64_t block_align = format()->nBlockAlign;
  // Example: start frame 1000 with block align 4 gives byte 4000.
  const std::uint64_t start = first_loop_->start * block_align;
  std::uint64_t end = first_loop_->end * block_align;
  // Several editors write the end one past the last frame: it ends at the last frame.
  if (end == data_size_) end -= block_align;
  // Rejects empty or reversed loops and ends at or past the data, which keeps start < end < data
  // size.
  if (!(start < end && end < data_size_)) return std::nullopt;
  return LoopRegion{static_cast<DWORD>(start), static_cast<DWORD>(end)};
}

}  // namespace tarvik
