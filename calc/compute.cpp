#include "calc/compute.h"

#include <array>
#include <cstdint>
#include <limits>

#include "calc/catalogue.h"
#include "calc/numtext.h"

namespace zakresomat::calc {
namespace {

// Each constant is held at the precision the results were laid down with:
// 0.8, 1.1, 1.2 and 2.4875 as the nearest extended value, the base of the
// power as the nearest double (slightly above 1.131). Because 2.4875 is held
// just below its decimal value, 2.4875 x 120 rounds to the even 298.
const Extended& lossFactor() {
  static const Extended value = Extended::nearest("0.8");
  return value;
}
const Extended& connectorLoss() {
  static const Extended value = Extended::nearest("1.1");
  return value;
}
const Extended& rateStep() {
  static const Extended value = Extended::nearest("1.2");
  return value;
}
const Extended& maximumFactor() {
  static const Extended value = Extended::nearest("2.4875");
  return value;
}
constexpr double kPowerBase = 1.131;
// ln of the base, rounded to extended once.
const Extended& lnPowerBase() {
  static const Extended value = Extended::ln(Extended(kPowerBase));
  return value;
}

const Extended kOne(1);
const Extended kFixedLoss(3);               // dB
const Extended kRangeAtZeroBudget(79);      // m
const Extended kInternalAntennaBonus(3.5);  // dB, set 1's gain exactly 1
const Extended kDeviceBonus(0.5);           // dB, set 1's devices 0, 1 and 3
constexpr double kBonusGain = 1.0;

// Exponents up to this magnitude go by repeated squaring.
constexpr double kMaxSquaringExponent = 2147483647.0;

// base^exponent in extended precision. A whole exponent is raised by
// repeated squaring, lowest bit first, which can overflow before the
// reciprocal of a negative power is taken; any other exponent goes through
// e^(exponent x ln base). `lnBase` is ln(base), computed once by the caller.
Extended power(const Extended& base, const Extended& lnBase, const Extended& exponent) {
  if (exponent.isZero()) return kOne;
  if (base.isZero() && exponent > Extended()) return Extended();
  if (exponent.isInteger() && !(exponent > Extended(kMaxSquaringExponent)) &&
      !(exponent < Extended(-kMaxSquaringExponent))) {
    const std::int64_t n = exponent.roundToInt64();
    std::uint64_t m = n < 0 ? static_cast<std::uint64_t>(-n) : static_cast<std::uint64_t>(n);
    Extended result = kOne;
    Extended factor = base;
    while (m != 0) {
      if (m & 1) result = result * factor;
      m >>= 1;
      if (m != 0) factor = factor * factor;
    }
    if (n < 0) result = kOne / result;
    return result;
  }
  return Extended::exp(exponent * lnBase);
}

// A stored range: the extended value rounded to whole metres (ties to even),
// then stored as a double.
double wholeMetres(const Extended& value) { return Extended(value.roundToInt64()).toDouble(); }

TZestaw* setByNumber(Link& link, std::uint8_t setNo) {
  if (setNo == 1) return &link.Zestaw1;
  if (setNo == 2) return &link.Zestaw2;
  return nullptr;
}

}  // namespace

void ComputeLoss(Link& link, std::uint8_t SetNo) {
  TZestaw* set = setByNumber(link, SetNo);
  if (set == nullptr) return;
  Extended x = Extended(static_cast<std::int64_t>(set->DlugoscKabla)) * Extended(set->StrataNaMetr);
  x = x * lossFactor();
  x = x + connectorLoss();
  set->Strata = x.toDouble();
}

void ComputeRange(Link& link) {
  const TZestaw& s1 = link.Zestaw1;
  const TZestaw& s2 = link.Zestaw2;

  // The budget: gains less the plain cable attenuation, less a fixed 3 dB.
  Extended b = Extended(s1.Zysk) + Extended(s2.Zysk);
  b = b - Extended(static_cast<std::int64_t>(s1.DlugoscKabla)) * Extended(s1.StrataNaMetr);
  b = b - Extended(static_cast<std::int64_t>(s2.DlugoscKabla)) * Extended(s2.StrataNaMetr);
  b = b - kFixedLoss;
  double budget = b.toDouble();

  // Only set 1 counts for both bonuses: its internal antenna (gain exactly
  // 1; set 2's internal antenna is 1.01) and its device.
  if (s1.Zysk == kBonusGain) budget = (Extended(budget) + kInternalAntennaBonus).toDouble();
  if (s1.RodzajUrzadzenia < kDevices.size() && kDevices[s1.RodzajUrzadzenia].budgetBonus) {
    budget = (Extended(budget) + kDeviceBonus).toDouble();
  }

  const Extended base(kPowerBase);
  link.Zasieg = wholeMetres(power(base, lnPowerBase(), Extended(budget)) * kRangeAtZeroBudget);
  link.ZasiegOpt = wholeMetres(rateStep() * Extended(link.Zasieg));
  link.ZasiegMax = wholeMetres(maximumFactor() * Extended(link.Zasieg));
}

std::string_view resultLabel(ResultText text) {
  static constexpr std::array<std::string_view, kResultTextCount> kLabels{{
      "Odległość przy 11 Mb",
      "Odległość przy 5 Mb",
      "Odległość przy 2 Mb",
      "Odległość przy 1 Mb",
      "Poza zasięgiem od",
      "Optymalny zasięg zestawu",
      "Maksymalny zasięg zestawu przy stabilnej prędkości 1 Mb",
      "Strata na kablu i złączu, zestaw 1",
      "Strata na kablu i złączu, zestaw 2",
  }};
  return kLabels[static_cast<std::size_t>(text)];
}

std::string rangeText(const Extended& metres, char separator) {
  std::string text = numberText(metres, separator);
  text += " m";
  return text;
}

std::string resultText(ResultText which, const Extended& value, char separator) {
  if (which != ResultText::LossSet1 && which != ResultText::LossSet2) {
    return rangeText(value, separator);
  }
  std::string text = numberText(value, separator);
  text += " dBi";
  return text;
}

void CalculateResults(Link& link, const ValueSink& sink) {
  ComputeLoss(link, 1);
  ComputeLoss(link, 2);
  ComputeRange(link);

  const auto whole = [](double r) { return Extended(Extended(r).roundToInt64()); };
  const auto step = [](double r) { return (rateStep() * Extended(r)).toDouble(); };

  // The rate scale climbs by 1.2 from the base range; the running value is
  // stored as a double at each step. 1 Mb is five steps up, out of range six.
  double r = link.Zasieg;
  sink(ResultText::Rate11Mb, whole(r));
  r = step(r);
  sink(ResultText::Rate5Mb, whole(r));
  r = step(r);
  sink(ResultText::Rate2Mb, whole(r));
  r = step(step(step(r)));
  sink(ResultText::Rate1Mb, whole(r));
  r = step(r);
  sink(ResultText::OutOfRange, whole(r));

  sink(ResultText::Optimal, Extended(link.ZasiegOpt));
  sink(ResultText::Maximum, Extended(link.ZasiegMax));
  sink(ResultText::LossSet1, Extended(link.Zestaw1.Strata));
  sink(ResultText::LossSet2, Extended(link.Zestaw2.Strata));
}

void CalculateTexts(Link& link, char separator, const TextSink& sink) {
  CalculateResults(link, [&](ResultText which, const Extended& value) {
    sink(which, resultText(which, value, separator));
  });
}

}  // namespace zakresomat::calc
