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
      {100, 1.7536891, 1.0522134, 0.00014715, 1.0523606, "1,8 m", "1,1 m", "0,0 m", "1,1 m"},
      {1000, 5.5456517, 3.3273910, 0.0147151, 3.3421061, "5,5 m", "3,3 m", "0,0 m", "3,3 m"},
      {10000, 17.536891, 10.522134, 1.4715115, 11.993646, "17,5 m", "10,5 m", "1,5 m", "12,0 m"},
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

// Ties go to the even tenth; a whole height keeps its decimal; the
// separator is the caller's.
TEST(Clearance, DecimetreText) {
  EXPECT_EQ(decimetreText(0.25, '.'), "0.2 m");
  EXPECT_EQ(decimetreText(0.35, '?'), "0?4 m");
  EXPECT_EQ(decimetreText(0.04, ','), "0,0 m");
  EXPECT_EQ(decimetreText(2.96, ','), "3,0 m");
  EXPECT_EQ(decimetreText(12345.67, ','), "12345,7 m");
}

// Case C: 120, 144, 173, 299 and 358 m, optimal 144 m, maximum 298 m. Each
// boundary a metre short, at it and a metre past: a rate holds up to and
// including its distance, a stable 1 Mb up to the nearer of the 1 Mb
// distance and the maximum range, and the link is out of range from the
// out of range distance itself.
TEST(RateAtDistance, BoundariesOfTheScale) {
  const RateScale caseC{120, 144, 173, 299, 358, 144, 298};
  // The maximum range past the 1 Mb distance, as rounding may give it.
  const RateScale maximumPast{120, 144, 173, 299, 358, 144, 300};
  struct Row {
    const char* name;
    const RateScale& scale;
    double distance;
    std::string_view rate;
  };
  const Row rows[] = {
      {"first metre", caseC, 1, "11 Mb"},
      {"11 Mb -1", caseC, 119, "11 Mb"},
      {"11 Mb at", caseC, 120, "11 Mb"},
      {"11 Mb +1", caseC, 121, "5 Mb"},
      {"half a metre past", caseC, 120.5, "5 Mb"},
      {"5 Mb at", caseC, 144, "5 Mb"},
      {"5 Mb +1", caseC, 145, "2 Mb"},
      {"2 Mb at", caseC, 173, "2 Mb"},
      {"2 Mb +1", caseC, 174, "1 Mb"},
      {"maximum -1", caseC, 297, "1 Mb"},
      {"maximum at", caseC, 298, "1 Mb"},
      {"maximum +1, the 1 Mb distance", caseC, 299, "1 Mb, niestabilnie"},
      {"1 Mb +1", caseC, 300, "1 Mb, niestabilnie"},
      {"out of range -1", caseC, 357, "1 Mb, niestabilnie"},
      {"out of range at", caseC, 358, "poza zasięgiem"},
      {"out of range +1", caseC, 359, "poza zasięgiem"},
      {"100 km", caseC, 100000, "poza zasięgiem"},
      {"1 Mb -1, maximum past", maximumPast, 298, "1 Mb"},
      {"1 Mb at, maximum past", maximumPast, 299, "1 Mb"},
      {"1 Mb +1, maximum past", maximumPast, 300, "1 Mb, niestabilnie"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rateAtDistance(row.scale, row.distance), row.rate);
  }
}

// A scale cut short by an error answers only as far as it reaches: past
// 2 Mb it needs the 1 Mb distance, the maximum and the out of range.
TEST(RateAtDistance, ScaleCutShort) {
  const RateScale cut{120, 144, std::nullopt, std::nullopt, std::nullopt};
  EXPECT_EQ(rateAtDistance(cut, 130), "5 Mb");
  EXPECT_EQ(rateAtDistance(cut, 150), std::nullopt);
  const RateScale noMaximum{120, 144, 173, 299, 358};
  EXPECT_EQ(rateAtDistance(noMaximum, 173), "2 Mb");
  EXPECT_EQ(rateAtDistance(noMaximum, 174), std::nullopt);
}

// The scale of a computed link is its nine results' first seven, the
// maximum range among them.
TEST(RateAtDistance, ScaleOfALink) {
  Link link = makeLink(kReferenceCases[0].set1, kReferenceCases[0].set2);
  const RateScale scale = rateScale(link);
  std::vector<std::int64_t> expected;
  CalculateResults(link, [&](ResultText which, const Extended& value) {
    if (static_cast<int>(which) < kScaleCount) expected.push_back(value.roundToInt64());
  });
  ASSERT_EQ(expected.size(), std::size_t{kScaleCount});
  for (int i = 0; i < kScaleCount; ++i) EXPECT_EQ(scale[i], expected[i]) << i;
}

// The reach of each rate is where rateAtDistance changes its answer, on
// every length of every reference link, at every distance that can be
// planned (1 m to 100 km): each rate holds to its last metre, the next answer
// starts a metre on, and the unstable 1 Mb fills the gap before the out of
// range.
TEST(RateReach, IsWhereTheAnswerChanges) {
  const std::string_view answers[] = {"11 Mb", "5 Mb", "2 Mb", "1 Mb"};
  for (const auto& c : kReferenceCases) {
    for (const RatesAtLength& point : ratesOverLength(makeLink(c.set1, c.set2), 2)) {
      const RateReach reach = rateReach(point.metres);
      if (!reach[kRateCount - 1]) continue;  // a link that failed on its way
      SCOPED_TRACE(std::string(c.name) + ", length " + std::to_string(point.length));
      const auto expect = [&](double distance, std::string_view answer) {
        if (distance >= kMinPlannedDistance && distance <= kMaxPlannedDistance) {
          EXPECT_EQ(rateAtDistance(point.metres, distance), answer) << distance << " m";
        }
      };
      for (int i = 0; i < 4; ++i) {
        if (i > 0 && *reach[i] == *reach[i - 1]) continue;  // a rate with no metre of its own
        expect(static_cast<double>(*reach[i]), answers[i]);
      }
      const auto stable = static_cast<double>(*reach[3]);
      const auto out = static_cast<double>(*reach[4]);
      expect(stable + 1, stable + 1 < out ? kUnstableText : kOutOfRangeText);
      expect(out - 1, out - 1 > stable ? kUnstableText : answers[3]);
      expect(out, kOutOfRangeText);
    }
  }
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
            if (static_cast<int>(which) < kScaleCount) expected.push_back(text);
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
