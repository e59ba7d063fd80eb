// Writes the sound module's built-in resources: the WAV sounds 4097 to 4115
// (16-bit mono PCM at 22,050 Hz; 4097, 4104 and 4109 with a `smpl` sustain
// loop) and the 1 × 1 bitmap 4096 of the gauge "main".
//
//   generate_sounds resources DIR   the built-in resources, as DIR/4097.wav ... DIR/4096.bmp
//   generate_sounds callouts DIR    a small set of callout WAVs for examples and tests
//
// Every sound is computed here; the same build always writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Samples = std::vector<double>;  // -1..1

struct Loop {
  std::uint32_t start;  // sample frames
  std::uint32_t end;
};

// ---- RIFF writing -------------------------------------------------------------------

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
void put_id(std::vector<std::uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(id[i]));
}

std::vector<std::uint8_t> pcm16(const Samples& samples) {
  std::vector<std::uint8_t> data;
  data.reserve(samples.size() * 2);
  for (double s : samples) {
    const double clipped = std::clamp(s, -1.0, 1.0);
    put16(data,
          static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32000))));
  }
  return data;
}

// A WAV of the given format; `data` is written as it is. The `smpl` chunk, when
// there is a loop, follows the data.
std::vector<std::uint8_t> wav(std::uint16_t format_tag, std::uint16_t bits,
                              const std::vector<std::uint8_t>& data, std::optional<Loop> loop) {
  const std::uint16_t block = bits / 8;
  std::vector<std::uint8_t> body;
  put_id(body, "WAVE");
  put_id(body, "fmt ");
  put32(body, 16);
  put16(body, format_tag);
  put16(body, 1);  // mono
  put32(body, kRate);
  put32(body, kRate * block);
  put16(body, block);
  put16(body, bits);
  put_id(body, "data");
  put32(body, static_cast<std::uint32_t>(data.size()));
  body.insert(body.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) body.push_back(0);
  if (loop) {
    put_id(body, "smpl");
    put32(body, 36 + 24);
    put32(body, 0);                   // manufacturer
    put32(body, 0);                   // product
    put32(body, 1000000000 / kRate);  // sample period, ns
    put32(body, 60);                  // MIDI unity note
    put32(body, 0);                   // pitch fraction
    put32(body, 0);                   // SMPTE format
    put32(body, 0);                   // SMPTE offset
    put32(body, 1);                   // loop count
    put32(body, 0);                   // sampler data
    put32(body, 0);                   // loop id
    put32(body, 0);                   // forward loop
    put32(body, loop->start);
    put32(body, loop->end);
    put32(body, 0);  // fraction
    put32(body, 0);  // play count: for ever
  }
  std::vector<std::uint8_t> out;
  put_id(out, "RIFF");
  put32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<std::uint8_t> wav16(const Samples& samples, std::optional<Loop> loop = std::nullopt) {
  return wav(1, 16, pcm16(samples), loop);
}

void write_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// ---- Sound building ------------------------------------------------------------------

// A small deterministic noise source.
class Noise {
 public:
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x2545F491u;
};

int frames_of(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Short fades at both ends so that no sound starts or ends with a step.
void soften_edges(Samples& s, int fade = 64) {
  const int n = static_cast<int>(s.size());
  for (int i = 0; i < std::min(fade, n); ++i) {
    const double g = static_cast<double>(i) / fade;
    s[i] *= g;
    s[n - 1 - i] *= g;
  }
}

// A decaying noise burst with a resonance: a mechanical click.
Samples click(double seconds, double resonance_hz, double decay, double gain, std::uint32_t seed) {
  Samples s(frames_of(seconds));
  Noise noise;
  for (std::uint32_t i = 0; i < seed; ++i) noise.next();
  double low = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low += 0.35 * (noise.next() - low);
    const double ring = std::sin(kTwoPi * resonance_hz * t);
    s[i] = gain * std::exp(-t * decay) * (0.6 * low + 0.4 * ring);
  }
  soften_edges(s, 8);
  return s;
}

// Two clicks: the detent and the lever landing.
Samples double_click() {
  Samples a = click(0.06, 1800, 90, 0.9, 3);
  Samples b = click(0.1, 1200, 60, 0.8, 11);
  Samples s(frames_of(0.2), 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) s[i] += a[i];
  const std::size_t offset = frames_of(0.07);
  for (std::size_t i = 0; i < b.size() && offset + i < s.size(); ++i) s[offset + i] += b[i];
  return s;
}

// A tone keyed on and off by `pattern`, one character per 1/20 s ('-' on, ' ' off).
// The pattern fills one second and ends in silence, so that a looping play
// repeats it with the same keying across the seam.
Samples keyed_tone(double hz, const char* pattern) {
  const int step = kRate / 20;
  Samples s(kRate, 0.0);
  for (int i = 0; i < kRate; ++i) {
    const int slot = i / step;
    if (pattern[slot] != '-') continue;
    const int into = i - slot * step;
    // Ramp 2 ms at each edge of a keyed run.
    const bool starts = slot == 0 || pattern[slot - 1] != '-';
    const bool ends = slot == 19 || pattern[slot + 1] != '-';
    double gain = 1.0;
    if (starts) gain = std::min(gain, into / 44.0);
    if (ends) gain = std::min(gain, (step - 1 - into) / 44.0);
    s[i] = 0.5 * gain * std::sin(kTwoPi * hz * i / kRate);
  }
  return s;
}

// A steady tone whose whole cycles fill the sound, so that it loops seamlessly.
Samples steady_tone(double approx_hz, int frames) {
  const double cycles = std::round(approx_hz * frames / kRate);
  Samples s(frames);
  for (int i = 0; i < frames; ++i) s[i] = 0.45 * std::sin(kTwoPi * cycles * i / frames);
  return s;
}

// A sustained machine sound: the pitch rises through the attack to a steady
// run between `loop.start` and `loop.end`, then falls away in the tail. In the
// loop every partial and the swell complete whole cycles, so a jump from the
// loop's end back to its start meets the same waveform.
Samples sustained(int frames, Loop loop, double run_hz, double start_share,
                  const std::vector<double>& partials) {
  const int loop_start = static_cast<int>(loop.start);
  const int loop_end = static_cast<int>(loop.end);
  const double loop_frames = loop_end - loop_start;
  const double run_frequency =
      std::round(run_hz * loop_frames / kRate) / loop_frames;  // cycles/frame
  Samples s(frames);
  double phase = 0.0;  // cycles of the fundamental
  double phase_at_loop_start = 0.0;
  for (int i = 0; i < frames; ++i) {
    double frequency = run_frequency;
    double gain = 1.0;
    if (i < loop_start) {
      const double x = static_cast<double>(i) / loop_start;
      frequency = run_frequency * (start_share + (1.0 - start_share) * std::sqrt(x));
      gain = std::min(1.0, 3.0 * x);
    } else if (i < loop_end) {
      if (i == loop_start) phase_at_loop_start = phase;
      phase = phase_at_loop_start + run_frequency * (i - loop_start);
    } else {
      const double x = static_cast<double>(i - loop_end) / (frames - loop_end);
      frequency = run_frequency * (1.0 - (1.0 - start_share) * std::sqrt(x));
      gain = 1.0 - x;
    }
    double v = 0.0;
    for (std::size_t k = 0; k < partials.size(); ++k) {
      v += partials[k] * std::sin(kTwoPi * static_cast<double>(k + 1) * phase);
    }
    const double swell = 0.85 + 0.15 * std::cos(kTwoPi * 4.0 * (i - loop_start) / loop_frames);
    s[i] = 0.5 * gain * swell * v;
    phase += frequency;
  }
  soften_edges(s);
  return s;
}

// A falling or rising sweep with a decaying gain: a one-shot effect.
Samples sweep(double seconds, double from_hz, double to_hz, double decay) {
  Samples s(frames_of(seconds));
  double phase = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double x = static_cast<double>(i) / s.size();
    const double hz = from_hz * std::pow(to_hz / from_hz, x);
    s[i] = 0.45 * std::exp(-decay * x) *
           (std::sin(kTwoPi * phase) + 0.3 * std::sin(kTwoPi * 2 * phase));
    phase += hz / kRate;
  }
  soften_edges(s);
  return s;
}

