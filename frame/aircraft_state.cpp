#include "aircraft_state.h"

namespace tarvik {

AircraftState* aircraft_state = nullptr;

namespace {

// The commit rule, shared by both record kinds.
template <class Record>
void limit_record(Record& r) {
  if (!r.limited) return;
  if (r.wraps) {
    if (r.value < r.min) {
      r.value = r.max;
    } else if (r.value > r.max) {
      r.value = r.min;
    }
    return;
  }
  // Both tests look at the value as written: with min > max, a value that is
  // both below min and above max ends at max.
  const auto written = r.value;
  if (written < r.min) r.value = r.min;
  if (written > r.max) r.value = r.max;
}

template <class Record>
void commit_record(Record& r) {
  if (r.value == r.previous) return;
  r.direction = r.sound_direction = r.value < r.previous ? -1 : 1;
  limit_record(r);
  r.old = r.previous;
  r.previous = r.value;
}

}  // namespace

IntControl::IntControl()
    : value(0),
      previous(0),
      min(0),
      max(0),
      direction(0),
      sound_direction(0),
      limited(0),
      wraps(0) {}

void IntControl::commit() { commit_record(*this); }

DoubleControl::DoubleControl()
    : value(0.0),
      previous(0.0),
      min(0.0),
      max(0.0),
      direction(0),
      sound_direction(0),
      limited(0),
      wraps(0) {}

void DoubleControl::set(double x) {
  value = x;
  commit();
}

void DoubleControl::add(double x) {
  value = value + x;
  commit();
}

void DoubleControl::subtract(double x) {
  value = value - x;
  commit();
}

void DoubleControl::toggle() {
  value = previous == 0.0 ? 1.0 : 0.0;
  commit();
}

void DoubleControl::limit() { limit_record(*this); }

void DoubleControl::commit() { commit_record(*this); }

}  // namespace tarvik
