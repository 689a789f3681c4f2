/*
 * Tests the coordinate and path code. readCoordinate and readGeoPoint turn typed text into
 * degrees, or into a Polish message that names the field. coordinateText and geoPointText write
 * degrees back as text. pathBetween gives a site pair's length and azimuths, and pathLengthText,
 * azimuthText and plannedDistanceOf turn those into what the window shows. Several tests run each
 * case under the separators ',', '.' and '?', with withSeparator rewriting the ',' of the table's
 * texts. One test switches the C locale and sets it back to "C" at its end, and one compares
 * pathBetween with the GeodSolve tool, skipping where the build names none.
 */
#include "calc/geo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

using testing::withSeparator;

// Compares doubles by their bit patterns, so that -0.0 and 0.0, which == takes as equal, count as
// different, and a read must give back the very same double.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// 52°13′47″ and 21°0′44″ as GeographicLib forms them: seconds over 3600.
constexpr double kWarsawLatitude = 188027.0 / 3600;
// Worked: 21·3600 + 0·60 + 44 = 75644 seconds, and the latitude likewise is 52·3600 + 13·60 + 47 =
// 188027. One division of the whole count leaves a single rounding, which the readers' results
// must match.
constexpr double kWarsawLongitude = 75644.0 / 3600;

// The message of a refused reading, or "" for one that read.
template <typename Read>
std::string messageOf(const std::variant<Read, std::string>& read) {
  // An empty string for a successful read lets the call stand after ASSERT_TRUE with <<, so a
  // message is printed only where a refusal came.
  return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

// Written for a Polish system, with ',' as the decimal mark; each runs with
// ',', '.' and '?' in its place, so that a mark taken for granted shows.
TEST(ReadCoordinate, ReadsWhatMapsAndPeopleWrite) {
  // One reading: the text as written with ',' as its decimal mark, the axis it is read for, and
  // the degrees it must give.
  struct Case {
    const char* name;
    const char* text;
    Axis axis;
    double degrees;
  };
  const Axis lat = Axis::Latitude;
  const Axis lon = Axis::Longitude;
  // Worked for the GPS case: 33°52.128′ is (60·33 + 52.128)/60 = 2032.128/60 = 33.8688°, made
  // negative by S. The Polish zach. case gives -(155422/3600) in the same way from 43°10′22″.
  const Case cases[] = {
      {"decimal degrees", "52,2297", lat, 52.2297},
      {"negative for the south", "-33,8688", lat, -33.8688},
      {"negative for the west", "-43,1729", lon, -43.1729},
      {"a plus sign and blanks around", "  +21,0122 ", lon, 21.0122},
      {"a plus sign beside its letter", "+21,0122E", lon, 21.0122},
      {"whole degrees", "52", lat, 52},
      {"the pole", "90", lat, 90},
      {"the date line, west side", "-180", lon, -180},
      {"degrees, minutes and seconds", "52°13'47\"N", lat, kWarsawLatitude},
      {"primes", "52°13′47″N", lat, kWarsawLatitude},
      {"two apostrophes for seconds", "52°13'47''N", lat, kWarsawLatitude},
      {"d for degrees and colons", "21d0:44", lon, kWarsawLongitude},
      {"blanks between the components", "52° 13′ 47″ N", lat, kWarsawLatitude},
      {"no-break and thin spaces",
       "52°\xC2\xA0"
       "13′\xE2\x80\x89"
       "47″\xE2\x80\xAF"
       "N",
       lat, kWarsawLatitude},
      {"the letter in front", "N52°13′47″", lat, kWarsawLatitude},
      {"the letter in front, apart", "E 21°0′44″", lon, kWarsawLongitude},
      {"decimal seconds", "52°13′47,5″N", lat, 188027.5 / 3600},
      {"decimal minutes of a GPS", "S 33°52,128'", lat, -(60 * 33 + 52.128) / 60},
      {"south by its letter", "33,8688S", lat, -33.8688},
      {"west by its small letter", "43,1729w", lon, -43.1729},
      {"Polish płn.", "52,2297 płn.", lat, 52.2297},
      {"Polish PŁD. in capitals", "33,8688 PŁD.", lat, -33.8688},
      {"Polish wsch without its full stop", "21,0122wsch", lon, 21.0122},
      {"Polish zach. after seconds", "43°10′22″ zach.", lon, -(43 * 3600 + 10 * 60 + 22) / 3600.0},
      {"a minus sign as typeset",
       "\xE2\x88\x92"
       "33,8688",
       lat, -33.8688},
  };
  for (const Case& c : cases) {
    for (const char separator : {',', '.', '?'}) {
      // The ',' of the case text becomes the separator under test, so "52,2297" runs as "52,2297",
      // "52.2297" and "52?2297". Texts without ',' run unchanged three times.
      const std::string text = withSeparator(c.text, separator);
      SCOPED_TRACE(std::string(c.name) + ": " + text);
      // "pole" is the field name, which would appear only in a refusal.
      const auto read = readCoordinate(text, c.axis, separator, "pole");
      // ASSERT ends this case at a refusal, printing its message, before std::get could throw on
      // the wrong alternative.
      ASSERT_TRUE(std::holds_alternative<double>(read)) << messageOf(read);
      // EXPECT_DOUBLE_EQ allows four units in the last place, so a reading that sums minutes and
      // seconds in another order still passes.
      EXPECT_DOUBLE_EQ(std::get<double>(read), c.degrees);
    }
  }
  // A map copies a point whatever the system's separator; a text with a
  // point takes it as its decimal mark alone.
  for (const char separator : {',', '.', '?'}) {
    // Under '?' too, "52.2297" reads as 52.2297: a point counts as a decimal mark whatever the
    // separator. This differs from ',' under '.', which is refused below in "a list where the
    // separator is a point". Comparing whole variants also checks that no message came.
    EXPECT_EQ(readCoordinate("52.2297", Axis::Latitude, separator, "lat1"),
              (std::variant<double, std::string>(52.2297)));
  }
  // The equator has no south side: "-0" is +0, which a file writes as 0.
  EXPECT_EQ(bits(std::get<double>(readCoordinate("-0", Axis::Latitude, '.', "lat1"))), bits(0.0));
}

// Every case passes "lat1" as the field name whatever its axis. The name comes from the caller,
// while the axis picks only the wording and the example.
TEST(ReadCoordinate, RefusesWithAMessageThatNamesTheField) {
  struct Case {
    const char* name;
    const char* text;
    Axis axis;
    char separator;
    std::string message;
  };
  const Axis lat = Axis::Latitude;
  const Axis lon = Axis::Longitude;
  // The shared message tail ends in the example's "52", so the separator is spliced in after it:
  // "52," + "2297 albo 52°13′47″N." gives the example 52,2297.
  const std::string notLat = " nie jest szerokością geograficzną. Wpisz ją w stopniach, np. ";
  const std::string latExample = "2297 albo 52°13′47″N.";
  const std::string notLatComma = notLat + "52," + latExample;
  // Range messages quote the text as typed, so "90°30′S" appears as written and not as -90.5.
  const std::string latRange = " leży poza zakresem od -90° do 90° (od 90° S do 90° N).";
  const std::string lonRange = " leży poza zakresem od -180° do 180° (od 180° W do 180° E).";
  // "52°60′" is refused as malformed, not as out of range. A minus inside "52-30" or beside a
  // letter is refused, and so are an exponent, nan and inf. A control character in the text comes
  // back escaped as \x1B.
  const Case cases[] = {
      {"empty", "", lat, ',',
       "Pole „lat1” jest puste: wpisz szerokość geograficzną w stopniach, "
       "np. 52,2297 albo 52°13′47″N."},
      {"blanks alone, with the example's separator", "  ", lon, '.',
       "Pole „lat1” jest puste: wpisz długość geograficzną w stopniach, np. 21.0122 albo "
       "21°0′44″E."},
      {"a word", "Warszawa", lat, ',', "Pole „lat1”: „Warszawa”" + notLatComma},
      {"a longitude's message", "x", lon, '?',
       "Pole „lat1”: „x” nie jest długością geograficzną. Wpisz ją w stopniach, np. 21?0122 albo "
       "21°0′44″E."},
      {"beyond the north pole", "90,0001", lat, ',',
       "Pole „lat1”: szerokość geograficzna „90,0001”" + latRange},
      {"beyond the south pole by its letter", "90°30′S", lat, ',',
       "Pole „lat1”: szerokość geograficzna „90°30′S”" + latRange},
      {"beyond the date line", "180.5", lon, '.',
       "Pole „lat1”: długość geograficzna „180.5”" + lonRange},
      {"60 minutes", "52°60′", lat, ',', "Pole „lat1”: „52°60′”" + notLatComma},
      {"a sign inside, as in a range", "52-30", lat, ',', "Pole „lat1”: „52-30”" + notLatComma},
      {"a minus beside S, two souths", "-33,8688 S", lat, ',',
       "Pole „lat1”: „-33,8688 S”" + notLatComma},
      {"a minus beside a letter in front",
       "S \xE2\x88\x92"
       "33",
       lat, ',',
       "Pole „lat1”: „S \xE2\x88\x92"
       "33”" +
           notLatComma},
      {"an exponent", "5e1", lat, ',', "Pole „lat1”: „5e1”" + notLatComma},
      {"not a number", "nan", lat, ',', "Pole „lat1”: „nan”" + notLatComma},
      {"infinity", "-inf", lat, ',', "Pole „lat1”: „-inf”" + notLatComma},
      {"two decimal marks", "52,22,97", lat, ',', "Pole „lat1”: „52,22,97”" + notLatComma},
      {"a pair in one field", "52,2297 21,0122", lat, ',',
       "Pole „lat1”: „52,2297 21,0122”" + notLatComma},
      {"a list where the separator is a point", "52,2297", lat, '.',
       "Pole „lat1”: „52,2297”" + notLat + "52." + latExample},
      {"a letter left over", "52 N S", lat, ',', "Pole „lat1”: „52 N S”" + notLatComma},
      {"a longitude's letter for a latitude", "21°E", lat, ',',
       "Pole „lat1”: „21°E” to długość geograficzna (E, W), a pole przyjmuje szerokość (N, S)."},
      {"a latitude's word for a longitude", "52 płn.", lon, ',',
       "Pole „lat1”: „52 płn.” to szerokość geograficzna (N, S), a pole przyjmuje długość (E, W)."},
      {"a control character is shown escaped", "5\x1B", lat, ',',
       "Pole „lat1”: „5\\x1B”" + notLatComma},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(messageOf(readCoordinate(c.text, c.axis, c.separator, "lat1")), c.message);
  }
  // A field name holding a comma and blanks goes into the message untouched, between the quotation
  // marks.
  EXPECT_EQ(messageOf(readCoordinate("x", Axis::Latitude, ',', "Szerokość, zestaw 2")),
            "Pole „Szerokość, zestaw 2”: „x”" + notLatComma);
}

// readGeoPoint splits one field into a latitude and a longitude. The cases show what may part
// them: a blank, a comma that is not the decimal mark, or a semicolon. Letters may also put the
// longitude first.
TEST(ReadGeoPoint, ReadsAPairAsMapsCopyIt) {
  struct Case {
    const char* name;
    const char* text;
    char separator;
    GeoPoint point;
  };
  const GeoPoint warsaw{52.2297, 21.0122};
  const GeoPoint warsawDms{kWarsawLatitude, kWarsawLongitude};
  // With ',' as the separator, "52.2297,21.0122" still splits at its comma, since its numbers use
  // points. In "one letter says which is which", E marks the first number as the longitude, so the
  // bare second one is the latitude.
  const Case cases[] = {
      {"as a map copies it", "52.2297, 21.0122", '.', warsaw},
      {"as a map copies it, on a Polish system", "52.2297, 21.0122", ',', warsaw},
      {"without a blank, as a web address holds it", "52.2297,21.0122", ',', warsaw},
      {"decimal commas parted by a blank", "52,2297 21,0122", ',', warsaw},
      {"decimal commas parted by a comma", "52,2297, 21,0122", ',', warsaw},
      {"a semicolon between", "52,2297;21,0122", ',', warsaw},
      {"the separator is a semicolon", "52;2297, 21;0122", ';', warsaw},
      {"an odd separator", "52?2297 21?0122", '?', warsaw},
      {"negative for south and west", "-22.9068, -43.1729", '.', {-22.9068, -43.1729}},
      {"degrees, minutes and seconds", "52°13'47\"N 21°0'44\"E", '.', warsawDms},
      {"blanks inside and a comma between", "52° 13′ 47″ N, 21° 0′ 44″ E", ',', warsawDms},
      {"Polish words", "52°13′47″ płn. 21°0′44″ wsch.", ',', warsawDms},
      {"letters in front, apart", "N 52°13′47″ E 21°0′44″", ',', warsawDms},
      {"longitude first, by its letters", "21°0′44″E 52°13′47″N", ',', warsawDms},
      {"one letter says which is which", "21°0′44″E 52°13′47″", ',', warsawDms},
      {"a no-break space between",
       "52,2297\xC2\xA0"
       "21,0122",
       ',', warsaw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // "Położenie" is the field name that a refusal would quote.
    const auto read = readGeoPoint(c.text, c.separator, "Położenie");
    // ASSERT ends this case at a refusal, printing its message, before std::get could throw.
    ASSERT_TRUE(std::holds_alternative<GeoPoint>(read)) << messageOf(read);
    EXPECT_DOUBLE_EQ(std::get<GeoPoint>(read).latitude, c.point.latitude);
    EXPECT_DOUBLE_EQ(std::get<GeoPoint>(read).longitude, c.point.longitude);
  }
}

// A pair is refused when it has a count other than two, a member that is no coordinate, both
// members on one axis, or a member out of range. The closing example follows the separator: with
// ',' it parts the pair by a blank, with '.' by ", ".
TEST(ReadGeoPoint, RefusesWithAMessageThatNamesTheField) {
  struct Case {
    const char* name;
    const char* text;
    char separator;
    std::string message;
  };
  const std::string comma = "np. 52,2297 21,0122 albo 52°13′47″N 21°0′44″E.";
  const std::string point = "np. 52.2297, 21.0122 albo 52°13′47″N 21°0′44″E.";
  const std::string notPair =
      " nie jest parą współrzędnych geograficznych. Wpisz szerokość i długość geograficzną w "
      "stopniach, ";
  // Range refusals quote the whole pair and name which coordinate lies outside. The other refusals
  // end with the two-coordinate example instead.
  const Case cases[] = {
      {"empty", " ", ',',
       "Pole „Położenie” jest puste: wpisz szerokość i długość geograficzną w stopniach, " + comma},
      {"one coordinate", "52,2297", ',', "Pole „Położenie”: „52,2297”" + notPair + comma},
      {"three", "52 21 7", '.', "Pole „Położenie”: „52 21 7”" + notPair + point},
      {"a list of three", "52.1, 21.2, 3", '.',
       "Pole „Położenie”: „52.1, 21.2, 3”" + notPair + point},
      {"one is no coordinate", "52.1, abc", '.', "Pole „Położenie”: „52.1, abc”" + notPair + point},
      {"decimal commas under a point separator", "52,2297 21,0122", '.',
       "Pole „Położenie”: „52,2297 21,0122”" + notPair + point},
      {"both latitudes", "52°N 21°S", ',',
       "Pole „Położenie”: w „52°N 21°S” obie współrzędne to szerokości geograficzne (N, S). "
       "Wpisz szerokość i długość, " +
           comma},
      {"both longitudes", "21°E, 52°W", '.',
       "Pole „Położenie”: w „21°E, 52°W” obie współrzędne to długości geograficzne (E, W). "
       "Wpisz szerokość i długość, " +
           point},
      {"latitude beyond a pole", "95,5 21", ',',
       "Pole „Położenie”: szerokość geograficzna w „95,5 21” leży poza zakresem od -90° do 90° "
       "(od 90° S do 90° N)."},
      {"longitude beyond the date line", "52, 181", '.',
       "Pole „Położenie”: długość geograficzna w „52, 181” leży poza zakresem od -180° do 180° "
       "(od 180° W do 180° E)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(messageOf(readGeoPoint(c.text, c.separator, "Położenie")), c.message);
  }
}

// What the window shows of a site opened from a file reads back as the
// very double the file holds, in the C locale and a Polish one, where the
// C library's own decimal mark is ','.
TEST(CoordinateText, ReadsBackToTheBit) {
  // A fixed seed keeps the 2000 random longitudes the same on every run, so a failure can be
  // repeated.
  std::mt19937_64 random(20260423);
  // The edge values include zero, the poles, the date line, 1e-5 (which printf's %g writes with an
  // exponent), the double just below 90, and the smallest subnormal 5e-324. The texts of all of
  // them must read back even though readCoordinate refuses an exponent such as "5e1".
  std::vector<double> degrees = {0.0,    52.2297,         -33.8688, 90.0,
                                 -180.0, kWarsawLatitude, 1e-5,     std::nextafter(90.0, 0.0),
                                 5e-324};
  std::uniform_real_distribution<double> anywhere(-180.0, 180.0);
  for (int i = 0; i < 2000; ++i) degrees.push_back(anywhere(random));
  for (const char* locale : {"C", "pl_PL.UTF-8"}) {
    // Fails where the Polish locale is missing, rather than testing the C locale twice.
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
    for (const double value : degrees) {
      for (const char separator : {',', '.', '?'}) {
        // Worked count: 9 chosen plus 2000 random values, times 2 locales and 3 separators, gives
        // 12054 round trips of writing and reading, each compared by bits.
        const std::string text = coordinateText(value, separator);
        // Axis::Longitude lets every value in -180..180 through, where a latitude field would
        // refuse the random values beyond ±90.
        const auto read = readCoordinate(text, Axis::Longitude, separator, "lon1");
        ASSERT_TRUE(std::holds_alternative<double>(read)) << text << ": " << messageOf(read);
        ASSERT_EQ(bits(std::get<double>(read)), bits(value)) << text;
      }
    }
  }
  // Back to "C", so the tests after this one do not run with ',' as the C library's decimal point.
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(coordinateText(52.2297, ','), "52,2297");
  // 1e-5 is written out in full rather than with an exponent, which readCoordinate would refuse.
  EXPECT_EQ(coordinateText(1e-5, ','), "0,00001");
  // With ',' as the mark, the two numbers are parted by a blank, since a ',' between them would
  // read as a decimal mark. With '.', they are parted by ", " as a map writes them.
  EXPECT_EQ(geoPointText({52.2297, -21.5}, ','), "52,2297 -21,5");
  EXPECT_EQ(geoPointText({52.2297, -21.5}, '.'), "52.2297, -21.5");
  // geoPointText's output must read back through readGeoPoint to the same point. The empty field
  // name would show only in a refusal.
  EXPECT_EQ(std::get<GeoPoint>(readGeoPoint(geoPointText({kWarsawLatitude, -1e-5}, ','), ',', "")),
            (GeoPoint{kWarsawLatitude, -1e-5}));
}

// Site pairs short and long, across the equator and the 180° meridian,
// north–south and east–west, and one place twice, with the texts worked
// from GeodSolve's figures by hand.
struct PathCase {
  const char* name;
  GeoPoint end1;
  GeoPoint end2;
  const char* length;  // with ','
  // azimuth1 is the direction at end 1 toward end 2, and azimuth2 the direction at end 2 back
  // toward end 1. For one place twice, the table expects 180,0° and 0,0°.
  const char* azimuth1;
  const char* azimuth2;
};
// clang-format off
const PathCase kPaths[] = {
    {"roof to mast",                {52.2297, 21.0122},    {52.2380, 21.0250},    "1272 m",       "43,4°",  "223,4°"},
    {"ten metres north",            {52.2297, 21.0122},    {52.22979, 21.0122},   "10 m",         "0,0°",   "180,0°"},
    {"along a meridian",            {52, 21},              {52.05, 21},           "5563 m",       "0,0°",   "180,0°"},
    {"along a parallel",            {52, 20},              {52, 20.1},            "6868 m",       "90,0°",  "270,0°"},
    {"south and west",              {-22.9068, -43.1729},  {-22.9519, -43.2105},  "6310 m",       "217,7°", "37,7°"},
    {"just past 10 km",             {52, 21},              {52.1, 21.05},         "11,64 km",     "17,1°",  "197,2°"},
    {"across the equator",          {0.3, 36.8},           {-0.4, 36.8},          "77,40 km",     "180,0°", "0,0°"},
    {"across the 180° meridian",    {-17.8, 179.9},        {-17.8, -179.95},      "15,90 km",     "90,0°",  "270,0°"},
    {"Warszawa to Kraków",          {52.2297, 21.0122},    {50.0647, 19.945},     "252,16 km",    "197,6°", "16,8°"},
    {"over the pole",               {89.5, 0},             {89.5, 180},           "111,69 km",    "0,0°",   "0,0°"},
    {"nearly half round the earth", {0, 0},                {0.5, 179.5},          "19936,29 km",  "25,7°",  "334,3°"},
    {"one place twice",             {52.2297, 21.0122},    {52.2297, 21.0122},    "0 m",          "180,0°", "0,0°"},
};
// clang-format on

// GeographicLib's own tool, run on every pair: its azimuth at end 2 is the
// path's direction there, which this program turns by 180°.
TEST(SitePath, AgreesWithGeodSolve) {
  // An empty ZK_GEODSOLVE means the build found no tool, and the test is skipped rather than
  // failed.
  if (std::string(ZK_GEODSOLVE).empty())
    GTEST_SKIP() << "no GeodSolve: install geographiclib-tools";
  // The process id in the name keeps runs in parallel from writing the same file.
  const std::string input = ::testing::TempDir() + "zk_geod_" + std::to_string(::getpid());
  {
    // The inner block closes the stream, flushing the file before the tool reads it.
    std::ofstream pairs(input);
    // 17 significant digits give each double back exactly, so the tool works on the very points
    // that pathBetween gets.
    pairs.precision(17);
    for (const PathCase& c : kPaths) {
      pairs << c.end1.latitude << ' ' << c.end1.longitude << ' ' << c.end2.latitude << ' '
            << c.end2.longitude << '\n';
    }
  }
  // -i asks for the inverse problem. For each input line of two points, the tool prints the
  // azimuth at end 1, the azimuth at end 2 and the length in metres, read below in that order. -p
  // 10 asks for more decimals than the tolerances below need.
  FILE* tool = ::popen((std::string(ZK_GEODSOLVE) + " -i -p 10 < " + input).c_str(), "r");
  ASSERT_NE(tool, nullptr);
  std::string output;
  char buffer[4096];
  // The whole output is read before pclose, so the tool never waits on a full pipe.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, tool)) > 0;) {
    output.append(buffer, got);
  }
  // pclose gives the tool's exit status, 0 when it succeeded. The output is printed to explain a
  // failure.
  ASSERT_EQ(::pclose(tool), 0) << output;
  std::remove(input.c_str());

  std::istringstream lines(output);
  // Angles are compared on the circle: for 359.9999999 and 0.0000001, |a - b| is 359.9999998, and
  // the gap is min(359.9999998, 0.0000002) = 0.0000002.
  const auto angleGap = [](double a, double b) {
    const double gap = std::fmod(std::abs(a - b), 360.0);
    return std::min(gap, 360.0 - gap);
  };
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.name);
    double forward1 = 0;
    double forward2 = 0;
    double length = 0;
    // The tool prints one line per input pair in order, so the i-th triple belongs to the i-th
    // case.
    ASSERT_TRUE(lines >> forward1 >> forward2 >> length) << output;
    const SitePath path = pathBetween(c.end1, c.end2);
    EXPECT_NEAR(path.length, length, 1e-9);
    EXPECT_LT(angleGap(path.azimuth1, forward1), 1e-12);
    // The tool's azimuth at end 2 points onward, away from end 1, while azimuth2 faces back, hence
    // the +180. For roof to mast, about 43.4° onward gives the table's 223,4°.
    EXPECT_LT(angleGap(path.azimuth2, forward2 + 180), 1e-12);
    // Both azimuths must lie in [0, 360), so azimuthText never gets a negative angle or 360
    // itself.
    EXPECT_GE(path.azimuth1, 0);
    EXPECT_LT(path.azimuth1, 360);
    EXPECT_GE(path.azimuth2, 0);
    EXPECT_LT(path.azimuth2, 360);
  }
}

