// Private-profile reading: the parsing rules, section-name lists, truncation,
// integers and defaults.
#include "profile.h"

#include <climits>

#include "test_support.h"

namespace tarvik::platform::testing {
namespace {

// Each test gets a fresh ScratchFolder, and constructing it points the Windows root at that
// folder, so "C:\\..." paths given to the profile calls resolve inside it.
class Profile : public ::testing::Test {
 protected:
  // Writes the file and returns its Windows path.
  std::string with(std::string_view text) {
    // Every call rewrites the same file. ScratchFolder::write moves its change time forward, so a
    // parse kept from an earlier case is never reused by mistake.
    folder_.write("Sound/sound.ini", text);
    return "C:\\Sound\\sound.ini";
  }

  // Returns exactly as many characters as the call reports copying, so a cut or a trimmed value
  // shows in the comparison. The fallback "<default>" marks a lookup that found no key.
  std::string value(const std::string& file, const char* section, const char* key,
                    const char* fallback = "<default>") {
    // 256 bytes is more than any value these tests read, so no value here is cut by the buffer.
    char buffer[256];
    const DWORD length =
        GetPrivateProfileStringA(section, key, fallback, buffer, sizeof buffer, file.c_str());
    // The returned length leaves out the terminating NUL. For example, "abc" read into a 4-byte
    // buffer gives 3.
    return std::string(buffer, length);
  }

