// The sound module writes into the block only what it consumes: click flags,
// the direction of switches[0], the requests it serves and options[2] and [3].
// Every other byte stays as the systems module left it, whatever the block
// holds: here, bytes from a seeded generator, so that doubles are NaN, infinite
// or huge and texts have no NUL.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "host.h"
#include "platform_control.h"

namespace tarvik::sound {
namespace {

using host::Host;

std::filesystem::path module_dir() {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  return dir != nullptr ? dir : ".";
}

// Which bytes of the block the module may change.
class WritableBytes {
 public:
  WritableBytes() : mask_(sizeof(AircraftState), false) {}
  template <class Record>
  void field(const Record& record, const void* field, std::size_t size) {
    (void)record;
    const auto at = static_cast<const std::byte*>(field) - base_;
    for (std::size_t i = 0; i < size; ++i) mask_[static_cast<std::size_t>(at) + i] = true;
  }
  void sound_flag(const IntControl& r) { field(r, &r.sound_direction, sizeof r.sound_direction); }
  void sound_flag(const DoubleControl& r) {
    field(r, reinterpret_cast<const std::byte*>(&r) + offsetof(DoubleControl, sound_direction), 4);
  }
  // What a write and commit may change: value, history and both directions.
  void committed(const IntControl& r) {
    field(r, &r.value, 3 * sizeof(std::int32_t));
    field(r, &r.direction, 2 * sizeof(std::int32_t));
  }
  void committed(const DoubleControl& r) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&r);
    field(r, bytes, 3 * sizeof(double));
    field(r, bytes + offsetof(DoubleControl, direction), 8);
  }
  bool operator[](std::size_t at) const { return mask_[at]; }
  void set_base(const AircraftState& state) { base_ = reinterpret_cast<const std::byte*>(&state); }

 private:
  std::vector<bool> mask_;
  const std::byte* base_ = nullptr;
};

WritableBytes writable_bytes(const AircraftState& s) {
  WritableBytes w;
  w.set_base(s);
  for (const IntControl& r : s.switches) w.sound_flag(r);
  for (const IntControl& r : s.selectors) w.sound_flag(r);
  w.field(s.switches[0], &s.switches[0].direction, sizeof(std::int32_t));
  w.sound_flag(s.tbl_shown[3]);
  w.sound_flag(s.tbl_shown[5]);
  w.sound_flag(s.values[33]);
  w.committed(s.sound_requests[0]);
  for (int k = 3; k < 122; ++k) w.committed(s.sound_requests[k]);
  w.committed(s.options[2]);
  w.committed(s.options[3]);
  return w;
}

WritableBytes options_only(const AircraftState& s) {
  WritableBytes w;
  w.set_base(s);
  w.committed(s.options[2]);
  w.committed(s.options[3]);
  return w;
}

struct Case {
  unsigned seed;
  bool running;   // values[21] 0, so that updates run
  bool callouts;  // the sound folder names the tests' callout folder
};

class BlockWritesTest : public ::testing::TestWithParam<Case> {};

TEST_P(BlockWritesTest, OnlyConsumedFieldsChange) {
  const Case c = GetParam();
  Host host;
  host.module_dir = module_dir();
  platform::set_windows_root(std::filesystem::path(TARVIK_SOUND_TEST_DIR) / "sounds");
  AircraftState& block = host.block();
  auto* bytes = reinterpret_cast<unsigned char*>(&block);
  std::mt19937 random(c.seed);
  for (std::size_t i = 0; i < sizeof block; ++i) bytes[i] = static_cast<unsigned char>(random());
  block.options[1].value = 1.0;
  if (c.running) block.values[21].value = 0.0;
  if (c.callouts) {
    std::strcpy(block.sound_path_head, "C:\\");
    std::strcpy(block.sound_path_tail, "callouts");
    block.values[4].value = 500.0;
  }
  host.set_token(60, std::bit_cast<double>(static_cast<std::uint64_t>(random()) << 32 | random()));
  host.set_token(354, static_cast<double>(static_cast<int>(random() % 5)));
  const std::vector<unsigned char> before(bytes, bytes + sizeof block);

  host.load("tarvik_sn");
  for (int n = 0; n < 40; ++n) {
    host.frame();
    platform::advance_clock_updates(1);
  }
  host.unload("tarvik_sn");

  // Frozen by values[21], only the load of "sound.ini" writes: options[2] and [3].
  const WritableBytes writable = c.running ? writable_bytes(block) : options_only(block);
  int changed = 0;
  for (std::size_t i = 0; i < sizeof block; ++i) {
    if (bytes[i] == before[i]) continue;
    ++changed;
    EXPECT_TRUE(writable[i]) << "byte " << i << " of the block changed";
  }
  if (c.running) {
    EXPECT_GT(changed, 0);  // flags were consumed
  }
  platform::reset();
}

INSTANTIATE_TEST_SUITE_P(RandomBlocks, BlockWritesTest,
                         ::testing::Values(Case{1, true, false}, Case{2, true, true},
                                           Case{3, false, true}, Case{4, true, true},
                                           Case{5, true, false}, Case{6, false, false}),
                         [](const auto& info) {
                           const Case& c = info.param;
                           return "seed" + std::to_string(c.seed) +
                                  (c.running ? "_running" : "_held") +
                                  (c.callouts ? "_with_callouts" : "");
                         });

}  // namespace
}  // namespace tarvik::sound
