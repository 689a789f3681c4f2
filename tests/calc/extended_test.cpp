/*
 * Tests a software 80-bit extended-precision float type: rounding to int64 with ties to even,
 * storing to double, the FloatError kind each out-of-range operation throws, the nearest value of
 * a decimal constant, and a quick e^x checked bit for bit against MPFR. Where long double is the
 * x87 format, differential tests compare add, subtract, multiply, divide, the conversions and
 * ln/exp with the hardware. Values pass between the two types through the raw layout of a 16-bit
 * sign and exponent word and a 64-bit significand. On other platforms only a skipped test is built
 * in their place.
 */
#include "calc/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/float_error.h"

namespace zakresomat::calc {
namespace {

// Returns the kind of the FloatError that f throws. If nothing is thrown it records a non-fatal
// failure and returns DivideByZero, so the test fails even when the caller expected that kind.
FloatError::Kind errorOf(auto&& f) {
  try {
    f();
  } catch (const FloatError& e) {
    return e.kind();
  }
  ADD_FAILURE() << "no error";
  return FloatError::Kind::DivideByZero;
}

TEST(Extended, RoundsToInt64WithTiesToEven) {
  struct Case {
    const char* name;
    Extended value;
    std::int64_t expected;
  };
  // 2^63 does not fit the int64 constructor, so it is built as 2^62 x 2, which is exact.
  const Extended two63 = Extended(std::int64_t{1} << 62) * Extended(2);
  // The ties 298.5 and 299.5 go to 298 and 300. The last case is exact because 2^62 + 0.5 spans
  // bits 62 down to -1, all 64 significand bits, and as a tie it rounds to the even 2^62.
  const Case cases[] = {
      {"0.5", Extended(0.5), 0},
      {"1.5", Extended(1.5), 2},
      {"2.5", Extended(2.5), 2},
      {"-2.5", Extended(-2.5), -2},
      {"298.5", Extended(298.5), 298},
      {"299.5", Extended(299.5), 300},
      {"just below a half", Extended(0.49999999999999994), 0},
      {"tiny", Extended(1e-300), 0},
      {"2^63 - 1", Extended(INT64_MAX), INT64_MAX},
      {"-2^63", -two63, INT64_MIN},
      {"2^62 + 0.5 needs all 64 bits", Extended(std::int64_t{1} << 62) + Extended(0.5),
       std::int64_t{1} << 62},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.roundToInt64(), c.expected);
  }
  // 2^63 - 0.5 is a tie between 2^63 - 1 (odd) and 2^63, which does not fit.
  const Extended justBelow = two63 - Extended(0.5);
  // Ties to even would take 2^63 - 0.5 up to 2^63, which is outside int64, so the result is
  // Invalid rather than clamped.
  EXPECT_EQ(errorOf([&] { (void)justBelow.roundToInt64(); }), FloatError::Kind::Invalid);
  EXPECT_EQ(errorOf([&] { (void)two63.roundToInt64(); }), FloatError::Kind::Invalid);
  // -2^63 - 1 needs 64 significant bits, so it is exact in extended, and it lies just below
  // INT64_MIN.
  EXPECT_EQ(errorOf([&] { (void)(-two63 - Extended(1)).roundToInt64(); }),
            FloatError::Kind::Invalid);
  EXPECT_EQ(errorOf([&] { (void)Extended(1e300).roundToInt64(); }), FloatError::Kind::Invalid);
}

TEST(Extended, StoreToDoubleOverflowsOnlyPastTheDoubleRange) {
  EXPECT_EQ(Extended(DBL_MAX).toDouble(), DBL_MAX);
  const Extended beyond = Extended(DBL_MAX) * Extended(2);
  EXPECT_EQ(errorOf([&] { (void)beyond.toDouble(); }), FloatError::Kind::Overflow);
  // DBL_MIN / 1024 is a power of two inside the subnormal double range, so it stores with no
  // rounding.
  EXPECT_EQ((Extended(DBL_MIN) / Extended(1024)).toDouble(), DBL_MIN / 1024) << "subnormal double";
  // A quarter of the smallest subnormal rounds to zero on the store.
  EXPECT_EQ((Extended(DBL_TRUE_MIN) / Extended(4)).toDouble(), 0.0) << "underflow is no error";
}

TEST(Extended, ErrorsOfTheExtendedRange) {
  const Extended big = Extended(1e300);
  Extended x = big;
  // 1e300^16 ~ 1e4800 fits (the range ends near 1.19e4932); ^32 does not.
  for (int i = 0; i < 4; ++i) x = x * x;
  // After four squarings x is 1e300^16, about 1e4800.
  EXPECT_TRUE(x.isFinite());
  EXPECT_EQ(errorOf([&] { (void)(x * x); }), FloatError::Kind::Overflow);
  // e^11357 is past the largest extended value, about 1.19e4932.
  EXPECT_EQ(errorOf([&] { (void)Extended::exp(Extended(11357.0)); }), FloatError::Kind::Overflow);
  EXPECT_TRUE(Extended::exp(Extended(-20000.0)).isZero()) << "underflow is no error";
  EXPECT_EQ(errorOf([&] { (void)Extended::ln(Extended(-1.0)); }), FloatError::Kind::Invalid);
  EXPECT_EQ(errorOf([&] { (void)(Extended(1.0) / Extended(0.0)); }),
            FloatError::Kind::DivideByZero);
  // The smallest subnormal halves to zero: a tie that goes to the even 0.
  const Extended tiny = Extended::fromBits(0, 1);
  EXPECT_TRUE((tiny / Extended(2)).isZero());
  // 3 ulp / 2 is 1.5 ulp, which lies halfway between 1 and 2 ulp and rounds to the even
  // significand 2.
  EXPECT_EQ((tiny * Extended(3) / Extended(2)).significand(), 2u) << "1.5 ulp rounds to even 2";
}

TEST(Extended, ConstantsAreTheNearestExtendedValues) {
  // 1.2 = 0x3FFF 99999999_9999999A. 2.4875 lies just below its decimal
  // value, so that x 120 rounds to exactly 298.5, a tie.
  const Extended step = Extended::nearest("1.2");
  EXPECT_EQ(step.signExponent(), 0x3FFF);
  EXPECT_EQ(step.significand(), 0x999999999999999Au);
  const Extended factor = Extended::nearest("2.4875");
  // The product is compared with == so that it is exactly the tie 298.5, and the rounding that
  // follows must pick the even 298.
  EXPECT_TRUE(factor * Extended(120.0) == Extended(298.5));
  EXPECT_EQ((factor * Extended(120.0)).roundToInt64(), 298);
}

// The quick e^x must give MPFR's correctly rounded bits, or leave the work to
// MPFR: any argument, all 64 bits of it in use.
TEST(Extended, QuickExpIsExactlyMpfrs) {
  // A fixed seed makes every failure reproducible, and the index i printed with it locates the
  // argument.
  std::mt19937_64 random(2026);
  int compared = 0;
  for (int i = 0; i < 400'000; ++i) {
    // Magnitudes from 2^-70 to 2^14, every significand bit random.
    const int exponent = Extended::kExponentBias - 70 + static_cast<int>(random() % 84);
    const std::uint16_t sign = (random() & 1) ? Extended::kSignBit : 0;
    // Setting kIntegerBit keeps each argument a normal number.
    const Extended x = Extended::fromBits(static_cast<std::uint16_t>(sign | exponent),
                                          random() | Extended::kIntegerBit);
    Extended quick;
    Extended reference;
    bool quickThrew = false;
    bool referenceThrew = false;
    try {
      quick = Extended::exp(x);
    } catch (const FloatError&) {
      quickThrew = true;
    }
    try {
      reference = Extended::expByMpfr(x);
    } catch (const FloatError&) {
      referenceThrew = true;
    }
    // Both must throw together, for example on overflow at large positive arguments. At least
    // 300,000 of the 400,000 pairs must reach the bit comparison, so throwing cannot quietly skip
    // most of the check.
    ASSERT_EQ(quickThrew, referenceThrew);
    if (quickThrew) continue;
    ASSERT_EQ(quick.signExponent(), reference.signExponent()) << i;
    ASSERT_EQ(quick.significand(), reference.significand()) << i;
    ++compared;
  }
  EXPECT_GT(compared, 300'000);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// x87 is assumed only on an x86 GCC or Clang build whose long double has a 64-bit significand.
#define ZK_NATIVE_X87 (LDBL_MANT_DIG == 64)
#else
#define ZK_NATIVE_X87 0
#endif

#if ZK_NATIVE_X87
// Where long double is the x87 format, the hardware is the reference: the
// software type must give the same bits.
long double toNative(const Extended& e) {
  // Zeroing n first defines the padding bytes that follow the 10-byte value in a 12- or 16-byte
  // long double.
  long double n = 0;
  const std::uint64_t significand = e.significand();
  const std::uint16_t signExponent = e.signExponent();
  // Bytes 0 to 7 hold the significand and bytes 8 and 9 the sign and exponent, in little-endian
  // order.
  std::memcpy(&n, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&n) + 8, &signExponent, 2);
  return n;
}

Extended fromNative(long double n) {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &n, 8);
  std::memcpy(&signExponent, reinterpret_cast<const char*>(&n) + 8, 2);
  return Extended::fromBits(signExponent, significand);
}

// Prints the sign and exponent word and the significand in hex, so a failing operand can be
// rebuilt with fromBits.
std::string describe(const Extended& e) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04x:%016llx", e.signExponent(),
                static_cast<unsigned long long>(e.significand()));
  return buffer;
}

