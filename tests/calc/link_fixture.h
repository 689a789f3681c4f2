#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/gain.h"
#include "calc/zestaw.h"

namespace zakresomat::calc::testing {

// One end of a link as the settings dialog would accept it.
struct SetParams {
  std::uint8_t kind = 1;           // antenna kind 1..9
  double typedGain = 0.0;          // used with kind 9
  int device = 0;                  // device position, or kNoSelection
  int cable = 0;                   // cable position, or kNoSelection
  int length = 1;                  // m
};

// Both sets filled as at the first accepted OK.
inline Link makeLink(const SetParams& s1, const SetParams& s2) {
  Link link;
  const auto fill = [](TZestaw& set, const SetParams& params, std::uint8_t setNo) {
    std::uint8_t pendingKind = 0;
    double pendingGain = 0.0;
    chooseAntenna(1, setNo, pendingKind, pendingGain);  // the dialog opens on "Wewnętrzna"
    chooseAntenna(params.kind, setNo, pendingKind, pendingGain);
    set.Zysk = params.kind == 9 ? params.typedGain : pendingGain;
    applySet(set, SetChoice{pendingKind, params.device, params.length, params.cable});
  };
  fill(link.Zestaw1, s1, 1);
  fill(link.Zestaw2, s2, 2);
  link.UstawieniaOK = true;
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
