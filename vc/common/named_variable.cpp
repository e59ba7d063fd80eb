/*
 * Implements the module's named host variables. The constructor bounds the name, reuses the host's
 * variable or registers a new one, then fills the module-wide unit table. `set` and `get` pass
 * every value through the host in the "number" unit. The destructor unregisters only owned
 * variables, and only while the host still maps the id to this name.
 */
#include "named_variable.h"

#include <cstring>

namespace tarvik::vc {

std::array<ENUM, NamedVariable::kUnitCount> NamedVariable::units_{};
bool NamedVariable::units_loaded_ = false;

NamedVariable::NamedVariable(const char* name, Ownership ownership)
    : owned_(ownership == Ownership::owned) {
  // `strncpy` leaves the copy unterminated when the name fills the buffer, so the last byte is set
  // by hand; a 600-character name keeps its first 511.
  std::strncpy(name_, name, sizeof name_ - 1);
  name_[sizeof name_ - 1] = '\0';
  // Without a host, `id_` stays `kNoVariable`, and `set`, `get` and the destructor all return
  // early.
  if (PANELS* host = panels()) {
    id_ = host->check_named_variable(name_);
    // Checking first reuses a name the model or another module already registered, instead of
    // registering it twice.
    if (id_ == kNoVariable) id_ = host->register_named_variable(name_);
  }
  loadUnits();
}

NamedVariable::~NamedVariable() {
  if (!owned_ || id_ == kNoVariable) return;
  PANELS* host = panels();
  if (host == nullptr) return;
  // After another holder of the name unregistered it the host no longer knows
  // the id (or knows it as another variable): nothing left to unregister.
  const char* registered = host->get_name_of_named_variable(id_);
  if (registered == nullptr || std::strncmp(registered, name_, sizeof name_) != 0) return;
  host->unregister_var_by_name(name_);
}

void NamedVariable::loadUnits() {
  // The flag is set only after a fill with a host, so a call made while `panels()` is null is
  // retried by the next variable.
  if (units_loaded_) return;
  PANELS* host = panels();
  if (host == nullptr) return;
  static constexpr const char* kUnitNames[kUnitCount] = {"bool",
                                                         "number",
                                                         "degree",
                                                         "radian",
                                                         "feet per second",
                                                         "kilometer per hour",
                                                         "kilometer",
                                                         "meters per second",
                                                         "meters",
                                                         "percent"};
  for (std::size_t i = 0; i < kUnitCount; ++i) units_[i] = host->get_units_enum(kUnitNames[i]);
  units_loaded_ = true;
}

void NamedVariable::set(double value) {
  PANELS* host = panels();
  if (host == nullptr || id_ == kNoVariable) return;
  host->set_named_variable_typed_value(id_, value, units_[kNumber]);
}

double NamedVariable::get() const {
  PANELS* host = panels();
  if (host == nullptr || id_ == kNoVariable) return 0;
  return host->get_named_variable_typed_value(id_, units_[kNumber]);
}

// A value of 2.9 truncates to 2 and becomes 0; 0.4 truncates to 0 and becomes 1.
void NamedVariable::toggle() { set(truncate_to_int(get()) == 0 ? 1 : 0); }

}  // namespace tarvik::vc
