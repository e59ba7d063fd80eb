// The verbs every script has: the block, modules, frames, mouse, windows,
// expects and prints.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "names.h"
#include "script.h"

namespace tarvik::host {

namespace {

// ---- Records of the block -----------------------------------------------------------------------

struct ArrayName {
  // Array name as a script writes it before the '['; place_in compares it exactly.
  std::string_view name;
  // Each row of kArrays sets exactly one of the two record functions, and place_in checks this one
  // first to pick the record type.
  IntRecord (*int_record)(int);
  DoubleRecord (*double_record)(int);
};
// Maps each array name to the function that turns an index into its record. place_in passes that
// record to at, and treats a thrown const char* as an index beyond the array.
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

// Number fields that print_place lists when a whole record is printed; "text" is not among them,
// so it is only shown when named.
constexpr std::string_view kNumberFields[] = {
    "value", "previous", "old", "min", "max", "direction", "sound_direction", "limited", "wraps"};

// A record (`switches[9]`), one of its fields (`values[2].previous`), or one of
// the block's two path texts.
struct Place {
  // Canonical name, rebuilt from the parsed index, used in printed output and error messages.
  std::string name;  // switches[9], sound_path_head
  IntControl* int_record = nullptr;
  DoubleControl* double_record = nullptr;
  // Set only for sound_path_head and sound_path_tail, and both record pointers are then null;
  // otherwise exactly one record pointer is set.
  char* path = nullptr;
  std::string field;  // empty: the record as a whole

