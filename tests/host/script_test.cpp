// Host scripts: a failing expect must fail the run, and a line the host cannot
// carry out must stop it with its line number, never pass silently.
#include "script.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace tarvik::host {
namespace {

struct ScriptCase {
  const char* name;
  const char* script;
  int passed;
  int failed;
  bool stopped;
  const char* reported = "";  // a piece of the report
};

void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

class Script : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Script, CountsAndReports) {
  const ScriptCase& c = GetParam();
  Host host;
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  host.module_dir = dir != nullptr ? dir : ".";
  std::istringstream script(c.script);
  std::ostringstream report;
  const ScriptResult r = run_script(host, script, "case.tht", report);
  EXPECT_EQ(r.passed, c.passed) << report.str();
  EXPECT_EQ(r.failed, c.failed) << report.str();
  EXPECT_EQ(r.stopped, c.stopped) << report.str();
  EXPECT_EQ(r.ok(), !c.stopped && c.failed == 0);
  EXPECT_NE(report.str().find(c.reported), std::string::npos) << report.str();
  EXPECT_NE(report.str().find("expects: " + std::to_string(c.passed) + " passed, " +
                              std::to_string(c.failed) + " failed"),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, Script,
    ::testing::Values(
        ScriptCase{"holding_expect_passes", "set switches[3] 2\nexpect switches[3] == 2\n", 1, 0,
                   false},
        ScriptCase{"false_expect_fails_and_goes_on",
                   "set values[2] 1.5\nexpect values[2] == 2\nexpect values[2] > 1\n", 1, 1, false,
                   "case.tht:2: expect values[2] == 2: got 1.5"},
        ScriptCase{"every_comparison",
                   "set readings[0] 0.1\nexpect readings[0] != 0.2\nexpect readings[0] < 1\n"
                   "expect readings[0] <= 0.1\nexpect readings[0] >= 0.1\n"
                   "expect readings[0] ~= 0.10000001\nexpect readings[0] ~= 0.11\n",
                   5, 1, false},
        ScriptCase{"numbers_hex_nan_and_bools",
                   "set switches[0] 0x7fffffff\nexpect switches[0] == 2147483647\n"
                   "set readings[1] nan\nexpect readings[1] == nan\n"
                   "set switches[1].limited true\nexpect switches[1].limited == 1\n",
                   3, 0, false},
        ScriptCase{"commit_and_limits",
                   "limits switches[4] 0 3\nset switches[4] 4\ncommit switches[4]\n"
                   "expect switches[4] == 3\nexpect switches[4].direction == 1\n"
                   "limits values[50] 0 2 wrap\nset values[50] 3\ncommit values[50]\n"
                   "expect values[50] == 0\n",
                   3, 0, false},
        ScriptCase{
            "texts",
            "set switches[2].text \"Say \\\"hi\\\"\"\nexpect switches[2].text == \"Say "
            "\\\"hi\\\"\"\n"
            "set sound_path_head \"C:\\\\Sound\"\nexpect sound_path_head == \"C:\\\\Sound\"\n"
            "fill switches[2].text B\nexpect switches[2].direction == 0\n",
            3, 0, false},
        ScriptCase{"tokens_and_named_variables",
                   "set named \"QZ3871 anmfrt\" 1\nexpect named \"QZ3871 anmfrt\" == 1\n"
                   "expect named \"qz_3871_p5_303\" absent\nexpect named \"qz_3871_p5_303\" == 0\n",
                   2, 1, false, "got absent"},
        ScriptCase{"empty_logs", "expect windows none\nexpect keys none\nexpect window 0 open\n", 3,
                   0, false},
        ScriptCase{"no_expect_is_no_test", "set switches[3] 2\n", 0, 0, true, "checks nothing"},
        ScriptCase{"unknown_command_stops", "expect windows none\nwiggle\nexpect windows none\n", 1,
                   0, true, "case.tht:2: unknown command 'wiggle'"},
        ScriptCase{"index_beyond_the_array", "set switches[202] 1\n", 0, 0, true,
                   "beyond the array"},
        ScriptCase{"negative_index", "expect values[-1] == 0\n", 0, 0, true, "whole number"},
        ScriptCase{"value_beyond_int32", "set switches[0] 2147483648\n", 0, 0, true,
                   "whole number"},
        ScriptCase{"fraction_into_int", "set switches[0] 0.5\n", 0, 0, true, "whole number"},
        ScriptCase{"unclosed_quote", "set switches[0].text \"open\n", 0, 0, true,
                   "no closing quote"},
        ScriptCase{"unknown_field", "expect switches[0].colour == 1\n", 0, 0, true,
                   "no record field"},
        ScriptCase{"unknown_gauge", "frame p0_2\n", 0, 0, true, "no loaded module"},
        ScriptCase{"missing_module", "load tarvik_nothing\n", 0, 0, true, "cannot load"},
        ScriptCase{"element_before_frame",
                   "load tarvik_test\nexpect element test_1 1001 frame == 0\n", 0, 0, true,
                   "run frame first"},
        ScriptCase{"mouse_that_reaches_nothing", "load tarvik_test\nclick test_1 600 800\n", 0, 0,
                   true, "no mouse area"},
        ScriptCase{
            "elements_by_index_and_resource",
            "load tarvik_test\nframe\nexpect element test_1 #1 frame == 0\n"
            "expect element test_1 1001 bitmap == 1001\nexpect element test_1 #9 value == 0\n",
            2, 0, true, "has 9 elements"},
        ScriptCase{"key_events_with_hex_values",
                   "expect keys none\nexpect keys trigger 65715 0x1234\n", 1, 1, false,
                   "got none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptTexts, ATextLongerThanTheRecordsBufferStopsTheScript) {
  Host host;
  std::istringstream script("set switches[0].text \"" + std::string(512, 'x') + "\"\n");
  std::ostringstream report;
  EXPECT_TRUE(run_script(host, script, "case.tht", report).stopped);
  EXPECT_NE(report.str().find("at most 511"), std::string::npos) << report.str();
  EXPECT_EQ(host.block().switches[0].text[0], '\0');
}

}  // namespace
}  // namespace tarvik::host
