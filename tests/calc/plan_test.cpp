#include "calc/plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/compute.h"
#include "calc/float_error.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::kReferenceCases;
using testing::makeLink;

// Worked by hand, with λ = c ÷ f = 299 792 458 ÷ 2 437 000 000 = 0.12301701 m
// and k·R = 4/3 · 6 371 000 m, so 8·k·R = 67 957 333 m:
//   100 m:  r = ½·√(0.12301701 · 100)   = ½ · 3.5073781 = 1.7536891 m
//           0.6·r = 1.0522134 m; bulge = 10⁴ ÷ 67 957 333 = 0.00014715 m
//           height = 1.0522134 + 0.0001472 = 1.0523606 m
//   1 km:   r = ½·√(123.01701)           = ½ · 11.091303 = 5.5456517 m
//           0.6·r = 3.3273910 m; bulge = 10⁶ ÷ 67 957 333 = 0.0147151 m
//           height = 3.3421061 m
//   10 km:  r = ½·√(1230.1701)           = ½ · 35.073781 = 17.536891 m
//           0.6·r = 10.522134 m; bulge = 10⁸ ÷ 67 957 333 = 1.4715115 m
//           height = 11.993646 m
// Shown to the tenth of a metre, with ',':
TEST(Clearance, HandWorkedFigures) {
  struct Row {
    double distance;
    double radius, sixty, bulge, height;
    const char *radiusText, *sixtyText, *bulgeText, *heightText;
  };
  const Row rows[] = {
      {100, 1.7536891, 1.0522134, 0.00014715, 1.0523606, "1,8 m", "1,1 m", "0 m", "1,1 m"},
      {1000, 5.5456517, 3.3273910, 0.0147151, 3.3421061, "5,5 m", "3,3 m", "0 m", "3,3 m"},
      {10000, 17.536891, 10.522134, 1.4715115, 11.993646, "17,5 m", "10,5 m", "1,5 m", "12 m"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    const Clearance c = clearanceAt(row.distance);
    EXPECT_NEAR(c.fresnelRadius, row.radius, 1e-6);
    EXPECT_NEAR(c.fresnel60, row.sixty, 1e-6);
    EXPECT_NEAR(c.earthBulge, row.bulge, 1e-7);
    EXPECT_NEAR(c.height, row.height, 1e-6);
    EXPECT_EQ(decimetreText(c.fresnelRadius, ','), row.radiusText);
    EXPECT_EQ(decimetreText(c.fresnel60, ','), row.sixtyText);
    EXPECT_EQ(decimetreText(c.earthBulge, ','), row.bulgeText);
    EXPECT_EQ(decimetreText(c.height, ','), row.heightText);
  }
}

// Ties go to the even tenth; the separator is the caller's.
TEST(Clearance, DecimetreText) {
  EXPECT_EQ(decimetreText(0.25, '.'), "0.2 m");
  EXPECT_EQ(decimetreText(0.35, '?'), "0?4 m");
  EXPECT_EQ(decimetreText(12345.67, ','), "12345,7 m");
}

// Case C's scale is 120, 144, 173, 299 and 358 m; each distance is the last
// metre of its rate.
TEST(RateAtDistance, ReadsTheScale) {
  const RateScale scale{120, 144, 173, 299, 358};
  const std::pair<double, const char*> rows[] = {
      {1, "11 Mb"},
      {120, "11 Mb"},
      {120.5, "5 Mb"},
      {150, "2 Mb"},
      {299, "1 Mb"},
      {300, "poza zasięgiem"},
      {100000, "poza zasięgiem"},
  };
  for (const auto& [distance, rate] : rows) {
    SCOPED_TRACE(distance);
    EXPECT_EQ(rateAtDistance(scale, distance), rate);
  }
  // A scale cut short by an error answers only as far as it reaches.
  const RateScale cut{120, 144, std::nullopt, std::nullopt, std::nullopt};
  EXPECT_EQ(rateAtDistance(cut, 130), "5 Mb");
  EXPECT_EQ(rateAtDistance(cut, 150), std::nullopt);
}

// Every point of the sweep is Calculate's own result for that length, the
// other end untouched; a link that fails keeps what it formed.
TEST(RatesOverLength, EachLengthIsCalculate) {
  for (const auto& c : kReferenceCases) {
    for (const std::uint8_t setNo : {1, 2}) {
      SCOPED_TRACE(std::string(c.name) + " set " + std::to_string(setNo));
      const Link accepted = makeLink(c.set1, c.set2);
      const std::vector<RatesAtLength> rates = ratesOverLength(accepted, setNo);
      ASSERT_EQ(rates.size(), 40u);
      for (const RatesAtLength& point : rates) {
        Link link = accepted;
        (setNo == 1 ? link.Zestaw1 : link.Zestaw2).DlugoscKabla = point.length;
        std::vector<std::string> expected;
        try {
          CalculateTexts(link, '.', [&](ResultText which, const std::string& text) {
            if (static_cast<int>(which) < kRateCount) expected.push_back(text);
          });
        } catch (const FloatError&) {
        }
        std::vector<std::string> got;
        for (const auto& metres : point.metres) {
          if (metres) got.push_back(rangeText(Extended(*metres), '.'));
        }
        EXPECT_EQ(got, expected) << "length " << point.length;
      }
    }
  }
}

}  // namespace
}  // namespace zakresomat::calc
