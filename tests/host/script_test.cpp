// Host scripts: a failing expect must fail the run, a line the host cannot carry
// out must stop it with its line number, and print lines must keep their form.
#include "script.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace tarvik::host {
namespace {

// Scripts load modules from TARVIK_MODULE_DIR when it is set, and from the current directory
// otherwise, so the `load` cases depend on where the test runs.
std::filesystem::path module_dir() {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  return dir != nullptr ? dir : ".";
}

// Keeps the result together with both captured streams, so each assertion can print the report
// when it fails.
struct ScriptRun {
  ScriptResult result;
  std::string printed;
  std::string report;
};

// Sets the module directory before the script runs, then feeds the text as an in-memory stream
// named "case.tht". Every report line the cases match, such as "case.tht:2: ...", carries that
// name. The cases show that print and say output lands in `printed`, while errors and the
// "expects:" summary land in `report`.
ScriptRun run(Host& host, const std::string& text) {
  host.module_dir = module_dir();
  std::istringstream script(text);
  std::ostringstream out;
  std::ostringstream report;
  ScriptRun r;
  r.result = run_script(host, script, "case.tht", out, report);
  r.printed = out.str();
  r.report = report.str();
  return r;
}

// One table row: the script, the expected counts of passed and failed expects, and whether a line
// must stop the run.
struct ScriptCase {
  const char* name;
  const char* script;
  int passed;
  int failed;
  bool stopped;
  // The default empty piece matches any report, because find of an empty string returns 0, so rows
  // that leave it out skip this check.
  const char* reported = "";      // a piece of the report
  const char* printed = nullptr;  // the whole print output, where it matters
};

// GoogleTest prints the parameter with this in failure messages; only the name is shown, not the
// whole script.
void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.name; }