// Operands whose exponents lie close together (so that + and − must align
// and round, 65 apart included), with some far apart, some at the ends of
// the range and some subnormal.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  // Six times in eight the second exponent lies within 35 of the first, and otherwise within 2000.
  // The clamp to 0..0x7FFE keeps out the exponent of infinity and NaN.
  std::pair<Extended, Extended> next() {
    const int base = pickExponent();
    const int spread = static_cast<int>(random_() % 8);
    const int delta = spread < 6 ? static_cast<int>(random_() % 70) - 35
                                 : static_cast<int>(random_() % 4000) - 2000;
    return {make(base), make(std::clamp(base + delta, 0, 0x7FFE))};
  }

 private:
  // One draw in ten each gives low or subnormal exponents, exponents near overflow, or any finite
  // exponent. The remaining seven in ten fall within 100 of the bias 16383, so the values lie near
  // 1.
  int pickExponent() {
    switch (random_() % 10) {
      case 0:
        return static_cast<int>(random_() % 130);  // subnormal and low
      case 1:
        return 0x7FFE - static_cast<int>(random_() % 130);  // near overflow
      case 2:
        return static_cast<int>(random_() % 0x7FFF);
      default:
        return 16383 + static_cast<int>(random_() % 200) - 100;
    }
  }

  // The significand is shaped one time in six each as a double's 53 bits, as a run of low ones, or
  // as the integer bit plus 0 to 3. Exponent 0 clears the integer bit, giving a subnormal or a
  // zero, and any other exponent sets it, so each operand is a canonical encoding.
  Extended make(int exponent) {
    std::uint64_t significand = random_();
    switch (random_() % 6) {
      case 0:
        significand &= 0xFFFFFFFFFFFFF800u;
        break;  // a double's bits
      case 1:
        significand |= 0x7FFu;
        break;  // long runs of ones
      case 2:
        significand = 0x8000000000000000u | (random_() % 4);
        break;
      default:
        break;
    }
    if (exponent == 0) {
      significand &= 0x7FFFFFFFFFFFFFFFu;
    } else {
      significand |= Extended::kIntegerBit;
    }
    const std::uint16_t sign = (random_() & 1) ? Extended::kSignBit : 0;
    return Extended::fromBits(static_cast<std::uint16_t>(sign | exponent), significand);
  }

  std::mt19937_64 random_;
};

