// The stand-in host: loading modules, its services, drawing, mouse and tooltips.
#include "host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform_state.h"

namespace tarvik::host {
namespace {

// Reads the module folder from TARVIK_MODULE_DIR and falls back to the current directory when the
// variable is unset. The path is returned as given, so a relative value stays relative to the
// test's working directory.
std::filesystem::path module_dir() {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  return dir != nullptr ? dir : ".";
}

// The double records are packed: read their fields by value, never by reference.
double value_of(const DoubleControl& r) { return r.value; }

// Each test gets a fresh Host whose module folder is set before any load. OnlyOneHostRunsAtATime
// shows a second live Host throws, so this is the only host while a fixture test runs.
class HostTest : public ::testing::Test {
 protected:
  // The folder must be set here, before any load, because loads by bare name such as "tarvik_test"
  // are looked up in it.
  HostTest() { host.module_dir = module_dir(); }
  // Loading the same module a second time throws, so a test calls this at most once unless it
  // unloads first.
  Module& load_test_module() { return host.load("tarvik_test"); }
  // The service table is static on Host: the same table the modules call through, reachable here
  // without a loaded module.
  PANELS& services() { return Host::services(); }

  // The host under test, destroyed with the fixture after each test.
  Host host;
};

// ---- Loading ----------------------------------------------------------------------------------

TEST_F(HostTest, LoadingFillsTheImportTableBindsTheBlockAndListsTheGauges) {
  Module& m = load_test_module();
  // ASSERT rather than EXPECT, so the indexing into the gauge list below stays in range.
  ASSERT_EQ(m.gauges().size(), 2u);
  EXPECT_EQ(m.gauges()[0].name(), "test_1");
  EXPECT_EQ(m.gauges()[1].name(), "test_2");
  // The module binds the shared block once at load, through a single initialize_var_by_name call.
  EXPECT_EQ(host.calls("initialize_var_by_name"), 1u);
  // The platform layer records, per library handle, that thread calls were disabled when the
  // module was loaded.
  EXPECT_TRUE(platform::thread_calls_disabled(m.handle()));
  // A drawn element proves the module reads the host's block.
  host.block().values[2].value = 2;
  // frame draws every gauge, so the element picks up the value written just before it.
  host.frame();
  // The value 2 written to values[2] shows as frame 2 of the element with resource 1001.
  EXPECT_EQ(host.gauge("test_1").element_with_resource(1001)->frame(), 2);
}

TEST_F(HostTest, RefusesWhatIsNotALoadableGaugeModule) {
  // A name with no file behind it.
  EXPECT_THROW(host.load("no_such_module"), HostError);
  // A shared library that loads but is not a gauge module, here the platform library itself, is
  // refused too.
  EXPECT_THROW(host.load((module_dir() / "libtarvik_platform.so").string()), HostError);
  load_test_module();
  // A module that is already loaded cannot be loaded again.
  EXPECT_THROW(load_test_module(), HostError);
  // An unknown gauge name throws rather than returning a null gauge.
  EXPECT_THROW(host.gauge("p0_99"), HostError);
}

TEST_F(HostTest, AModuleThatCannotLoadIsNamedOnceWithTheReason) {
  try {
    host.load("no_such_module");
    ADD_FAILURE() << "loaded";
  } catch (const HostError& e) {
    const std::string message = e.what();
    // The expected path is the module folder joined with the name plus ".so".
    const std::string file = (module_dir() / "no_such_module.so").string();
    // The message opens with the full path, then the dynamic loader's reason after ": ".
    EXPECT_TRUE(message.starts_with("cannot load " + file + ": ")) << message;
    // The first match at or after position 1 and the last match coincide only if the path appears
    // exactly once in the message.
    EXPECT_EQ(message.find(file, 1), message.rfind(file)) << message;
    // The loader's own reason is kept in the message, here the missing-file error.
    EXPECT_NE(message.find("No such file"), std::string::npos) << message;
  }
}

TEST_F(HostTest, RefusesAGaugeWhoseMouseListNeverEnds) {
  try {
    // The module's gauge has a mouse list with no end marker, and the host rejects it while
    // loading.
    host.load("tarvik_host_endless_mouse_list");
    ADD_FAILURE() << "loaded";
  } catch (const HostError& e) {
    EXPECT_NE(std::string(e.what()).find("no end marker"), std::string::npos) << e.what();
  }
  // A load that fails leaves nothing registered under the module's name.
  EXPECT_EQ(host.module("tarvik_host_endless_mouse_list"), nullptr);
}

TEST_F(HostTest, ElementListServicesReceiveTheFirstGaugesList) {
  load_test_module();
  host.frame();
  // query, install, initialize at load and update, plot per frame, for both gauges.
  EXPECT_EQ(host.gauge("test_1").element_list_calls(), 10u);
  // test_2's own list never reaches the services, so its count stays zero.
  EXPECT_EQ(host.gauge("test_2").element_list_calls(), 0u);
  // No call arrives with a list the host cannot match to a gauge.
  EXPECT_EQ(host.unknown_element_list_calls(), 0u);
}

TEST_F(HostTest, UnloadingKillsTheGaugesAndAReloadBindsAgain) {
  load_test_module();
  host.unload("tarvik_test");
  // element_list_kill is called once for each of the module's two gauges.
  EXPECT_EQ(host.calls("element_list_kill"), 2u);
  EXPECT_EQ(host.module("tarvik_test"), nullptr);
  // The gauges go away together with their module.
  EXPECT_THROW(host.gauge("test_1"), HostError);
  // Unloading a module that is no longer loaded throws.
  EXPECT_THROW(host.unload("tarvik_test"), HostError);

  load_test_module();
  // The count runs for the host's whole life: one binding per load, so two after the reload.
  EXPECT_EQ(host.calls("initialize_var_by_name"), 2u);
  host.frame();
  // After the reload the block is bound again, so the element is drawn rather than hidden as it
  // would be without a block.
  EXPECT_FALSE(host.gauge("test_1").element_with_resource(1001)->hidden());
}

// The probe reports module_init (1), module_deinit (2), its static destructor
// (3) and the gauge callback's services (100 + n) through the key log.
TEST_F(HostTest, ServicesAndUnloadComeInTheHostsOrder) {
  // Loading reports module_init (1), then services 100 to 105 called from the gauge callback
  // during load.
  host.load("tarvik_host_probe");
  EXPECT_EQ(host.take_key_events(),
            (CallLog{"trigger 1 0", "trigger 100 0", "trigger 101 0", "trigger 102 0",
                     "trigger 103 0", "trigger 104 0", "trigger 105 0"}));
  host.frame();  // connected at its first draw
  // The first draw adds 114 once, before the per-frame services 106, 107, 110 and 111.
  EXPECT_EQ(host.take_key_events(), (CallLog{"trigger 114 0", "trigger 106 0", "trigger 107 0",
                                             "trigger 110 0", "trigger 111 0"}));
  // Drawing only the probe gauge repeats the per-frame services without 114, so the connection
  // happens at the first draw only.
  host.frame(host.gauge("probe"));
  EXPECT_EQ(host.take_key_events(),
            (CallLog{"trigger 106 0", "trigger 107 0", "trigger 110 0", "trigger 111 0"}));
  host.unload("tarvik_host_probe");
  // Unload reports 115 only because the gauge was drawn, then 112 and 113, then module_deinit (2)
  // and finally the static destructor (3).
  EXPECT_EQ(host.take_key_events(), (CallLog{"trigger 115 0", "trigger 112 0", "trigger 113 0",
                                             "trigger 2 0", "trigger 3 0"}));
}

TEST_F(HostTest, AGaugeNeverDrawnIsNotDisconnected) {
  host.load("tarvik_host_probe");
  // Load-time events are discarded, so the log that follows holds only the unload.
  host.take_key_events();
  host.unload("tarvik_host_probe");
  // With no frame drawn, 115 is missing and unload goes straight to 112 and 113.
  EXPECT_EQ(host.take_key_events(),
            (CallLog{"trigger 112 0", "trigger 113 0", "trigger 2 0", "trigger 3 0"}));
}

TEST_F(HostTest, AGaugeNameSharedByTwoModulesNeedsTheModule) {
  load_test_module();
  host.load("tarvik_host_probe");
  // Both modules have a gauge test_1, so the bare name is ambiguous and throws.
  EXPECT_THROW(host.gauge("test_1"), HostError);
  // "module:gauge" picks the gauge from the named module.
  EXPECT_EQ(&host.gauge("tarvik_test:test_1").module(), host.module("tarvik_test"));
  EXPECT_EQ(&host.gauge("tarvik_host_probe:test_1").module(), host.module("tarvik_host_probe"));
  // A slash works as the separator as well as a colon.
  EXPECT_EQ(&host.gauge("tarvik_test/test_1").module(), host.module("tarvik_test"));
  // A qualified name throws when the named module has no such gauge, even though another module
  // does.
  EXPECT_THROW(host.gauge("tarvik_test:probe"), HostError);
  // A name found in only one module still resolves without qualification.
  EXPECT_EQ(host.gauge("probe").name(), "probe");
}

TEST_F(HostTest, WithoutABlockEveryElementIsHiddenAndTheMouseDoesNothing) {
  // The block is withdrawn before the load, so the module's binding at load finds nothing.
  host.withdraw_block();
  load_test_module();
  host.frame();
  // Only elements the frame evaluated are checked; the others have no drawn state to test.
  for (const DrawnElement& e : host.gauge("test_1").elements()) {
    if (e.evaluated) {
      EXPECT_TRUE(e.hidden()) << e.element->resource_id;
    }
  }
  // Writes a tooltip text into the switch record, so the empty tooltip below comes from the
  // missing binding and not from an empty record.
  std::strcpy(host.block().switches[9].text, "Radio altimeter");
  // The area under the point is still reached (count 1), but its handler changes nothing without a
  // block.
  EXPECT_EQ(host.mouse(host.gauge("test_1"), {290, 600}, MOUSE_LEFTSINGLE), 1);
  EXPECT_EQ(host.block().switches[9].value, 0);
  EXPECT_EQ(host.tooltip(host.gauge("test_1"), {290, 600}), "");
}

// ---- Services ---------------------------------------------------------------------------------

TEST_F(HostTest, PanelWindowsFollowTheCallsAndLogThem) {
  PANELS& s = services();
  // Window 0 starts open.
  EXPECT_TRUE(host.window_open(0));
  s.panel_window_toggle(10010);
  EXPECT_TRUE(s.is_panel_window_visible_ident(10010));
  s.panel_window_toggle(10010);
  EXPECT_FALSE(s.is_panel_window_visible_ident(10010));
  s.panel_window_close_ident(0);
  s.panel_window_open_ident(10006);
  // Opening a window that is already open is logged again and leaves it open.
  s.panel_window_open_ident(10006);
  EXPECT_FALSE(host.window_open(0));
  EXPECT_TRUE(host.window_open(10006));
  // The log keeps every window call in order, repeats included.
  EXPECT_EQ(host.take_window_calls(),
            (CallLog{"toggle 10010", "toggle 10010", "close 0", "open 10006", "open 10006"}));
  // take_window_calls empties the log, so a second take returns nothing.
  EXPECT_TRUE(host.take_window_calls().empty());
}

TEST_F(HostTest, KeyEventsAreLoggedInOrder) {
  // The log prints the second argument in decimal: 0x1234 shows as 4660.
  services().trigger_key_event(65715, 0x1234);
  services().send_key_event(65570, 0);
  // Trigger and send calls share one log, in call order, each marked by its kind.
  EXPECT_EQ(host.take_key_events(), (CallLog{"trigger 65715 4660", "send 65570 0"}));
  EXPECT_TRUE(host.take_key_events().empty());
}

// However long the run, a log keeps its latest calls and says once how many it let go.
TEST_F(HostTest, AFullLogKeepsTheLatestCallsAndSaysHowManyWentBefore) {
  // Three calls more than the log keeps, so exactly three are dropped.
  const std::size_t made = kKeptLogCalls + 3;
  for (std::size_t i = 0; i < made; ++i) services().trigger_key_event(static_cast<ID>(i), 0);
  const CallLog log = host.take_key_events();
  // The kept calls plus one notice line at the front.
  ASSERT_EQ(log.size(), kKeptLogCalls + 1);
  EXPECT_EQ(log.front(),
            "(3 earlier calls not kept: the log keeps " + std::to_string(kKeptLogCalls) + ")");
  // Calls 0, 1 and 2 were dropped, so call 3 is the oldest kept.
  EXPECT_EQ(log[1], "trigger 3 0");
  EXPECT_EQ(log.back(), "trigger " + std::to_string(made - 1) + " 0");
  services().panel_window_toggle(10019);
  // The notice is not repeated after a take, and a window call goes to its own log, never to the
  // key log.
  EXPECT_TRUE(host.take_key_events().empty());
  EXPECT_EQ(host.take_window_calls(), CallLog{"toggle 10019"});
}

TEST_F(HostTest, ServicesAreCountedByNameAndAnUnknownNameIsAnError) {
  // Calls with a null record are still counted.
  services().lookup_var(nullptr);
  services().lookup_var(nullptr);
  EXPECT_EQ(host.calls(Service::lookup_var), 2u);
  // Counting by enum and by name reads the same counter.
  EXPECT_EQ(host.calls("lookup_var"), 2u);
  EXPECT_EQ(host.calls("get_units_enum"), 0u);
  // An unknown service name throws rather than counting zero.
  EXPECT_THROW(host.calls("nosuchservice"), HostError);
  // Entry i of kServiceNames names Service i, so the name table and the enum must stay in the same
  // order.
  for (std::size_t i = 0; i < kServiceCount; ++i) {
    EXPECT_EQ(service_named(kServiceNames[i]), static_cast<Service>(i)) << kServiceNames[i];
  }
}

TEST_F(HostTest, NamedVariablesAreFoundRegisteredOnceAndUnregisteredByName) {
  PANELS& s = services();
  // A name that was never registered has no id.
  EXPECT_EQ(s.check_named_variable("QZ3871 anmfrt"), Host::kNoNamedVariable);
  const ID id = s.register_named_variable("QZ3871 anmfrt");
  EXPECT_NE(id, Host::kNoNamedVariable);
  // Registering the same name again returns the existing id rather than making a second variable.
  EXPECT_EQ(s.register_named_variable("QZ3871 anmfrt"), id);
  EXPECT_EQ(s.check_named_variable("QZ3871 anmfrt"), id);

  const ENUM number = s.get_units_enum("number");
  // The value is written in the units whose enum came back from get_units_enum.
  s.set_named_variable_typed_value(id, 1.0, number);
  EXPECT_EQ(s.get_named_variable_typed_value(id, number), 1.0);
  // host.named reads the variable by name and returns an optional that is empty once the variable
  // is gone.
  EXPECT_EQ(host.named("QZ3871 anmfrt"), 1.0);
  EXPECT_STREQ(s.get_name_of_named_variable(id), "QZ3871 anmfrt");

  // The name passed in is the host's own string for this variable, returned by
  // get_name_of_named_variable.
  s.unregister_var_by_name(s.get_name_of_named_variable(id));
  EXPECT_FALSE(host.named("QZ3871 anmfrt").has_value());
  // After unregistration the id no longer has a name.
  EXPECT_EQ(s.get_name_of_named_variable(id), nullptr);
  // A second unregistration, and writes to a variable that is gone, do nothing.
  s.unregister_var_by_name("QZ3871 anmfrt");
  s.set_named_variable_typed_value(id, 2.0, number);
  // A read from a variable that is gone returns 0, and the earlier write of 2 left nothing behind.
  EXPECT_EQ(s.get_named_variable_typed_value(id, number), 0.0);

  const std::string i = std::to_string(id);
  // Every service call is logged, even the ones with no effect. A check that finds nothing logs
  // -1, and "name" appears three times, once for each get_name_of_named_variable call above.
  // host.named adds no entry.
  EXPECT_EQ(host.take_named_variable_calls(),
            (CallLog{"check \"QZ3871 anmfrt\" -1", "register \"QZ3871 anmfrt\" " + i,
                     "register \"QZ3871 anmfrt\" " + i, "check \"QZ3871 anmfrt\" " + i,
                     "units \"number\" 1", "set " + i + " 1 1", "get " + i + " 1", "name " + i,
                     "name " + i, "unregister \"QZ3871 anmfrt\"", "name " + i,
                     "unregister \"QZ3871 anmfrt\"", "set " + i + " 2 1", "get " + i + " 1"}));
  // Taking the log empties it.
  EXPECT_TRUE(host.take_named_variable_calls().empty());
}

TEST_F(HostTest, UnitsHaveDistinctEnumsAndUnknownNamesNone) {
  PANELS& s = services();
  const char* units[] = {"bool",
                         "number",
                         "degree",
                         "radian",
                         "feet per second",
                         "kilometer per hour",
                         "kilometer",
                         "meters per second",
                         "meters",
                         "percent"};
  std::set<ENUM> seen;
  for (const char* unit : units) {
    const ENUM e = s.get_units_enum(unit);
    // -1 is the answer for a unit the host does not know.
    EXPECT_NE(e, -1) << unit;
    seen.insert(e);
  }
  // As many distinct enums as unit names means no two units share one.
  EXPECT_EQ(seen.size(), std::size(units));
  EXPECT_EQ(s.get_units_enum("furlongs"), -1);
}

TEST_F(HostTest, NullNamesAndRecordsFromAModuleAreHarmless) {
  PANELS& s = services();
  // A null name gives the same "none" answers as a name that is not known.
  EXPECT_EQ(s.check_named_variable(nullptr), Host::kNoNamedVariable);
  EXPECT_EQ(s.register_named_variable(nullptr), Host::kNoNamedVariable);
  EXPECT_EQ(s.get_units_enum(nullptr), -1);
  s.unregister_var_by_name(nullptr);
  s.initialize_var(nullptr);
  s.lookup_var(nullptr);
  // A null record together with a real name does nothing.
  s.initialize_var_by_name(nullptr, "OZVQHEAD80L7J0");
  MODULE_VAR var{};
  var.var_ptr = &var;
  s.initialize_var_by_name(&var, nullptr);
  // A null name clears the record's pointer instead of leaving the old one in place.
  EXPECT_EQ(var.var_ptr, nullptr);
}

TEST_F(HostTest, TheBlockIsFoundByNameWhilePublished) {
  MODULE_VAR var{};
  // The block's published name binds the record straight to host.block().
  services().initialize_var_by_name(&var, "OZVQHEAD80L7J0");
  EXPECT_EQ(var.var_ptr, &host.block());
  host.withdraw_block();
  services().initialize_var_by_name(&var, "OZVQHEAD80L7J0");
  // After withdrawal the same lookup clears the pointer.
  EXPECT_EQ(var.var_ptr, nullptr);
}

TEST_F(HostTest, TokenVariablesAreReadAtInitializeAndEveryLookup) {
  host.set_token(354, 3.0);
  MODULE_VAR var{};
  var.id = 354;
  services().initialize_var(&var);
  // initialize_var copies the token's current value into the record.
  EXPECT_EQ(var.var_value.n, 3.0);
  host.set_token(354, 1.0);
  EXPECT_EQ(var.var_value.n, 3.0);  // current only after a lookup
  services().lookup_var(&var);
  EXPECT_EQ(var.var_value.n, 1.0);
  // The lookup moves the previous value into var_old and then stores the new one.
  EXPECT_EQ(var.var_old, 3.0);

  // Ids 0 and 1031 lie outside the token table. Both calls leave the pointer null and overwrite
  // the preset 7 with 0.
  for (ID outside : {0u, 1031u}) {
    MODULE_VAR bad{};
    bad.id = outside;
    bad.var_value.n = 7.0;
    services().initialize_var(&bad);
    services().lookup_var(&bad);
    EXPECT_EQ(bad.var_ptr, nullptr);
    EXPECT_EQ(bad.var_value.n, 0.0);
  }
  // set_token refuses an id outside the table instead of ignoring it.
  EXPECT_THROW(host.set_token(0, 1.0), HostError);
}

TEST(HostLifetime, ServicesCalledWithoutAHostDoNothing) {
  // A module kept resident until the process ends may call them from its
  // static destructors.
  PANELS& s = Host::services();
  // With no host alive, every service returns its "none" answer.
  EXPECT_EQ(s.check_named_variable("QZ3871 anmfrt"), Host::kNoNamedVariable);
  // panel_window_toggle returns 0 when there is no host.
  EXPECT_EQ(s.panel_window_toggle(10010), 0);
  EXPECT_EQ(s.get_name_of_named_variable(1), nullptr);
  s.unregister_var_by_name("QZ3871 anmfrt");
}

TEST(HostLifetime, OnlyOneHostRunsAtATime) {
  Host first;
  // Constructing a second Host while the first is alive throws.
  EXPECT_THROW(Host second, HostError);
}

// ---- Mouse and tooltips -----------------------------------------------------------------------

TEST_F(HostTest, AMoveReachesTheHoverClearAndTheHotspotUnderIt) {
  load_test_module();
  Gauge& g = host.gauge("test_1");
  // values[25] is set to 1 first, so the clear done by the whole-gauge area can be seen.
  host.block().values[25].set(1.0);
  // Over the hotspot: first the whole-gauge clear, then the hotspot.
  EXPECT_EQ(host.mouse(g, {20, 650}, MOUSE_MOVE), 2);
  EXPECT_EQ(value_of(host.block().values[24]), 1.0);
  // The clear zeroed both records and the hotspot then set values[24], so the order of the two
  // areas decides the result.
  EXPECT_EQ(value_of(host.block().values[25]), 0.0);
  // Elsewhere the whole-gauge area clears every hover record.
  EXPECT_EQ(host.mouse(g, {200, 200}, MOUSE_MOVE), 1);
  EXPECT_EQ(value_of(host.block().values[24]), 0.0);
  // Areas that do not register the event, and points outside every area.
  EXPECT_EQ(host.mouse(g, {290, 600}, MOUSE_LEFTRELEASE), 0);
  EXPECT_EQ(host.mouse(g, {600, 800}, MOUSE_LEFTSINGLE), 0);
  // Neither of the last two calls reached the switch's area, so the switch keeps its value.
  EXPECT_EQ(host.block().switches[9].value, 0);
}

// The probe's gauge: a whole-gauge area (201, moves and clicks), and over
// (10, 10)-(29, 29) a control (202, moves and clicks) listed before one that
// takes clicks only (203). Each reports the flags it received.
struct MouseCase {
  const char* name;
  PIXPOINT point;
  FLAGS32 flags;
  // Key-log lines expected, one per area reached and in the order reached. The size of the list is
  // also the expected return value.
  CallLog reached;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const MouseCase& c, std::ostream* out) { *out << c.name; }

// Adds a MouseCase parameter to the fixture's host.
class MouseRule : public HostTest, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseRule, ReachesTheAreasTheRuleNames) {
  host.load("tarvik_host_probe");
  // Drops load-time events, so only the areas' reports remain.
  host.take_key_events();
  const MouseCase& c = GetParam();
  // mouse returns how many areas it reached, which must match the number of reports.
  EXPECT_EQ(host.mouse(host.gauge("probe"), c.point, c.flags), static_cast<int>(c.reached.size()));
  EXPECT_EQ(host.take_key_events(), c.reached);
}

// A move reaches every area that takes moves. A click reaches only the last listed area under the
// point, so 203 wins over 202. Boxes are half-open: x = 30 is past the control's 10 to 29, while x
// = 10 is inside it. Each line shows the flags the area received, in decimal.
INSTANTIATE_TEST_SUITE_P(
    Probe, MouseRule,
    ::testing::Values(
        MouseCase{"move_reaches_every_area_in_list_order",
                  {15, 15},
                  MOUSE_MOVE,
                  {"trigger 201 4194304", "trigger 202 4194304"}},
        MouseCase{"move_outside_the_control", {50, 50}, MOUSE_MOVE, {"trigger 201 4194304"}},
        MouseCase{"click_reaches_the_last_listed_area",
                  {15, 15},
                  MOUSE_LEFTSINGLE,
                  {"trigger 203 536870912"}},
        MouseCase{"click_and_move_is_not_a_move_alone",
                  {15, 15},
                  MOUSE_CLICKS_AND_MOVE,
                  {"trigger 203 2688548864"}},
        MouseCase{"boxes_are_half_open", {30, 15}, MOUSE_RIGHTSINGLE, {"trigger 201 2147483648"}},
        MouseCase{"box_starts_inside", {10, 10}, MOUSE_RIGHTSINGLE, {"trigger 203 2147483648"}},
        MouseCase{"event_nobody_takes", {15, 15}, MOUSE_LEFTRELEASE, {}},
        MouseCase{"outside_the_gauge", {100, 15}, MOUSE_MOVE, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, AreaBoxesNestInTheirParents) {
  load_test_module();
  // The areas carry boxes already moved into gauge coordinates.
  const auto& areas = host.gauge("test_1").mouse_areas();
  // The knob's group at (100, 100) holds halves at (0, 0) and (20, 0) of it.
  const MouseArea* up = nullptr;
  for (const MouseArea& a : areas) {
    // The test module has one area with the up-arrow cursor; the loop keeps the last one it meets.
    if (a.rect->cursor == CURSOR_UPARROW) up = &a;
  }
  ASSERT_NE(up, nullptr);
  // The parent's x of 100 plus the half's offset of 20 gives 120.
  EXPECT_EQ(up->box.x, 120);
  // The parent's y of 100 plus the half's offset of 0 gives 100.
  EXPECT_EQ(up->box.y, 100);
  // A box 20 wide that starts at 120 covers 120 to 139, so 139 is inside.
  EXPECT_TRUE(up->contains({139, 119}));
  // 140 is the first column past the box.
  EXPECT_FALSE(up->contains({140, 119}));
  // The cursor at a point comes from the area that contains it.
  EXPECT_EQ(host.cursor(host.gauge("test_1"), {139, 119}), CURSOR_UPARROW);
}

TEST_F(HostTest, TooltipTextsEndAtTheRecordsBuffer) {
  load_test_module();
  Gauge& g = host.gauge("test_1");
  // Fills the whole text buffer with no terminating zero.
  std::memset(host.block().switches[9].text, 'A', sizeof host.block().switches[9].text);
  // The byte after the buffer is also 'A', so reading past the buffer would make the tooltip
  // longer than the buffer.
  host.block().switches[9].direction = 0x41414141;  // what follows the text is not read
  // 512 'A's is exactly the buffer, so the text stops at its end.
  EXPECT_EQ(host.tooltip(g, {290, 600}), std::string(512, 'A'));
}

struct FormatCase {
  const char* name;
  const char* format;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << '"' << c.format << '"'; }

class TooltipFormat : public ::testing::TestWithParam<FormatCase> {};

// Tooltip callbacks that return fixed texts, or null for no text.
PCSTRINGZ FSAPI first_text(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, PGAUGEHDR) { return "one"; }
PCSTRINGZ FSAPI second_text(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, PGAUGEHDR) { return "two"; }
PCSTRINGZ FSAPI no_text(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, PGAUGEHDR) { return nullptr; }

TEST_P(TooltipFormat, SubstitutesArgumentsByNumber) {
  // Argument 1 gives "one", 2 gives "two", 3 returns null and 4 has no callback.
  const MOUSE_ARG args[] = {{nullptr, 0, first_text},
                            {nullptr, 0, second_text},
                            {nullptr, 0, no_text},
                            {nullptr, 0, nullptr}};
  MOUSERECT r{};
  r.rect_type = MOUSE_RECT_TOOLTIP;
  r.tooltip_format = GetParam().format;
  // Only %1 to %4 refer to an argument; higher numbers fall outside the table.
  r.tooltip_arg_count = 4;
  r.tooltip_args = args;
  // An empty gauge header, handed on to the callbacks.
  GAUGEHDR gauge{};
  // format_tooltip depends only on the record and the header, so no host is needed.
  EXPECT_EQ(format_tooltip(r, gauge), GetParam().expected);
}

// Arguments go by number in any order, and %% gives one percent sign. A null text, a missing
// callback, a number beyond the table or a huge number all give nothing. %0 stays as written, and
// a lone % at the end is kept.
INSTANTIATE_TEST_SUITE_P(
    Formats, TooltipFormat,
    ::testing::Values(FormatCase{"first", "%1!s!", "one"}, FormatCase{"second", "%2!s!", "two"},
                      FormatCase{"in_any_order", "%2!s! and %1!s!", "two and one"},
                      FormatCase{"percent_sign", "100%% %1!s!", "100% one"},
                      FormatCase{"no_text_or_no_callback", "%3!s!|%4!s!", "|"},
                      FormatCase{"beyond_the_table", "%5!s!x", "x"},
                      FormatCase{"huge_number", "%99999999999!s!", ""},
                      FormatCase{"zero_is_no_argument", "%0!s!x", "%0!s!x"},
                      FormatCase{"percent_at_the_end", "50%", "50%"}, FormatCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Drawing ------------------------------------------------------------------------------------

struct NeedleCase {
  const char* name;
  double value;
  double expected_angle;
};

// Value and angle pairs whose angles wrap from 349 back to 48 past twelve o'clock, with 90 at both
// ends.
constexpr NEEDLE_ANGLE kDial[] = {{-30, 90}, {-20, 131}, {-10, 191}, {-5, 231}, {0, 270},
                                  {5, 311},  {10, 349},  {20, 48},   {30, 90}};

void PrintTo(const NeedleCase& c, std::ostream* out) { *out << c.name; }

class NeedleOnClockScale : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(NeedleOnClockScale, PointsAlongTheScaleTheShortWayRound) {
  ELEMENT_HEADER e{};
  e.element_type = ELEMENT_TYPE_NEEDLE;
  // An angle table with no point table.
  e.kind.needle = NEEDLE_FIELDS{{0, 0}, {0, 0}, nullptr, kDial, std::size(kDial), 10};
  DrawnElement d;
  d.element = &e;
  d.value = GetParam().value;
  // Between -30 (90) and -20 (131), the value -25 gives 110.5. For 15, 349 runs the short way to
  // 408 (48 + 360), so halfway is 378.5 and shows as 18.5. For 17: 349 + 0.7 × 59 = 390.3, shown
  // as 30.3. Values outside the table stop at its end angles, 90 here.
  EXPECT_NEAR(d.angle(), GetParam().expected_angle, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Dial, NeedleOnClockScale,
    ::testing::Values(NeedleCase{"first", -30, 90}, NeedleCase{"between", -25, 110.5},
                      NeedleCase{"past_twelve", 15, 18.5}, NeedleCase{"onto_twelve", 17, 30.3},
                      NeedleCase{"last", 30, 90}, NeedleCase{"below_scale", -100, 90},
                      NeedleCase{"above_scale", 1e300, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Needle, PointScaleTurnsTowardsEachPoint) {
  // Points right of, below and left of the centre: 90, 180 and 270 degrees.
  const NONLINEARITY points[] = {{{110, 50}, 0}, {{50, 110}, 10}, {{-10, 50}, 20}};
  ELEMENT_HEADER e{};
  e.element_type = ELEMENT_TYPE_NEEDLE;
  e.kind.needle = NEEDLE_FIELDS{{50, 50}, {0, 0}, points, nullptr, 3, 10};
  DrawnElement d;
  d.element = &e;
  d.value = 5;
  // 5 lies halfway between 0 (90) and 10 (180), which gives 135.
  EXPECT_NEAR(d.angle(), 135, 1e-9);
  d.value = 20;
  // The last point's value gives its angle of 270.
  EXPECT_NEAR(d.angle(), 270, 1e-9);
}

TEST(Needle, WithoutScaleTheValueIsDegreesFromThreeOClock) {
  ELEMENT_HEADER e{};
  e.element_type = ELEMENT_TYPE_NEEDLE;
  DrawnElement d;
  d.element = &e;
  d.value = -90;
  // The angle is value + 90 wrapped into a full turn: -90 gives 0.
  EXPECT_NEAR(d.angle(), 0, 1e-9);
  d.value = 300;
  // 300 + 90 = 390, wrapped to 30.
  EXPECT_NEAR(d.angle(), 30, 1e-9);
  d.value = std::nan("");
  // NaN is passed through instead of being wrapped.
  EXPECT_TRUE(std::isnan(d.angle()));
}

TEST(Icon, FrameIsTheTruncatedValueWithinTheStrip) {
  ELEMENT_HEADER e{};
  e.element_type = ELEMENT_TYPE_ICON;
  e.resource_id = 85001;  // bitmaps by the low 16 bits: 19465 onward
  e.kind.icon.frame_count = 12;
  DrawnElement d;
  d.element = &e;
  // Frames come from truncating the value. Values from 0 up to frame_count − 1 are kept, so 4.5
  // gives 4. 12, any negative value (even -0.5), NaN and huge values give -1, meaning no frame.
  const std::pair<double, int> cases[] = {{0, 0},   {4.5, 4},   {11, 11},           {12, -1},
                                          {-1, -1}, {-0.5, -1}, {std::nan(""), -1}, {1e300, -1}};
  for (auto [value, frame] : cases) {
    d.value = value;
    EXPECT_EQ(d.frame(), frame) << value;
  }
  d.value = 4;
  // The bitmap is the strip's first bitmap plus the frame.
  EXPECT_EQ(d.bitmap(), 19465 + 4);
  d.flags = IMAGE_HIDDEN;
  // A hidden image has no frame, whatever its value.
  EXPECT_EQ(d.frame(), -1);
}

}  // namespace
}  // namespace tarvik::host
