// What a frame of the cockpit costs:
//   - Frame/ThroughHost: every gauge of the 21 modules drawn by the host;
//   - Frame/ModulesAlone: the same routines and callbacks called in a bare
//     loop, with element-list services that do nothing: the modules' own work;
//   - Frame/Reference: a loop that reads a block record and writes one output
//     per element callback, the least such a frame could cost;
//   - Mouse/Move: the host delivering moves over the largest mouse lists;
//   - Sound/Update: the sound module's gauge drawn, idle and with five sounds
//     looping.
// At the end it prints the host's share of a frame and the ratios
// host/modules and modules/reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host.h"
#include "platform_control.h"
#include "whole_cockpit.h"

namespace tarvik::host {
namespace {

// A host with the whole cockpit loaded, every gauge connected.
struct Cockpit {
  Host host;
  explicit Cockpit(bool ignore_element_lists) {
    host.ignore_element_lists(ignore_element_lists);
    load_whole_cockpit(host, TARVIK_BUILT_MODULES);
    host.frame();
  }
};

void BM_FrameThroughHost(benchmark::State& state) {
  Cockpit cockpit(false);
  for (auto _ : state) cockpit.host.frame();
}
BENCHMARK(BM_FrameThroughHost)->Name("Frame/ThroughHost");

// What the host calls of each gauge in a frame, without keeping anything.
struct GaugeCalls {
  GAUGEHDR* header;
  std::vector<ELEMENT_HEADER*> callbacks;
};

std::vector<GaugeCalls> gauge_calls(Host& host) {
  std::vector<GaugeCalls> calls;
  for (const auto& module : host.modules()) {
    for (Gauge& gauge : module->gauges()) {
      GaugeCalls& g = calls.emplace_back(GaugeCalls{&gauge.header(), {}});
      for (const DrawnElement& e : gauge.elements()) {
        if (e.element->callback != nullptr) g.callbacks.push_back(e.element);
      }
    }
  }
  return calls;
}

void serve(GAUGEHDR& h, SINT32 service) {
  if (h.gauge_callback != nullptr) h.gauge_callback(&h, service, 0);
}

void BM_FrameModulesAlone(benchmark::State& state) {
  Cockpit cockpit(true);
  const std::vector<GaugeCalls> calls = gauge_calls(cockpit.host);
  for (auto _ : state) {
    for (const GaugeCalls& g : calls) {
      GAUGEHDR& h = *g.header;
      serve(h, PANEL_SERVICE_PRE_UPDATE);
      if (h.update_routine != nullptr) h.update_routine();
      for (ELEMENT_HEADER* e : g.callbacks) benchmark::DoNotOptimize(e->callback(e));
      serve(h, PANEL_SERVICE_POST_UPDATE);
      serve(h, PANEL_SERVICE_PRE_DRAW);
      if (h.draw_routine != nullptr) h.draw_routine();
      serve(h, PANEL_SERVICE_POST_DRAW);
    }
  }
}
BENCHMARK(BM_FrameModulesAlone)->Name("Frame/ModulesAlone");

// One record read and one output written per element callback of the cockpit,
// as a control picture does: lighting level x positions + the switch's value.
void BM_FrameReference(benchmark::State& state) {
  std::size_t count = 0;
  std::unique_ptr<AircraftState> block;
  {
    Cockpit cockpit(true);
    for (const GaugeCalls& g : gauge_calls(cockpit.host)) count += g.callbacks.size();
    block = std::make_unique<AircraftState>(cockpit.host.block());
  }
  std::vector<double> outputs(count);
  constexpr std::size_t kSwitches = sizeof block->switches / sizeof block->switches[0];
  for (auto _ : state) {
    const double lighting = block->values[2].value;
    for (std::size_t i = 0; i < count; ++i) {
      outputs[i] = lighting * 2 + block->switches[i % kSwitches].value;
    }
    benchmark::DoNotOptimize(outputs.data());
    benchmark::ClobberMemory();
  }
  state.counters["callbacks"] = static_cast<double>(count);
}
BENCHMARK(BM_FrameReference)->Name("Frame/Reference");

// Moves over the centre of every area of the three largest mouse lists, one
// event per iteration.
void BM_MouseMove(benchmark::State& state) {
  Cockpit cockpit(false);
  std::vector<Gauge*> gauges;
  for (const auto& module : cockpit.host.modules()) {
    for (Gauge& gauge : module->gauges()) gauges.push_back(&gauge);
  }
  std::partial_sort(gauges.begin(), gauges.begin() + 3, gauges.end(), [](Gauge* a, Gauge* b) {
    return a->mouse_areas().size() > b->mouse_areas().size();
  });
  std::vector<std::pair<Gauge*, PIXPOINT>> points;
  std::string names;
  for (Gauge* gauge : std::vector<Gauge*>(gauges.begin(), gauges.begin() + 3)) {
    names += std::string(names.empty() ? "" : " ") + std::string(gauge->name()) + "(" +
             std::to_string(gauge->mouse_areas().size()) + ")";
    for (const MouseArea& area : gauge->mouse_areas()) {
      points.emplace_back(
          gauge, PIXPOINT{area.box.x + area.box.width / 2, area.box.y + area.box.height / 2});
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [gauge, point] = points[next];
    benchmark::DoNotOptimize(cockpit.host.mouse(*gauge, point, MOUSE_MOVE));
    next = next + 1 == points.size() ? 0 : next + 1;
  }
  state.SetLabel(names);
}
BENCHMARK(BM_MouseMove)->Name("Mouse/Move");

// The sound module alone, its gauge drawn once per iteration (its update).
void BM_SoundUpdate(benchmark::State& state) {
  Host host;
  host.module_dir = TARVIK_BUILT_MODULES;
  light_and_sound(host.block());
  host.load("tarvik_sn");
  Gauge& gauge = host.modules().front()->gauges().front();
  const bool looping = state.range(0) != 0;
  if (looping) {
    // Five sounds that loop for as long as they are asked for.
    AircraftState& block = host.block();
    block.sound_requests[0].value = 1;
    block.conditions[2].value = 1;
    block.conditions[3].value = 1;
    host.set_token(354, 3);
    block.switches[0].value = 1;
    block.sound_requests[8].value = 1;
  }
  for (int i = 0; i < 20; ++i) {
    host.frame(gauge);
    platform::advance_clock_updates(1);
  }
  for (const char* sound : {"#4097", "#4104", "#4109", "#4105", "#4111"}) {
    if (platform::is_sound_playing(sound) != looping) {
      state.SkipWithError((std::string(sound) + " does not play as asked").c_str());
    }
  }
  for (auto _ : state) host.frame(gauge);
  state.SetLabel(looping ? "five sounds looping" : "idle");
}
BENCHMARK(BM_SoundUpdate)->Name("Sound/Update")->Arg(0)->Arg(1);

// The console's report, then the ratios of the frame benchmarks' times.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) {
        nanoseconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto time = [&](const char* name) {
      const auto it = nanoseconds_.find(name);
      return it == nanoseconds_.end() ? 0.0 : it->second;
    };
    const double host = time("Frame/ThroughHost");
    const double modules = time("Frame/ModulesAlone");
    const double reference = time("Frame/Reference");
    if (host <= 0 || modules <= 0 || reference <= 0) return;
    std::printf(
        "\nPer frame of the whole cockpit: through the host %.1f us, the modules alone %.1f us, "
        "reference %.2f us\n"
        "host/modules:               %.2f\n"
        "host's own cost/modules':   %.2f (goal: at most 1)\n"
        "modules/reference:          %.1f\n",
        host / 1000, modules / 1000, reference / 1000, host / modules, (host - modules) / modules,
        modules / reference);
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace
}  // namespace tarvik::host

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tarvik::host::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
