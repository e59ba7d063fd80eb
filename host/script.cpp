/*
 * Runs host scripts: each line is split into words, its first word picks a registered verb, and
 * the verb reads its arguments through a ScriptLine and writes what it shows into a per-line
 * buffer. The verb registry is one process-wide table built on first use with the built-in verbs;
 * other parts add verbs, subjects, prints, hooks and run options to it, and a name registered
 * twice is a logic error. The words' text also decides whether a `#N` word is taken or starts a
 * comment. Expect checks count into the ScriptResult, and the first exception stops the script
 * with a report of where it stopped and how many command lines were left.
 */
#include "script.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>

namespace tarvik::host {

// ---- Words, numbers and texts -------------------------------------------------------------------

std::string ScriptValue::shown() const {
  // Numbers are shown in their shortest round-trip form and texts quoted with escapes, so what is
  // shown can be written back into a script.
  switch (kind) {
    case Kind::number:
      return shortest(number);
    case Kind::text:
      return in_quotes(text);
    case Kind::absent:
      break;
  }
  return "absent";
}

// A quoted word is never a number, not even "1"; an empty word reaches the final throw.
double number_of(const Word& word) {
  const std::string& s = word.text;
  if (!word.quoted) {
    if (s == "true") return 1.0;
    if (s == "false") return 0.0;
    const bool negative = !s.empty() && s[0] == '-';
    const std::string_view body = std::string_view(s).substr(negative ? 1 : 0);
    // A hex word is read as an unsigned 64-bit value and its sign applied afterwards: "-0x10"
    // gives -16.
    if (body.starts_with("0x") || body.starts_with("0X")) {
      std::uint64_t bits = 0;
      auto [end, error] = std::from_chars(body.data() + 2, body.data() + body.size(), bits, 16);
      // A bare "0x" and trailing characters such as "0x1g" fall through to "is not a number".
      if (error == std::errc() && end == body.data() + body.size() && body.size() > 2) {
        return negative ? -static_cast<double>(bits) : static_cast<double>(bits);
      }
    } else if (!s.empty() && !std::isspace(static_cast<unsigned char>(s[0]))) {
      char* end = nullptr;
      errno = 0;
      const double x = std::strtod(s.c_str(), &end);
      // The whole word must be used: "12abc" stops at 'a' and is refused.
      if (*end == '\0') {
        // strtod gives infinity for a number too large for a double; only the
        // words inf and infinity stand for infinity itself.
        if (errno == ERANGE && std::isinf(x)) {
          throw ScriptError("'" + s + "' is beyond the range of a double (inf is infinity)");
        }
        return x;
      }
    }
  }
  throw ScriptError("'" + s + "' is not a number");
}

std::int64_t integer_of(const Word& word, std::int64_t lo, std::int64_t hi) {
  const double x = number_of(word);
  // NaN fails the floor comparison and infinity fails the range check; "2.5" is refused, "0x10"
  // gives 16.
  if (!(x == std::floor(x)) || x < static_cast<double>(lo) || x > static_cast<double>(hi)) {
    throw ScriptError("'" + word.text + "' is not a whole number from " + std::to_string(lo) +
                      " to " + std::to_string(hi));
  }
  return static_cast<std::int64_t>(x);
}

std::string shortest(double x) {
  char buffer[64];
  // Without a precision, to_chars gives the shortest text that reads back to the same double: 0.1
  // becomes "0.1".
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return error == std::errc() ? std::string(buffer, end) : "?";
}

std::string in_quotes(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass unchanged; other control bytes become \xHH, so byte 1 is written
    // "\x01", an escape tokenize reads back.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      constexpr char kDigits[] = "0123456789abcdef";
      out += "\\x";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + '"';
}

bool is_number(const Word& word) {
  try {
    number_of(word);
    return true;
  } catch (const ScriptError&) {
    return false;
  }
}

// The bounds keep both coordinates well inside SINT32.
PIXPOINT point_of(const Word& x, const Word& y) {
  return {static_cast<SINT32>(integer_of(x, -1000000, 1000000)),
          static_cast<SINT32>(integer_of(y, -1000000, 1000000))};
}

std::string joined(const Words& words, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < words.size(); ++i) {
    if (!out.empty()) out += ' ';
    // Quoted words are quoted again so a report shows the line as it was written.
    out += words[i].quoted ? in_quotes(words[i].text) : words[i].text;
  }
  return out;
}

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Words separated by blanks; "quoted text" with \" \\ \n \t \xHH; `#` starts a
// comment, unless the verb takes a `#N` word at that place.
Words tokenize(std::string_view line, const ScriptVerbs& verbs) {
  Words words;
  std::size_t i = 0;
  const auto blank = [&](std::size_t at) {
    return std::isspace(static_cast<unsigned char>(line[at])) != 0;
  };
  while (i < line.size()) {
    if (blank(i)) {
      ++i;
    } else if (line[i] == '"') {
      Word word{"", true};
      for (++i;; ++i) {
        if (i >= line.size()) throw ScriptError("a quoted text has no closing quote");
        if (line[i] == '"') break;
        if (line[i] != '\\' || i + 1 >= line.size()) {
          word.text += line[i];
          continue;
        }
        const char e = line[++i];
        // An unknown escape such as \q keeps the letter alone, and \x without two hex digits gives
        // 'x'.
        if (e == 'x' && i + 2 < line.size() && hex_digit(line[i + 1]) >= 0 &&
            hex_digit(line[i + 2]) >= 0) {
          word.text += static_cast<char>(hex_digit(line[i + 1]) * 16 + hex_digit(line[i + 2]));
          i += 2;
        } else {
          word.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
      }
      ++i;
      words.push_back(std::move(word));
    } else {
      // Whether `#` followed by a digit is a word depends on the words read so far, so the
      // registry judges this exact position.
      const bool numbered = line[i] == '#' && i + 1 < line.size() &&
                            std::isdigit(static_cast<unsigned char>(line[i + 1])) &&
                            verbs.numbered_word_allowed(words);
      if (line[i] == '#' && !numbered) break;
      const std::size_t start = i++;
      while (i < line.size() && !blank(i) && line[i] != '#') ++i;
      words.push_back({std::string(line.substr(start, i - start)), false});
    }
  }
  return words;
}

}  // namespace

