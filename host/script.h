// Host scripts (.tht): one command per line, driving the stand-in host the way
// the simulator, the systems module and the pilot would, with `expect` lines
// that check the result. The full command list is in the README.
//
//   load tarvik_P5
//   set values[2] 1                 # lighting level 1
//   limits switches[9] 0 1
//   frame
//   expect element p5_1 1200 frame == 5
//   click p5_1 281 600              # press and release, left button
//   expect switches[9] == 1
//   expect switches[9].sound_direction == 1
//   expect windows close 10002, close 0, open 10006
//   expect keys trigger 65715 0x1234
#pragma once

#include <iosfwd>
#include <string>

#include "host.h"

namespace tarvik::host {

struct ScriptResult {
  int passed = 0;
  int failed = 0;
  // The script stopped early: a line it could not carry out (its text and line
  // number were reported), or it checked nothing.
  bool stopped = false;
  bool ok() const { return !stopped && failed == 0; }
};

// Runs a script against the host. Failures and errors go to `report` as
// "<source>:<line>: ...", and a last line counts the expects.
ScriptResult run_script(Host& host, std::istream& script, const std::string& source,
                        std::ostream& report);

// The host's view of a gauge as text: every element with what it drew at the
// last frame, then every mouse area.
void describe_gauge(const Gauge& gauge, std::ostream& out);

}  // namespace tarvik::host