  // Lives for one test. It is created before the test body runs and removed, with the Windows root
  // unset, afterwards.
  ScratchFolder folder_;
};

// One parsing rule checked by one lookup. rule is only a label printed when the case fails.
struct ValueCase {
  const char* rule;
  const char* text;
  const char* section;
  const char* key;
  const char* expected;
};

// Each case writes a whole new file and reads one key. Cases cover line endings, trimming,
// case-insensitive names, comments, quotes, duplicates and malformed lines.
TEST_F(Profile, ReadsValuesByTheWrittenRules) {
  const ValueCase cases[] = {
      {"LF lines", "[A]\nk=1\nj=2\n", "A", "j", "2"},
      {"CR LF lines", "[A]\r\nk=1\r\nj=2\r\n", "A", "k", "1"},
      {"lone CR lines", "[A]\rk=1\rj=2", "A", "j", "2"},
      {"blanks trimmed", "  [ A ]  \n \t k \t=  a b \t\n", "A", "k", "a b"},
      {"names ignore case", "[Common]\nSpeedInKnots=true\n", "COMMON", "speedinknots", "true"},
      {"comment line", "[A]\n; k=1\nk=2\n", "A", "k", "2"},
      {"no comment after a value", "[A]\nk=-500 ; loud\n", "A", "k", "-500 ; loud"},
      {"double quotes removed", "[A]\nk=\" padded \"\n", "A", "k", " padded "},
      {"single quotes removed", "[A]\nk='x'\n", "A", "k", "x"},
      {"unpaired quote kept", "[A]\nk=\"x\n", "A", "k", "\"x"},
      {"mixed quotes kept", "[A]\nk=\"x'\n", "A", "k", "\"x'"},
      {"first of a duplicate key", "[A]\nk=1\nk=2\n", "A", "k", "1"},
      {"first of a duplicate section", "[A]\nk=1\n[a]\nk=2\nj=3\n", "A", "k", "1"},
      {"later duplicate section unread", "[A]\nk=1\n[a]\nj=3\n", "A", "j", "<default>"},
      {"split at the first =", "[A]\nk=a=b\n", "A", "k", "a=b"},
      {"empty value", "[A]\nk=\n", "A", "k", ""},
      {"line without = ignored", "[A]\nk\nk=2\n", "A", "k", "2"},
      {"lines before a section ignored", "k=0\n[A]\n", "A", "k", "<default>"},
      {"[ without ] ignored", "[A]\n[B\nk=1\n", "A", "k", "1"},
      {"text after ] ignored", "[A] trailing\nk=1\n", "A", "k", "1"},
      {"byte-order mark skipped", "\xEF\xBB\xBF[A]\nk=1\n", "A", "k", "1"},
      {"missing key", "[A]\nk=1\n", "A", "x", "<default>"},
      {"missing section", "[A]\nk=1\n", "B", "k", "<default>"},
  };
  // Each case rewrites the file before reading, so no case depends on another case's text.
  for (const ValueCase& c : cases) {
    EXPECT_EQ(value(with(c.text), c.section, c.key), c.expected) << c.rule;
  }
}

TEST_F(Profile, TextEndsAtTheFirstNul) {
  // The explicit length 17 keeps the embedded NUL and the [B] section after it: 8 bytes, the NUL,
  // then 8 more. Constructing from the literal alone would stop at the NUL.
  const std::string text("[A]\nk=1\n\0[B]\nk=2\n", 17);
  EXPECT_EQ(value(with(text), "B", "k"), "<default>");
}

TEST_F(Profile, DefaultsLoseTrailingBlanks) {
  const std::string file = with("[A]\n");
  // The fallback keeps its leading blanks but loses its trailing ones, and a null fallback reads
  // as empty.
  EXPECT_EQ(value(file, "A", "x", "  spaced   "), "  spaced");
  EXPECT_EQ(value(file, "A", "x", nullptr), "");
}

TEST_F(Profile, MissingFilesAndFoldersReadAsEmpty) {
  // Makes C:\\Sound\\sub exist as a folder, so the second path below names a folder, not a file.
  folder_.write("Sound/sub/x", "");
  for (const char* file : {"C:\\Sound\\none.ini", "C:\\Sound\\sub", "C:\\nowhere\\sound.ini"}) {
    EXPECT_EQ(value(file, "A", "k"), "<default>") << file;
    // The rest of the array is zero-filled, so only the first two bytes can show that an empty
    // list still writes its two NULs.
    char names[8] = {'x', 'x'};
    EXPECT_EQ(GetPrivateProfileSectionNamesA(names, sizeof names, file), 0u) << file;
    EXPECT_EQ(names[0], '\0');
    EXPECT_EQ(names[1], '\0');
  }
}

// The raw bytes a list call wrote, up to and with its double NUL.
std::string list_bytes(const char* buffer, DWORD size) {
  // Stops at the first pair of adjacent NULs. For "A\0B\0\0" that is i = 3, so 5 bytes are
  // returned.
  for (DWORD i = 0; i + 1 < size; ++i) {
    if (buffer[i] == '\0' && buffer[i + 1] == '\0') return std::string(buffer, i + 2);
  }
  // No double NUL within size: the whole buffer, filler included, goes into the comparison.
  return std::string(buffer, size);
}

// The empty name "[]" is left out, while the later "common" is listed. A full list returns its
// length without the last NUL: 7+2+8+7 = 24. A list that does not fit drops every name that would
// not fit whole, still ends in two NULs, and returns size minus 2. For example, size 24 returns 22
// although only 17 bytes of names were written.
TEST_F(Profile, SectionNamesInFileOrderLeavingOutWhatDoesNotFitWhole) {
  const std::string file = with("[Common]\n[]\n[A]\n[Speed50]\n[common]\n");
  using namespace std::string_literals;
  struct Case {
    DWORD size;
    std::string written;
    DWORD result;
  };
  const Case cases[] = {
      {64, "Common\0A\0Speed50\0common\0\0"s, 24},
      {25, "Common\0A\0Speed50\0common\0\0"s, 24},
      {24, "Common\0A\0Speed50\0\0"s, 22},  // "common" does not fit with the closing NUL
      {10, "Common\0A\0\0"s, 8},
      {8, "Common\0\0"s, 6},
      {7, "\0\0"s, 5},
      {2, "\0\0"s, 0},
  };
  for (const Case& c : cases) {
    // Filled with 'x' so any byte the call did not write stays visible to list_bytes.
    std::vector<char> buffer(c.size, 'x');
    EXPECT_EQ(GetPrivateProfileSectionNamesA(buffer.data(), c.size, file.c_str()), c.result)
        << c.size;
    EXPECT_EQ(list_bytes(buffer.data(), c.size), c.written) << c.size;
  }
  // A 1-byte buffer holds just one NUL and the result is 0.
  char one = 'x';
  EXPECT_EQ(GetPrivateProfileSectionNamesA(&one, 1, file.c_str()), 0u);
  EXPECT_EQ(one, '\0');
  // A null buffer with size 0 is accepted and reports 0.
  EXPECT_EQ(GetPrivateProfileSectionNamesA(nullptr, 0, file.c_str()), 0u);
}

// A null section lists section names. A null key lists the keys of the named section, which is
// found regardless of case ("a" finds [A]). Both lists here are 4 characters before the final NUL.
TEST_F(Profile, NullSectionOrKeyListsNames) {
  const std::string file = with("[A]\nk=1\nj=2\n[B]\n");
  char buffer[32];
  EXPECT_EQ(GetPrivateProfileStringA(nullptr, "k", "", buffer, sizeof buffer, file.c_str()), 4u);
  EXPECT_EQ(list_bytes(buffer, sizeof buffer), std::string("A\0B\0\0", 5));
  EXPECT_EQ(GetPrivateProfileStringA("a", nullptr, "", buffer, sizeof buffer, file.c_str()), 4u);
  EXPECT_EQ(list_bytes(buffer, sizeof buffer), std::string("k\0j\0\0", 5));
}

TEST_F(Profile, LongValuesAreCut) {
  const std::string file = with("[A]\nk=abcdef\n");
  char buffer[4];
  // A 4-byte buffer holds 3 characters plus the NUL, and the result counts only the 3.
  EXPECT_EQ(GetPrivateProfileStringA("A", "k", "", buffer, sizeof buffer, file.c_str()), 3u);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(GetPrivateProfileStringA("A", "k", "", buffer, 0, file.c_str()), 0u);
}

// After trimming and quote removal, an optional sign and the leading digits are read. Text with no
// digits reads as 0, an empty value or missing key gives the default, and values out of int range
// clamp to INT_MAX or INT_MIN.
TEST_F(Profile, IntegersReadTheLeadingNumber) {
  struct Case {
    const char* line;
    int expected;
  };
  const Case cases[] = {
      {"k=-500", -500},
      {"k=+7", 7},
      {"k=12abc", 12},
      {"k=abc", 0},
      {"k=", -10000},
      {"x=1", -10000},
      {"k= 42 ", 42},
      {"k=\"3\"", 3},
      {"k=99999999999", INT_MAX},
      {"k=-99999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    // The file says "[Callout]" and the lookup uses "callout"/"K", so every case also checks that
    // names ignore case.
    const std::string file = with(std::string("[Callout]\n") + c.line + "\n");
    // The call returns UINT, so the cast is needed for negative expectations such as -500.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("callout", "K", -10000, file.c_str())),
              c.expected)
        << c.line;
  }
}

TEST_F(Profile, WideCallsAnswerLikeNarrowOnes) {
  with("[Gear]\nFile=gear down.wav\nVolume=-300\n");
  const wchar_t* file = L"C:\\Sound\\sound.ini";
  wchar_t buffer[32];
  // 13 is the length of "gear down.wav". The blank inside the value survives.
  EXPECT_EQ(GetPrivateProfileStringW(L"GEAR", L"file", L"", buffer, 32, file), 13u);
  EXPECT_EQ(std::wstring(buffer), L"gear down.wav");
  EXPECT_EQ(static_cast<int>(GetPrivateProfileIntW(L"Gear", L"Volume", 0, file)), -300);
  // The list is "Gear\0\0", and 5 counts it up to the last NUL. std::wstring stops at the first
  // NUL.
  EXPECT_EQ(GetPrivateProfileSectionNamesW(buffer, 32, file), 5u);
  EXPECT_EQ(std::wstring(buffer), L"Gear");
}

// One step in the cache test: optionally rewrite sound.ini, read [a] K from file, then check the
// parse count.
struct CacheStep {
  const char* what;
  const char* file;  // the Windows path read
  const char* text;  // written first, when not null
  const char* value;
  // Cumulative since the start of the test, not per step.
  std::uint64_t parses;  // since the test began
};

// One parsed file is kept. It is matched by path regardless of case and parsed again only when its
// size or time changes. Reading another file replaces it, while a missing file neither parses nor
// evicts it.
TEST_F(Profile, FileIsParsedOnceWhileItsSizeAndTimeStay) {
  folder_.write("Other/other.ini", "[A]\nk=other\n");
  const CacheStep steps[] = {
      {"first read", "C:\\Sound\\sound.ini", "[A]\nk=1\n", "1", 1},
      {"unchanged", "C:\\Sound\\sound.ini", nullptr, "1", 1},
      {"another spelling of the path", "c:\\sound\\SOUND.INI", nullptr, "1", 1},
      {"new size", "C:\\Sound\\sound.ini", "[A]\nk=22\n", "22", 2},
      {"same size, later time", "C:\\Sound\\sound.ini", "[A]\nk=33\n", "33", 3},
      {"another file", "C:\\Other\\other.ini", nullptr, "other", 4},
      {"only the file read last is kept", "C:\\Sound\\sound.ini", nullptr, "33", 5},
      {"a missing file parses nothing", "C:\\Sound\\missing.ini", nullptr, "<default>", 5},
      {"and leaves the kept one", "C:\\Sound\\sound.ini", nullptr, "33", 5},
  };
  // A baseline, since earlier tests in the process have already parsed files.
  const std::uint64_t start = profile_parse_count();
  for (const CacheStep& step : steps) {
    // "same size, later time" writes k=33 over k=22, the same length. Only the time moved on by
    // ScratchFolder::write forces the new parse.
    if (step.text != nullptr) with(step.text);
    EXPECT_EQ(value(step.file, "a", "K"), step.value) << step.what;
    EXPECT_EQ(profile_parse_count() - start, step.parses) << step.what;
  }
  // Every call answers from the kept file: lists, integers, wide calls.
  char names[16];
  // The kept file holds only [A], so the list "A\0\0" reports 2.
  EXPECT_EQ(GetPrivateProfileSectionNamesA(names, sizeof names, "C:\\Sound\\sound.ini"), 2u);
  EXPECT_EQ(GetPrivateProfileIntA("A", "k", 0, "C:\\Sound\\sound.ini"), 33u);
  EXPECT_EQ(GetPrivateProfileIntW(L"A", L"k", 0, L"C:\\Sound\\sound.ini"), 33u);
  // Still 5: the list, integer and wide calls all answered without a new parse.
  EXPECT_EQ(profile_parse_count() - start, 5u);
}

}  // namespace
}  // namespace tarvik::platform::testing
