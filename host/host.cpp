/*
 * Loads gauge modules through the platform layer, points each module's import entry at a table of
 * host services, drives every gauge through its service phases on load, each frame and unload,
 * dispatches mouse events, and records what the modules call. The static service functions reach
 * the one live Host through current_host; each of them looks it up, counts the call and otherwise
 * does nothing. Load registers a gauge under its first element so element-list calls can find it,
 * and unload removes those entries before the module is destroyed and its library released. Call
 * logs are drained when taken.
 */
#include "host.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

#include "module.h"
#include "module_loader.h"

namespace tarvik::host {

// The enum value is the name's place in kServiceNames, so that list must keep the enum's order; an
// unknown name gives nullopt.
std::optional<Service> service_named(std::string_view name) {
  const auto it = std::find(kServiceNames.begin(), kServiceNames.end(), name);
  if (it == kServiceNames.end()) return std::nullopt;
  return static_cast<Service>(it - kServiceNames.begin());
}

// Builds "what", then the quoted name if any, then the first number_count numbers. For example
// {"set", {}, {3, 1.5, 2}, 3} reads "set 3 1.5 2".
std::string LoggedCall::shown() const {
  std::string out(what);
  if (!quoted_name.empty()) out += ' ' + quoted_name;
  for (std::size_t i = 0; i < number_count; ++i) {
    char buffer[32];
    // With no format argument, to_chars writes the shortest text that reads back as the same
    // double.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, numbers[i]);
    out += ' ';
    // On an error, end is replaced by buffer, so nothing is appended and only the space remains.
    out.append(buffer, error == std::errc() ? end : buffer);
  }
  return out;
}

namespace {

// Null outside a host's life: a module that the loader keeps resident until the
// process ends may still call services from its static destructors.
Host* current_host = nullptr;

// The unit names the host knows; a unit's enum is its place in this list.
constexpr std::array<std::string_view, 10> kUnits = {"bool",
                                                     "number",
                                                     "degree",
                                                     "radian",
                                                     "feet per second",
                                                     "kilometer per hour",
                                                     "kilometer",
                                                     "meters per second",
                                                     "meters",
                                                     "percent"};

// A null name is shown as a bare null so it differs from any quoted name; the name is not escaped.
std::string quoted(PCSTRINGZ name) {
  return name == nullptr ? "null" : '"' + std::string(name) + '"';
}
// Ids as the modules read them: -1 for none.
double shown_id(ID id) { return static_cast<std::int32_t>(id); }

// Renders, then clears, so each take returns only the calls made since the previous take.
CallLog taken(BoundedLog<LoggedCall>& log) {
  CallLog shown = log.shown([](const LoggedCall& call) { return call.shown(); });
  log.clear();
  return shown;
}

}  // namespace

// The host's service table. Every service counts its calls and trusts no pointer
// or name that a module passes; without a live host it does nothing.
struct Services {
  // Runs `body` on the live host, or returns `none` without one.
  template <class Result, class Body>
  static Result serve(Service service, Result none, Body body) {
    // Read on every call, so a service called before or after the host's life returns `none` and
    // counts nothing.
    Host* host = current_host;
    if (host == nullptr) return none;
    // The count comes before the body, so calls that the body rejects for a null pointer or an
    // unknown id are still counted.
    ++host->call_counts_[static_cast<std::size_t>(service)];
    return body(*host);
  }
  template <class Body>
  static void serve(Service service, Body body) {
    // Wraps a void body as one returning 0 so that both forms share the counting template above.
    serve(service, 0, [&](Host& host) {
      body(host);
      return 0;
    });
  }

