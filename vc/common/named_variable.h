// Named host variables of the virtual cockpit: the values through which the 3D
// model animates parts that are not textures (the ADF dials, the start-up
// panel's cover, the front handle).
//
// A use site keeps one module-wide holder, empty until the first click on its
// gauge; the click creates the variable (finding it in the host or registering
// it) and writes its value. At module unload the holder's static destructor
// destroys it, and an owned variable is unregistered then:
//
//   constinit NamedVariableHolder Ovc10b_dial{"qz_3871_p5_303", Ownership::shared};
//   constexpr auto Ovc10b_click = named_knob_face<sel_Ovc10b_1, Ovc10b_dial>;
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "kinds.h"

namespace tarvik::vc {

// Whether the variable belongs to the module (unregistered at unload) or is
// shared with the model and other modules (left registered).
enum class Ownership { shared, owned };

class NamedVariable {
 public:
  static constexpr ID kNoVariable = static_cast<ID>(-1);
  static constexpr std::size_t kUnitCount = 10;
  // Index of "number" in `units`: every value is written and read in it.
  static constexpr std::size_t kNumber = 1;

  // Reuses the variable when the host knows the name, else registers it. A
  // name longer than 511 characters is cut there.
  NamedVariable(const char* name, Ownership ownership);
  // An owned variable is unregistered while the host still knows it by this
  // variable's id and name, so that two holders of one owned name unregister
  // it once.
  ~NamedVariable();
  NamedVariable(const NamedVariable&) = delete;
  NamedVariable& operator=(const NamedVariable&) = delete;

  // Without an id (the host could not register the name) both do nothing and
  // `get` returns 0.
  void set(double value);
  double get() const;
  // 1 when the value truncated toward zero is 0, else 0.
  void toggle();

  ID id() const { return id_; }
  bool owned() const { return owned_; }
  const char* name() const { return name_; }

  // The module's host unit enums, filled once by the first variable of the
  // module: "bool", "number", "degree", "radian", "feet per second",
  // "kilometer per hour", "kilometer", "meters per second", "meters", "percent".
  static void loadUnits();
  static const std::array<ENUM, kUnitCount>& units() { return units_; }

 private:
  ID id_ = kNoVariable;
  bool owned_;
  char name_[512];

  static std::array<ENUM, kUnitCount> units_;
  static bool units_loaded_;
};

// One use site's variable: created at its first use, destroyed at module unload.
class NamedVariableHolder {
 public:
  constexpr NamedVariableHolder(const char* name, Ownership ownership)
      : name_(name), ownership_(ownership) {}
  NamedVariableHolder(const NamedVariableHolder&) = delete;
  NamedVariableHolder& operator=(const NamedVariableHolder&) = delete;

  NamedVariable& variable() {
    if (!variable_) variable_.emplace(name_, ownership_);
    return *variable_;
  }
  bool created() const { return variable_.has_value(); }

 private:
  const char* name_;
  Ownership ownership_;
  std::optional<NamedVariable> variable_;  // in place: creating it cannot fail
};

// ---- Mouse kinds -------------------------------------------------------------------------------

namespace named_bodies {
// A dial that publishes its position: the left button steps the selector up, the
// right button down; the committed value, clamped or wrapped by the record's
// limits, then goes to the variable, also when the commit left it unchanged.
template <IntRecord Selector, NamedVariableHolder& Holder>
void named_knob_face(AircraftState& s, FLAGS32 flags) {
  kind_bodies::by_button<kind_bodies::step_area<Selector, +1>,
                         kind_bodies::step_area<Selector, -1>>(s, flags);
  Holder.variable().set(at(s, Selector).value);
}

template <NamedVariableHolder& Holder>
void named_toggle(AircraftState&, FLAGS32) {
  Holder.variable().toggle();
}
}  // namespace named_bodies

template <IntRecord Selector, NamedVariableHolder& Holder>
inline constexpr PMOUSE_FUNCTION named_knob_face =
    mouse_callback<named_bodies::named_knob_face<Selector, Holder>>;
// Flips the variable between 0 and 1; no record of the block takes part.
template <NamedVariableHolder& Holder>
inline constexpr PMOUSE_FUNCTION named_toggle = mouse_callback<named_bodies::named_toggle<Holder>>;

}  // namespace tarvik::vc
