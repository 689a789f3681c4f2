#include "calc/plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/catalogue.h"
#include "calc/compute.h"
#include "calc/float_error.h"

namespace zakresomat::calc {

void addToScale(RateScale& scale, ResultText which, const Extended& value) {
  const auto index = static_cast<std::size_t>(which);  // the losses lie past the scale
  if (index < scale.size()) scale[index] = value.roundToInt64();
}

RateScale rateScale(const Link& accepted) {
  Link link = accepted;
  RateScale scale;
  try {
    CalculateResults(
        link, [&](ResultText which, const Extended& value) { addToScale(scale, which, value); });
  } catch (const FloatError&) {
    // The distances formed before the failing step stand; the rest stay empty.
  }
  return scale;
}

std::vector<RatesAtLength> ratesOverLength(const Link& accepted, std::uint8_t setNo) {
  std::vector<RatesAtLength> rates;
  rates.reserve(kMaxCableLength - kMinCableLength + 1);
  Link link = accepted;
  TZestaw& set = setNo == 1 ? link.Zestaw1 : link.Zestaw2;
  for (int length = kMinCableLength; length <= kMaxCableLength; ++length) {
    set.DlugoscKabla = length;
    rates.push_back({length, rateScale(link)});
  }
  return rates;
}

std::optional<std::string_view> rateAtDistance(const RateScale& scale, double distance) {
  const auto metres = [&scale](ResultText which) -> std::optional<double> {
    const auto& value = scale[static_cast<std::size_t>(which)];
    if (!value) return std::nullopt;
    return static_cast<double>(*value);
  };
  constexpr std::array<ResultText, 3> kFaster{ResultText::Rate11Mb, ResultText::Rate5Mb,
                                              ResultText::Rate2Mb};
  for (std::size_t i = 0; i < kFaster.size(); ++i) {
    const auto reach = metres(kFaster[i]);
    if (!reach) return std::nullopt;
    if (distance <= *reach) return kRateNames[i];
  }
  const auto oneMb = metres(ResultText::Rate1Mb);
  const auto stable = metres(ResultText::Maximum);
  const auto outOfRange = metres(ResultText::OutOfRange);
  if (!oneMb || !stable || !outOfRange) return std::nullopt;
  // On long links the maximum range lies a little short of the 1 Mb
  // distance (298 m against 299 m): a stable 1 Mb ends at the nearer one.
  if (distance <= std::min(*oneMb, *stable)) return kRateNames[3];
  return distance < *outOfRange ? kUnstableText : kOutOfRangeText;
}

RateReach rateReach(const RateScale& scale) {
  RateReach reach;
  std::copy_n(scale.begin(), kRateCount, reach.begin());
  auto& oneMb = reach[static_cast<std::size_t>(ResultText::Rate1Mb)];
  const auto& stable = scale[static_cast<std::size_t>(ResultText::Maximum)];
  oneMb = oneMb && stable ? std::optional(std::min(*oneMb, *stable)) : std::nullopt;
  return reach;
}

Clearance clearanceAt(double distance) {
  Clearance c{};
  const double wavelength = kSpeedOfLight / kChannelFrequency;
  c.fresnelRadius = 0.5 * std::sqrt(wavelength * distance);
  c.fresnel60 = kClearFraction * c.fresnelRadius;
  // d² ÷ (8·k·R) with k = 4/3 is 3·d² ÷ (32·R): no rounding of 4/3.
  c.earthBulge = (kEarthFactorDenominator * (distance * distance)) /
                 (8.0 * kEarthFactorNumerator * kEarthRadius);
  c.height = c.fresnel60 + c.earthBulge;
  return c;
}

std::string decimetreText(double metres, char separator) {
  // × 10 is correctly rounded; nearbyint keeps ties to even. The tenths are
  // then written as whole numbers, so no second rounding can creep in.
  const auto tenths = static_cast<std::int64_t>(std::nearbyint(metres * 10.0));
  std::string text = std::to_string(tenths / 10);
  text += separator;
  text += static_cast<char>('0' + tenths % 10);
  text += " m";
  return text;
}

}  // namespace zakresomat::calc
