#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/zestaw.h"

namespace zakresomat::calc {

// Loss on cable and connector of set 1 or 2: length x dB/m x 0.8 + 1.1 dB,
// in extended precision, stored as a double in that set's Strata. Any other
// set number does nothing.
void ComputeLoss(Link& link, std::uint8_t SetNo);

// The link budget and the three ranges, stored in Zasieg, ZasiegOpt and
// ZasiegMax. Raises FloatError for budgets far outside the catalogue; what
// was stored before the failing step stays stored.
void ComputeRange(Link& link);

// The nine result texts, in the order they are formed.
enum class ResultText {
  Rate11Mb,
  Rate5Mb,
  Rate2Mb,
  Rate1Mb,
  OutOfRange,
  Optimal,
  Maximum,
  LossSet1,
  LossSet2,
};
inline constexpr int kResultTextCount = 9;

// What each result is, in Polish, as the batch tool prints it before the
// text and a screen reader says it before the main window's value:
// Rate11Mb -> "Odległość przy 11 Mb".
std::string_view resultLabel(ResultText text);

using TextSink = std::function<void(ResultText, const std::string&)>;

// The numeric part of Calculate: both losses, the ranges, then the nine
// texts, each handed to `sink` as soon as it is formed. An error ends it at
// the failing step, so the texts formed before it have been delivered and
// the rest never are. `separator` is the decimal separator of the texts.
void CalculateTexts(Link& link, char separator, const TextSink& sink);

// A distance as shown: the number text and " m". 120 -> "120 m".
std::string rangeText(const Extended& metres, char separator);

}  // namespace zakresomat::calc
