#include "calc/extended.h"

#include <mpfr.h>

#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "calc/extended_fast.h"
#include "calc/float_error.h"

namespace zakresomat::calc {

static_assert(GMP_NUMB_BITS == 64, "one 64-bit limb holds the whole significand");

namespace {

// MPFR writes a number as 0.1xxx * 2^e. In that form the x87 format spans
// e from kEmin (the smallest subnormal, 2^-16445) to kEmax (just below
// 2^16384). Normal numbers start at kEminNormal.
constexpr mpfr_exp_t kEmax = 16384;
constexpr mpfr_exp_t kEminNormal = -16381;
constexpr mpfr_exp_t kEmin = kEminNormal - (Extended::kSignificandBits - 1);  // -16444

constexpr mpfr_prec_t kPrecision = Extended::kSignificandBits;

// A 64-bit MPFR number on the stack: no malloc for a temporary.
class Mp {
 public:
  Mp() { mpfr_custom_init_set(x_, MPFR_NAN_KIND, 0, kPrecision, &limb_); }
  explicit Mp(const Extended& e) : Mp() { load(e); }
  Mp(const Mp&) = delete;
  Mp& operator=(const Mp&) = delete;

  mpfr_ptr get() { return x_; }
  mpfr_srcptr get() const { return x_; }

  void load(const Extended& e) {
    const bool negative = e.isNegative();
    const int biased = e.signExponent() & Extended::kExponentMask;
    const std::uint64_t m = e.significand();
    if (biased == Extended::kExponentMask) {
      // The integer bit alone is an infinity; anything else is a NaN.
      if ((m & ~Extended::kIntegerBit) == 0) {
        mpfr_custom_init_set(x_, negative ? -MPFR_INF_KIND : MPFR_INF_KIND, 0, kPrecision, &limb_);
      } else {
        mpfr_custom_init_set(x_, MPFR_NAN_KIND, 0, kPrecision, &limb_);
      }
      return;
    }
    if (m == 0) {
      mpfr_custom_init_set(x_, negative ? -MPFR_ZERO_KIND : MPFR_ZERO_KIND, 0, kPrecision, &limb_);
      return;
    }
    // Exponent 0 (subnormal) scales like exponent 1. An unnormal (integer
    // bit clear at a non-zero exponent) is read by its value as well.
    const int shift = std::countl_zero(m);
    const mpfr_exp_t exponent = static_cast<mpfr_exp_t>(biased == 0 ? 1 : biased) - 16382 - shift;
    limb_ = m << shift;
    mpfr_custom_init_set(x_, negative ? -MPFR_REGULAR_KIND : MPFR_REGULAR_KIND, exponent,
                         kPrecision, &limb_);
  }

  // Precondition: the value is already rounded to 64 bits within the x87
  // exponent range (subnormals rounded to their precision).
  Extended store() const {
    const std::uint16_t sign = mpfr_signbit(x_) ? Extended::kSignBit : 0;
    if (mpfr_nan_p(x_)) {
      return Extended::fromBits(sign | Extended::kExponentMask, 0xC000000000000000u);
    }
    if (mpfr_inf_p(x_)) {
      return Extended::fromBits(sign | Extended::kExponentMask, Extended::kIntegerBit);
    }
    if (mpfr_zero_p(x_)) {
      return Extended::fromBits(sign, 0);
    }
    const mpfr_exp_t e = mpfr_get_exp(x_);
    assert(e >= kEmin && e <= kEmax);
    const std::uint64_t m = limb_;
    if (e < kEminNormal) {
      return Extended::fromBits(sign, m >> (kEminNormal - e));
    }
    return Extended::fromBits(static_cast<std::uint16_t>(sign | (e + 16382)), m);
  }

 private:
  mp_limb_t limb_ = 0;
  mpfr_t x_;
};

// While alive, MPFR works in the x87 exponent range with flags cleared.
// MPFR keeps both per thread; the previous range comes back afterwards, so
// nothing outside an operation sees a change.
class X87Range {
 public:
  X87Range() : oldEmin_(mpfr_get_emin()), oldEmax_(mpfr_get_emax()) {
    mpfr_set_emin(kEmin);
    mpfr_set_emax(kEmax);
    mpfr_clear_flags();
  }
  ~X87Range() {
    mpfr_set_emin(oldEmin_);
    mpfr_set_emax(oldEmax_);
  }
  X87Range(const X87Range&) = delete;
  X87Range& operator=(const X87Range&) = delete;

  // Rounds a result that MPFR computed with ternary value `t` to the x87
  // subnormal precision where it is that small, and raises the errors that
  // the flags show.
  static void finish(Mp& result, int t) {
    mpfr_subnormalize(result.get(), t, MPFR_RNDN);
    if (mpfr_nanflag_p()) throw FloatError(FloatError::Kind::Invalid);
    if (mpfr_divby0_p()) throw FloatError(FloatError::Kind::DivideByZero);
    if (mpfr_overflow_p()) throw FloatError(FloatError::Kind::Overflow);
  }