  // Copies the place and changes only the field, so that limits and print_place can reach several
  // fields of one record.
  Place with_field(std::string_view f) const {
    Place p = *this;
    p.field = f;
    return p;
  }
  // The path buffer if there is one, otherwise the text buffer of whichever record is set;
  // place_in always sets one of the three.
  char* text() const {
    if (path != nullptr) return path;
    return int_record != nullptr ? int_record->text : double_record->text;
  }
};

// Splits a word such as values[2].previous into the array name "values", the index "2" and the
// field "previous", then resolves the record in the block. Only unquoted words name a record, and
// the two sound-path names become a path place whose field is "text".
Place place_in(AircraftState& block, const Word& word) {
  const std::string& s = word.text;
  if (!word.quoted && (s == "sound_path_head" || s == "sound_path_tail")) {
    return Place{s, nullptr, nullptr,
                 s == "sound_path_head" ? block.sound_path_head : block.sound_path_tail, "text"};
  }
  // Only the first '[' and the first ']' count; a ']' before the '[' is rejected along with a
  // missing bracket.
  const auto open = s.find('[');
  const auto close = s.find(']');
  if (word.quoted || open == std::string::npos || close == std::string::npos || close < open) {
    throw ScriptError("'" + s + "' names no record (switches[9], values[2].previous)");
  }
  const std::string_view array = std::string_view(s).substr(0, open);
  const Word index{s.substr(open + 1, close - open - 1)};
  Place p;
  // Anything after ']' must start with a dot. "switches[9]x" throws, and "switches[9]." leaves the
  // field empty, which means the whole record.
  if (close + 1 < s.size()) {
    if (s[close + 1] != '.') throw ScriptError("'" + s + "': a field follows a dot");
    p.field = s.substr(close + 2);
  }
  for (const ArrayName& a : kArrays) {
    if (a.name != array) continue;
    // The index is bounded to 0..INT_MAX before the record function sees it. Whether it lies
    // within the array is left to at.
    const int i = static_cast<int>(integer_of(index, 0, std::numeric_limits<int>::max()));
    try {
      if (a.int_record != nullptr) {
        p.int_record = &at(block, a.int_record(i));
      } else {
        p.double_record = &at(block, a.double_record(i));
      }
    } catch (const char*) {
      throw ScriptError("'" + s + "': the index is beyond the array");
    }
    // Built from the parsed number rather than copied from the word, so every spelling of one
    // index prints under the same name.
    p.name = std::string(array) + '[' + std::to_string(i) + ']';
    return p;
  }
  // Reached only when no entry of kArrays has this exact name.
  throw ScriptError("'" + std::string(array) + "' is no array of the block");
}

// A flag byte as the block holds it: any byte but 0 is set.
bool flag(const bool& stored) {
  // Copies the raw byte instead of reading the bool, so a stored byte such as 2 or 0xFF is read as
  // set, with no load of an invalid bool value.
  unsigned char byte = 0;
  std::memcpy(&byte, &stored, 1);
  return byte != 0;
}

// Reads at most 512 bytes, so a buffer filled by fill, or a full sound path with no NUL, still
// gives a bounded string.
std::string text_in(const char* buffer) { return std::string(buffer, strnlen(buffer, 512)); }

// Lists the number fields and text in its message because read_field and write_field both end
// here.
[[noreturn]] void no_such_field(std::string_view field) {
  throw ScriptError("no record field '" + std::string(field) +
                    "' (value previous old min max direction sound_direction limited wraps text)");
}

template <class Record>
ScriptValue read_field(const Record& r, std::string_view field) {
  // An empty field, that is the record as a whole, reads as its value.
  if (field == "value" || field.empty()) return ScriptValue::of(r.value);
  if (field == "previous") return ScriptValue::of(r.previous);
  if (field == "old") return ScriptValue::of(r.old);
  if (field == "min") return ScriptValue::of(r.min);
  if (field == "max") return ScriptValue::of(r.max);
  if (field == "direction") return ScriptValue::of(r.direction);
  if (field == "sound_direction") return ScriptValue::of(r.sound_direction);
  if (field == "limited") return ScriptValue::of(flag(r.limited));
  if (field == "wraps") return ScriptValue::of(flag(r.wraps));
  // Text is readable per field, but write_field has no "text" branch: write sends text writes to
  // write_text before they get here.
  if (field == "text") return ScriptValue::of_text(text_in(r.text));
  no_such_field(field);
}

// Path places always read as text, whatever field they carry.
ScriptValue read(const Place& p) {
  if (p.path != nullptr) return ScriptValue::of_text(text_in(p.path));
  return p.int_record != nullptr ? read_field(*p.int_record, p.field)
                                 : read_field(*p.double_record, p.field);
}

// Parsed as the field's type. Fields are assigned, never bound by reference:
// the double records are packed, so their fields may be misaligned.
template <class Number>
Number parsed(const Word& w) {
  // A bool accepts only 0 or 1 through integer_of, so "2" throws instead of being read as true.
  if constexpr (std::is_same_v<Number, bool>) {
    return integer_of(w, 0, 1) != 0;
  } else if constexpr (std::is_integral_v<Number>) {
    // The bounds come from the target type, so for a std::int32_t field, integer_of rejects
    // anything outside -2147483648..2147483647 before the cast.
    return static_cast<Number>(
        integer_of(w, std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max()));
  } else {
    return number_of(w);
  }
}

// Only a path place, or a record place with no field or the field "text", takes a text. The text
// must be quoted and at most 511 bytes long, so a NUL always follows it.
void write_text(const Place& p, const Word& w) {
  if (!p.field.empty() && p.field != "text") {
    throw ScriptError("'" + p.name + "." + p.field + "' holds a number, not a text");
  }
  if (!w.quoted) throw ScriptError("a text is written as \"quoted text\"");
  if (w.text.size() >= 512) throw ScriptError("a text holds at most 511 characters");
  char* buffer = p.text();
  // Zeroes all 512 bytes first, so no bytes from a longer earlier text remain after a shorter one.
  std::memset(buffer, 0, 512);
  std::memcpy(buffer, w.text.data(), w.text.size());
}

// `soundpath head|tail "TEXT"`: the block's sound-folder texts, as the systems
// module writes them: 512 bytes at most, then without a NUL.
void set_sound_path(ScriptLine& line) {
  // Unlike write_text, the text need not be quoted and may fill the whole buffer.
  const Words& w = line.words();
  line.want(3, 3, "soundpath head|tail \"<text>\"");
  AircraftState& block = line.host.block();
  char* field;
  if (w[1].text == "head") {
    field = block.sound_path_head;
  } else if (w[1].text == "tail") {
    field = block.sound_path_tail;
  } else {
    throw ScriptError("usage: soundpath head|tail \"<text>\"");
  }
  constexpr std::size_t kSize = sizeof block.sound_path_head;
  const std::string& text = w[2].text;
  // Longer texts are cut at kSize bytes. A NUL is written only when the text is shorter, so a text
  // of exactly kSize bytes fills the buffer with none.
  std::memcpy(field, text.data(), std::min(text.size(), kSize));
  if (text.size() < kSize) field[text.size()] = '\0';
}

// Value, previous, old, min and max take the record's value type. Direction and sound_direction
// always parse as std::int32_t, and limited and wraps as 0 or 1.
template <class Record>
void write_field(Record& r, std::string_view field, const Word& w) {
  using Number = decltype(r.value);
  if (field == "value" || field.empty()) {
    r.value = parsed<Number>(w);
  } else if (field == "previous") {
    r.previous = parsed<Number>(w);
  } else if (field == "old") {
    r.old = parsed<Number>(w);
  } else if (field == "min") {
    r.min = parsed<Number>(w);
  } else if (field == "max") {
    r.max = parsed<Number>(w);
  } else if (field == "direction") {
    r.direction = parsed<std::int32_t>(w);
  } else if (field == "sound_direction") {
    r.sound_direction = parsed<std::int32_t>(w);
  } else if (field == "limited") {
    r.limited = parsed<bool>(w);
  } else if (field == "wraps") {
    r.wraps = parsed<bool>(w);
  } else {
    no_such_field(field);
  }
}

// Path places and the "text" field go to write_text; every other field goes to write_field of the
// record type that is set.
void write(const Place& p, const Word& w) {
  if (p.path != nullptr || p.field == "text") return write_text(p, w);
  if (p.int_record != nullptr) return write_field(*p.int_record, p.field, w);
  write_field(*p.double_record, p.field, w);
}

// A path or a named field prints as one name=value line; a path prints without ".text". A whole
// record prints its name followed by field=value for each entry of kNumberFields, on one line.
void print_place(std::ostream& out, const Place& p) {
  if (p.path != nullptr || !p.field.empty()) {
    out << p.name << (p.path != nullptr ? "" : "." + p.field) << '=' << read(p).shown() << '\n';
    return;
  }
  out << p.name;
  for (std::string_view field : kNumberFields) {
    out << ' ' << field << '=' << read(p.with_field(field)).shown();
  }
  out << '\n';
}

// ---- What the gauges drew and show --------------------------------------------------------------

// An element by its drawing-order index (`12`; older scripts write `#12`) at the gauge's
// last frame.
const DrawnElement& drawn_element(ScriptLine& line, const Word& gauge_word, const Word& index_word,
                                  std::size_t* index_out = nullptr) {
  // The gauge must have drawn a frame. An unquoted leading '#' is dropped, so "#12" and "12" both
  // pick element 12.
  Gauge& g = line.host.gauge(gauge_word.text);
  if (!g.drawn()) {
    throw ScriptError("gauge " + gauge_word.text + " has not been drawn: run frame first");
  }
  Word index = index_word;
  if (!index.quoted && index.text.starts_with('#')) index.text.erase(0, 1);
  const auto i = static_cast<std::size_t>(integer_of(index, 0, std::numeric_limits<int>::max()));
  // An index past the end throws with the element count; for example, 5 elements allow indexes 0
  // to 4.
  if (i >= g.elements().size()) {
    throw ScriptError("gauge " + gauge_word.text + " has " + std::to_string(g.elements().size()) +
                      " elements, from 0");
  }
  if (index_out != nullptr) *index_out = i;
  return g.elements()[i];
}

// Maps a property name to the drawn element's data. Only a needle element has an angle; asking for
// one on any other element type throws.
ScriptValue element_property(const DrawnElement& e, std::string_view property) {
  if (property == "value") return ScriptValue::of(e.value);
  if (property == "flags") return ScriptValue::of(e.flags);
  if (property == "hidden") return ScriptValue::of(e.hidden());
  if (property == "bright") return ScriptValue::of(e.bright());
  if (property == "frame") return ScriptValue::of(e.frame());
  if (property == "bitmap") return ScriptValue::of(e.bitmap());
  if (property == "text") return ScriptValue::of_text(e.text);
  if (property == "angle") {
    if (e.element->element_type != ELEMENT_TYPE_NEEDLE) {
      throw ScriptError("only needles have an angle");
    }
    return ScriptValue::of(e.angle());
  }
  throw ScriptError("no element property '" + std::string(property) +
                    "' (value flags hidden bright frame bitmap angle text)");
}

// Mouse events by name, for `mouse GAUGE X Y left` and the one-event verbs.
constexpr std::pair<std::string_view, FLAGS32> kMouseEvents[] = {
    {"left", MOUSE_LEFTSINGLE},
    {"right", MOUSE_RIGHTSINGLE},
    {"leftrelease", MOUSE_LEFTRELEASE},
    {"rightrelease", MOUSE_RIGHTRELEASE},
    {"move", MOUSE_MOVE},
    {"leftdrag", MOUSE_LEFTDRAG},
    {"rightdrag", MOUSE_RIGHTDRAG},
    {"repeat", MOUSE_DOWN_REPEAT},
};

// A name matches only when unquoted. Otherwise any number from 0 to 0xFFFFFFFF is taken as the raw
// flags, so "0x20000000" passes straight through.
FLAGS32 mouse_flags(const Word& w) {
  for (const auto& [name, flags] : kMouseEvents) {
    if (!w.quoted && w.text == name) return flags;
  }
  if (is_number(w)) return static_cast<FLAGS32>(integer_of(w, 0, 0xFFFFFFFF));
  throw ScriptError("'" + w.text +
                    "' is no mouse event (a number such as 0x20000000, left, right, leftrelease, "
                    "rightrelease, move, leftdrag, rightdrag, repeat)");
}

// ---- Logs ---------------------------------------------------------------------------------------

// The host's call logs: each print or check takes what came since the last one.
struct LogName {
  std::string_view print;    // print windowlog
  std::string_view subject;  // expect windowcalls == "..."
  // Member function that hands back the log's entries; the subject and print handlers both call it
  // through this pointer.
  CallLog (Host::*take)();
  bool ends_with_window = false;  // printed with the window's name: "toggle 10019 (clock)"
};
// Only the window log is printed with window names; the key and named-variable logs print as they
// are.
constexpr LogName kLogs[] = {
    {"windowlog", "windowcalls", &Host::take_window_calls, true},
    {"keys", "keys", &Host::take_key_events},
    {"namedvarlog", "namedvarcalls", &Host::take_named_variable_calls},
};

// "toggle 10019" as "toggle 10019 (clock)"; any other line as it is.
std::string with_window_name(const std::string& entry) {
  // Only a last word made wholly of digits that fit in std::uint32_t is replaced. For example,
  // "toggle 10019" splits at the space before 10019 and returns "toggle " followed by
  // window_label(10019); "close" and "open x" come back unchanged.
  const auto space = entry.rfind(' ');
  std::uint32_t ident = 0;
  const char* first = entry.data() + space + 1;
  const char* last = entry.data() + entry.size();
  if (space == std::string::npos || std::from_chars(first, last, ident).ptr != last) return entry;
  return entry.substr(0, space + 1) + window_label(ident);
}

// Joins with a bare comma and no space, so the log ["close 0", "open 10006"] gives "close 0,open
// 10006".
std::string comma_joined(const CallLog& log) {
  std::string out;
  for (const std::string& entry : log) out += (out.empty() ? "" : ",") + entry;
  return out;
}

// Log entries as the older lines write them: "close 0, open 10006"; "none" for none.
std::vector<Words> listed_entries(const Words& words, std::size_t from) {
  std::vector<Words> entries;
  if (words.size() == from + 1 && words[from].text == "none") return entries;
  entries.emplace_back();
  for (std::size_t i = from; i < words.size(); ++i) {
    Word w = words[i];
    const bool last_of_entry = w.text.ends_with(',');
    if (last_of_entry) w.text.pop_back();
    if (!w.text.empty()) entries.back().push_back(w);
    if (last_of_entry) entries.emplace_back();
  }
  if (entries.back().empty()) entries.pop_back();  // "close 0," or nothing at all
  return entries;
}

// Builds the text that the window log would show, so an older expect windows line compares equal
// to comma_joined of the log.
std::string window_entries(const Words& words) {
  CallLog log;
  for (const Words& entry : listed_entries(words, 2)) log.push_back(joined(entry));
  return comma_joined(log);
}

// Key events with their numbers in hex or decimal; "trigger" may be left out.
std::string key_entries(const Words& words) {
  // A two-word entry gets "trigger" put in front, and both numbers are rewritten in decimal. Thus
  // "0x41 1" becomes "trigger 65 1", matching the decimal form the comparison expects.
  CallLog log;
  for (Words entry : listed_entries(words, 2)) {
    if (entry.size() == 2) entry.insert(entry.begin(), Word{"trigger"});
    if (entry.size() != 3 || (entry[0].text != "trigger" && entry[0].text != "send")) {
      throw ScriptError("a key event is [trigger|send] <event> <value>");
    }
    log.push_back(entry[0].text + " " + std::to_string(integer_of(entry[1], 0, 0xFFFFFFFF)) + " " +
                  std::to_string(integer_of(entry[2], 0, 0xFFFFFFFF)));
  }
  return comma_joined(log);
}

// ---- Comparisons --------------------------------------------------------------------------------

constexpr std::string_view kOperators[] = {"==", "!=", "<", "<=", ">", ">=", "~="};

// A quoted "==" is a value, not an operator.
bool is_operator(const Word& w) {
  return !w.quoted &&
         std::find(std::begin(kOperators), std::end(kOperators), w.text) != std::end(kOperators);
}

// Counts two NaNs as the same, and allows an absolute difference of up to 1e-9.
bool same_number(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-9;
}

// Matches whole space-separated words only: "a bb" holds "bb" but not "b".
bool has_word(std::string_view words, std::string_view word) {
  while (!words.empty()) {
    const auto end = std::min(words.find(' '), words.size());
    if (words.substr(0, end) == word) return true;
    words.remove_prefix(std::min(end + 1, words.size()));
  }
  return false;
}

// Compares texts, absent values and numbers. When the actual value carries a list of names, the
// expected word must be one of them. Texts and absent values allow only == and !=, and a number
// never equals a quoted text.
bool compare(const ScriptValue& actual, std::string_view op, const Word& expected) {
  if (!actual.names.empty() && !has_word(actual.names, expected.text)) {
    throw ScriptError("'" + expected.text + "' is none of: " + std::string(actual.names));
  }
  const bool equality = op == "==" || op == "!=";
  const bool expects_absent = !expected.quoted && expected.text == "absent";
  const bool number = actual.kind == ScriptValue::Kind::number;
  // A number goes down the text path only when "absent" is expected, which makes it unequal; a
  // quoted text is expected with == or !=, which throws; or the actual value is not a number at
  // all.
  if (!number || expects_absent || (expected.quoted && equality)) {
    if (!equality) throw ScriptError("texts compare with == or !=");
    if (number && !expects_absent) {
      throw ScriptError("a number compares with a number, not with a quoted text");
    }
    const bool same = actual.kind == ScriptValue::Kind::absent
                          ? expects_absent
                          : actual.kind == ScriptValue::Kind::text && actual.text == expected.text;
    return (op == "==") == same;
  }
  const double a = actual.number;
  const double b = number_of(expected);
  if (op == "==") return same_number(a, b);
  if (op == "!=") return !same_number(a, b);
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  // Relative tolerance: for a = 1000 and b = 1000.0005, the difference 0.0005 is below 1e-6 ×
  // 1000.0005 ≈ 0.001, so ~= holds; near zero the scale stays at 1.
  return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)});  // ~=
}

