#include "calc/numtext.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calc/extended.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::withSeparator;

struct TextCase {
  const char* name;
  Extended value;
  const char* text;  // written with ','
};

// Exact halfway cases need more digits than a double holds; these are
// extended values written as (significand, exponent) via arithmetic.
Extended half(std::int64_t twice) { return Extended(twice) / Extended(2); }

TEST(NumberText, GeneralFormatWith15Digits) {
  const TextCase cases[] = {
      {"zero", Extended(0.0), "0"},
      {"negative zero", -Extended(0.0), "0"},
      {"whole", Extended(94.0), "94"},
      {"15 digits stay fixed", Extended(std::int64_t{123456789012345}), "123456789012345"},
      {"10^15 turns scientific", Extended(1e15), "1E15"},
      {"16th digit 5 rounds up", Extended(std::int64_t{1833489058663465}), "1,83348905866347E15"},
      {"carry through every digit", Extended(999999999999999.5), "1E15"},
      {"16th digit 4 stays", Extended(std::int64_t{1833489058663464}), "1,83348905866346E15"},
      {"2^63 - 1", Extended(std::int64_t{9223372036854775807}), "9,22337203685478E18"},
      {"fraction", Extended(26.7), "26,7"},
      {"loss of 1 m H-155", Extended(1.596), "1,596"},
      {"negative", Extended(-2.5), "-2,5"},
      {"exponent -2 is fixed", Extended(0.001), "0,001"},
      {"exponent -3 is fixed", Extended(0.0001234), "0,0001234"},
      {"exponent -4 is scientific", Extended(0.00001234), "1,234E-5"},
      {"tiny", Extended(1e-10), "1E-10"},
      {"huge", Extended(1.5e300), "1,5E300"},
      {"third", Extended(1.0) / Extended(3.0), "0,333333333333333"},
      {"two thirds rounds up", Extended(2.0) / Extended(3.0), "0,666666666666667"},
      // Taken to 18 digits first with ties to even, then cut to 15: the
      // 19-digit 1000000000000004995 becomes ...500, whose 16th digit 5
      // rounds up; ...4985 stays ...498 and does not.
      {"18-digit tie to even, odd", Extended(std::int64_t{1000000000000004995}),
       "1,00000000000001E18"},
      {"18-digit tie to even, even", Extended(std::int64_t{1000000000000004985}), "1E18"},
      {"tie off the whole numbers, odd", half(200000000000000999), "1,00000000000001E17"},
      {"tie off the whole numbers, even", half(200000000000000997), "1E17"},
  };
  for (const char separator : {',', '.', '?'}) {
    for (const TextCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " separator " + separator);
      EXPECT_EQ(numberText(c.value, separator), withSeparator(c.text, separator));
    }
  }
}

// The quick roads to the 18 digits (whole numbers, moderate fractions) must
// give exactly MPFR's digits: ties to even included. 1 + 2^-18 has 19
// digits ending in 5, a tie that stays at the even ...562; 1 + 3 x 2^-18
// rounds its odd ...687 up.
TEST(NumberText, QuickDigitsAreMpfrsDigits) {
  const auto digitsOf = [](const Extended& x) {
    const Extended::Decimal d = decimalDigits(x);
    std::string text(d.text());
    text.append(static_cast<std::size_t>(kDecimalDigits - d.count), '0');
    return text + " e" + std::to_string(d.exponent);
  };
  const auto reference = [](const Extended& x) {
    const Extended::Decimal d = x.toDecimal(kDecimalDigits);
    return std::string(d.text()) + " e" + std::to_string(d.exponent);
  };
  EXPECT_EQ(digitsOf(Extended(1.0 + 0x1p-18)), "100000381469726562 e1");
  EXPECT_EQ(digitsOf(Extended(1.0 + 0x3p-18)), "100001144409179688 e1");

  std::mt19937_64 random(5);
  for (int i = 0; i < 200'000; ++i) {
    // Magnitudes from 2^-80 to 2^70, all 64 bits or a double's 53.
    const int exponent = Extended::kExponentBias - 80 + static_cast<int>(random() % 150);
    std::uint64_t significand = random() | Extended::kIntegerBit;
    if (i % 2 == 0) significand &= ~std::uint64_t{0x7FF};
    const Extended x = Extended::fromBits(static_cast<std::uint16_t>(exponent), significand);
    ASSERT_EQ(digitsOf(x), reference(x)) << i;
  }
}

// A fraction's text is cut from its 18 digits as a number; it must read as
// the same cut done digit by digit on MPFR's 18 digits.
TEST(NumberText, FractionsCutAsMpfrsDigits) {
  const auto reference = [](const Extended& x) {
    const Extended::Decimal d = x.toDecimal(kDecimalDigits);
    std::string digits(d.text());
    int exponent = d.exponent;
    const bool up = digits[kTextDigits] >= '5';
    digits.resize(kTextDigits);
    int i = kTextDigits - 1;
    while (up && i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (up && i < 0) {
      digits = "1";
      ++exponent;
    } else if (up) {
      ++digits[i];
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Fixed notation: every value here lies between 10^-3 and 10^15.
    std::string text = d.negative ? "-" : "";
    if (exponent <= 0) return text + "0." + std::string(-exponent, '0') + digits;
    if (static_cast<int>(digits.size()) <= exponent)
      return text + digits + std::string(exponent - digits.size(), '0');
    return text + digits.substr(0, exponent) + "." + digits.substr(exponent);
  };
  std::mt19937_64 random(7);
  int compared = 0;
  while (compared < 100'000) {
    // Magnitudes from 2^-9 to 2^49, all 64 bits or a double's 53.
    const int exponent = Extended::kExponentBias - 9 + static_cast<int>(random() % 58);
    std::uint64_t significand = random() | Extended::kIntegerBit;
    if (compared % 2 == 0) significand &= ~std::uint64_t{0x7FF};
    const std::uint16_t sign = (random() & 1) ? Extended::kSignBit : 0;
    const Extended x = Extended::fromBits(static_cast<std::uint16_t>(sign | exponent), significand);
    if (x.isInteger()) continue;
    ASSERT_EQ(numberText(x, '.'), reference(x)) << compared;
    ++compared;
  }
}

TEST(NumberText, InfinityAndNaNNeverReachedButDefined) {
  const Extended inf = Extended::fromBits(0x7FFF, Extended::kIntegerBit);
  EXPECT_EQ(numberText(inf, ','), "INF");
  EXPECT_EQ(numberText(-inf, ','), "-INF");
  EXPECT_EQ(numberText(Extended::fromBits(0x7FFF, 0xC000000000000000u), ','), "NAN");
}

}  // namespace
}  // namespace zakresomat::calc
