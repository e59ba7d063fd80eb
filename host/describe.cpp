// What the host sees of a module's gauges, as text for a person writing a script
// and as JSON for tools.
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

#include "names.h"
#include "script.h"

namespace tarvik::host {

namespace {

// ---- JSON ---------------------------------------------------------------------------------------

// The length of the UTF-8 sequence at `s`, or 0 where the bytes are no such sequence.
std::size_t utf8_length(std::string_view s) {
  // Reads s[0] unchecked: the only caller passes s.substr(i) with i inside the string, so the view
  // is never empty.
  const auto lead = static_cast<unsigned char>(s[0]);
  // The first matching arm wins: leads C2 to DF give 2, F0 to F4 give 4, every other lead from E0
  // up gives 3, and ASCII, continuation bytes, C0 and C1 give 0.
  const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                             : lead >= 0xE0                 ? 3
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                                                            : 0;
  // A sequence cut off by the end of the text gives 0, so its lead byte is escaped on its own.
  if (length == 0 || s.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    // Every byte after the lead must have the form 10xxxxxx; one that does not rejects the whole
    // sequence.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// A JSON string. Module texts are bytes in no known encoding: a byte that does
// not start a UTF-8 sequence is written as the character of that number.
std::string json(std::string_view s) {
  std::string out = "\"";
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto byte = static_cast<unsigned char>(s[i]);
    // Checked before the printable range, which contains both characters.
    if (s[i] == '"' || s[i] == '\\') {
      out += '\\';
      out += s[i];
    } else if (byte >= 0x20 && byte < 0x7F) {
      out += s[i];
    } else if (const std::size_t n = byte >= 0x80 ? utf8_length(s.substr(i)) : 0; n != 0) {
      out += s.substr(i, n);
      // One less than n, because the loop's ++i steps past the last byte.
      i += n - 1;
    } else {
      constexpr char kDigits[] = "0123456789abcdef";
      out += "\\u00";
      out += kDigits[byte >> 4];
      out += kDigits[byte & 0xF];
    }
  }
  return out + '"';
}

// A null pointer becomes JSON null rather than an empty string.
std::string json(const char* s) { return s == nullptr ? "null" : json(std::string_view(s)); }
std::string json(bool b) { return b ? "true" : "false"; }
// JSON has no NaN or infinity: they are null.
std::string json(double x) { return std::isfinite(x) ? shortest(x) : "null"; }
std::string json(std::int64_t x) { return std::to_string(x); }
std::string json(PIXPOINT p) {
  // Coordinates are widened to std::int64_t so that the integer overload is chosen.
  return "[" + json(std::int64_t{p.x}) + ", " + json(std::int64_t{p.y}) + "]";
}
std::string json(const PIXBOX& b) {
  // Written as [x, y, width, height].
  return "[" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.width) +
         ", " + std::to_string(b.height) + "]";
}

// `"key": value` pairs, comma-separated.
class JsonObject {
 public:
  // Integers of every width and sign are widened to std::int64_t so they share one overload, bool
  // is left out so it stays true or false, and any other value uses its own json overload.
  template <class Value>
  JsonObject& add(std::string_view key, const Value& value) {
    if constexpr (std::is_integral_v<Value> && !std::is_same_v<Value, bool>) {
      return raw(key, json(static_cast<std::int64_t>(value)));
    } else {
      return raw(key, json(value));
    }
  }
  JsonObject& raw(std::string_view key, const std::string& value) {
    // The key is escaped but the value is inserted verbatim, so it must already be JSON; a comma
    // goes only before the second and later pairs.
    text_ += (text_.empty() ? "" : ", ") + json(key) + ": " + value;
    return *this;
  }
  // With no pairs, gives {}.
  std::string str() const { return "{" + text_ + "}"; }

