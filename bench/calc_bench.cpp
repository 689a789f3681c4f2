// Speed of the core: one whole link, the number text and the gain reading,
// and opening a link file beside the Calculate it ends in.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/accept.h"
#include "calc/compute.h"
#include "calc/extended.h"
#include "calc/gain.h"
#include "calc/linkFile.h"
#include "calc/numtext.h"
#include "calc/zestaw.h"

namespace {

using namespace zakresomat::calc;

Link acceptedLink(std::uint8_t kind2, int length2, int cable, int device1) {
  Link link;
  SetChoice set1 = choiceAfterReset(1, kind2 == 2 && device1 == 2 ? 2 : 1);
  SetChoice set2 = choiceAfterReset(2, kind2);
  set1.devicePosition = device1;
  set1.cableLength = set2.cableLength = length2;
  set1.cablePosition = set2.cablePosition = cable;
  acceptSettings(link, set1, set2, ',', [](std::uint8_t) {});
  return link;
}

// Both losses, the budget, the three ranges and all nine texts.
void wholeLink(benchmark::State& state, Link link) {
  std::size_t characters = 0;
  for (auto _ : state) {
    Link l = link;
    CalculateTexts(l, ',', [&](ResultText, const std::string& text) { characters += text.size(); });
  }
  benchmark::DoNotOptimize(characters);
}

// Brevan and 16 m of RG-58 at one end: a budget of about 3.4 dB, so the
// power goes through ln and exp.
void BM_WholeLink_NonIntegralBudget(benchmark::State& state) {
  wholeLink(state, acceptedLink(2, 16, 0, 0));
}
BENCHMARK(BM_WholeLink_NonIntegralBudget);

// Brevan at both ends, 4 m of H-1000: a budget of exactly 25 dB, raised by
// repeated squaring.
void BM_WholeLink_CatalogueIntegralBudget(benchmark::State& state) {
  wholeLink(state, acceptedLink(2, 4, 2, 2));
}
BENCHMARK(BM_WholeLink_CatalogueIntegralBudget);

void BM_NumberText_WholeMetres(benchmark::State& state) {
  const Extended value(std::int64_t{4267});
  for (auto _ : state) benchmark::DoNotOptimize(numberText(value, ','));
}
BENCHMARK(BM_NumberText_WholeMetres);

void BM_NumberText_Loss(benchmark::State& state) {
  const Extended value(20.94);
  for (auto _ : state) benchmark::DoNotOptimize(numberText(value, ','));
}
BENCHMARK(BM_NumberText_Loss);

void BM_ConvertGain(benchmark::State& state) {
  const std::string text = "  12,5  ";
  for (auto _ : state) benchmark::DoNotOptimize(convertGain(text, ','));
}
BENCHMARK(BM_ConvertGain);

void BM_ConvertGain_Exponent(benchmark::State& state) {
  const std::string text = "-1,25e-3";
  for (auto _ : state) benchmark::DoNotOptimize(convertGain(text, ','));
}
BENCHMARK(BM_ConvertGain_Exponent);

// The documentation's example link (docs/examples/link.zakres), as a file:
// what the window reads when it is named on the command line.
const LinkDocument& exampleDocument() {
  static const LinkDocument doc = [] {
    LinkDocument d;
    d.ends[0] = {3, 2, 4, 8, 0.0};
    d.ends[1] = {2, 1, 10, 9, 12.5};
    d.distance = 1200;
    d.note = "Dach hali B, klient: Kowalski, 22.04.2026";
    return d;
  }();
  return doc;
}

// The file read, its link accepted through the settings' OK, then the
// Calculate of BM_WholeLink_ExampleFile: what opening adds is the
// difference of the two.
void BM_OpenLinkFile_Example(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / "zakresomat-bench-link.zakres";
  std::ofstream(path, std::ios::binary) << linkDocumentText(exampleDocument());
  std::size_t characters = 0;
  for (auto _ : state) {
    Link link = acceptDocument(readLinkFile(path, "link.zakres"), ',');
    CalculateTexts(link, ',',
                   [&](ResultText, const std::string& text) { characters += text.size(); });
  }
  benchmark::DoNotOptimize(characters);
  std::filesystem::remove(path);
}
BENCHMARK(BM_OpenLinkFile_Example);

void BM_WholeLink_ExampleFile(benchmark::State& state) {
  wholeLink(state, acceptDocument(exampleDocument(), ','));
}
BENCHMARK(BM_WholeLink_ExampleFile);

}  // namespace
