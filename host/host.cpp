#include "host.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <utility>

#include "module.h"

namespace tarvik::host {

namespace {

// Null outside a host's life: a module that the loader keeps resident until the
// process ends may still call services from its static destructors.
Host* current_host = nullptr;

std::string ident_entry(std::string_view what, UINT32 ident) {
  return std::string(what) + " " + std::to_string(ident);
}
std::string key_entry(std::string_view how, ID event, UINT32 value) {
  return std::string(how) + " " + std::to_string(event) + " " + std::to_string(value);
}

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

}  // namespace

// The host's service table. Every service counts its calls and trusts no pointer
// or name that a module passes; without a live host it does nothing.
struct Services {
  // Runs `body` on the live host, or returns `none` without one.
  template <class Result, class Body>
  static Result serve(std::string_view service, Result none, Body body) {
    Host* host = current_host;
    if (host == nullptr) return none;
    auto it = host->call_counts_.find(service);
    if (it == host->call_counts_.end()) it = host->call_counts_.emplace(service, 0).first;
    ++it->second;
    return body(*host);
  }
  template <class Body>
  static void serve(std::string_view service, Body body) {
    serve(service, 0, [&](Host& host) {
      body(host);
      return 0;
    });
  }

  static void element_list(std::string_view service, PELEMENT_HEADER element) {
    serve(service, [&](Host& host) {
      host.element_list_calls_.push_back(std::string(service.substr(service.rfind('_') + 1)) + " " +
                                         host.gauge_of_list(element));
    });
  }
  static void FSAPI element_list_query(PELEMENT_HEADER e) { element_list("element_list_query", e); }
  static void FSAPI element_list_install(PELEMENT_HEADER e, PVOID) {
    element_list("element_list_install", e);
  }
  static void FSAPI element_list_initialize(PELEMENT_HEADER e) {
    element_list("element_list_initialize", e);
  }
  static void FSAPI element_list_update(PELEMENT_HEADER e) {
    element_list("element_list_update", e);
  }
  static void FSAPI element_list_generate(PELEMENT_HEADER e, UINT32) {
    element_list("element_list_generate", e);
  }
  static void FSAPI element_list_plot(PELEMENT_HEADER e) { element_list("element_list_plot", e); }
  static void FSAPI element_list_kill(PELEMENT_HEADER e) { element_list("element_list_kill", e); }

  static bool valid_token(ID id) { return id >= 1 && id <= static_cast<ID>(Host::kTokenCount); }

