#include "script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "platform_state.h"

namespace tarvik::host {

namespace {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// ---- Words of a line ------------------------------------------------------------------------

struct Token {
  std::string text;
  bool quoted = false;
};
using Tokens = std::vector<Token>;

// Words separated by blanks; "quoted text" with \" \\ \n \t; '#' starts a
// comment unless a digit follows it ("#3" names element 3).
Tokens tokenize(std::string_view line) {
  Tokens tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#' &&
               (i + 1 == line.size() || !std::isdigit(static_cast<unsigned char>(line[i + 1])))) {
      break;
    } else if (c == '"') {
      Token t{"", true};
      for (++i;; ++i) {
        if (i >= line.size()) throw ScriptError("a quoted text has no closing quote");
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size()) {
          const char e = line[++i];
          t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          t.text += line[i];
        }
      }
      ++i;
      tokens.push_back(std::move(t));
    } else {
      const std::size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
      tokens.push_back({std::string(line.substr(start, i - start)), false});
    }
  }
  return tokens;
}

std::string join(const Tokens& tokens, std::size_t from) {
  std::string out;
  for (std::size_t i = from; i < tokens.size(); ++i) {
    if (!out.empty()) out += ' ';
    out += tokens[i].quoted ? '"' + tokens[i].text + '"' : tokens[i].text;
  }
  return out;
}

// ---- Numbers ----------------------------------------------------------------------------------

double parse_number(const Token& t) {
  const std::string& s = t.text;
  if (!t.quoted) {
    if (s == "true") return 1.0;
    if (s == "false") return 0.0;
    const bool negative = !s.empty() && s[0] == '-';
    const std::string_view body = std::string_view(s).substr(negative ? 1 : 0);
    if (body.starts_with("0x") || body.starts_with("0X")) {
      std::uint64_t bits = 0;
      auto [end, error] = std::from_chars(body.data() + 2, body.data() + body.size(), bits, 16);
      if (error == std::errc() && end == body.data() + body.size() && body.size() > 2) {
        return negative ? -static_cast<double>(bits) : static_cast<double>(bits);
      }
    } else if (!s.empty()) {
      char* end = nullptr;
      const double x = std::strtod(s.c_str(), &end);
      if (*end == '\0') return x;
    }
  }
  throw ScriptError("'" + s + "' is not a number");
}

std::int64_t parse_integer(const Token& t, std::int64_t lo, std::int64_t hi) {
  const double x = parse_number(t);
  if (!(x == std::floor(x)) || x < static_cast<double>(lo) || x > static_cast<double>(hi)) {
    throw ScriptError("'" + t.text + "' is not a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi));
  }
  return static_cast<std::int64_t>(x);
}

std::string show_number(double x) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return error == std::errc() ? std::string(buffer, end) : "?";
}

// ---- Values and comparisons -------------------------------------------------------------------

struct Value {
  bool is_text = false;
  double number = 0.0;
  std::string text;

  static Value of(double x) { return {false, x, {}}; }
  static Value of_text(std::string s) { return {true, 0.0, std::move(s)}; }
  std::string shown() const { return is_text ? '"' + text + '"' : show_number(number); }
};

bool compare(const Value& actual, const std::string& op, const Token& expected) {
  if (actual.is_text) {
    if (!expected.quoted) throw ScriptError("compare a text with a \"quoted text\"");
    if (op == "==") return actual.text == expected.text;
    if (op == "!=") return actual.text != expected.text;
    throw ScriptError("texts compare with == or !=");
  }
  const double a = actual.number;
  const double b = parse_number(expected);
  if (op == "==") return a == b || (std::isnan(a) && std::isnan(b));
  if (op == "!=") return !(a == b || (std::isnan(a) && std::isnan(b)));
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "~=") return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});
  throw ScriptError("unknown comparison '" + op + "' (== != < <= > >= ~=)");
}

// ---- Places in the block ------------------------------------------------------------------------

