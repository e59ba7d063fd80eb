// The host's gauge interface, as the cockpit modules use it: our own declaration,
// written from what the modules need of the host. Structures and calls keep the
// host SDK's shape (gauge header, element records, mouse rectangles, tooltip
// arguments, module variables, the PANELS service table, Linkage, ImportTable).
#pragma once

#include <cstdint>

// Every call between the host and a module uses the host's calling convention;
// the callback types carry it, so a callback written without FSAPI does not
// convert to them on 32-bit Windows.
#if defined(_WIN32)
#include <windows.h>
#define FSAPI __stdcall
#else
#define FSAPI
#endif

using FLOAT64 = double;
using SINT32 = std::int32_t;
using UINT32 = std::uint32_t;
using FLAGS32 = std::uint32_t;
using ID = std::uint32_t;
using ENUM = std::int32_t;
using BOOL = std::int32_t;
using PVOID = void*;
using PCSTRINGZ = const char*;
using UINT_PTR = std::uintptr_t;
using ERR = std::int32_t;

struct GAUGEHDR;
using PGAUGEHDR = GAUGEHDR*;

// ---- Element records -------------------------------------------------------

enum ELEMENT_TYPE_ENUM : std::int32_t {
  ELEMENT_TYPE_STATIC_IMAGE = 0,
  ELEMENT_TYPE_NEEDLE = 1,
  ELEMENT_TYPE_STRING = 2,
  ELEMENT_TYPE_SLIDER = 3,
  ELEMENT_TYPE_ICON = 4,
  ELEMENT_TYPE_MOVING_IMAGE = 5,
  ELEMENT_TYPE_SPRITE = 6,
};

// Image flags.
constexpr FLAGS32 IMAGE_USE_TRANSPARENCY = 0x1;
constexpr FLAGS32 IMAGE_USE_ERASE = 0x2;
constexpr FLAGS32 IMAGE_USE_BRIGHT = 0x4;
constexpr FLAGS32 IMAGE_BILINEAR_COLOR = 0x80;
constexpr FLAGS32 IMAGE_NO_STATIC_BLENDING = 0x1000;
constexpr FLAGS32 IMAGE_USE_ALPHA = 0x2000;
constexpr FLAGS32 IMAGE_HIDDEN = 0x40000000;

struct PIXPOINT {
  SINT32 x;
  SINT32 y;
};
using PPIXPOINT = PIXPOINT*;

// A needle's scale point: the needle shows `value` when it points at `pt`.
struct NONLINEARITY {
  PIXPOINT pt;
  FLOAT64 value;
};

// A needle's scale entry given as a clock angle: degrees clockwise from
// 12 o'clock about the needle's centre.
struct NEEDLE_ANGLE {
  FLOAT64 value;
  FLOAT64 clock_degrees;
};

struct NEEDLE_FIELDS {
  PIXPOINT center;                   // the point of the gauge the needle turns about
  PIXPOINT pivot;                    // the point of the needle picture that lies there
  const NONLINEARITY* scale_points;  // either points ...
  const NEEDLE_ANGLE* scale_angles;  // ... or clock angles (or neither: degrees from 3 o'clock)
  UINT32 scale_count;
  FLOAT64 max_degrees_per_tick;
};

// Text-drawing flags of a string element's box: the platform's DrawText flags
// (windows.h has them on Windows).
#if !defined(_WIN32)
constexpr UINT32 DT_VCENTER = 0x4;
constexpr UINT32 DT_SINGLELINE = 0x20;
#endif

struct STRING_FIELDS {
  char* string;              // the element's text buffer, written by its callback
  UINT32 max_string_length;  // characters shown; the buffer holds one more, for the NUL
  UINT32 fg_color;           // colours are COLORREF values, 0x00BBGGRR
  UINT32 bg_color;
  UINT32 highlight_color;
  PIXPOINT box_size;  // width and height of the text box
  PCSTRINGZ font_name;
  SINT32 font_weight;
  UINT32 font_charset;
  UINT32 draw_text_flags;  // DT_* flags
};

struct SLIDER_FIELDS {
  FLOAT64 scale_x;  // pixels per unit of the callback's value
  FLOAT64 scale_y;
};

struct ICON_FIELDS {
  UINT32 frame_count;  // consecutive bitmaps from the element's resource
};

