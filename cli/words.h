#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/compute.h"
#include "calc/geo.h"
#include "calc/linkFile.h"

namespace zakresomat::cli {

// One end of a link as written on a line: `device1=2 cable1=none ...`.
// Omitted keys take the settings dialog's defaults.
struct SetWords {
  int device = 0;                        // a device position, or calc::kNoSelection for `none`
  int cable = 0;                         // a cable position, or calc::kNoSelection
  int length = 1;                        // m
  int antenna = 1;                       // antenna kind
  std::optional<std::string_view> gain;  // the typed gain, for "Inna"; a view into the words
};

// The planned length of the link, for the `distance` key: whole metres,
// calc::kMinPlannedDistance to calc::kMaxPlannedDistance.
inline constexpr int kNoDistance = 0;  // the key not given

// Where one end of the link stands: `name1=... lat1=... lon1=...`.
struct SiteWords {
  std::optional<std::string_view> name;  // a view into the words, as a gain's text
  std::optional<double> latitude;        // degrees, as calc::readCoordinate reads them
  std::optional<double> longitude;
};

struct LinkWords {
  std::array<SetWords, 2> sets;
  int distance = kNoDistance;  // m
  std::array<SiteWords, 2> sites;
  // With both sites whole, the path between them; `distance` is then its
  // length in whole metres.
  std::optional<calc::SitePath> path;
};

// What a key's value is.
enum class KeyKind { Whole, Gain, Latitude, Longitude, Name };

// A key of the line format, named without its set digit. The whole-number
// keys take their ranges from the catalogue; the others have no field here.
struct KeyRule {
  std::string_view stem;  // "device"
  KeyKind kind;
  int SetWords::*field;       // a whole-number key of each set, with its digit; nullptr otherwise
  int LinkWords::*linkField;  // a key of the whole link, without a digit; nullptr otherwise
  int min;
  int max;
  bool noneAllowed;     // `none`: no list entry selected
  std::string meaning;  // "a length of 1 to 40 m": what the key takes
};

// device, cable, length, antenna, gain, distance, name, lat, lon: in this
// order.
inline constexpr std::size_t kKeyCount = 9;
const std::array<KeyRule, kKeyCount>& keyRules();

// Reads blank-separated key=value words over `start`, the defaults or a
// link file's link. A value in double quotes may hold blanks
// (name1="Dach hali B"), but no double quote. On a malformed line, the
// sentence that says which key is wrong, without the line number: a
// coordinate that `separator` does not read (calc::readCoordinate's Polish
// sentence, naming the key), a site with one of its coordinates alone, the
// `distance` key beside two whole sites, whose path is the distance, or
// sites whose path is no distance the planning window takes (1 m to
// 100 km). The texts of the result are views into `line`, or where no word
// gives one, into what `start` views.
std::variant<LinkWords, std::string> parseLink(std::string_view line, char separator,
                                               const LinkWords& start = {});

// The same for the words of a command line, each a word as it is, blanks
// and all (the shell's quotes have made it one), or in double quotes as
// on a line. The texts of the result are views into `words` or `start`.
std::variant<LinkWords, std::string> parseWords(std::span<const std::string> words, char separator,
                                                const LinkWords& start = {});

// A range table: the words of `--table`, where a whole-number key may take
// a range A..B or a list A,B,C. Each such key is a column; its values vary
// over every combination, the last column fastest.
struct TableColumn {
  std::string key;  // "antenna2"
  const KeyRule* rule;
  int set;                  // 0 or 1
  std::vector<int> values;  // in the order written
};

struct TableWords {
  LinkWords fixed;  // every key that does not vary
  std::vector<TableColumn> columns;
  std::size_t rows = 1;
};

// The most rows one table may have.
inline constexpr std::size_t kMaxTableRows = 1'000'000;

// Empty words are skipped; the keys not given are `start`'s. On a
// malformed word, a range or list given to a gain or a coordinate (which
// are the same in every row; `separator` tells a gain "12,5" or a
// latitude "52,2297" from a list), a table of more than kMaxTableRows
// rows, or what parseLink refuses, the sentence that says why.
std::variant<TableWords, std::string> parseTable(std::span<const std::string> words, char separator,
                                                 const LinkWords& start = {});

// The link of table row `row` (0 .. rows-1), and the values of its columns.
LinkWords tableRow(const TableWords& table, std::size_t row, std::vector<int>& columnValues);

// Input quoted in a message between plain quotes, made safe as calc::quoted
// makes it: "a\x1B]0;x\x07" -> "\"a\\x1B]0;x\\x07\"",
// "\xEF\xBB\xBFx" (U+FEFF x) -> "\"\\xEF\\xBB\\xBFx\"".
std::string quotedInput(std::string_view text);

// What a distance adds to the nine results: the rate that reaches that far,
// and how the radio path must clear the ground at mid-path. With ',', on a
// link whose rate scale is 120, 144, 173, 299 and 358 m:
// 150 m -> "2 Mb", "2,1 m", "1,3 m"; 1000 m -> "poza zasięgiem", "5,5 m", "3,3 m".
struct DistanceTexts {
  std::string rate;             // "11 Mb", or calc::kOutOfRangeText
  std::string fresnelRadius;    // the first Fresnel zone's radius
  std::string clearanceHeight;  // how far above the highest obstacle both antennas stand
};

// What both sites add: the path's length and each antenna's azimuth. With
// ',': "1272 m", "43,4°", "223,4°".
struct PathTexts {
  std::string length;    // calc::pathLengthText
  std::string azimuth1;  // calc::azimuthText
  std::string azimuth2;
};

// A link file's link as words: its sets, its sites and its distance, which
// the path replaces where both sites are whole. A typed gain is the text
// the settings dialog shows for it with `separator`, kept in `gainTexts`;
// the result views them and the document's site names.
LinkWords linkWordsOf(const calc::LinkDocument& doc, char separator,
                      std::array<std::string, 2>& gainTexts);

// Accepts the link as the settings dialog's OK would on a fresh window: the
// link, or why OK refuses it, as the user reads it: the dialog's message
// for the first set whose gain does not convert, or "Floating point
// overflow.".
std::variant<calc::Link, std::string> acceptLink(const LinkWords& link, char separator);

// How the computation of a link ended.
struct Computed {
  std::optional<DistanceTexts> atDistance;  // with a distance, once all nine stand
  std::optional<PathTexts> path;            // with both sites, whatever else happens
  std::optional<std::string> error;         // what ended it, as the user reads it
};

// Accepts the link (acceptLink), then runs Calculate: each text goes to
// `sink` as soon as it is formed. The error that ended it is acceptLink's,
// or "Invalid floating point operation." or the like.
Computed computeLink(const LinkWords& link, char separator, const calc::TextSink& sink);

}  // namespace zakresomat::cli
