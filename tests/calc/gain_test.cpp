/*
 * Tests the reading of typed antenna gains and the acceptance of both sets' settings. convertGain
 * takes the text and a decimal separator. It returns an empty optional for refused text and a
 * double for accepted text, and it throws FloatError when the value is beyond the double range on
 * the store. One table runs with both ',' and '.' by swapping the marks. acceptSettings reports
 * each bad set's number through a callback, set 1 first, and writes the Link only when both sets
 * are good; the tests also check that userDecimalSeparator reads LC_ALL without changing the
 * process locale.
 */
#include "calc/gain.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "calc/catalogue.h"
#include "calc/float_error.h"
#include "calc/locale_separator.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::withSeparator;

// Accepted expects a value, Refused an empty optional, and Overflow a thrown FloatError of kind
// Overflow.
enum class Outcome { Accepted, Refused, Overflow };

struct GainCase {
  const char* input;  // written with ',' as the decimal separator
  Outcome outcome;
  // Read only for Accepted cases.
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
          if (ch == ',')
            ch = '.';
          else if (ch == '.')
            ch = ',';
        }
      }
      SCOPED_TRACE("\"" + input + "\" separator " + separator);
      switch (c.outcome) {
        case Outcome::Accepted: {
          const std::optional<double> value = convertGain(input, separator);
          ASSERT_TRUE(value.has_value());
          // Exact equality holds because each expected value is the double nearest its text, even
          // after the read through extended.
          EXPECT_EQ(*value, c.value);
          break;
        }
        case Outcome::Refused:
          EXPECT_FALSE(convertGain(input, separator).has_value());
          break;
        case Outcome::Overflow:
          // A returned value is a failure here, because the conversion must throw.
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
  // A plain strtod gives 1 + 2^-52, so the result below shows the read through extended.
  EXPECT_EQ(std::strtod(text, nullptr), 1.0 + DBL_EPSILON);
  EXPECT_EQ(convertGain(text, '.'), 1.0);
}

// The choice always carries set number 1, even when it is passed as set 2. The reported numbers in
// the cases below follow the argument position instead.
SetChoice typed(const char* text) {
  SetChoice choice = choiceAfterReset(1, kTypedGainKind);
  choice.gainText = text;
  return choice;
}

SetChoice catalogue(std::uint8_t kind, std::uint8_t setNo) {
  SetChoice choice = choiceAfterReset(setNo, kind);
  // The junk text shows that a catalogue kind takes its gain from the catalogue, not from
  // gainText.
  choice.gainText = "junk";  // not read for a catalogue antenna
  return choice;
}

TEST(AcceptSettings, WritesBothSetsOrNothing) {
  struct Case {
    const char* name;
    SetChoice set1;
    SetChoice set2;
    std::vector<int> reported;
    bool accepted;
  };
  const Case cases[] = {
      {"catalogue gains", catalogue(2, 1), catalogue(1, 2), {}, true},
      {"typed gains", typed("2,5"), typed("-7"), {}, true},
      {"set 1 bad", typed("x"), catalogue(1, 2), {1}, false},
      {"set 2 bad", typed("3"), typed(""), {2}, false},
      {"both bad, set 1 first", typed("12 dBi"), typed("1.5"), {1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> reported;
    Link link;
    const bool accepted =
        acceptSettings(link, c.set1, c.set2, ',', [&](std::uint8_t n) { reported.push_back(n); });
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(link.UstawieniaOK, c.accepted);
    if (!accepted) {
      // Comparing with Link{} checks that neither set and not UstawieniaOK was written.
      EXPECT_EQ(link, Link{}) << "a failed OK writes nothing";
    }
  }

  Link link;
  // A typed gain stores its value with the name "Inna", while catalogue kind 1 stores its listed
  // gain 1.01 and name.
  ASSERT_TRUE(acceptSettings(link, typed("2,5"), catalogue(1, 2), ',', [](std::uint8_t) {}));
  EXPECT_EQ(link.Zestaw1.Zysk, 2.5);
  EXPECT_EQ(link.Zestaw1.Antena, "Inna");
  EXPECT_EQ(link.Zestaw2.Zysk, 1.01);
  EXPECT_EQ(link.Zestaw2.Antena, "Wewnętrzna");

  Link untouched;
  // The overflow in set 1 throws even though set 2 is also bad, and nothing is written.
  EXPECT_THROW(acceptSettings(untouched, typed("1E400"), typed("x"), ',', [](std::uint8_t) {}),
               FloatError);
  EXPECT_EQ(untouched, Link{}) << "an overflowing gain writes nothing either";
  EXPECT_EQ(badGainMessage(1), "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1");
  EXPECT_EQ(badGainMessage(2), "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 2");
}

TEST(UserDecimalSeparator, ReadsTheEnvironmentWithoutTouchingTheCLocale) {
  // The numeric category of the C locale is saved so the end of the test can check it was not
  // changed.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  struct Case {
    const char* locale;
    char separator;
  };
  const Case cases[] = {
      {"C", '.'},
      {"no_SUCH.locale", '.'},  // an unknown locale falls back to '.'
      {"pl_PL.UTF-8", ','},     // the tests' own locale (LOCPATH)
  };
  // A probe of the locale decides between running and skipping; the handle is freed at once.
  const locale_t polish = ::newlocale(LC_NUMERIC_MASK, "pl_PL.UTF-8", static_cast<locale_t>(0));
  if (polish == static_cast<locale_t>(0)) {
    GTEST_SKIP() << "no pl_PL.UTF-8 locale: the build makes one with localedef from Debian's "
                    "`locales` package";
  }
  ::freelocale(polish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ::setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(userDecimalSeparator(), c.separator);
  }
  ::unsetenv("LC_ALL");
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
  // The global C++ locale must still be "C" after the calls.
  EXPECT_EQ(std::locale().name(), "C") << "the global C++ locale stays as it was";
}

}  // namespace
}  // namespace zakresomat::calc
