// The sound module's rules that need no sound device: which click a switch
// plays, the callout names, the sound folder's paths and the section list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "callout_names.h"
#include "cockpit_sounds.h"
#include "ini_file.h"
#include "sound_folder.h"
#include "sound_gate.h"

namespace tarvik::sound {
namespace {

struct ClickCase {
  int index;
  int old;
  int value;
  bool condition_1;
  int slot;
};

TEST(ClickSlot, FollowsTheClickTable) {
  const ClickCase cases[] = {
      // switches[12]: slot 2 at 1, or at 2 only while conditions[1] is set
      {12, 0, 1, false, kSwitch12Click},
      {12, 1, 2, true, kSwitch12Click},
      {12, 1, 2, false, kClick},
      {12, 1, 0, true, kClick},
      {12, 2, 3, true, kClick},
      // the rotary group, first and last of each range
      {41, 0, 1, false, kRotaryClick},
      {45, 1, 0, false, kRotaryClick},
      {70, 0, 1, false, kRotaryClick},
      {72, 0, 1, false, kRotaryClick},
      {102, 0, 1, false, kRotaryClick},
      {110, 0, 1, false, kRotaryClick},
      {116, 0, 1, false, kRotaryClick},
      {118, 0, 1, false, kRotaryClick},
      {122, 0, 1, false, kRotaryClick},
      {106, 0, 1, false, kClick},
      {111, 0, 1, false, kClick},
      // the crossing group: across {0, 3} and {1, 2} or not
      {46, 0, 1, false, kCrossingClick},
      {46, 1, 2, false, kClick},
      {46, 2, 3, false, kCrossingClick},
      {46, 3, 0, false, kClick},
      {46, 3, 2, false, kCrossingClick},
      {46, 1, 0, false, kCrossingClick},
      {46, 0, 0, false, kClick},  // a step against a stop
      {48, 0, 4, false, kClick},  // beyond the four positions
      {52, 0, 1, false, kCrossingClick},
      {55, 0, 1, false, kCrossingClick},
      {61, 2, 0, false, kCrossingClick},
      {63, 2, 0, false, kCrossingClick},
      {94, 0, 2, false, kCrossingClick},
      {96, 0, 2, false, kCrossingClick},
      {49, 0, 1, false, kClick},
      {53, 0, 1, false, kClick},
      {97, 0, 2, false, kClick},
      // every other switch, at both ends of the array
      {0, 0, 1, false, kClick},
      {11, 0, 1, true, kClick},
      {13, 0, 1, true, kClick},
      {201, -5, 7, false, kClick},
  };
  for (const ClickCase& c : cases) {
    EXPECT_EQ(click_slot(c.index, c.old, c.value, c.condition_1), c.slot)
        << "switches[" << c.index << "] " << c.old << " -> " << c.value;
  }
}

TEST(ClickSlot, EverySwitchHasOneRule) {
  int rotary = 0, crossing = 0, switch12 = 0;
  for (ClickRule rule : kClickRules) {
    rotary += rule == ClickRule::kRotary;
    crossing += rule == ClickRule::kCrossing;
    switch12 += rule == ClickRule::kSwitch12;
  }
  EXPECT_EQ(rotary, 5 + 3 + 4 + 4 + 3 + 1);
  EXPECT_EQ(crossing, 3 + 1 + 1 + 3 + 3);
  EXPECT_EQ(switch12, 1);
}

TEST(CalloutType, ExactNamesOnly) {
  EXPECT_EQ(callout_type("StairsClosed"), 9);
  EXPECT_EQ(callout_type("GearDown3GreenOn"), 23);
  EXPECT_EQ(callout_type("Speed100"), 81);
  EXPECT_EQ(callout_type("Speed100kn"), 97);
  EXPECT_EQ(callout_type("Alt10ft"), 121);
  EXPECT_EQ(callout_type("geardown3greenon"), kNoCallout);
  EXPECT_EQ(callout_type("Speed10"), kNoCallout);
  EXPECT_EQ(callout_type("Common"), kNoCallout);
  EXPECT_EQ(callout_type(""), kNoCallout);
  EXPECT_EQ(callout_type(" StairsClosed"), kNoCallout);
}

TEST(SoundFolder, BlockTextsEndAtTheirNulOrTheirBuffer) {
  AircraftState* state = new AircraftState;
  std::memset(state->sound_path_head, 0, sizeof state->sound_path_head);
  std::memset(state->sound_path_tail, 0, sizeof state->sound_path_tail);
  std::strcpy(state->sound_path_head, "C:\\FSX\\");
  std::strcpy(state->sound_path_tail, "SimObjects\\Tarvik\\sound");
  EXPECT_EQ(sound_folder(*state), "C:\\FSX\\SimObjects\\Tarvik\\sound\\");

  // A head without its NUL ends at its 512 bytes: nothing of the tail beyond it is read.
  std::memset(state->sound_path_head, 'h', sizeof state->sound_path_head);
  EXPECT_EQ(block_text(state->sound_path_head), std::string(512, 'h'));
  EXPECT_EQ(sound_folder(*state), std::string(512, 'h') + "SimObjects\\Tarvik\\sound\\");
  std::memset(state->sound_path_tail, 't', sizeof state->sound_path_tail);
  EXPECT_EQ(sound_folder(*state), std::string(512, 'h') + std::string(512, 't') + "\\");
  delete state;
}

TEST(SoundFolder, PathsLongerThan259CharactersAreNotFormed) {
  const std::string folder(250, 'f');
  EXPECT_EQ(path_in_folder(folder, "sound.ini"), folder + "sound.ini");  // 259
  EXPECT_EQ(path_in_folder(folder, "sound.ini2"), std::nullopt);         // 260
  EXPECT_EQ(path_in_folder(std::string(260, 'f'), ""), std::nullopt);
  EXPECT_EQ(path_in_folder("C:\\s\\", "a.wav"), "C:\\s\\a.wav");
}

TEST(SectionNames, SplitsTheDoubleNulList) {
  struct Case {
    std::string list;  // as the service leaves it, without the final NUL
    std::size_t buffer_size;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {std::string("Common\0Flaps20\0", 15), 64, {"Common", "Flaps20"}},
      {std::string("", 0), 64, {}},
      {std::string("A\0", 2), 64, {"A"}},
      // Cut at the end of the buffer (count = size - 2): the last name may be
      // cut, "Speed100" of "Speed100kn", and is left out.
      {std::string("Common\0Speed100", 15), 17, {"Common"}},
      // Cut where the service left out the name that did not fit: whole names only.
      {std::string("Common\0Flaps20\0\0\0", 18), 20, {"Common", "Flaps20"}},
      // A count larger than the buffer is read only to the buffer's end.
      {std::string("Common\0Gear", 11), 11, {"Common", "Gear"}},
  };
  for (const Case& c : cases) {
    std::vector<char> buffer(c.buffer_size, '\0');
    std::memcpy(buffer.data(), c.list.data(), std::min(c.list.size(), c.buffer_size));
    EXPECT_EQ(split_section_names(buffer.data(), buffer.size(), c.list.size()), c.names)
        << "list of " << c.list.size() << " in " << c.buffer_size;
  }
  std::vector<char> unterminated(8, 'x');
  EXPECT_EQ(split_section_names(unterminated.data(), unterminated.size(), 100),
            std::vector<std::string>{std::string(8, 'x')});
}

TEST(SoundGate, AudibleOnlyWithValue22AndMode1Or2) {
  struct Case {
    double mode;     // values[15]
    double enabled;  // values[22]
    bool audible;
  };
  const double nan = std::nan("");
  const double huge = 1e300;
  const Case cases[] = {
      {1, 1, true},     {2, 1, true},    {2.9, 0.5, false}, {2.9, 1.5, true},  {3, 1, false},
      {0, 1, false},    {1, 0, false},   {1, -1, true},     {nan, 1, false},   {1, nan, false},
      {huge, 1, false}, {1, huge, true}, {-huge, 1, false}, {1, -1e-9, false},
  };
  for (const Case& c : cases) {
    AircraftState* state = new AircraftState;
    state->values[15].value = c.mode;
    state->values[22].value = c.enabled;
    EXPECT_EQ(sounds_audible(*state), c.audible) << c.mode << " " << c.enabled;
    delete state;
  }
}

}  // namespace
}  // namespace tarvik::sound
