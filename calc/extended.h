#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zakresomat::calc {

// A number in the x87 80-bit extended format: a sign, a 15-bit biased
// exponent and a 64-bit significand with an explicit integer bit. Every
// operation rounds its exact result to this format, to nearest with ties to
// even, with the format's subnormals. The arithmetic is done in software, so
// the same inputs give the same bits on every platform, whatever the native
// `long double` is.
//
// Overflow of the format raises FloatError::Kind::Overflow, an invalid
// operation (a NaN result, a rounding to int64 that does not fit)
// FloatError::Kind::Invalid. Underflow and inexact results raise nothing.
class Extended {
 public:
  static constexpr int kSignificandBits = 64;
  static constexpr int kExponentBias = 16383;
  static constexpr std::uint16_t kExponentMask = 0x7FFF;  // all ones: inf or NaN
  static constexpr std::uint16_t kSignBit = 0x8000;
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

  // +0.
  constexpr Extended() = default;

  // Exact: every double and every int64 fits.
  explicit Extended(double value);
  explicit Extended(std::int64_t value);
  explicit Extended(int value) : Extended(static_cast<std::int64_t>(value)) {}

  // The raw 80 bits. Precondition: none; any pattern is kept as it is.
  static constexpr Extended fromBits(std::uint16_t signExponent, std::uint64_t significand) {
    Extended e;
    e.signExponent_ = signExponent;
    e.significand_ = significand;
    return e;
  }
  std::uint16_t signExponent() const { return signExponent_; }
  std::uint64_t significand() const { return significand_; }

  // The extended value nearest to a decimal number written in C syntax
  // ("1.2", "-3e5"), for constants: "1.2" -> 0x3FFF 9999999999999999A.
  // Precondition: the text is a valid finite decimal number.
  static Extended nearest(std::string_view decimal);

  // Reads a decimal number, already checked to be of the form
  // [-+]digits[.digits][e[-+]digits] with at least one digit, rounding it to
  // nearest. Empty when the value is too large for the format.
  static std::optional<Extended> parseDecimal(std::string_view cDecimal);

  // Rounds to double, to nearest with ties to even (a subnormal or zero
  // where the value is that small). A value beyond the double range raises
  // Overflow, a NaN raises Invalid.
  double toDouble() const;

  // Rounds to a whole number, ties to the even neighbour: 298.5 -> 298.
  // A result outside [-2^63, 2^63 - 1] (or a NaN, an infinity) raises Invalid.
  std::int64_t roundToInt64() const;

  // The value taken to `digits` significant decimal digits, to nearest with
  // ties to even: 0.1 with 18 digits -> "100000000000000000", exponent 0,
  // for 0.100000000000000000 x 10^0. Precondition: finite, non-zero, and
  // 1 <= digits <= Decimal::kMaxDigits.
  struct Decimal {
    static constexpr int kMaxDigits = 40;
    std::array<char, kMaxDigits> digits{};  // '0' to '9', `count` of them
    int count = 0;
    int exponent = 0;  // value = 0.d1d2d3... x 10^exponent
    bool negative = false;
    std::string_view text() const { return {digits.data(), static_cast<std::size_t>(count)}; }
  };
  Decimal toDecimal(int digits) const;

  bool isZero() const { return (signExponent_ & kExponentMask) == 0 && significand_ == 0; }
  bool isNegative() const { return (signExponent_ & kSignBit) != 0; }
  bool isFinite() const { return (signExponent_ & kExponentMask) != kExponentMask; }
  bool isNaN() const;
  // True when the value has no fractional part (false for inf and NaN).
  bool isInteger() const;

  friend Extended operator+(const Extended& a, const Extended& b);
  friend Extended operator-(const Extended& a, const Extended& b);
  friend Extended operator*(const Extended& a, const Extended& b);
  friend Extended operator/(const Extended& a, const Extended& b);
  Extended operator-() const { return fromBits(signExponent_ ^ kSignBit, significand_); }

  // Numeric comparisons; NaN compares unequal and unordered.
  friend bool operator==(const Extended& a, const Extended& b);
  friend bool operator<(const Extended& a, const Extended& b);
  friend bool operator>(const Extended& a, const Extended& b) { return b < a; }

  // Natural logarithm and e^x, correctly rounded. ln of a negative number is
  // Invalid, ln 0 is DivideByZero; exp of a large argument is Overflow, of a
  // very negative one 0 or a subnormal without error.
  static Extended ln(const Extended& x);
  static Extended exp(const Extended& x);
  // The same e^x, always computed by MPFR: the reference that exp's quick
  // road is tested against.
  static Extended expByMpfr(const Extended& x);

 private:
  std::uint16_t signExponent_ = 0;
  std::uint64_t significand_ = 0;
};

}  // namespace zakresomat::calc
