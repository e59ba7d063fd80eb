/*
 * The fake host services write each call to one static log and keep the open windows in one static
 * set, and FakeHost's constructor clears both and points its PANELS entries at them. KindsTest
 * binds the global aircraft_state to its zeroed block and the import table's panel entry to those
 * services. Its destructor unbinds both, so each test drives element and mouse callbacks directly.
 */
#include "fixture.h"

#include <cmath>
#include <sstream>

#include "module.h"

// The test program is not a module; the frame still names a Linkage.
TARVIK_MODULE_LINKAGE(nullptr)

namespace tarvik::testing {
namespace {

std::vector<std::string>& calls() {
  static std::vector<std::string> log;
  return log;
}

BOOL FSAPI toggle(UINT32 ident) {
  calls().push_back("toggle " + std::to_string(ident));
  // erase returns 0 when the ident was not open, so the insert runs only then and the window flips
  // between open and closed.
  if (!FakeHost::open_windows().erase(ident)) FakeHost::open_windows().insert(ident);
  return 1;
}
BOOL FSAPI open(UINT32 ident) {
  calls().push_back("open " + std::to_string(ident));
  FakeHost::open_windows().insert(ident);
  return 1;
}
BOOL FSAPI close(UINT32 ident) {
  calls().push_back("close " + std::to_string(ident));
  FakeHost::open_windows().erase(ident);
  return 1;
}
BOOL FSAPI visible(UINT32 ident) { return FakeHost::open_windows().count(ident) != 0; }
ERR FSAPI trigger(ID event, UINT32 value) {
  calls().push_back("trigger " + std::to_string(event) + " " + std::to_string(value));
  return 0;
}

}  // namespace

// Both statics are shared, so this clears whatever an earlier test left; a second FakeHost would
// clear the first one's log too.
FakeHost::FakeHost() {
  open_windows().clear();
  calls().clear();
  services.panel_window_toggle = toggle;
  services.panel_window_open_ident = open;
  services.panel_window_close_ident = close;
  services.is_panel_window_visible_ident = visible;
  services.trigger_key_event = trigger;
}

std::set<UINT32>& FakeHost::open_windows() {
  static std::set<UINT32> windows;
  return windows;
}

// The calls "open 1" and "close 1" join to "open 1,close 1", and an empty log gives an empty
// string.
std::string FakeHost::take_calls() {
  std::string joined;
  for (const std::string& call : calls()) joined += (joined.empty() ? "" : ",") + call;
  calls().clear();
  return joined;
}

KindsTest::KindsTest() {
  aircraft_state = block.get();
  ImportTable.PANELSentry.fnptr = &host.services;
}

KindsTest::~KindsTest() {
  aircraft_state = nullptr;
  ImportTable.PANELSentry.fnptr = nullptr;
}

double KindsTest::draw(PELEMENT_CALLBACK callback) { return callback(&element); }

BOOL KindsTest::click(PMOUSE_FUNCTION callback, FLAGS32 flags) {
  PIXPOINT point{1, 1};
  return callback(&point, flags);
}

std::string describe(double x) {
  std::ostringstream out;
  out << x;
  return out.str();
}

}  // namespace tarvik::testing
