#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#include "calc/extended.h"

// The quick roads of Extended's arithmetic. Each gives exactly the bits that
// the MPFR road gives, or nothing where it cannot be sure of them (zeros,
// subnormals, the ends of the range, a result too near a rounding boundary);
// Extended then asks MPFR. Only calc/extended.cpp calls them.
namespace zakresomat::calc::fast {

// e^x in double-double arithmetic, where no rounding boundary lies within
// 2^-80 of the result.
std::optional<Extended> exp(const Extended& x);

// Exact integer arithmetic for the common case: two normal operands and a
// normal result. It rounds exactly as MPFR (and the x87 unit) does; anything
// else (zeros, subnormals, overflow, inf, NaN) is left to MPFR. Defined
// here, so that every operator inlines them.
namespace detail {

struct U128 {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
};

inline U128 multiply(std::uint64_t a, std::uint64_t b) {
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
inline std::optional<Unpacked> unpack(const Extended& x) {
  const int exponent = x.signExponent() & Extended::kExponentMask;
  if (exponent == 0 || exponent == Extended::kExponentMask ||
      (x.significand() & Extended::kIntegerBit) == 0) {
    return std::nullopt;
  }
  return Unpacked{x.isNegative(), exponent, x.significand()};
}

// Rounds significand.rest (rest: the bits below, sticky in bit 0) to
// nearest even; empty where the result leaves the normal range.
inline std::optional<Extended> pack(bool negative, int exponent, std::uint64_t significand,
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

// Zero or a normal number: what the quick roads take.
inline bool isZeroOrNormal(const Extended& x) {
  const int exponent = x.signExponent() & Extended::kExponentMask;
  if (exponent == 0) return x.significand() == 0;
  return exponent != Extended::kExponentMask && (x.significand() & Extended::kIntegerBit) != 0;
}

inline Extended signedZero(bool negative) {
  return Extended::fromBits(negative ? Extended::kSignBit : 0, 0);
}

}  // namespace detail

// a x b and a ± b (a - b where `subtract`) for two normal operands and a
// normal result: 1.5 x 3 -> 4.5.
inline std::optional<Extended> multiply(const Extended& a, const Extended& b) {
  const auto x = detail::unpack(a);
  const auto y = detail::unpack(b);
  if (!x || !y) {
    // A zero times a finite number, as a cable of 0 dB/m gives: a zero
    // whose sign is the product of the signs.
    if ((a.isZero() || b.isZero()) && detail::isZeroOrNormal(a) && detail::isZeroOrNormal(b)) {
      return detail::signedZero(a.isNegative() != b.isNegative());
    }
    return std::nullopt;
  }
  detail::U128 p = detail::multiply(x->significand, y->significand);
  int exponent = x->exponent + y->exponent - Extended::kExponentBias + 1;
  if ((p.hi & Extended::kIntegerBit) == 0) {  // the product of two 1.x is below 2
    p.hi = (p.hi << 1) | (p.lo >> 63);
    p.lo <<= 1;
    --exponent;
  }
  return detail::pack(x->negative != y->negative, exponent, p.hi, p.lo);
}

inline std::optional<Extended> add(const Extended& a, const Extended& b, bool subtract) {
  auto x = detail::unpack(a);
  auto y = detail::unpack(b);
  if (!x || !y) {
    // With a zero the other operand is the exact result; two zeros give -0
    // only when both are negative, as rounding to nearest has it.
    if (!detail::isZeroOrNormal(a) || !detail::isZeroOrNormal(b)) return std::nullopt;
    const Extended other = subtract ? -b : b;
    if (!a.isZero()) return a;
    if (!other.isZero()) return other;
    return detail::signedZero(a.isNegative() && other.isNegative());
  }
  y->negative = y->negative != subtract;
  // The larger magnitude first.
  if (y->exponent > x->exponent ||
      (y->exponent == x->exponent && y->significand > x->significand)) {
    std::swap(x, y);
  }
  const int shift = x->exponent - y->exponent;
  // y aligned below x in a 128-bit window, whatever falls out kept as sticky.
  detail::U128 aligned;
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
  return detail::pack(x->negative, exponent, hi, lo);
}

}  // namespace zakresomat::calc::fast
