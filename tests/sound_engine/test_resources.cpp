// The test program's own resources, found through the null module handle as a
// module's built-in sounds are found through its handle.
#include "resource_table.h"
#include "wav_builder.h"

namespace {

using tarvik::EmbeddedResource;
using tarvik::wav::Bytes;
using tarvik::wav::Wav;

constexpr std::uint32_t kRcdata = 10;

const Bytes kPlain4097 = Wav(300);
const Bytes kLooped4104 = Wav(1000, {{200, 600}});
const Bytes kWaveTypeBoth = Wav(10);
const Bytes kRcdataBoth = Wav(20);
const Bytes kWavTypePair = Wav(30);
const Bytes kRcdataPair = Wav(40);
const Bytes kRcdataNamed = Wav(50);
const Bytes kNotAWav = {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e'};

const std::uint32_t kSizes[] = {static_cast<std::uint32_t>(kPlain4097.size()),
                                static_cast<std::uint32_t>(kLooped4104.size()),
                                static_cast<std::uint32_t>(kWaveTypeBoth.size()),
                                static_cast<std::uint32_t>(kRcdataBoth.size()),
                                static_cast<std::uint32_t>(kWavTypePair.size()),
                                static_cast<std::uint32_t>(kRcdataPair.size()),
                                static_cast<std::uint32_t>(kRcdataNamed.size()),
                                static_cast<std::uint32_t>(kNotAWav.size())};

// Where a name exists under several types, the one listed first here is the one
// the engine must not pick unless the type order says so.
const EmbeddedResource kResources[] = {
    {kRcdata, nullptr, 4097, nullptr, kPlain4097.data(), &kSizes[0]},
    {kRcdata, nullptr, 4104, nullptr, kLooped4104.data(), &kSizes[1]},
    {kRcdata, nullptr, 0, "both", kRcdataBoth.data(), &kSizes[3]},
    {0, "WAVE", 0, "both", kWaveTypeBoth.data(), &kSizes[2]},
    {kRcdata, nullptr, 0, "pair", kRcdataPair.data(), &kSizes[5]},
    {0, "WAV", 0, "pair", kWavTypePair.data(), &kSizes[4]},
    {kRcdata, nullptr, 0, "named", kRcdataNamed.data(), &kSizes[6]},
    {kRcdata, nullptr, 0, "broken", kNotAWav.data(), &kSizes[7]},
};

}  // namespace

extern "C" __attribute__((visibility("default")))
const tarvik::EmbeddedResourceTable tarvik_resource_table = {
    sizeof kResources / sizeof kResources[0], kResources};