  static void FSAPI initialize_var(MODULE_VAR* var) {
    serve("initialize_var", [&](Host& host) {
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

  static void FSAPI lookup_var(MODULE_VAR* var) {
    serve("lookup_var", [&](Host& host) {
      if (var == nullptr) return;
      var->var_old = var->var_value.n;
      var->var_value.n = valid_token(var->id) ? host.tokens_[var->id] : 0.0;
    });
  }

  static void FSAPI initialize_var_by_name(MODULE_VAR* var, PCSTRINGZ name) {
    serve("initialize_var_by_name", [&](Host& host) {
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

  static BOOL FSAPI register_var_by_name(PVOID var, VAR_TYPE type, PCSTRINGZ name) {
    return serve("register_var_by_name", BOOL{0}, [&](Host& host) {
      if (name == nullptr) return BOOL{0};
      host.registered_vars_[name] = {var, type};
      return BOOL{1};
    });
  }

  static void FSAPI unregister_var_by_name(PCSTRINGZ name) {
    serve("unregister_var_by_name", [&](Host& host) {
      host.named_variable_calls_.push_back("unregister " + quoted(name));
      if (name == nullptr) return;
      // A copy: the name may be the variable's own, which the erase frees.
      const std::string wanted(name);
      if (auto it = host.registered_vars_.find(wanted); it != host.registered_vars_.end()) {
        host.registered_vars_.erase(it);
      }
      std::erase_if(host.named_, [&](const auto& entry) { return entry.second.name == wanted; });
    });
  }

  static BOOL FSAPI panel_window_toggle(UINT32 ident) {
    return serve("panel_window_toggle", BOOL{0}, [&](Host& host) {
      host.window_calls_.push_back(ident_entry("toggle", ident));
      if (!host.open_windows_.erase(ident)) host.open_windows_.insert(ident);
      return BOOL{1};
    });
  }
  static BOOL FSAPI panel_window_open_ident(UINT32 ident) {
    return serve("panel_window_open_ident", BOOL{0}, [&](Host& host) {
      host.window_calls_.push_back(ident_entry("open", ident));
      host.open_windows_.insert(ident);
      return BOOL{1};
    });
  }
  static BOOL FSAPI panel_window_close_ident(UINT32 ident) {
    return serve("panel_window_close_ident", BOOL{0}, [&](Host& host) {
      host.window_calls_.push_back(ident_entry("close", ident));
      host.open_windows_.erase(ident);
      return BOOL{1};
    });
  }
  static BOOL FSAPI is_panel_window_visible_ident(UINT32 ident) {
    return serve("is_panel_window_visible_ident", BOOL{0},
                 [&](Host& host) { return BOOL{host.window_open(ident) ? 1 : 0}; });
  }

  static ERR FSAPI trigger_key_event(ID event, UINT32 value) {
    return serve("trigger_key_event", ERR{0}, [&](Host& host) {
      host.key_events_.push_back(key_entry("trigger", event, value));
      return ERR{0};
    });
  }
  static void FSAPI send_key_event(ID event, UINT32 value) {
    serve("send_key_event",
          [&](Host& host) { host.key_events_.push_back(key_entry("send", event, value)); });
  }

  static ID find_named(const Host& host, std::string_view name) {
    for (const auto& [id, variable] : host.named_) {
      if (variable.name == name) return id;
    }
    return Host::kNoNamedVariable;
  }
  static std::string quoted(PCSTRINGZ name) {
    return name == nullptr ? "null" : '"' + std::string(name) + '"';
  }
  // Ids as the modules read them: -1 for none.
  static std::string shown_id(ID id) { return std::to_string(static_cast<std::int32_t>(id)); }
  static std::string shown_number(double x) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
    return error == std::errc() ? std::string(buffer, end) : "?";
  }

  static ID FSAPI check_named_variable(PCSTRINGZ name) {
    return serve("check_named_variable", Host::kNoNamedVariable, [&](Host& host) {
      const ID id = name == nullptr ? Host::kNoNamedVariable : find_named(host, name);
      host.named_variable_calls_.push_back("check " + quoted(name) + " " + shown_id(id));
      return id;
    });
  }
  static ID FSAPI register_named_variable(PCSTRINGZ name) {
    return serve("register_named_variable", Host::kNoNamedVariable, [&](Host& host) {
      ID id = name == nullptr ? Host::kNoNamedVariable : find_named(host, name);
      if (name != nullptr && id == Host::kNoNamedVariable) {
        id = host.next_named_id_++;
        host.named_[id] = {name, 0.0};
      }
      host.named_variable_calls_.push_back("register " + quoted(name) + " " + shown_id(id));
      return id;
    });
  }
  // The host keeps one value per variable, whatever the unit asked for.
  static FLOAT64 FSAPI get_named_variable_typed_value(ID id, ENUM units) {
    return serve("get_named_variable_typed_value", 0.0, [&](Host& host) {
      host.named_variable_calls_.push_back("get " + shown_id(id) + " " + std::to_string(units));
      auto it = host.named_.find(id);
      return it == host.named_.end() ? 0.0 : it->second.value;
    });
  }
  static void FSAPI set_named_variable_typed_value(ID id, FLOAT64 value, ENUM units) {
    serve("set_named_variable_typed_value", [&](Host& host) {
      host.named_variable_calls_.push_back("set " + shown_id(id) + " " + shown_number(value) + " " +
                                           std::to_string(units));
      if (auto it = host.named_.find(id); it != host.named_.end()) it->second.value = value;
    });
  }
  static PCSTRINGZ FSAPI get_name_of_named_variable(ID id) {
    return serve("get_name_of_named_variable", PCSTRINGZ{nullptr}, [&](Host& host) {
      host.named_variable_calls_.push_back("name " + shown_id(id));
      auto it = host.named_.find(id);
      return it == host.named_.end() ? nullptr : it->second.name.c_str();
    });
  }
  static ENUM FSAPI get_units_enum(PCSTRINGZ name) {
    return serve("get_units_enum", ENUM{-1}, [&](Host& host) {
      ENUM units = -1;
      if (name != nullptr) {
        auto it = std::find(kUnits.begin(), kUnits.end(), std::string_view(name));
        if (it != kUnits.end()) units = static_cast<ENUM>(it - kUnits.begin());
      }
      host.named_variable_calls_.push_back("units " + quoted(name) + " " + std::to_string(units));
      return units;
    });
  }
};

PANELS& Host::services() {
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

// ---- Host ---------------------------------------------------------------------------------------

Host::Host() : block_(std::make_unique<AircraftState>()) {
  if (current_host != nullptr) throw HostError("a host is already running in this process");
  current_host = this;
  publish_block();
}

Host::~Host() {
  while (!modules_.empty()) unload(modules_.back()->name());
  current_host = nullptr;
}

void Host::publish_block() { registered_vars_[kAircraftStateName] = {block_.get(), TYPE_PVOID}; }

void Host::withdraw_block() { registered_vars_.erase(kAircraftStateName); }

Module& Host::load(const std::string& library) {
  std::filesystem::path path(library);
  if (path.extension() != ".so") path = module_dir / (library + ".so");
  const std::string name = path.stem().string();
  if (module(name) != nullptr) throw HostError("module " + name + " is already loaded");

  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw HostError(std::string("cannot load ") + dlerror());
  auto* linkage = static_cast<GAUGESLINKAGE*>(dlsym(handle, "Linkage"));
  auto* imports = static_cast<IMPORTTABLE*>(dlsym(handle, "ImportTable"));
  if (linkage == nullptr || imports == nullptr || linkage->ModuleID != GAUGE_MODULE_ID) {
    dlclose(handle);
    throw HostError(path.string() + " is not a gauge module (no Linkage or ImportTable)");
  }
  if (imports->PANELSentry.fnID == PANELS_IMPORT_ID) imports->PANELSentry.fnptr = &services();

  std::unique_ptr<Module> module;
  try {
    module = std::make_unique<Module>(name, handle, *linkage);
  } catch (...) {
    dlclose(handle);
    throw;
  }
  Module& loaded = *modules_.emplace_back(std::move(module));
  if (linkage->ModuleInit != nullptr) linkage->ModuleInit();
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

void Host::kill_gauges(Module& module) {
  for (Gauge& g : module.gauges()) {
    if (g.connected()) service(g, PANEL_SERVICE_DISCONNECT);
    g.set_connected(false);
    service(g, PANEL_SERVICE_PRE_KILL);
    if (g.header().kill_routine != nullptr) g.header().kill_routine();
    service(g, PANEL_SERVICE_POST_KILL);
  }
}

void Host::unload(const std::string& name) {
  auto it = std::find_if(modules_.begin(), modules_.end(),
                         [&](const auto& m) { return m->name() == name; });
  if (it == modules_.end()) throw HostError("module " + name + " is not loaded");
  Module& m = **it;
  kill_gauges(m);
  if (m.linkage().ModuleDeinit != nullptr) m.linkage().ModuleDeinit();
  void* handle = m.handle();
  modules_.erase(it);
  dlclose(handle);
}

Module* Host::module(std::string_view name) {
  for (auto& m : modules_) {
    if (m->name() == name) return m.get();
  }
  return nullptr;
}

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

std::string Host::gauge_of_list(PELEMENT_HEADER element) const {
  for (const auto& m : modules_) {
    for (Gauge& g : m->gauges()) {
      if (!g.elements().empty() && g.elements().front().element == element) {
        return std::string(g.name());
      }
    }
  }
  return "?";
}

// ---- Frames -------------------------------------------------------------------------------------

void Host::service(Gauge& gauge, SINT32 service_id) {
  if (gauge.header().gauge_callback != nullptr) {
    gauge.header().gauge_callback(&gauge.header(), service_id, 0);
  }
}

void Host::frame() {
  for (auto& m : modules_) {
    for (Gauge& g : m->gauges()) frame(g);
  }
}

void Host::frame(Gauge& gauge) {
  GAUGEHDR& h = gauge.header();
  if (!gauge.connected()) {
    gauge.set_connected(true);
    service(gauge, PANEL_SERVICE_CONNECT_TO_WINDOW);
  }
  service(gauge, PANEL_SERVICE_PRE_UPDATE);
  if (h.update_routine != nullptr) h.update_routine();
  for (DrawnElement& drawn : gauge.elements()) {
    ELEMENT_HEADER& e = *drawn.element;
    drawn.evaluated = e.callback != nullptr;
    drawn.value = drawn.evaluated ? e.callback(&e) : 0.0;
    drawn.flags = e.image_flags;
    if (e.element_type == ELEMENT_TYPE_STRING && e.kind.string.string != nullptr) {
      const char* text = e.kind.string.string;
      drawn.text.assign(text, strnlen(text, e.kind.string.max_string_length));
    }
  }
  service(gauge, PANEL_SERVICE_POST_UPDATE);
  service(gauge, PANEL_SERVICE_PRE_DRAW);
  if (h.draw_routine != nullptr) h.draw_routine();
  service(gauge, PANEL_SERVICE_POST_DRAW);
  gauge.mark_drawn();
}

// ---- Mouse --------------------------------------------------------------------------------------

std::vector<const MouseArea*> Host::areas_reached(const Gauge& gauge, PIXPOINT point,
                                                  FLAGS32 flags) const {
  std::vector<const MouseArea*> reached;
  for (const MouseArea& area : gauge.mouse_areas()) {
    if (area.takes(flags) && area.contains(point)) reached.push_back(&area);
  }
  if (flags != MOUSE_MOVE && reached.size() > 1) reached.erase(reached.begin(), reached.end() - 1);
  return reached;
}

int Host::mouse(Gauge& gauge, PIXPOINT point, FLAGS32 flags) {
  const std::vector<const MouseArea*> reached = areas_reached(gauge, point, flags);
  for (const MouseArea* area : reached) {
    PIXPOINT relative{point.x - area->box.x, point.y - area->box.y};
    area->rect->mouse_function(&relative, flags);
  }
  return static_cast<int>(reached.size());
}

std::string Host::tooltip(Gauge& gauge, PIXPOINT point) {
  const MouseArea* shown = nullptr;
  for (const MouseArea& area : gauge.mouse_areas()) {
    if (area.rect->rect_type == MOUSE_RECT_TOOLTIP && area.contains(point)) shown = &area;
  }
  return shown == nullptr ? std::string() : format_tooltip(*shown->rect, gauge.header());
}

CURSOR_TYPE Host::cursor(Gauge& gauge, PIXPOINT point) {
  CURSOR_TYPE cursor = CURSOR_NONE;
  for (const MouseArea& area : gauge.mouse_areas()) {
    if (area.rect->rect_type == MOUSE_RECT_CHILD && area.contains(point))
      cursor = area.rect->cursor;
  }
  return cursor;
}

// ---- Windows, logs and variables ----------------------------------------------------------------

void Host::set_window(UINT32 ident, bool open) {
  if (open) {
    open_windows_.insert(ident);
  } else {
    open_windows_.erase(ident);
  }
}

CallLog Host::take_window_calls() { return std::exchange(window_calls_, {}); }
CallLog Host::take_key_events() { return std::exchange(key_events_, {}); }
CallLog Host::take_named_variable_calls() { return std::exchange(named_variable_calls_, {}); }

void Host::set_token(int id, double value) {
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
  return named_.at(id).value;
}

void Host::set_named(std::string_view name, double value) {
  ID id = Services::find_named(*this, name);
  if (id == kNoNamedVariable) {
    id = next_named_id_++;
    named_[id].name = name;
  }
  named_[id].value = value;
}

int Host::calls(std::string_view service) const {
  auto it = call_counts_.find(service);
  return it == call_counts_.end() ? 0 : it->second;
}

}  // namespace tarvik::host
