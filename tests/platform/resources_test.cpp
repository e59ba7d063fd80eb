// Module resources found through the module handle, by "#id", number or name.
#include <dlfcn.h>

#include <fstream>
#include <iterator>

#include "test_support.h"
#include "win32.h"

namespace tarvik::platform::testing {
namespace {

// Reads a file from the FIXTURES folder whole, in binary. A file that cannot be opened yields an
// empty string.
std::string fixture(const char* name) {
  std::ifstream in(std::string(FIXTURES) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Copies the SizeofResource bytes starting at the locked pointer. "<not loaded>" keeps a failed
// load distinct from empty data.
std::string bytes_of(HMODULE module, HRSRC resource) {
  HGLOBAL loaded = LoadResource(module, resource);
  if (loaded == nullptr) return "<not loaded>";
  return std::string(static_cast<const char*>(LockResource(loaded)),
                     SizeofResource(module, resource));
}

// Both modules are opened once for the whole suite, and the handles dlopen returns are used
// directly as HMODULE.
class Resources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    module_ = dlopen(RESOURCE_MODULE, RTLD_NOW | RTLD_LOCAL);
    borrowing_ = dlopen(BORROWING_MODULE, RTLD_NOW | RTLD_LOCAL);
  }
  static HMODULE module_;
  static HMODULE borrowing_;
};
HMODULE Resources::module_ = nullptr;
HMODULE Resources::borrowing_ = nullptr;

// Names may be "#" plus decimal digits (a leading zero is allowed) or an integer id. Types may be
// names compared regardless of case, "#10", or RT_RCDATA. Plain "4097", trailing text, and the ids
// 0 and 70000 (outside 1..65535) are not found.
TEST_F(Resources, FoundByHashIdNumberOrName) {
  ASSERT_NE(module_, nullptr);
  struct Case {
    LPCSTR name;
    LPCSTR type;
    const char* file;  // null: not found, with the error
    DWORD error;
  };
  const Case cases[] = {
      {"#4097", RT_RCDATA, "rcdata_4097.bin", 0},
      {MAKEINTRESOURCEA(4097), RT_RCDATA, "rcdata_4097.bin", 0},
      {"#04097", "#10", "rcdata_4097.bin", 0},
      {"#4098", "WAVE", "wave_4098.bin", 0},
      {"#4098", "wave", "wave_4098.bin", 0},
      {"CLICK", "Wave", "click.bin", 0},
      {"#4096", RT_BITMAP, "bitmap_4096.bin", 0},
      {"#4098", "WAV", nullptr, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"#4098", RT_RCDATA, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"4097", RT_RCDATA, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"#4097x", RT_RCDATA, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"#0", RT_RCDATA, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"#70000", RT_RCDATA, nullptr, ERROR_RESOURCE_NAME_NOT_FOUND},
  };
  for (const Case& c : cases) {
    // An integer id is not a string and cannot be printed, so it is labelled "id".
    const std::string label = IS_INTRESOURCE(c.name) ? "id" : c.name;
    HRSRC found = FindResourceA(module_, c.name, c.type);
    if (c.file == nullptr) {
      EXPECT_EQ(found, nullptr) << label;
      EXPECT_EQ(GetLastError(), c.error) << label;
    } else {
      ASSERT_NE(found, nullptr) << label;
      EXPECT_EQ(bytes_of(module_, found), fixture(c.file)) << label;
    }
  }
  // The wide form resolves "#4097" with type id 10 to the same bytes as RT_RCDATA.
  HRSRC wide = FindResourceW(module_, L"#4097", MAKEINTRESOURCEW(10));
  EXPECT_EQ(bytes_of(module_, wide), fixture("rcdata_4097.bin"));
}

TEST_F(Resources, NullModuleIsTheProgram) {
  // A null module looks in the program itself, which has its own #1 but not the module's #4097.
  HRSRC found = FindResourceA(nullptr, "#1", RT_RCDATA);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(bytes_of(nullptr, found), fixture("program_1.bin"));
  EXPECT_EQ(FindResourceA(nullptr, "#4097", RT_RCDATA), nullptr);
}

TEST_F(Resources, OnlyAModulesOwnTableCounts) {
  ASSERT_NE(borrowing_, nullptr);
  // The borrowing module gets no answer from another module's table, and the error is
  // ERROR_MOD_NOT_FOUND rather than a name or type error.
  EXPECT_EQ(FindResourceA(borrowing_, "#4097", RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(Resources, ForeignHandlesAreRefusedUnread) {
  int not_a_module = 0;
  // A pointer that did not come from dlopen is refused with ERROR_MOD_NOT_FOUND.
  EXPECT_EQ(FindResourceA(&not_a_module, "#4097", RT_RCDATA), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
  HRSRC found = FindResourceA(module_, "#4097", RT_RCDATA);
  // Loading fails when the module passed does not own the resource handle.
  EXPECT_EQ(LoadResource(nullptr, found), nullptr);  // a resource of another module
  EXPECT_EQ(SizeofResource(module_, reinterpret_cast<HRSRC>(&not_a_module)), 0u);
  // A null name finds nothing.
  EXPECT_EQ(FindResourceA(module_, nullptr, RT_RCDATA), nullptr);
}

}  // namespace
}  // namespace tarvik::platform::testing
