#include "calc/extended.h"

#include <mpfr.h>

#include <bit>
#include <utility>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "calc/exp_table.h"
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


// Exact integer arithmetic for the common case: two normal operands and a
// normal result. It rounds exactly as MPFR (and the x87 unit) does; anything
// else (zeros, subnormals, overflow, inf, NaN) takes the MPFR road above.
namespace direct {

struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

U128 multiply(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
  const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
#endif
}

struct Unpacked {
  bool negative;
  int exponent;  // biased, 1..32766
  std::uint64_t significand;
};

// Normal operands only: exponent 1..32766 with the integer bit set.
std::optional<Unpacked> unpack(const Extended& x) {
  const int exponent = x.signExponent() & Extended::kExponentMask;
  if (exponent == 0 || exponent == Extended::kExponentMask ||
      (x.significand() & Extended::kIntegerBit) == 0) {
    return std::nullopt;
  }
  return Unpacked{x.isNegative(), exponent, x.significand()};
}

// Rounds significand.rest (rest: the bits below, sticky in bit 0) to
// nearest even; empty where the result leaves the normal range.
std::optional<Extended> pack(bool negative, int exponent, std::uint64_t significand,
                             std::uint64_t rest) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  if (rest > kHalf || (rest == kHalf && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = Extended::kIntegerBit;
      ++exponent;
    }
  }
  if (exponent <= 0 || exponent >= Extended::kExponentMask) return std::nullopt;
  return Extended::fromBits(
      static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | exponent), significand);
}

std::optional<Extended> mul(const Extended& a, const Extended& b) {
  const auto x = unpack(a);
  const auto y = unpack(b);
  if (!x || !y) return std::nullopt;
  U128 p = multiply(x->significand, y->significand);
  int exponent = x->exponent + y->exponent - Extended::kExponentBias + 1;
  if ((p.hi & Extended::kIntegerBit) == 0) {  // the product of two 1.x is below 2
    p.hi = (p.hi << 1) | (p.lo >> 63);
    p.lo <<= 1;
    --exponent;
  }
  return pack(x->negative != y->negative, exponent, p.hi, p.lo);
}

// a + b, or a - b where `subtract`.
std::optional<Extended> add(const Extended& a, const Extended& b, bool subtract) {
  auto x = unpack(a);
  auto y = unpack(b);
  if (!x || !y) return std::nullopt;
  y->negative = y->negative != subtract;
  // The larger magnitude first.
  if (y->exponent > x->exponent ||
      (y->exponent == x->exponent && y->significand > x->significand)) {
    std::swap(x, y);
  }
  const int shift = x->exponent - y->exponent;
  // y aligned below x in a 128-bit window, whatever falls out kept as sticky.
  U128 aligned;
  if (shift == 0) {
    aligned = {y->significand, 0};
  } else if (shift < 64) {
    aligned = {y->significand >> shift, y->significand << (64 - shift)};
  } else if (shift == 64) {
    aligned = {0, y->significand};
  } else if (shift < 128) {
    const int below = shift - 64;
    aligned = {0, (y->significand >> below) | ((y->significand << (64 - below)) != 0 ? 1 : 0)};
  } else {
    aligned = {0, 1};
  }
  int exponent = x->exponent;
  std::uint64_t hi;
  std::uint64_t lo;
  if (x->negative == y->negative) {
    lo = aligned.lo;
    hi = x->significand + aligned.hi;
    if (hi < x->significand) {  // carry out: one place to the right
      const std::uint64_t sticky = lo & 1;
      lo = (lo >> 1) | (hi << 63) | sticky;
      hi = (hi >> 1) | Extended::kIntegerBit;
      ++exponent;
    }
  } else {
    lo = 0 - aligned.lo;
    hi = x->significand - aligned.hi - (aligned.lo != 0 ? 1 : 0);
    if (hi == 0 && lo == 0) return Extended();  // x - x is +0
    // Cancellation: move the leading one back to the top. A shift of more
    // than one place happens only when nothing was rounded away.
    const int lead = hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    if (lead >= 64) {
      hi = lo << (lead - 64);
      lo = 0;
    } else if (lead > 0) {
      hi = (hi << lead) | (lo >> (64 - lead));
      lo <<= lead;
    }
    exponent -= lead;
  }
  return pack(x->negative, exponent, hi, lo);
}

}  // namespace direct

