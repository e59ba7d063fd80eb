// Compiled in CI with MinGW-w64 against the platform's own headers, with the
// static_asserts that platform_surface_dump printed from our declarations
// (OUR_VALUES names that file): our constants, layouts and interface
// identifiers must equal the platform's.
#include <windows.h>

#include <cstddef>

// The identifiers that dsound.h defines, captured as constants.
struct GuidValue {
  unsigned long Data1;
  unsigned short Data2;
  unsigned short Data3;
  unsigned char Data4[8];
};
#undef DEFINE_GUID
#define DEFINE_GUID(name, l, w1, w2, b1, b2, b3, b4, b5, b6, b7, b8) \
  constexpr GuidValue real_##name = {l, w1, w2, {b1, b2, b3, b4, b5, b6, b7, b8}};
#include <dsound.h>
#include <mmsystem.h>

#include OUR_VALUES