// ---- ScriptLine ---------------------------------------------------------------------------------

struct ScriptLine::Expectations {
  ScriptResult& result;
  std::ostream& report;
  const std::string& source;
  int line = 0;
  // Points to the current line's words, so a failed check can quote the line.
  const Words* words = nullptr;  // as written, for the report
};

void ScriptLine::want(std::size_t min, std::size_t max, std::string_view usage) const {
  if (words().size() < min || words().size() > max) {
    throw ScriptError("usage: " + std::string(usage));
  }
}

Gauge& ScriptLine::gauge(std::size_t at) const {
  if (at >= words().size()) throw ScriptError("a gauge name is missing");
  return host.gauge(words()[at].text);
}

PIXPOINT ScriptLine::point(std::size_t at) const {
  if (at + 1 >= words().size()) throw ScriptError("a point is x and y");
  return point_of(words()[at], words()[at + 1]);
}

void ScriptLine::check(bool holds, const std::string& actual) {
  // Verbs run outside run_script have no result to count into.
  if (expectations_ == nullptr) throw ScriptError("an expect is checked only while a script runs");
  Expectations& e = *expectations_;
  if (holds) {
    ++e.result.passed;
    return;
  }
  ++e.result.failed;
  // A failure shows the source, line number, the line as written and what was actually found; the
  // script goes on.
  e.report << e.source << ':' << e.line << ": " << joined(*e.words) << ": got " << actual << '\n';
}

// ---- The registry -------------------------------------------------------------------------------

ScriptVerbs& ScriptVerbs::registry() {
  // Built once on first use, with the built-in verbs installed by the constructor.
  static ScriptVerbs verbs;
  return verbs;
}

ScriptVerbs::ScriptVerbs() { install_builtins(*this); }

void ScriptVerbs::add(Table& table, std::string name, Entry entry) {
  if (!table.emplace(name, std::move(entry)).second) {
    throw std::logic_error("script verb '" + name + "' is registered twice");
  }
}

void ScriptVerbs::add_verb(std::string name, VerbFunction run, int numbered_argument) {
  // An entry fills only the function slot of its own table; the others stay empty.
  add(verbs_, std::move(name), {std::move(run), {}, {}, numbered_argument});
}
void ScriptVerbs::add_subject(std::string name, SubjectFunction read, int numbered_argument) {
  add(subjects_, std::move(name), {{}, std::move(read), {}, numbered_argument});
}
void ScriptVerbs::add_print(std::string name, PrintFunction print, int numbered_argument) {
  add(prints_, std::move(name), {{}, {}, std::move(print), numbered_argument});
}
void ScriptVerbs::before_script(std::function<void(Host&)> hook) {
  before_script_.push_back(std::move(hook));
}
void ScriptVerbs::after_frame(std::function<void(Host&)> hook) {
  after_frame_.push_back(std::move(hook));
}
void ScriptVerbs::add_run_option(std::string name, std::string value, std::string help,
                                 std::function<void(const std::string&)> apply,
                                 std::function<void()> finish) {
  RunOption option{std::move(value), std::move(help), std::move(apply), std::move(finish)};
  if (!options_.emplace(name, std::move(option)).second) {
    throw std::logic_error("run option '" + name + "' is registered twice");
  }
}

namespace {
const ScriptVerbs::Entry* find(const std::map<std::string, ScriptVerbs::Entry, std::less<>>& table,
                               std::string_view name) {
  auto it = table.find(name);
  return it == table.end() ? nullptr : &it->second;
}
}  // namespace

