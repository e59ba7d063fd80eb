// Large and hostile callout folders: "sound.ini" is parsed once however many
// sections it has, sections naming one WAV share its data, and the clips of the
// folder keep within their data budget. The folders are written by the tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "callout_names.h"
#include "callout_set.h"
#include "host.h"
#include "platform_control.h"
#include "wav_builder.h"

namespace tarvik::sound {
namespace {

namespace fs = std::filesystem;

// One value serves as "audible" for both values[15] and values[22]; MutedFiles drops values[22] to
// 0 and then puts this value back.
constexpr double kAudible = 1.0;

class CalloutFolderTest : public ::testing::Test {
 protected:
  // Reset comes first so that no platform state from an earlier test remains. The folder name
  // carries the pid and the test name, so runs side by side do not meet, and remove_all clears
  // what an aborted run left behind.
  void SetUp() override {
    platform::reset();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("tarvik_callout_scale_" + std::to_string(getpid()) + "_" + test->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "scale");
    // From here on the Windows paths the module forms are read under root_.
    platform::set_windows_root(root_);
  }

  void TearDown() override {
    platform::reset();
    fs::remove_all(root_);
  }

  // Binary mode writes the text byte for byte, with no newline translation, into the folder Point
  // names.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(root_ / "scale" / name, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  void Write(const std::string& name, const wav::Bytes& bytes) const {
    Write(name, std::string(bytes.begin(), bytes.end()));
  }

  // Head "C:\\" and tail "scale" give the folder that set_windows_root maps to root_/scale. The
  // block also gets options[1] = 1, both gate values audible and values[4] = 500, as the callouts
  // are loaded and played under.
  static void Point(AircraftState& block) {
    std::strcpy(block.sound_path_head, "C:\\");
    std::strcpy(block.sound_path_tail, "scale");
    block.options[1].value = 1.0;
    block.values[15].value = kAudible;
    block.values[22].value = kAudible;
    block.values[4].value = 500.0;
  }

  fs::path root_;
};

// ---- The module as the host runs it ------------------------------------------------

class ModuleTest : public CalloutFolderTest {
 protected:
  // Connecting once before any "sound.ini" exists measures the built-in sounds' data. Unloading
  // and draining the events then leaves each test an empty log and only callout bytes above
  // builtin_bytes_.
  void SetUp() override {
    CalloutFolderTest::SetUp();
    const char* dir = std::getenv("TARVIK_MODULE_DIR");
    host_.module_dir = dir != nullptr ? dir : ".";
    Point(host_.block());
    // What the built-in sounds hold, measured without a "sound.ini".
    Connect();
    builtin_bytes_ = platform::sound_buffer_bytes();
    host_.unload("tarvik_sn");
    platform::take_sound_events();
  }

  void TearDown() override {
    host_.unload("tarvik_sn");
    CalloutFolderTest::TearDown();
  }

  // Loads the module and connects its gauge, which loads the callouts.
  void Connect() {
    host_.load("tarvik_sn");
    Frame();
  }

  void Frame() {
    host_.frame();
    platform::advance_clock_updates(1);
  }

  // For example, one 22,050-frame WAV of 16-bit mono gives 44,100 bytes above the built-ins.
  std::uint64_t CalloutBytes() const { return platform::sound_buffer_bytes() - builtin_bytes_; }

  // The callout clips, by the file each was filled from, as the mute gate
  // silences them (clips already silent have nothing to change).
  std::vector<std::string> MutedFiles() {
    // Events are drained first, so only this frame's events are read. Lines beginning "volume #"
    // are not callouts. substr drops the first 7 characters and the 7 of " -10000", leaving the
    // file name. Restoring the gate and draining again leaves the module audible with an empty
    // log.
    platform::take_sound_events();
    host_.block().values[22].value = 0.0;
    Frame();
    std::vector<std::string> files;
    for (const std::string& event : platform::take_sound_events()) {
      const bool callout = event.rfind("volume #", 0) != 0;
      if (callout && event.ends_with(" -10000"))
        files.push_back(event.substr(7, event.size() - 14));
    }
    host_.block().values[22].value = kAudible;
    Frame();
    platform::take_sound_events();
    return files;
  }

