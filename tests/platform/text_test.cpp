// Narrow and wide text, and the host's main window.
#include "test_support.h"
#include "win32.h"

namespace tarvik::platform::testing {
namespace {

// With length -1 the count includes the NUL. The six UTF-8 bytes become 4 wide characters, so -1
// reports 5 needed. An explicit length of 6 converts 4 characters and writes no NUL, hence
// std::wstring(wide, 4). Back to UTF-8 with -1, the result is 6 bytes plus the NUL: 7.
TEST(TextConversion, Utf8ToWideAndBack) {
  wchar_t wide[16];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "#4097", -1, wide, 16), 6);  // with the NUL
  EXPECT_EQ(std::wstring(wide), L"#4097");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "Gr\xC3\xBC\xC3\x9F", -1, nullptr, 0), 5);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "Gr\xC3\xBC\xC3\x9F", 6, wide, 16), 4);
  EXPECT_EQ(std::wstring(wide, 4), L"Gr\u00FC\u00DF");

  char narrow[16];
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, L"Gr\u00FC\u00DF", -1, narrow, 16, nullptr, nullptr),
            7);
  EXPECT_STREQ(narrow, "Gr\xC3\xBC\xC3\x9F");
}

// "toolong" needs 8 wide slots with its NUL but only 4 are given. A truncated UTF-8 sequence fails
// under MB_ERR_INVALID_CHARS, and without that flag it becomes U+FFFD. Null input is an invalid
// parameter.
TEST(TextConversion, FailuresAndReplacements) {
  wchar_t wide[4];
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "toolong", -1, wide, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xC3", 2, wide, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a\xC3", 2, wide, 4), 2);
  EXPECT_EQ(wide[1], L'\uFFFD');
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, wide, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(MainWindow, FoundByItsClassWhileItExists) {
  // reset() restores the main window, so this test does not depend on test order. The final reset
  // leaves it existing for later tests.
  reset();
  HWND window = FindWindowA("FS98MAIN", nullptr);
  EXPECT_NE(window, nullptr);
  // The class name matches regardless of case, and the A and W forms return the same handle.
  EXPECT_EQ(FindWindowA("fs98main", nullptr), window);
  EXPECT_EQ(FindWindowW(L"FS98MAIN", nullptr), window);
  EXPECT_EQ(FindWindowA("Notepad", nullptr), nullptr);
  set_main_window_exists(false);
  EXPECT_EQ(FindWindowA("FS98MAIN", nullptr), nullptr);
  reset();
}

}  // namespace
}  // namespace tarvik::platform::testing