constexpr int kDifferentialPairs = 1'000'000;

enum class Op { Add, Sub, Mul, Div };

// Works out the hardware result first, then the software one. An infinite or NaN hardware result
// requires the software to throw FloatError; any other result requires no throw and identical
// bits, which makes signed zeros and subnormals count.
void expectSameAsNative(Op op, const Extended& a, const Extended& b) {
  const long double x = toNative(a);
  const long double y = toNative(b);
  long double expected = 0;
  switch (op) {
    case Op::Add:
      expected = x + y;
      break;
    case Op::Sub:
      expected = x - y;
      break;
    case Op::Mul:
      expected = x * y;
      break;
    case Op::Div:
      expected = x / y;
      break;
  }
  Extended got;
  bool threw = false;
  try {
    switch (op) {
      case Op::Add:
        got = a + b;
        break;
      case Op::Sub:
        got = a - b;
        break;
      case Op::Mul:
        got = a * b;
        break;
      case Op::Div:
        got = a / b;
        break;
    }
  } catch (const FloatError&) {
    threw = true;
  }
  const std::string where =
      describe(a) + " op" + std::to_string(static_cast<int>(op)) + " " + describe(b);
  if (std::isinf(expected) || std::isnan(expected)) {
    ASSERT_TRUE(threw) << where;
    return;
  }
  ASSERT_FALSE(threw) << where;
  const Extended want = fromNative(expected);
  ASSERT_EQ(got.signExponent(), want.signExponent()) << where;
  ASSERT_EQ(got.significand(), want.significand()) << where;
}