struct MOVING_IMAGE_FIELDS {
  FLOAT64 min_value;
  FLOAT64 max_value;
};

struct SPRITE_FIELDS {
  FLOAT64 scale;
};

struct ELEMENT_HEADER;
using PELEMENT_HEADER = ELEMENT_HEADER*;
using PELEMENT_CALLBACK = FLOAT64(FSAPI*)(PELEMENT_HEADER element);

// Every element kind shares the header; the kind's own fields follow in `kind`.
struct ELEMENT_HEADER {
  ELEMENT_TYPE_ENUM element_type;
  ID resource_id;  // the host loads the bitmap by its low 16 bits
  PIXPOINT position;
  FLAGS32 image_flags;
  PELEMENT_CALLBACK callback;     // may be null
  PELEMENT_HEADER* next_element;  // child list, null-terminated (or null)
  union {
    NEEDLE_FIELDS needle;
    STRING_FIELDS string;
    SLIDER_FIELDS slider;
    ICON_FIELDS icon;
    MOVING_IMAGE_FIELDS moving_image;
    SPRITE_FIELDS sprite;
  } kind;
};

// ---- Mouse rectangles and tooltips -------------------------------------------

enum MOUSE_RECT_TYPE : std::int32_t {
  MOUSE_RECT_EOL = 0,
  MOUSE_RECT_PARENT = 1,
  MOUSE_RECT_CHILD = 2,
  MOUSE_RECT_TOOLTIP = 4,
};

enum CURSOR_TYPE : std::int32_t {
  CURSOR_NONE = -1,
  CURSOR_NORMAL = 0,
  CURSOR_UPARROW = 1,
  CURSOR_DOWNARROW = 2,
  CURSOR_LEFTARROW = 3,
  CURSOR_RIGHTARROW = 4,
  CURSOR_HAND = 5,
};

// Mouse flags. Clicks, releases and move are the host's; of the remaining bits
// of 0xA2AA0000, 0x02000000 means repeat while held and 0x00800000 and
// 0x00200000 mean right and left drag.
constexpr FLAGS32 MOUSE_RIGHTSINGLE = 0x80000000;
constexpr FLAGS32 MOUSE_LEFTSINGLE = 0x20000000;
constexpr FLAGS32 MOUSE_DOWN_REPEAT = 0x02000000;
constexpr FLAGS32 MOUSE_RIGHTDRAG = 0x00800000;
constexpr FLAGS32 MOUSE_MOVE = 0x00400000;
constexpr FLAGS32 MOUSE_LEFTDRAG = 0x00200000;
constexpr FLAGS32 MOUSE_RIGHTRELEASE = 0x00080000;
constexpr FLAGS32 MOUSE_LEFTRELEASE = 0x00020000;

constexpr FLAGS32 MOUSE_CLICKS = MOUSE_LEFTSINGLE | MOUSE_RIGHTSINGLE;      // 0xA0000000
constexpr FLAGS32 MOUSE_RELEASES = MOUSE_LEFTRELEASE | MOUSE_RIGHTRELEASE;  // 0x000A0000
constexpr FLAGS32 MOUSE_CLICK_DRAG_REPEAT_RELEASE = MOUSE_CLICKS | MOUSE_DOWN_REPEAT |
                                                    MOUSE_RIGHTDRAG | MOUSE_LEFTDRAG |
                                                    MOUSE_RELEASES;   // 0xA2AA0000
constexpr FLAGS32 MOUSE_CLICKS_AND_MOVE = MOUSE_CLICKS | MOUSE_MOVE;  // 0xA0400000
static_assert(MOUSE_CLICK_DRAG_REPEAT_RELEASE == 0xA2AA0000u);
static_assert(MOUSE_CLICKS_AND_MOVE == 0xA0400000u);

struct PIXBOX {
  SINT32 x;
  SINT32 y;
  SINT32 width;
  SINT32 height;
};

using PMOUSE_FUNCTION = BOOL(FSAPI*)(PPIXPOINT relative_point, FLAGS32 mouse_flags);

struct MODULE_VAR;
using PTOOLTIP_TEXT_CALLBACK = PCSTRINGZ(FSAPI*)(FLOAT64 number, ID id, PCSTRINGZ string,
                                                 MODULE_VAR* source_var, PGAUGEHDR gauge);