  // The modules pass their first gauge's list: the gauge is found by its root.
  static void element_list(Service service, PELEMENT_HEADER element) {
    // gauge_by_list_ is keyed by each gauge's first element; any other pointer, including a child
    // list or a list of an unloaded module, is counted as unknown.
    serve(service, [&](Host& host) {
      const auto it = host.gauge_by_list_.find(element);
      if (it == host.gauge_by_list_.end()) {
        ++host.unknown_element_list_calls_;
      } else {
        it->second->count_element_list_call();
      }
    });
  }
  static void FSAPI element_list_query(PELEMENT_HEADER e) {
    element_list(Service::element_list_query, e);
  }
  static void FSAPI element_list_install(PELEMENT_HEADER e, PVOID) {
    element_list(Service::element_list_install, e);
  }
  static void FSAPI element_list_initialize(PELEMENT_HEADER e) {
    element_list(Service::element_list_initialize, e);
  }
  static void FSAPI element_list_update(PELEMENT_HEADER e) {
    element_list(Service::element_list_update, e);
  }
  static void FSAPI element_list_generate(PELEMENT_HEADER e, UINT32) {
    element_list(Service::element_list_generate, e);
  }
  static void FSAPI element_list_plot(PELEMENT_HEADER e) {
    element_list(Service::element_list_plot, e);
  }
  static void FSAPI element_list_kill(PELEMENT_HEADER e) {
    element_list(Service::element_list_kill, e);
  }
  // These no-ops neither find the host nor count; they replace the element-list services when the
  // host ignores element lists.
  static void FSAPI ignored_list(PELEMENT_HEADER) {}
  static void FSAPI ignored_list_with_argument(PELEMENT_HEADER, PVOID) {}
  static void FSAPI ignored_list_with_phase(PELEMENT_HEADER, UINT32) {}

  // Ids run from 1 to kTokenCount inclusive and index tokens_ directly, so slot 0 is never used.
  static bool valid_token(ID id) { return id >= 1 && id <= static_cast<ID>(Host::kTokenCount); }

  // For a valid id, var_ptr points into the host's token array, so a module reading through it
  // sees later set_token values; for an invalid id the pointer is cleared and the value zeroed,
  // with var_type left as it was.
  static void FSAPI initialize_var(MODULE_VAR* var) {
    serve(Service::initialize_var, [&](Host& host) {
      if (var == nullptr) return;
      if (!valid_token(var->id)) {
        var->var_ptr = nullptr;
        var->var_value.n = 0.0;
        return;
      }
      var->var_ptr = &host.tokens_[var->id];
      var->var_type = TYPE_FLOAT64;
      var->var_value.n = host.tokens_[var->id];
      var->var_old = var->var_value.n;
    });
  }

  // var_old keeps the value from before this refresh so the module can see a change; an invalid id
  // reads 0.
  static void FSAPI lookup_var(MODULE_VAR* var) {
    serve(Service::lookup_var, [&](Host& host) {
      if (var == nullptr) return;
      var->var_old = var->var_value.n;
      var->var_value.n = valid_token(var->id) ? host.tokens_[var->id] : 0.0;
    });
  }

  // var_ptr is cleared first, so a null or unregistered name leaves the variable with no pointer
  // rather than a stale one; on a match the pointer is also stored as the value.
  static void FSAPI initialize_var_by_name(MODULE_VAR* var, PCSTRINGZ name) {
    serve(Service::initialize_var_by_name, [&](Host& host) {
      if (var == nullptr) return;
      var->var_ptr = nullptr;
      if (name == nullptr) return;
      auto it = host.registered_vars_.find(std::string_view(name));
      if (it == host.registered_vars_.end()) return;
      var->var_ptr = it->second.first;
      var->var_type = it->second.second;
      var->var_value.p = it->second.first;
    });
  }

  // A second registration under the same name replaces the first; the pointer is stored as given
  // and only a null name is refused.
  static BOOL FSAPI register_var_by_name(PVOID var, VAR_TYPE type, PCSTRINGZ name) {
    return serve(Service::register_var_by_name, BOOL{0}, [&](Host& host) {
      if (name == nullptr) return BOOL{0};
      host.registered_vars_[name] = {var, type};
      return BOOL{1};
    });
  }

  static void FSAPI unregister_var_by_name(PCSTRINGZ name) {
    serve(Service::unregister_var_by_name, [&](Host& host) {
      // Logged before the null check, so a null name still appears as "unregister null".
      host.named_variable_calls_.add({"unregister", quoted(name)});
      if (name == nullptr) return;
      // A copy: the name may be the variable's own, which the erase frees.
      const std::string wanted(name);
      if (auto it = host.registered_vars_.find(wanted); it != host.registered_vars_.end()) {
        host.registered_vars_.erase(it);
      }
      // Named variables of the same name go too, so their ids stop resolving and later gets return
      // 0.
      std::erase_if(host.named_, [&](const auto& entry) { return entry.second.name == wanted; });
    });
  }

