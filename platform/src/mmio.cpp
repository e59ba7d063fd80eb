// Multimedia file I/O over whole files read into memory, or over the caller's
// buffer for memory files ("MEM "). Every position is checked against the data
// before it is used, so malformed RIFF data can only make a call fail.
//
// Rules where the platform leaves a choice:
// - A seek outside 0..size fails (-1) and leaves the position.
// - A chunk search scans from the current position, stepping over chunks padded
//   to even sizes, and ends at the parent's end or the data's end, whichever
//   comes first. A chunk header (8 bytes, 12 for RIFF and LIST) that does not fit
//   before that end is not found. On failure the position is left at the end of
//   the searched range. A found chunk's size is reported as written, even when it
//   runs past its parent; reads stop at the end of the data anyway.
// - Ascending moves to the chunk's end and its pad byte; a missing pad byte at
//   the end of the data is forgiven, a chunk that runs past the data fails.
// - Files opened with MMIO_ALLOCBUF get an I/O buffer (8 KiB unless the caller's
//   MMIOINFO names a size) for direct access; a memory file's buffer is the
//   caller's buffer itself, and an advance at its end leaves it empty.
#include "mmio.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "internal.h"

namespace tarvik::platform {
namespace {

struct MmioFile {
  std::vector<std::uint8_t> owned;  // a disk file's bytes
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t position = 0;
  bool memory = false;
  std::string source;
  DWORD open_flags = 0;
  FOURCC io_procedure = FOURCC_DOS;

  // The I/O buffer: for a disk file a window of `window_length` bytes copied from
  // `window_offset`; for a memory file the caller's buffer over all the data.
  std::vector<char> io_buffer;
  std::size_t window_offset = 0;
  std::size_t window_length = 0;