// A bell-like chime of decaying partials: a one-shot effect.
Samples chime(double seconds, std::vector<double> notes_hz, double note_gap) {
  Samples s(frames_of(seconds), 0.0);
  for (std::size_t n = 0; n < notes_hz.size(); ++n) {
    const int start = frames_of(note_gap * n);
    for (std::size_t i = start; i < s.size(); ++i) {
      const double t = static_cast<double>(i - start) / kRate;
      const double hz = notes_hz[n];
      s[i] +=
          0.3 * std::exp(-t * 1.6) *
          (std::sin(kTwoPi * hz * t) + 0.4 * std::sin(kTwoPi * 2.76 * hz * t) * std::exp(-t * 3));
    }
  }
  soften_edges(s);
  return s;
}

// A swelling and fading rush of air: a one-shot effect.
Samples whoosh(double seconds, double brightness) {
  Samples s(frames_of(seconds));
  Noise noise;
  double low = 0.0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double x = static_cast<double>(i) / s.size();
    low += brightness * (noise.next() - low);
    s[i] = 0.8 * std::sin(std::numbers::pi * x) * low;
  }
  soften_edges(s);
  return s;
}

// ---- The built-in set ------------------------------------------------------------------

void write_resources(const std::filesystem::path& dir) {
  const Loop loop_4097{71936, 110080};
  const Loop loop_4104{285173, 408058};
  const Loop loop_4109{36692, 173931};
  struct Sound {
    int id;
    std::function<std::vector<std::uint8_t>()> make;
  };
  const Sound sounds[] = {
      {4097,
       [&] {
         return wav16(sustained(188787, loop_4097, 140, 0.3, {1.0, 0.5, 0.25}), loop_4097);
       }},
      {4098, [] { return wav16(click(0.05, 2400, 120, 0.9, 1)); }},
      {4099, [] { return wav16(sweep(2.2, 900, 300, 2.5)); }},
      {4100, [] { return wav16(click(0.04, 3200, 150, 0.8, 5)); }},
      {4101,
       [] {
         return wav16(chime(3.0, {523.25, 392.0}, 0.35));
       }},
      {4102,
       [] {
         return wav16(chime(3.0, {392.0, 523.25}, 0.35));
       }},
      {4103, [] { return wav16(click(0.07, 1500, 80, 0.9, 7)); }},
      {4104,
       [&] {
         return wav16(sustained(693298, loop_4104, 400, 0.05, {0.7, 0.2, 0.35, 0.1, 0.15}),
                      loop_4104);
       }},
      {4105, [] { return wav16(keyed_tone(1000, "--  --  --  --  --  ")); }},
      {4106, [] { return wav16(keyed_tone(1000, "--  ----  --  ----  ")); }},
      {4107, [] { return wav16(click(0.09, 900, 55, 0.9, 9)); }},
      {4108, [] { return wav16(keyed_tone(1000, "------    ------    ")); }},
      {4109,
       [&] {
         return wav16(sustained(343399, loop_4109, 90, 0.4, {1.0, 0.6, 0.3, 0.2}), loop_4109);
       }},
      {4110, [] { return wav16(chime(2.5, {880.0}, 0.0)); }},
      {4111, [] { return wav16(steady_tone(1000, 16538)); }},
      {4112, [] { return wav16(whoosh(4.0, 0.08)); }},
      {4113, [] { return wav16(whoosh(3.0, 0.3)); }},
      {4114, [] { return wav16(double_click()); }},
      {4115,
       [] {
         return wav16(chime(2.0, {659.25, 659.25}, 0.25));
       }},
  };
  for (const Sound& sound : sounds)
    write_file(dir / (std::to_string(sound.id) + ".wav"), sound.make());

  // The gauge's one picture: a 1 × 1 bitmap, 24 bits, one black pixel.
  std::vector<std::uint8_t> bmp;
  bmp.push_back('B');
  bmp.push_back('M');
  put32(bmp, 14 + 40 + 4);  // file size
  put32(bmp, 0);
  put32(bmp, 14 + 40);  // pixel offset
  put32(bmp, 40);       // header size
  put32(bmp, 1);        // width
  put32(bmp, 1);        // height
  put16(bmp, 1);        // planes
  put16(bmp, 24);       // bits per pixel
  put32(bmp, 0);        // no compression
  put32(bmp, 4);        // image size: one row padded to 4 bytes
  put32(bmp, 2835);
  put32(bmp, 2835);
  put32(bmp, 0);
  put32(bmp, 0);
  put32(bmp, 0);  // the pixel and its row padding
  write_file(dir / "4096.bmp", bmp);
}

