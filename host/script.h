// Host scripts (.tht): one command per line, driving the stand-in host the way
// the simulator, the systems module and the pilot would, with `expect` lines
// that check the result. The full language is in the README.
//
//   load tarvik_P0
//   set values[2] 1                 # lighting level 1
//   frame
//   expect element p0_2 4 value == 270
//   click p0_2 281 600              # press and release, left button
//   expect switches[9] == 1
//   expect windowcalls == "close 10002,close 0,open 10006"
//   print switches[9]
//
// Other parts of the stand-in add verbs of their own through the registry below,
// from a file of their own that registers them at start-up:
//
//   const tarvik::host::ScriptExtension sound_verbs{[](tarvik::host::ScriptVerbs& verbs) {
//     verbs.add_verb("wait", [](tarvik::host::ScriptLine& line) { ... });
//     verbs.add_subject("playing", [](auto& line, auto args) { ... }, 0);  // #4098 allowed
//   }};
//
// The host library is an object library, so every program and test that links it
// carries every registration.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"

namespace tarvik::host {

// ---- Running scripts ----------------------------------------------------------------------------

struct ScriptResult {
  int passed = 0;
  int failed = 0;
  // A line could not be carried out (its file, line and reason were reported);
  // the script stopped there, leaving that many lines with commands not run.
  bool stopped = false;
  int stopped_at_line = 0;
  int lines_not_run = 0;
  bool ok() const { return !stopped && failed == 0; }
};

// Runs a script against the host: what `print` and `say` lines show goes to
// `out` (nothing of a line that fails); failed expects and lines that cannot
// run go to `report` as "<source>:<line>: ...", and a last line there says
// where the run stopped, if it did, and counts the expects.
ScriptResult run_script(Host& host, std::istream& script, const std::string& source,
                        std::ostream& out, std::ostream& report);

// The host's view of a gauge as text: every element with what it drew at the
// last frame, then every mouse area.
void describe_gauge(const Gauge& gauge, std::ostream& out);

// A loaded module's tables as JSON: linkage, and per gauge its header, every
// element in drawing order with its kind's fields, and every mouse-list entry.
void describe_module(Module& module, std::ostream& out);

// ---- Words, values and errors -------------------------------------------------------------------

// One word of a script line: a bare word, a "quoted text" (escapes resolved,
// quotes removed), or a `#N` word where a verb allows one.
struct Word {
  std::string text;
  bool quoted = false;
};
using Words = std::vector<Word>;

// A line that cannot be carried out; the run reports it with its file and line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What an expect line compares and a print line shows.
struct ScriptValue {
  enum class Kind { number, text, absent };
  Kind kind = Kind::number;
  double number = 0.0;
  std::string text;
  // A text that is one of these words ("none normal hand"): an expect that
  // compares it with any other word is an error, not a failed check.
  std::string_view names;

  static ScriptValue of(double x) { return {Kind::number, x, {}, {}}; }
  static ScriptValue of_text(std::string s) { return {Kind::text, 0.0, std::move(s), {}}; }
  static ScriptValue of_name(std::string s, std::string_view names) {
    return {Kind::text, 0.0, std::move(s), names};
  }
  static ScriptValue absent() { return {Kind::absent, 0.0, {}, {}}; }
  // 1.5, "quoted text", absent
  std::string shown() const;
};

// A number: decimal, 0x hex, nan, inf, true or false.
double number_of(const Word& word);
// A whole number from lo to hi.
std::int64_t integer_of(const Word& word, std::int64_t lo, std::int64_t hi);
// Whether number_of reads the word.
bool is_number(const Word& word);
// Gauge coordinates.
PIXPOINT point_of(const Word& x, const Word& y);
// The words as a script writes them, from `from` on.
std::string joined(const Words& words, std::size_t from = 0);
// The shortest form that reads back as the same double: 1, 0.1, -0, nan.
std::string shortest(double x);
// A text as a script writes it: "Say \"hi\"", with \\ \n \t and \xHH escapes.
std::string in_quotes(std::string_view text);

// ---- Verbs --------------------------------------------------------------------------------------

// A line being run, as a verb sees it.
class ScriptLine {
 public:
  struct Expectations;  // the runner's count of expects, and its report

  ScriptLine(Host& host, const Words& words, std::ostream& out)
      : host(host), out(out), words_(&words) {}
  Host& host;
  std::ostream& out;                              // print output
  const Words& words() const { return *words_; }  // words()[0] is the verb

