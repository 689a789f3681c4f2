#pragma once

// Two places on the map: a coordinate read as maps and people write it, and
// the path between two sites on the WGS 84 ellipsoid, with the way each
// antenna must point. GeographicLib does the geodesy and reads degrees,
// minutes and seconds; it stays behind calc/geo.cpp, and nothing outside
// calc/ includes it.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zakresomat::calc {

// A place in degrees of WGS 84, as GPS and web maps give it.
struct GeoPoint {
  double latitude = 0.0;   // north positive, -kMaxLatitude..kMaxLatitude
  double longitude = 0.0;  // east positive, -kMaxLongitude..kMaxLongitude

  friend bool operator==(const GeoPoint&, const GeoPoint&) = default;
};

// Past these a text is refused as out of range; a longitude of 190° is a
// typing error more often than a way of writing -170°.
inline constexpr double kMaxLatitude = 90.0;
inline constexpr double kMaxLongitude = 180.0;

enum class Axis { Latitude, Longitude };

// Reads one coordinate, for a field or a key that holds only a latitude or
// only a longitude: decimal degrees, negative for south and west, or
// degrees, minutes and seconds (GeographicLib's DMS reader: ° ' " and ′ ″
// and their kin, or d, or colons), with an optional hemisphere letter N, S,
// E or W in front or behind, or a Polish "płn.", "płd.", "wsch." or
// "zach." behind. The decimal mark is '.' or `separator` between two
// digits; a text that holds a '.' takes '.' alone, as a map copies it.
// Blanks may stand before a hemisphere and after a degree or minute mark
// followed by its minutes or seconds. A minus beside a hemisphere letter
// is refused, as two souths or wests that GeographicLib would cancel. With
// ',':
//   "52,2297" -> 52.2297        "-33.8688" -> -33.8688
//   "52°13'47\"N" -> 52.22972…  "52° 13′ 47″ płn." -> 52.22972…
//   "21°0′44″W" -> -21.01222…   "S 33°52.128'" -> -33.8688
// Otherwise why not, as one or two Polish sentences that name the field
// (`field`, as the window labels it or the batch tool's key) and quote the
// text: empty, not a coordinate, a hemisphere of the other axis, or out of
// range. "95" for "lat1" ->
//   Pole „lat1”: szerokość geograficzna „95” leży poza zakresem od -90° do
//   90° (od 90° S do 90° N).
std::variant<double, std::string> readCoordinate(std::string_view text, Axis axis, char separator,
                                                 std::string_view field);

// Reads a latitude and a longitude from one text, as a map copies them:
// "52.2297, 21.0122", "52,2297 21,0122" (with ','), "52°13'47\"N
// 21°0'44\"E", "52.2297; 21.0122". Each is read as readCoordinate reads
// one. They are parted by a ',' or ';' that is no decimal mark, or else by
// blanks. Latitude comes first, unless the hemisphere letters say
// otherwise ("21°E 52°N"). A message as readCoordinate's, or that the text
// is no pair of coordinates, or that both are latitudes or both longitudes.
std::variant<GeoPoint, std::string> readGeoPoint(std::string_view text, char separator,
                                                 std::string_view field);

// A coordinate as decimal degrees, with the fewest digits that
// readCoordinate reads back as the same double, and `separator`:
//   52.2297, ',' -> "52,2297"    -33.8688 -> "-33,8688"    0.00001 -> "0,00001"
//   52 + 13/60 + 47/3600 -> "52,22972222222222"
// Precondition: finite.
std::string coordinateText(double degrees, char separator);

// Both, latitude first, as readGeoPoint reads them back: parted by a blank
// where the separator is ',' ("52,2297 21,0122"), otherwise by ", "
// ("52.2297, 21.0122").
std::string geoPointText(const GeoPoint& point, char separator);

// The geodesic between two sites, shortest on the ellipsoid, to within
// nanometres (GeographicLib's Geodesic::WGS84().Inverse).
struct SitePath {
  double length;    // m
  double azimuth1;  // degrees clockwise from geographic north, [0, 360): where end 1's
                    // antenna points to face end 2
  double azimuth2;  // the same for end 2 facing end 1: the path's direction at end 2, turned
                    // by 180°
};

// For two sites at the same place the length is 0 and the azimuths are
// GeographicLib's (180° and 0°), which mean nothing; plannedDistanceOf
// refuses such a path.
SitePath pathBetween(const GeoPoint& end1, const GeoPoint& end2);

// The path's length as the planning window's distance, in whole metres
// (ties to even), where it is one the window takes, kMinPlannedDistance to
// kMaxPlannedDistance (calc/plan.h): 1234.5 -> 1234, 0.4 -> none,
// 100000.4 -> 100000, 100000.6 -> none.
std::optional<int> plannedDistanceOf(double length);

// Up to this many whole metres a path is shown in metres; beyond, in
// kilometres to 0.01, which is what a map shows and what the planner
// needs at that length.
inline constexpr long kMaxMetresShown = 10'000;

// A path length: whole metres, ties to even, up to kMaxMetresShown; beyond
// it kilometres always with two decimals, rounded straight from the metres
// to tens of metres, ties to even:
//   1234.5, ',' -> "1234 m"      10000.4 -> "10000 m"     10000.6 -> "10,00 km"
//   12345.0 -> "12,34 km"        252162.18 -> "252,16 km"
// Precondition: 0 <= metres < 1e15.
std::string pathLengthText(double metres, char separator);

// An azimuth to a tenth of a degree, ties to the even tenth, always with its
// decimal, and 359.95 and above as 0.0, since north is 0°:
//   123.45, ',' -> "123,4°"     7 -> "7,0°"     359.97 -> "0,0°"
// Precondition: 0 <= degrees < 360.
std::string azimuthText(double degrees, char separator);

// How the window, the report and the batch tool label the path. The word
// "geograficzny" matters: a compass shows magnetic north, some 6° away in
// Poland.
inline constexpr std::string_view kPathLengthLabel = "Długość trasy";
inline constexpr std::array<std::string_view, 2> kAzimuthLabels{
    "Azymut geograficzny anteny zestawu 1", "Azymut geograficzny anteny zestawu 2"};

}  // namespace zakresomat::calc