// ---- Callouts for examples and tests ------------------------------------------------------

void write_callouts(const std::filesystem::path& dir) {
  // Spoken callouts stand in as short chimes, each with its own tune.
  write_file(dir / "gear_down.wav", wav16(chime(0.6, {523.25, 659.25, 783.99}, 0.12)));
  write_file(dir / "flaps_20.wav", wav16(chime(0.6, {783.99, 659.25}, 0.15)));
  write_file(dir / "decision_height.wav", wav16(chime(0.6, {880.0, 880.0, 880.0}, 0.1)));
  // Short ones of 0.2 s, each its own pitch, for tests that tell them apart.
  const char* const shorts[] = {"short_a", "short_b", "short_c", "short_d", "short_e", "short_f"};
  for (int i = 0; i < 6; ++i) {
    write_file(dir / (std::string(shorts[i]) + ".wav"),
               wav16(chime(0.2, {523.25 * std::pow(2.0, i / 6.0)}, 0.0)));
  }
  // Sustained: a steady tone with a loop over its middle, ended only by a Stop.
  const Loop loop{2205, 6615};
  write_file(dir / "sustained.wav", wav16(steady_tone(441, 8820), loop));
  // Not PCM (IEEE float): the engine makes no clip of it.
  std::vector<std::uint8_t> floats(4 * 2205, 0);
  write_file(dir / "float.wav", wav(3, 32, floats, std::nullopt));
  // A RIFF WAVE whose data chunk is empty.
  write_file(dir / "empty.wav", wav16(Samples{}));
  // Not a RIFF file at all.
  const std::string text = "this is not a sound\n";
  write_file(dir / "text.wav", std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: generate_sounds resources|callouts DIR\n";
    return 2;
  }
  try {
    const std::string what = argv[1];
    const std::filesystem::path dir = argv[2];
    std::filesystem::create_directories(dir);
    if (what == "resources") {
      write_resources(dir);
    } else if (what == "callouts") {
      write_callouts(dir);
    } else {
      std::cerr << "unknown set: " << what << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
