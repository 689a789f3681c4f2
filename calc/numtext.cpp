#include "calc/numtext.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <optional>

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

// "00" to "99": two digits for each division.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes `value` in decimal without leading zeros; returns the digit count.
int writeDigits(std::uint64_t value, char* out) {
  char buffer[20];
  int end = 20;
  while (value >= 100) {
    end -= 2;
    std::memcpy(buffer + end, &kDigitPairs[2 * (value % 100)], 2);
    value /= 100;
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(buffer + end, &kDigitPairs[2 * value], 2);
  } else {
    buffer[--end] = static_cast<char>('0' + value);
  }
  std::memcpy(out, buffer + end, static_cast<std::size_t>(20 - end));
  return 20 - end;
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

// A value's 18 significant digits as one number: digits x 10^(exponent - 18).
struct DecimalInteger {
  std::uint64_t digits;  // 10^17 .. 10^18 - 1
  int exponent;
  bool negative;
};

#if defined(__SIZEOF_INT128__)
// A value between about 0.01 and 2^64 with a fractional part, as every loss
// is: its 18 digits are floor(m x 10^p / 2^k) with m the 64-bit significand,
// rounded by the exact remainder, all within 128 bits.
std::optional<DecimalInteger> fractionDigits(const Extended& value) {
  using U128 = unsigned __int128;
  constexpr int kMaxPower = 19;  // 10^19 < 2^64: m x 10^p fits in 128 bits
  const int biased = value.signExponent() & Extended::kExponentMask;
  const std::uint64_t m = value.significand();
  const int shift = Extended::kExponentBias + 63 - biased;  // value = m / 2^shift
  if ((m & Extended::kIntegerBit) == 0 || shift < 1 || shift > 127) return std::nullopt;

  // value < 10^exponent, from a first guess that may be one off: the value
  // lies in [2^e, 2^(e+1)), and 1233 / 4096 is log10(2) to four digits.
  const int binaryExponent = 63 - shift;
  int exponent = ((binaryExponent * 1233) >> 12) + 1;
  const U128 lowest = kPowersOf10[kDecimalDigits - 1];
  const U128 limit = kPowersOf10[kDecimalDigits - 1] * U128{10};
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int power = kDecimalDigits - exponent;
    if (power < 0 || power > kMaxPower) return std::nullopt;
    const U128 scaled = static_cast<U128>(m) * kPowersOf10[power];
    U128 digits = scaled >> shift;
    if (digits >= limit) {
      ++exponent;
      continue;
    }
    if (digits < lowest) {
      --exponent;
      continue;
    }
    const U128 rest = scaled & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    if (digits == limit) {
      digits = lowest;
      ++exponent;
    }
    return DecimalInteger{static_cast<std::uint64_t>(digits), exponent, value.isNegative()};
  }
  return std::nullopt;
}
#else
std::optional<DecimalInteger> fractionDigits(const Extended&) { return std::nullopt; }
#endif

std::optional<Extended::Decimal> fractionDecimal(const Extended& value) {
  const std::optional<DecimalInteger> fraction = fractionDigits(value);
  if (!fraction) return std::nullopt;
  Extended::Decimal result;
  result.negative = fraction->negative;
  writeDigits(fraction->digits, result.digits.data());
  result.count = kDecimalDigits;
  result.exponent = fraction->exponent;
  return result;
}

// The text of 0.d1d2... x 10^exponent, `shown` holding the digits without
// trailing zeros: fixed notation for exponents -3 to 15, scientific
// otherwise.
std::string layout(bool negative, std::string_view shown, int exponent, char separator) {
  const int count = static_cast<int>(shown.size());
  std::string text;
  if (negative) text += '-';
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

}  // namespace

// Whole numbers (every range) and moderate fractions (every loss) take fast
// roads to the digits that MPFR gives any value.
Extended::Decimal decimalDigits(const Extended& value) {
  const int biased = value.signExponent() & Extended::kExponentMask;
  const int shift = (biased == 0 ? 1 : biased) - Extended::kExponentBias - 63;
  if (shift <= 0 && value.isInteger()) {
    const std::uint64_t magnitude = shift <= -64 ? 0 : value.significand() >> -shift;
    if (magnitude != 0) return integerDecimal(magnitude, value.isNegative());
  }
  if (const auto fraction = fractionDecimal(value)) return *fraction;
  return value.toDecimal(kDecimalDigits);
}

std::string numberText(const Extended& value, char separator) {
  if (value.isNaN()) return "NAN";
  if (!value.isFinite()) return value.isNegative() ? "-INF" : "INF";
  if (value.isZero()) return "0";

  // A whole number below 10^15, as every range short of the extremes, is
  // its own text: no digit is cut, and the notation is fixed. 358 -> "358".
  const int biased = value.signExponent() & Extended::kExponentMask;
  const int shift = biased - Extended::kExponentBias - 63;
  if (shift <= 0 && shift > -64 &&
      (value.significand() & ((std::uint64_t{1} << -shift) - 1)) == 0) {  // no fraction bits
    const std::uint64_t magnitude = value.significand() >> -shift;
    if (magnitude < kPowersOf10[kTextDigits]) {
      char digits[kTextDigits + 1];
      digits[0] = '-';
      const int sign = value.isNegative() ? 1 : 0;
      const int count = writeDigits(magnitude, digits + sign);
      return std::string(digits, static_cast<std::size_t>(sign + count));
    }
  }

  // A moderate fraction, as every loss: its 18 digits cut to 15 as a
  // number, where a remainder of 500 or more is a 16th digit of 5 or more.
  // (Whole numbers keep the road of decimalDigits.)
  const auto fraction = value.isInteger() ? std::nullopt : fractionDigits(value);
  if (fraction) {
    constexpr std::uint64_t kCut = kPowersOf10[kDecimalDigits - kTextDigits];
    std::uint64_t kept = fraction->digits / kCut;
    int exponent = fraction->exponent;
    if (fraction->digits % kCut >= kCut / 2) ++kept;
    if (kept == kPowersOf10[kTextDigits]) {  // 999...9 carried over: 1 x 10^exponent
      kept = 1;
      ++exponent;
    }
    while (kept % 10 == 0) kept /= 10;
    char digits[kTextDigits];
    const int count = writeDigits(kept, digits);
    return layout(fraction->negative, std::string_view(digits, static_cast<std::size_t>(count)),
                  exponent, separator);
  }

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
  return layout(decimal.negative, std::string_view(digits, static_cast<std::size_t>(count)),
                exponent, separator);
}

}  // namespace zakresomat::calc
