#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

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

}  // namespace zakresomat::calc
