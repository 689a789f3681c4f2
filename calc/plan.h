#pragma once

// Planning a link once its ranges are known: what a longer or shorter cable
// at one end does to the rate scale, and how high both antennas must stand
// for the radio path to clear the ground at mid-path.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/compute.h"
#include "calc/extended.h"
#include "calc/zestaw.h"

namespace zakresomat::calc {

// The rate scale as Calculate forms it, in the order of ResultText: the
// distances of 11, 5, 2 and 1 Mb and where the link falls out of range (the
// first kRateCount, drawn as curves), then the optimal range and the
// maximum range at a stable 1 Mb.
inline constexpr int kRateCount = 5;
inline constexpr int kScaleCount = 7;
using RateScale = std::array<std::optional<std::int64_t>, kScaleCount>;  // whole metres

// The rates of the scale, fastest first, as the results name them.
inline constexpr std::array<std::string_view, 4> kRateNames{"11 Mb", "5 Mb", "2 Mb", "1 Mb"};
// Past a stable 1 Mb the link still carries 1 Mb, but not dependably.
inline constexpr std::string_view kUnstableText = "1 Mb, niestabilnie";
inline constexpr std::string_view kOutOfRangeText = "poza zasięgiem";

// The rate scale of a link as Calculate forms it. A distance after an error
// stays empty: 157 dBi typed at both ends gives the first four and no out
// of range.
RateScale rateScale(const Link& accepted);

// Keeps one result as CalculateResults hands it over: a distance of the
// rate scale goes into `scale` in whole metres, a loss is left out.
// rateScale is built this way; a caller that wants the texts as well gets
// both from one computation. Rate5Mb, 144 -> scale[1] = 144.
void addToScale(RateScale& scale, ResultText which, const Extended& value);

// The rate scale at one cable length of one end.
struct RatesAtLength {
  int length;  // m
  RateScale metres;
};

// The rate scale for every length the settings offer (1 to 40 m) of set
// `setNo`'s cable, the other end as accepted; each is Calculate's own
// result for that length. Precondition: setNo is 1 or 2.
std::vector<RatesAtLength> ratesOverLength(const Link& accepted, std::uint8_t setNo);

// What the link carries `distance` metres away, read as the main window
// reads its results: the fastest of 11, 5 and 2 Mb whose distance reaches
// that far; "1 Mb" as far as both the 1 Mb distance and the maximum range
// at a stable 1 Mb reach; kUnstableText from there to short of the out of
// range distance; kOutOfRangeText from it on. Empty where a distance it
// needs was not formed. For 120, 144, 173, 299 and 358 m, maximum 298 m:
// 150 m -> "2 Mb", 298 m -> "1 Mb", 299 m -> "1 Mb, niestabilnie",
// 358 m -> "poza zasięgiem".
std::optional<std::string_view> rateAtDistance(const RateScale& scale, double distance);

// How far each answer of rateAtDistance holds on a link, for drawing and
// listing the scale: the last metre of 11, 5, 2 and of a stable 1 Mb (the
// nearer of the 1 Mb distance and the maximum range), then the first metre
// out of range; empty where a distance it needs was not formed. Between
// the stable 1 Mb and the out of range lies kUnstableText.
//   120, 144, 173, 299, 358 m, maximum 298 m -> 120, 144, 173, 298, 358
using RateReach = std::array<std::optional<std::int64_t>, kRateCount>;
RateReach rateReach(const RateScale& scale);

// The planned length of a link, in whole metres: 1 m to 100 km, as far as
// any 2.4 GHz link of this kind is planned.
inline constexpr int kMinPlannedDistance = 1;
inline constexpr int kMaxPlannedDistance = 100'000;

// The radio path of a link `distance` metres long on channel 6 (2.437 GHz),
// at mid-path, in metres:
struct Clearance {
  double fresnelRadius;  // the first Fresnel zone's radius, ½·√(λ·d), λ = c ÷ f
  double fresnel60;      // the 60 % of it that must stay clear
  double earthBulge;     // how far the earth rises into the path, d² ÷ (8·k·R)
  double height;         // fresnel60 + earthBulge: how far above the highest
                         // obstacle at mid-path the line of sight must run
};
// Only + - × ÷ and √ of doubles, each correctly rounded, so every platform
// gives the same bits: 10 km -> 17.537, 10.522, 1.4715, 11.994.
// Precondition: distance >= 0.
Clearance clearanceAt(double distance);

inline constexpr int kChannel = 6;                    // mid-band
inline constexpr double kChannelFrequency = 2.437e9;  // Hz, channel 6
inline constexpr double kSpeedOfLight = 299792458.0;  // m/s
inline constexpr double kEarthRadius = 6371000.0;     // m
// The effective earth radius factor k = 4/3 of a standard atmosphere.
inline constexpr double kEarthFactorNumerator = 4.0;
inline constexpr double kEarthFactorDenominator = 3.0;
inline constexpr double kClearFraction = 0.6;

// A height to the tenth of a metre (ties to the even tenth), always with
// its one decimal, so that a whole height does not read as rounded to the
// metre: 17.537 -> "17,5 m", 11.994 -> "12,0 m", 0.0147 -> "0,0 m".
// Precondition: 0 <= metres < 1e15, far beyond any height of a path.
std::string decimetreText(double metres, char separator);

}  // namespace zakresomat::calc