// ---- Built-in verbs -----------------------------------------------------------------------------

std::span<const Word> arguments(const Words& words, std::size_t from, std::size_t end) {
  // The words in the half-open range from..end, with no copy made.
  return std::span<const Word>(words).subspan(from, end - from);
}

// An unquoted name is first looked up among the registered subjects. Any other name must come with
// no arguments and is read as a record place.
ScriptValue read_subject(ScriptLine& line, const Word& name, std::span<const Word> args) {
  if (!name.quoted) {
    if (const auto* entry = ScriptVerbs::registry().subject(name.text)) {
      return entry->subject(line, args);
    }
  }
  if (!args.empty()) throw ScriptError("nothing to expect called '" + name.text + "'");
  return read(place_in(line.host.block(), name));
}

void expect_verb(ScriptLine& line);

// The older expect lines without a comparison, as the line they stand for.
Words comparison_form(const Words& w) {
  const std::string& what = w.size() >= 2 && !w[1].quoted ? w[1].text : std::string();
  if (what == "window" && w.size() == 4) {
    if (w[3].text != "open" && w[3].text != "closed") {
      throw ScriptError("usage: expect window <ident> == 1|0");
    }
    return {w[0], w[1], w[2], {"=="}, {w[3].text == "open" ? "1" : "0"}};
  }
  if (what == "windows") return {w[0], {"windowcalls"}, {"=="}, {window_entries(w), true}};
  if (what == "keys") return {w[0], {"keys"}, {"=="}, {key_entries(w), true}};
  if (what == "named" && w.size() == 4) return {w[0], w[1], w[2], {"=="}, w[3]};
  if (what == "thread-calls-off" && w.size() == 3) return {w[0], w[1], w[2], {"=="}, {"1"}};
  throw ScriptError("usage: expect <record>[.<field>]|" + ScriptVerbs::registry().subject_names() +
                    " ... ==|!=|<|<=|>|>=|~= <value>");
}

