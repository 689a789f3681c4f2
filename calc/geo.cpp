#include "calc/geo.h"

#include <GeographicLib/DMS.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "calc/plan.h"
#include "calc/quoted.h"

namespace zakresomat::calc {
namespace {

using GeographicLib::DMS;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool isHemisphere(char c) {
  const char l = lower(c);
  return l == 'n' || l == 's' || l == 'e' || l == 'w';
}

// Blanks that web pages and word processors put between and inside
// coordinates; each is read as a plain blank.
constexpr std::array<std::string_view, 4> kWideBlanks{
    "\xC2\xA0",      // U+00A0 no-break space
    "\xE2\x80\x87",  // U+2007 figure space
    "\xE2\x80\x89",  // U+2009 thin space
    "\xE2\x80\xAF",  // U+202F narrow no-break space
};

// The Polish names of the hemispheres, as written after a coordinate
// ("52°13′47″ płn."), with or without their full stop, in any case.
struct HemisphereWord {
  std::string_view word;  // in lower case
  char letter;
};
// clang-format off
constexpr std::array<HemisphereWord, 4> kHemisphereWords{{
    {"płn",  'N'},
    {"płd",  'S'},
    {"wsch", 'E'},
    {"zach", 'W'},
}};
// clang-format on

// The marks that end a component of degrees, minutes or seconds, as far as
// telling where a coordinate written with blanks ends needs them; the
// reading itself is GeographicLib's, which knows more of them. A longer
// mark comes before one it ends with: '' before '.
struct ComponentMark {
  std::string_view text;
  int rank;  // 1 degrees, 2 minutes, 3 seconds
};
// clang-format off
constexpr std::array<ComponentMark, 13> kComponentMarks{{
    {"''",           3},
    {"\"",           3},
    {"\xE2\x80\xB3", 3},  // ″
    {"\xE2\x80\x9D", 3},  // ”
    {"'",            2},
    {"\xE2\x80\xB2", 2},  // ′
    {"\xE2\x80\x99", 2},  // ’
    {"\xC2\xB4",     2},  // ´
    {"\xC2\xB0",     1},  // °
    {"\xC2\xBA",     1},  // º
    {"\xCB\x9A",     1},  // ˚
    {"d",            1},
    {"D",            1},
}};
// clang-format on

// Signs as GeographicLib reads them. It adds up the parts of a text parted
// by signs ("52-30" is 22°), which no map writes and a slip of the finger
// does: a sign may only open a coordinate.
constexpr std::array<std::string_view, 7> kSigns{
    "+",
    "-",
    "\xE2\x80\x90",  // ‐ hyphen
    "\xE2\x80\x91",  // ‑ non-breaking hyphen
    "\xE2\x80\x93",  // – en dash
    "\xE2\x80\x94",  // — em dash
    "\xE2\x88\x92",  // − minus
};

// The text with a plain blank for each of kWideBlanks.
std::string withPlainBlanks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto wide = std::ranges::find_if(
        kWideBlanks, [&](std::string_view blank) { return text.substr(i).starts_with(blank); });
    if (wide == kWideBlanks.end()) {
      out += text[i++];
    } else {
      out += ' ';
      i += wide->size();
    }
  }
  return out;
}

// Whether `word` (lower case) stands at `at`, in any case: ASCII letters and
// ł/Ł fold.
bool wordAt(std::string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = text[at + i];
    const bool capitalL = word[i] == '\x82' && i > 0 && word[i - 1] == '\xC5' && c == '\x81';
    if (lower(c) != word[i] && !capitalL) return false;
  }
  return true;
}