  // Throws "usage: ..." unless the line has from `min` to `max` words, verb included.
  void want(std::size_t min, std::size_t max, std::string_view usage) const;
  // A gauge by its host name or MODULE:NAME.
  Gauge& gauge(std::size_t at) const;
  // Gauge coordinates from two words.
  PIXPOINT point(std::size_t at) const;
  // Counts an expect; one that does not hold is reported with the line as
  // written and "got <actual>".
  void check(bool holds, const std::string& actual);
  // The same line read as other words: a verb that stands for another.
  ScriptLine as(const Words& words) const {
    ScriptLine line = *this;
    line.words_ = &words;
    return line;
  }

 private:
  friend ScriptResult run_script(Host&, std::istream&, const std::string&, std::ostream&,
                                 std::ostream&);
  const Words* words_;
  Expectations* expectations_ = nullptr;
};

using VerbFunction = std::function<void(ScriptLine& line)>;
// Reads `expect NAME ARGS... == VALUE`; `args` are the words between NAME and the comparison.
using SubjectFunction = std::function<ScriptValue(ScriptLine& line, std::span<const Word> args)>;
// Writes `print NAME ARGS...` to line.out.
using PrintFunction = std::function<void(ScriptLine& line, std::span<const Word> args)>;

// `#` starts a comment, except a `#` and digits where a verb, subject or print
// names a numbered argument: `expect playing #4109 == 1` (a built-in sound).
// Older scripts also write an element index so: `expect element p0_4 #12 value == 1`.
inline constexpr int kNoNumberedArgument = -1;

class ScriptVerbs {
 public:
  // The one registry, with the built-in verbs already in it.
  static ScriptVerbs& registry();

  // `numbered_argument`: the argument (0 is the first after the name) that may be
  // written `#N`. A name registered twice is refused (std::logic_error).
  void add_verb(std::string name, VerbFunction run, int numbered_argument = kNoNumberedArgument);
  void add_subject(std::string name, SubjectFunction read,
                   int numbered_argument = kNoNumberedArgument);
  void add_print(std::string name, PrintFunction print,
                 int numbered_argument = kNoNumberedArgument);

  // Run before every script on its fresh host, and after every round of `frame`.
  void before_script(std::function<void(Host&)> hook);
  void after_frame(std::function<void(Host&)> hook);
  // `tarvik-host run --NAME VALUE`: applied before the first script; `finish`
  // runs once every script has run. `value` names the value and `help` says
  // what the option does, for the program's usage text.
  void add_run_option(std::string name, std::string value, std::string help,
                      std::function<void(const std::string& value)> apply,
                      std::function<void()> finish = {});

  // ---- For the runner and the command line ------------------------------------------------------
  struct Entry {
    VerbFunction verb;
    SubjectFunction subject;
    PrintFunction print;
    int numbered_argument = kNoNumberedArgument;
  };
  struct RunOption {
    std::string value;
    std::string help;
    std::function<void(const std::string&)> apply;
    std::function<void()> finish;
  };
  const Entry* verb(std::string_view name) const;
  const Entry* subject(std::string_view name) const;
  const Entry* print(std::string_view name) const;
  // Every subject, and every print form and subject, as usage texts list them:
  // "calls|cursor|element|...".
  std::string subject_names() const;
  std::string print_names() const;
  // Whether the next word after `words` may be a `#N` word.
  bool numbered_word_allowed(const Words& words) const;
  void script_started(Host& host) const;
  void frame_drawn(Host& host) const;
  const std::map<std::string, RunOption, std::less<>>& run_options() const { return options_; }

 private:
  ScriptVerbs();
  static void install_builtins(ScriptVerbs& verbs);
  using Table = std::map<std::string, Entry, std::less<>>;
  static void add(Table& table, std::string name, Entry entry);

  Table verbs_;
  Table subjects_;
  Table prints_;
  std::vector<std::function<void(Host&)>> before_script_;
  std::vector<std::function<void(Host&)>> after_frame_;
  std::map<std::string, RunOption, std::less<>> options_;
};

// Registers verbs while the program starts: `install` receives the registry.
struct ScriptExtension {
  explicit ScriptExtension(void (*install)(ScriptVerbs& verbs)) {
    install(ScriptVerbs::registry());
  }
};

}  // namespace tarvik::host
