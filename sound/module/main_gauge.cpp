// The sound module's one gauge, "main": invisible, it exists for its gauge
// callback, which finds the block when the gauge is connected and runs the
// sound controller at every update.
#include "main_gauge.h"

#include <new>

#include "aircraft_state.h"
#include "cockpit_sound_controller.h"
#include "gauge_table.h"
#include "module.h"

namespace tarvik::sound {
namespace {

// Null until a connect finds sound enabled; destroyed by module_deinit.
CockpitSoundController* controller = nullptr;

void connect() {
  bind_aircraft_state();
  AircraftState* state = aircraft_state;
  if (state == nullptr) return;
  if (state->options[1].value == 0.0) return;  // sound off: a later connect tries again
  if (controller == nullptr) {
    try {
      controller = new CockpitSoundController(module_handle, *state);
    } catch (const std::exception&) {
      return;  // out of memory: silent
    }
  }
  controller->LoadClips();
}

void update() {
  AircraftState* state = aircraft_state;
  if (controller != nullptr && state != nullptr) controller->Update(*state);
}

}  // namespace

void FSAPI main_gauge_cb(PGAUGEHDR /*gauge*/, SINT32 service, UINT_PTR /*extra*/) {
  switch (service) {
    case PANEL_SERVICE_CONNECT_TO_WINDOW:
      connect();
      break;
    case PANEL_SERVICE_PRE_UPDATE:
      update();
      break;
    default:
      break;
  }
}

void destroy_controller() {
  delete controller;
  controller = nullptr;
}

GAUGEHDR main_header;
Gauge main_gauge{main_header, "main", 1, elements(background(4096)), nullptr, main_gauge_cb};

}  // namespace tarvik::sound

extern "C" {
void FSAPI module_init() {}
void FSAPI module_deinit() { tarvik::sound::destroy_controller(); }
}
