#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/accept.h"
#include "calc/zestaw.h"
#include "tests/calc/reference_cases.h"

namespace zakresomat::calc::testing {

// Both sets accepted as the settings dialog's OK accepts them, on a fresh
// window. A typed gain is written with 17 digits, which reads back as the
// same double.
inline Link makeLink(const SetParams& s1, const SetParams& s2) {
  Link link;
  std::array<std::string, 2> texts;
  std::array<SetChoice, 2> choices;
  for (int n = 0; n < 2; ++n) {
    const SetParams& params = n == 0 ? s1 : s2;
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", params.typedGain);
    texts[n] = text;
    choices[n] = choiceAfterReset(static_cast<std::uint8_t>(n + 1), params.kind);
    choices[n].gainText = texts[n];
    choices[n].devicePosition = params.device;
    choices[n].cableLength = params.length;
    choices[n].cablePosition = params.cable;
  }
  acceptSettings(link, choices[0], choices[1], '.', [](std::uint8_t) {});
  return link;
}

// Replaces every ',' of a text written for a Polish system.
inline std::string withSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

}  // namespace zakresomat::calc::testing
