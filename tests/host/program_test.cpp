// tarvik-host as outside checks run it: exit codes, what goes to standard output,
// and `describe`'s JSON, read back with a small reader of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <variant>

#include "script.h"

namespace tarvik::host {
namespace {

// ---- Running the program ----------------------------------------------------------------------

struct Outcome {
  // Stays -1 when the program did not exit normally.
  int exit_code = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Absolute: the program runs in a folder of its own.
std::filesystem::path module_dir() {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  // Resolved against the test's working directory before the command changes into the scratch
  // folder.
  return std::filesystem::absolute(dir != nullptr ? dir : ".");
}

// Runs `tarvik-host ARGUMENTS` in a scratch folder holding case.tht (and
// second.tht); `input` is its standard input.
Outcome run_program(const std::string& arguments, const std::string& script = "",
                    const std::string& second_script = "", const std::string& input = "") {
  // Each test, and each parameter case, gets its own folder under gtest's temporary directory. The
  // folder is reused as it stands, and its files are rewritten on every call.
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(dir);
  // Both scripts and the input are always written, empty when not given, so a case can name either
  // script.
  std::ofstream(dir / "case.tht") << script;
  std::ofstream(dir / "second.tht") << second_script;
  std::ofstream(dir / "input") << input;
  // Paths are quoted, but the arguments are not, so they split on spaces. The module folder always
  // comes after them, so a case's own --modules comes first.
  const std::string command = "cd '" + dir.string() + "' && '" TARVIK_HOST_PROGRAM "' " +
                              arguments + " --modules '" + module_dir().string() +
                              "' <input >out 2>err";
  // std::system returns a wait status, not the exit code.
  const int status = std::system(command.c_str());
  Outcome o;
  // The status is turned into the exit code only for a normal exit.
  o.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = read_file(dir / "out");
  o.err = read_file(dir / "err");
  return o;
}

struct ProgramCase {
  const char* name;
  const char* arguments;
  const char* script;
  int exit_code;
  const char* out;       // the whole standard output
  const char* err = "";  // a piece of the error output
  // Text fed to the program's standard input.
  const char* input = "";
  // Written to second.tht, for cases that run two scripts.
  const char* second_script = "";
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class Program : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(Program, ExitsAndPrints) {
  const ProgramCase& c = GetParam();
  const Outcome o = run_program(c.arguments, c.script, c.second_script, c.input);
  // The error output is printed on failure to show why the exit code differs.
  EXPECT_EQ(o.exit_code, c.exit_code) << o.err;
  EXPECT_EQ(o.out, c.out);
  // err is matched as a substring, so the default empty piece matches any error output.
  EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
}

// Exit 0 means success. Exit 1 means a script line or expect failed, or a module would not load.
// Exit 2 means the program refused the command line, including a script it cannot read. In
// each_script_on_a_fresh_host the second script still runs after the first fails and prints 0
// despite the first one's set.
INSTANTIATE_TEST_SUITE_P(
    Runs, Program,
    ::testing::Values(
        ProgramCase{"print_only_script", "run case.tht", "set switches[3] 2\nprint switches[3]\n",
                    0,
                    "switches[3] value=2 previous=0 old=0 min=0 max=0 direction=0 "
                    "sound_direction=0 limited=0 wraps=0\n"},
        ProgramCase{"holding_expects", "run case.tht",
                    "set switches[3] 2\nexpect switches[3] == 2\n", 0, "",
                    "case.tht: expects: 1 passed, 0 failed"},
        ProgramCase{"failed_expect", "run case.tht",
                    "set switches[3] 2\nexpect switches[3] == 1\nprint switches[3].value\n", 1,
                    "switches[3].value=2\n", "case.tht:2: expect switches[3] == 1: got 2"},
        ProgramCase{"unknown_verb", "run case.tht", "print switches[3].value\nwiggle 3\n", 1,
                    "switches[3].value=0\n", "case.tht:2: unknown verb 'wiggle'"},
        ProgramCase{"line_that_cannot_run", "run case.tht", "load tarvik_test\nclick test_9 1 1\n",
                    1, "", "case.tht:2: no loaded module has a gauge test_9"},
        ProgramCase{"standard_input", "run -", "", 0, "switches[1].value=0\n", "",
                    "print switches[1].value\n"},
        ProgramCase{"standard_input_failing", "run -", "", 1, "", "-:1: expect",
                    "expect switches[1] == 1\n"},
        ProgramCase{"each_script_on_a_fresh_host", "run case.tht second.tht",
                    "set switches[1] 1\nexpect switches[1] == 2\n", 1, "switches[1].value=0\n",
                    "case.tht:2:", "", "print switches[1].value\n"},
        ProgramCase{"missing_script", "run case.tht nowhere.tht", "print switches[1].value\n", 2,
                    "", "cannot read the script nowhere.tht: No such file or directory"},
        ProgramCase{"folder_as_a_script", "run .", "", 2, "",
                    "cannot read the script .: it is a folder, not a script"},
        ProgramCase{"missing_module", "describe tarvik_nothing", "", 1, "",
                    "tarvik_nothing.so: cannot open shared object file"},
        // A module folder that is not there stops the command line before any line runs.
        ProgramCase{"missing_module_folder", "run --modules nowhere case.tht", "say \"ran\"\n", 2,
                    "", "tarvik-host: the module folder nowhere does not exist"},
        ProgramCase{"module_folder_that_is_a_file", "dump --modules case.tht tarvik_test",
                    "say \"ran\"\n", 2, "", "the module folder case.tht is not a folder"},
        ProgramCase{"describe_one_module_only", "describe tarvik_test tarvik_test", "", 2, "",
                    "describe takes one module, not 2"},
        ProgramCase{"unknown_command", "frobnicate case.tht", "", 2, "",
                    "tarvik-host: unknown command 'frobnicate'\n(tarvik-host --help"},
        ProgramCase{"unknown_option", "run --frob case.tht", "", 2, "", "unknown option '--frob'"},
        ProgramCase{"run_option_elsewhere", "describe --audio-out x.wav tarvik_test", "", 2, "",
                    "option --audio-out belongs to run, not describe"},
        ProgramCase{"run_without_script", "run", "", 2, "", "run needs a script"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program as a newcomer runs it: no --modules and no TARVIK_MODULE_DIR, from
// a folder of its own holding case.tht and a folder sub/ with sub.tht.
TEST(CommandLine, AsANewcomerRunsIt) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "newcomer";
  // sub/sounds exists, so the first soundroot in sub.tht succeeds and the one naming nowhere
  // fails.
  std::filesystem::create_directories(dir / "sub" / "sounds");
  std::ofstream(dir / "case.tht") << "load tarvik_test\nframe\nprint element test_1 0\n";
  // Paths in a script are the script's own folder's.
  std::ofstream(dir / "sub" / "sub.tht") << "soundroot sounds\nsay \"found\"\nsoundroot nowhere\n";
  // A module path relative to the folder without ".so", to check that describe and dump accept a
  // path as well as a bare name.
  const std::string modules =
      std::filesystem::relative(module_dir(), dir).string() + "/tarvik_test";
  struct Case {
    std::string arguments;
    int exit_code;
    const char* out;  // a piece of the standard output
    const char* err;  // a piece of the error output
  };
  for (const Case& c : {
           Case{"describe tarvik_test", 0, "{\"module\": \"tarvik_test\"", ""},
           Case{"run case.tht", 0, "test_1[0] value=0 flags=0x3", ""},
           Case{"describe " + modules, 0, "{\"module\": \"tarvik_test\"", ""},
           Case{"dump " + modules + ".so", 0, "test_1", ""},
           Case{"--help", 0, "tarvik-host run [--modules DIR] [--audio-out FILE.wav]", ""},
           Case{"-h", 0, "  --dsound-log FILE", ""},
           Case{"run --help", 0, "SCRIPT - reads a script from standard input", ""},
           Case{"", 2, "", "tarvik-host: no command given"},
           Case{"run case.tht --audio-out", 2, "", "option --audio-out needs a value"},
           Case{"run sub/sub.tht", 1, "found\n", "sub/sub.tht:3: soundroot: no folder "},
       }) {
    // TARVIK_MODULE_DIR is removed and no --modules is passed, so the program must find the
    // modules with neither.
    const std::string command = "cd '" + dir.string() + "' && env -u TARVIK_MODULE_DIR '" +
                                TARVIK_HOST_PROGRAM "' " + c.arguments + " >out 2>err";
    const int status = std::system(command.c_str());
    const std::string err = read_file(dir / "err");
    // One check for a normal exit with the expected code, since a crash gives no code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit_code)
        << c.arguments << ": " << err;
    EXPECT_NE(read_file(dir / "out").find(c.out), std::string::npos) << c.arguments;
    EXPECT_NE(err.find(c.err), std::string::npos) << c.arguments << ": " << err;
  }
}

// ---- Reading JSON -------------------------------------------------------------------------------

struct Json;
using JsonObject = std::vector<std::pair<std::string, Json>>;
using JsonArray = std::vector<Json>;

struct Json {
  // One alternative per JSON type. Objects are a vector of pairs, so key order and duplicate keys
  // are kept.
  std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value;

  // Returns the first value with the key and throws out_of_range when none has it. std::get throws
  // bad_variant_access when the value is not an object.
  const Json& operator[](std::string_view key) const {
    for (const auto& [k, v] : std::get<JsonObject>(value)) {
      if (k == key) return v;
    }
    throw std::out_of_range("no key " + std::string(key));
  }
  // at throws when the index is out of range.
  const Json& operator[](std::size_t i) const { return std::get<JsonArray>(value).at(i); }
  bool has(std::string_view key) const {
    for (const auto& [k, v] : std::get<JsonObject>(value)) {
      if (k == key) return true;
    }
    return false;
  }
  // Works for arrays and objects; any other kind throws from std::get.
  std::size_t size() const {
    return std::holds_alternative<JsonArray>(value) ? std::get<JsonArray>(value).size()
                                                    : std::get<JsonObject>(value).size();
  }
  double number() const { return std::get<double>(value); }
  const std::string& text() const { return std::get<std::string>(value); }
  bool boolean() const { return std::get<bool>(value); }
  bool null() const { return std::holds_alternative<std::nullptr_t>(value); }
};

// Strict enough to refuse what a JSON parser refuses: NaN, bare control
// characters, trailing commas, unknown escapes.
class JsonReader {
 public:
  // Holds only a view, so the text must outlive the reader.
  explicit JsonReader(std::string_view text) : s_(text) {}
  // One value, then nothing but blanks up to the end of the text.
  Json document() {
    Json j = value();
    blanks();
    if (at_ != s_.size()) fail("text after the document");
    return j;
  }

 private:
  // The offset in the message points at where reading stopped.
  [[noreturn]] void fail(const std::string& why) const {
    throw std::runtime_error(why + " at " + std::to_string(at_));
  }
  // Skips the four characters JSON allows between tokens.
  void blanks() {
    while (at_ < s_.size() && std::string_view(" \t\r\n").find(s_[at_]) != std::string::npos) ++at_;
  }
  // Skips blanks before matching, so callers never skip them on their own.
  bool take(char c) {
    blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fail(std::string("expected ") + c);
  }
  // Does not skip blanks; value() has already done that. substr stops at the end, so a short tail
  // simply fails to match.
  bool word(std::string_view w) {
    if (s_.substr(at_, w.size()) != w) return false;
    at_ += w.size();
    return true;
  }
  std::string string() {
    expect('"');
    std::string out;
    while (true) {
      if (at_ >= s_.size()) fail("unterminated string");
      const char c = s_[at_++];
      if (c == '"') return out;
      // Raw characters below 0x20 must be escaped in JSON.
      if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash at the very end reads as '\0', which matches no escape and fails as a bad
      // escape.
      const char e = at_ < s_.size() ? s_[at_++] : '\0';
      const std::string_view simple = "\"\\/bfnrt";
      if (simple.find(e) != std::string::npos) {
        // Both lists use the same index: 'n' at position 5 maps to '\n' at position 5.
        out += std::string_view("\"\\/\b\f\n\r\t")[simple.find(e)];
      } else if (e == 'u' && at_ + 4 <= s_.size()) {
        const unsigned code = std::stoul(std::string(s_.substr(at_, 4)), nullptr, 16);
        at_ += 4;
        // Only codes below 0x80 become a single character; anything higher is refused.
        if (code >= 0x80) fail("test reader: only \\u00XX below 0x80");
        out += static_cast<char>(code);
      } else {
        fail("bad escape");
      }
    }
  }
  Json value() {
    blanks();
    if (at_ >= s_.size()) fail("value missing");
    const char c = s_[at_];
    if (c == '{') {
      ++at_;
      JsonObject members;
      // Handles {} before the loop, because the loop always needs a key.
      if (take('}')) return {members};
      do {
        blanks();
        std::string key = string();
        expect(':');
        members.emplace_back(std::move(key), value());
      } while (take(','));
      expect('}');
      return {members};
    }
    if (c == '[') {
      ++at_;
      JsonArray items;
      // [] is handled before the loop. A trailing comma fails in value(), where ']' is not a
      // value.
      if (take(']')) return {items};
      do items.push_back(value());
      while (take(','));
      expect(']');
      return {items};
    }
    if (c == '"') return {string()};
    if (word("true")) return {true};
    if (word("false")) return {false};
    if (word("null")) return {nullptr};
    const std::size_t start = at_;
    // Collects number characters only, so NaN and Infinity fail as "not a value".
    while (at_ < s_.size() &&
           std::string_view("+-0123456789.eE").find(s_[at_]) != std::string::npos) {
      ++at_;
    }
    if (start == at_) fail("not a value");
    // stod throws on a run such as "-" that holds no number.
    return {std::stod(std::string(s_.substr(start, at_ - start)))};
  }

  std::string_view s_;
  std::size_t at_ = 0;
};

// Reads an array of numbers, such as a point or a box, into doubles for whole-vector comparison.
std::vector<double> numbers(const Json& array) {
  std::vector<double> out;
  for (const Json& j : std::get<JsonArray>(array.value)) out.push_back(j.number());
  return out;
}

// ---- describe
// -------------------------------------------------------------------------------------

TEST(Describe, TheProgramPrintsTheModulesTablesAsJson) {
  const Outcome o = run_program("describe tarvik_test");
  ASSERT_EQ(o.exit_code, 0) << o.err;
  // o.out stays alive for the whole test, as the reader's view requires.
  const Json d = JsonReader(o.out).document();
  EXPECT_EQ(d["module"].text(), "tarvik_test");
  EXPECT_EQ(d["linkage"]["id"].number(), 0x13);
  EXPECT_EQ(d["linkage"]["version"].number(), 0x900);
  EXPECT_EQ(d["linkage"]["flags"].number(), 0);
  EXPECT_EQ(d["linkage"]["priority"].number(), 0);
  ASSERT_EQ(d["gauges"].size(), 2u);

  const Json& g = d["gauges"][0];
  EXPECT_EQ(g["name"].text(), "test_1");
  EXPECT_EQ(g["version"].number(), 0x320);
  EXPECT_EQ(g["size"].number(), 488);
  EXPECT_FALSE(g["has_gauge_callback"].boolean());

  // Elements in drawing order from the background.
  ASSERT_EQ(g["elements"].size(), 9u);
  // Each element's index is its place in drawing order.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(g["elements"][i]["index"].number(), i);
  const Json& background = g["elements"][0];
  EXPECT_EQ(background["type"].number(), 0);
  EXPECT_EQ(background["resource"].number(), 1000);
  EXPECT_EQ(background["image_flags"].number(), 3);
  EXPECT_FALSE(background["has_callback"].boolean());
  const Json& needle = g["elements"][3];
  EXPECT_EQ(needle["type"].number(), 1);
  EXPECT_EQ(needle["resource"].number(), 1101);
  EXPECT_EQ(needle["image_flags"].number(), 0x83);
  EXPECT_TRUE(needle["has_callback"].boolean());
  EXPECT_EQ(numbers(needle["center"]), (std::vector<double>{431, 346}));
  EXPECT_EQ(numbers(needle["pivot"]), (std::vector<double>{2, 4}));
  EXPECT_EQ(needle["max_degrees_per_tick"].number(), 10);
  ASSERT_EQ(needle["scale_angles"].size(), 4u);
  EXPECT_EQ(needle["scale_angles"][2]["value"].number(), 600);
  EXPECT_EQ(needle["scale_angles"][2]["degrees"].number(), 40);
  EXPECT_FALSE(needle.has("scale_points"));
  EXPECT_EQ(g["elements"][6]["type"].number(), 4);
  EXPECT_EQ(g["elements"][6]["frames"].number(), 8);

  // Every entry of the mouse list, end markers included.
  const Json& mouse = g["mouse"];
  // Twenty entries, with the end markers counted as entries.
  ASSERT_EQ(mouse.size(), 20u);
  EXPECT_EQ(mouse[0]["kind"].text(), "parent");
  // The first parent's box is all zeros.
  EXPECT_EQ(numbers(mouse[0]["box"]), (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(mouse[2]["kind"].text(), "child");
  EXPECT_EQ(mouse[2]["flags"].number(), MOUSE_MOVE);
  EXPECT_EQ(mouse[2]["cursor"].number(), -1);
  EXPECT_TRUE(mouse[2]["has_callback"].boolean());
  EXPECT_EQ(mouse[3]["kind"].text(), "end");
  EXPECT_EQ(mouse[5]["kind"].text(), "tooltip");
  EXPECT_EQ(mouse[5]["format"].text(), "%2!s!");
  EXPECT_FALSE(mouse[5]["has_callback"].boolean());
  const Json& knob_up = mouse[17];
  EXPECT_EQ(knob_up["cursor"].number(), CURSOR_UPARROW);
  // box is relative to the parent; gauge_box adds the parent's (100, 100), which matches
  // AreaBoxesNestInTheirParents.
  EXPECT_EQ(numbers(knob_up["box"]), (std::vector<double>{20, 0, 20, 20}));
  EXPECT_EQ(numbers(knob_up["gauge_box"]), (std::vector<double>{120, 100, 20, 20}));
  EXPECT_EQ(knob_up["flags"].number(), 0xA2AA0000u);
  // Only tooltip entries carry a format key.
  EXPECT_FALSE(knob_up.has("format"));
  EXPECT_EQ(mouse[19]["kind"].text(), "end");
}

TEST(Describe, EveryElementKindShowsItsOwnFields) {
  // A plain TEST builds its own Host and must set the module folder itself.
  Host host;
  host.module_dir = module_dir();
  Module& probe = host.load("tarvik_host_probe");
  host.frame();  // the text element's callback fills its buffer
  std::ostringstream out;
  // describe_module writes the same JSON to a stream, so it can be read without running the
  // program.
  describe_module(probe, out);
  const Json d = JsonReader(out.str()).document();
  const Json& g = d["gauges"][0];
  EXPECT_TRUE(g["has_gauge_callback"].boolean());
  const Json& e = g["elements"];
  ASSERT_EQ(e.size(), 7u);
  // This needle uses a point scale, so scale_points is present where the test module's needle had
  // scale_angles.
  ASSERT_EQ(e[1]["scale_points"].size(), 2u);
  EXPECT_EQ(numbers(e[1]["scale_points"][1]["point"]), (std::vector<double>{110, 60}));
  EXPECT_EQ(e[1]["scale_points"][1]["value"].number(), 10);
  EXPECT_EQ(e[1]["max_degrees_per_tick"].number(), 6);
  EXPECT_EQ(numbers(e[2]["scale"]), (std::vector<double>{2, 0}));
  EXPECT_EQ(numbers(e[3]["range"]), (std::vector<double>{-1, 1}));
  EXPECT_EQ(e[4]["scale"].number(), 0.25);
  EXPECT_EQ(e[5]["frames"].number(), 3);
  EXPECT_EQ(e[6]["type"].number(), 2);
  EXPECT_EQ(e[6]["max_length"].number(), 7);
  // The quotes in the text come back through the JSON escape and the reader's unescape.
  EXPECT_EQ(e[6]["text"].text(), "A \"b\"");
  EXPECT_EQ(e[6]["fg_color"].number(), 0xFF);
  // A text element without a font shows null.
  EXPECT_TRUE(e[6]["font"].null());
  EXPECT_EQ(g["mouse"][5]["format"].text(), "%1!s!");
}

}  // namespace
}  // namespace tarvik::host