// An empty fixture that only fixes the parameter type.
class Script : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(Script, CountsReportsAndPrints) {
  const ScriptCase& c = GetParam();
  Host host;
  const ScriptRun r = run(host, c.script);
  // Counts are traced per expect. In equal_within_a_billionth, 0.1 against 0.1000000009 differs by
  // 9e-10 and passes. Against 0.100000002 it differs by 2e-9, so `!=` passes and `==` fails. `inf
  // == inf` passes, which gives 3 passed and 1 failed.
  EXPECT_EQ(r.result.passed, c.passed) << r.report;
  EXPECT_EQ(r.result.failed, c.failed) << r.report;
  EXPECT_EQ(r.result.stopped, c.stopped) << r.report;
  // ok() must hold exactly when nothing stopped and no expect failed. A failed expect alone, with
  // the run going on, still makes ok() false.
  EXPECT_EQ(r.result.ok(), !c.stopped && c.failed == 0);
  EXPECT_NE(r.report.find(c.reported), std::string::npos) << r.report;
  // The summary line appears in every report, including stopped runs, with the same counts as the
  // result.
  EXPECT_NE(r.report.find("expects: " + std::to_string(c.passed) + " passed, " +
                          std::to_string(c.failed) + " failed"),
            std::string::npos);
  // The "stopped at line" text must appear if and only if the row expects a stop.
  EXPECT_EQ(r.report.find("case.tht: stopped at line ") != std::string::npos, c.stopped)
      << r.report;
  // Rows that leave `printed` null do not compare print output at all; rows that set it compare it
  // in full.
  if (c.printed != nullptr) {
    EXPECT_EQ(r.printed, c.printed);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Script,
    ::testing::Values(
        ScriptCase{"holding_expect_passes", "set switches[3] 2\nexpect switches[3] == 2\n", 1, 0,
                   false},
        ScriptCase{"false_expect_fails_and_goes_on",
                   "set values[2] 1.5\nexpect values[2] == 2\nexpect values[2] > 1\n", 1, 1, false,
                   "case.tht:2: expect values[2] == 2: got 1.5"},
        ScriptCase{"equal_within_a_billionth",
                   "set readings[0] 0.1\nexpect readings[0] == 0.1000000009\n"
                   "expect readings[0] != 0.100000002\nexpect readings[0] == 0.100000002\n"
                   "set readings[1] inf\nexpect readings[1] == inf\n",
                   3, 1, false, "got 0.1"},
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
            "text switches[2] \"Say \\\"hi\\\"\"\nexpect switches[2].text == \"Say "
            "\\\"hi\\\"\"\n"
            "text sound_path_head \"C:\\\\Sound\"\nexpect sound_path_head == \"C:\\\\Sound\"\n"
            "fill switches[2] B\nexpect switches[2].direction == 0\n",
            3, 0, false},
        ScriptCase{
            "named_variables",
            "set named \"QZ3871 anmfrt\" 1\nexpect named \"QZ3871 anmfrt\" == 1\n"
            "expect named \"qz_3871_p5_303\" == absent\nexpect named \"qz_3871_p5_303\" == 0\n"
            "expect named \"QZ3871 anmfrt\" == absent\nexpect named \"QZ3871 anmfrt\" != absent\n"
            "print namedvar \"QZ3871 anmfrt\"\nprint namedvar \"qz_3871_p5_303\"\n",
            3, 2, false, "got absent", "\"QZ3871 anmfrt\" value=1\n\"qz_3871_p5_303\" absent\n"},
        ScriptCase{"empty_logs",
                   "expect windowcalls == \"\"\nexpect keys == \"\"\nexpect namedvarcalls == \"\"\n"
                   "expect window 0 == 1\n",
                   4, 0, false},
        ScriptCase{"windows",
                   "window open 10002\nwindow open 10003\nexpect window 10002 == 1\n"
                   "expect window 10003 == 1\nprint windows\nwindow close 10002\n"
                   "window close 10003\nexpect window 10002 == 0\nexpect window 10003 == 0\n"
                   "print windows\nprint windowlog\n",
                   4, 0, false, "",
                   "0 (main panel), 10002 (lights), 10003 (GPS)\n0 (main panel)\n"},
        ScriptCase{"print_only_script_passes", "set switches[3] 2\nprint switches[3].value\n", 0, 0,
                   false, "", "switches[3].value=2\n"},
        ScriptCase{"print_forms",
                   "set switches[7] 1\nset switches[7].previous 1\nset switches[7].direction 1\n"
                   "set switches[7].sound_direction 1\nprint switches[7]\n"
                   "set readings[1] 0.1\nset readings[1].min -2.5\nprint readings[1]\n"
                   "print values[3].previous\ntext values[0] \"a\\\"b\\tc\\x01\"\n"
                   "print values[0].text\nprint sound_path_head\n",
                   0, 0, false, "",
                   "switches[7] value=1 previous=1 old=0 min=0 max=0 direction=1 "
                   "sound_direction=1 limited=0 wraps=0\n"
                   "readings[1] value=0.1 previous=0 old=0 min=-2.5 max=0 direction=0 "
                   "sound_direction=0 limited=0 wraps=0\n"
                   "values[3].previous=0\nvalues[0].text=\"a\\\"b\\tc\\x01\"\n"
                   "sound_path_head=\"\"\n"},
        ScriptCase{"comments",
                   "# a whole line\nset switches[0] 1 # after a line\n"
                   "set switches[1] 2 #2 is no element here\nset switches[2] 3#glued\n"
                   "expect switches[1] == 2 #3\nexpect switches[2] == 3\n",
                   2, 0, false},
        ScriptCase{"numbered_word_only_where_an_index_goes", "set switches[0] #1\n", 0, 0, true,
                   "usage: set"},
        ScriptCase{"unknown_verb_stops",
                   "expect windowcalls == \"\"\nwiggle\nexpect windowcalls == \"\"\n", 1, 0, true,
                   "case.tht:2: unknown verb 'wiggle'"},
        ScriptCase{"the_summary_counts_the_command_lines_not_run",
                   "set switches[0] 1\nwiggle\n# a comment\n\n  \nframe\n  set switches[1] 1 # c\n",
                   0, 0, true, "case.tht: stopped at line 2, 2 lines not run; expects: 0 passed"},
        ScriptCase{"a_line_that_fails_prints_nothing",
                   "print switches[9].value\nprint switches[9].valu\n", 0, 0, true,
                   "no record field 'valu'", "switches[9].value=0\n"},
        ScriptCase{"say_prints_its_text", "say \"The switch:\"\nsay\nsay \"\\\"on\\\"\"\n", 0, 0,
                   false, "", "The switch:\n\n\"on\"\n"},
        ScriptCase{"say_takes_a_quoted_text", "say hello\n", 0, 0, true, "usage: say"},
        ScriptCase{"unknown_service_is_an_error", "expect calls nosuchservice == 0\n", 0, 0, true,
                   "no host service 'nosuchservice'"},
        ScriptCase{"unknown_cursor_name_is_an_error",
                   "load tarvik_test\nexpect cursor test_1 600 800 == none\n"
                   "expect cursor test_1 600 800 != hnd\n",
                   1, 0, true, "'hnd' is none of: none normal up down left right hand"},
        ScriptCase{"usage_texts_list_every_form", "print\n", 0, 0, true,
                   "namedvarcalls|namedvarlog|playing|reached|sounds|thread-calls-off|tooltip|"},
        ScriptCase{"expect_usage_lists_every_comparison", "expect switches[0]\n", 0, 0, true,
                   "sounds|thread-calls-off|tooltip|window|windowcalls ... ==|!=|<|<=|>|>=|~= "},
        ScriptCase{"quoted_verb_is_unknown", "\"load\" tarvik_test\n", 0, 0, true,
                   "unknown verb 'load'"},
        ScriptCase{"expect_without_comparison", "expect switches[0] ==\n", 0, 0, true, "usage"},
        ScriptCase{"text_compared_with_a_number", "expect switches[0] == \"0\"\n", 0, 0, true,
                   "not with a quoted text"},
        ScriptCase{"index_beyond_the_array", "set switches[202] 1\n", 0, 0, true,
                   "beyond the array"},
        ScriptCase{"negative_index", "expect values[-1] == 0\n", 0, 0, true, "whole number"},
        ScriptCase{"value_beyond_int32", "set switches[0] 2147483648\n", 0, 0, true,
                   "whole number"},
        ScriptCase{"fraction_into_int", "set switches[0] 0.5\n", 0, 0, true, "whole number"},
        ScriptCase{"nan_into_int", "set switches[0] nan\n", 0, 0, true, "whole number"},
        ScriptCase{"text_into_a_number_field", "text switches[0].min \"x\"\n", 0, 0, true,
                   "holds a number"},
        ScriptCase{"unquoted_text", "text switches[0] plain\n", 0, 0, true, "quoted text"},
        ScriptCase{"unclosed_quote", "text switches[0] \"open\n", 0, 0, true, "no closing quote"},
        ScriptCase{"unknown_field", "expect switches[0].colour == 1\n", 0, 0, true,
                   "no record field"},
        ScriptCase{"too_many_frames", "frame 1e300\n", 0, 0, true, "whole number"},
        ScriptCase{"number_beyond_a_double", "set values[2] 1\nset values[2] -1e400\n", 0, 0, true,
                   "'-1e400' is beyond the range of a double (inf is infinity)"},
        ScriptCase{"compared_with_a_number_beyond_a_double", "expect values[2] < 1e400\n", 0, 0,
                   true, "'1e400' is beyond the range of a double"},
        ScriptCase{"infinity_written_as_a_word",
                   "set values[2] -inf\nexpect values[2] < -1e308\nset values[3] 1e-400\n"
                   "expect values[3] == 0\n",
                   2, 0, false},
        ScriptCase{"unknown_gauge", "draw p0_2\n", 0, 0, true, "no loaded module"},
        ScriptCase{"missing_module", "load tarvik_nothing\n", 0, 0, true, "cannot load"},
        ScriptCase{"element_before_frame", "load tarvik_test\nexpect element test_1 1 frame == 0\n",
                   0, 0, true, "run frame first"},
        ScriptCase{"unknown_mouse_event", "load tarvik_test\nmouse test_1 10 10 sideways\n", 0, 0,
                   true, "no mouse event"},
        ScriptCase{"point_not_a_number", "load tarvik_test\nclick test_1 nan 10\n", 0, 0, true,
                   "whole number"},
        ScriptCase{"mouse_that_reaches_nothing_does_nothing",
                   "load tarvik_test\nclick test_1 600 800\nexpect switches[9] == 0\n", 1, 0,
                   false},
        ScriptCase{"areas_an_event_would_reach",
                   "load tarvik_test\nexpect reached test_1 600 800 left == 0\n"
                   "expect reached test_1 20 650 move == 2\n"
                   "expect reached test_1 20 650 0xA0000000 == 1\nexpect values[24] == 0\n",
                   4, 0, false},
        ScriptCase{"elements_by_drawing_order",
                   "load tarvik_test\nframe\nexpect element test_1 1 frame == 0\n"
                   "expect element test_1 1 bitmap == 1001\nprint element test_1 6\n"
                   "expect element test_1 9 value == 0\n",
                   2, 0, true, "has 9 elements", "test_1[6] value=0 flags=0x3\n"},
        ScriptCase{"text_element_prints_its_text",
                   "load tarvik_host_probe\nframe\nprint element probe 6\n"
                   "expect element probe 6 text == \"A \\\"b\\\"\"\n",
                   1, 0, false, "", "probe[6] value=0 flags=0x7 text=\"A \\\"b\\\"\"\n"},
        ScriptCase{
            "logs_are_taken_by_each_print_or_check",
            "load tarvik_test\nclick test_1 20 650\nprint windowlog\n"
            "expect windowcalls == \"\"\nclick test_1 20 650\n"
            "expect windowcalls == \"close 10002,close 0,open 10006\"\n"
            "expect windowcalls == \"\"\n"
            "click test_1 20 650\nexpect windowcalls == \"close 10002,close 0,open 10006\"\n",
            4, 0, false, "",
            "close 10002 (lights)\nclose 0 (main panel)\nopen 10006 (left wall view)\n"},
        ScriptCase{"key_log_lines",
                   "load tarvik_host_probe\nprint keys\nmouse probe 15 15 move\n"
                   "expect keys == \"trigger 201 4194304,trigger 202 4194304\"\n",
                   1, 0, false, "",
                   "trigger 1 0\ntrigger 100 0\ntrigger 101 0\ntrigger 102 0\ntrigger 103 0\n"
                   "trigger 104 0\ntrigger 105 0\n"},
        ScriptCase{"frames_of_every_gauge_or_some",
                   "load tarvik_host_probe\nframe 3\nexpect calls element_list_plot == 6\n"
                   "frame 0\ndraw probe\nexpect calls element_list_plot == 7\n"
                   "draw probe\ndraw probe test_1\ndraw probe test_1\n"
                   "expect calls element_list_plot == 12\n",
                   3, 0, false},
        ScriptCase{"gauge_names_shared_by_two_modules",
                   "load tarvik_test\nload tarvik_host_probe\nframe\n"
                   "expect element tarvik_host_probe:test_1 0 bitmap == 6000\n"
                   "expect element tarvik_test:test_1 0 bitmap == 1000\n"
                   "expect element test_1 0 value == 0\n",
                   2, 0, true, "name it MODULE:test_1"}),
    [](const auto& info) { return std::string(info.param.name); });

