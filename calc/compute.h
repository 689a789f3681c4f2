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

using ValueSink = std::function<void(ResultText, const Extended&)>;
using TextSink = std::function<void(ResultText, const std::string&)>;

// The numeric part of Calculate: both losses, the ranges, then the nine
// results, each handed to `sink` as soon as it is formed. An error ends it
// at the failing step, so the results formed before it have been delivered
// and the rest never are. A distance comes as whole metres, a loss in dB as
// stored: Rate11Mb -> 120, LossSet2 -> 11.34.
void CalculateResults(Link& link, const ValueSink& sink);

// The same, with each result as its text: "120 m", "11,34 dBi".
// `separator` is the decimal separator of the texts.
void CalculateTexts(Link& link, char separator, const TextSink& sink);

// A result's text: rangeText for a distance, the number text and " dBi"
// for a loss.
std::string resultText(ResultText which, const Extended& value, char separator);

// A distance as shown: the number text and " m". 120 -> "120 m".
std::string rangeText(const Extended& metres, char separator);

}  // namespace zakresomat::calc