// A line is a comparison when it has at least 4 words and the next-to-last is an unquoted
// operator. Every form that comparison_form returns has one there, so the recursion runs at most
// once. The words between the subject and the operator are its arguments.
void expect_verb(ScriptLine& line) {
  const Words& w = line.words();
  if (w.size() < 4 || !is_operator(w[w.size() - 2])) {
    const Words canonical = comparison_form(w);
    ScriptLine again = line.as(canonical);
    return expect_verb(again);
  }
  const ScriptValue actual = read_subject(line, w[1], arguments(w, 2, w.size() - 2));
  line.check(compare(actual, w[w.size() - 2].text, w.back()), actual.shown());
}

// Looks up print handlers first, then subjects, which are printed as they would be shown. Only
// then does it fall back to a record, which must stand alone on the line.
void print_verb(ScriptLine& line) {
  const Words& w = line.words();
  line.want(2, 1000, "print <record>[.<field>]|" + ScriptVerbs::registry().print_names() + " ...");
  const auto args = arguments(w, 2, w.size());
  const ScriptVerbs& verbs = ScriptVerbs::registry();
  if (!w[1].quoted) {
    if (const auto* entry = verbs.print(w[1].text)) return entry->print(line, args);
    if (const auto* entry = verbs.subject(w[1].text)) {
      line.out << entry->subject(line, args).shown() << '\n';
      return;
    }
  }
  line.want(2, 2, "print <record>[.<field>]");
  print_place(line.out, place_in(line.host.block(), w[1]));
}