// 512 characters is one more than the report's limit of 511. The record's text must stay empty
// afterwards, so a refused text line writes nothing into the block.
TEST(ScriptTexts, ATextLongerThanTheRecordsBufferStopsTheScript) {
  Host host;
  const ScriptRun r = run(host, "text switches[0] \"" + std::string(512, 'x') + "\"\n");
  EXPECT_TRUE(r.result.stopped);
  EXPECT_NE(r.report.find("at most 511"), std::string::npos) << r.report;
  EXPECT_EQ(host.block().switches[0].text[0], '\0');
}

// Hex numbers are accepted here too: 0x10 reads as 16. The same host then runs a separate script
// whose token number 1031 is refused, and that stops the run.
TEST(ScriptHostVariables, HostvarSetsTheToken) {
  Host host;
  EXPECT_TRUE(run(host, "hostvar 354 2\nhostvar 355 0x10\n").result.ok());
  EXPECT_EQ(host.token(354), 2.0);
  EXPECT_EQ(host.token(355), 16.0);
  EXPECT_TRUE(run(host, "hostvar 1031 1\n").result.stopped);
}

// The inner braces end the first host before the second is made, so each script starts from a
// fresh host. With the block withdrawn before loading, element 1 of test_1 reports hidden. `block
// on` before the load brings it back.
TEST(ScriptBlock, NoblockWithdrawsTheBlockForLaterLoads) {
  {
    Host host;
    EXPECT_TRUE(run(host, "noblock\nload tarvik_test\nframe\nexpect element test_1 1 hidden == 1\n")
                    .result.ok());
  }
  Host host;
  EXPECT_TRUE(run(host,
                  "noblock\nblock on\nload tarvik_test\nframe\n"
                  "expect element test_1 1 hidden == 0\n")
                  .result.ok());
}

