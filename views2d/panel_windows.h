// The host panel windows the cockpit opens, closes, toggles and queries, by ident.
// Which gauges a window holds is set by the aircraft's panel configuration.
#pragma once

#include "gauges.h"

namespace tarvik {

enum PanelWindow : UINT32 {
  WINDOW_MAIN_PANEL = 0,
  WINDOW_COPILOT_VIEW = 10001,
  WINDOW_LIGHTS = 10002,
  WINDOW_GPS = 10003,
  WINDOW_PEDESTAL_VIEW = 10004,
  WINDOW_OVERHEAD_VIEW = 10005,
  WINDOW_LEFT_WALL_VIEW = 10006,
  WINDOW_RIGHT_WALL_VIEW = 10007,
  WINDOW_CB_LEFT = 10008,
  WINDOW_CB_RIGHT = 10009,
  WINDOW_ALTIMETER = 10010,
  WINDOW_RMI = 10011,
  WINDOW_HSI_CAPTAIN = 10012,
  WINDOW_AUTOPILOT = 10014,
  WINDOW_COURSE_SYSTEM = 10015,
  WINDOW_ATTITUDE = 10017,
  WINDOW_VSI = 10018,
  WINDOW_CLOCK = 10019,
  WINDOW_PLACARD = 10023,
  WINDOW_NAV_RADIOS = 10024,
  WINDOW_DME = 10025,
  WINDOW_AIRSPEED = 10110,
  WINDOW_HSI_COPILOT = 10122,
};

// Each window's name, for people reading what the cockpit did.
struct PanelWindowName {
  PanelWindow ident;
  const char* name;
};
inline constexpr PanelWindowName kPanelWindowNames[] = {
    {WINDOW_MAIN_PANEL, "main panel"},
    {WINDOW_COPILOT_VIEW, "co-pilot view"},
    {WINDOW_LIGHTS, "lights"},
    {WINDOW_GPS, "GPS"},
    {WINDOW_PEDESTAL_VIEW, "pedestal view"},
    {WINDOW_OVERHEAD_VIEW, "overhead view"},
    {WINDOW_LEFT_WALL_VIEW, "left wall view"},
    {WINDOW_RIGHT_WALL_VIEW, "right wall view"},
    {WINDOW_CB_LEFT, "left circuit breakers"},
    {WINDOW_CB_RIGHT, "right circuit breakers"},
    {WINDOW_ALTIMETER, "altimeter"},
    {WINDOW_RMI, "RMI"},
    {WINDOW_HSI_CAPTAIN, "captain's HSI"},
    {WINDOW_AUTOPILOT, "autopilot"},
    {WINDOW_COURSE_SYSTEM, "course system"},
    {WINDOW_ATTITUDE, "attitude indicator"},
    {WINDOW_VSI, "VSI"},
    {WINDOW_CLOCK, "clock"},
    {WINDOW_PLACARD, "placard"},
    {WINDOW_NAV_RADIOS, "NAV radios"},
    {WINDOW_DME, "DME"},
    {WINDOW_AIRSPEED, "airspeed indicator"},
    {WINDOW_HSI_COPILOT, "co-pilot's HSI"},
};

// The window's name, or null for an ident the cockpit does not use.
constexpr const char* panel_window_name(UINT32 ident) {
  for (const PanelWindowName& window : kPanelWindowNames) {
    if (window.ident == ident) return window.name;
  }
  return nullptr;
}

}  // namespace tarvik