Place record(ScriptLine& line, std::size_t at) {
  return place_in(line.host.block(), line.words()[at]);
}

// The token must lie between 1 and Host::kTokenCount; the value may be any number.
void set_host_variable(ScriptLine& line, const Word& token, const Word& value) {
  line.host.set_token(static_cast<int>(integer_of(token, 1, Host::kTokenCount)), number_of(value));
}

// Handles three forms: "set token N V", "set named NAME V", and otherwise "set <record>[.<field>]
// <value>".
void set(ScriptLine& line) {
  const Words& w = line.words();
  if (w.size() == 4 && w[1].text == "token") return set_host_variable(line, w[2], w[3]);
  if (w.size() == 4 && w[1].text == "named") {
    return line.host.set_named(w[2].text, number_of(w[3]));
  }
  line.want(3, 3, "set <record>[.<field>] <value>");
  write(record(line, 1), w[2]);
}

// Gauges are listed from word first_gauge on. With none listed, each round frames the whole host;
// the frame_drawn hook runs after every round, and a count of 0 does nothing.
void frame_rounds(ScriptLine& line, std::int64_t rounds, std::size_t first_gauge) {
  std::vector<Gauge*> gauges;
  for (std::size_t i = first_gauge; i < line.words().size(); ++i) gauges.push_back(&line.gauge(i));
  for (std::int64_t n = 0; n < rounds; ++n) {
    if (gauges.empty()) line.host.frame();
    for (Gauge* g : gauges) line.host.frame(*g);
    ScriptVerbs::registry().frame_drawn(line.host);
  }
}