const ScriptVerbs::Entry* ScriptVerbs::verb(std::string_view name) const {
  return find(verbs_, name);
}
const ScriptVerbs::Entry* ScriptVerbs::subject(std::string_view name) const {
  return find(subjects_, name);
}
const ScriptVerbs::Entry* ScriptVerbs::print(std::string_view name) const {
  return find(prints_, name);
}

namespace {
std::string names_of(const std::map<std::string, ScriptVerbs::Entry, std::less<>>& table,
                     const std::map<std::string, ScriptVerbs::Entry, std::less<>>* more = nullptr) {
  // The names are sorted and deduplicated, then joined with "|"; print names include subjects
  // because print falls back to a subject.
  std::set<std::string_view> names;
  for (const auto& [name, entry] : table) names.insert(name);
  if (more != nullptr) {
    for (const auto& [name, entry] : *more) names.insert(name);
  }
  std::string out;
  for (std::string_view name : names) (out += out.empty() ? "" : "|") += name;
  return out;
}
}  // namespace

std::string ScriptVerbs::subject_names() const { return names_of(subjects_); }
std::string ScriptVerbs::print_names() const { return names_of(prints_, &subjects_); }

bool ScriptVerbs::numbered_word_allowed(const Words& words) const {
  if (words.empty() || words[0].quoted) return false;
  // numbered_argument counts the arguments before the `#N` word: with 0 it follows the verb
  // directly, so a verb line holds exactly one word when the `#` is met; a negative value never
  // allows one.
  const auto is_next = [&](const Entry* entry, std::size_t first_argument) {
    return entry != nullptr && entry->numbered_argument >= 0 &&
           words.size() == first_argument + static_cast<std::size_t>(entry->numbered_argument);
  };
  if (is_next(verb(words[0].text), 1)) return true;
  if (words.size() < 2 || words[1].quoted) return false;
  // For expect and print the count starts after the subject's word, the second word.
  if (words[0].text == "expect") return is_next(subject(words[1].text), 2);
  if (words[0].text == "print") {
    // The print table takes precedence; a name found there is never looked up as a subject.
    const Entry* entry = print(words[1].text);
    return is_next(entry != nullptr ? entry : subject(words[1].text), 2);
  }
  return false;
}

void ScriptVerbs::script_started(Host& host) const {
  for (const auto& hook : before_script_) hook(host);
}
void ScriptVerbs::frame_drawn(Host& host) const {
  for (const auto& hook : after_frame_) hook(host);
}

// ---- The runner ---------------------------------------------------------------------------------

namespace {
// Lines holding a command: neither blank nor only a comment.
int command_lines_left(std::istream& script) {
  int count = 0;
  std::string text;
  while (std::getline(script, text)) {
    const auto first = text.find_first_not_of(" \t\r");
    // Reads the stream to its end; a line whose first non-blank character is `#` counts as a
    // comment.
    count += first != std::string::npos && text[first] != '#';
  }
  return count;
}
}  // namespace

ScriptResult run_script(Host& host, std::istream& script, const std::string& source,
                        std::ostream& out, std::ostream& report) {
  const ScriptVerbs& verbs = ScriptVerbs::registry();
  ScriptResult result;
  ScriptLine::Expectations expectations{result, report, source};
  // What a line shows reaches `out` only once the line has run.
  std::ostringstream shown;
  std::string text;
  try {
    verbs.script_started(host);
    while (std::getline(script, text)) {
      ++expectations.line;
      // Lines of a file with CR LF endings are read as if they ended in LF alone.
      if (text.ends_with('\r')) text.pop_back();
      const Words words = tokenize(text, verbs);
      if (words.empty()) continue;
      // A quoted first word is never a verb, even if its text names one.
      const auto* entry = words[0].quoted ? nullptr : verbs.verb(words[0].text);
      if (entry == nullptr) throw ScriptError("unknown verb '" + words[0].text + "'");
      expectations.words = &words;
      shown.str({});
      ScriptLine line(host, words, shown);
      line.expectations_ = &expectations;
      entry->verb(line);
      out << shown.view();
    }
  } catch (const std::exception& e) {
    report << source << ':' << expectations.line << ": " << e.what() << "\n  in: " << text << '\n';
    result.stopped = true;
    result.stopped_at_line = expectations.line;
    // Counts only the lines after the one that failed, which itself is not included.
    result.lines_not_run = command_lines_left(script);
  }
  // The summary goes to the report whether or not the script stopped.
  report << source << ": ";
  if (result.stopped) {
    report << "stopped at line " << result.stopped_at_line << ", " << result.lines_not_run
           << (result.lines_not_run == 1 ? " line" : " lines") << " not run; ";
  }
  report << "expects: " << result.passed << " passed, " << result.failed << " failed\n";
  return result;
}

}  // namespace tarvik::host
