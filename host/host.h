// The stand-in host: loads gauge modules as the flight simulator does, hands them
// its service table, plays the systems module's part by publishing an
// aircraft-state block, draws their gauges (calls every element callback and
// keeps what they returned) and delivers mouse events, tooltips and cursors.
//
// The services keep what a test needs to see: panel windows by ident, logs of
// window calls, key events and named-variable calls, host token variables,
// named variables, and a count of every service call. Nothing of this grows
// with the frames drawn: a run of any length takes constant memory.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "aircraft_state.h"
#include "bounded_log.h"
#include "gauges.h"

namespace tarvik::host {

// A request the host cannot carry out: a module that does not load, a gauge
// that no loaded module offers.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the host drew of one element at the gauge's last frame.
struct DrawnElement {
  ELEMENT_HEADER* element = nullptr;
  bool evaluated = false;  // its callback ran (elements without one never are)
  double value = 0.0;      // the callback's result
  FLAGS32 flags = 0;       // the image flags after the callback
  std::string text;        // string elements: the buffer as the callback left it

  bool hidden() const { return (flags & IMAGE_HIDDEN) != 0; }
  bool bright() const { return (flags & IMAGE_USE_BRIGHT) != 0; }
  // The picture frame drawn: the truncated value for icons (-1 when hidden or
  // outside the strip), 0 for the other pictures, -1 when hidden.
  int frame() const;
  // The bitmap resource drawn: the low 16 bits of the element's number, plus
  // the frame of an icon.
  int bitmap() const;
  // Needles: where the needle points, in degrees clockwise from 12 o'clock
  // (0 to 360); NaN for other elements or a value that is not a number.
  double angle() const;
};

// One entry of a gauge's mouse list with its box in gauge coordinates.
struct MouseArea {
  const MOUSERECT* rect = nullptr;
  PIXBOX box{};  // absolute
  // Boxes are half-open: x to x + width - 1.
  bool contains(PIXPOINT p) const {
    return p.x >= box.x && p.y >= box.y && p.x - box.x < box.width && p.y - box.y < box.height;
  }
  // Parents and children with a callback take the events whose bits they register.
  bool takes(FLAGS32 flags) const {
    return (rect->rect_type == MOUSE_RECT_PARENT || rect->rect_type == MOUSE_RECT_CHILD) &&
           rect->mouse_function != nullptr && (rect->mouse_flags & flags) != 0;
  }
};

class Module;

class Gauge {
 public:
  Gauge(Module& module, GAUGEHDR& header);
  Module& module() const { return *module_; }
  GAUGEHDR& header() const { return *header_; }
  std::string_view name() const;
  // Elements in drawing order: the root, then each element's children.
  const std::vector<DrawnElement>& elements() const { return elements_; }
  std::vector<DrawnElement>& elements() { return elements_; }
  // The first element in drawing order with this resource number.
  const DrawnElement* element_with_resource(ID resource) const;
  // Every entry of the mouse list in list order, end markers included.
  const std::vector<MouseArea>& mouse_areas() const { return mouse_areas_; }
  bool drawn() const { return drawn_; }
  void mark_drawn() { drawn_ = true; }
  // Connected to its window: from its first draw until it is killed.
  bool connected() const { return connected_; }
  void set_connected(bool connected) { connected_ = connected; }
  // How often the modules passed this gauge's element list to an element-list service.
  std::uint64_t element_list_calls() const { return element_list_calls_; }
  void count_element_list_call() { ++element_list_calls_; }

 private:
  Module* module_;
  GAUGEHDR* header_;
  std::vector<DrawnElement> elements_;
  std::vector<MouseArea> mouse_areas_;
  bool drawn_ = false;
  bool connected_ = false;
  std::uint64_t element_list_calls_ = 0;
};

class Module {
 public:
  Module(std::string name, void* handle, GAUGESLINKAGE& linkage);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  const std::string& name() const { return name_; }
  void* handle() const { return handle_; }
  GAUGESLINKAGE& linkage() const { return *linkage_; }
  std::vector<Gauge>& gauges() { return gauges_; }