TEST(ExtendedDifferential, ArithmeticMatchesX87BitForBit) {
  OperandSource source(20261217);
  for (int i = 0; i < kDifferentialPairs; ++i) {
    const auto [a, b] = source.next();
    for (const Op op : {Op::Add, Op::Sub, Op::Mul, Op::Div}) {
      expectSameAsNative(op, a, b);
      // An ASSERT inside the helper returns only from the helper, so the loop stops here at the
      // first fatal failure.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// Zeros take the quick road (a cable of 0 dB/m, a range of 0 m): the
// result and its sign must be the hardware's.
TEST(ExtendedDifferential, SignedZerosMatchX87) {
  const Extended values[] = {Extended(0.0), -Extended(0.0), Extended(1.5), Extended(-1.5),
                             Extended::fromBits(0, 1) /* subnormal */};
  for (const Extended& a : values) {
    for (const Extended& b : values) {
      for (const Op op : {Op::Add, Op::Sub, Op::Mul}) {
        expectSameAsNative(op, a, b);
        if (::testing::Test::HasFatalFailure()) return;
      }
    }
  }
}

TEST(ExtendedDifferential, ConversionsMatchX87BitForBit) {
  std::mt19937_64 random(42);
  OperandSource source(7);
  for (int i = 0; i < kDifferentialPairs; ++i) {
    // Double to extended and back.
    std::uint64_t bits = random();
    double d;
    std::memcpy(&d, &bits, 8);
    if (std::isfinite(d)) {
      const Extended e(d);
      // Double to extended is exact, so the value must also come back from extended to double
      // unchanged.
      ASSERT_EQ(toNative(e), static_cast<long double>(d)) << d;
      ASSERT_EQ(e.toDouble(), d);
    }
    // Extended to double, with the overflow that the store raises.
    const Extended x = source.next().first;
    const long double native = toNative(x);
    const double stored = static_cast<double>(native);
    if (std::isinf(stored)) {
      ASSERT_THROW((void)x.toDouble(), FloatError) << describe(x);
    } else {
      double got;
      std::uint64_t gotBits;
      std::uint64_t wantBits;
      got = x.toDouble();
      std::memcpy(&gotBits, &got, 8);
      std::memcpy(&wantBits, &stored, 8);
      ASSERT_EQ(gotBits, wantBits) << describe(x);
    }
    // Whole numbers: int64 in, and rounding to int64 (ties to even) out.
    const auto n = static_cast<std::int64_t>(random());
    ASSERT_EQ(toNative(Extended(n)), static_cast<long double>(n));
    // The bound stays below 2^63, about 9.22e18, where the result of llrintl is defined. It rounds
    // in the current mode, which is ties to even by default.
    if (std::fabs(native) < 9.2e18L) {
      ASSERT_EQ(x.roundToInt64(), __builtin_llrintl(native)) << describe(x);
    }
  }
}

// ln and exp are correctly rounded here; the x87 library's may be a unit
// off, not more.
TEST(ExtendedDifferential, LnAndExpWithinOneUnit) {
  std::mt19937_64 random(99);
  std::uniform_real_distribution<double> expArgument(-11000.0, 11000.0);
  std::uniform_real_distribution<double> lnArgument(-300.0, 300.0);
  // The distance between a and b is measured in units of the gap above |a|.
  const auto ulpsApart = [](long double a, long double b) {
    const long double ulp =
        std::nextafter(std::fabs(a), static_cast<long double>(INFINITY)) - std::fabs(a);
    return std::fabs(a - b) / ulp;
  };
  for (int i = 0; i < kDifferentialPairs; ++i) {
    // Half the arguments lie within ±11000 and half within ±11, so both large results and results
    // near 1 are checked.
    const Extended x(random() % 2 ? expArgument(random) : expArgument(random) / 1000.0);
    const long double e = toNative(Extended::exp(x));
    ASSERT_LE(ulpsApart(e, expl(toNative(x))), 1.0L) << describe(x);
    // 10^k with k in ±300 spreads the ln arguments over most of the positive double range.
    const Extended y(std::pow(10.0, lnArgument(random)));
    const long double l = toNative(Extended::ln(y));
    ASSERT_LE(ulpsApart(l, logl(toNative(y))), 1.0L) << describe(y);
  }
}
#else
TEST(ExtendedDifferential, NeedsNativeX87) {
  GTEST_SKIP() << "long double is not the x87 format here";
}
#endif

}  // namespace
}  // namespace zakresomat::calc