 private:
  mpfr_exp_t oldEmin_;
  mpfr_exp_t oldEmax_;
};

using BinaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using UnaryOp = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// MPFR's own exponent range is far wider than the x87 one, so a 64-bit
// result of two x87 operands is exact there but for rounding: one pass gives
// the x87 result whenever it lands among the x87 normal numbers. Only results
// at the ends of the range (overflow, subnormal) are computed again within
// the x87 range, where MPFR rounds them as the x87 unit would.
bool withinNormalRange(const Mp& r) {
  if (!mpfr_regular_p(r.get())) return !mpfr_nan_p(r.get()) && !mpfr_inf_p(r.get());
  const mpfr_exp_t e = mpfr_get_exp(r.get());
  return e >= kEminNormal && e <= kEmax;
}

Extended apply(BinaryOp op, const Extended& a, const Extended& b) {
  const Mp x(a);
  const Mp y(b);
  Mp r;
  op(r.get(), x.get(), y.get(), MPFR_RNDN);
  if (withinNormalRange(r)) return r.store();
  X87Range range;
  X87Range::finish(r, op(r.get(), x.get(), y.get(), MPFR_RNDN));
  return r.store();
}

Extended apply(UnaryOp op, const Extended& a) {
  const Mp x(a);
  Mp r;
  op(r.get(), x.get(), MPFR_RNDN);
  if (withinNormalRange(r)) return r.store();
  X87Range range;
  X87Range::finish(r, op(r.get(), x.get(), MPFR_RNDN));
  return r.store();
}

}  // namespace

Extended::Extended(double value) {
  // Every double is an extended value; only the layout changes.
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint16_t sign = (bits >> 63) ? kSignBit : 0;
  const int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  constexpr int kDoubleBias = 1023;
  if (exponent == 0x7FF) {
    signExponent_ = sign | kExponentMask;
    significand_ = kIntegerBit | (fraction << 11);
    if (fraction != 0) significand_ |= std::uint64_t{1} << 62;  // quiet NaN
  } else if (exponent == 0) {
    if (fraction == 0) {
      signExponent_ = sign;
      significand_ = 0;
    } else {
      // A double subnormal is fraction * 2^-1074: normal in extended.
      const int shift = std::countl_zero(fraction);
      significand_ = fraction << shift;
      signExponent_ = static_cast<std::uint16_t>(sign | (kExponentBias - 1074 + 63 - shift));
    }
  } else {
    signExponent_ = static_cast<std::uint16_t>(sign | (exponent - kDoubleBias + kExponentBias));
    significand_ = kIntegerBit | (fraction << 11);
  }
}

Extended::Extended(std::int64_t value) {
  if (value == 0) return;
  const bool negative = value < 0;
  std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  significand_ = magnitude << shift;
  signExponent_ =
      static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kExponentBias + 63 - shift));
}

std::optional<Extended> Extended::parseDecimal(std::string_view cDecimal) {
  const std::string text(cDecimal);
  X87Range range;
  Mp r;
  char* end = nullptr;
  const int t = mpfr_strtofr(r.get(), text.c_str(), &end, 10, MPFR_RNDN);
  assert(end == text.c_str() + text.size());
  mpfr_subnormalize(r.get(), t, MPFR_RNDN);
  if (mpfr_overflow_p() || !mpfr_number_p(r.get())) return std::nullopt;
  return r.store();
}

Extended Extended::nearest(std::string_view decimal) {
  const std::optional<Extended> value = parseDecimal(decimal);
  assert(value.has_value());
  return *value;
}