 private:
  std::string name_;
  void* handle_;
  GAUGESLINKAGE* linkage_;
  std::vector<Gauge> gauges_;
};

// The host's services, in the order of the PANELS table that the modules
// receive, each by its field name there: one list gives the enum and the names.
// clang-format off
#define TARVIK_HOST_SERVICES(X)     \
  X(element_list_query)             \
  X(element_list_install)           \
  X(element_list_initialize)        \
  X(element_list_update)            \
  X(element_list_generate)          \
  X(element_list_plot)              \
  X(element_list_kill)              \
  X(initialize_var)                 \
  X(lookup_var)                     \
  X(initialize_var_by_name)         \
  X(register_var_by_name)           \
  X(unregister_var_by_name)         \
  X(panel_window_toggle)            \
  X(panel_window_open_ident)        \
  X(panel_window_close_ident)       \
  X(is_panel_window_visible_ident)  \
  X(trigger_key_event)              \
  X(send_key_event)                 \
  X(check_named_variable)           \
  X(register_named_variable)        \
  X(get_named_variable_typed_value) \
  X(set_named_variable_typed_value) \
  X(get_name_of_named_variable)     \
  X(get_units_enum)
// clang-format on

#define TARVIK_SERVICE_ENUMERATOR(name) name,
enum class Service : std::uint8_t { TARVIK_HOST_SERVICES(TARVIK_SERVICE_ENUMERATOR) };
#undef TARVIK_SERVICE_ENUMERATOR
#define TARVIK_SERVICE_NAME(name) std::string_view(#name),
inline constexpr std::array kServiceNames = {TARVIK_HOST_SERVICES(TARVIK_SERVICE_NAME)};
#undef TARVIK_SERVICE_NAME
inline constexpr std::size_t kServiceCount = kServiceNames.size();
std::optional<Service> service_named(std::string_view name);

// A host service call that a test reads back: "open 10006", "trigger 65715 4660".
using CallLog = std::vector<std::string>;

// A logged call as it was made: its kind, the quoted name it passed (if any),
// then its numbers. Shown as those words: 'register "QZ3871 anmfrt" 1'.
struct LoggedCall {
  std::string_view what;
  std::string quoted_name;
  std::array<double, 3> numbers{};
  std::uint8_t number_count = 0;
  std::string shown() const;
};

// Each log holds its latest calls (see BoundedLog): a run of any length keeps
// what a check can still read in constant memory.
inline constexpr std::size_t kKeptLogCalls = 4096;

class Host {
 public:
  static constexpr int kTokenCount = 1030;
  static constexpr ID kNoNamedVariable = static_cast<ID>(-1);

  // The host is a process-wide singleton while it exists: the services carry
  // no context, so they reach the one current host.
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // ---- The systems module's part ----------------------------------------------------------------
  AircraftState& block() { return *block_; }
  // Registers the block under its host variable name (done at start) or
  // unregisters it, as the systems module would.
  void publish_block();
  void withdraw_block();

  // ---- Modules ----------------------------------------------------------------------------------
  // Loads a gauge module, fills its ImportTable, calls module_init and installs
  // and connects its gauges. `library` is a module's name, found in
  // `module_dir` (tarvik_P0 or tarvik_P0.so), or a path to its file, relative
  // to the current folder (build/dev/modules/tarvik_P0).
  Module& load(const std::string& library);
  // Kills its gauges, calls module_deinit and unloads it.
  void unload(const std::string& name);
  std::filesystem::path module_dir;
  Module* module(std::string_view name);
  const std::vector<std::unique_ptr<Module>>& modules() const { return modules_; }
  // A gauge by its host name, or "MODULE:NAME" ("MODULE/NAME") where two loaded
  // modules offer the same name.
  Gauge& gauge(std::string_view name);
  // Modules loaded from now on receive element-list services that do nothing,
  // not even count: what is left of a frame is the modules' own work.
  void ignore_element_lists(bool ignore) { ignore_element_lists_ = ignore; }

  // ---- Frames -----------------------------------------------------------------------------------
  // One frame of every gauge of every module, in load and gauge order.
  void frame();
  // Draws one gauge: connects it at its first draw (service 14), then service 6,
  // the update routine, every element callback in drawing order, services 7 and
  // 10, the draw routine and service 11.
  void frame(Gauge& gauge);
  // Calls the gauge's gauge callback with one service number.
  void service(Gauge& gauge, SINT32 service_id);

