// The 24 built-in cockpit sounds and which of them a switch click plays.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarvik::sound {

inline constexpr int kSlotCount = 24;

enum Slot : int {
  kRequest0Sustain,
  kClick,
  kSwitch12Click,
  kUnused4100,
  kRotaryClick,
  kCondition2Sustain,
  kUnused4107,
  kValue33Change,
  kUnused4111,
  kRequest7,
  kRequest6,
  kCrossingClick,
  kLampChange,
  kToneDots,
  kToneDotDashes,
  kToneDashes,
  kCondition3Sustain,
  kRequest3One,
  kRequest3Two,
  kRequest4One,
  kRequest4Two,
  kRequest5One,
  kRequest5Two,
  kRequest8Tone,
};

// Each slot's clip and the module resource it is made from; slots that share
// a resource have clips of their own, so they sound independently.
struct SlotRow {
  Slot slot;
  int resource;
};
inline constexpr SlotRow kSlotTable[kSlotCount] = {
    {kRequest0Sustain, 4097},    // if idle; Stop: sound_requests[0] 1 starts, 3 stops
    {kClick, 4098},              // the default switch click
    {kSwitch12Click, 4099},      // switches[12] to 1, or to 2 with conditions[1]
    {kUnused4100, 4100},         // loaded only
    {kRotaryClick, 4103},        // the rotary group and every selector
    {kCondition2Sustain, 4104},  // each update while conditions[2]; one Stop
    {kUnused4107, 4107},         // loaded only
    {kValue33Change, 4110},      // if idle: values[33] changed to non-zero
    {kUnused4111, 4111},         // loaded only
    {kRequest7, 4112},           // sound_requests[7]
    {kRequest6, 4113},           // sound_requests[6]
    {kCrossingClick, 4114},      // the three-position group crossing its pairs
    {kLampChange, 4115},         // tbl_shown[3] or [5] changed to lit
    {kToneDots, 4105},           // looping, if idle: host token 354 = 3
    {kToneDotDashes, 4106},      // looping, if idle: host token 354 = 2
    {kToneDashes, 4108},         // looping, if idle: host token 354 = 1
    {kCondition3Sustain, 4109},  // each update while conditions[3]; one Stop
    {kRequest3One, 4102},        // sound_requests[3] = 1
    {kRequest3Two, 4101},        // sound_requests[3] = 2
    {kRequest4One, 4102},        // sound_requests[4] = 1
    {kRequest4Two, 4101},        // sound_requests[4] = 2
    {kRequest5One, 4102},        // sound_requests[5] = 1
    {kRequest5Two, 4101},        // sound_requests[5] = 2
    {kRequest8Tone, 4111},       // looping, if idle: sound_requests[8] = 1 with switches[0] on
};

constexpr bool slot_table_in_order() {
  for (int i = 0; i < kSlotCount; ++i) {
    if (kSlotTable[i].slot != i) return false;
  }
  return true;
}
static_assert(slot_table_in_order());

// ---- Switch clicks ----------------------------------------------------------------------

inline constexpr int kSwitchCount = 202;

enum class ClickRule {
  kDefault,   // slot 1
  kSwitch12,  // slot 2 at 1, or at 2 while conditions[1] is set; else slot 1
  kRotary,    // slot 4
  kCrossing,  // slot 11 across the position pairs {0, 3} and {1, 2}; else slot 1
};

struct ClickRow {
  ClickRule rule;
  std::string_view switches;  // "41-45, 70-72, 122"
};

// Every switch not listed clicks the default.
inline constexpr ClickRow kClickTable[] = {
    {ClickRule::kSwitch12, "12"},
    {ClickRule::kRotary, "41-45, 70-72, 102-105, 107-110, 116-118, 122"},
    {ClickRule::kCrossing, "46-48, 52, 55, 61-63, 94-96"},
};

namespace detail {
// Reads a number of a switch list at `at`; a list that does not parse fails to compile.
constexpr int read_number(std::string_view list, std::size_t& at) {
  int n = 0;
  const std::size_t first = at;
  while (at < list.size() && list[at] >= '0' && list[at] <= '9') n = n * 10 + (list[at++] - '0');
  if (at == first || n >= kSwitchCount) throw "bad switch list";
  return n;
}
}  // namespace detail

constexpr std::array<ClickRule, kSwitchCount> click_rules() {
  std::array<ClickRule, kSwitchCount> rules{};
  rules.fill(ClickRule::kDefault);
  for (const ClickRow& row : kClickTable) {
    std::size_t at = 0;
    while (at < row.switches.size()) {
      const int first = detail::read_number(row.switches, at);
      int last = first;
      if (at < row.switches.size() && row.switches[at] == '-')
        last = detail::read_number(row.switches, ++at);
      for (int s = first; s <= last; ++s) rules[s] = row.rule;
      while (at < row.switches.size() && (row.switches[at] == ',' || row.switches[at] == ' ')) ++at;
    }
  }
  return rules;
}
inline constexpr std::array<ClickRule, kSwitchCount> kClickRules = click_rules();

constexpr bool in_outer_pair(int position) { return position == 0 || position == 3; }
constexpr bool in_inner_pair(int position) { return position == 1 || position == 2; }

// The slot that a committed change of switch `index` clicks, from `old` to `value`.
constexpr int click_slot(int index, int old, int value, bool condition_1) {
  switch (kClickRules[index]) {
    case ClickRule::kSwitch12:
      return value == 1 || (value == 2 && condition_1) ? kSwitch12Click : kClick;
    case ClickRule::kRotary:
      return kRotaryClick;
    case ClickRule::kCrossing:
      return (in_outer_pair(old) && in_inner_pair(value)) ||
                     (in_inner_pair(old) && in_outer_pair(value))
                 ? kCrossingClick
                 : kClick;
    case ClickRule::kDefault:
      break;
  }
  return kClick;
}

}  // namespace tarvik::sound
