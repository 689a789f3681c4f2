#pragma once

#include <string>

#include "calc/extended.h"

namespace zakresomat::calc {

// Significant digits of the general number format.
inline constexpr int kTextDigits = 15;
// Digits the value is first taken to, before it is cut to kTextDigits.
inline constexpr int kDecimalDigits = 18;

// The general number format with 15 significant digits, as every result
// text shows a number. The value is taken to 18 digits (ties to even), then
// cut to 15 with a 16th digit of 5 or more rounding up; trailing zeros go.
// Fixed notation for decimal exponents -3 to 15, scientific otherwise:
//   0                   -> "0"
//   26.7 (loss, 40 m)   -> "26,7"
//   1e15                -> "1E15"
//   1833489058663465    -> "1,83348905866347E15"
//   0.0001234           -> "0,0001234"
//   0.00001234          -> "1,234E-5"
// Infinities and NaN, which no result reaches, show as "INF", "-INF", "NAN".
std::string numberText(const Extended& value, char separator);

// The value taken to kDecimalDigits significant digits, ties to even: the
// digits the text is cut from. Precondition: finite and non-zero.
Extended::Decimal decimalDigits(const Extended& value);

}  // namespace zakresomat::calc