  host::Host host_;
  std::uint64_t builtin_bytes_ = 0;
};

// The first kCalloutCount sections carry callout names and the rest filler names, all naming
// a.wav. Loading must still read the profile only once.
TEST_F(ModuleTest, TenThousandSectionsAreParsedOnce) {
  Write("a.wav", wav::Wav(22050));  // one second
  std::string ini = "[Common]\nSpeedInKnots=true\n";
  for (int i = 0; i < 10000; ++i) {
    const std::string name =
        i < kCalloutCount ? std::string(kCalloutNames[i]) : "Section" + std::to_string(i);
    ini += "[" + name + "]\nFile=a.wav\nVolume=-100\nLoop=false\nPlayType=0\n";
  }
  Write("sound.ini", ini);
  const std::uint64_t parses = platform::profile_parse_count();
  Connect();
  EXPECT_EQ(platform::profile_parse_count() - parses, 1u);
  // The file sets SpeedInKnots=true, and the load is expected to leave options[2] at 1.0.
  EXPECT_EQ(host_.block().options[2].value, 1.0);
  // One WAV: its data once, however many clips share it.
  EXPECT_EQ(CalloutBytes(), 44100u);

  platform::take_sound_events();
  // Playing a clip must not read the profile again: the parse count is checked once more after the
  // play.
  host_.block().sound_requests[kFirstCalloutRequest].value = 1;
  Frame();
  EXPECT_EQ(platform::take_sound_events(),
            std::vector<std::string>{"play a.wav flags=0 volume=-100"});
  EXPECT_EQ(platform::profile_parse_count() - parses, 1u);
}

TEST_F(ModuleTest, SectionsNamingOneLargeWavHoldItsDataOnceAtTheirOwnVolumes) {
  // 2 << 20 frames of two bytes each is 4,194,304 bytes, the 4u << 20 expected below.
  constexpr std::uint32_t kFrames = 2u << 20;  // 4 MiB of 16-bit mono
  Write("big.wav", wav::Wav(kFrames));
  std::string ini;
  for (int i = 0; i < 200; ++i) {
    const std::string name =
        i < kCalloutCount ? std::string(kCalloutNames[i]) : "Extra" + std::to_string(i);
    // Section i gets volume -10 * (i + 1): -10 for the first, -20 for the second, down to -2000.
    ini += "[" + name + "]\nFile=big.wav\nVolume=-" + std::to_string(10 * (i + 1)) + "\n";
  }
  Write("sound.ini", ini);
  Connect();
  EXPECT_EQ(CalloutBytes(), 4u << 20);
  EXPECT_LE(CalloutBytes(), kCalloutDataBudget);
  EXPECT_EQ(MutedFiles(), std::vector<std::string>(200, "big.wav"));

  // Each section's clip plays at its own volume.
  host_.block().sound_requests[kFirstCalloutRequest].value = 1;
  Frame();
  EXPECT_EQ(platform::take_sound_events(),
            std::vector<std::string>{"play big.wav flags=0 volume=-10"});
  // 100 seconds pass, so the first clip has ended ("end big.wav") before the second section's clip
  // starts.
  platform::advance_clock_ms(100000);
  host_.block().sound_requests[kFirstCalloutRequest + 1].value = 1;
  Frame();
  EXPECT_EQ(platform::take_sound_events(),
            (std::vector<std::string>{"end big.wav", "play big.wav flags=0 volume=-20"}));
}

// Megabyte lines come after the 20th and 40th sections, and one more ends the file with no
// newline. That is three times 1,048,576 bytes plus the sections, hence more than 3,000,000. All
// 60 sections must still load from one parse.
TEST_F(ModuleTest, MegabyteLinesWithoutEqualsLeaveEverySectionLoaded) {
  Write("short.wav", wav::Wav(100));
  const std::string megabyte_line(1u << 20, 'x');
  std::string ini;
  for (int i = 0; i < 60; ++i) {
    ini += "[" + std::string(kCalloutNames[i]) + "]\nFile=short.wav\nVolume=-100\n";
    if (i == 19 || i == 39) ini += megabyte_line + "\n";
  }
  ini += megabyte_line;  // no final newline
  ASSERT_GT(ini.size(), 3'000'000u);
  Write("sound.ini", ini);
  const std::uint64_t parses = platform::profile_parse_count();
  Connect();
  EXPECT_EQ(platform::profile_parse_count() - parses, 1u);
  EXPECT_EQ(MutedFiles(), std::vector<std::string>(60, "short.wav"));
}

// After an unload, rewriting the file changes what the next Connect loads: one new parse, with
// b.wav now in both sections.
TEST_F(ModuleTest, RewrittenSettingsAreReadAtTheNextLoad) {
  Write("a.wav", wav::Wav(100));
  Write("b.wav", wav::Wav(200));
  Write("sound.ini", "[StairsClosed]\nFile=a.wav\nVolume=0\n");
  Connect();
  EXPECT_EQ(MutedFiles(), std::vector<std::string>{"a.wav"});
  host_.unload("tarvik_sn");

  Write("sound.ini", "[StairsClosed]\nFile=b.wav\nVolume=0\n[Flaps20]\nFile=b.wav\nVolume=0\n");
  const std::uint64_t parses = platform::profile_parse_count();
  Connect();
  EXPECT_EQ(platform::profile_parse_count() - parses, 1u);
  EXPECT_EQ(MutedFiles(), (std::vector<std::string>{"b.wav", "b.wav"}));
}

// ---- The budget, smaller than the module's, on the callout set itself ----------------

class BudgetTest : public CalloutFolderTest {
 protected:
  // The callout set is tested on its own device here, without the module, so nothing built-in
  // counts against the 15,000-byte budget.
  void SetUp() override {
    CalloutFolderTest::SetUp();
    ASSERT_EQ(device_.Open(nullptr, DSSCL_NORMAL, FindWindowA("FS98MAIN", nullptr)), S_OK);
    Point(*block_);
  }
  void TearDown() override {
    device_.Close();
    CalloutFolderTest::TearDown();
  }

