#include "calc/numtext.h"

#include <array>
#include <cassert>
#include <cstdint>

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
  char buffer[20];
  int count = writeDigits(magnitude, buffer);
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
    result.digits.assign(buffer, kDecimalDigits);
    result.exponent = exponent;
    return result;
  }
  result.digits.assign(buffer, count);
  result.exponent = count;
  return result;
}

// The 18-digit decimal of a finite non-zero value.
Extended::Decimal decimalOf(const Extended& value) {
  const int biased = value.signExponent() & Extended::kExponentMask;
  const int shift = (biased == 0 ? 1 : biased) - Extended::kExponentBias - 63;
  if (shift <= 0 && value.isInteger()) {
    const std::uint64_t magnitude = shift <= -64 ? 0 : value.significand() >> -shift;
    if (magnitude != 0) return integerDecimal(magnitude, value.isNegative());
  }
  return value.toDecimal(kDecimalDigits);
}

}  // namespace

std::string numberText(const Extended& value, char separator) {
  if (value.isNaN()) return "NAN";
  if (!value.isFinite()) return value.isNegative() ? "-INF" : "INF";
  if (value.isZero()) return "0";

  Extended::Decimal decimal = decimalOf(value);
  std::string& digits = decimal.digits;
  int exponent = decimal.exponent;

  // Cut to 15 digits: a 16th digit of 5 or more rounds up, and the carry
  // may run through every digit (999999999999999.5 -> 1E15).
  if (static_cast<int>(digits.size()) > kTextDigits) {
    const bool roundUp = digits[kTextDigits] >= '5';
    digits.resize(kTextDigits);
    if (roundUp) {
      int i = kTextDigits - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits = "1";
        ++exponent;
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int count = static_cast<int>(digits.size());

  std::string text;
  text.reserve(32);
  if (decimal.negative) text += '-';
  if (exponent >= kMinFixedExponent && exponent <= kMaxFixedExponent) {
    if (exponent >= 1) {
      if (count <= exponent) {
        text += digits;
        text.append(static_cast<std::size_t>(exponent - count), '0');
      } else {
        text.append(digits, 0, static_cast<std::size_t>(exponent));
        text += separator;
        text.append(digits, static_cast<std::size_t>(exponent));
      }
    } else {
      text += '0';
      text += separator;
      text.append(static_cast<std::size_t>(-exponent), '0');
      text += digits;
    }
  } else {
    text += digits[0];
    if (count > 1) {
      text += separator;
      text.append(digits, 1);
    }
    text += 'E';
    const int power = exponent - 1;
    if (power < 0) text += '-';
    text += std::to_string(power < 0 ? -power : power);
  }
  return text;
}

}  // namespace zakresomat::calc
