// The script verbs, expect subjects, print forms and run options that drive or
// read the platform stand-ins (stand_in_verbs.cpp): the virtual clock, device
// failures, lost buffers, the log and mix of what played. A build over the
// platform's own calls has none of them and says so when a script uses one
// (stand_ins_absent.cpp).
#pragma once

#include <string_view>

namespace tarvik::host::stand_ins {

inline constexpr std::string_view kVerbs[] = {"soundroot", "fail", "lose", "wait"};
inline constexpr std::string_view kSubjects[] = {"playing", "sounds", "thread-calls-off"};
inline constexpr std::string_view kPrints[] = {"sounds"};
inline constexpr std::string_view kRunOptions[] = {"--audio-out", "--dsound-log"};

}  // namespace tarvik::host::stand_ins
