#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/compute.h"
#include "calc/float_error.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::makeLink;
using testing::SetParams;
using testing::withSeparator;

constexpr int kRG58 = 0;
constexpr int kH1000 = 2;

struct LinkCase {
  const char* name;
  SetParams set1;
  SetParams set2;
  std::array<const char*, kResultTextCount> texts;  // written with ','
};

// Nine texts of accepted links, as a Polish system shows them.
const LinkCase kCases[] = {
    {"A default sets", {}, {},
     {"94 m", "113 m", "135 m", "234 m", "281 m", "113 m", "234 m", "1,74 dBi", "1,74 dBi"}},
    {"B set 1 device without bonus", {.device = 2}, {},
     {"88 m", "106 m", "127 m", "219 m", "263 m", "106 m", "219 m", "1,74 dBi", "1,74 dBi"}},
    {"B device 4 same as 2", {.device = 4}, {},
     {"88 m", "106 m", "127 m", "219 m", "263 m", "106 m", "219 m", "1,74 dBi", "1,74 dBi"}},
    {"B set 2 device changes nothing", {}, {.device = 2},
     {"94 m", "113 m", "135 m", "234 m", "281 m", "113 m", "234 m", "1,74 dBi", "1,74 dBi"}},
    {"C Brevan with 16 m: maximum tie to even", {}, {.kind = 2, .length = 16},
     {"120 m", "144 m", "173 m", "299 m", "358 m", "144 m", "298 m", "1,74 dBi", "11,34 dBi"}},
    {"D whole budget 25 by squaring",
     {.kind = 2, .device = 2, .cable = kH1000, .length = 4}, {.kind = 2, .cable = kH1000, .length = 4},
     {"1715 m", "2058 m", "2470 m", "4267 m", "5121 m", "2058 m", "4266 m", "1,9 dBi", "1,9 dBi"}},
    {"E budget 0",
     {.kind = 9, .typedGain = 2, .device = 2, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 2, .cable = kH1000, .length = 2},
     {"79 m", "95 m", "114 m", "197 m", "236 m", "95 m", "197 m", "1,5 dBi", "1,5 dBi"}},
    {"F typed gain 1 in set 1 earns the bonus",
     {.kind = 9, .typedGain = 1, .device = 2, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 2, .cable = kH1000, .length = 2},
     {"107 m", "128 m", "154 m", "266 m", "320 m", "128 m", "266 m", "1,5 dBi", "1,5 dBi"}},
    {"G typed gain 1 in set 2 does not",
     {.kind = 9, .typedGain = 2, .device = 2, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 1, .cable = kH1000, .length = 2},
     {"70 m", "84 m", "101 m", "174 m", "209 m", "84 m", "174 m", "1,5 dBi", "1,5 dBi"}},
    {"H budget far below zero", {.device = 2, .length = 40}, {.length = 40},
     {"0 m", "0 m", "0 m", "0 m", "0 m", "0 m", "0 m", "26,7 dBi", "26,7 dBi"}},
    {"I budget 250: 16th digit rounds up",
     {.kind = 9, .typedGain = 126.5, .cable = kH1000, .length = 2},
     {.kind = 9, .typedGain = 127, .cable = kH1000, .length = 2},
     {"1,83348905866347E15 m", "2,20018687039616E15 m", "2,64022424447539E15 m",
      "4,56230749445347E15 m", "5,47476899334417E15 m", "2,20018687039616E15 m",
      "4,56080403342537E15 m", "1,5 dBi", "1,5 dBi"}},
};

std::vector<std::string> textsOf(Link& link, char separator) {
  std::vector<std::string> texts;
  CalculateTexts(link, separator, [&](ResultText which, const std::string& text) {
    EXPECT_EQ(static_cast<int>(which), static_cast<int>(texts.size())) << "texts come in order";
    texts.push_back(text);
  });
  return texts;
}

TEST(CalculateTexts, NineTextsOfEachCase) {
  for (const char separator : {',', '.', '?'}) {
    for (const LinkCase& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + " separator " + separator);
      Link link = makeLink(c.set1, c.set2);
      const std::vector<std::string> texts = textsOf(link, separator);
      ASSERT_EQ(texts.size(), kResultTextCount);
      for (int i = 0; i < kResultTextCount; ++i) {
        EXPECT_EQ(texts[i], withSeparator(c.texts[i], separator)) << "text " << i + 1;
      }
    }
  }
}

TEST(ComputeRange, StoredRangesOfCaseC) {
  Link link = makeLink({}, {.kind = 2, .length = 16});
  ComputeRange(link);
  EXPECT_EQ(link.Zasieg, 120.0);
  EXPECT_EQ(link.ZasiegOpt, 144.0);
  EXPECT_EQ(link.ZasiegMax, 298.0);
  EXPECT_EQ(link.Zestaw1.Strata, 0.0) << "ComputeRange leaves the losses alone";
}

