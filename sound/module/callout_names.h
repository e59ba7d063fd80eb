// The crew callouts that the systems module can ask for: the name of a
// "sound.ini" section selects its request record.
#pragma once

#include <array>
#include <string_view>

namespace tarvik::sound {

// Request records sound_requests[9] to [121] ask for a callout.
inline constexpr int kFirstCalloutRequest = 9;
// With 113 names the callouts answer requests 9 through 121 inclusive (9 + 113 − 1), and
// kNoCallout follows directly at 122.
inline constexpr int kCalloutCount = 113;
// The type of a section that names no callout: its clip exists but never plays.
inline constexpr int kNoCallout = kFirstCalloutRequest + kCalloutCount;  // 122

// The callout names, each with the request record it answers.
inline constexpr std::array<std::string_view, kCalloutCount> kCalloutNames = {
    "StairsClosed",           // 9
    "ControlSurfacesFree",    // 10
    "TrimmersNeutral",        // 11
    "2077On",                 // 12
    "ElectricityNormal",      // 13
    "ADFOn",                  // 14
    "Htail2",                 // 15
    "BrakeNormal",            // 16
    "GMKNormal",              // 17
    "Flaps20",                // 18
    "RV3MDH100",              // 19
    "ILSChecked",             // 20
    "WindowClosed",           // 21
    "DecisionHeight",         // 22
    "GearDown3GreenOn",       // 23
    "LightsRetractedAndOff",  // 24
    "GearRetracting",         // 25
    "GearUp3RedOn",           // 26
    "SafeAltitude",           // 27
    "ParkingBrake",           // 28
    "PDDOn",                  // 29
    "LightsExtendedAndOn",    // 30
    "FuelPumpsOn",            // 31
    "ManometersOn",           // 32
    "APUValveOn",             // 33
    "APUSpining",             // 34
    "APUTempRaise",           // 35
    "APUOilPress",            // 36
    "APUStarted",             // 37
    "AirstarterNormal",       // 38
    "AI25Valve1",             // 39
    "RUD1MG",                 // 40
    "RUD2MG",                 // 41
    "RUD3MG",                 // 42
    "Eng1Spining",            // 43
    "Eng2Spining",            // 44
    "Eng3Spining",            // 45
    "Eng1RPMRaise",           // 46
    "Eng2RPMRaise",           // 47
    "Eng3RPMRaise",           // 48
    "Eng1OilPressureRaise",   // 49
    "Eng2OilPressureRaise",   // 50
    "Eng3OilPressureRaise",   // 51
    "Eng1Ignition",           // 52
    "Eng2Ignition",           // 53
    "Eng3Ignition",           // 54
    "Eng1TempRaise",          // 55
    "Eng2TempRaise",          // 56
    "Eng3TempRaise",          // 57
    "Eng1SVClose",            // 58
    "Eng2SVClose",            // 59
    "Eng3SVClose",            // 60
    "Eng1Normal",             // 61
    "Eng2Normal",             // 62
    "Eng3Normal",             // 63
    "Eng1Started",            // 64
    "Eng2Started",            // 65
    "Eng3Started",            // 66
    "Gen1Normal",             // 67
    "ACTOn",                  // 68
    "APUOff",                 // 69
    "HydraulicNormal",        // 70
    "HtailNeutral",           // 71
    "FlapsExtending",         // 72
    "ReversOn",               // 73
    "ILSLeft",                // 74
    "ILSRight",               // 75
    "ILSDown",                // 76
    "ILSUp",                  // 77
    "AutopilotOff",           // 78
    "AutopilotOn",            // 79
    "Speed50",                // 80
    "Speed100",               // 81
    "Speed110",               // 82
    "Speed120",               // 83
    "Speed130",               // 84
    "Speed135",               // 85
    "Speed140",               // 86
    "Speed150",               // 87
    "Speed160",               // 88
    "Speed170",               // 89
    "Speed175",               // 90
    "Speed25kn",              // 91
    "Speed50kn",              // 92
    "Speed60kn",              // 93
    "Speed70kn",              // 94
    "Speed80kn",              // 95
    "Speed90kn",              // 96
    "Speed100kn",             // 97
    "Alt200",                 // 98
    "Alt180",                 // 99
    "Alt160",                 // 100
    "Alt140",                 // 101
    "Alt120",                 // 102
    "Alt100",                 // 103
    "Alt90",                  // 104
    "Alt80",                  // 105
    "Alt70",                  // 106
    "Alt60",                  // 107
    "Alt50",                  // 108
    "Alt40",                  // 109
    "Alt30",                  // 110
    "Alt20",                  // 111
    "Alt1000ft",              // 112
    "Alt500ft",               // 113
    "Alt400ft",               // 114
    "Alt300ft",               // 115
    "Alt200ft",               // 116
    "Alt100ft",               // 117
    "Alt50ft",                // 118
    "Alt40ft",                // 119
    "Alt30ft",                // 120
    "Alt10ft",                // 121
};

// The request record a section name answers (compared exactly, letter case
// included), or kNoCallout.
constexpr int callout_type(std::string_view section) {
  // A linear scan of every name. Because the function is constexpr, a literal section name can be
  // resolved at compile time. Example: "Flaps20" is at index 9, so it answers request 9 + 9 = 18.
  for (int i = 0; i < kCalloutCount; ++i) {
    // string_view equality compares length and bytes, so a name with trailing spaces or a
    // different letter case does not match.
    if (kCalloutNames[i] == section) return kFirstCalloutRequest + i;
  }
  // Any other section, including an empty name or "flaps20" in lower case, gets 122; such entries
  // are loaded and muted but never served.
  return kNoCallout;
}

}  // namespace tarvik::sound
