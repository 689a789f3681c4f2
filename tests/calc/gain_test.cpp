#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/float_error.h"
#include "calc/gain.h"
#include "calc/locale_separator.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::withSeparator;

enum class Outcome { Accepted, Refused, Overflow };

struct GainCase {
  const char* input;  // written with ',' as the decimal separator
  Outcome outcome;
  double value = 0.0;
};

// One table for every typed text: what converts, what is refused and what
// overflows the store to double.
const GainCase kGainCases[] = {
    {"12,5", Outcome::Accepted, 12.5},
    {"  12,5  ", Outcome::Accepted, 12.5},
    {"+3", Outcome::Accepted, 3},
    {"-3", Outcome::Accepted, -3},
    {"1e1", Outcome::Accepted, 10},
    {"1E+1", Outcome::Accepted, 10},
    {"2,5e-1", Outcome::Accepted, 0.25},
    {"5,", Outcome::Accepted, 5},
    {",5", Outcome::Accepted, 0.5},
    {"007", Outcome::Accepted, 7},
    {"0,1", Outcome::Accepted, 0.1},
    {"1E-5000", Outcome::Accepted, 0.0},  // underflow is no error
    {"1,7976931348623158E308", Outcome::Accepted, DBL_MAX},
    {"", Outcome::Refused},
    {"   ", Outcome::Refused},
    {"12.5", Outcome::Refused},  // the other decimal mark
    {"1,2,3", Outcome::Refused},
    {"1 000", Outcome::Refused},
    {"12 dBi", Outcome::Refused},
    {"12dBi", Outcome::Refused},
    {"\t12", Outcome::Refused},
    {"12\t", Outcome::Refused},
    {"1e", Outcome::Refused},
    {"e1", Outcome::Refused},
    {"1e+", Outcome::Refused},
    {"+", Outcome::Refused},
    {"-", Outcome::Refused},
    {",", Outcome::Refused},
    {"--1", Outcome::Refused},
    {"- 1", Outcome::Refused},
    {"0x10", Outcome::Refused},
    {"inf", Outcome::Refused},
    {"1E5000", Outcome::Refused},  // too large even for extended
    {"1E400", Outcome::Overflow},
    {"-1E400", Outcome::Overflow},
    {"1,797693134862315808E308", Outcome::Overflow},
};

TEST(ConvertGain, AcceptedRefusedAndOverflowingTexts) {
  for (const char separator : {',', '.'}) {
    for (const GainCase& c : kGainCases) {
      std::string input = c.input;
      // "12.5" is the wrong mark for ','; for '.', "12,5" is.
      if (separator == '.') {
        for (char& ch : input) {
          if (ch == ',') ch = '.';
          else if (ch == '.') ch = ',';
        }
      }
      SCOPED_TRACE("\"" + input + "\" separator " + separator);
      switch (c.outcome) {
        case Outcome::Accepted: {
          const std::optional<double> value = convertGain(input, separator);
          ASSERT_TRUE(value.has_value());
          EXPECT_EQ(*value, c.value);
          break;
        }
        case Outcome::Refused:
          EXPECT_FALSE(convertGain(input, separator).has_value());
          break;
        case Outcome::Overflow:
          try {
            (void)convertGain(input, separator);
            ADD_FAILURE() << "no overflow";
          } catch (const FloatError& e) {
            EXPECT_EQ(e.kind(), FloatError::Kind::Overflow);
          }
          break;
      }
    }
  }
}

TEST(ConvertGain, ReadsInExtendedThenStoresAsDouble) {
  // 1 + 2^-53 + 2^-64 lies just above the middle between the doubles 1 and
  // 1 + 2^-52, so read straight to double it would give 1 + 2^-52. Read in
  // extended first it is a tie that goes to the even 1 + 2^-53, which is
  // in turn a tie between the doubles and goes to the even 1.
  const char* text = "1.0000000000000001110765125711399292640635394491255283355712890625";
  EXPECT_EQ(std::strtod(text, nullptr), 1.0 + DBL_EPSILON);
  EXPECT_EQ(convertGain(text, '.'), 1.0);
}

TEST(AcceptedGains, ReportsEachBadSetInOrder) {
  struct Case {
    const char* name;
    GainEntry set1;
    GainEntry set2;
    std::vector<int> reported;
    bool accepted;
  };
  const Case cases[] = {
      {"catalogue gains", {false, 15.0, ""}, {false, 1.01, "junk"}, {}, true},
      {"typed gains", {true, 15.0, "2,5"}, {true, 1.01, "-7"}, {}, true},
      {"set 1 bad", {true, 15.0, "x"}, {false, 1.01, ""}, {1}, false},
      {"set 2 bad", {true, 15.0, "3"}, {true, 1.01, ""}, {2}, false},
      {"both bad, set 1 first", {true, 0, "12 dBi"}, {true, 0, "1.5"}, {1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> reported;
    const auto gains = acceptedGains(c.set1, c.set2, ',', [&](std::uint8_t n) { reported.push_back(n); });
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(gains.has_value(), c.accepted);
  }
  const auto gains = acceptedGains({true, 15.0, "2,5"}, {false, 1.01, ""}, ',', [](std::uint8_t) {});
  ASSERT_TRUE(gains);
  EXPECT_EQ(gains->first, 2.5);
  EXPECT_EQ(gains->second, 1.01);
  EXPECT_THROW(acceptedGains({true, 0, "1E400"}, {true, 0, "x"}, ',', [](std::uint8_t) {}), FloatError);
  EXPECT_EQ(badGainMessage(1), "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1");
  EXPECT_EQ(badGainMessage(2), "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 2");
}

TEST(UserDecimalSeparator, ReadsTheEnvironmentWithoutTouchingTheCLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  ::setenv("LC_ALL", "C", 1);
  EXPECT_EQ(userDecimalSeparator(), '.');
  ::setenv("LC_ALL", "no_SUCH.locale", 1);
  EXPECT_EQ(userDecimalSeparator(), '.') << "an unknown locale falls back to '.'";
  if (::newlocale(LC_NUMERIC_MASK, "pl_PL.UTF-8", static_cast<locale_t>(0)) != static_cast<locale_t>(0)) {
    ::setenv("LC_ALL", "pl_PL.UTF-8", 1);
    EXPECT_EQ(userDecimalSeparator(), ',');
  }
  ::unsetenv("LC_ALL");
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
}

}  // namespace
}  // namespace zakresomat::calc