// 2.4875 is held just below its decimal value, so Zasieg = 80k + 40 lands
// exactly halfway and goes to the even neighbour.
TEST(ComputeRange, MaximumRangeTiesGoToEven) {
  struct Tie {
    double zasieg;
    double maximum;
  };
  for (const Tie t : {Tie{120, 298}, Tie{280, 696}, Tie{40, 100}}) {
    SCOPED_TRACE(t.zasieg);
    // Find a typed gain whose budget gives this base range.
    Link link = makeLink({.kind = 9, .typedGain = 0, .device = 2, .cable = kH1000, .length = 2},
                         {.kind = 9, .typedGain = 0, .cable = kH1000, .length = 2});
    // 79 * 1.131^b = zasieg  ->  b = ln(zasieg / 79) / ln 1.131; aim at the middle.
    const double b = std::log(t.zasieg / 79.0) / std::log(1.131);
    link.Zestaw1.Zysk = b + 1.0 + 3.0;  // cable 2 x 0.25 x 2 = 1 dB, fixed 3 dB
    ComputeRange(link);
    ASSERT_EQ(link.Zasieg, t.zasieg);
    EXPECT_EQ(link.ZasiegMax, t.maximum);
  }
}

TEST(ComputeLoss, OnlySetsOneAndTwo) {
  Link link = makeLink({.length = 40}, {.cable = 1});
  const Link before = link;
  ComputeLoss(link, 0);
  ComputeLoss(link, 3);
  EXPECT_EQ(link, before);
  ComputeLoss(link, 2);
  EXPECT_EQ(link.Zestaw1.Strata, 0.0);
  EXPECT_EQ(link.Zestaw2.Strata, 1.596);
}

// The loss text is the exact decimal of length x dB/m x 0.8 + 1.1.
TEST(ComputeLoss, LossTextsAtTheEndsOfEveryCable) {
  struct LossCase {
    int cable;
    int length;
    const char* text;
  };
  const LossCase cases[] = {
      {0, 1, "1,74"}, {0, 40, "26,7"}, {1, 1, "1,596"},
      {1, 40, "20,94"}, {2, 1, "1,3"}, {2, 40, "9,1"},
  };
  for (const char separator : {',', '.'}) {
    for (const LossCase& c : cases) {
      SCOPED_TRACE(std::to_string(c.cable) + "/" + std::to_string(c.length));
      Link link = makeLink({.cable = c.cable, .length = c.length}, {});
      const std::vector<std::string> texts = textsOf(link, separator);
      EXPECT_EQ(texts[7], withSeparator(c.text, separator) + " dBi");
    }
  }
  // A cable list that never had a selection leaves 0.0 dB/m: only the connector.
  Link link = makeLink({.cable = kNoSelection, .length = 7}, {});
  EXPECT_EQ(textsOf(link, ',')[7], "1,1 dBi");
}

// Every length of every cable: the text is the exact decimal value.
TEST(ComputeLoss, EveryLengthGivesTheExactDecimal) {
  const int hundredthsPerMetre[] = {80, 62, 25};
  for (int cable = 0; cable < 3; ++cable) {
    for (int length = 1; length <= 40; ++length) {
      Link link = makeLink({.cable = cable, .length = length}, {});
      ComputeLoss(link, 1);
      // length x h/100 x 0.8 + 1.1 in ten-thousandths
      const long exact = length * hundredthsPerMetre[cable] * 80 + 11000;
      std::string expected = std::to_string(exact / 10000) + "." + std::to_string(10000 + exact % 10000).substr(1);
      while (expected.back() == '0') expected.pop_back();
      if (expected.back() == '.') expected.pop_back();
      std::vector<std::string> texts = textsOf(link, '.');
      EXPECT_EQ(texts[7], expected + " dBi") << cable << " " << length;
    }
  }
}

struct FailureCase {
  const char* name;
  double gain;                 // typed in both sets, 1 m of H-1000, set 1 device 2
  FloatError::Kind kind;
  int textsDelivered;
};