  // File names are kept as the sections wrote them, so "A.WAV" stays in upper case.
  std::vector<std::string> Files(const CalloutSet& callouts) const {
    std::vector<std::string> files;
    for (const CalloutEntry& entry : callouts.entries()) files.push_back(entry.file);
    return files;
  }

  SoundDevice device_;
  std::unique_ptr<AircraftState> block_ = std::make_unique<AircraftState>();
};

// Clips are taken in section order: 6,000, then 12,000. c.wav would make 16,000, more than 15,000,
// and is refused. d.wav then reaches exactly 15,000. "A.WAV" matches a.wav without regard to case
// and adds nothing. c.wav is refused again for ADFOn.
TEST_F(BudgetTest, RefusesTheClipThatWouldPassItAndTheRestStillPlay) {
  // 16-bit mono: two bytes a frame.
  Write("a.wav", wav::Wav(3000));  // 6,000 bytes
  Write("b.wav", wav::Wav(3000));  // 6,000: 12,000 held
  Write("c.wav", wav::Wav(2000));  // 4,000 would pass 15,000
  Write("d.wav", wav::Wav(1500));  // 3,000: 15,000, the budget's whole
  Write("sound.ini",
        "[StairsClosed]\nFile=a.wav\n"
        "[ControlSurfacesFree]\nFile=b.wav\n"
        "[TrimmersNeutral]\nFile=c.wav\n"
        "[2077On]\nFile=d.wav\n"
        "[ElectricityNormal]\nFile=A.WAV\n"  // shared: no further data
        "[ADFOn]\nFile=c.wav\n");            // refused before, refused again
  CalloutSet callouts(device_, 15000);
  callouts.Load(*block_);
  EXPECT_EQ(Files(callouts), (std::vector<std::string>{"a.wav", "b.wav", "d.wav", "A.WAV"}));
  EXPECT_EQ(platform::sound_buffer_bytes(), 15000u);

  platform::take_sound_events();
  // Its section has no Volume key, and the play event shows -10000.
  block_->sound_requests[kFirstCalloutRequest + 3].value = 1;  // 2077On: d.wav
  callouts.Tick(*block_);
  EXPECT_EQ(platform::take_sound_events(),
            std::vector<std::string>{"play d.wav flags=0 volume=-10000"});
  // A second later, TrimmersNeutral's request meets no clip and is left set at 1 after the Tick.
  block_->sound_requests[kFirstCalloutRequest + 2].value = 1;  // TrimmersNeutral: no clip
  platform::advance_clock_ms(1000);
  callouts.Tick(*block_);
  EXPECT_EQ(block_->sound_requests[kFirstCalloutRequest + 2].value, 1);
}

}  // namespace
}  // namespace tarvik::sound
