// The aircraft-state block: the one byte layout the cockpit modules share with the
// systems module, which owns and publishes it. Every offset, width and padding
// byte is part of that interface and is checked below at compile time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarvik {

// A control record with integer values: switches, buttons, selectors, knobs,
// steppers, lamp signals and shown lamp states.
struct IntControl {
  std::int32_t value;
  std::int32_t previous;  // the value at the last commit
  std::int32_t old;       // the committed value before the last change
  std::int32_t min;
  std::int32_t max;
  char text[512];                // tooltip text, written by the systems module
  std::int32_t direction;        // -1 or +1: the last committed change
  std::int32_t sound_direction;  // copy of direction, cleared by the sound module
  // One byte each, written by the systems module: any non-zero byte means set,
  // so no byte value read from the block is an invalid bool.
  std::uint8_t limited;  // commit clamps (or wraps) to min..max
  std::uint8_t wraps;
  std::uint8_t padding[2];

  // Leaves `old` and `text` as the block's owner wrote them.
  IntControl();
  // After every write of `value`: records the change's direction, clamps or
  // wraps, and shifts the history. A write of the committed value is silent.
  void commit();
};

#pragma pack(push, 4)
// A control record with double values: instrument readings and real values.
struct DoubleControl {
  double value;
  double previous;
  double old;
  double min;
  double max;
  char text[512];
  std::int32_t direction;
  std::int32_t sound_direction;
  std::uint8_t limited;  // as in IntControl
  std::uint8_t wraps;
  std::uint8_t padding[2];

  DoubleControl();
  void set(double x);
  void add(double x);
  void subtract(double x);
  // Flips the last committed value, not `value`.
  void toggle();
  // Clamp or wrap alone.
  void limit();
  void commit();
};
#pragma pack(pop)

struct AircraftState {
  IntControl switches[202];
  IntControl buttons[53];
  IntControl selectors[34];
  IntControl knobs[8];
  IntControl steppers[21];
  IntControl lamp_signal[50];
  IntControl lamp_shown[50];
  DoubleControl readings[105];
  DoubleControl values[162];
  IntControl lamp2_signal[8];
  IntControl lamp2_shown[8];
  IntControl tbl_signal[51];
  IntControl tbl_shown[51];
  IntControl conditions[17];
  DoubleControl options[4];
  IntControl sound_requests[122];
  char sound_path_tail[512];
  char sound_path_head[512];
  IntControl extra[3];

  AircraftState() = default;  // each record's own constructor, in offset order
};

static_assert(sizeof(IntControl) == 544);
static_assert(offsetof(IntControl, previous) == 4);
static_assert(offsetof(IntControl, old) == 8);
static_assert(offsetof(IntControl, min) == 12);
static_assert(offsetof(IntControl, max) == 16);
static_assert(offsetof(IntControl, text) == 20);
static_assert(offsetof(IntControl, direction) == 532);
static_assert(offsetof(IntControl, sound_direction) == 536);
static_assert(offsetof(IntControl, limited) == 540);
static_assert(offsetof(IntControl, wraps) == 541);

static_assert(sizeof(DoubleControl) == 564);
static_assert(offsetof(DoubleControl, previous) == 8);
static_assert(offsetof(DoubleControl, old) == 16);
static_assert(offsetof(DoubleControl, min) == 24);
static_assert(offsetof(DoubleControl, max) == 32);
static_assert(offsetof(DoubleControl, text) == 40);
static_assert(offsetof(DoubleControl, direction) == 552);
static_assert(offsetof(DoubleControl, sound_direction) == 556);
static_assert(offsetof(DoubleControl, limited) == 560);
static_assert(offsetof(DoubleControl, wraps) == 561);

static_assert(sizeof(AircraftState) == 522700);
static_assert(offsetof(AircraftState, switches) == 0);
static_assert(offsetof(AircraftState, buttons) == 109888);
static_assert(offsetof(AircraftState, selectors) == 138720);
static_assert(offsetof(AircraftState, knobs) == 157216);
static_assert(offsetof(AircraftState, steppers) == 161568);
static_assert(offsetof(AircraftState, lamp_signal) == 172992);
static_assert(offsetof(AircraftState, lamp_shown) == 200192);
static_assert(offsetof(AircraftState, readings) == 227392);
static_assert(offsetof(AircraftState, values) == 286612);
static_assert(offsetof(AircraftState, lamp2_signal) == 377980);
static_assert(offsetof(AircraftState, lamp2_shown) == 382332);
static_assert(offsetof(AircraftState, tbl_signal) == 386684);
static_assert(offsetof(AircraftState, tbl_shown) == 414428);
static_assert(offsetof(AircraftState, conditions) == 442172);
static_assert(offsetof(AircraftState, options) == 451420);
static_assert(offsetof(AircraftState, sound_requests) == 453676);
static_assert(offsetof(AircraftState, sound_path_tail) == 520044);
static_assert(offsetof(AircraftState, sound_path_head) == 520556);
static_assert(offsetof(AircraftState, extra) == 521068);