// The Polish hemisphere words as their letters: "47″ płn." -> "47″ N".
std::string withHemisphereLetters(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    if (i == 0 || !isAsciiLetter(text[i - 1])) {
      for (const HemisphereWord& row : kHemisphereWords) {
        if (!wordAt(text, i, row.word)) continue;
        std::size_t end = i + row.word.size();
        if (end < text.size() && text[end] == '.') ++end;
        if (end < text.size() && isAsciiLetter(text[end])) continue;
        out += row.letter;
        i = end;
        replaced = true;
        break;
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

// The text with plain blanks, hemisphere letters, and '.' as its only
// decimal mark: `separator` between two digits becomes '.', unless the text
// holds a '.' already, which then is its decimal mark.
std::string normalised(std::string_view text, char separator) {
  std::string out = withHemisphereLetters(withPlainBlanks(text));
  if (separator != '.' && out.find('.') == std::string::npos) {
    for (std::size_t i = 1; i + 1 < out.size(); ++i) {
      if (out[i] == separator && isDigit(out[i - 1]) && isDigit(out[i + 1])) out[i] = '.';
    }
  }
  return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The component mark that ends a piece of text: 1, 2 or 3, or 0 for none.
int endingRank(std::string_view piece) {
  for (const ComponentMark& mark : kComponentMarks) {
    if (piece.ends_with(mark.text)) return mark.rank;
  }
  return 0;
}

// The coordinates in one part of a text, each without its blanks: a piece
// after a degree or minute mark that ends in the next mark belongs to it
// ("52° 13′ 47″"), and a hemisphere letter standing alone to the
// coordinate before it, or to the one after it where the one before has a
// letter already or there is none ("N 52° E 21°"). Empty where a letter is
// left over.
std::optional<std::vector<std::string>> coordinatesIn(std::string_view part) {
  std::vector<std::string> coordinates;
  bool lettered = false;  // the last coordinate has its hemisphere letter
  bool ended = false;     // ... behind it, so nothing more belongs to it
  char pending = 0;       // a letter standing alone, for the coordinate after it
  std::size_t i = 0;
  while (true) {
    while (i < part.size() && isBlank(part[i])) ++i;
    if (i == part.size()) break;
    const std::size_t start = i;
    while (i < part.size() && !isBlank(part[i])) ++i;
    const std::string_view piece = part.substr(start, i - start);
    if (piece.size() == 1 && isHemisphere(piece[0])) {
      if (pending != 0) return std::nullopt;
      if (!coordinates.empty() && !lettered) {
        coordinates.back() += piece;
        lettered = ended = true;
      } else {
        pending = piece[0];
      }
      continue;
    }
    const bool letterBehind = isHemisphere(piece.back());
    const int rank = endingRank(piece.substr(0, piece.size() - (letterBehind ? 1 : 0)));
    const int last =
        coordinates.empty() || pending != 0 || ended ? 0 : endingRank(coordinates.back());
    if ((last == 1 || last == 2) && rank == last + 1 && isDigit(piece[0])) {
      coordinates.back() += piece;
    } else {
      coordinates.emplace_back(pending != 0 ? std::string(1, pending) : std::string());
      coordinates.back() += piece;
      lettered = pending != 0 || isHemisphere(piece[0]);
      ended = false;
      pending = 0;
    }
    if (letterBehind) lettered = ended = true;
  }
  if (pending != 0) return std::nullopt;
  return coordinates;
}

// A sign anywhere but at the start (after a hemisphere letter there), or
// a minus beside a hemisphere letter. GeographicLib reads "-33°S" as 33°
// north, the two souths cancelling; whoever writes it means south, and
// would be sent to the other side of the equator.
bool signMisplaced(std::string_view coordinate) {
  const bool letter =
      !coordinate.empty() && (isHemisphere(coordinate.front()) || isHemisphere(coordinate.back()));
  std::size_t from = !coordinate.empty() && isHemisphere(coordinate[0]) ? 1 : 0;
  for (const std::string_view sign : kSigns) {
    if (coordinate.substr(from).starts_with(sign)) {
      if (letter && sign != "+") return true;
      from += sign.size();
      break;
    }
  }
  return std::ranges::any_of(kSigns, [&](std::string_view sign) {
    return coordinate.find(sign, from) != std::string_view::npos;
  });
}

// One coordinate decoded by GeographicLib, with the axis its hemisphere
// letter names (DMS::NONE without one); empty where it is no finite
// number of degrees.
struct Decoded {
  double degrees;
  DMS::flag axis;
};

std::optional<Decoded> decode(const std::string& coordinate) {
  if (signMisplaced(coordinate)) return std::nullopt;
  Decoded decoded{};
  try {
    decoded.degrees = DMS::Decode(coordinate, decoded.axis);
  } catch (const GeographicLib::GeographicErr&) {
    return std::nullopt;
  }
  // "nan" and "inf" are numbers to GeographicLib.
  if (!std::isfinite(decoded.degrees)) return std::nullopt;
  decoded.degrees += 0.0;  // "-0" is the equator, not its south side
  return decoded;
}

// The examples the messages give, with the caller's separator.
std::string example(Axis axis, char separator) {
  return axis == Axis::Latitude ? "52" + std::string(1, separator) + "2297 albo 52°13′47″N"
                                : "21" + std::string(1, separator) + "0122 albo 21°0′44″E";
}
std::string pairExample(char separator) {
  const std::string s(1, separator);
  return (separator == ',' ? "52,2297 21,0122" : "52" + s + "2297, 21" + s + "0122") +
         " albo 52°13′47″N 21°0′44″E";
}

std::string name(std::string_view text) { return quoted(text, "„", "”"); }

std::string axisName(Axis axis, bool instrumental) {
  if (axis == Axis::Latitude) return instrumental ? "szerokością" : "szerokość";
  return instrumental ? "długością" : "długość";
}

std::string emptyMessage(std::string_view field, std::string_view wanted, std::string_view ex) {
  return "Pole " + name(field) + " jest puste: wpisz " + std::string(wanted) + ", np. " +
         std::string(ex) + ".";
}

std::string notCoordinate(std::string_view field, std::string_view text, Axis axis,
                          char separator) {
  return "Pole " + name(field) + ": " + name(text) + " nie jest " + axisName(axis, true) +
         " geograficzną. Wpisz ją w stopniach, np. " + example(axis, separator) + ".";
}

std::string otherAxis(std::string_view field, std::string_view text, Axis axis) {
  return axis == Axis::Latitude
             ? "Pole " + name(field) + ": " + name(text) +
                   " to długość geograficzna (E, W), a pole przyjmuje szerokość (N, S)."
             : "Pole " + name(field) + ": " + name(text) +
                   " to szerokość geograficzna (N, S), a pole przyjmuje długość (E, W).";
}

// `text` is the coordinate typed, or where `inPair`, the pair it is one of.
std::string outOfRange(std::string_view field, std::string_view text, Axis axis, bool inPair) {
  return "Pole " + name(field) + ": " + axisName(axis, false) + " geograficzna " +
         (inPair ? "w " : "") + name(text) +
         (axis == Axis::Latitude ? " leży poza zakresem od -90° do 90° (od 90° S do 90° N)."
                                 : " leży poza zakresem od -180° do 180° (od 180° W do 180° E).");
}

bool inRange(double degrees, Axis axis) {
  return std::abs(degrees) <= (axis == Axis::Latitude ? kMaxLatitude : kMaxLongitude);
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The parts of a text parted by ',' or ';': one, or more where it is a list.
std::vector<std::string_view> listParts(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find_first_of(",;", start)) != std::string_view::npos;
       start = at + 1) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The coordinates of a whole text: one for each part of a list, where each
// part holds one, or those of the text's one part.
std::optional<std::vector<std::string>> coordinatesOf(const std::string& text) {
  const std::vector<std::string_view> parts = listParts(text);
  if (parts.size() == 1) return coordinatesIn(parts.front());
  std::vector<std::string> coordinates;
  for (const std::string_view part : parts) {
    auto found = coordinatesIn(part);
    if (!found || found->size() != 1) return std::nullopt;
    coordinates.push_back(std::move(found->front()));
  }
  return coordinates;
}

bool isOtherAxis(DMS::flag flag, Axis axis) {
  return flag == (axis == Axis::Latitude ? DMS::LONGITUDE : DMS::LATITUDE);
}

// A bearing in [0, 360); -0 and 360 as 0.
double bearing(double degrees) {
  double b = std::fmod(degrees, 360.0);
  if (b < 0) b += 360.0;
  if (b >= 360.0) b -= 360.0;
  return b + 0.0;
}

}  // namespace

std::variant<double, std::string> readCoordinate(std::string_view text, Axis axis, char separator,
                                                 std::string_view field) {
  const std::string_view typed = trimmed(text);
  if (typed.empty()) {
    return emptyMessage(field, axisName(axis, false) + " geograficzną w stopniach",
                        example(axis, separator));
  }
  const auto coordinates = coordinatesOf(normalised(typed, separator));
  if (!coordinates || coordinates->size() != 1) return notCoordinate(field, typed, axis, separator);
  const std::optional<Decoded> decoded = decode(coordinates->front());
  if (!decoded) return notCoordinate(field, typed, axis, separator);
  if (isOtherAxis(decoded->axis, axis)) return otherAxis(field, typed, axis);
  if (!inRange(decoded->degrees, axis)) return outOfRange(field, typed, axis, false);
  return decoded->degrees;
}

std::variant<GeoPoint, std::string> readGeoPoint(std::string_view text, char separator,
                                                 std::string_view field) {
  const std::string_view typed = trimmed(text);
  const std::string wanted = "szerokość i długość geograficzną w stopniach";
  if (typed.empty()) return emptyMessage(field, wanted, pairExample(separator));
  const std::string notPair = "Pole " + name(field) + ": " + name(typed) +
                              " nie jest parą współrzędnych geograficznych. Wpisz " + wanted +
                              ", np. " + pairExample(separator) + ".";
  const auto coordinates = coordinatesOf(normalised(typed, separator));
  if (!coordinates || coordinates->size() != 2) return notPair;
  std::array<Decoded, 2> both{};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::optional<Decoded> decoded = decode((*coordinates)[i]);
    if (!decoded) return notPair;
    both[i] = *decoded;
  }
  // As GeographicLib's DecodeLatLon: latitude first, unless a letter says
  // which is which.
  if (both[0].axis == DMS::NONE) {
    both[0].axis = both[1].axis == DMS::LATITUDE ? DMS::LONGITUDE : DMS::LATITUDE;
  }
  if (both[1].axis == DMS::NONE) {
    both[1].axis = both[0].axis == DMS::LATITUDE ? DMS::LONGITUDE : DMS::LATITUDE;
  }
  if (both[0].axis == both[1].axis) {
    return "Pole " + name(field) + ": w " + name(typed) + " obie współrzędne to " +
           (both[0].axis == DMS::LATITUDE ? "szerokości geograficzne (N, S)"
                                          : "długości geograficzne (E, W)") +
           ". Wpisz szerokość i długość, np. " + pairExample(separator) + ".";
  }
  const bool latitudeFirst = both[0].axis == DMS::LATITUDE;
  const Decoded& latitude = both[latitudeFirst ? 0 : 1];
  const Decoded& longitude = both[latitudeFirst ? 1 : 0];
  if (!inRange(latitude.degrees, Axis::Latitude)) {
    return outOfRange(field, typed, Axis::Latitude, true);
  }
  if (!inRange(longitude.degrees, Axis::Longitude)) {
    return outOfRange(field, typed, Axis::Longitude, true);
  }
  return GeoPoint{latitude.degrees, longitude.degrees};
}

std::string coordinateText(double degrees, char separator) {
  assert(std::isfinite(degrees));
  // The fewest digits in fixed notation that name this double; the
  // reader takes no exponent.
  char buffer[400];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::fixed);
  std::string text(buffer, written.ptr);
  std::ranges::replace(text, '.', separator);
  return text;
}

std::string geoPointText(const GeoPoint& point, char separator) {
  return coordinateText(point.latitude, separator) + (separator == ',' ? " " : ", ") +
         coordinateText(point.longitude, separator);
}

SitePath pathBetween(const GeoPoint& end1, const GeoPoint& end2) {
  double length = 0.0;
  double forward1 = 0.0;
  double forward2 = 0.0;
  GeographicLib::Geodesic::WGS84().Inverse(end1.latitude, end1.longitude, end2.latitude,
                                           end2.longitude, length, forward1, forward2);
  // forward2 is the direction the path keeps at end 2, away from end 1.
  return SitePath{length, bearing(forward1), bearing(forward2 + 180.0)};
}

std::optional<int> plannedDistanceOf(double length) {
  const double metres = std::nearbyint(length);
  if (metres < kMinPlannedDistance || metres > kMaxPlannedDistance) return std::nullopt;
  return static_cast<int>(metres);
}

std::string pathLengthText(double metres, char separator) {
  assert(metres >= 0 && metres < 1e15);
  // nearbyint keeps ties to even, as every length this program shows.
  const auto whole = static_cast<std::int64_t>(std::nearbyint(metres));
  if (whole <= kMaxMetresShown) return std::to_string(whole) + " m";
  // Straight from the metres, so that no second rounding creeps in:
  // 12345.4 m is 12,35 km, not 12345 m and then 12,34 km.
  const auto tens = static_cast<std::int64_t>(std::nearbyint(metres / 10.0));
  const std::int64_t hundredths = tens % 100;
  return std::to_string(tens / 100) + separator + static_cast<char>('0' + hundredths / 10) +
         static_cast<char>('0' + hundredths % 10) + " km";
}

std::string azimuthText(double degrees, char separator) {
  assert(degrees >= 0 && degrees < 360);
  auto tenths = static_cast<std::int64_t>(std::nearbyint(degrees * 10.0));
  if (tenths == 3600) tenths = 0;
  return std::to_string(tenths / 10) + separator + static_cast<char>('0' + tenths % 10) + "°";
}

}  // namespace zakresomat::calc
