#include "calc/compute.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/float_error.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::kH1000;
using testing::kReferenceCases;
using testing::makeLink;
using testing::ReferenceCase;
using testing::withSeparator;

// The texts in the order they are handed over; an error leaves in `texts`
// those formed before it.
void collectTexts(Link& link, char separator, std::vector<std::string>& texts) {
  CalculateTexts(link, separator, [&](ResultText which, const std::string& text) {
    EXPECT_EQ(static_cast<int>(which), static_cast<int>(texts.size())) << "texts come in order";
    texts.push_back(text);
  });
}

std::vector<std::string> textsOf(Link& link, char separator) {
  std::vector<std::string> texts;
  collectTexts(link, separator, texts);
  return texts;
}

// Each reference link, with ',', '.' and an odd '?' as the separator. A link
// that fails hands over the texts formed before the failing step, and no
// more.
TEST(CalculateTexts, NineTextsOfEachCase) {
  for (const char separator : {',', '.', '?'}) {
    for (const ReferenceCase& c : kReferenceCases) {
      SCOPED_TRACE(std::string(c.name) + " separator " + separator);
      Link link = makeLink(c.set1, c.set2);
      std::vector<std::string> texts;
      std::string error;
      try {
        collectTexts(link, separator, texts);
      } catch (const FloatError& e) {
        error = e.reportText();
      }
      EXPECT_EQ(error, c.error ? c.error : "");
      std::vector<std::string> expected;
      for (const char* text : c.texts) {
        if (text) expected.push_back(withSeparator(text, separator));
      }
      EXPECT_EQ(texts, expected);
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

// Every length of every cable: the loss text is the exact decimal of
// length x dB/m x 0.8 + 1.1, 1,74 for 1 m of RG-58 and 26,7 for 40 m.
TEST(ComputeLoss, EveryLengthGivesTheExactDecimal) {
  const int hundredthsPerMetre[] = {80, 62, 25};
  for (const char separator : {',', '.'}) {
    for (int cable = 0; cable < 3; ++cable) {
      for (int length = 1; length <= 40; ++length) {
        SCOPED_TRACE(std::to_string(cable) + "/" + std::to_string(length) + " " + separator);
        Link link = makeLink({.cable = cable, .length = length}, {});
        // length x h/100 x 0.8 + 1.1 in ten-thousandths
        const long exact = length * hundredthsPerMetre[cable] * 80 + 11000;
        std::string expected = std::to_string(exact / 10000) + separator +
                               std::to_string(10000 + exact % 10000).substr(1);
        while (expected.back() == '0') expected.pop_back();
        if (expected.back() == separator) expected.pop_back();
        EXPECT_EQ(textsOf(link, separator)[7], expected + " dBi");
      }
    }
  }
  // A cable list that never had a selection leaves 0.0 dB/m: only the connector.
  Link link = makeLink({.cable = kNoSelection, .length = 7}, {});
  EXPECT_EQ(textsOf(link, ',')[7], "1,1 dBi");
}

// Where each step of the computation begins to fail as the budget rises (or
// falls far below zero), and what the command leaves behind: the ranges
// stored and the texts handed over before the failing step. Set 1's typed
// gain is the budget + 3.5 dB: set 2 types 0, both have 1 m of H-1000
// (0.25 dB each) and set 1's device 2 earns no bonus.
TEST(CalculateTexts, FailingStepsAsTheBudgetRises) {
  enum Kind { None, Invalid, Overflow };
  struct Step {
    const char* name;
    double budget;
    Kind error;
    int rangesStored;  // Zasieg, ZasiegOpt, ZasiegMax in that order
    int textsDelivered;
  };
  const Step steps[] = {
      {"310.3: everything fits", 310.3, None, 3, 9},
      {"310.5: the out-of-range distance fails", 310.5, Invalid, 3, 4},
      {"311.7: still only that one", 311.7, Invalid, 3, 4},
      {"311.9: ZasiegMax fails", 311.9, Invalid, 2, 0},
      {"316.5: ZasiegMax fails", 316.5, Invalid, 2, 0},
      {"317.9: ZasiegOpt fails", 317.9, Invalid, 1, 0},
      {"319.1: Zasieg fits, ZasiegOpt fails", 319.1, Invalid, 1, 0},
      {"319.3: Zasieg fails", 319.3, Invalid, 0, 0},
      {"92216.5: power x 79 fits, rounding fails", 92216.5, Invalid, 0, 0},
      {"92218.5: power x 79 overflows", 92218.5, Overflow, 0, 0},
      {"92254.5: the power overflows", 92254.5, Overflow, 0, 0},
      {"-92254 whole: squaring overflows", -92254.0, Overflow, 0, 0},
      {"-92254.5: e^x underflows to 0", -92254.5, None, 3, 9},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Link link = makeLink({.kind = 9, .typedGain = s.budget + 3.5, .device = 2, .cable = kH1000},
                         {.kind = 9, .typedGain = 0, .cable = kH1000});
    link.Zasieg = link.ZasiegOpt = link.ZasiegMax = -1;
    std::vector<std::string> texts;
    Kind error = None;
    try {
      collectTexts(link, ',', texts);
    } catch (const FloatError& e) {
      error = e.kind() == FloatError::Kind::Overflow ? Overflow : Invalid;
      EXPECT_NE(e.kind(), FloatError::Kind::DivideByZero);
    }
    EXPECT_EQ(error, s.error);
    EXPECT_EQ(int(texts.size()), s.textsDelivered);
    const int stored = (link.Zasieg != -1) + (link.ZasiegOpt != -1) + (link.ZasiegMax != -1);
    EXPECT_EQ(stored, s.rangesStored);
    EXPECT_EQ(link.Zestaw1.Strata, 1.3) << "both losses were stored first";
    EXPECT_EQ(link.Zestaw2.Strata, 1.3);
  }
}

// Gains near the top of the double range: the budget itself overflows when
// it is stored, with the error report's text.
TEST(ComputeRange, BudgetBeyondTheDoubleRangeOverflowsWhenStored) {
  Link link = makeLink({.kind = 9, .typedGain = 1.7e308}, {.kind = 9, .typedGain = 1.7e308});
  try {
    ComputeRange(link);
    FAIL() << "no error";
  } catch (const FloatError& e) {
    EXPECT_EQ(e.kind(), FloatError::Kind::Overflow);
    EXPECT_EQ(e.reportText(), "Floating point overflow.");
  }
}

}  // namespace
}  // namespace zakresomat::calc