  bool buffered() const { return memory || !io_buffer.empty(); }
  char* buffer_start() {
    return memory ? reinterpret_cast<char*>(const_cast<std::uint8_t*>(data)) : io_buffer.data();
  }
  std::size_t buffer_capacity() const { return memory ? size : io_buffer.size(); }
};

std::mutex files_mutex;
std::map<std::uintptr_t, std::unique_ptr<MmioFile>> open_files;
std::uintptr_t next_file = 0x2000;

MmioFile* find_file(HMMIO handle) {
  auto found = open_files.find(reinterpret_cast<std::uintptr_t>(handle));
  return found == open_files.end() ? nullptr : found->second.get();
}

void note_read(const MmioFile& file) { detail::note_read_from(file.source); }

HMMIO fail_open(LPMMIOINFO info, MMRESULT error) {
  if (info != nullptr) info->wErrorRet = error;
  return nullptr;
}

HMMIO open_file(std::optional<std::string> name, LPMMIOINFO info, DWORD flags) {
  constexpr DWORD kAccessFlags = MMIO_WRITE | MMIO_READWRITE | MMIO_CREATE | MMIO_DELETE |
                                 MMIO_PARSE | MMIO_EXIST | MMIO_GETTEMP;
  if ((flags & kAccessFlags) != 0) return fail_open(info, MMIOERR_ACCESSDENIED);  // read only

  auto file = std::make_unique<MmioFile>();
  file->open_flags = flags;
  const bool memory = info != nullptr && info->fccIOProc == FOURCC_MEM;
  if (info != nullptr && info->pIOProc != nullptr) return fail_open(info, MMIOERR_CANNOTOPEN);
  if (info != nullptr && !memory && info->fccIOProc != 0 && info->fccIOProc != FOURCC_DOS) {
    return fail_open(info, MMIOERR_CANNOTOPEN);  // no other I/O procedures are installed
  }
  if (memory) {
    if (info->cchBuffer < 0 || (info->cchBuffer > 0 && info->pchBuffer == nullptr)) {
      return fail_open(info, MMIOERR_OUTOFMEMORY);
    }
    file->memory = true;
    file->io_procedure = FOURCC_MEM;
    file->data = reinterpret_cast<const std::uint8_t*>(info->pchBuffer);
    file->size = static_cast<std::size_t>(info->cchBuffer);
    file->window_length = file->size;
    file->source = detail::resource_name_of_bytes(file->data, file->size).value_or("memory");
  } else {
    if (!name) return fail_open(info, MMIOERR_FILENOTFOUND);
    detail::FileContent content = detail::read_windows_file(*name);
    if (content.error != ERROR_SUCCESS) {
      return fail_open(info, content.error == ERROR_PATH_NOT_FOUND  ? MMIOERR_PATHNOTFOUND
                             : content.error == ERROR_ACCESS_DENIED ? MMIOERR_ACCESSDENIED
                                                                    : MMIOERR_FILENOTFOUND);
    }
    file->owned = std::move(content.bytes);
    file->data = file->owned.data();
    file->size = file->owned.size();
    const auto last = name->find_last_of("\\/");
    file->source = last == std::string::npos ? *name : name->substr(last + 1);
    if ((flags & MMIO_ALLOCBUF) != 0) {
      const LONG wanted =
          info != nullptr && info->cchBuffer > 0 ? info->cchBuffer : LONG{MMIO_DEFAULTBUFFER};
      file->io_buffer.assign(static_cast<std::size_t>(wanted), 0);
    }
  }
  if (info != nullptr) info->wErrorRet = MMSYSERR_NOERROR;
  std::lock_guard lock(files_mutex);
  next_file += 4;
  open_files.emplace(next_file, std::move(file));
  return reinterpret_cast<HMMIO>(next_file);
}

// The position that a caller's direct-access pointer stands for, if it points
// into the file's buffer at or before the end of what the buffer holds.
std::optional<std::size_t> position_of(MmioFile& file, const MMIOINFO& info) {
  char* start = file.buffer_start();
  if (info.pchBuffer != start || info.pchNext < start ||
      info.pchNext > start + file.window_length) {
    return std::nullopt;
  }
  return file.window_offset + static_cast<std::size_t>(info.pchNext - start);
}

void describe(MmioFile& file, HMMIO handle, MMIOINFO& info) {
  // A disk file's window holds the position, or is emptied there.
  if (!file.memory && (file.position < file.window_offset ||
                       file.position > file.window_offset + file.window_length)) {
    file.window_offset = file.position;
    file.window_length = 0;
  }
  char* start = file.buffer_start();
  info = MMIOINFO{};
  info.dwFlags = file.open_flags;
  info.fccIOProc = file.io_procedure;
  info.cchBuffer = static_cast<LONG>(file.buffer_capacity());
  info.pchBuffer = file.buffered() ? start : nullptr;
  info.pchNext = file.buffered() ? start + (file.position - file.window_offset) : nullptr;
  info.pchEndRead = file.buffered() ? start + file.window_length : nullptr;
  info.pchEndWrite = info.pchBuffer;
  info.lBufOffset = static_cast<LONG>(file.window_offset);
  info.lDiskOffset = static_cast<LONG>(file.window_offset + file.window_length);
  info.hmmio = handle;
}

std::uint32_t read_u32(const MmioFile& file, std::size_t at) {
  std::uint32_t value;
  std::memcpy(&value, file.data + at, sizeof value);
  return value;
}

bool is_container(FOURCC id) { return id == FOURCC_RIFF || id == FOURCC_LIST; }

MMRESULT descend(MmioFile& file, MMCKINFO& chunk, const MMCKINFO* parent, UINT flags) {
  std::uint64_t end = file.size;
  if (parent != nullptr) {
    end = std::min<std::uint64_t>(end, std::uint64_t{parent->dwDataOffset} + parent->cksize);
  }
  std::uint64_t at = file.position;
  for (;;) {
    if (at + 8 > end) break;
    const FOURCC id = read_u32(file, at);
    const DWORD size = read_u32(file, at + 4);
    const bool container = is_container(id);
    if (container && at + 12 > end) break;
    const FOURCC form = container ? read_u32(file, at + 8) : 0;
    bool wanted;
    if ((flags & MMIO_FINDCHUNK) != 0) {
      wanted = id == chunk.ckid;
    } else if ((flags & MMIO_FINDRIFF) != 0) {
      wanted = id == FOURCC_RIFF && form == chunk.fccType;
    } else if ((flags & MMIO_FINDLIST) != 0) {
      wanted = id == FOURCC_LIST && form == chunk.fccType;
    } else {
      wanted = true;
    }
    if (wanted) {
      chunk = MMCKINFO{id, size, form, static_cast<DWORD>(at + 8), 0};
      file.position = static_cast<std::size_t>(at + (container ? 12 : 8));
      return MMSYSERR_NOERROR;
    }
    at += 8 + std::uint64_t{size} + (size & 1);
  }
  file.position = static_cast<std::size_t>(std::min<std::uint64_t>(end, file.size));
  return MMIOERR_CHUNKNOTFOUND;
}

template <class Call>
auto with_file(HMMIO handle, auto failure, Call call) {
  std::lock_guard lock(files_mutex);
  MmioFile* file = find_file(handle);
  return file == nullptr ? failure : call(*file);
}

}  // namespace
}  // namespace tarvik::platform

using tarvik::platform::MmioFile;
using tarvik::platform::with_file;

