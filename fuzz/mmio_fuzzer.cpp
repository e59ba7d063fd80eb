// Feeds arbitrary bytes as a memory file to the multimedia file I/O and reads
// them the way the WAV reader does: RIFF, "fmt ", "smpl" and its loops, "data"
// through the direct-access buffer, then a walk over every chunk.
#include <cstdint>
#include <cstring>
#include <vector>

#include "mmio.h"

namespace {

constexpr FOURCC kWave = mmioFOURCC('W', 'A', 'V', 'E');

// Only ckid is filled in, because MMIO_FINDCHUNK searches the parent for a chunk by that id alone.
MMCKINFO wanted(FOURCC id) {
  MMCKINFO chunk{};
  chunk.ckid = id;
  return chunk;
}

void read_like_a_wave_reader(HMMIO file) {
  MMCKINFO riff{};
  if (mmioDescend(file, &riff, nullptr, 0) != MMSYSERR_NOERROR) return;
  if (riff.ckid != FOURCC_RIFF || riff.fccType != kWave) return;
  MMCKINFO fmt = wanted(mmioFOURCC('f', 'm', 't', ' '));
  if (mmioDescend(file, &fmt, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR) {
    char format[64];
    // Reads at most the 64-byte buffer: a 16-byte format reads 16, a 200-byte one reads 64.
    mmioRead(file, format, fmt.cksize < sizeof format ? static_cast<LONG>(fmt.cksize) : 64);
    mmioAscend(file, &fmt, 0);
  }
  MMCKINFO smpl = wanted(mmioFOURCC('s', 'm', 'p', 'l'));
  if (mmioDescend(file, &smpl, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR) {
    std::uint32_t header[9];
    if (mmioRead(file, reinterpret_cast<HPSTR>(header), sizeof header) == sizeof header) {
      // Index 7 of the smpl header is its loop count, capped at 16 so at most 16 × 24 = 384 loop
      // bytes are read.
      const std::uint32_t loops = header[7] < 16 ? header[7] : 16;
      std::vector<char> records(loops * 24);
      mmioRead(file, records.data(), static_cast<LONG>(records.size()));
    }
  }
  // The smpl chunk is left without an ascend, so this seeks back past the form type to the first
  // subchunk, letting the forward search find a data chunk stored before fmt or smpl.
  if (mmioSeek(file, static_cast<LONG>(riff.dwDataOffset + 4), SEEK_SET) < 0) return;
  MMCKINFO data = wanted(mmioFOURCC('d', 'a', 't', 'a'));
  if (mmioDescend(file, &data, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return;
  MMIOINFO info{};
  if (mmioGetInfo(file, &info, 0) != MMSYSERR_NOERROR) return;
  unsigned sum = 0;
  // When the direct-access buffer is used up, mmioAdvance refills it; if it is still empty
  // afterwards, the file has ended before cksize bytes.
  for (DWORD i = 0; i < data.cksize; ++i) {
    if (info.pchNext == info.pchEndRead) {
      if (mmioAdvance(file, &info, MMIO_READ) != MMSYSERR_NOERROR) break;
      if (info.pchNext == info.pchEndRead) break;
    }
    sum += static_cast<unsigned char>(*info.pchNext++);
  }
  // Hands the buffer pointers back to the file before any later mmio call uses it.
  mmioSetInfo(file, &info, 0);
  (void)sum;
}

// Recursion stops at depth 4 and each level visits at most 64 chunks, so deeply nested or endless
// chunk lists stay bounded.
void walk_chunks(HMMIO file, const MMCKINFO* parent, int depth) {
  for (int count = 0; count < 64; ++count) {
    MMCKINFO chunk{};
    if (mmioDescend(file, &chunk, parent, 0) != MMSYSERR_NOERROR) return;
    if (depth < 4 && (chunk.ckid == FOURCC_RIFF || chunk.ckid == FOURCC_LIST)) {
      walk_chunks(file, &chunk, depth + 1);
    }
    if (mmioAscend(file, &chunk, 0) != MMSYSERR_NOERROR) return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  std::vector<char> copy(bytes, bytes + size);  // exactly the input: any overread is caught
  MMIOINFO info{};
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = copy.data();
  info.cchBuffer = static_cast<LONG>(copy.size());
  HMMIO file = mmioOpenA(nullptr, &info, MMIO_ALLOCBUF | MMIO_READ);
  if (file == nullptr) return 0;
  read_like_a_wave_reader(file);
  // Rewinds so the walk starts from the first chunk, whatever the reader left behind.
  mmioSeek(file, 0, SEEK_SET);
  walk_chunks(file, nullptr, 0);
  mmioClose(file, 0);
  return 0;
}
