#include "calc/extended_fast.h"

#include <cmath>

#include "calc/exp_table.h"

namespace zakresomat::calc::fast {

// e^x for the common case, from a table of 2^(j/64) and a short series, in
// double-double arithmetic good to about 2^-100. The result is rounded to 64
// bits only where no rounding boundary lies within 2^-80 of it, so that it is
// exactly MPFR's correctly rounded value; near a boundary, and at the ends of
// the range, MPFR computes it instead.
namespace {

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

}  // namespace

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
  double tail = 0x1.1eed8eff8d898p-29;       // 1/12!
  tail = tail * rr + 0x1.ae64567f544e4p-26;  // 1/11!
  tail = tail * rr + 0x1.27e4fb7789f5cp-22;  // 1/10!
  tail = tail * rr + 0x1.71de3a556c734p-19;  // 1/9!
  tail = tail * rr + 0x1.a01a01a01a01ap-16;  // 1/8!
  tail = tail * rr + 0x1.a01a01a01a01ap-13;  // 1/7!
  tail = tail * rr + 0x1.6c16c16c16c17p-10;  // 1/6!
  tail = tail * rr + 0x1.1111111111111p-7;   // 1/5!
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

}  // namespace zakresomat::calc::fast