// Upper bound for a frame count, applied through integer_of.
constexpr std::int64_t kMostFrames = 1000000;

// The gauge is word 1 and the point starts at word 2. Events go out in the given order.
void deliver(ScriptLine& line, std::initializer_list<FLAGS32> events) {
  Gauge& g = line.gauge(1);
  const PIXPOINT p = line.point(2);
  for (FLAGS32 flags : events) line.host.mouse(g, p, flags);
}

// press / release / drag / repeat / move GAUGE X Y [left|right]: one event.
void one_mouse_event(ScriptLine& line) {
  const Words& w = line.words();
  line.want(4, 5, "press|release|drag|repeat|move <gauge> <x> <y> [left|right]");
  const bool right = w.size() == 5 && w[4].text == "right";
  if (w.size() == 5 && !right && w[4].text != "left") {
    throw ScriptError("the button is left or right");
  }
  const std::string& verb = w[0].text;
  const std::string event = verb == "press"     ? (right ? "right" : "left")
                            : verb == "release" ? (right ? "rightrelease" : "leftrelease")
                            : verb == "drag"    ? (right ? "rightdrag" : "leftdrag")
                                                : verb;
  deliver(line, {mouse_flags(Word{event})});
}

void set_window(ScriptLine& line, const Word& ident, bool open) {
  line.host.set_window(static_cast<UINT32>(integer_of(ident, 0, 0xFFFFFFFF)), open);
}

}  // namespace

