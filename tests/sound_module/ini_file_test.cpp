// IniFile over the platform's private-profile reading: how "sound.ini" values
// reach the callouts.
#include "ini_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform_control.h"

namespace tarvik::sound {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of each test's own: ctest runs the cases side by side.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("tarvik_ini_file_test_" + test + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Sound");
    platform::set_windows_root(root_);
  }
  void TearDown() override {
    platform::reset();
    std::filesystem::remove_all(root_);
  }

  // Writes the file and returns its Windows path.
  std::string write(const std::string& contents) {
    std::ofstream(root_ / "Sound" / "sound.ini", std::ios::binary) << contents;
    return "C:\\sound\\SOUND.INI";
  }

  std::filesystem::path root_;
};

TEST_F(IniFileTest, SectionNamesInFileOrder) {
  const IniFile ini(
      write("[Common]\nSpeedInKnots=true\n[Flaps20]\nFile=a.wav\n[GearDown3GreenOn]\n"));
  EXPECT_EQ(ini.SectionNames(),
            (std::vector<std::string>{"Common", "Flaps20", "GearDown3GreenOn"}));
  EXPECT_TRUE(IniFile("C:\\sound\\missing.ini").SectionNames().empty());
  EXPECT_TRUE(IniFile("C:\\sound").SectionNames().empty());  // a folder
  EXPECT_TRUE(IniFile(write("; only a comment\nkey=value\n")).SectionNames().empty());
}

// A file of more section names than the 128,000-byte buffer holds: the name
// that straddles the end is not read as a shorter, other name.
TEST_F(IniFileTest, ANameCutByTheBufferIsLeftOut) {
  std::string contents;
  std::size_t listed = 0;
  // Names fill the buffer so that the last two places fall right behind the
  // "Speed100" of "Speed100kn".
  const std::size_t cut_at = IniFile::kSectionNamesSize - 2 - 8;
  const std::string filler(99, 'x');
  while (listed + (filler.size() + 1) + 200 < cut_at) {
    contents += "[" + filler + "]\n";
    listed += filler.size() + 1;
  }
  const std::size_t pad = cut_at - listed;
  contents += "[" + std::string(pad - 1, 'y') + "]\n";
  contents += "[Speed100kn]\nFile=a.wav\n";
  const std::vector<std::string> names = IniFile(write(contents)).SectionNames();
  ASSERT_FALSE(names.empty());
  EXPECT_NE(names.back(), "Speed100");
  EXPECT_NE(names.back(), "Speed100kn");
  EXPECT_EQ(names.back(), std::string(pad - 1, 'y'));
}

TEST_F(IniFileTest, ValuesAreOwnedCopies) {
  const IniFile ini(write("[a]\nFile=first.wav\n[b]\nFile=second.wav\n"));
  const std::string first = ini.GetString("a", "File", "");
  const std::string second = ini.GetString("b", "File", "");
  EXPECT_EQ(first, "first.wav");
  EXPECT_EQ(second, "second.wav");
  EXPECT_EQ(ini.GetString("a", "Missing", "default"), "default");
  EXPECT_EQ(ini.GetString("missing", "File", ""), "");
}

TEST_F(IniFileTest, ALongValueIsCutTo2047Characters) {
  const IniFile ini(write("[a]\nFile=" + std::string(3000, 'v') + "\n"));
  EXPECT_EQ(ini.GetString("a", "File", ""), std::string(2047, 'v'));
}

TEST_F(IniFileTest, IntegersKeepTheirSign) {
  const IniFile ini(write("[a]\nVolume=-500\nPlayType=2\nHuge=99999999999\nWord=loud\n"));
  EXPECT_EQ(ini.GetInt("a", "Volume", -10000), -500);
  EXPECT_EQ(ini.GetInt("a", "PlayType", 0), 2);
  EXPECT_EQ(ini.GetInt("a", "Missing", -10000), -10000);
  EXPECT_EQ(ini.GetInt("a", "Word", 7), 0);
  EXPECT_EQ(ini.GetInt("A", "VOLUME", 0), -500);  // names without regard to case
}

TEST_F(IniFileTest, BooleansAreTrueOrFalseInAnyCase) {
  const IniFile ini(write(
      "[a]\nt1=true\nt2=TRUE\nt3=True\nf1=false\nf2=FALSE\ny=yes\none=1\nempty=\npadded= true \n"));
  struct Case {
    const char* key;
    bool default_value;
    bool result;
  };
  const Case cases[] = {
      {"t1", false, true},     {"t2", false, true},     {"t3", false, true},
      {"f1", true, false},     {"f2", true, false},     {"y", false, false},
      {"y", true, true},       {"one", false, false},   {"one", true, true},
      {"empty", true, true},   {"missing", true, true}, {"missing", false, false},
      {"padded", false, true},  // values are trimmed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.GetBool("a", c.key, c.default_value), c.result) << c.key;
  }
}

}  // namespace
}  // namespace tarvik::sound