  // erase returns how many it removed; none means the window was closed, so toggling opens it.
  static BOOL FSAPI panel_window_toggle(UINT32 ident) {
    return serve(Service::panel_window_toggle, BOOL{0}, [&](Host& host) {
      host.window_calls_.add({"toggle", {}, {double(ident)}, 1});
      if (!host.open_windows_.erase(ident)) host.open_windows_.insert(ident);
      return BOOL{1};
    });
  }
  static BOOL FSAPI panel_window_open_ident(UINT32 ident) {
    return serve(Service::panel_window_open_ident, BOOL{0}, [&](Host& host) {
      host.window_calls_.add({"open", {}, {double(ident)}, 1});
      host.open_windows_.insert(ident);
      return BOOL{1};
    });
  }
  static BOOL FSAPI panel_window_close_ident(UINT32 ident) {
    return serve(Service::panel_window_close_ident, BOOL{0}, [&](Host& host) {
      host.window_calls_.add({"close", {}, {double(ident)}, 1});
      host.open_windows_.erase(ident);
      return BOOL{1};
    });
  }
  // Only reads the window set and, unlike the other window services, logs nothing.
  static BOOL FSAPI is_panel_window_visible_ident(UINT32 ident) {
    return serve(Service::is_panel_window_visible_ident, BOOL{0},
                 [&](Host& host) { return BOOL{host.window_open(ident) ? 1 : 0}; });
  }

  // Key events change no host state: they are only logged, and trigger always reports 0.
  static ERR FSAPI trigger_key_event(ID event, UINT32 value) {
    return serve(Service::trigger_key_event, ERR{0}, [&](Host& host) {
      host.key_events_.add({"trigger", {}, {double(event), double(value)}, 2});
      return ERR{0};
    });
  }
  static void FSAPI send_key_event(ID event, UINT32 value) {
    serve(Service::send_key_event, [&](Host& host) {
      host.key_events_.add({"send", {}, {double(event), double(value)}, 2});
    });
  }

  // A linear scan that returns the id of the first variable with that name, or kNoNamedVariable.
  static ID find_named(const Host& host, std::string_view name) {
    for (const auto& [id, variable] : host.named_) {
      if (variable.name == name) return id;
    }
    return Host::kNoNamedVariable;
  }

