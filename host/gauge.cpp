// What the host sees of a module's gauges: the element tree in drawing order,
// the mouse list with absolute boxes, and how it draws needles, icons and tooltips.
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>

#include "conversions.h"
#include "host.h"

namespace tarvik::host {

namespace {

// Static gauge tables are small; anything beyond this is a list without its end.
constexpr std::size_t kMaxEntries = 100000;

double clock_degrees(double degrees) {
  const double wrapped = std::fmod(degrees, 360.0);
  return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

// The needle's clock angle for `value` along a scale of (value, clock angle)
// entries: linear between neighbours, each step taken the short way round the
// dial, and held at the ends.
template <class AngleAt>
double along_scale(double value, const auto* scale, UINT32 count, AngleAt angle_at) {
  double unwrapped = angle_at(scale[0]);
  if (count == 1) return clock_degrees(unwrapped);
  const bool rising = scale[count - 1].value >= scale[0].value;
  if (rising ? value <= scale[0].value : value >= scale[0].value) return clock_degrees(unwrapped);
  for (UINT32 i = 0; i + 1 < count; ++i) {
    const double step = std::remainder(angle_at(scale[i + 1]) - angle_at(scale[i]), 360.0);
    const double lo = scale[i].value;
    const double hi = scale[i + 1].value;
    if ((value >= std::min(lo, hi) && value <= std::max(lo, hi))) {
      const double t = hi == lo ? 0.0 : (value - lo) / (hi - lo);
      return clock_degrees(unwrapped + t * step);
    }
    unwrapped += step;
  }
  return clock_degrees(unwrapped);
}

}  // namespace

// ---- DrawnElement -------------------------------------------------------------------------------

int DrawnElement::frame() const {
  if (hidden()) return -1;
  if (element->element_type != ELEMENT_TYPE_ICON) return 0;
  const std::int32_t f = truncate_to_int(value);
  const bool in_strip =
      value >= 0.0 && f < static_cast<std::int64_t>(element->kind.icon.frame_count);
  return in_strip ? f : -1;
}

int DrawnElement::bitmap() const {
  const int first = static_cast<int>(element->resource_id & 0xFFFF);
  return element->element_type == ELEMENT_TYPE_ICON ? first + std::max(frame(), 0) : first;
}

double DrawnElement::angle() const {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  if (element->element_type != ELEMENT_TYPE_NEEDLE || !std::isfinite(value)) return kNone;
  const NEEDLE_FIELDS& n = element->kind.needle;
  if (n.scale_angles != nullptr && n.scale_count > 0) {
    return along_scale(value, n.scale_angles, n.scale_count,
                       [](const NEEDLE_ANGLE& a) { return a.clock_degrees; });
  }
  if (n.scale_points != nullptr && n.scale_count > 0) {
    return along_scale(value, n.scale_points, n.scale_count, [&](const NONLINEARITY& p) {
      const double dx = p.pt.x - n.center.x;
      const double dy = p.pt.y - n.center.y;
      return std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    });
  }
  return clock_degrees(value + 90.0);  // degrees clockwise from 3 o'clock
}

// ---- Gauge and Module ---------------------------------------------------------------------------

Gauge::Gauge(Module& module, GAUGEHDR& header) : module_(&module), header_(&header) {
  // Elements: each one, then its children, depth first.
  std::vector<PELEMENT_HEADER*> lists;
  if (header.elements_list != nullptr) lists.push_back(header.elements_list);
  while (!lists.empty()) {
    PELEMENT_HEADER*& list = lists.back();
    if (*list == nullptr) {
      lists.pop_back();
      continue;
    }
    ELEMENT_HEADER* e = *list++;
    if (elements_.size() >= kMaxEntries)
      throw HostError(std::string(name()) + ": element tree has a loop");
    elements_.emplace_back().element = e;
    if (e->next_element != nullptr) lists.push_back(e->next_element);
  }

  // Mouse rectangles: a parent's box is relative to the enclosing parent, a
  // child's or tooltip's to its parent; an end marker closes a parent, and the
  // one that closes the outermost parent ends the list.
  if (header.mouse_rect == nullptr) return;
  std::vector<PIXPOINT> origins;
  for (std::size_t i = 0; i < kMaxEntries; ++i) {
    const MOUSERECT& r = header.mouse_rect[i];
    const PIXPOINT origin = origins.empty() ? PIXPOINT{0, 0} : origins.back();
    const PIXBOX box{origin.x + r.relative_box.x, origin.y + r.relative_box.y, r.relative_box.width,
                     r.relative_box.height};
    mouse_areas_.push_back(MouseArea{&r, box});
    if (r.rect_type == MOUSE_RECT_PARENT) origins.push_back({box.x, box.y});
    if (r.rect_type == MOUSE_RECT_EOL) {
      if (!origins.empty()) origins.pop_back();
      if (origins.empty()) return;
    }
  }
  throw HostError(std::string(name()) + ": mouse list has no end marker");
}

std::string_view Gauge::name() const {
  return header_->gauge_name != nullptr ? header_->gauge_name : "";
}

const DrawnElement* Gauge::element_with_resource(ID resource) const {
  for (const DrawnElement& e : elements_) {
    if (e.element->resource_id == resource) return &e;
  }
  return nullptr;
}

Module::Module(std::string name, void* handle, GAUGESLINKAGE& linkage)
    : name_(std::move(name)), handle_(handle), linkage_(&linkage) {
  for (PGAUGEHDR header : linkage.gauge_header_ptr) {
    if (header == nullptr) break;
    gauges_.emplace_back(*this, *header);
  }
}

// ---- Tooltips -----------------------------------------------------------------------------------

std::string format_tooltip(const MOUSERECT& tooltip, GAUGEHDR& gauge) {
  std::string out;
  const char* f = tooltip.tooltip_format;
  if (f == nullptr) return out;
  while (*f != '\0') {
    if (f[0] != '%') {
      out += *f++;
      continue;
    }
    if (f[1] == '%') {
      out += '%';
      f += 2;
      continue;
    }
    if (f[1] < '1' || f[1] > '9') {
      out += *f++;
      continue;
    }
    ++f;
    std::uint64_t argument = 0;
    for (; *f >= '0' && *f <= '9'; ++f) {
      if (argument <= tooltip.tooltip_arg_count) argument = argument * 10 + (*f - '0');
    }
    if (*f == '!') {  // the argument's type, "!s!"
      const char* end = std::strchr(f + 1, '!');
      if (end != nullptr) f = end + 1;
    }
    if (argument == 0 || argument > tooltip.tooltip_arg_count || tooltip.tooltip_args == nullptr) {
      continue;
    }
    const MOUSE_ARG& arg = tooltip.tooltip_args[argument - 1];
    if (arg.text_callback == nullptr) continue;
    const char* text =
        arg.text_callback(0.0, 0, nullptr, const_cast<MODULE_VAR*>(arg.source_var), &gauge);
    if (text != nullptr) out.append(text, strnlen(text, kMaxTooltipArgument));
  }
  return out;
}

}  // namespace tarvik::host
