// Small WAVs for the engine's tests, built chunk by chunk so that a test can
// break exactly the part it is about.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvik::wav {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(Bytes& out, std::uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

inline void PutId(Bytes& out, const char* id) { out.insert(out.end(), id, id + 4); }

// A chunk: id, size (the body's, unless `declared_size` lies), body, pad byte.
inline Bytes Chunk(const char* id, const Bytes& body,
                   std::optional<std::uint32_t> declared_size = std::nullopt) {
  Bytes out;
  PutId(out, id);
  PutU32(out, declared_size.value_or(static_cast<std::uint32_t>(body.size())));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) out.push_back(0);
  return out;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

inline Bytes Riff(const char* form, std::initializer_list<Bytes> chunks) {
  Bytes body;
  PutId(body, form);
  Bytes inner = Join(chunks);
  body.insert(body.end(), inner.begin(), inner.end());
  return Chunk("RIFF", body);
}

struct Format {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::optional<std::uint16_t> block_align;  // channels × bits / 8 unless given

  Format& Tag(std::uint16_t value) { return tag = value, *this; }
  Format& Channels(std::uint16_t value) { return channels = value, *this; }
  Format& Bits(std::uint16_t value) { return bits = value, *this; }
  Format& BlockAlign(std::uint16_t value) { return block_align = value, *this; }

  std::uint16_t align() const {
    return block_align.value_or(static_cast<std::uint16_t>(channels * bits / 8));
  }
};

// The "fmt " body: the 16 bytes of the format, then `extra` (e.g. an extra size).
inline Bytes FmtBody(const Format& format, const Bytes& extra = {}) {
  Bytes out;
  PutU16(out, format.tag);
  PutU16(out, format.channels);
  PutU32(out, format.rate);
  PutU32(out, format.rate * format.align());
  PutU16(out, format.align());
  PutU16(out, format.bits);
  out.insert(out.end(), extra.begin(), extra.end());
  return out;
}

inline Bytes Fmt(const Format& format = {}) { return Chunk("fmt ", FmtBody(format)); }

// `frames` frames of 16-bit mono: frame i holds the value i (so a buffer's
// contents show which frame lies where).
inline Bytes Ramp16(std::uint32_t frames) {
  Bytes out;
  for (std::uint32_t i = 0; i < frames; ++i) PutU16(out, i & 0xFFFF);
  return out;
}

// A `smpl` chunk announcing `loop_count` loops and holding `loops` (start, end in frames).
inline Bytes Smpl(std::uint32_t loop_count,
                  const std::vector<std::pair<std::uint32_t, std::uint32_t>>& loops) {
  Bytes body;
  for (int field = 0; field < 7; ++field) PutU32(body, 0);
  PutU32(body, loop_count);
  PutU32(body, 0);  // sampler-data size
  for (const auto& [start, end] : loops) {
    PutU32(body, 0);  // identifier
    PutU32(body, 0);  // type: forward
    PutU32(body, start);
    PutU32(body, end);
    PutU32(body, 0);  // fraction
    PutU32(body, 0);  // play count: for ever
  }
  return Chunk("smpl", body);
}

// The usual test sound: 16-bit mono, `frames` frames, with a sustain loop when given.
inline Bytes Wav(std::uint32_t frames,
                 std::optional<std::pair<std::uint32_t, std::uint32_t>> loop = std::nullopt) {
  if (!loop) return Riff("WAVE", {Fmt(), Chunk("data", Ramp16(frames))});
  return Riff("WAVE", {Fmt(), Chunk("data", Ramp16(frames)), Smpl(1, {*loop})});
}

}  // namespace tarvik::wav