extern "C" {

HMMIO WINAPI mmioOpenA(LPSTR name, LPMMIOINFO info, DWORD flags) {
  return tarvik::platform::open_file(
      name != nullptr ? std::optional<std::string>(name) : std::nullopt, info, flags);
}

HMMIO WINAPI mmioOpenW(LPWSTR name, LPMMIOINFO info, DWORD flags) {
  return tarvik::platform::open_file(tarvik::platform::detail::narrow_argument(name), info, flags);
}

MMRESULT WINAPI mmioClose(HMMIO handle, UINT) {
  std::lock_guard lock(tarvik::platform::files_mutex);
  return tarvik::platform::open_files.erase(reinterpret_cast<std::uintptr_t>(handle)) != 0
             ? MMSYSERR_NOERROR
             : MMSYSERR_INVALHANDLE;
}

LONG WINAPI mmioRead(HMMIO handle, HPSTR buffer, LONG count) {
  return with_file(handle, LONG{-1}, [&](MmioFile& file) -> LONG {
    if (count < 0 || (count > 0 && buffer == nullptr)) return -1;
    const std::size_t n = std::min(static_cast<std::size_t>(count), file.size - file.position);
    if (n > 0) std::memcpy(buffer, file.data + file.position, n);
    file.position += n;
    tarvik::platform::note_read(file);
    return static_cast<LONG>(n);
  });
}

LONG WINAPI mmioSeek(HMMIO handle, LONG offset, int origin) {
  return with_file(handle, LONG{-1}, [&](MmioFile& file) -> LONG {
    std::int64_t base;
    switch (origin) {
      case SEEK_SET:
        base = 0;
        break;
      case SEEK_CUR:
        base = static_cast<std::int64_t>(file.position);
        break;
      case SEEK_END:
        base = static_cast<std::int64_t>(file.size);
        break;
      default:
        return -1;
    }
    const std::int64_t target = base + offset;
    if (target < 0 || target > static_cast<std::int64_t>(file.size) || target > 0x7FFFFFFF) {
      return -1;
    }
    file.position = static_cast<std::size_t>(target);
    return static_cast<LONG>(target);
  });
}

MMRESULT WINAPI mmioDescend(HMMIO handle, LPMMCKINFO chunk, const MMCKINFO* parent, UINT flags) {
  return with_file(handle, MMRESULT{MMSYSERR_INVALHANDLE}, [&](MmioFile& file) -> MMRESULT {
    if (chunk == nullptr) return MMSYSERR_INVALPARAM;
    tarvik::platform::note_read(file);
    return tarvik::platform::descend(file, *chunk, parent, flags);
  });
}

MMRESULT WINAPI mmioAscend(HMMIO handle, LPMMCKINFO chunk, UINT) {
  return with_file(handle, MMRESULT{MMSYSERR_INVALHANDLE}, [&](MmioFile& file) -> MMRESULT {
    if (chunk == nullptr) return MMSYSERR_INVALPARAM;
    const std::uint64_t end = std::uint64_t{chunk->dwDataOffset} + chunk->cksize;
    if (end > file.size) return MMIOERR_CANNOTSEEK;
    file.position =
        static_cast<std::size_t>(std::min<std::uint64_t>(end + (chunk->cksize & 1), file.size));
    return MMSYSERR_NOERROR;
  });
}

MMRESULT WINAPI mmioGetInfo(HMMIO handle, LPMMIOINFO info, UINT) {
  return with_file(handle, MMRESULT{MMSYSERR_INVALHANDLE}, [&](MmioFile& file) -> MMRESULT {
    if (info == nullptr) return MMSYSERR_INVALPARAM;
    tarvik::platform::describe(file, handle, *info);
    return MMSYSERR_NOERROR;
  });
}

MMRESULT WINAPI mmioSetInfo(HMMIO handle, LPCMMIOINFO info, UINT) {
  return with_file(handle, MMRESULT{MMSYSERR_INVALHANDLE}, [&](MmioFile& file) -> MMRESULT {
    if (info == nullptr) return MMSYSERR_INVALPARAM;
    if (!file.buffered()) return MMSYSERR_NOERROR;
    auto position = tarvik::platform::position_of(file, *info);
    if (!position) return MMSYSERR_INVALPARAM;
    file.position = *position;
    return MMSYSERR_NOERROR;
  });
}

MMRESULT WINAPI mmioAdvance(HMMIO handle, LPMMIOINFO info, UINT flags) {
  return with_file(handle, MMRESULT{MMSYSERR_INVALHANDLE}, [&](MmioFile& file) -> MMRESULT {
    if (info == nullptr) return MMSYSERR_INVALPARAM;
    if (!file.buffered()) return MMIOERR_UNBUFFERED;
    if (flags != MMIO_READ) return MMIOERR_CANNOTWRITE;
    auto position = tarvik::platform::position_of(file, *info);
    if (!position) return MMSYSERR_INVALPARAM;
    file.position = *position;
    if (!file.memory) {
      file.window_offset = file.position;
      file.window_length = std::min(file.io_buffer.size(), file.size - file.position);
      std::memcpy(file.io_buffer.data(), file.data + file.position, file.window_length);
    }
    tarvik::platform::note_read(file);
    tarvik::platform::describe(file, handle, *info);
    return MMSYSERR_NOERROR;
  });
}
}
