#pragma once

#include <array>
#include <cstdint>

#include "calc/compute.h"
#include "calc/zestaw.h"

// The links whose texts the program was laid down with, shared by the core's
// tests and the batch tool's: both must give exactly these texts.
namespace zakresomat::calc::testing {

// One end of a link as the settings dialog would accept it.
struct SetParams {
  std::uint8_t kind = 1;   // antenna kind 1..9
  double typedGain = 0.0;  // used with kind 9
  int device = 0;          // device position, or kNoSelection
  int cable = 0;           // cable position, or kNoSelection
  int length = 1;          // m
};

inline constexpr int kH1000 = 2;

struct ReferenceCase {
  const char* name;
  SetParams set1;
  SetParams set2;
  // As a Polish system shows them; nullptr from the failing step on.
  std::array<const char*, kResultTextCount> texts;
  const char* error = nullptr;  // the error report's text, where one ends the command
};

// clang-format off
inline const ReferenceCase kReferenceCases[] = {
    {"A default sets", {}, {},
     {"94 m", "113 m", "135 m", "234 m", "281 m", "113 m", "234 m", "1,74 dBi", "1,74 dBi"}},
    {"B set 1 device without bonus", {.device = 2}, {},
     {"88 m", "106 m", "127 m", "219 m", "263 m", "106 m", "219 m", "1,74 dBi", "1,74 dBi"}},
    {"B device 4 same as 2", {.device = 4}, {},
     {"88 m", "106 m", "127 m", "219 m", "263 m", "106 m", "219 m", "1,74 dBi", "1,74 dBi"}},
    {"B set 2 device changes nothing", {}, {.device = 2},
     {"94 m", "113 m", "135 m", "234 m", "281 m", "113 m", "234 m", "1,74 dBi", "1,74 dBi"}},
    {"C Brevan with 16 m: maximum tie to even", {}, {.kind = 2, .length = 16},
     {"120 m", "144 m", "173 m", "299 m", "358 m", "144 m", "298 m", "1,74 dBi", "11,34 dBi"}},
    {"D whole budget 25 by squaring",
     {.kind = 2, .device = 2, .cable = kH1000, .length = 4}, {.kind = 2, .cable = kH1000, .length = 4},
     {"1715 m", "2058 m", "2470 m", "4267 m", "5121 m", "2058 m", "4266 m", "1,9 dBi", "1,9 dBi"}},
    {"E budget 0",
     {.kind = 9, .typedGain = 2, .device = 2, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 2, .cable = kH1000, .length = 2},
     {"79 m", "95 m", "114 m", "197 m", "236 m", "95 m", "197 m", "1,5 dBi", "1,5 dBi"}},
    {"F typed gain 1 in set 1 earns the bonus",
     {.kind = 9, .typedGain = 1, .device = 2, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 2, .cable = kH1000, .length = 2},
     {"107 m", "128 m", "154 m", "266 m", "320 m", "128 m", "266 m", "1,5 dBi", "1,5 dBi"}},
    {"G typed gain 1 in set 2 does not",
     {.kind = 9, .typedGain = 2, .device = 2, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 1, .cable = kH1000, .length = 2},
     {"70 m", "84 m", "101 m", "174 m", "209 m", "84 m", "174 m", "1,5 dBi", "1,5 dBi"}},
    {"H budget far below zero", {.device = 2, .length = 40}, {.length = 40},
     {"0 m", "0 m", "0 m", "0 m", "0 m", "0 m", "0 m", "26,7 dBi", "26,7 dBi"}},
    {"I budget 250: 16th digit rounds up",
     {.kind = 9, .typedGain = 126.5, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 127, .cable = kH1000, .length = 2},
     {"1,83348905866347E15 m", "2,20018687039616E15 m", "2,64022424447539E15 m",
      "4,56230749445347E15 m", "5,47476899334417E15 m", "2,20018687039616E15 m",
      "4,56080403342537E15 m", "1,5 dBi", "1,5 dBi"}},
    {"157: budget 310.5, the out-of-range distance fails",
     {.kind = 9, .typedGain = 157, .device = 2, .cable = kH1000},
     {.kind = 9, .typedGain = 157, .cable = kH1000},
     {"3,14605217382234E18 m", "3,77526260858681E18 m", "4,53031513030417E18 m",
      "7,82838454516561E18 m"},
     "Invalid floating point operation."},
    {"160: budget 316.5, ZasiegMax fails before any text",
     {.kind = 9, .typedGain = 160, .device = 2, .cable = kH1000},
     {.kind = 9, .typedGain = 160, .cable = kH1000},
     {},
     "Invalid floating point operation."},
};
// clang-format on

}  // namespace zakresomat::calc::testing