// e^x for the common case, from a table of 2^(j/64) and a short series, in
// double-double arithmetic good to about 2^-100. The result is rounded to 64
// bits only where no rounding boundary lies within 2^-80 of it, so that it is
// exactly MPFR's correctly rounded value; near a boundary, and at the ends of
// the range, MPFR computes it instead.
namespace quickexp {

using exptable::DoubleDouble;

DoubleDouble twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble fastTwoSum(double a, double b) {  // |a| >= |b|
  const double s = a + b;
  return {s, b - (s - a)};
}

DoubleDouble twoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double p = a * b;
  const double ca = kSplitter * a;
  const double ah = ca - (ca - a);
  const double al = a - ah;
  const double cb = kSplitter * b;
  const double bh = cb - (cb - b);
  const double bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble mul(DoubleDouble x, DoubleDouble y) {
  DoubleDouble p = twoProduct(x.hi, y.hi);
  p.lo += x.hi * y.lo + x.lo * y.hi;
  return fastTwoSum(p.hi, p.lo);
}

DoubleDouble add(DoubleDouble x, DoubleDouble y) {
  DoubleDouble s = twoSum(x.hi, y.hi);
  s.lo += x.lo + y.lo;
  return fastTwoSum(s.hi, s.lo);
}

// ln 2 / 64 in three parts; N x kLn2By64Hi is exact for |N| < 2^20.
constexpr double kLn2By64Hi = 0x1.62e42ff000000p-7;
constexpr double kLn2By64Mid = -0x1.718432a1b0e26p-41;
constexpr double kLn2By64Lo = -0x1.9ff0342542fc3p-96;
constexpr double k64ByLn2 = 0x1.71547652b82fep+6;
// Beyond this the result leaves the normal numbers, or nearly so.
constexpr double kMaxArgument = 11350.0;
// How far the double-double value may lie from e^x, relative (z < 2).
constexpr double kErrorBound = 0x1p-80;

std::optional<Extended> exp(const Extended& x) {
  const int biased = x.signExponent() & Extended::kExponentMask;
  if (biased == 0 || biased == Extended::kExponentMask ||
      (x.significand() & Extended::kIntegerBit) == 0) {
    return std::nullopt;
  }
  // x = xh + xl exactly: xh has 53 of its bits, xl the other 11.
  const double xh = x.toDouble();
  if (!(std::fabs(xh) < kMaxArgument)) return std::nullopt;
  const double xl = (x - Extended(xh)).toDouble();

  // x = N ln2/64 + r, |r| <= ln2/128; N = 64k + j.
  const double n = std::nearbyint(xh * k64ByLn2);
  const auto N = static_cast<long>(n);
  const int k = static_cast<int>(N >> 6);  // floor division
  const int j = static_cast<int>(N & 63);
  const double t = xh - n * kLn2By64Hi;  // exact
  const DoubleDouble mid = twoProduct(n, kLn2By64Mid);
  DoubleDouble r = twoSum(t, -mid.hi);
  r.lo += xl - mid.lo - n * kLn2By64Lo;
  r = fastTwoSum(r.hi, r.lo);

  // e^r - 1 = r + r^2/2 + ... + r^12/12!; the small tail in doubles.
  const double rr = r.hi;
  double tail = 0x1.1eed8eff8d898p-29;          // 1/12!
  tail = tail * rr + 0x1.ae64567f544e4p-26;     // 1/11!
  tail = tail * rr + 0x1.27e4fb7789f5cp-22;     // 1/10!
  tail = tail * rr + 0x1.71de3a556c734p-19;     // 1/9!
  tail = tail * rr + 0x1.a01a01a01a01ap-16;     // 1/8!
  tail = tail * rr + 0x1.a01a01a01a01ap-13;     // 1/7!
  tail = tail * rr + 0x1.6c16c16c16c17p-10;     // 1/6!
  tail = tail * rr + 0x1.1111111111111p-7;      // 1/5!
  DoubleDouble q{tail, 0.0};
  q = add(mul(q, r), {0x1.5555555555555p-5, 0x1.5555555555555p-59});  // 1/4!
  q = add(mul(q, r), {0x1.5555555555555p-3, 0x1.5555555555555p-57});  // 1/3!
  q = add(mul(q, r), {0.5, 0.0});
  q = add(mul(q, r), {1.0, 0.0});
  const DoubleDouble expm1 = mul(q, r);

  // z = 2^(j/64) e^r, between 1/sqrt2 and 2.
  const DoubleDouble& table = exptable::kTwoToJOver64[static_cast<std::size_t>(j)];
  const DoubleDouble z = add(table, mul(table, expm1));

  // Round z to 64 bits and make sure the exact value rounds the same way.
  const Extended zh(z.hi);
  const Extended rounded = z.lo == 0.0 ? zh : zh + Extended(z.lo);
  if (rounded.significand() == Extended::kIntegerBit) return std::nullopt;  // a power of two
  const double beyond = ((zh - rounded) + Extended(z.lo)).toDouble();
  const int roundedExponent = rounded.signExponent() & Extended::kExponentMask;
  const double halfUnit = std::ldexp(1.0, roundedExponent - Extended::kExponentBias - 64);
  if (std::fabs(std::fabs(beyond) - halfUnit) <= kErrorBound) return std::nullopt;

  const int exponent = roundedExponent + k;
  if (exponent <= 0 || exponent >= Extended::kExponentMask) return std::nullopt;
  return Extended::fromBits(static_cast<std::uint16_t>(exponent), rounded.significand());
}

}  // namespace quickexp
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
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  significand_ = magnitude << shift;
  signExponent_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (kExponentBias + 63 - shift));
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
    const int drop = exponent >= kMinDoubleExponent ? kDroppedBits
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

bool Extended::isNaN() const {
  return !isFinite() && (significand_ & ~kIntegerBit) != 0;
}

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
  if (const auto sum = direct::add(a, b, false)) return *sum;
  return apply(&mpfr_add, a, b);
}
Extended operator-(const Extended& a, const Extended& b) {
  if (const auto difference = direct::add(a, b, true)) return *difference;
  return apply(&mpfr_sub, a, b);
}
Extended operator*(const Extended& a, const Extended& b) {
  if (const auto product = direct::mul(a, b)) return *product;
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
  if (const auto quick = quickexp::exp(x)) return *quick;
  return apply(&mpfr_exp, x);
}

Extended Extended::expByMpfr(const Extended& x) { return apply(&mpfr_exp, x); }

}  // namespace zakresomat::calc