// What an error leaves behind: the texts formed before it, nothing after.
TEST(CalculateTexts, ErrorEndsTheCommandAtTheFailingStep) {
  const FailureCase cases[] = {
      {"157: out of range fails", 157, FloatError::Kind::Invalid, 4},
      {"160: ZasiegMax fails", 160, FloatError::Kind::Invalid, 0},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Link link = makeLink({.kind = 9, .typedGain = c.gain, .device = 2, .cable = kH1000},
                         {.kind = 9, .typedGain = c.gain, .cable = kH1000});
    std::vector<std::string> texts;
    try {
      CalculateTexts(link, ',', [&](ResultText, const std::string& t) { texts.push_back(t); });
      FAIL() << "no error";
    } catch (const FloatError& e) {
      EXPECT_EQ(e.kind(), c.kind);
      EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
    EXPECT_EQ(static_cast<int>(texts.size()), c.textsDelivered);
    EXPECT_EQ(link.Zestaw1.Strata, 1.3) << "both losses were stored first";
    EXPECT_EQ(link.Zestaw2.Strata, 1.3);
  }
}

TEST(ComputeRange, BudgetOf316AndAHalfStoresTwoRangesThenFails) {
  Link link = makeLink({.kind = 9, .typedGain = 160, .device = 2, .cable = kH1000},
                       {.kind = 9, .typedGain = 160, .cable = kH1000});
  link.ZasiegMax = -1;
  EXPECT_THROW(ComputeRange(link), FloatError);
  EXPECT_GT(link.Zasieg, 1e18);
  EXPECT_GT(link.ZasiegOpt, link.Zasieg);
  EXPECT_EQ(link.ZasiegMax, -1) << "not stored";
}

// The budgets at which each step begins to fail.
TEST(ComputeRange, ThresholdsOfTheTwoErrors) {
  struct Threshold {
    const char* name;
    double budget;  // gain of set 1; set 2 gives 0 dB and 1 m of H-1000 ~ -0.25 dB
    bool throws;
    FloatError::Kind kind;
  };
  // Budget = g + 0 - 0.25 - 0.25 - 3, set 1 device 2 (no bonus).
  const double offset = 3.5;
  const Threshold cases[] = {
      {"319.1 dB: Zasieg fits", 319.1, true, FloatError::Kind::Invalid},  // ZasiegOpt fails
      {"319.3 dB: Zasieg fails", 319.3, true, FloatError::Kind::Invalid},
      {"92216 dB: power x 79 fits, rounding fails", 92216.5, true, FloatError::Kind::Invalid},
      {"92218 dB: power x 79 overflows", 92218.5, true, FloatError::Kind::Overflow},
      {"92254 dB: the power overflows", 92254.5, true, FloatError::Kind::Overflow},
      {"-92254 whole: squaring overflows", -92254.0, true, FloatError::Kind::Overflow},
      {"-92254.5: exp underflows to 0", -92254.5, false, FloatError::Kind::Overflow},
  };
  for (const Threshold& t : cases) {
    SCOPED_TRACE(t.name);
    Link link = makeLink({.kind = 9, .typedGain = t.budget + offset, .device = 2, .cable = kH1000},
                         {.kind = 9, .typedGain = 0, .cable = kH1000});
    if (t.throws) {
      try {
        ComputeRange(link);
        ADD_FAILURE() << "no error";
      } catch (const FloatError& e) {
        EXPECT_EQ(e.kind(), t.kind);
      }
    } else {
      EXPECT_NO_THROW(ComputeRange(link));
      EXPECT_EQ(link.Zasieg, 0.0);
    }
  }
}

TEST(ComputeRange, FirstRoundingToFailMovesWithTheBudget) {
  // Out of range fails from about 310.4 dB, ZasiegMax from 311.8, ZasiegOpt
  // from 317.8, Zasieg from 319.2.
  struct Step {
    double budget;
    int textsDelivered;  // -1: ComputeRange itself fails
  };
  const Step steps[] = {{310.3, 9}, {310.5, 4}, {311.7, 4}, {311.9, -1}, {317.9, -1}, {319.3, -1}};
  for (const Step s : steps) {
    SCOPED_TRACE(s.budget);
    Link link = makeLink({.kind = 9, .typedGain = s.budget + 3.5, .device = 2, .cable = kH1000},
                         {.kind = 9, .typedGain = 0, .cable = kH1000});
    int delivered = 0;
    bool rangeDone = false;
    try {
      CalculateTexts(link, ',', [&](ResultText, const std::string&) {
        rangeDone = true;
        ++delivered;
      });
    } catch (const FloatError& e) {
      EXPECT_EQ(e.kind(), FloatError::Kind::Invalid);
    }
    if (s.textsDelivered < 0) {
      EXPECT_FALSE(rangeDone);
    } else {
      EXPECT_EQ(delivered, s.textsDelivered);
    }
  }
}

TEST(ComputeRange, BudgetBeyondTheDoubleRangeOverflowsWhenStored) {
  Link link = makeLink({.kind = 9, .typedGain = 1.7e308}, {.kind = 9, .typedGain = 1.7e308});
  try {
    ComputeRange(link);
    FAIL() << "no error";
  } catch (const FloatError& e) {
    EXPECT_EQ(e.kind(), FloatError::Kind::Overflow);
    EXPECT_STREQ(e.what(), "Floating point overflow");
    EXPECT_EQ(e.reportText(), "Floating point overflow.");
  }
}

}  // namespace
}  // namespace zakresomat::calc
