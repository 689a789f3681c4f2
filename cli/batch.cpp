#include "cli/batch.h"

#include <charconv>
#include <cstring>

#include "calc/accept.h"
#include "calc/catalogue.h"
#include "calc/float_error.h"
#include "calc/gain.h"
#include "calc/zestaw.h"

namespace zakresomat::cli {
namespace {

using calc::ResultText;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A whole number from `min` to `max`, or `none` where that is allowed.
std::optional<int> wholeNumber(std::string_view value, int min, int max, bool noneAllowed) {
  if (noneAllowed && value == "none") return calc::kNoSelection;
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < min || number > max) {
    return std::nullopt;
  }
  return number;
}

struct KeyRule {
  std::string_view name;  // without the set number
  int min;
  int max;
  bool noneAllowed;
  const char* meaning;
};

constexpr std::array<KeyRule, 4> kNumberKeys{{
    {"device",  0, 4,                      true,  "a device position 0 to 4 or none"},
    {"cable",   0, 2,                      true,  "a cable position 0 to 2 or none"},
    {"length",  calc::kMinCableLength, calc::kMaxCableLength, false, "a length of 1 to 40 m"},
    {"antenna", 1, 9,                      false, "an antenna kind 1 to 9"},
}};

int& fieldOf(SetWords& set, std::size_t keyIndex) {
  switch (keyIndex) {
    case 0: return set.device;
    case 1: return set.cable;
    default: return set.length;
  }
}

}  // namespace

std::variant<LinkWords, std::string> parseLink(std::string_view line) {
  LinkWords link;
  std::array<bool, 10> seen{};  // five keys per set
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    const std::string_view word = line.substr(start, i - start);

    const std::size_t equals = word.find('=');
    if (equals == std::string_view::npos || equals == 0) {
      return "the word " + quoted(word) + " is not key=value";
    }
    const std::string_view key = word.substr(0, equals);
    const std::string_view value = word.substr(equals + 1);
    const char setDigit = key.back();
    const std::string_view stem = key.substr(0, key.size() - 1);
    if (setDigit != '1' && setDigit != '2') return "unknown key " + quoted(key);
    SetWords& set = link.sets[setDigit - '1'];
    const std::size_t setOffset = setDigit == '1' ? 0 : 5;

    std::size_t keyIndex = kNumberKeys.size();
    for (std::size_t k = 0; k < kNumberKeys.size(); ++k) {
      if (kNumberKeys[k].name == stem) keyIndex = k;
    }
    if (keyIndex == kNumberKeys.size() && stem != "gain") return "unknown key " + quoted(key);
    bool& already = seen[setOffset + (stem == "gain" ? 4 : keyIndex)];
    if (already) return "the key " + quoted(key) + " is given twice";
    already = true;

    if (stem == "gain") {
      set.gain = std::string(value);
      continue;
    }
    const KeyRule& rule = kNumberKeys[keyIndex];
    const std::optional<int> number = wholeNumber(value, rule.min, rule.max, rule.noneAllowed);
    if (!number) {
      return "the key " + quoted(key) + " takes " + rule.meaning + ", not " + quoted(value);
    }
    if (keyIndex == 3) {
      set.antenna = static_cast<std::uint8_t>(*number);
    } else {
      fieldOf(set, keyIndex) = *number;
    }
  }
  for (int n = 0; n < 2; ++n) {
    const SetWords& set = link.sets[n];
    if (set.antenna == calc::kTypedGainKind && !set.gain) {
      const std::string digit(1, static_cast<char>('1' + n));
      return "the key \"gain" + digit + "\" is required with antenna" + digit + "=9";
    }
  }
  return link;
}

std::optional<std::string> computeLink(const LinkWords& words, char separator,
                                       const calc::TextSink& sink) {
  calc::Link link;
  std::array<calc::SetChoice, 2> choices;
  for (int n = 0; n < 2; ++n) {
    const SetWords& set = words.sets[n];
    calc::SetChoice& choice = choices[n];
    choice = calc::choiceAfterReset(static_cast<std::uint8_t>(n + 1), set.antenna);
    if (set.gain) choice.gainText = *set.gain;
    choice.devicePosition = set.device;
    choice.cableLength = set.length;
    choice.cablePosition = set.cable;
  }
  // The dialog shows set 1's message before anything set 2 raises, so the
  // first bad gain text is the first failure even when set 2 overflows.
  std::uint8_t firstBad = 0;
  try {
    const bool accepted = calc::acceptSettings(link, choices[0], choices[1], separator,
                                               [&](std::uint8_t setNo) {
                                                 if (firstBad == 0) firstBad = setNo;
                                               });
    if (!accepted) return std::string(calc::badGainMessage(firstBad));
    calc::CalculateTexts(link, separator, sink);
  } catch (const calc::FloatError& error) {
    if (firstBad != 0) return std::string(calc::badGainMessage(firstBad));
    return error.reportText();
  }
  return std::nullopt;
}

int runBatch(std::FILE* in, std::FILE* out, char separator) {
  constexpr std::size_t kChunk = 1 << 16;
  std::string pending;   // input not yet cut into lines
  std::string output;
  output.reserve(2 * kChunk);
  int status = 0;
  long lineNo = 0;

  const auto handleLine = [&](std::string_view line) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto parsed = parseLink(line);
    if (auto* message = std::get_if<std::string>(&parsed)) {
      output += "error: line " + std::to_string(lineNo) + ": " + *message + ".\n";
      status = 1;
      return;
    }
    bool first = true;
    const auto error = computeLink(std::get<LinkWords>(parsed), separator,
                                   [&](ResultText, const std::string& text) {
                                     if (!first) output += '\t';
                                     first = false;
                                     output += text;
                                   });
    if (error) {
      if (!first) output += '\t';
      output += "error: " + *error;
      status = 1;
    }
    output += '\n';
  };

  char buffer[kChunk];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    pending.append(buffer, got);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      handleLine(std::string_view(pending).substr(start, end - start));
    }
    pending.erase(0, start);
    if (output.size() >= kChunk) {
      std::fwrite(output.data(), 1, output.size(), out);
      output.clear();
    }
  }
  if (!pending.empty()) handleLine(pending);
  std::fwrite(output.data(), 1, output.size(), out);
  std::fflush(out);
  return status;
}

}  // namespace zakresomat::cli