// ---- Naming a record ------------------------------------------------------------
// A record is named by array and index (switches[7]); gauge tables name records
// as compile-time constants, `rec::switches(7)`, checked against the array's size.

struct IntRecord {
  std::uint32_t offset;
  constexpr bool operator==(const IntRecord&) const = default;
};
struct DoubleRecord {
  std::uint32_t offset;
  constexpr bool operator==(const DoubleRecord&) const = default;
};

inline IntControl& at(AircraftState& state, IntRecord r) {
  return *reinterpret_cast<IntControl*>(reinterpret_cast<std::byte*>(&state) + r.offset);
}
inline DoubleControl& at(AircraftState& state, DoubleRecord r) {
  return *reinterpret_cast<DoubleControl*>(reinterpret_cast<std::byte*>(&state) + r.offset);
}

namespace rec {
namespace detail {
// A bad index in a constant expression fails to compile.
constexpr std::uint32_t checked(std::size_t base, std::size_t size, int count, int index) {
  if (index < 0 || index >= count) throw "record index out of range";
  return static_cast<std::uint32_t>(base + size * static_cast<std::size_t>(index));
}
}  // namespace detail

#define TARVIK_INT_ARRAY(name, count)                                                          \
  constexpr IntRecord name(int index) {                                                        \
    return {detail::checked(offsetof(AircraftState, name), sizeof(IntControl), count, index)}; \
  }
#define TARVIK_DOUBLE_ARRAY(name, count)                                                          \
  constexpr DoubleRecord name(int index) {                                                        \
    return {detail::checked(offsetof(AircraftState, name), sizeof(DoubleControl), count, index)}; \
  }
TARVIK_INT_ARRAY(switches, 202)
TARVIK_INT_ARRAY(buttons, 53)
TARVIK_INT_ARRAY(selectors, 34)
TARVIK_INT_ARRAY(knobs, 8)
TARVIK_INT_ARRAY(steppers, 21)
TARVIK_INT_ARRAY(lamp_signal, 50)
TARVIK_INT_ARRAY(lamp_shown, 50)
TARVIK_DOUBLE_ARRAY(readings, 105)
TARVIK_DOUBLE_ARRAY(values, 162)
TARVIK_INT_ARRAY(lamp2_signal, 8)
TARVIK_INT_ARRAY(lamp2_shown, 8)
TARVIK_INT_ARRAY(tbl_signal, 51)
TARVIK_INT_ARRAY(tbl_shown, 51)
TARVIK_INT_ARRAY(conditions, 17)
TARVIK_DOUBLE_ARRAY(options, 4)
TARVIK_INT_ARRAY(sound_requests, 122)
TARVIK_INT_ARRAY(extra, 3)
#undef TARVIK_INT_ARRAY
#undef TARVIK_DOUBLE_ARRAY
}  // namespace rec

// Records that several parts of the cockpit share.
namespace shared {
constexpr DoubleRecord lighting_level = rec::values(2);
constexpr DoubleRecord indication_option = rec::values(3);
constexpr DoubleRecord bright_inhibit = rec::values(14);
constexpr DoubleRecord press_count_APBCLOCK7 = rec::values(0);
constexpr DoubleRecord press_count_APBCLOCK8 = rec::values(1);
constexpr IntRecord annunciator_dimmer = rec::switches(7);
constexpr IntRecord lamp_test_power = rec::switches(131);
constexpr IntRecord lamp_power = rec::conditions(0);
constexpr DoubleRecord course_zero_start = rec::options(0);
constexpr DoubleRecord sound_enable = rec::options(1);
constexpr DoubleRecord speed_in_knots = rec::options(2);
constexpr DoubleRecord alt_in_feet = rec::options(3);
}  // namespace shared

// The block's address, set once when the module binds to the host; null while
// (or when) no block was found. Callbacks reach it only through the frame's
// callback adapters, which do nothing without a block.
extern AircraftState* aircraft_state;

}  // namespace tarvik