// The script in the form outside checks use: it must pass and print exactly
// what its .out file holds.
TEST(ContractScript, PassesAndPrintsItsOutFile) {
  // TARVIK_HOST_SCRIPTS comes from the build. The ASSERT ends the test if either file cannot be
  // opened, so an empty stream is never compared.
  const std::filesystem::path dir = TARVIK_HOST_SCRIPTS;
  std::ifstream script(dir / "contract_verbs.tht");
  std::ifstream expected(dir / "contract_verbs.out");
  ASSERT_TRUE(script && expected);
  std::stringstream script_text;
  script_text << script.rdbuf();
  std::stringstream expected_text;
  expected_text << expected.rdbuf();
  Host host;
  // Each whole file is read through rdbuf and run as one script.
  const ScriptRun r = run(host, script_text.str());
  EXPECT_TRUE(r.result.ok()) << r.report;
  // Requiring more than 30 passed expects keeps a truncated or emptied script from passing on
  // print output alone.
  EXPECT_GT(r.result.passed, 30);
  EXPECT_EQ(r.printed, expected_text.str());
}

// The project's scripts teach the language by example, so they use only its
// current forms; older_forms.tht alone keeps each older form, beside the line it
// stands for. Each older form is found by a pattern over a line's code (its
// comment removed), and every pattern must find its form in older_forms.tht.
TEST(ProjectScripts, UseOnlyTheCurrentForms) {
  // Pairs a readable name, used in failure messages, with the pattern that finds the form in a
  // line's code.
  struct OlderForm {
    const char* name;
    std::regex pattern;
  };
  // Each pattern must match only inside older_forms.tht and must match there at least once. A
  // pattern that never matches anything fails the final loop.
  const OlderForm older_forms[] = {
      {"#N as an element index", std::regex(R"(\belement\s+\S+\s+#\d)")},
      {"MODULE/GAUGE", std::regex(R"(^\s*(draw|mouse|click|service|dump)\s+[^\s"]*/|)"
                                  R"(\b(element|tooltip|cursor|reached)\s+[^\s"]*/)")},
      {"block off", std::regex(R"(^\s*block\s+off\b)")},
      {"set REC.text", std::regex(R"(^\s*set\s+\S+\.text\s)")},
      {"set token", std::regex(R"(^\s*set\s+token\s)")},
      {"window IDENT open|closed", std::regex(R"(^\s*window\s+\S+\s+(open|closed)\b)")},
      {"frame GAUGE", std::regex(R"(^\s*frame\s+[^\s\d])")},
      {"frames", std::regex(R"(^\s*frames\b)")},
      {"press, release, drag, repeat, move",
       std::regex(R"(^\s*(press|release|drag|repeat|move)\b)")},
      {"expect window IDENT open|closed",
       std::regex(R"(^\s*expect\s+window\s+\S+\s+(open|closed)\b)")},
      {"expect windows", std::regex(R"(^\s*expect\s+windows\b)")},
      {"expect keys without ==", std::regex(R"(^\s*expect\s+keys\s+[^\s=!])")},
      {"expect named \"NAME\" absent", std::regex(R"(^\s*expect\s+named\s+"[^"]*"\s+absent\b)")},
      {"expect thread-calls-off MODULE", std::regex(R"(^\s*expect\s+thread-calls-off\s+\S+\s*$)")},
  };
  // The code of a line: up to a # that is outside quotes and not a #N word.
  const auto code_of = [](const std::string& line) {
    // Tracks whether the scan is inside a quoted text, so a # inside quotes is kept.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // A backslash inside quotes skips the next character, so an escaped quote like \" does not
      // end the text.
      if (quoted && line[i] == '\\') {
        ++i;
      } else if (line[i] == '"') {
        quoted = !quoted;
      } else if (!quoted && line[i] == '#' &&
                 !(i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
        // A # directly followed by a digit is kept as code. In `element p0_2 #3 # note`, the cut
        // falls at "# note", leaving "element p0_2 #3 ", which the first pattern matches.
        return line.substr(0, i);
      }
    }
    return line;
  };
  // One flag per form, set when any scanned line anywhere shows it.
  std::vector<bool> shown(std::size(older_forms), false);
  int scripts = 0;
  const std::filesystem::path project = TARVIK_PROJECT_DIR;
  // Both folders are walked recursively, and only files ending in .tht are read.
  for (const char* folder : {"examples", "tests"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project / folder)) {
      if (entry.path().extension() != ".tht") continue;
      ++scripts;
      // Any file whose stem is older_forms is exempt, in whichever folder it sits.
      const bool keeps_older_forms = entry.path().stem() == "older_forms";
      std::ifstream script(entry.path());
      std::string line;
      // Line numbers start at 1, matching how an editor counts them in the failure message.
      for (int number = 1; std::getline(script, line); ++number) {
        const std::string code = code_of(line);
        for (std::size_t f = 0; f < std::size(older_forms); ++f) {
          // A line is checked against every pattern, so one line showing two older forms reports
          // both.
          if (!std::regex_search(code, older_forms[f].pattern)) continue;
          shown[f] = true;
          // EXPECT rather than ASSERT, so every offending line in every script is reported in one
          // run.
          EXPECT_TRUE(keeps_older_forms)
              << std::filesystem::relative(entry.path(), project).string() << ':' << number
              << ": the older form " << older_forms[f].name << ": " << line;
        }
      }
    }
  }
  // Guards against a scan that finds too few scripts and so passes without checking anything real.
  EXPECT_GT(scripts, 100);
  // A pattern that matched nowhere, in older_forms.tht included, fails here with its name.
  for (std::size_t f = 0; f < std::size(older_forms); ++f) {
    EXPECT_TRUE(shown[f]) << "older_forms.tht does not show " << older_forms[f].name;
  }
}

