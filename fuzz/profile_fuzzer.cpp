// Feeds arbitrary text to the private-profile reader and asks it for every
// section, every key and the section list, into buffers of every small size.
#include <cstdint>
#include <string_view>
#include <vector>

#include "profile_text.h"

namespace profile = tarvik::platform::profile;

namespace {

// Asks write_answer to copy the answer into narrow and wide buffers of seven sizes from 0 to 64.
// For any nonzero size, each returned count must stay below that size, or the run traps. At size 0
// the calls only have to return.
void write_into_sizes(const profile::Answer& answer) {
  for (DWORD size : {0u, 1u, 2u, 3u, 5u, 8u, 64u}) {
    std::vector<char> narrow(size);
    std::vector<wchar_t> wide(size);
    const DWORD written = profile::write_answer(answer, narrow.data(), size);
    const DWORD written_wide = profile::write_answer(answer, wide.data(), size);
    // Reaching the buffer size on either the narrow or the wide path counts as a failure, so the
    // fuzzer stops there with a trap.
    if (size > 0 && (written >= size || written_wide >= size)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const profile::Profile parsed = profile::parse(text);
  // Queries the profile with no section, key or default given.
  write_into_sizes(profile::answer(parsed, std::nullopt, std::nullopt, std::nullopt));
  for (const auto& section : parsed.sections()) {
    write_into_sizes(profile::answer(parsed, section.name, std::nullopt, std::nullopt));
    for (const auto& [key, value] : section.keys) {
      // Looks up a key that exists, with a default that has trailing spaces, so that any handling
      // of the default that differs from a found value is exercised as well.
      write_into_sizes(profile::answer(parsed, section.name, key, "default  "));
      (void)profile::to_int(&value, -10000);
    }
    // A key that no section is likely to hold, with no default, exercises the not-found path in
    // each section.
    write_into_sizes(profile::answer(parsed, section.name, "no such key", std::nullopt));
  }
  return 0;
}
