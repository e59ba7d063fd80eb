// Small helpers shared by the platform tests: a scratch folder and RIFF bytes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform_control.h"

namespace tarvik::platform::testing {

using Bytes = std::vector<std::uint8_t>;

// A fresh folder that is removed again; it is also the Windows root.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int count = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("tarvik-platform-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    std::filesystem::create_directories(path_);
    set_windows_root(path_);
  }
  ~ScratchFolder() {
    set_windows_root(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

  // A rewritten file's time of last change always moves on, so that a reader that
  // keeps a parsed file sees the change even on a file system with coarse times.
  std::filesystem::path write(const std::string& relative, std::string_view content) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::error_code missing;
    const auto before = std::filesystem::last_write_time(file, missing);
    std::ofstream(file, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!missing && std::filesystem::last_write_time(file) <= before) {
      std::filesystem::last_write_time(file, before + std::chrono::milliseconds(1));
    }
    return file;
  }
  std::filesystem::path write(const std::string& relative, const Bytes& content) const {
    return write(relative,
                 std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
  }

 private:
  std::filesystem::path path_;
};

inline void append_u32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

inline void append_text(Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// A chunk with its header, padded to an even size; `declared` overrides the size field.
inline Bytes chunk(std::string_view id, const Bytes& body,
                   std::optional<std::uint32_t> declared = std::nullopt) {
  Bytes out;
  append_text(out, id);
  append_u32(out, declared.value_or(static_cast<std::uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) out.push_back(0);
  return out;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// RIFF form of the given chunks; `declared` overrides the RIFF size field.
inline Bytes riff(std::string_view form, std::initializer_list<Bytes> chunks,
                  std::optional<std::uint32_t> declared = std::nullopt) {
  Bytes body;
  append_text(body, form);
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return chunk("RIFF", body, declared);
}

// The 16 bytes of a PCM "fmt " chunk.
inline Bytes pcm_format(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  Bytes out;
  const auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
  u16(1);
  u16(channels);
  append_u32(out, rate);
  append_u32(out, rate * block);
  u16(block);
  u16(bits);
  return out;
}

inline Bytes filled(std::size_t size, std::uint8_t value) { return Bytes(size, value); }

}  // namespace tarvik::platform::testing