struct ArrayName {
  std::string_view name;
  IntRecord (*int_record)(int);
  DoubleRecord (*double_record)(int);
};
constexpr ArrayName kArrays[] = {
    {"switches", rec::switches, nullptr},
    {"buttons", rec::buttons, nullptr},
    {"selectors", rec::selectors, nullptr},
    {"knobs", rec::knobs, nullptr},
    {"steppers", rec::steppers, nullptr},
    {"lamp_signal", rec::lamp_signal, nullptr},
    {"lamp_shown", rec::lamp_shown, nullptr},
    {"readings", nullptr, rec::readings},
    {"values", nullptr, rec::values},
    {"lamp2_signal", rec::lamp2_signal, nullptr},
    {"lamp2_shown", rec::lamp2_shown, nullptr},
    {"tbl_signal", rec::tbl_signal, nullptr},
    {"tbl_shown", rec::tbl_shown, nullptr},
    {"conditions", rec::conditions, nullptr},
    {"options", nullptr, rec::options},
    {"sound_requests", rec::sound_requests, nullptr},
    {"extra", rec::extra, nullptr},
};

// A record field (`switches[9]`, `values[2].previous`) or one of the block's
// two path texts.
struct Place {
  IntControl* int_record = nullptr;
  DoubleControl* double_record = nullptr;
  char* path = nullptr;  // sound_path_head or sound_path_tail
  std::string field = "value";
};

Place place_in(AircraftState& block, const Token& t) {
  const std::string& s = t.text;
  Place p;
  if (s == "sound_path_head" || s == "sound_path_tail") {
    p.path = s == "sound_path_head" ? block.sound_path_head : block.sound_path_tail;
    p.field = "text";
    return p;
  }
  const auto open = s.find('[');
  const auto close = s.find(']');
  if (t.quoted || open == std::string::npos || close == std::string::npos || close < open) {
    throw ScriptError("'" + s + "' names no record (switches[9], values[2].previous)");
  }
  const std::string_view array = std::string_view(s).substr(0, open);
  const Token index{s.substr(open + 1, close - open - 1)};
  if (close + 1 < s.size()) {
    if (s[close + 1] != '.') throw ScriptError("'" + s + "': a field follows a dot");
    p.field = s.substr(close + 2);
  }
  for (const ArrayName& a : kArrays) {
    if (a.name != array) continue;
    const int i = static_cast<int>(parse_integer(index, 0, std::numeric_limits<int>::max()));
    try {
      if (a.int_record != nullptr) {
        p.int_record = &at(block, a.int_record(i));
      } else {
        p.double_record = &at(block, a.double_record(i));
      }
    } catch (const char*) {
      throw ScriptError("'" + s + "': the index is beyond the array");
    }
    return p;
  }
  throw ScriptError("'" + std::string(array) + "' is no array of the block");
}

template <class Record>
Value read_field(Record& r, const std::string& field) {
  if (field == "value") return Value::of(r.value);
  if (field == "previous") return Value::of(r.previous);
  if (field == "old") return Value::of(r.old);
  if (field == "min") return Value::of(r.min);
  if (field == "max") return Value::of(r.max);
  if (field == "direction") return Value::of(r.direction);
  if (field == "sound_direction") return Value::of(r.sound_direction);
  if (field == "limited") return Value::of(r.limited);
  if (field == "wraps") return Value::of(r.wraps);
  if (field == "text") return Value::of_text(std::string(r.text, strnlen(r.text, sizeof r.text)));
  throw ScriptError("no record field '" + field + "'");
}