  // ---- Mouse ------------------------------------------------------------------------------------
  // Delivers one event at a gauge point; returns how many areas it reached.
  // An event that is only a move reaches every area containing the point that
  // takes moves, in list order (a view's hover clear, then the hotspot under
  // it); any other event only the last-listed containing area that takes one of
  // its bits (a control's group over a pop-up's whole-gauge area).
  int mouse(Gauge& gauge, PIXPOINT point, FLAGS32 flags);
  // The areas that event would reach, in the order it would reach them.
  std::vector<const MouseArea*> areas_reached(const Gauge& gauge, PIXPOINT point,
                                              FLAGS32 flags) const;
  // The tooltip shown at the point, formatted as the host would ("" for none).
  std::string tooltip(Gauge& gauge, PIXPOINT point);
  // The cursor of the last-listed area at the point (CURSOR_NONE for none).
  CURSOR_TYPE cursor(Gauge& gauge, PIXPOINT point);

  // ---- Panel windows ----------------------------------------------------------------------------
  bool window_open(UINT32 ident) const { return open_windows_.count(ident) != 0; }
  const std::set<UINT32>& open_windows() const { return open_windows_; }
  // Sets a window's state as the pilot or the panel configuration would,
  // without a log entry.
  void set_window(UINT32 ident, bool open);
  // Window calls since the last take: "toggle 10010", "open 10006", "close 0".
  CallLog take_window_calls();
  // Key events since the last take: "trigger 65715 4660", "send 65570 0".
  CallLog take_key_events();
  // Named-variable calls since the last take: 'register "QZ3871 anmfrt" 1',
  // 'check "QZ3871 anmfrt" 1' (-1: not found), 'units "number" 1', "get 1 1",
  // "set 1 1 1" (id, value, unit), "name 1", 'unregister "QZ3871 anmfrt"'.
  CallLog take_named_variable_calls();
  // Element-list service calls whose list is no loaded gauge's first element.
  std::uint64_t unknown_element_list_calls() const { return unknown_element_list_calls_; }

  // ---- Variables --------------------------------------------------------------------------------
  // Host token variables 1 to 1030, as initialize_var and lookup_var read them.
  void set_token(int id, double value);
  double token(int id) const;
  // Named variables, in the host's one unit.
  std::optional<double> named(std::string_view name) const;
  void set_named(std::string_view name, double value);

  // How often the modules called a service.
  std::uint64_t calls(Service service) const {
    return call_counts_[static_cast<std::size_t>(service)];
  }
  // The same by the service's field name in PANELS; an unknown name is an error.
  std::uint64_t calls(std::string_view service) const;

  // The table the modules receive through ImportTable.
  static PANELS& services();

 private:
  friend struct Services;

  void kill_gauges(Module& module);

  std::unique_ptr<AircraftState> block_;
  std::vector<std::unique_ptr<Module>> modules_;
  // Each loaded gauge by the root of its element list, which the modules pass
  // to the element-list services.
  std::unordered_map<const ELEMENT_HEADER*, Gauge*> gauge_by_list_;
  bool ignore_element_lists_ = false;

  struct NamedVariable {
    std::string name;
    double value = 0.0;
  };
  std::map<ID, NamedVariable> named_;  // registered named variables by id
  ID next_named_id_ = 1;
  std::map<std::string, std::pair<void*, VAR_TYPE>, std::less<>> registered_vars_;
  std::set<UINT32> open_windows_{0};  // the main panel is open at start
  double tokens_[kTokenCount + 1] = {};
  BoundedLog<LoggedCall> window_calls_{kKeptLogCalls};
  BoundedLog<LoggedCall> key_events_{kKeptLogCalls};
  BoundedLog<LoggedCall> named_variable_calls_{kKeptLogCalls};
  std::uint64_t unknown_element_list_calls_ = 0;
  std::array<std::uint64_t, kServiceCount> call_counts_{};
};

// Tooltip arguments are the 512-byte texts of control records; the host reads
// no further than that, so a text without its NUL ends at the buffer.
inline constexpr std::size_t kMaxTooltipArgument = 512;

// Formats a tooltip string: "%n!s!" becomes argument n's text, "%%" a percent sign.
std::string format_tooltip(const MOUSERECT& tooltip, GAUGEHDR& gauge);

}  // namespace tarvik::host
