#include "calc/numtext.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace zakresomat::calc {
namespace {

// Fixed notation for decimal exponents in this range (value = 0.d1d2... x
// 10^E); scientific notation outside it.
constexpr int kMinFixedExponent = -3;
constexpr int kMaxFixedExponent = kTextDigits;

constexpr std::array<std::uint64_t, 20> kPowersOf10 = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// Writes `value` in decimal without leading zeros; returns the digit count.
int writeDigits(std::uint64_t value, char* out) {
  char reversed[20];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = 0; i < count; ++i) out[i] = reversed[count - 1 - i];
  return count;
}

// A whole number below 2^64 taken to 18 digits, exactly as the general path
// would, but without big-number arithmetic: every range is one.
Extended::Decimal integerDecimal(std::uint64_t magnitude, bool negative) {
  Extended::Decimal result;
  result.negative = negative;
  char* buffer = result.digits.data();
  const int count = writeDigits(magnitude, buffer);
  if (count > kDecimalDigits) {
    // 19 or 20 digits: round to 18, ties to even.
    const std::uint64_t divisor = kPowersOf10[count - kDecimalDigits];
    std::uint64_t kept = magnitude / divisor;
    const std::uint64_t rest = magnitude % divisor;
    const std::uint64_t half = divisor / 2;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    int exponent = count;
    if (kept == kPowersOf10[kDecimalDigits]) {
      kept = kPowersOf10[kDecimalDigits - 1];
      ++exponent;
    }
    writeDigits(kept, buffer);
    result.count = kDecimalDigits;
    result.exponent = exponent;
    return result;
  }
  result.count = count;
  result.exponent = count;
  return result;
}

// A value that is exactly a normal double, taken to 18 digits by the
// standard library's exact shortest-free formatting (ties to even, as the
// general path). Every loss is such a value.
Extended::Decimal doubleDecimal(double value) {
  char buffer[40];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                    kDecimalDigits - 1);
  assert(error == std::errc());
  // "-d.ddddddddddddddddde-XX"
  Extended::Decimal result;
  const char* p = buffer;
  result.negative = *p == '-';
  if (result.negative) ++p;
  result.digits[0] = *p;
  std::memcpy(result.digits.data() + 1, p + 2, kDecimalDigits - 1);
  result.count = kDecimalDigits;
  const char* exponentText = std::find(p, static_cast<const char*>(end), 'e') + 1;
  if (*exponentText == '+') ++exponentText;
  int power = 0;
  std::from_chars(exponentText, end, power);
  result.exponent = power + 1;
  return result;
}

bool isNormalDouble(const Extended& value) {
  constexpr int kMinDoubleExponent = -1022;
  constexpr int kMaxDoubleExponent = 1023;
  constexpr std::uint64_t kBitsBeyondDouble = (std::uint64_t{1} << 11) - 1;
  const int exponent = (value.signExponent() & Extended::kExponentMask) - Extended::kExponentBias;
  return (value.significand() & Extended::kIntegerBit) != 0 &&
         (value.significand() & kBitsBeyondDouble) == 0 && exponent >= kMinDoubleExponent &&
         exponent <= kMaxDoubleExponent;
}

}  // namespace

// Whole numbers (every range) and doubles (every loss) take fast roads to
// the digits that MPFR gives any value.
Extended::Decimal decimalDigits(const Extended& value) {
  const int biased = value.signExponent() & Extended::kExponentMask;
  const int shift = (biased == 0 ? 1 : biased) - Extended::kExponentBias - 63;
  if (shift <= 0 && value.isInteger()) {
    const std::uint64_t magnitude = shift <= -64 ? 0 : value.significand() >> -shift;
    if (magnitude != 0) return integerDecimal(magnitude, value.isNegative());
  }
  if (isNormalDouble(value)) return doubleDecimal(value.toDouble());
  return value.toDecimal(kDecimalDigits);
}

namespace {

}  // namespace

std::string numberText(const Extended& value, char separator) {
  if (value.isNaN()) return "NAN";
  if (!value.isFinite()) return value.isNegative() ? "-INF" : "INF";
  if (value.isZero()) return "0";

  Extended::Decimal decimal = decimalDigits(value);
  char* digits = decimal.digits.data();
  int count = decimal.count;
  int exponent = decimal.exponent;

  // Cut to 15 digits: a 16th digit of 5 or more rounds up, and the carry
  // may run through every digit (999999999999999.5 -> 1E15).
  if (count > kTextDigits) {
    const bool roundUp = digits[kTextDigits] >= '5';
    count = kTextDigits;
    if (roundUp) {
      int i = kTextDigits - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits[0] = '1';
        count = 1;
        ++exponent;
      }
    }
  }
  while (count > 1 && digits[count - 1] == '0') --count;
  const std::string_view shown(digits, static_cast<std::size_t>(count));

  std::string text;
  if (decimal.negative) text += '-';
  if (exponent >= kMinFixedExponent && exponent <= kMaxFixedExponent) {
    if (exponent >= 1) {
      if (count <= exponent) {
        text += shown;
        text.append(static_cast<std::size_t>(exponent - count), '0');
      } else {
        text += shown.substr(0, static_cast<std::size_t>(exponent));
        text += separator;
        text += shown.substr(static_cast<std::size_t>(exponent));
      }
    } else {
      text += '0';
      text += separator;
      text.append(static_cast<std::size_t>(-exponent), '0');
      text += shown;
    }
  } else {
    text += shown[0];
    if (count > 1) {
      text += separator;
      text += shown.substr(1);
    }
    text += 'E';
    const int power = exponent - 1;
    if (power < 0) text += '-';
    text += std::to_string(power < 0 ? -power : power);
  }
  return text;
}

}  // namespace zakresomat::calc