// One tooltip argument; only the text callback is used by these modules.
struct MOUSE_ARG {
  const MODULE_VAR* source_var;
  FLOAT64 scale;
  PTOOLTIP_TEXT_CALLBACK text_callback;
};

struct MOUSERECT {
  MOUSE_RECT_TYPE rect_type;
  PIXBOX relative_box;  // a child's box is relative to its parent
  CURSOR_TYPE cursor;
  FLAGS32 mouse_flags;
  PMOUSE_FUNCTION mouse_function;
  // Tooltip entries only:
  PCSTRINGZ tooltip_format;  // "%1!s!" names argument 1
  UINT32 tooltip_arg_count;
  const MOUSE_ARG* tooltip_args;
};

// ---- Module variables ---------------------------------------------------------

union VAR_VALUE {
  FLOAT64 n;
  SINT32 d;
  void* p;
};

struct MODULE_VAR {
  ID id;  // host variable token (1 to 1030) for initialize_var / lookup_var
  VAR_VALUE var_value;
  void* var_ptr;  // initialize_var_by_name: the named variable's address
  SINT32 var_type;
  FLOAT64 var_old;
};

enum VAR_TYPE : std::int32_t {
  TYPE_BOOL = 0,
  TYPE_SINT32 = 5,
  TYPE_FLOAT64 = 7,
  TYPE_PVOID = 9,
};

// ---- Gauge header ---------------------------------------------------------------

enum GAUGE_SERVICE : SINT32 {
  PANEL_SERVICE_PRE_QUERY = 0,
  PANEL_SERVICE_POST_QUERY = 1,
  PANEL_SERVICE_PRE_INSTALL = 2,
  PANEL_SERVICE_POST_INSTALL = 3,
  PANEL_SERVICE_PRE_INITIALIZE = 4,
  PANEL_SERVICE_POST_INITIALIZE = 5,
  PANEL_SERVICE_PRE_UPDATE = 6,
  PANEL_SERVICE_POST_UPDATE = 7,
  PANEL_SERVICE_PRE_GENERATE = 8,
  PANEL_SERVICE_POST_GENERATE = 9,
  PANEL_SERVICE_PRE_DRAW = 10,
  PANEL_SERVICE_POST_DRAW = 11,
  PANEL_SERVICE_PRE_KILL = 12,
  PANEL_SERVICE_POST_KILL = 13,
  PANEL_SERVICE_CONNECT_TO_WINDOW = 14,
  PANEL_SERVICE_DISCONNECT = 15,
};

using PQUERY_ROUTINE = void(FSAPI*)();
using PINSTALL_ROUTINE = void(FSAPI*)(PVOID resource_file_handle);
using PINITIALIZE_ROUTINE = void(FSAPI*)();
using PUPDATE_ROUTINE = void(FSAPI*)();
using PGENERATE_ROUTINE = void(FSAPI*)(UINT32 phase);
using PDRAW_ROUTINE = void(FSAPI*)();
using PKILL_ROUTINE = void(FSAPI*)();
using PGAUGE_CALLBACK = void(FSAPI*)(PGAUGEHDR gauge, SINT32 service_id, UINT_PTR extra_data);

constexpr UINT32 GAUGE_HEADER_VERSION_FSX = 0x320;

struct GAUGEHDR {
  UINT32 gauge_header_version;
  PCSTRINGZ gauge_name;
  PELEMENT_HEADER* elements_list;  // the root element, null-terminated list
  PQUERY_ROUTINE query_routine;
  PINSTALL_ROUTINE install_routine;
  PINITIALIZE_ROUTINE initialize_routine;
  PUPDATE_ROUTINE update_routine;
  PGENERATE_ROUTINE generate_routine;
  PDRAW_ROUTINE draw_routine;
  PKILL_ROUTINE kill_routine;
  UINT32 size_x;  // the gauge's size: the width of its background picture
  const MOUSERECT* mouse_rect;
  PGAUGE_CALLBACK gauge_callback;
  UINT_PTR user_data;
};

// ---- The host's service table ------------------------------------------------------