  // Unlike register, a check never creates a variable; a null name gives kNoNamedVariable.
  static ID FSAPI check_named_variable(PCSTRINGZ name) {
    return serve(Service::check_named_variable, Host::kNoNamedVariable, [&](Host& host) {
      const ID id = name == nullptr ? Host::kNoNamedVariable : find_named(host, name);
      host.named_variable_calls_.add({"check", quoted(name), {shown_id(id)}, 1});
      return id;
    });
  }
  // A repeated name returns its existing id; a new name takes next_named_id_ and starts at 0.0.
  // Registering "A" twice gives the same id both times, and both calls are logged.
  static ID FSAPI register_named_variable(PCSTRINGZ name) {
    return serve(Service::register_named_variable, Host::kNoNamedVariable, [&](Host& host) {
      ID id = name == nullptr ? Host::kNoNamedVariable : find_named(host, name);
      if (name != nullptr && id == Host::kNoNamedVariable) {
        id = host.next_named_id_++;
        host.named_[id] = {name, 0.0};
      }
      host.named_variable_calls_.add({"register", quoted(name), {shown_id(id)}, 1});
      return id;
    });
  }
  // The host keeps one value per variable, whatever the unit asked for.
  static FLOAT64 FSAPI get_named_variable_typed_value(ID id, ENUM units) {
    // The units are logged but not applied; an unknown id reads 0.
    return serve(Service::get_named_variable_typed_value, 0.0, [&](Host& host) {
      host.named_variable_calls_.add({"get", {}, {shown_id(id), double(units)}, 2});
      auto it = host.named_.find(id);
      return it == host.named_.end() ? 0.0 : it->second.value;
    });
  }
  // Setting an unknown id is logged and otherwise ignored.
  static void FSAPI set_named_variable_typed_value(ID id, FLOAT64 value, ENUM units) {
    serve(Service::set_named_variable_typed_value, [&](Host& host) {
      host.named_variable_calls_.add({"set", {}, {shown_id(id), value, double(units)}, 3});
      if (auto it = host.named_.find(id); it != host.named_.end()) it->second.value = value;
    });
  }
  static PCSTRINGZ FSAPI get_name_of_named_variable(ID id) {
    return serve(Service::get_name_of_named_variable, PCSTRINGZ{nullptr}, [&](Host& host) {
      host.named_variable_calls_.add({"name", {}, {shown_id(id)}, 1});
      auto it = host.named_.find(id);
      // The returned text is the host's own copy of the name, or null for an unknown id.
      return it == host.named_.end() ? nullptr : it->second.name.c_str();
    });
  }
  // The enum is the exact, case-sensitive match's place in kUnits: "degree" gives 2, "percent"
  // gives 9, and a null or unknown name gives -1.
  static ENUM FSAPI get_units_enum(PCSTRINGZ name) {
    return serve(Service::get_units_enum, ENUM{-1}, [&](Host& host) {
      ENUM units = -1;
      if (name != nullptr) {
        auto it = std::find(kUnits.begin(), kUnits.end(), std::string_view(name));
        if (it != kUnits.end()) units = static_cast<ENUM>(it - kUnits.begin());
      }
      host.named_variable_calls_.add({"units", quoted(name), {double(units)}, 1});
      return units;
    });
  }
};

PANELS& Host::services() {
  // Filled in by position, so the entries must follow the order of PANELS's fields; built once on
  // first use.
  static PANELS table = {
      Services::element_list_query,
      Services::element_list_install,
      Services::element_list_initialize,
      Services::element_list_update,
      Services::element_list_generate,
      Services::element_list_plot,
      Services::element_list_kill,
      Services::initialize_var,
      Services::lookup_var,
      Services::initialize_var_by_name,
      Services::register_var_by_name,
      Services::unregister_var_by_name,
      Services::panel_window_toggle,
      Services::panel_window_open_ident,
      Services::panel_window_close_ident,
      Services::is_panel_window_visible_ident,
      Services::trigger_key_event,
      Services::send_key_event,
      Services::check_named_variable,
      Services::register_named_variable,
      Services::get_named_variable_typed_value,
      Services::set_named_variable_typed_value,
      Services::get_name_of_named_variable,
      Services::get_units_enum,
  };
  return table;
}

namespace {
PANELS& services_ignoring_element_lists() {
  // A copy of the full table with the seven element-list entries swapped for the uncounted no-ops,
  // built once on first use.
  static PANELS table = [] {
    PANELS t = Host::services();
    t.element_list_query = Services::ignored_list;
    t.element_list_install = Services::ignored_list_with_argument;
    t.element_list_initialize = Services::ignored_list;
    t.element_list_update = Services::ignored_list;
    t.element_list_generate = Services::ignored_list_with_phase;
    t.element_list_plot = Services::ignored_list;
    t.element_list_kill = Services::ignored_list;
    return t;
  }();
  return table;
}
}  // namespace

// ---- Host ---------------------------------------------------------------------------------------

Host::Host() : block_(std::make_unique<AircraftState>()) {
  // Throws before touching current_host, so the running host stays the current one.
  if (current_host != nullptr) throw HostError("a host is already running in this process");
  current_host = this;
  // Registered by name so a module can reach the aircraft state through initialize_var_by_name.
  publish_block();
}

Host::~Host() {
  while (!modules_.empty()) unload(modules_.back()->name());
  // Cleared only after unloading, so services that modules call during their kill and deinit still
  // reach this host.
  current_host = nullptr;
}

// Stored as TYPE_PVOID, with the block's own address as the variable.
void Host::publish_block() { registered_vars_[kAircraftStateName] = {block_.get(), TYPE_PVOID}; }

void Host::withdraw_block() { registered_vars_.erase(kAircraftStateName); }

Module& Host::load(const std::string& library) {
  // A bare name is a module of the module folder; anything with a folder in it
  // is a file, relative to the current folder.
  std::filesystem::path path(library);
  // The extension is added only when missing, and a path without a folder is taken from
  // module_dir. With "fuel", path becomes module_dir/fuel plus the extension and the module's name
  // is "fuel".
  const std::string_view extension = platform::module_file_extension();
  if (path.extension() != extension) path += extension;
  if (!path.has_parent_path()) path = module_dir / path;
  const std::string name = path.stem().string();
  // Names are stems, so two files of the same stem in different folders cannot both be loaded.
  if (module(name) != nullptr) throw HostError("module " + name + " is already loaded");

  std::string why;
  void* handle = platform::load_module(path, why);
  if (handle == nullptr) {
    // Some platforms' reasons name the file already.
    throw HostError("cannot load " +
                    (why.starts_with(path.string()) ? why : path.string() + ": " + why));
  }
  auto* linkage = static_cast<GAUGESLINKAGE*>(platform::find_module_symbol(handle, "Linkage"));
  auto* imports = static_cast<IMPORTTABLE*>(platform::find_module_symbol(handle, "ImportTable"));
  // The library is released before throwing so a rejected file leaves no handle open.
  if (linkage == nullptr || imports == nullptr || linkage->ModuleID != GAUGE_MODULE_ID) {
    platform::unload_module(handle);
    throw HostError(path.string() + " is not a gauge module (no Linkage or ImportTable)");
  }
  // The import entry is patched only when its id matches; which table it gets is fixed now, by
  // ignore_element_lists_ at load time.
  if (imports->PANELSentry.fnID == PANELS_IMPORT_ID) {
    imports->PANELSentry.fnptr =
        ignore_element_lists_ ? &services_ignoring_element_lists() : &services();
  }

  std::unique_ptr<Module> module;
  // Building the Module walks the gauge tables and can throw on a looped element tree or an
  // endless mouse list; the handle is released and the error passed on.
  try {
    module = std::make_unique<Module>(name, handle, *linkage);
  } catch (...) {
    platform::unload_module(handle);
    throw;
  }
  Module& loaded = *modules_.emplace_back(std::move(module));
  for (Gauge& g : loaded.gauges()) {
    // try_emplace keeps the first gauge for a shared root, and a gauge with no elements cannot be
    // found by element-list calls.
    if (!g.elements().empty()) gauge_by_list_.try_emplace(g.elements().front().element, &g);
  }
  // ModuleInit runs once, after the gauges are indexed and before any gauge phase.
  if (linkage->ModuleInit != nullptr) linkage->ModuleInit();
  // Each gauge in turn gets query, install and initialize, each routine bracketed by its pre and
  // post service callbacks; install alone receives the module handle.
  for (Gauge& g : loaded.gauges()) {
    GAUGEHDR& h = g.header();
    service(g, PANEL_SERVICE_PRE_QUERY);
    if (h.query_routine != nullptr) h.query_routine();
    service(g, PANEL_SERVICE_POST_QUERY);
    service(g, PANEL_SERVICE_PRE_INSTALL);
    if (h.install_routine != nullptr) h.install_routine(handle);
    service(g, PANEL_SERVICE_POST_INSTALL);
    service(g, PANEL_SERVICE_PRE_INITIALIZE);
    if (h.initialize_routine != nullptr) h.initialize_routine();
    service(g, PANEL_SERVICE_POST_INITIALIZE);
  }
  return loaded;
}

// Disconnect is sent only to a connected gauge; clearing the flag makes the next frame send
// connect again.
void Host::kill_gauges(Module& module) {
  for (Gauge& g : module.gauges()) {
    if (g.connected()) service(g, PANEL_SERVICE_DISCONNECT);
    g.set_connected(false);
    service(g, PANEL_SERVICE_PRE_KILL);
    if (g.header().kill_routine != nullptr) g.header().kill_routine();
    service(g, PANEL_SERVICE_POST_KILL);
  }
}

// Order matters: gauges are killed and ModuleDeinit runs while the library is still mapped,
// gauge_by_list_ entries are dropped before their gauges are destroyed, and the library is
// released last.
void Host::unload(const std::string& name) {
  auto it = std::find_if(modules_.begin(), modules_.end(),
                         [&](const auto& m) { return m->name() == name; });
  if (it == modules_.end()) throw HostError("module " + name + " is not loaded");
  Module& m = **it;
  kill_gauges(m);
  if (m.linkage().ModuleDeinit != nullptr) m.linkage().ModuleDeinit();
  std::erase_if(gauge_by_list_, [&](const auto& entry) { return &entry.second->module() == &m; });
  // Saved before the erase, which destroys m.
  void* handle = m.handle();
  modules_.erase(it);
  platform::unload_module(handle);
}

Module* Host::module(std::string_view name) {
  for (auto& m : modules_) {
    // Exact name match; nullptr when none is loaded.
    if (m->name() == name) return m.get();
  }
  return nullptr;
}

// "MODULE:gauge" or "MODULE/gauge" splits at the first ':' or '/'; a bare name searches every
// module. Two matches throw, even when both are in the named module.
Gauge& Host::gauge(std::string_view name) {
  std::string_view module_name;
  if (auto separator = name.find_first_of(":/"); separator != std::string_view::npos) {
    module_name = name.substr(0, separator);
    name = name.substr(separator + 1);
  }
  Gauge* found = nullptr;
  for (auto& m : modules_) {
    if (!module_name.empty() && m->name() != module_name) continue;
    for (Gauge& g : m->gauges()) {
      if (g.name() != name) continue;
      if (found != nullptr) {
        throw HostError("gauge " + std::string(name) +
                        " is in several modules; name it MODULE:" + std::string(name));
      }
      found = &g;
    }
  }
  if (found == nullptr) throw HostError("no loaded module has a gauge " + std::string(name));
  return *found;
}

// ---- Frames -------------------------------------------------------------------------------------

void Host::service(Gauge& gauge, SINT32 service_id) {
  // A gauge without a callback gets no service phases, only its routines.
  if (gauge.header().gauge_callback != nullptr) {
    gauge.header().gauge_callback(&gauge.header(), service_id, 0);
  }
}

void Host::frame() {
  // Gauges are framed module by module in load order.
  for (auto& m : modules_) {
    for (Gauge& g : m->gauges()) frame(g);
  }
}

void Host::frame(Gauge& gauge) {
  GAUGEHDR& h = gauge.header();
  // Sends connect on a gauge's first frame and again on the first frame after kill_gauges cleared
  // the flag.
  if (!gauge.connected()) {
    gauge.set_connected(true);
    service(gauge, PANEL_SERVICE_CONNECT_TO_WINDOW);
  }
  service(gauge, PANEL_SERVICE_PRE_UPDATE);
  if (h.update_routine != nullptr) h.update_routine();
  for (DrawnElement& drawn : gauge.elements()) {
    ELEMENT_HEADER& e = *drawn.element;
    // An element without a callback is marked unevaluated and its value set to 0.
    drawn.evaluated = e.callback != nullptr;
    drawn.value = drawn.evaluated ? e.callback(&e) : 0.0;
    // Reset each frame from the static flags.
    drawn.flags = e.image_flags;
    // Text is copied at most max_string_length bytes; a string element without a buffer keeps its
    // previous text.
    if (e.element_type == ELEMENT_TYPE_STRING && e.kind.string.string != nullptr) {
      const char* text = e.kind.string.string;
      drawn.text.assign(text, strnlen(text, e.kind.string.max_string_length));
    }
  }
  service(gauge, PANEL_SERVICE_POST_UPDATE);
  service(gauge, PANEL_SERVICE_PRE_DRAW);
  if (h.draw_routine != nullptr) h.draw_routine();
  service(gauge, PANEL_SERVICE_POST_DRAW);
  // Marked after the draw phase, so describe_gauge shows frame values from then on.
  gauge.mark_drawn();
}

// ---- Mouse --------------------------------------------------------------------------------------

namespace {
// Calls `visit` with each area the event reaches, in order; returns how many.
// Nothing is allocated: the host dispatches every mouse event through this.
template <class Visit>
int visit_reached(const Gauge& gauge, PIXPOINT point, FLAGS32 flags, Visit visit) {
  // An area is reached when it takes these flags and its absolute box contains the point.
  const auto reaches = [&](const MouseArea& area) {
    return area.takes(flags) && area.contains(point);
  };
  const std::vector<MouseArea>& areas = gauge.mouse_areas();
  // A click or other non-move event goes only to the last reaching area in list order; a move goes
  // to every reaching area, in order.
  if (flags != MOUSE_MOVE) {
    const auto last = std::find_if(areas.rbegin(), areas.rend(), reaches);
    if (last == areas.rend()) return 0;
    visit(*last);
    return 1;
  }
  int reached = 0;
  for (const MouseArea& area : areas) {
    if (!reaches(area)) continue;
    visit(area);
    ++reached;
  }
  return reached;
}
}  // namespace

std::vector<const MouseArea*> Host::areas_reached(const Gauge& gauge, PIXPOINT point,
                                                  FLAGS32 flags) const {
  // The pointers point into the gauge's own mouse list.
  std::vector<const MouseArea*> reached;
  visit_reached(gauge, point, flags, [&](const MouseArea& area) { reached.push_back(&area); });
  return reached;
}

// Each reached area gets the point relative to its own absolute box: point (120, 40) in a box at
// (100, 30) gives (20, 10). Returns how many were called.
int Host::mouse(Gauge& gauge, PIXPOINT point, FLAGS32 flags) {
  return visit_reached(gauge, point, flags, [&](const MouseArea& area) {
    PIXPOINT relative{point.x - area.box.x, point.y - area.box.y};
    area.rect->mouse_function(&relative, flags);
  });
}

std::string Host::tooltip(Gauge& gauge, PIXPOINT point) {
  const MouseArea* shown = nullptr;
  for (const MouseArea& area : gauge.mouse_areas()) {
    // The last tooltip containing the point wins; mouse flags play no part, and none found gives
    // an empty string.
    if (area.rect->rect_type == MOUSE_RECT_TOOLTIP && area.contains(point)) shown = &area;
  }
  return shown == nullptr ? std::string() : format_tooltip(*shown->rect, gauge.header());
}

CURSOR_TYPE Host::cursor(Gauge& gauge, PIXPOINT point) {
  CURSOR_TYPE cursor = CURSOR_NONE;
  for (const MouseArea& area : gauge.mouse_areas()) {
    // The last child containing the point sets the cursor; CURSOR_NONE when none does.
    if (area.rect->rect_type == MOUSE_RECT_CHILD && area.contains(point))
      cursor = area.rect->cursor;
  }
  return cursor;
}

// ---- Windows, logs and variables ----------------------------------------------------------------

void Host::set_window(UINT32 ident, bool open) {
  // Sets the window state directly, without logging or counting as the window services do.
  if (open) {
    open_windows_.insert(ident);
  } else {
    open_windows_.erase(ident);
  }
}

// Each take drains its log.
CallLog Host::take_window_calls() { return taken(window_calls_); }
CallLog Host::take_key_events() { return taken(key_events_); }
CallLog Host::take_named_variable_calls() { return taken(named_variable_calls_); }

void Host::set_token(int id, double value) {
  // The same 1..kTokenCount range as valid_token, but out-of-range ids throw instead of reading 0.
  if (id < 1 || id > kTokenCount) throw HostError("host tokens run from 1 to 1030");
  tokens_[id] = value;
}

double Host::token(int id) const {
  if (id < 1 || id > kTokenCount) throw HostError("host tokens run from 1 to 1030");
  return tokens_[id];
}

std::optional<double> Host::named(std::string_view name) const {
  ID id = Services::find_named(*this, name);
  if (id == kNoNamedVariable) return std::nullopt;
  // at() cannot miss here: the id came from a scan of the same map.
  return named_.at(id).value;
}

void Host::set_named(std::string_view name, double value) {
  ID id = Services::find_named(*this, name);
  // Creates the variable when absent, as register_named_variable does, but with no log entry and
  // no call count.
  if (id == kNoNamedVariable) {
    id = next_named_id_++;
    named_[id].name = name;
  }
  named_[id].value = value;
}

std::uint64_t Host::calls(std::string_view service) const {
  const std::optional<Service> known = service_named(service);
  // An unknown service name throws; the message points to the PANELS field names that
  // service_named accepts.
  if (!known) {
    throw HostError("no host service '" + std::string(service) +
                    "' (the field names of PANELS, such as lookup_var)");
  }
  return calls(*known);
}

}  // namespace tarvik::host
