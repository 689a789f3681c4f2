#include "calc/plan.h"

#include <array>
#include <cmath>

#include "calc/catalogue.h"
#include "calc/compute.h"
#include "calc/float_error.h"
#include "calc/numtext.h"

namespace zakresomat::calc {

void addToScale(RateScale& scale, ResultText which, const Extended& value) {
  const auto index = static_cast<std::size_t>(which);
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
  static constexpr std::array<std::string_view, kRateCount - 1> kRates{"11 Mb", "5 Mb", "2 Mb",
                                                                       "1 Mb"};
  for (std::size_t i = 0; i < kRates.size(); ++i) {
    if (!scale[i]) return std::nullopt;
    if (distance <= static_cast<double>(*scale[i])) return kRates[i];
  }
  return kOutOfRangeText;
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
  // × 10 and ÷ 10 are correctly rounded; nearbyint keeps ties to even.
  const double tenths = std::nearbyint(metres * 10.0);
  std::string text = numberText(Extended(tenths / 10.0), separator);
  text += " m";
  return text;
}

}  // namespace zakresomat::calc
