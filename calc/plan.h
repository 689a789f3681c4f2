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

// The rate scale: 11, 5, 2 and 1 Mb, then where the link falls out of range,
// in the order of ResultText.
inline constexpr int kRateCount = 5;
using RateScale = std::array<std::optional<std::int64_t>, kRateCount>;  // whole metres

// The rate scale of a link as Calculate forms it. A distance after an error
// stays empty: 157 dBi typed at both ends gives the first four and no out
// of range.
RateScale rateScale(const Link& accepted);

// Keeps one result as CalculateResults hands it over: a distance of the
// rate scale goes into `scale` in whole metres, any other result is left
// out. rateScale is built this way; a caller that wants the texts as well
// gets both from one computation. Rate5Mb, 144 -> scale[1] = 144.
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

// The highest rate whose distance reaches `distance` metres: "11 Mb", "5 Mb",
// "2 Mb" or "1 Mb", and kOutOfRangeText past the 1 Mb distance. Empty where
// a distance it needs was not formed. For 120, 144, 173, 299, 358 m:
// 150 m -> "2 Mb", 299 m -> "1 Mb", 300 m -> "poza zasięgiem".
std::optional<std::string_view> rateAtDistance(const RateScale& scale, double distance);
inline constexpr std::string_view kOutOfRangeText = "poza zasięgiem";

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

inline constexpr double kChannelFrequency = 2.437e9;  // Hz, channel 6, mid-band
inline constexpr double kSpeedOfLight = 299792458.0;  // m/s
inline constexpr double kEarthRadius = 6371000.0;     // m
// The effective earth radius factor k = 4/3 of a standard atmosphere.
inline constexpr double kEarthFactorNumerator = 4.0;
inline constexpr double kEarthFactorDenominator = 3.0;
inline constexpr double kClearFraction = 0.6;

// A height in whole decimetres (ties to even) as text with " m":
// 17.537 -> "17,5 m", 11.994 -> "12 m", 0.0147 -> "0 m".
std::string decimetreText(double metres, char separator);

}  // namespace zakresomat::calc