// Another part of the stand-in adds its own verbs, subjects and prints.
TEST(ScriptRegistry, AddedVerbsRunBesideTheBuiltIns) {
  // The registry is process-wide. The counters and the registration are static, so the lambda
  // below runs once per process. A repeated test therefore does not add the same names again.
  static int rounds = 0;
  static int started = 0;
  static const bool registered = [] {
    ScriptVerbs& verbs = ScriptVerbs::registry();
    // Adds the second word, read as a whole number from 0 to 10, to rounds.
    verbs.add_verb("registry_test_count", [](ScriptLine& line) {
      line.want(2, 2, "registry_test_count <n>");
      rounds += static_cast<int>(integer_of(line.words()[1], 0, 10));
    });
    verbs.add_subject(
        "registry_test_sound",
        [](ScriptLine&, std::span<const Word> args) {
          // Yields 1 only for exactly one argument "#4098". This shows that a #N word after a
          // subject reaches it as an argument rather than being cut off as a comment.
          return ScriptValue::of(args.size() == 1 && args[0].text == "#4098");
        },
        0);
    verbs.add_print("registry_test_rounds",
                    [](ScriptLine& line, std::span<const Word>) { line.out << rounds << '\n'; });
    // Each frame bumps rounds. `registry_test_count 3` followed by `frame 2` gives 3 + 2 = 5,
    // which is why the print must show "5".
    verbs.after_frame([](Host&) { ++rounds; });
    // Runs once per script run, so one call to run leaves started at 1.
    verbs.before_script([](Host&) { ++started; });
    return true;
  }();
  ASSERT_TRUE(registered);
  // Adding a verb under a built-in name must throw std::logic_error rather than replace it.
  EXPECT_THROW(ScriptVerbs::registry().add_verb("frame", [](ScriptLine&) {}), std::logic_error);
  // The hooks stay registered for the whole process, and other tests' runs can bump these
  // counters. Both are reset right before the run under test.
  rounds = 0;
  started = 0;

  Host host;
  // The last line's "#4098" follows a complete set, so it is a comment there. That is why only the
  // one expect counts as passed.
  const ScriptRun r = run(host,
                          "registry_test_count 3\nframe 2\nprint registry_test_rounds\n"
                          "expect registry_test_sound #4098 == 1\nset switches[0] 1 #4098\n");
  EXPECT_TRUE(r.result.ok()) << r.report;
  EXPECT_EQ(r.result.passed, 1);
  EXPECT_EQ(r.printed, "5\n");
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace tarvik::host
