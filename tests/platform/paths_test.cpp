// Windows paths mapped onto the host's folder, and opening files by them.
#include <unistd.h>

#include "test_support.h"
#include "win32.h"

namespace tarvik::platform::testing {
namespace {

TEST(WindowsPaths, MapOntoTheRootMatchingEachComponentWithoutCase) {
  ScratchFolder folder;
  const auto gear = folder.write("Aircraft/Sound/Gear.WAV", "x");
  struct Case {
    const char* windows_path;
    bool found;
  };
  // Drive letters and their case are ignored. '/' and '\' both separate components, empty and '.'
  // components drop out, and '..' at the root stays there. A cut name, a wrong folder, a UNC path
  // and an empty string all fail.
  for (const Case& c :
       {Case{"C:\\Aircraft\\Sound\\Gear.WAV", true}, Case{"d:\\AIRCRAFT\\sound\\gear.wav", true},
        Case{"\\aircraft\\sound\\gear.wav", true}, Case{"C:/Aircraft//Sound/./Gear.wav", true},
        Case{"C:\\..\\..\\Aircraft\\Sound\\..\\Sound\\Gear.wav", true},
        Case{"C:\\Aircraft\\Sound\\Gear.wa", false}, Case{"C:\\Aircraft\\Gear.wav", false},
        Case{"\\\\server\\share\\Gear.wav", false}, Case{"", false}}) {
    const auto mapped = map_windows_path(c.windows_path);
    EXPECT_EQ(mapped.has_value(), c.found) << c.windows_path;
    if (c.found && mapped) {
      EXPECT_EQ(*mapped, gear) << c.windows_path;
    }
  }
  // "C:\" names the root folder itself.
  EXPECT_EQ(map_windows_path("C:\\"), folder.path());
}

TEST(WindowsPaths, AnExactMatchWinsOverOneThatDiffersInCase) {
  ScratchFolder folder;
  const auto upper = folder.write("A.txt", "upper");
  const auto lower = folder.write("a.txt", "lower");
  // With both spellings present, the one matching case exactly is chosen.
  EXPECT_EQ(map_windows_path("C:\\a.txt"), lower);
  EXPECT_EQ(map_windows_path("C:\\A.txt"), upper);
  // "A.txt" comes before "a.txt" in byte order, so it is the first case-insensitive match.
  EXPECT_EQ(map_windows_path("C:\\A.TXT"), upper);  // the first in name order
}

TEST(WindowsPaths, RelativePathsStartAtTheWorkingFolder) {
  ScratchFolder folder;
  const auto file = folder.write("Here/4097", "x");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path() / "Here");
  // A path without a drive or leading separator is resolved from the working folder.
  EXPECT_EQ(map_windows_path("4097"), file);
  EXPECT_EQ(map_windows_path(".\\4097"), file);
  EXPECT_FALSE(map_windows_path("#4097"));
  // EXPECT does not abort the test, so the working folder is always restored for later tests.
  std::filesystem::current_path(previous);
}

TEST(WindowsPaths, DrivePathsNameNothingWithoutARoot) {
  // With no root set, no drive or rooted path can map, even "C:\".
  set_windows_root(std::nullopt);
  EXPECT_FALSE(map_windows_path("C:\\"));
  EXPECT_FALSE(map_windows_path("\\tmp"));
}

TEST(OpeningFiles, OpensOnlyExistingFilesForReading) {
  ScratchFolder folder;
  folder.write("Sound/sound.ini", "[Common]\n");
  HANDLE file = CreateFileA("C:\\sound\\SOUND.INI", GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_TRUE(CloseHandle(file));
  // The second close fails, because the first one released the handle.
  EXPECT_FALSE(CloseHandle(file));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);

  struct Case {
    const char* name;
    DWORD access;
    DWORD error;
  };
  // The cases are a missing file, a folder, and an access mask other than GENERIC_READ. Each is
  // refused with its own error.
  for (const Case& c : {Case{"C:\\Sound\\none.wav", GENERIC_READ, ERROR_FILE_NOT_FOUND},
                        Case{"C:\\Sound", GENERIC_READ, ERROR_ACCESS_DENIED},
                        Case{"C:\\Sound\\sound.ini", 0x40000000u, ERROR_INVALID_PARAMETER}}) {
    EXPECT_EQ(CreateFileA(c.name, c.access, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE)
        << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
  // The wide variant maps the path the same way, with case ignored.
  file = CreateFileW(L"c:\\SOUND\\sound.ini", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
}

}  // namespace
}  // namespace tarvik::platform::testing