struct PANELS {
  void(FSAPI* element_list_query)(PELEMENT_HEADER element);
  void(FSAPI* element_list_install)(PELEMENT_HEADER element, PVOID resource_file_handle);
  void(FSAPI* element_list_initialize)(PELEMENT_HEADER element);
  void(FSAPI* element_list_update)(PELEMENT_HEADER element);
  void(FSAPI* element_list_generate)(PELEMENT_HEADER element, UINT32 phase);
  void(FSAPI* element_list_plot)(PELEMENT_HEADER element);
  void(FSAPI* element_list_kill)(PELEMENT_HEADER element);

  void(FSAPI* initialize_var)(MODULE_VAR* module_var);
  void(FSAPI* lookup_var)(MODULE_VAR* module_var);
  void(FSAPI* initialize_var_by_name)(MODULE_VAR* module_var, PCSTRINGZ name);
  BOOL(FSAPI* register_var_by_name)(PVOID var, VAR_TYPE var_type, PCSTRINGZ name);
  void(FSAPI* unregister_var_by_name)(PCSTRINGZ name);

  BOOL(FSAPI* panel_window_toggle)(UINT32 panel_id);
  BOOL(FSAPI* panel_window_open_ident)(UINT32 panel_id);
  BOOL(FSAPI* panel_window_close_ident)(UINT32 panel_id);
  BOOL(FSAPI* is_panel_window_visible_ident)(UINT32 panel_id);

  ERR(FSAPI* trigger_key_event)(ID event_id, UINT32 value);
  void(FSAPI* send_key_event)(ID event_id, UINT32 value);

  ID(FSAPI* check_named_variable)(PCSTRINGZ name);
  ID(FSAPI* register_named_variable)(PCSTRINGZ name);
  FLOAT64(FSAPI* get_named_variable_typed_value)(ID id, ENUM units);
  void(FSAPI* set_named_variable_typed_value)(ID id, FLOAT64 value, ENUM units);
  PCSTRINGZ(FSAPI* get_name_of_named_variable)(ID id);
  ENUM(FSAPI* get_units_enum)(PCSTRINGZ unit_name);
};

// ---- What a module exports -------------------------------------------------------------

// Marks what the host looks up in a module. A Windows build exports only the
// names its module definition file lists (Linkage and ImportTable).
#if defined(_WIN32)
#define TARVIK_EXPORT
#else
#define TARVIK_EXPORT __attribute__((visibility("default")))
#endif

constexpr ID GAUGE_MODULE_ID = 0x13;
constexpr UINT32 GAUGE_MODULE_VERSION_FSX = 0x0900;
constexpr ID PANELS_IMPORT_ID = 0x0F;
// Room for the largest module (the virtual cockpit's needles and click spots, 297 gauges).
constexpr int MAX_GAUGES_PER_MODULE = 512;

struct GAUGESLINKAGE {
  ID ModuleID;
  void(FSAPI* ModuleInit)();
  void(FSAPI* ModuleDeinit)();
  FLAGS32 ModuleFlags;
  UINT32 ModulePriority;
  UINT32 ModuleVersion;
  PGAUGEHDR gauge_header_ptr[MAX_GAUGES_PER_MODULE];  // in the module's order, null after the last
};

struct IMPORTTABLE {
  struct {
    ID fnID;
    PANELS* fnptr;
  } PANELSentry;
  struct {
    ID fnID;
    void* fnptr;
  } nullentry;
};

#if defined(_WIN32) && !defined(_WIN64)
#include <type_traits>
// On 32-bit Windows the host calls every routine with __stdcall: one written
// without FSAPI has another type, which converts to none of these.
static_assert(!std::is_convertible_v<FLOAT64 (*)(PELEMENT_HEADER), PELEMENT_CALLBACK>);
static_assert(!std::is_convertible_v<BOOL (*)(PPIXPOINT, FLAGS32), PMOUSE_FUNCTION>);
static_assert(!std::is_convertible_v<PCSTRINGZ (*)(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, PGAUGEHDR),
                                     PTOOLTIP_TEXT_CALLBACK>);
static_assert(!std::is_convertible_v<void (*)(PGAUGEHDR, SINT32, UINT_PTR), PGAUGE_CALLBACK>);
static_assert(!std::is_convertible_v<void (*)(), PQUERY_ROUTINE>);
#endif