double Extended::toDouble() const {
  constexpr int kDoubleBias = 1023;
  constexpr int kDoubleFraction = 52;
  constexpr int kMaxDoubleExponent = 1023;
  constexpr int kMinDoubleExponent = -1022;
  constexpr int kDroppedBits = kSignificandBits - 1 - kDoubleFraction;  // 11

  const std::uint64_t sign = isNegative() ? std::uint64_t{1} << 63 : 0;
  const int biased = signExponent_ & kExponentMask;
  if (biased == kExponentMask) {
    if (isNaN()) throw FloatError(FloatError::Kind::Invalid);
    return isNegative() ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
  }
  std::uint64_t bits = sign;
  if (significand_ != 0) {
    // value = 1.f x 2^exponent, with the integer bit of m at the top.
    const int shift = std::countl_zero(significand_);
    const std::uint64_t m = significand_ << shift;
    int exponent = (biased == 0 ? 1 : biased) - kExponentBias - shift;
    // Keep 53 bits for a normal double, fewer for a subnormal one; round
    // the rest to nearest, ties to even.
    const int drop = exponent >= kMinDoubleExponent
                         ? kDroppedBits
                         : kDroppedBits + (kMinDoubleExponent - exponent);
    std::uint64_t kept = 0;
    if (drop <= 64) {
      kept = drop == 64 ? 0 : m >> drop;
      const std::uint64_t rest = drop == 64 ? m : m & ((std::uint64_t{1} << drop) - 1);
      const std::uint64_t half = std::uint64_t{1} << (drop - 1);
      if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    }
    if (exponent >= kMinDoubleExponent) {
      if (kept >> (kDoubleFraction + 1)) {  // rounded up to the next power of two
        kept >>= 1;
        ++exponent;
      }
      if (exponent > kMaxDoubleExponent) throw FloatError(FloatError::Kind::Overflow);
      bits |= static_cast<std::uint64_t>(exponent + kDoubleBias) << kDoubleFraction;
      bits |= kept & ((std::uint64_t{1} << kDoubleFraction) - 1);
    } else {
      // A subnormal double's bits are its significand; one that rounds up
      // to 2^52 becomes the smallest normal double by itself.
      bits |= kept;
    }
  }
  double result;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

std::int64_t Extended::roundToInt64() const {
  const int biased = signExponent_ & kExponentMask;
  if (biased == kExponentMask) throw FloatError(FloatError::Kind::Invalid);
  if (significand_ == 0) return 0;
  // value = significand * 2^shift, with the integer bit at 2^63 scaled by
  // the exponent.
  const int shift = (biased == 0 ? 1 : biased) - kExponentBias - 63;
  const bool negative = isNegative();
  std::uint64_t magnitude;
  if (shift >= 0) {
    // Whole already; it fits only below 2^63 (or exactly -2^63).
    if (shift >= 64 || (shift > 0 && (significand_ >> (64 - shift)) != 0)) {
      throw FloatError(FloatError::Kind::Invalid);
    }
    magnitude = significand_ << shift;
  } else if (shift <= -65) {
    return 0;  // below 0.25: rounds to zero
  } else {
    const int drop = -shift;
    const std::uint64_t whole = drop == 64 ? 0 : significand_ >> drop;
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    const std::uint64_t rest = drop == 64 ? significand_ : significand_ & ((half << 1) - 1);
    magnitude = whole;
    if (rest > half || (rest == half && (whole & 1) != 0)) ++magnitude;
  }
  constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
  if (negative) {
    if (magnitude > kLimit) throw FloatError(FloatError::Kind::Invalid);
    return static_cast<std::int64_t>(0 - magnitude);
  }
  if (magnitude >= kLimit) throw FloatError(FloatError::Kind::Invalid);
  return static_cast<std::int64_t>(magnitude);
}

Extended::Decimal Extended::toDecimal(int digits) const {
  assert(isFinite() && !isZero() && digits >= 1 && digits <= Decimal::kMaxDigits);
  const Mp x(*this);
  char buffer[Decimal::kMaxDigits + 8];
  mpfr_exp_t exponent = 0;
  mpfr_get_str(buffer, &exponent, 10, static_cast<std::size_t>(digits), x.get(), MPFR_RNDN);
  Decimal result;
  result.negative = buffer[0] == '-';
  const char* first = buffer + (result.negative ? 1 : 0);
  result.count = digits;
  std::memcpy(result.digits.data(), first, static_cast<std::size_t>(digits));
  result.exponent = static_cast<int>(exponent);
  return result;
}

bool Extended::isNaN() const { return !isFinite() && (significand_ & ~kIntegerBit) != 0; }

bool Extended::isInteger() const {
  if (!isFinite()) return false;
  if (significand_ == 0) return true;
  const int biased = signExponent_ & kExponentMask;
  const int shift = (biased == 0 ? 1 : biased) - kExponentBias - 63;
  if (shift >= 0) return true;
  if (shift <= -64) return false;
  return (significand_ & ((std::uint64_t{1} << -shift) - 1)) == 0;
}

Extended operator+(const Extended& a, const Extended& b) {
  if (const auto sum = fast::add(a, b, false)) return *sum;
  return apply(&mpfr_add, a, b);
}
Extended operator-(const Extended& a, const Extended& b) {
  if (const auto difference = fast::add(a, b, true)) return *difference;
  return apply(&mpfr_sub, a, b);
}
Extended operator*(const Extended& a, const Extended& b) {
  if (const auto product = fast::multiply(a, b)) return *product;
  return apply(&mpfr_mul, a, b);
}
Extended operator/(const Extended& a, const Extended& b) { return apply(&mpfr_div, a, b); }

bool operator==(const Extended& a, const Extended& b) {
  const Mp x(a);
  const Mp y(b);
  return mpfr_equal_p(x.get(), y.get()) != 0;
}

bool operator<(const Extended& a, const Extended& b) {
  const Mp x(a);
  const Mp y(b);
  return mpfr_less_p(x.get(), y.get()) != 0;
}

Extended Extended::ln(const Extended& x) { return apply(&mpfr_log, x); }
Extended Extended::exp(const Extended& x) {
  if (const auto quick = fast::exp(x)) return *quick;
  return apply(&mpfr_exp, x);
}

Extended Extended::expByMpfr(const Extended& x) { return apply(&mpfr_exp, x); }

}  // namespace zakresomat::calc