// The texts, with ',' and '.', and every figure clear of the boundary of
// its rounding by 1e-6 (1 µm, a millionth of a degree), far beyond the last
// bits in which one system's sine or arc tangent may differ from another's:
// the texts are the same everywhere.
TEST(SitePath, TextsOfEachPairClearOfTheirRoundingBoundaries) {
  // How far `value`, in units of the rounding, is from the nearest tie.
  const auto clearance = [](double value) { return std::abs(value - std::floor(value) - 0.5); };
  constexpr double kMargin = 1e-6;
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.name);
    const SitePath path = pathBetween(c.end1, c.end2);
    for (const char separator : {',', '.'}) {
      // Both separators give the table's texts, so only the decimal mark changes between them.
      EXPECT_EQ(pathLengthText(path.length, separator), withSeparator(c.length, separator));
      EXPECT_EQ(azimuthText(path.azimuth1, separator), withSeparator(c.azimuth1, separator));
      EXPECT_EQ(azimuthText(path.azimuth2, separator), withSeparator(c.azimuth2, separator));
    }
    // Each check scales the value into the unit in which its text rounds and scales the margin
    // with it, so the margin always stays 1e-6 m or 1e-6°. length/10 counts the tens of metres
    // behind a km text with two decimals, and azimuth·10 counts tenths of a degree.
    EXPECT_GT(clearance(path.length), kMargin);
    EXPECT_GT(clearance(path.length / 10), kMargin / 10);
    // The switch from metres to kilometres lies at kMaxMetresShown + 0.5, which the table of
    // LengthAndAzimuthTexts places between 10000.4 and 10000.6 m. A length near it could show
    // either way.
    EXPECT_GT(std::abs(path.length - (kMaxMetresShown + 0.5)), kMargin);
    EXPECT_GT(clearance(path.azimuth1 * 10), kMargin * 10);
    EXPECT_GT(clearance(path.azimuth2 * 10), kMargin * 10);
    // 359.95° shows as 0.0°: one side of it must not be 360.0 elsewhere.
    EXPECT_GT(std::abs(path.azimuth1 - 359.95), kMargin);
    EXPECT_GT(std::abs(path.azimuth2 - 359.95), kMargin);
  }
}

