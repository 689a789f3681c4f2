/*
 * Tests the link file. linkDocumentText writes a LinkDocument as JSON text, and parseLinkDocument
 * reads it back or throws LinkFileError with a Polish message that names the file. readLinkFile
 * adds opening the file and a size limit. acceptDocument turns a document into a Link under any
 * decimal separator, documentOf turns a Link back into a document's ends, and gainText and
 * convertGain carry a typed gain through text to the bit. The test that switches the C locale sets
 * it back to "C", and the file tests each work in a folder of their own.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "calc/catalogue.h"
#include "calc/gain.h"
#include "calc/linkFile.h"
#include "tests/calc/link_fixture.h"

namespace zakresomat::calc {
namespace {

// Bit patterns, so that -0.0 and 0.0 differ and gains and coordinates must come back as the very
// same double.
std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Both ends equal, every gain to the bit: -0.0 is not 0.0 here.
void expectSameEnds(const LinkDocument& actual, const LinkDocument& expected) {
  // Double == takes -0.0 and 0.0 as equal, so each gain is also compared by bits. n + 1 names the
  // set, 1 or 2, as the messages do.
  EXPECT_EQ(actual.ends, expected.ends);
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_EQ(bits(actual.ends[n].gain), bits(expected.ends[n].gain)) << "set " << n + 1;
  }
}

// Both sites equal, every coordinate to the bit.
void expectSameSites(const LinkDocument& actual, const LinkDocument& expected) {
  EXPECT_EQ(actual.sites, expected.sites);
  for (std::size_t n = 0; n < 2; ++n) {
    // Whether a point is there at all is left to the comparison of whole sites above. Only two
    // present points are compared by bits.
    if (!actual.sites[n].point || !expected.sites[n].point) continue;
    EXPECT_EQ(bits(actual.sites[n].point->latitude), bits(expected.sites[n].point->latitude));
    EXPECT_EQ(bits(actual.sites[n].point->longitude), bits(expected.sites[n].point->longitude));
  }
}

// A short name for "nothing chosen", used for the device and the cable in the tables.
constexpr int kNone = kNoSelection;

// The LinkEnd fields run device, cable, length, antenna, gain. So typed(12.5, 3, 1, 7) is device
// 3, cable 1, a 7 m cable, and the typed antenna kind with a gain of 12.5.
LinkEnd typed(double gain, int device = 0, int cable = 0, int length = 1) {
  return {device, cable, length, kTypedGainKind, gain};
}

struct DocumentCase {
  const char* name;
  LinkDocument doc;
};

// Links as a file holds them: catalogue antennas and typed gains, gains
// that no short decimal text holds, none for the device and the cable, the
// ends of the distance, and notes that JSON must escape.
const DocumentCase kDocuments[] = {
    {"default link", {}},
    {"catalogue antennas", {{{{2, 1, 16, 2}, {4, 2, 40, 8}}}, 3500, "Dach hali B"}},
    {"no device, no cable", {{{{kNone, kNone, 40, 5}, {kNone, 0, 1, 1}}}, std::nullopt, ""}},
    {"typed 12.5 and -3", {{{typed(12.5, 3, 1, 7), typed(-3)}}, 1, ""}},
    {"typed 0.1", {{{typed(0.1), {}}}, 100000, ""}},
    {"typed 0.1 + 0.2 needs 17 digits", {{{typed(0.1 + 0.2), typed(1.0 / 3)}}, {}, ""}},
    {"typed 1e-300 and the smallest subnormal", {{{typed(1e-300), typed(5e-324)}}, {}, ""}},
    {"typed largest double both signs", {{{typed(DBL_MAX), typed(-DBL_MAX)}}, {}, ""}},
    {"typed -0.0", {{{typed(-0.0), typed(0.0)}}, {}, ""}},
    {"typed 157 at both ends", {{{typed(157, 2, 2), typed(157, 0, 2)}}, {}, ""}},
    {"note JSON must escape",
     {{}, {}, "Klient: „Żółw” sp. z o.o.\n\t\"dach\" \\ C:\\dane\x01 \xF0\x9F\x93\xA1"}},
    {"note with a NUL", {{}, {}, std::string("a\0b", 3)}},
    {"both sites named and placed",
     {{},
      3500,
      "",
      {{{"Dach hali B", GeoPoint{52.2297, 21.0122}},
        {"Maszt „Żółw”", GeoPoint{-33.8688, -151.2093}}}}}},
    {"a site named but not placed, one placed but not named",
     {{}, {}, "", {{{"Dach", std::nullopt}, {"", GeoPoint{0, 0}}}}}},
    {"coordinates no short decimal holds, the poles and the date line",
     {{}, {}, "", {{{"", GeoPoint{188027.0 / 3600, 1.0 / 3}}, {"", GeoPoint{-90, 180}}}}}},
};

// Read in the C locale and in a Polish one (',' as the decimal point): the
// window runs so, and the JSON library reads numbers through the C library.
TEST(LinkFile, DocumentsComeBackFromTheirTextToTheBit) {
  for (const char* locale : {"C", "pl_PL.UTF-8"}) {
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr)
        << locale << ": the build makes pl_PL.UTF-8 with localedef (LOCPATH)";
    for (const DocumentCase& c : kDocuments) {
      SCOPED_TRACE(std::string(c.name) + " in " + locale);
      const std::string text = linkDocumentText(c.doc);
      // Every written text ends in the closing brace and a newline.
      ASSERT_TRUE(text.ends_with("}\n")) << text;
      // "a.zakres" is only the name that messages would quote; nothing is written to disk here.
      const LinkDocument back = parseLinkDocument(text, "a.zakres");
      // Whole-document equality comes first, then bit equality of gains and coordinates, which ==
      // alone would not catch for -0.0.
      EXPECT_EQ(back, c.doc) << text;
      expectSameEnds(back, c.doc);
      expectSameSites(back, c.doc);
    }
  }
  // Back to "C", so later tests do not run with ',' as the C library's decimal point.
  std::setlocale(LC_ALL, "C");
}

// Opened with any separator, a document gives the same link, its typed
// gains to the bit; and the link gives back the document.
TEST(LinkFile, AcceptedWithAnySeparatorToTheSameBits) {
  // The link made with ',' is the reference: each separator must give an equal link.
  for (const DocumentCase& c : kDocuments) {
    const Link comma = acceptDocument(c.doc, ',');
    for (const char separator : {',', '.', '?'}) {
      SCOPED_TRACE(std::string(c.name) + " with " + separator);
      const Link link = acceptDocument(c.doc, separator);
      // acceptDocument must set UstawieniaOK for every document in the table, including those with
      // no device or no cable.
      EXPECT_TRUE(link.UstawieniaOK);
      EXPECT_EQ(link, comma);
      for (std::size_t n = 0; n < 2; ++n) {
        const LinkEnd& end = c.doc.ends[n];
        const TZestaw& set = n == 0 ? link.Zestaw1 : link.Zestaw2;
        // A typed end keeps its own gain. A catalogue antenna takes catalogueGain for its kind and
        // its set, 1 or 2, whatever gain the document held.
        const double expected = end.antenna == kTypedGainKind
                                    ? end.gain
                                    : catalogueGain(end.antenna, static_cast<std::uint8_t>(n + 1));
        EXPECT_EQ(bits(set.Zysk), bits(expected)) << "set " << n + 1;
      }
      // documentOf keeps only the ends. Distance and note must come back empty, since they do not
      // come through the Link.
      LinkDocument again = documentOf(link);
      EXPECT_FALSE(again.distance.has_value());
      EXPECT_TRUE(again.note.empty());
      expectSameEnds(again, c.doc);
    }
  }
}

// A link the settings' OK wrote on a fresh window is what its document
// accepts again, field for field; the reference links hold typed gains,
// no device, no cable and every antenna.
TEST(LinkFile, FreshlyAcceptedLinksComeBackWhole) {
  // Each reference case goes from link to document, to JSON text, back to a document and then to a
  // link. It must come back equal under both separators, with the typed gains equal to the bit.
  for (const testing::ReferenceCase& c : testing::kReferenceCases) {
    SCOPED_TRACE(c.name);
    const Link link = testing::makeLink(c.set1, c.set2);
    const LinkDocument doc = documentOf(link);
    const LinkDocument read = parseLinkDocument(linkDocumentText(doc), "a.zakres");
    for (const char separator : {',', '.'}) {
      const Link back = acceptDocument(read, separator);
      EXPECT_EQ(back, link);
      EXPECT_EQ(bits(back.Zestaw1.Zysk), bits(link.Zestaw1.Zysk));
      EXPECT_EQ(bits(back.Zestaw2.Zysk), bits(link.Zestaw2.Zysk));
    }
  }
}

// gainText writes the shortest text of 15, 16 or 17 significant digits that reads back to the same
// double. 0.1 already reads back at 15 digits, printed as "0,1", while 0.1 + 0.2 needs 17. Large
// and tiny values take an exponent with its sign, as in "1e+16".
TEST(GainText, ShortestOfFifteenToSeventeenDigitsThatReadsBack) {
  struct Case {
    double gain;
    const char* text;  // with ','
  };
  const Case cases[] = {
      {12.5, "12,5"},
      {-3, "-3"},
      {0.1, "0,1"},
      {0.1 + 0.2, "0,30000000000000004"},
      {1.0 / 3, "0,3333333333333333"},
      {1e-300, "1e-300"},
      {5e-324, "4,94065645841247e-324"},
      {-0.0, "-0"},
      {DBL_MAX, "1,7976931348623157e+308"},
      {1e16, "1e+16"},
  };
  for (const Case& c : cases) {
    for (const char separator : {',', '.', '?'}) {
      SCOPED_TRACE(std::string(c.text) + " with " + separator);
      const std::string text = gainText(c.gain, separator);
      EXPECT_EQ(text, testing::withSeparator(c.text, separator));
      // convertGain reads the text under the same separator and must give back every bit, the sign
      // of -0 included.
      const std::optional<double> back = convertGain(text, separator);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(bits(*back), bits(c.gain));
    }
  }
}

// 17 digits are enough even though a typed gain is read to extended
// precision first and rounded to double after: doubles of every exponent,
// and those beside a power of two, where a double's neighbours are closest.
TEST(GainText, EveryDoubleReadsBack) {
  // A fixed seed gives the same 20000 draws on each run. Random bits make doubles of any exponent,
  // subnormals included, and the draws that form NaN or infinity are dropped.
  std::mt19937_64 random(20260422);
  std::vector<double> gains;
  for (int i = 0; i < 20000; ++i) {
    const double gain = std::bit_cast<double>(random());
    if (std::isfinite(gain)) gains.push_back(gain);
  }
  // Exponents run from -1074, the smallest subnormal's, up by 7 to 1019, giving 300 powers of two.
  // Each one comes with its neighbours below and above, where the spacing of doubles changes; the
  // neighbour below 2^-1074 is 0.
  for (int exponent = -1074; exponent <= 1023; exponent += 7) {
    const double power = std::ldexp(1.0, exponent);
    gains.insert(gains.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, DBL_MAX)});
  }
  for (const double gain : gains) {
    for (const char separator : {',', '.'}) {
      const std::string text = gainText(gain, separator);
      const std::optional<double> back = convertGain(text, separator);
      ASSERT_TRUE(back.has_value()) << text;
      ASSERT_EQ(bits(*back), bits(gain)) << text;
    }
  }
}

// A file of the version this program writes, or of another.
std::string linkText(const std::string& members, int version = kLinkFileVersion) {
  // For example, linkText(R"("length1": 7)") gives the format key, this program's version and then
  // "length1": 7. An empty members string leaves only the two header keys.
  return R"({"format": "zakresomat-link", "version": )" + std::to_string(version) +
         (members.empty() ? "" : ", " + members) + "}";
}

// A refused text gets one message naming the file, and the key with its
// value where there is one.
TEST(ParseLinkDocument, RefusesEveryBadTextWithItsMessage) {
  struct Case {
    const char* name;
    std::string text;
    std::string message;  // after the file's name
  };
  // Every message starts with the file's name in Polish quotation marks, and the cases hold what
  // follows it.
  const std::string F = "Plik „a.zakres”";
  // Joins a key's quoted value to a description of what the key should hold.
  const std::string wanted = ", a powinien mieć ";
  const std::string latitude =
      "szerokość geograficzną w stopniach, liczbę od -90 do 90, albo null (brak współrzędnych).";
  // Columns count characters. In {"note": "żółw" x}, the x is the 17th character; counted in UTF-8
  // bytes it would be the 20th, since ż, ó and ł take two bytes each. The byte-order mark counts
  // no column, so the x after "{" is column 2. A long value is cut: 50 z's show as 40 followed by
  // "…". Objects and arrays show as {…} and […].
  const Case cases[] = {
      {"empty", "", F + " jest pusty."},
      {"not JSON", "Ala ma kota",
       F + " nie jest poprawnym plikiem JSON: błąd w wierszu 1, w kolumnie 1."},
      {"a comma too many", "{\n  \"format\": \"zakresomat-link\",\n}",
       F + " nie jest poprawnym plikiem JSON: błąd w wierszu 3, w kolumnie 1."},
      {"a column counts characters", "{\"note\": \"żółw\" x}",
       F + " nie jest poprawnym plikiem JSON: błąd w wierszu 1, w kolumnie 17."},
      {"a column counts no byte-order mark", "\xEF\xBB\xBF{x}",
       F + " nie jest poprawnym plikiem JSON: błąd w wierszu 1, w kolumnie 2."},
      {"cut short", "{\n\"format\": \"zakresomat-link\",\n\"note\": \"a",
       F + " nie jest poprawnym plikiem JSON: urywa się w wierszu 3."},
      {"whitespace alone", " \n ", F + " nie jest poprawnym plikiem JSON: urywa się w wierszu 2."},
      {"an array", "[1, 2]",
       F + " nie jest plikiem łącza Zakresomatu: brak klucza „format” o wartości "
           "\"zakresomat-link\"."},
      {"no format", R"({"version": 1, "length1": 2})",
       F + " nie jest plikiem łącza Zakresomatu: brak klucza „format” o wartości "
           "\"zakresomat-link\"."},
      {"another format", R"({"format": "geojson", "version": 1})",
       F + " nie jest plikiem łącza Zakresomatu: klucz „format” ma wartość \"geojson\", a nie "
           "\"zakresomat-link\"."},
      {"format as a number", R"({"format": 1})",
       F + " nie jest plikiem łącza Zakresomatu: klucz „format” ma wartość 1, a nie "
           "\"zakresomat-link\"."},
      {"a control character is shown escaped", R"({"format": "\u001b]0;x\u0007"})",
       F + " nie jest plikiem łącza Zakresomatu: klucz „format” ma wartość \"\\x1B]0;x\\x07\", a "
           "nie \"zakresomat-link\"."},
      {"a long value is cut", R"({"format": ")" + std::string(50, 'z') + "\"}",
       F + " nie jest plikiem łącza Zakresomatu: klucz „format” ma wartość \"" +
           std::string(40, 'z') + "\"…, a nie \"zakresomat-link\"."},
      {"no version", R"({"format": "zakresomat-link"})",
       F + ": brak klucza „version” z numerem wersji formatu."},
      {"a newer version", R"({"format": "zakresomat-link", "version": 3, "length1": "x"})",
       F + " ma format w wersji 3, a ten program czyta najwyżej wersję 2. Otwórz go nowszym "
           "Zakresomatem."},
      {"version as text", R"({"format": "zakresomat-link", "version": "1"})",
       F + ": klucz „version” ma wartość \"1\"" + wanted +
           "numer wersji formatu, liczbę całkowitą od 1."},
      {"version 0", R"({"format": "zakresomat-link", "version": 0})",
       F + ": klucz „version” ma wartość 0" + wanted +
           "numer wersji formatu, liczbę całkowitą od 1."},
      {"a key given twice", linkText(R"("length1": 2, "length1": 3)"),
       F + ": klucz „length1” występuje więcej niż raz."},
      {"length as text", linkText(R"("length1": "16")"),
       F + ": klucz „length1” ma wartość \"16\"" + wanted +
           "długość kabla w metrach, liczbę całkowitą od 1 do 40."},
      {"length out of range", linkText(R"("length2": 41)"),
       F + ": klucz „length2” ma wartość 41" + wanted +
           "długość kabla w metrach, liczbę całkowitą od 1 do 40."},
      {"length with a fraction", linkText(R"("length1": 20.5)"),
       F + ": klucz „length1” ma wartość 20.5" + wanted +
           "długość kabla w metrach, liczbę całkowitą od 1 do 40."},
      {"length as an object", linkText(R"("length1": {"m": 3})"),
       F + ": klucz „length1” ma wartość {…}" + wanted +
           "długość kabla w metrach, liczbę całkowitą od 1 do 40."},
      {"device beyond the list", linkText(R"("device2": 5)"),
       F + ": klucz „device2” ma wartość 5" + wanted +
           "numer urządzenia, liczbę całkowitą od 0 do 4, albo null (brak urządzenia)."},
      {"cable below the list", linkText(R"("cable1": -1)"),
       F + ": klucz „cable1” ma wartość -1" + wanted +
           "numer kabla, liczbę całkowitą od 0 do 2, albo null (brak kabla)."},
      {"antenna null", linkText(R"("antenna1": null)"),
       F + ": klucz „antenna1” ma wartość null" + wanted +
           "rodzaj anteny, liczbę całkowitą od 1 do 9."},
      {"typed antenna without a gain", linkText(R"("antenna2": 9)"),
       F + ": antena zestawu 2 to „Inna” („antenna2”: 9), a brak klucza „gain2” z jej zyskiem w "
           "dBi."},
      {"gain as text", linkText(R"("antenna1": 9, "gain1": "12,5")"),
       F + ": klucz „gain1” ma wartość \"12,5\"" + wanted + "zysk anteny w dBi, liczbę, np. 12.5."},
      {"gain of a catalogue antenna is checked too", linkText(R"("antenna1": 3, "gain1": true)"),
       F + ": klucz „gain1” ma wartość true" + wanted + "zysk anteny w dBi, liczbę, np. 12.5."},
      {"gain beyond the doubles", linkText(R"("antenna1": 9, "gain1": -1e400)"),
       F + ": liczba -1e400 przy kluczu „gain1” jest poza zakresem liczb (±1.8e308)."},
      {"a number beyond the doubles in an unknown key", linkText(R"("extra": [1, 2E999])"),
       F + ": liczba 2E999 przy kluczu „extra” jest poza zakresem liczb (±1.8e308)."},
      {"distance 0", linkText(R"("distance": 0)"),
       F + ": klucz „distance” ma wartość 0" + wanted +
           "odległość w metrach, liczbę całkowitą od 1 do 100000, albo null (bez odległości)."},
      {"distance too far", linkText(R"("distance": 100001)"),
       F + ": klucz „distance” ma wartość 100001" + wanted +
           "odległość w metrach, liczbę całkowitą od 1 do 100000, albo null (bez odległości)."},
      {"note as a list", linkText(R"("note": ["a"])"),
       F + ": klucz „note” ma wartość […]" + wanted + "tekst w cudzysłowie."},
      {"a site's name as a number", linkText(R"("name1": 5)"),
       F + ": klucz „name1” ma wartość 5" + wanted + "nazwę miejsca, tekst w cudzysłowie."},
      {"a latitude as a map's text", linkText(R"("lat1": "52,2297", "lon1": 21)"),
       F + ": klucz „lat1” ma wartość \"52,2297\"" + wanted + latitude},
      {"a latitude beyond the pole", linkText(R"("lat2": 90.5, "lon2": 21)"),
       F + ": klucz „lat2” ma wartość 90.5" + wanted + latitude},
      {"a longitude beyond the date line", linkText(R"("lat1": 0, "lon1": -180.5)"),
       F + ": klucz „lon1” ma wartość -180.5" + wanted +
           "długość geograficzną w stopniach, liczbę od -180 do 180, albo null (brak "
           "współrzędnych)."},
      {"a latitude without its longitude", linkText(R"("lat1": 52.2297, "name1": "Dach")"),
       F + ": jest klucz „lat1”, a brak klucza „lon1”: miejsce zestawu 1 ma obie współrzędne "
           "albo żadnej."},
      {"a longitude beside a null latitude", linkText(R"("lat2": null, "lon2": 21)"),
       F + ": jest klucz „lon2”, a brak klucza „lat2”: miejsce zestawu 2 ma obie współrzędne "
           "albo żadnej."},
      {"a site's key given twice", linkText(R"("name2": "a", "name2": "b")"),
       F + ": klucz „name2” występuje więcej niż raz."},
  };
  // Each case must throw LinkFileError, and a text that parses fails as accepted. The messages
  // show the order of checks: "a newer version" holds a bad length1 yet gets the version message,
  // and -1e400 inside an unknown key's array is refused, naming that key.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)parseLinkDocument(c.text, "a.zakres");
      ADD_FAILURE() << "accepted";
    } catch (const LinkFileError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  // The file name goes through the same escaping as values, so its control characters appear as
  // \x1B and \x07 in the message.
  try {
    (void)parseLinkDocument("", "\x1B]0;x\x07.zakres");
    ADD_FAILURE() << "accepted";
  } catch (const LinkFileError& error) {
    EXPECT_EQ(std::string(error.what()), "Plik „\\x1B]0;x\\x07.zakres” jest pusty.");
  }
}

// What a script or a later version may write, and what it means.
TEST(ParseLinkDocument, AcceptsWhatAScriptMayWrite) {
  struct Case {
    const char* name;
    std::string text;
    LinkDocument doc;
  };
  // Only top-level keys count, so the length1 of 99 inside "extra" changes nothing. 1e0 and 1E3
  // are whole numbers and read as 1 and 1000. A catalogue antenna's gain of 7 is dropped, leaving
  // the end's default gain. Version 1 passes over lat1, even given twice and once as text.
  const Case cases[] = {
      {"omitted keys take the dialog's defaults", linkText(""), {}},
      {"unknown keys are passed over",
       linkText(
           R"("colour": "red", "extra": {"length1": 99, "format": 1}, "length1": 20, "x": [])"),
       {{{{0, 0, 20, 1}, {}}}, {}, ""}},
      {"whole numbers written with a point or an exponent",
       linkText(R"("length1": 20.0, "device1": 1e0, "distance": 1E3)"),
       {{{{1, 0, 20, 1}, {}}}, 1000, ""}},
      {"null for none",
       linkText(R"("device1": null, "cable2": null, "distance": null)"),
       {{{{kNone, 0, 1, 1}, {0, kNone, 1, 1}}}, {}, ""}},
      {"a catalogue antenna's gain is read and dropped",
       linkText(R"("antenna1": 3, "gain1": 7)"),
       {{{{0, 0, 1, 3}, {}}}, {}, ""}},
      {"a gain written as a whole number",
       linkText(R"("antenna2": 9, "gain2": 12)"),
       {{{{}, typed(12)}}, {}, ""}},
      {"byte-order mark and CRLF",
       "\xEF\xBB\xBF{\r\n\"format\": \"zakresomat-link\",\r\n"
       "\"version\": 1, \"note\": \"x\"\r\n}\r\n",
       {{}, {}, "x"}},
      {"null coordinates are none, a name alone is a site",
       linkText(R"("name1": "Dach", "lat1": null, "lon1": null, "lat2": 52, "lon2": -21)"),
       {{}, {}, "", {{{"Dach", std::nullopt}, {"", GeoPoint{52, -21}}}}}},
      // Version 1 had no sites: such keys were a script's own, and what
      // they held is passed over as any unknown key's, twice or not.
      {"version 1 passes over the site keys it did not have",
       linkText(R"("lat1": "x", "lat1": 1, "name2": 5, "length1": 3)", 1),
       {{{{0, 0, 3, 1}, {}}}, {}, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case must parse without throwing and equal its document field for field.
    const LinkDocument doc = parseLinkDocument(c.text, "a.zakres");
    EXPECT_EQ(doc, c.doc);
  }
}

// The path of a document is there only where both sites have their point.
TEST(LinkFile, SitePathNeedsBothPoints) {
  // sitePath gives nothing until both points are set. The pair then set is the roof-to-mast pair
  // of the path cases, hence 1272 m.
  LinkDocument doc;
  doc.sites[0].point = GeoPoint{52.2297, 21.0122};
  EXPECT_FALSE(sitePath(doc).has_value());
  doc.sites[1].point = GeoPoint{52.2380, 21.0250};
  ASSERT_TRUE(sitePath(doc).has_value());
  EXPECT_EQ(pathLengthText(sitePath(doc)->length, ','), "1272 m");
}

// Each test gets a folder named by the process id and the test's name. SetUp makes it and TearDown
// removes it with its contents, so neither tests nor parallel runs share files.
class ReadLinkFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("zk_link_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Binary mode puts exactly these bytes in the file. The returned path can stand in a case table.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The message readLinkFile throws, empty where it reads the file.
  static std::string messageFor(const std::filesystem::path& path) {
    // readLinkFile gets the bare file name for its messages, and the expected texts quote only
    // that name.
    try {
      (void)readLinkFile(path, path.filename().string());
      return "";
    } catch (const LinkFileError& error) {
      return error.what();
    }
  }

  std::filesystem::path folder_;
};

TEST_F(ReadLinkFile, RefusesWhatIsNoReadableLinkFile) {
  // A small valid link with length1 7, the one that must still read when padded to exactly 1 MiB.
  const std::string valid = linkText(R"("length1": 7)");
  // Padded with blanks to a size, it stays a valid link.
  const auto padded = [&](std::size_t size) {
    // size must be at least valid.size(), or the unsigned subtraction would wrap; each size used
    // here is far larger.
    return valid + std::string(size - valid.size(), ' ');
  };
  // The missing file's message ends in the system's own text for ENOENT.
  const std::string reason = std::generic_category().message(ENOENT);
  // A folder carrying the link's extension, which must be refused as a folder.
  std::filesystem::create_directory(folder_ / "dir.zakres");
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::string message;
  };
  // 2 << 20 is 2 MiB and 1 << 20 is 1 MiB. The limit is inclusive, so 1048576 bytes are read and
  // 1048577 are refused by size before any parsing.
  const Case cases[] = {
      {"missing", folder_ / "missing.zakres",
       "Nie można otworzyć pliku „missing.zakres”: " + reason + "."},
      {"a folder", folder_ / "dir.zakres",
       "Nie można otworzyć pliku „dir.zakres”: to jest folder."},
      {"empty", write("empty.zakres", ""), "Plik „empty.zakres” jest pusty."},
      {"2 MiB, refused before it is parsed", write("big.zakres", padded(2 << 20)),
       "Plik „big.zakres” ma ponad 1 MiB, więc nie jest plikiem łącza."},
      {"one byte over 1 MiB", write("over.zakres", padded((1 << 20) + 1)),
       "Plik „over.zakres” ma ponad 1 MiB, więc nie jest plikiem łącza."},
      {"exactly 1 MiB", write("limit.zakres", padded(1 << 20)), ""},
      {"not JSON", write("photo.zakres", "\xFF\xD8\xFF\xE0"),
       "Plik „photo.zakres” nie jest poprawnym plikiem JSON: błąd w wierszu 1, w kolumnie 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(messageFor(c.path), c.message);
  }
  // The file at exactly the limit reads whole: its length1 of 7 reaches end 1 despite the trailing
  // blanks.
  EXPECT_EQ(readLinkFile(folder_ / "limit.zakres", "limit.zakres").ends[0].length, 7);
}

// Root reads any file, so as root the file is read by a child that has
// given root up for the user nobody.
TEST_F(ReadLinkFile, NamesTheSystemsReasonWithoutReadPermission) {
  // A valid link, so that only the missing permission can make the read fail.
  const std::filesystem::path path = write("secret.zakres", linkText(""));
  // Mode 0 takes every permission from the file, and 0755 on the folder lets a user other than its
  // owner still reach it.
  ASSERT_EQ(::chmod(path.c_str(), 0), 0);
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  const std::string expected =
      "Nie można otworzyć pliku „secret.zakres”: " + std::generic_category().message(EACCES) + ".";
  // Not running as root, the missing permission holds and this process can read the file directly.
  if (::geteuid() != 0) {
    EXPECT_EQ(messageFor(path), expected);
    return;
  }
  // The child sends its message through the pipe, since an assertion in the child would not reach
  // the parent's result.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child writes its message and leaves with _exit, skipping the exit handlers and objects it
  // shares with the parent.
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group is given up before the user, since after setuid to nobody the process may no
    // longer change its group. A failure of either comes back as the message instead.
    std::string message = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0
                              ? messageFor(path)
                              : "cannot become nobody: " + std::string(std::strerror(errno));
    (void)!::write(pipeFds[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  // Reads until end of file, which comes once the child exits, the parent having closed its own
  // write end.
  std::string message;
  char buffer[512];
  for (long got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, got);
  ::close(pipeFds[0]);
  ::waitpid(child, nullptr, 0);
  // A child that could not become nobody skips the test rather than failing it.
  if (message.starts_with("cannot become nobody")) GTEST_SKIP() << message;
  EXPECT_EQ(message, expected);
}

}  // namespace
}  // namespace zakresomat::calc
