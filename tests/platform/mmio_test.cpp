// Multimedia file I/O: chunk search and padding, memory files, truncated and
// malformed RIFF data, direct buffer access.
#include "mmio.h"

#include <cstring>

#include "case_name.h"
#include "test_support.h"

namespace tarvik::platform::testing {
namespace {

// FOURCC values built with mmioFOURCC, compared below against the ckid and fccType fields that
// descending fills in.
constexpr FOURCC kWave = mmioFOURCC('W', 'A', 'V', 'E');
constexpr FOURCC kFmt = mmioFOURCC('f', 'm', 't', ' ');
constexpr FOURCC kData = mmioFOURCC('d', 'a', 't', 'a');
constexpr FOURCC kSmpl = mmioFOURCC('s', 'm', 'p', 'l');

// A memory file over bytes that the test keeps alive.
class MemoryFile {
 public:
  // Opens a FOURCC_MEM handle whose buffer is bytes_ itself. The bytes therefore live exactly as
  // long as the handle, and the buffer-identity test below relies on this.
  explicit MemoryFile(Bytes bytes) : bytes_(std::move(bytes)) {
    MMIOINFO info{};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = reinterpret_cast<HPSTR>(bytes_.data());
    info.cchBuffer = static_cast<LONG>(bytes_.size());
    handle_ = mmioOpenA(nullptr, &info, MMIO_ALLOCBUF | MMIO_READ);
  }
  ~MemoryFile() {
    // A failed open leaves the handle null, and there is nothing to close.
    if (handle_ != nullptr) mmioClose(handle_, 0);
  }
  HMMIO get() const { return handle_; }
  // Seeking by 0 from SEEK_CUR returns the current offset without moving.
  LONG position() const { return mmioSeek(handle_, 0, SEEK_CUR); }
  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
  HMMIO handle_ = nullptr;
};

MMRESULT descend_riff(HMMIO file, MMCKINFO& riff_chunk) {
  // With no parent and no flags, this descends into the chunk at the current position. For a RIFF
  // chunk it also reads the form type, leaving the position at 12.
  return mmioDescend(file, &riff_chunk, nullptr, 0);
}

MMRESULT find(HMMIO file, FOURCC id, const MMCKINFO& parent, MMCKINFO& found) {
  // Clears found, so fields left from an earlier descend do not feed this search.
  found = MMCKINFO{};
  found.ckid = id;
  // MMIO_FINDCHUNK scans forward from the current position and stays within the parent chunk.
  return mmioDescend(file, &found, &parent, MMIO_FINDCHUNK);
}

TEST(Mmio, DescendsIntoRiffAndFindsChunksAcrossPadding) {
  const Bytes format = pcm_format(1, 22050, 16);
  MemoryFile file(riff("WAVE", {chunk("junk", filled(3, 0xEE)), chunk("fmt ", format),
                                chunk("LIST", concat({{'I', 'N', 'F', 'O'}, filled(5, 1)})),
                                chunk("data", filled(10, 0x55))}));
  ASSERT_NE(file.get(), nullptr);

  MMCKINFO riff_chunk{};
  ASSERT_EQ(descend_riff(file.get(), riff_chunk), MMSYSERR_NOERROR);
  EXPECT_EQ(riff_chunk.ckid, FOURCC_RIFF);
  EXPECT_EQ(riff_chunk.fccType, kWave);
  EXPECT_EQ(riff_chunk.dwDataOffset, 8u);
  EXPECT_EQ(file.position(), 12);  // just behind the form type

  MMCKINFO fmt{};
  ASSERT_EQ(find(file.get(), kFmt, riff_chunk, fmt), MMSYSERR_NOERROR);
  EXPECT_EQ(fmt.cksize, 16u);
  // Trace: the 12-byte RIFF header, then junk's 8-byte header plus 3 data bytes and 1 pad byte,
  // then fmt's 8-byte header, gives 32.
  EXPECT_EQ(fmt.dwDataOffset, 12u + 8 + 4 + 8);  // behind "junk" and its pad byte
  char read[16];
  EXPECT_EQ(mmioRead(file.get(), read, 16), 16);
  EXPECT_EQ(std::memcmp(read, format.data(), 16), 0);
  ASSERT_EQ(mmioAscend(file.get(), &fmt, 0), MMSYSERR_NOERROR);
  // Ascending skips the rest of the chunk, leaving the position at 32 + 16 = 48.
  EXPECT_EQ(file.position(), static_cast<LONG>(fmt.dwDataOffset + 16));

  MMCKINFO data{};
  ASSERT_EQ(find(file.get(), kData, riff_chunk, data), MMSYSERR_NOERROR);
  EXPECT_EQ(data.cksize, 10u);
  // Only the 10 data bytes remain, so a 16-byte read returns 10.
  EXPECT_EQ(mmioRead(file.get(), read, 16), 10);

  // The search goes forward only: "fmt " lies behind the position now.
  MMCKINFO again{};
  EXPECT_EQ(find(file.get(), kFmt, riff_chunk, again), MMIOERR_CHUNKNOTFOUND);
}

TEST(Mmio, SearchIsBoundedByTheParentAndByTheData) {
  const Bytes fmt = chunk("fmt ", pcm_format(1, 22050, 16));
  const Bytes smpl = chunk("smpl", filled(36, 0));
  // The declared RIFF size covers the form type and "fmt " only, 4 + fmt.size() bytes.
  const std::uint32_t riff_size_without_smpl = static_cast<std::uint32_t>(4 + fmt.size());
  // "smpl" follows the RIFF chunk's declared end.
  MemoryFile file(riff("WAVE", {fmt, smpl}, riff_size_without_smpl));
  MMCKINFO riff_chunk{};
  ASSERT_EQ(descend_riff(file.get(), riff_chunk), MMSYSERR_NOERROR);
  MMCKINFO found{};
  EXPECT_EQ(find(file.get(), kSmpl, riff_chunk, found), MMIOERR_CHUNKNOTFOUND);
  // The failed search stops at the parent's end: the data offset of 8 plus the declared size.
  EXPECT_EQ(file.position(), static_cast<LONG>(8 + riff_size_without_smpl));

  // Without a parent the search runs to the end of the data.
  mmioSeek(file.get(), 12, SEEK_SET);
  found = MMCKINFO{};
  found.ckid = kSmpl;
  EXPECT_EQ(mmioDescend(file.get(), &found, nullptr, MMIO_FINDCHUNK), MMSYSERR_NOERROR);
}

TEST(Mmio, FindsRiffAndListByFormType) {
  const Bytes list = chunk("LIST", concat({{'a', 'd', 't', 'l'}}));
  MemoryFile file(concat({list, riff("WAVE", {chunk("fmt ", pcm_format(1, 8000, 8))})}));
  MMCKINFO wanted{};
  wanted.fccType = kWave;
  ASSERT_EQ(mmioDescend(file.get(), &wanted, nullptr, MMIO_FINDRIFF), MMSYSERR_NOERROR);
  // The LIST chunk is skipped. The RIFF chunk starts at list.size(), and its data starts 8 header
  // bytes later.
  EXPECT_EQ(wanted.dwDataOffset, list.size() + 8);

  mmioSeek(file.get(), 0, SEEK_SET);
  wanted = MMCKINFO{};
  wanted.fccType = mmioFOURCC('a', 'd', 't', 'l');
  // MMIO_FINDLIST matches a LIST chunk by the form type set in fccType.
  EXPECT_EQ(mmioDescend(file.get(), &wanted, nullptr, MMIO_FINDLIST), MMSYSERR_NOERROR);
  wanted.fccType = mmioFOURCC('n', 'o', 'n', 'e');
  mmioSeek(file.get(), 0, SEEK_SET);
  EXPECT_EQ(mmioDescend(file.get(), &wanted, nullptr, MMIO_FINDLIST), MMIOERR_CHUNKNOTFOUND);
}

// Each case is a RIFF file that the WAV reader's steps must refuse or read short.
struct Malformed {
  // Names the case; case_name turns it into the test name.
  const char* what;
  Bytes bytes;
  // Whether descending into RIFF is expected to succeed. If not, the later steps are skipped.
  bool riff_found;
  // Whether finding "fmt " is expected to succeed. If so, the read-and-ascend checks run.
  bool fmt_found;
};

class MmioMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(MmioMalformed, FailsWithoutReadingOutsideTheData) {
  MemoryFile file(GetParam().bytes);
  ASSERT_NE(file.get(), nullptr);
  MMCKINFO riff_chunk{};
  ASSERT_EQ(descend_riff(file.get(), riff_chunk) == MMSYSERR_NOERROR, GetParam().riff_found);
  if (!GetParam().riff_found) return;
  MMCKINFO fmt{};
  ASSERT_EQ(find(file.get(), kFmt, riff_chunk, fmt) == MMSYSERR_NOERROR, GetParam().fmt_found);
  if (!GetParam().fmt_found) return;
  // A chunk that claims more than the data holds reads short and cannot be left.
  std::vector<char> body(fmt.cksize < 4096 ? fmt.cksize : 4096);
  const LONG got = mmioRead(file.get(), body.data(), static_cast<LONG>(body.size()));
  // The read returns only the bytes that lie between the fmt data offset and the end of the data.
  EXPECT_EQ(got, static_cast<LONG>(file.bytes().size() - fmt.dwDataOffset));
  // The chunk's declared end lies beyond the data, so ascending out of it fails with
  // MMIOERR_CANNOTSEEK.
  EXPECT_EQ(mmioAscend(file.get(), &fmt, 0), MMIOERR_CANNOTSEEK);
}

const Bytes kFormat = pcm_format(1, 22050, 16);

// The cases are: a cut RIFF header, a RIFF with no chunks, a fmt header of 5 bytes, a junk chunk
// whose size jumps past the data, and fmt declaring 200 bytes with only 16 present.
INSTANTIATE_TEST_SUITE_P(
    Cases, MmioMalformed,
    ::testing::Values(
        Malformed{"empty", {}, false, false},
        Malformed{"riff id only", {'R', 'I', 'F', 'F'}, false, false},
        Malformed{"riff header without form type", {'R', 'I', 'F', 'F', 4, 0, 0, 0}, false, false},
        Malformed{"no chunks", riff("WAVE", {}), true, false},
        Malformed{"chunk header cut", concat({riff("WAVE", {}, 100), {'f', 'm', 't', ' ', 16}}),
                  true, false},
        Malformed{"huge chunk before fmt",
                  riff("WAVE", {chunk("junk", {}, 0xFFFFFFF0u), chunk("fmt ", kFormat)}), true,
                  false},
        Malformed{"fmt runs past the data",
                  concat({riff("WAVE", {}, 100), {'f', 'm', 't', ' ', 200, 0, 0, 0}, kFormat}),
                  true, true}),
    [](const auto& info) { return tarvik::case_name(info.param.what); });

TEST(Mmio, AscendForgivesOnlyAMissingPadByteAtTheEnd) {
  // An odd-sized last chunk without its pad byte.
  Bytes bytes = riff("WAVE", {chunk("fmt ", kFormat)});
  // The data chunk is appended after the RIFF chunk's declared end, which is why the search below
  // has no parent.
  append_text(bytes, "data");
  append_u32(bytes, 3);
  bytes.insert(bytes.end(), {1, 2, 3});
  MemoryFile file(bytes);
  MMCKINFO riff_chunk{};
  ASSERT_EQ(descend_riff(file.get(), riff_chunk), MMSYSERR_NOERROR);
  MMCKINFO data{};
  data.ckid = kData;
  ASSERT_EQ(mmioDescend(file.get(), &data, nullptr, MMIO_FINDCHUNK), MMSYSERR_NOERROR);
  // The 3-byte chunk would need a pad byte, but it ends at the data's end, so ascending succeeds
  // and stops there.
  EXPECT_EQ(mmioAscend(file.get(), &data, 0), MMSYSERR_NOERROR);
  EXPECT_EQ(file.position(), static_cast<LONG>(bytes.size()));
}

TEST(Mmio, SeekStaysWithinTheData) {
  MemoryFile file(filled(100, 7));
  struct Case {
    LONG offset;
    int origin;
    LONG result;
  };
  // The cases share one handle and run in order: 10, then +5 gives 15, the end gives 100, and end
  // − 100 gives 0. Past the end, before the start, an unknown origin 7: each gives −1.
  for (const Case& c : {Case{10, SEEK_SET, 10}, Case{5, SEEK_CUR, 15}, Case{0, SEEK_END, 100},
                        Case{-100, SEEK_END, 0}, Case{101, SEEK_SET, -1}, Case{-1, SEEK_SET, -1},
                        Case{1, SEEK_END, -1}, Case{0, 7, -1}}) {
    const LONG before = file.position();
    EXPECT_EQ(mmioSeek(file.get(), c.offset, c.origin), c.result)
        << c.offset << " from " << c.origin;
    if (c.result < 0) {
      // A refused seek leaves the position where it was.
      EXPECT_EQ(file.position(), before);
    }
  }
}

// Reads everything from the position through the direct-access buffer, the way
// a WAV reader copies its data.
Bytes read_by_direct_access(HMMIO file, std::size_t wanted, std::size_t* largest_window) {
  // mmioGetInfo exposes the buffer window. Bytes are taken one at a time, and mmioAdvance refills
  // the window whenever it is used up. largest_window records the widest refill.
  MMIOINFO info{};
  EXPECT_EQ(mmioGetInfo(file, &info, 0), MMSYSERR_NOERROR);
  Bytes out;
  while (out.size() < wanted) {
    if (info.pchNext == info.pchEndRead) {
      EXPECT_EQ(mmioAdvance(file, &info, MMIO_READ), MMSYSERR_NOERROR);
      if (info.pchNext == info.pchEndRead) break;  // an empty advance: the end
      *largest_window = std::max<std::size_t>(*largest_window, info.pchEndRead - info.pchNext);
    }
    out.push_back(static_cast<std::uint8_t>(*info.pchNext++));
  }
  // Handing the state back makes the file position follow pchNext, as the seek check after this
  // call shows.
  EXPECT_EQ(mmioSetInfo(file, &info, 0), MMSYSERR_NOERROR);
  return out;
}

TEST(Mmio, DirectAccessWalksADiskFileInBufferWindows) {
  ScratchFolder folder;
  Bytes content;
  for (int i = 0; i < 20000; ++i) content.push_back(static_cast<std::uint8_t>(i * 7));
  folder.write("big.raw", content);
  // A mutable array, because mmioOpenA takes a non-const LPSTR.
  char name[] = "C:\\big.raw";

  HMMIO file = mmioOpenA(name, nullptr, MMIO_ALLOCBUF | MMIO_READ);
  ASSERT_NE(file, nullptr);
  mmioSeek(file, 100, SEEK_SET);
  std::size_t largest = 0;
  // More is asked for than the 19900 bytes left, so reading ends at the first empty advance.
  const Bytes got = read_by_direct_access(file, 50000, &largest);
  EXPECT_EQ(got, Bytes(content.begin() + 100, content.end()));
  EXPECT_EQ(largest, std::size_t{MMIO_DEFAULTBUFFER});
  EXPECT_EQ(mmioSeek(file, 0, SEEK_CUR), 20000);  // SetInfo took the position over
  mmioClose(file, 0);

  MMIOINFO sized{};
  // A caller-given cchBuffer sets the window size that the refills use.
  sized.cchBuffer = 1000;
  file = mmioOpenA(name, &sized, MMIO_ALLOCBUF | MMIO_READ);
  largest = 0;
  EXPECT_EQ(read_by_direct_access(file, 50000, &largest), content);
  EXPECT_EQ(largest, 1000u);
  mmioClose(file, 0);

  // Without MMIO_ALLOCBUF there is no buffer to advance, so mmioAdvance reports
  // MMIOERR_UNBUFFERED.
  file = mmioOpenA(name, nullptr, MMIO_READ);
  MMIOINFO info{};
  ASSERT_EQ(mmioGetInfo(file, &info, 0), MMSYSERR_NOERROR);
  EXPECT_EQ(mmioAdvance(file, &info, MMIO_READ), MMIOERR_UNBUFFERED);
  mmioClose(file, 0);
}

TEST(Mmio, MemoryFileBufferIsTheCallersAndEndsEmpty) {
  MemoryFile file(filled(64, 9));
  mmioSeek(file.get(), 60, SEEK_SET);
  MMIOINFO info{};
  ASSERT_EQ(mmioGetInfo(file.get(), &info, 0), MMSYSERR_NOERROR);
  // The window is the caller's own bytes, not a copy.
  EXPECT_EQ(reinterpret_cast<const std::uint8_t*>(info.pchBuffer), file.bytes().data());
  // Position 60 in 64 bytes leaves a window of 4 bytes.
  EXPECT_EQ(info.pchEndRead - info.pchNext, 4);
  info.pchNext = info.pchEndRead;
  ASSERT_EQ(mmioAdvance(file.get(), &info, MMIO_READ), MMSYSERR_NOERROR);
  // Advancing at the end succeeds and returns an empty window.
  EXPECT_EQ(info.pchNext, info.pchEndRead);

  // A pointer outside the buffer is refused, not followed.
  info.pchNext = info.pchBuffer + 65;
  EXPECT_EQ(mmioSetInfo(file.get(), &info, 0), MMSYSERR_INVALPARAM);
  EXPECT_EQ(mmioAdvance(file.get(), &info, MMIO_READ), MMSYSERR_INVALPARAM);
  info.pchNext = info.pchBuffer + 10;
  EXPECT_EQ(mmioSetInfo(file.get(), &info, 0), MMSYSERR_NOERROR);
  // For a memory file, the position equals pchNext's offset within the buffer.
  EXPECT_EQ(file.position(), 10);
}

TEST(Mmio, OpenFailuresAndStaleHandles) {
  ScratchFolder folder;
  folder.write("dir/file.wav", "x");
  struct Case {
    const char* name;
    DWORD flags;
    MMRESULT error;
  };
  // The error comes back in info.wErrorRet. A directory cannot be opened for reading, and writing
  // or creating is refused even on an existing file.
  for (const Case& c : {Case{"C:\\missing.wav", MMIO_READ, MMIOERR_FILENOTFOUND},
                        Case{"C:\\nodir\\file.wav", MMIO_READ, MMIOERR_PATHNOTFOUND},
                        Case{"C:\\dir", MMIO_READ, MMIOERR_ACCESSDENIED},
                        Case{"C:\\dir\\file.wav", MMIO_WRITE, MMIOERR_ACCESSDENIED},
                        Case{"C:\\dir\\file.wav", MMIO_CREATE, MMIOERR_ACCESSDENIED}}) {
    MMIOINFO info{};
    EXPECT_EQ(mmioOpenA(const_cast<LPSTR>(c.name), &info, c.flags), nullptr) << c.name;
    EXPECT_EQ(info.wErrorRet, c.error) << c.name;
  }

  // The name differs from the stored one only in case.
  HMMIO file = mmioOpenA(const_cast<LPSTR>("C:\\DIR\\FILE.WAV"), nullptr, MMIO_READ);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mmioClose(file, 0), MMSYSERR_NOERROR);
  // After a close, the handle is refused by every call.
  EXPECT_EQ(mmioClose(file, 0), MMSYSERR_INVALHANDLE);
  char byte;
  EXPECT_EQ(mmioRead(file, &byte, 1), -1);
  MMCKINFO chunk_info{};
  EXPECT_EQ(mmioDescend(file, &chunk_info, nullptr, 0), MMSYSERR_INVALHANDLE);
}

TEST(Mmio, WideNamesOpenTheSameFile) {
  ScratchFolder folder;
  folder.write("Sounds/gear.wav", "RIFF");
  // The drive, folder and file names all differ in case from the written path.
  wchar_t name[] = L"c:\\sounds\\GEAR.wav";
  HMMIO file = mmioOpenW(name, nullptr, MMIO_ALLOCBUF | MMIO_READ);
  ASSERT_NE(file, nullptr);
  char read[4];
  EXPECT_EQ(mmioRead(file, read, 4), 4);
  mmioClose(file, 0);
}

}  // namespace
}  // namespace tarvik::platform::testing