// Parsed as the field's type. Fields are assigned, never bound by reference:
// the double records are packed, so their fields may be misaligned.
template <class Number>
Number parsed(const Token& t) {
  if constexpr (std::is_same_v<Number, bool>) {
    return parse_integer(t, 0, 1) != 0;
  } else if constexpr (std::is_integral_v<Number>) {
    return static_cast<Number>(
        parse_integer(t, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
  } else {
    return parse_number(t);
  }
}

void write_text(char (&buffer)[512], const Token& t) {
  if (!t.quoted) throw ScriptError("a text is written as \"quoted text\"");
  if (t.text.size() >= sizeof buffer) throw ScriptError("a text holds at most 511 characters");
  std::memset(buffer, 0, sizeof buffer);
  std::memcpy(buffer, t.text.data(), t.text.size());
}

template <class Record>
void write_field(Record& r, const std::string& field, const Token& t) {
  using Number = decltype(r.value);
  if (field == "value") {
    r.value = parsed<Number>(t);
  } else if (field == "previous") {
    r.previous = parsed<Number>(t);
  } else if (field == "old") {
    r.old = parsed<Number>(t);
  } else if (field == "min") {
    r.min = parsed<Number>(t);
  } else if (field == "max") {
    r.max = parsed<Number>(t);
  } else if (field == "direction") {
    r.direction = parsed<std::int32_t>(t);
  } else if (field == "sound_direction") {
    r.sound_direction = parsed<std::int32_t>(t);
  } else if (field == "limited") {
    r.limited = parsed<bool>(t);
  } else if (field == "wraps") {
    r.wraps = parsed<bool>(t);
  } else if (field == "text") {
    write_text(r.text, t);
  } else {
    throw ScriptError("no record field '" + field + "'");
  }
}

Value read(const Place& p) {
  if (p.path != nullptr) return Value::of_text(std::string(p.path, strnlen(p.path, 512)));
  return p.int_record != nullptr ? read_field(*p.int_record, p.field)
                                 : read_field(*p.double_record, p.field);
}

void write(const Place& p, const Token& t) {
  if (p.path != nullptr) return write_text(*reinterpret_cast<char(*)[512]>(p.path), t);
  if (p.int_record != nullptr) return write_field(*p.int_record, p.field, t);
  write_field(*p.double_record, p.field, t);
}

char* text_of(const Place& p) {
  if (p.path != nullptr) return p.path;
  if (p.field != "text") throw ScriptError("only texts are filled");
  return p.int_record != nullptr ? p.int_record->text : p.double_record->text;
}

// ---- The gauge's view ------------------------------------------------------------------------

Value element_property(const DrawnElement& e, const std::string& property) {
  if (property == "value") return Value::of(e.value);
  if (property == "frame") return Value::of(e.frame());
  if (property == "bitmap") return Value::of(e.bitmap());
  if (property == "hidden") return Value::of(e.hidden());
  if (property == "bright") return Value::of(e.bright());
  if (property == "flags") return Value::of(e.flags);
  if (property == "text") return Value::of_text(e.text);
  if (property == "angle") {
    if (e.element->element_type != ELEMENT_TYPE_NEEDLE)
      throw ScriptError("only needles have an angle");
    return Value::of(e.angle());
  }
  throw ScriptError("no element property '" + property +
                    "' (value frame bitmap angle hidden bright flags text)");
}

constexpr std::pair<std::string_view, CURSOR_TYPE> kCursors[] = {
    {"none", CURSOR_NONE},      {"normal", CURSOR_NORMAL},  {"up", CURSOR_UPARROW},
    {"down", CURSOR_DOWNARROW}, {"left", CURSOR_LEFTARROW}, {"right", CURSOR_RIGHTARROW},
    {"hand", CURSOR_HAND},
};

std::string cursor_name(CURSOR_TYPE c) {
  for (const auto& [name, cursor] : kCursors) {
    if (cursor == c) return std::string(name);
  }
  return std::to_string(c);
}

constexpr std::string_view kElementTypes[] = {"static", "needle", "string", "slider",
                                              "icon",   "moving", "sprite"};

std::string hex(std::uint32_t x) {
  std::ostringstream s;
  s << "0x" << std::hex << x;
  return s.str();
}

// Log entries as written in a script: "close 0, open 10006"; "none" is empty.
std::vector<std::string> entries(const Tokens& args, std::size_t from) {
  std::vector<std::string> out;
  const std::string all = join(args, from);
  if (all == "none") return out;
  std::stringstream parts(all);
  for (std::string part; std::getline(parts, part, ',');) {
    std::stringstream words(part);
    std::string word, entry;
    while (words >> word) entry += (entry.empty() ? "" : " ") + word;
    out.push_back(entry);
  }
  return out;
}

std::string listed(const std::vector<std::string>& log) {
  if (log.empty()) return "none";
  std::string out;
  for (const auto& entry : log) out += (out.empty() ? "" : ", ") + entry;
  return out;
}

// ---- The runner ---------------------------------------------------------------------------------

class Runner {
 public:
  Runner(Host& host, const std::string& source, std::ostream& report)
      : host_(host), source_(source), report_(report) {}

  ScriptResult run(std::istream& script) {
    std::string line;
    while (std::getline(script, line)) {
      ++line_;
      try {
        const Tokens words = tokenize(line);
        if (!words.empty()) execute(words);
      } catch (const std::exception& e) {
        report_ << source_ << ':' << line_ << ": " << e.what() << "\n  in: " << line << '\n';
        result_.stopped = true;
        break;
      }
    }
    if (!result_.stopped && result_.passed + result_.failed == 0) {
      report_ << source_ << ": the script checks nothing (no expect line)\n";
      result_.stopped = true;
    }
    report_ << "expects: " << result_.passed << " passed, " << result_.failed << " failed\n";
    return result_;
  }

 private:
  using Command = void (Runner::*)(const Tokens&);

  void execute(const Tokens& words) {
    static const std::map<std::string, Command, std::less<>> commands = {
        {"load", &Runner::load},       {"unload", &Runner::unload},
        {"block", &Runner::block},     {"set", &Runner::set},
        {"fill", &Runner::fill},       {"limits", &Runner::limits},
        {"commit", &Runner::commit},   {"window", &Runner::window},
        {"frame", &Runner::frame},     {"frames", &Runner::frames},
        {"service", &Runner::service}, {"mouse-delivery", &Runner::mouse_delivery},
        {"click", &Runner::click},     {"press", &Runner::click},
        {"release", &Runner::click},   {"move", &Runner::click},
        {"drag", &Runner::click},      {"repeat", &Runner::click},
        {"mouse", &Runner::mouse},     {"expect", &Runner::expect},
        {"print", &Runner::print},     {"dump", &Runner::dump},
    };
    auto it = commands.find(words[0].text);
    if (words[0].quoted || it == commands.end()) {
      throw ScriptError("unknown command '" + words[0].text + "'");
    }
    (this->*it->second)(words);
  }

  static void want(const Tokens& args, std::size_t min, std::size_t max, const char* usage) {
    if (args.size() < min || args.size() > max) throw ScriptError(std::string("usage: ") + usage);
  }

  Place place(const Token& t) { return place_in(host_.block(), t); }

  void load(const Tokens& a) {
    want(a, 2, 2, "load <module>");
    host_.load(a[1].text);
  }
  void unload(const Tokens& a) {
    want(a, 2, 2, "unload <module>");
    host_.unload(a[1].text);
  }
  void block(const Tokens& a) {
    want(a, 2, 2, "block on|off");
    if (a[1].text == "on") {
      host_.publish_block();
    } else if (a[1].text == "off") {
      host_.withdraw_block();
    } else {
      throw ScriptError("usage: block on|off");
    }
  }

  void set(const Tokens& a) {
    if (a.size() >= 2 && a[1].text == "token") {
      want(a, 4, 4, "set token <id> <value>");
      host_.set_token(static_cast<int>(parse_integer(a[2], 1, Host::kTokenCount)),
                      parse_number(a[3]));
    } else if (a.size() >= 2 && a[1].text == "named") {
      want(a, 4, 4, "set named \"<name>\" <value>");
      host_.set_named(a[2].text, parse_number(a[3]));
    } else {
      want(a, 3, 3, "set <record>[.<field>] <value>");
      write(place(a[1]), a[2]);
    }
  }
  void fill(const Tokens& a) {
    want(a, 3, 3, "fill <record>.text|sound_path_head|sound_path_tail <character>");
    if (a[2].text.size() != 1) throw ScriptError("fill with one character");
    std::memset(text_of(place(a[1])), a[2].text[0], 512);
  }
  void limits(const Tokens& a) {
    want(a, 4, 5, "limits <record> <min> <max> [wrap]");
    if (a.size() == 5 && a[4].text != "wrap")
      throw ScriptError("usage: limits <record> <min> <max> [wrap]");
    const Place p = place(a[1]);
    const auto field = [&](const char* name) {
      return Place{p.int_record, p.double_record, nullptr, name};
    };
    write(field("min"), a[2]);
    write(field("max"), a[3]);
    write(field("limited"), Token{"1"});
    write(field("wraps"), Token{a.size() == 5 ? "1" : "0"});
  }
  void commit(const Tokens& a) {
    want(a, 2, 2, "commit <record>");
    const Place p = place(a[1]);
    if (p.int_record != nullptr) p.int_record->commit();
    if (p.double_record != nullptr) p.double_record->commit();
  }
  void window(const Tokens& a) {
    want(a, 3, 3, "window <ident> open|closed");
    host_.set_window(static_cast<UINT32>(parse_integer(a[1], 0, 0xFFFFFFFF)), open_or_closed(a[2]));
  }
  static bool open_or_closed(const Token& t) {
    if (t.text == "open") return true;
    if (t.text == "closed") return false;
    throw ScriptError("a window is open or closed");
  }

  void frame(const Tokens& a) { frames_of(a, 1, 1); }
  void frames(const Tokens& a) {
    want(a, 2, 1000, "frames <count> [gauge...]");
    frames_of(a, 2, static_cast<int>(parse_integer(a[1], 1, 100000)));
  }
  void frames_of(const Tokens& a, std::size_t first_gauge, int count) {
    std::vector<Gauge*> gauges;
    for (std::size_t i = first_gauge; i < a.size(); ++i) gauges.push_back(&host_.gauge(a[i].text));
    for (int n = 0; n < count; ++n) {
      if (gauges.empty()) host_.frame();
      for (Gauge* g : gauges) host_.frame(*g);
    }
  }
  void service(const Tokens& a) {
    want(a, 3, 3, "service <gauge> <service number>");
    host_.service(host_.gauge(a[1].text), static_cast<SINT32>(parse_integer(a[2], 0, 15)));
  }
  void mouse_delivery(const Tokens& a) {
    want(a, 2, 2, "mouse-delivery last|every");
    if (a[1].text == "last") {
      host_.mouse_delivery = MouseDelivery::last_area;
    } else if (a[1].text == "every") {
      host_.mouse_delivery = MouseDelivery::every_area;
    } else {
      throw ScriptError("usage: mouse-delivery last|every");
    }
  }

  PIXPOINT point(const Tokens& a, std::size_t at) {
    return {static_cast<SINT32>(parse_integer(a[at], -100000, 100000)),
            static_cast<SINT32>(parse_integer(a[at + 1], -100000, 100000))};
  }

  // click / press / release / move / drag / repeat <gauge> <x> <y> [left|right]
  void click(const Tokens& a) {
    want(a, 4, 5, "click|press|release|move|drag|repeat <gauge> <x> <y> [left|right]");
    const std::string& what = a[0].text;
    const bool right = a.size() == 5 && a[4].text == "right";
    if (a.size() == 5 && !right && a[4].text != "left")
      throw ScriptError("the button is left or right");
    const FLAGS32 press = right ? MOUSE_RIGHTSINGLE : MOUSE_LEFTSINGLE;
    const FLAGS32 release = right ? MOUSE_RIGHTRELEASE : MOUSE_LEFTRELEASE;
    std::vector<FLAGS32> events;
    if (what == "click") events = {press, release};
    if (what == "press") events = {press};
    if (what == "release") events = {release};
    if (what == "move") events = {MOUSE_MOVE};
    if (what == "drag") events = {right ? MOUSE_RIGHTDRAG : MOUSE_LEFTDRAG};
    if (what == "repeat") events = {MOUSE_DOWN_REPEAT};
    deliver(a, events);
  }
  void mouse(const Tokens& a) {
    want(a, 5, 5, "mouse <gauge> <x> <y> <flags>");
    deliver(a, {static_cast<FLAGS32>(parse_integer(a[4], 0, 0xFFFFFFFF))});
  }
  // A mouse line whose events reach no area is a mistake in the script.
  void deliver(const Tokens& a, const std::vector<FLAGS32>& events) {
    Gauge& g = host_.gauge(a[1].text);
    const PIXPOINT p = point(a, 2);
    int reached = 0;
    for (FLAGS32 flags : events) reached += host_.mouse(g, p, flags);
    if (reached == 0)
      throw ScriptError("no mouse area of " + a[1].text + " takes this event there");
  }

  // ---- expect ----

  void check(bool ok, const Tokens& a, const std::string& actual) {
    if (ok) {
      ++result_.passed;
      return;
    }
    ++result_.failed;
    report_ << source_ << ':' << line_ << ": expect " << join(a, 1) << ": got " << actual << '\n';
  }
  void check_value(const Tokens& a, std::size_t op_at, const Value& actual) {
    want(a, op_at + 2, op_at + 2, "expect ... <op> <value>");
    check(compare(actual, a[op_at].text, a[op_at + 1]), a, actual.shown());
  }

  const DrawnElement& element(const Tokens& a) {
    Gauge& g = host_.gauge(a[2].text);
    if (!g.drawn())
      throw ScriptError("gauge " + a[2].text + " has not been drawn: run frame first");
    const std::string& ref = a[3].text;
    if (ref.starts_with('#')) {
      const auto index = parse_integer(Token{ref.substr(1)}, 0, 1 << 30);
      if (index >= static_cast<std::int64_t>(g.elements().size())) {
        throw ScriptError("gauge " + a[2].text + " has " + std::to_string(g.elements().size()) +
                          " elements");
      }
      return g.elements()[index];
    }
    const auto* e = g.element_with_resource(static_cast<ID>(parse_integer(a[3], 0, 0xFFFFFFFF)));
    if (e == nullptr)
      throw ScriptError("gauge " + a[2].text + " has no element of resource " + ref);
    return *e;
  }

  void expect(const Tokens& a) {
    if (a.size() < 2) throw ScriptError("usage: expect <what> ...");
    const std::string& what = a[1].quoted ? std::string() : a[1].text;
    if (what == "element") {
      want(a, 7, 7, "expect element <gauge> <resource|#index> <property> <op> <value>");
      check_value(a, 5, element_property(element(a), a[4].text));
    } else if (what == "tooltip") {
      want(a, 7, 7, "expect tooltip <gauge> <x> <y> ==|!= \"text\"");
      check_value(a, 5, Value::of_text(host_.tooltip(host_.gauge(a[2].text), point(a, 3))));
    } else if (what == "cursor") {
      want(a, 7, 7, "expect cursor <gauge> <x> <y> == <cursor>");
      const std::string shown = cursor_name(host_.cursor(host_.gauge(a[2].text), point(a, 3)));
      if (a[5].text != "==" && a[5].text != "!=")
        throw ScriptError("cursors compare with == or !=");
      check((shown == a[6].text) == (a[5].text == "=="), a, shown);
    } else if (what == "window") {
      want(a, 4, 4, "expect window <ident> open|closed");
      const bool open = host_.window_open(static_cast<UINT32>(parse_integer(a[2], 0, 0xFFFFFFFF)));
      check(open == open_or_closed(a[3]), a, open ? "open" : "closed");
    } else if (what == "windows") {
      const auto log = host_.take_window_calls();
      check(log == entries(a, 2), a, listed(log));
    } else if (what == "keys") {
      const auto log = host_.take_key_events();
      check(log == key_entries(a), a, listed(log));
    } else if (what == "named") {
      want(a, 4, 5, "expect named \"<name>\" <op> <value> | absent");
      const auto value = host_.named(a[2].text);
      if (a.size() == 4) {
        if (a[3].text != "absent") throw ScriptError("usage: expect named \"<name>\" absent");
        check(!value, a, value ? show_number(*value) : "absent");
      } else if (!value) {
        check(false, a, "absent");
      } else {
        check_value(a, 3, Value::of(*value));
      }
    } else if (what == "calls") {
      want(a, 5, 5, "expect calls <service> <op> <count>");
      check_value(a, 3, Value::of(host_.calls(a[2].text)));
    } else if (what == "thread-calls-off") {
      want(a, 3, 3, "expect thread-calls-off <module>");
      Module* m = host_.module(a[2].text);
      if (m == nullptr) throw ScriptError("module " + a[2].text + " is not loaded");
      const bool off = platform::thread_calls_disabled(m->handle());
      check(off, a, off ? "off" : "on");
    } else {
      check_value(a, 2, read(place(a[1])));
    }
  }

  // Expected key events with their numbers as written (hex or decimal);
  // "trigger" may be left out.
  static std::vector<std::string> key_entries(const Tokens& a) {
    std::vector<std::string> out;
    for (const std::string& entry : entries(a, 2)) {
      Tokens words = tokenize(entry);
      if (words.size() == 2) words.insert(words.begin(), Token{"trigger"});
      if (words.size() != 3 || (words[0].text != "trigger" && words[0].text != "send")) {
        throw ScriptError("a key event is [trigger|send] <event> <value>");
      }
      out.push_back(words[0].text + " " + std::to_string(parse_integer(words[1], 0, 0xFFFFFFFF)) +
                    " " + std::to_string(parse_integer(words[2], 0, 0xFFFFFFFF)));
    }
    return out;
  }

  void print(const Tokens& a) {
    want(a, 2, 2, "print <record>[.<field>]");
    report_ << source_ << ':' << line_ << ": " << a[1].text << " = " << read(place(a[1])).shown()
            << '\n';
  }
  void dump(const Tokens& a) {
    if (a.size() == 1) {
      for (const auto& m : host_.modules()) {
        for (const Gauge& g : m->gauges()) describe_gauge(g, report_);
      }
    }
    for (std::size_t i = 1; i < a.size(); ++i) describe_gauge(host_.gauge(a[i].text), report_);
  }

  Host& host_;
  const std::string& source_;
  std::ostream& report_;
  int line_ = 0;
  ScriptResult result_;
};

}  // namespace

ScriptResult run_script(Host& host, std::istream& script, const std::string& source,
                        std::ostream& report) {
  return Runner(host, source, report).run(script);
}

void describe_gauge(const Gauge& gauge, std::ostream& out) {
  out << "gauge " << gauge.name() << " of " << gauge.module().name() << ", size "
      << gauge.header().size_x << (gauge.drawn() ? "" : " (not drawn yet)") << '\n';
  for (std::size_t i = 0; i < gauge.elements().size(); ++i) {
    const DrawnElement& d = gauge.elements()[i];
    const ELEMENT_HEADER& e = *d.element;
    const auto type = static_cast<std::size_t>(e.element_type);
    out << "  #" << i << ' ' << (type < std::size(kElementTypes) ? kElementTypes[type] : "?")
        << " resource " << e.resource_id << " at (" << e.position.x << ',' << e.position.y << ")";
    if (e.element_type == ELEMENT_TYPE_ICON) out << " frames " << e.kind.icon.frame_count;
    if (d.evaluated) {
      out << ": value " << show_number(d.value);
      if (e.element_type == ELEMENT_TYPE_ICON) out << " frame " << d.frame();
      if (e.element_type == ELEMENT_TYPE_NEEDLE) out << " angle " << show_number(d.angle());
      if (e.element_type == ELEMENT_TYPE_STRING) out << " text \"" << d.text << '"';
    }
    out << " flags " << hex(gauge.drawn() ? d.flags : e.image_flags);
    out << (gauge.drawn() && d.hidden() ? " hidden\n" : "\n");
  }
  for (const MouseArea& area : gauge.mouse_areas()) {
    const MOUSERECT& r = *area.rect;
    const char* type = r.rect_type == MOUSE_RECT_PARENT  ? "parent "
                       : r.rect_type == MOUSE_RECT_CHILD ? "  child"
                                                         : "  tooltip";
    out << "  " << type << " (" << area.box.x << ',' << area.box.y << ' ' << area.box.width << 'x'
        << area.box.height << ')';
    if (r.rect_type == MOUSE_RECT_CHILD) {
      out << " flags " << hex(r.mouse_flags) << " cursor " << cursor_name(r.cursor);
    }
    if (r.rect_type == MOUSE_RECT_TOOLTIP && r.tooltip_format != nullptr) {
      out << ' ' << r.tooltip_format;
    }
    out << '\n';
  }
}

}  // namespace tarvik::host