 private:
  std::string text_;
};

void needle_scale(const NEEDLE_FIELDS& n, JsonObject& o) {
  // When both arrays are set, the point scale is the one written; scale_count entries are read
  // from it, and a count of 0 gives an empty list.
  if (n.scale_points == nullptr && n.scale_angles == nullptr) return;
  std::string list;
  for (UINT32 i = 0; i < n.scale_count; ++i) {
    JsonObject entry;
    if (n.scale_points != nullptr) {
      entry.add("point", n.scale_points[i].pt).add("value", n.scale_points[i].value);
    } else {
      entry.add("value", n.scale_angles[i].value).add("degrees", n.scale_angles[i].clock_degrees);
    }
    list += (i == 0 ? "" : ", ") + entry.str();
  }
  if (n.scale_points != nullptr) o.raw("scale_points", "[" + list + "]");
  if (n.scale_points == nullptr && n.scale_angles != nullptr)
    o.raw("scale_angles", "[" + list + "]");
}

// The fields of the element's own kind.
void kind_fields(const ELEMENT_HEADER& e, JsonObject& o) {
  switch (e.element_type) {
    case ELEMENT_TYPE_NEEDLE: {
      const NEEDLE_FIELDS& n = e.kind.needle;
      o.add("center", n.center).add("pivot", n.pivot);
      needle_scale(n, o);
      o.add("max_degrees_per_tick", n.max_degrees_per_tick);
      break;
    }
    case ELEMENT_TYPE_STRING: {
      const STRING_FIELDS& s = e.kind.string;
      o.add("max_length", s.max_string_length);
      // A null buffer is written as null, and otherwise at most max_string_length bytes are read,
      // so a text that fills its buffer is cut there.
      if (s.string == nullptr) {
        o.raw("text", "null");
      } else {
        o.add("text", std::string_view(s.string, strnlen(s.string, s.max_string_length)));
      }
      o.add("fg_color", s.fg_color).add("bg_color", s.bg_color);
      o.add("highlight_color", s.highlight_color).add("box_size", s.box_size);
      o.add("font", s.font_name).add("font_weight", s.font_weight);
      o.add("font_charset", s.font_charset).add("draw_text_flags", s.draw_text_flags);
      break;
    }
    case ELEMENT_TYPE_SLIDER:
      // Written as an [x, y] pair under one key.
      o.raw("scale", "[" + json(e.kind.slider.scale_x) + ", " + json(e.kind.slider.scale_y) + "]");
      break;
    case ELEMENT_TYPE_ICON:
      o.add("frames", e.kind.icon.frame_count);
      break;
    case ELEMENT_TYPE_MOVING_IMAGE:
      // Written as a [min, max] pair.
      o.raw("range", "[" + json(e.kind.moving_image.min_value) + ", " +
                         json(e.kind.moving_image.max_value) + "]");
      break;
    case ELEMENT_TYPE_SPRITE:
      o.add("scale", e.kind.sprite.scale);
      break;
    case ELEMENT_TYPE_STATIC_IMAGE:
      break;
  }
}

std::string element_json(std::size_t index, const ELEMENT_HEADER& e) {
  JsonObject o;
  // The index is the element's place in the gauge's depth-first list, the order in which it is
  // drawn.
  o.add("index", index).add("type", static_cast<std::int64_t>(e.element_type));
  o.add("type_name", element_type_name(e.element_type));
  o.add("resource", e.resource_id).add("image_flags", e.image_flags);
  o.add("has_callback", e.callback != nullptr).add("position", e.position);
  kind_fields(e, o);
  return o.str();
}

std::string mouse_json(std::size_t index, const MouseArea& area) {
  // "box" is the rectangle as the module wrote it, relative to its parent; "gauge_box" is the
  // absolute one the host computed.
  const MOUSERECT& r = *area.rect;
  JsonObject o;
  o.add("index", index).add("kind", mouse_entry_kind(r.rect_type));
  o.add("box", r.relative_box).add("gauge_box", area.box);
  o.add("cursor", static_cast<std::int64_t>(r.cursor)).add("flags", r.mouse_flags);
  o.add("has_callback", r.mouse_function != nullptr);
  if (r.rect_type == MOUSE_RECT_TOOLTIP) {
    o.add("format", r.tooltip_format).add("arguments", r.tooltip_arg_count);
  }
  return o.str();
}

}  // namespace

// Writes one JSON object: the module's name, its linkage, and a gauges array with each gauge on a
// line of its own and each element and mouse entry on a line of its own below it.
void describe_module(Module& module, std::ostream& out) {
  const GAUGESLINKAGE& l = module.linkage();
  JsonObject linkage;
  linkage.add("id", l.ModuleID).add("version", l.ModuleVersion);
  linkage.add("flags", l.ModuleFlags).add("priority", l.ModulePriority);
  out << "{" << json("module") << ": " << json(module.name()) << ", " << json("linkage") << ": "
      << linkage.str() << ", " << json("gauges") << ": [";
  bool first_gauge = true;
  for (const Gauge& g : module.gauges()) {
    const GAUGEHDR& h = g.header();
    JsonObject gauge;
    gauge.add("name", g.name()).add("version", h.gauge_header_version).add("size", h.size_x);
    gauge.add("has_gauge_callback", h.gauge_callback != nullptr);
    std::string text = gauge.str();
    // Removing the closing brace lets the element and mouse arrays be written into the same
    // object; the brace comes back when the mouse array is closed.
    text.pop_back();  // the lists follow, one entry a line
    out << (first_gauge ? "\n  " : ",\n  ") << text << ", " << json("elements") << ": [";
    for (std::size_t i = 0; i < g.elements().size(); ++i) {
      out << (i == 0 ? "\n    " : ",\n    ") << element_json(i, *g.elements()[i].element);
    }
    // An empty list is still written, as an opening and a closing bracket on separate lines.
    out << "\n  ], " << json("mouse") << ": [";
    for (std::size_t i = 0; i < g.mouse_areas().size(); ++i) {
      out << (i == 0 ? "\n    " : ",\n    ") << mouse_json(i, g.mouse_areas()[i]);
    }
    out << "\n  ]}";
    first_gauge = false;
  }
  out << "\n]}\n";
}

void describe_gauge(const Gauge& gauge, std::ostream& out) {
  // Text for a person: one line for the gauge, one per element, then one per mouse rectangle;
  // "(not drawn yet)" shows until the host has framed this gauge.
  out << "gauge " << gauge.name() << " of " << gauge.module().name() << ", size "
      << gauge.header().size_x << (gauge.drawn() ? "" : " (not drawn yet)") << '\n';
  for (std::size_t i = 0; i < gauge.elements().size(); ++i) {
    const DrawnElement& d = gauge.elements()[i];
    const ELEMENT_HEADER& e = *d.element;
    out << "  #" << i << ' ' << element_type_name(e.element_type) << " resource " << e.resource_id
        << " at (" << e.position.x << ',' << e.position.y << ")";
    if (e.element_type == ELEMENT_TYPE_ICON) out << " frames " << e.kind.icon.frame_count;
    // Set when the element had a callback in the last frame; only then are the value and the
    // kind's derived frame, angle or text shown.
    if (d.evaluated) {
      out << ": value " << shortest(d.value);
      if (e.element_type == ELEMENT_TYPE_ICON) out << " frame " << d.frame();
      if (e.element_type == ELEMENT_TYPE_NEEDLE) out << " angle " << shortest(d.angle());
      if (e.element_type == ELEMENT_TYPE_STRING) out << " text " << in_quotes(d.text);
    }
    // Once drawn, the flags copied in the last frame are shown; before that, the element's static
    // flags.
    out << " flags " << hex(gauge.drawn() ? d.flags : e.image_flags);
    // Hidden is reported only after a draw, since before it the drawn state holds no frame.
    out << (gauge.drawn() && d.hidden() ? " hidden\n" : "\n");
  }
  for (const MouseArea& area : gauge.mouse_areas()) {
    const MOUSERECT& r = *area.rect;
    // End markers are skipped; they only close a parent.
    if (r.rect_type == MOUSE_RECT_EOL) continue;
    // "parent " and "  child" are the same width, so their boxes line up while children read as
    // indented under their parent.
    const char* type = r.rect_type == MOUSE_RECT_PARENT  ? "parent "
                       : r.rect_type == MOUSE_RECT_CHILD ? "  child"
                                                         : "  tooltip";
    // The box shown is the absolute one, not the module's relative rectangle.
    out << "  " << type << " (" << area.box.x << ',' << area.box.y << ' ' << area.box.width << 'x'
        << area.box.height << ')';
    if (r.rect_type == MOUSE_RECT_CHILD) {
      out << " flags " << hex(r.mouse_flags) << " cursor " << cursor_name(r.cursor);
    }
    if (r.rect_type == MOUSE_RECT_TOOLTIP && r.tooltip_format != nullptr) {
      // The raw format is printed, without its arguments filled in.
      out << ' ' << r.tooltip_format;
    }
    out << '\n';
  }
}

}  // namespace tarvik::host