// Registers every built-in verb, then the subjects that expect compares and the items that print
// shows.
void ScriptVerbs::install_builtins(ScriptVerbs& v) {
  v.add_verb("load", [](ScriptLine& line) {
    line.want(2, 2, "load <module>");
    line.host.load(line.words()[1].text);
  });
  v.add_verb("unload", [](ScriptLine& line) {
    line.want(2, 2, "unload <module>");
    line.host.unload(line.words()[1].text);
  });
  v.add_verb("noblock", [](ScriptLine& line) {
    line.want(1, 1, "noblock");
    line.host.withdraw_block();
  });
  v.add_verb("block", [](ScriptLine& line) {
    line.want(2, 2, "block on|off");
    const std::string& state = line.words()[1].text;
    if (state != "on" && state != "off") throw ScriptError("usage: block on|off");
    // "on" publishes the block to the host and "off" withdraws it.
    state == "on" ? line.host.publish_block() : line.host.withdraw_block();
  });

  v.add_verb("set", set);
  v.add_verb("text", [](ScriptLine& line) {
    line.want(3, 3, "text <record> \"text\"");
    write_text(record(line, 1), line.words()[2]);
  });
  v.add_verb("hostvar", [](ScriptLine& line) {
    line.want(3, 3, "hostvar <token> <value>");
    set_host_variable(line, line.words()[1], line.words()[2]);
  });
  // Fills all 512 bytes with no NUL, which the bounded reads in text_in allow for. The place must
  // be a path, a whole record or its text field.
  v.add_verb("fill", [](ScriptLine& line) {
    line.want(3, 3, "fill <record>|sound_path_head|sound_path_tail <character>");
    const Place p = record(line, 1);
    if (!p.field.empty() && p.field != "text") throw ScriptError("only texts are filled");
    if (line.words()[2].text.size() != 1) throw ScriptError("fill with one character");
    std::memset(p.text(), line.words()[2].text[0], 512);
  });
  v.add_verb("soundpath", set_sound_path);
  // Writes min, max, limited = 1 and wraps = 0 or 1, in that order, through the usual write path.
  // If max fails to parse, min has already been written.
  v.add_verb("limits", [](ScriptLine& line) {
    const Words& w = line.words();
    line.want(4, 5, "limits <record> <min> <max> [wrap]");
    if (w.size() == 5 && w[4].text != "wrap") {
      throw ScriptError("usage: limits <record> <min> <max> [wrap]");
    }
    const Place p = record(line, 1);
    write(p.with_field("min"), w[2]);
    write(p.with_field("max"), w[3]);
    write(p.with_field("limited"), Word{"1"});
    write(p.with_field("wraps"), Word{w.size() == 5 ? "1" : "0"});
  });
  // Calls commit on whichever record type the place holds.
  v.add_verb("commit", [](ScriptLine& line) {
    line.want(2, 2, "commit <record>");
    const Place p = record(line, 1);
    if (p.int_record != nullptr) p.int_record->commit();
    if (p.double_record != nullptr) p.double_record->commit();
  });

  // window open|close IDENT; older: window IDENT open|closed
  v.add_verb("window", [](ScriptLine& line) {
    const Words& w = line.words();
    line.want(3, 3, "window open|close <ident>");
    if (w[1].text == "open" || w[1].text == "close")
      return set_window(line, w[2], w[1].text == "open");
    if (w[2].text == "open" || w[2].text == "closed")
      return set_window(line, w[1], w[2].text == "open");
    throw ScriptError("usage: window open|close <ident>");
  });

  // frame [N]; older: frame GAUGE..., frames N [GAUGE...]
  v.add_verb("frame", [](ScriptLine& line) {
    const Words& w = line.words();
    if (w.size() == 2 && is_number(w[1]))
      return frame_rounds(line, integer_of(w[1], 0, kMostFrames), 2);
    frame_rounds(line, 1, 1);
  });
  v.add_verb("frames", [](ScriptLine& line) {
    line.want(2, 1000, "frames <count> [gauge...]");
    frame_rounds(line, integer_of(line.words()[1], 0, kMostFrames), 2);
  });
  // Frames each named gauge once, with no rounds and no frame_drawn hook.
  v.add_verb("draw", [](ScriptLine& line) {
    line.want(2, 1000, "draw <gauge>...");
    for (std::size_t i = 1; i < line.words().size(); ++i) line.host.frame(line.gauge(i));
  });
  v.add_verb("service", [](ScriptLine& line) {
    line.want(3, 3, "service <gauge> <service number>");
    // The service number is bounded to 0..15.
    line.host.service(line.gauge(1), static_cast<SINT32>(integer_of(line.words()[2], 0, 15)));
  });

  v.add_verb("mouse", [](ScriptLine& line) {
    line.want(5, 5, "mouse <gauge> <x> <y> <flags>|left|right|leftrelease|rightrelease|move");
    deliver(line, {mouse_flags(line.words()[4])});
  });
  // Sends a press and then a release of the same button at one point.
  v.add_verb("click", [](ScriptLine& line) {
    const Words& w = line.words();
    line.want(4, 5, "click <gauge> <x> <y> [left|right]");
    const bool right = w.size() == 5 && w[4].text == "right";
    if (w.size() == 5 && !right && w[4].text != "left") {
      throw ScriptError("the button is left or right");
    }
    deliver(line, {right ? MOUSE_RIGHTSINGLE : MOUSE_LEFTSINGLE,
                   right ? MOUSE_RIGHTRELEASE : MOUSE_LEFTRELEASE});
  });
  for (const char* verb : {"press", "release", "drag", "repeat", "move"}) {
    v.add_verb(verb, one_mouse_event);
  }

  // Prints the quoted text, or an empty line when there is none.
  v.add_verb("say", [](ScriptLine& line) {
    line.want(1, 2, "say \"<text>\"");
    if (line.words().size() == 2 && !line.words()[1].quoted) {
      throw ScriptError("usage: say \"<text>\"");
    }
    line.out << (line.words().size() == 2 ? line.words()[1].text : "") << '\n';
  });
  v.add_verb("expect", expect_verb);
  v.add_verb("print", print_verb);
  // With no arguments, describes every gauge of every loaded module; otherwise only the gauges
  // named.
  v.add_verb("dump", [](ScriptLine& line) {
    if (line.words().size() == 1) {
      for (const auto& m : line.host.modules()) {
        for (const Gauge& g : m->gauges()) describe_gauge(g, line.out);
      }
    }
    for (std::size_t i = 1; i < line.words().size(); ++i) describe_gauge(line.gauge(i), line.out);
  });

  // ---- What expect compares and print shows -----------------------------------------------------
  v.add_subject(
      "element",
      [](ScriptLine& line, std::span<const Word> a) {
        if (a.size() != 3) {
          throw ScriptError(
              "usage: expect element <gauge> <index> value|flags|hidden|bright|frame|bitmap|"
              "angle|text ==|!=|<|<=|>|>=|~= <value>");
        }
        // The arguments are the gauge, the element index and one property name.
        return element_property(drawn_element(line, a[0], a[1]), a[2].text);
      },
      1);
  v.add_print(
      "element",
      [](ScriptLine& line, std::span<const Word> a) {
        if (a.size() != 2) throw ScriptError("usage: print element <gauge> <index>");
        std::size_t index = 0;
        const DrawnElement& e = drawn_element(line, a[0], a[1], &index);
        // Shows the value and flags of any element; the text is added only for string elements.
        line.out << a[0].text << '[' << index << "] value=" << shortest(e.value)
                 << " flags=" << hex(e.flags);
        if (e.element->element_type == ELEMENT_TYPE_STRING) {
          line.out << " text=" << in_quotes(e.text);
        }
        line.out << '\n';
      },
      1);
  v.add_subject("window", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 1) throw ScriptError("usage: expect window <ident> == 1|0");
    // Reads as 1 for an open window and 0 for a closed one; the older "open" and "closed" forms
    // are rewritten to these numbers.
    return ScriptValue::of(
        line.host.window_open(static_cast<UINT32>(integer_of(a[0], 0, 0xFFFFFFFF))));
  });
  v.add_print("windows", [](ScriptLine& line, std::span<const Word> a) {
    if (!a.empty()) throw ScriptError("usage: print windows");
    std::string out;
    for (UINT32 ident : line.host.open_windows()) {
      // Separates windows with ", ", unlike comma_joined.
      out += (out.empty() ? "" : ", ") + window_label(ident);
    }
    line.out << out << '\n';
  });
  v.add_subject("tooltip", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 3) throw ScriptError("usage: expect tooltip <gauge> <x> <y> == \"text\"");
    return ScriptValue::of_text(
        line.host.tooltip(line.host.gauge(a[0].text), point_of(a[1], a[2])));
  });
  v.add_subject("cursor", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 3) {
      throw ScriptError("usage: expect cursor <gauge> <x> <y> ==|!= " +
                        std::string(cursor_name_list()));
    }
    // Passing the list of names lets compare reject an expected word that is no cursor name before
    // comparing.
    return ScriptValue::of_name(
        cursor_name(line.host.cursor(line.host.gauge(a[0].text), point_of(a[1], a[2]))),
        cursor_name_list());
  });
  for (const LogName& log : kLogs) {
    // The lambdas keep a reference into kLogs, an array that lives for the whole program. Calling
    // take both serves expect and print, so each empties the entries that the other would see.
    v.add_subject(std::string(log.subject), [&log](ScriptLine& line, std::span<const Word> a) {
      if (!a.empty()) {
        throw ScriptError("usage: expect " + std::string(log.subject) + " == \"...\"");
      }
      return ScriptValue::of_text(comma_joined((line.host.*log.take)()));
    });
    v.add_print(std::string(log.print), [&log](ScriptLine& line, std::span<const Word> a) {
      if (!a.empty()) throw ScriptError("usage: print " + std::string(log.print));
      for (const std::string& entry : (line.host.*log.take)()) {
        line.out << (log.ends_with_window ? with_window_name(entry) : entry) << '\n';
      }
    });
  }
  // How many areas an event at a point would reach, without sending it.
  v.add_subject("reached", [](ScriptLine& line, std::span<const Word> a) {
    // Counts the areas that the host reports for the event at the point; the count is a number, so
    // every comparison operator applies.
    if (a.size() != 4)
      throw ScriptError("usage: expect reached <gauge> <x> <y> <flags> ==|!=|<|<=|>|>=|~= <n>");
    const Gauge& g = line.host.gauge(a[0].text);
    return ScriptValue::of(static_cast<double>(
        line.host.areas_reached(g, point_of(a[1], a[2]), mouse_flags(a[3])).size()));
  });
  v.add_subject("named", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 1)
      throw ScriptError("usage: expect named \"<name>\" ==|!=|<|<=|>|>=|~= <value>|absent");
    const auto value = line.host.named(a[0].text);
    // A name the host does not hold reads as absent, which only "absent" equals.
    return value ? ScriptValue::of(*value) : ScriptValue::absent();
  });
  v.add_print("namedvar", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 1) throw ScriptError("usage: print namedvar \"<name>\"");
    const auto value = line.host.named(a[0].text);
    line.out << in_quotes(a[0].text) << (value ? " value=" + shortest(*value) : " absent") << '\n';
  });
  v.add_subject("calls", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 1)
      throw ScriptError("usage: expect calls <service> ==|!=|<|<=|>|>=|~= <count>");
    // The call count for the named service, as a number.
    return ScriptValue::of(static_cast<double>(line.host.calls(a[0].text)));
  });
}

}  // namespace tarvik::host
