#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <functional>

namespace zakresomat::calc {

// Reads a gain typed by the user: spaces, an optional sign, digits with at
// most one `separator`, an optional exponent (E or e, a sign, digits), then
// spaces. Nothing else: a tab, a unit, a thousands separator or the other
// decimal mark fails. The number is read to the nearest extended value and
// then stored as a double.
//   " 12,5 " with ',' -> 12.5      "12.5" with ',' -> empty
//   "-3"              -> -3        "1e1"           -> 10
// Empty when the text does not convert, or its value is too large even for
// extended precision. A value finite in extended precision but beyond the
// double range (1E400) raises FloatError Overflow: that is no bad text but a
// failed store.
std::optional<double> convertGain(std::string_view text, char separator);

// The message for a set whose typed gain does not convert. setNo is 1 or 2.
std::string_view badGainMessage(std::uint8_t setNo);

// What OK knows of one set's gain.
struct GainEntry {
  bool typed = false;        // "Inna" is checked: the gain comes from `text`
  double pendingGain = 0.0;  // the catalogue gain of the chosen antenna
  std::string_view text;     // the gain box
};

// The gains that OK stores: set 1's, then set 2's. Each typed text that
// does not convert is reported through `onBadGain(setNo)`, set 1 first,
// and then there is no result: the caller writes nothing. A typed value
// beyond the double range raises FloatError Overflow at that set.
std::optional<std::pair<double, double>> acceptedGains(
    const GainEntry& set1, const GainEntry& set2, char separator,
    const std::function<void(std::uint8_t setNo)>& onBadGain);

}  // namespace zakresomat::calc