// Lengths round half to even, to whole metres up to the switch and above it to tens of metres
// shown as km with two decimals, always from the unrounded length. Azimuths round to a tenth, ties
// to even.
TEST(SitePath, LengthAndAzimuthTexts) {
  struct Length {
    double metres;
    const char* text;  // with ','
  };
  // Worked: 99999.9 m is 9999.99 tens of metres, which rounds to 10000, so it shows as "100,00
  // km". 9999.6 m rounds to 10000 m but stays in metres, being below the switch.
  const Length lengths[] = {
      {0, "0 m"},
      {0.5, "0 m"},  // ties to even
      {1.5, "2 m"},
      {1234.5, "1234 m"},
      {9999.6, "10000 m"},
      {10000.4, "10000 m"},
      {10000.6, "10,00 km"},
      {10004.9, "10,00 km"},
      {10005.1, "10,01 km"},
      {12345.0, "12,34 km"},  // 1234.5 tens of metres, to even
      {12345.4, "12,35 km"},  // straight from the metres, not from 12345 m
      {12355.0, "12,36 km"},
      {99999.9, "100,00 km"},
      {20003931.46, "20003,93 km"},
  };
  for (const Length& c : lengths) {
    for (const char separator : {',', '.', '?'}) {
      // std::to_string prints six decimals, enough to tell the cases apart in a failure.
      SCOPED_TRACE(std::to_string(c.metres) + " with " + separator);
      EXPECT_EQ(pathLengthText(c.metres, separator), withSeparator(c.text, separator));
    }
  }
  struct Azimuth {
    double degrees;
    const char* text;
  };
  // 0.25 and 123.75 are exact in binary, so they are true ties: 2.5 tenths goes to 2 ("0,2°") and
  // 1237.5 to 1238 ("123,8°"). 359.95 and 359.97 round to 360.0, which shows as 0,0°.
  const Azimuth azimuths[] = {
      {0, "0,0°"},         {7, "7,0°"},        {123.45, "123,4°"}, {123.75, "123,8°"},
      {0.25, "0,2°"},      {359.94, "359,9°"}, {359.95, "0,0°"},   {359.97, "0,0°"},
      {180.049, "180,0°"}, {89.96, "90,0°"},
  };
  for (const Azimuth& c : azimuths) {
    for (const char separator : {',', '.', '?'}) {
      SCOPED_TRACE(std::to_string(c.degrees) + " with " + separator);
      EXPECT_EQ(azimuthText(c.degrees, separator), withSeparator(c.text, separator));
    }
  }
}

// plannedDistanceOf rounds to whole metres, ties to even, and gives nothing outside 1 to 100000 m,
// the range of the link file's distance key. So 0.5 rounds to 0 and gives none, 1235.5 gives 1236,
// 100000.5 gives 100000 and 100000.6 becomes 100001, which gives none.
TEST(SitePath, PlannedDistanceIsTheWindowsSpanInWholeMetres) {
  struct Case {
    double length;
    std::optional<int> metres;
  };
  const Case cases[] = {
      {0, std::nullopt},  {0.5, std::nullopt},      {0.51, 1},
      {1234.5, 1234},     {1235.5, 1236},           {100000.4, 100000},
      {100000.5, 100000}, {100000.6, std::nullopt}, {20003931.46, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(plannedDistanceOf(c.length), c.metres);
  }
}

}  // namespace
}  // namespace zakresomat::calc
