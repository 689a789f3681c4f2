#include "cli/words.h"

#include <algorithm>
#include <functional>

#include "calc/accept.h"
#include "calc/catalogue.h"
#include "calc/float_error.h"
#include "calc/gain.h"
#include "calc/geo.h"
#include "calc/plan.h"
#include "calc/quoted.h"
#include "calc/zestaw.h"

namespace zakresomat::cli {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

constexpr std::string_view kNone = "none";
constexpr std::string_view kRangeMark = "..";
constexpr char kStepMark = '/';
constexpr char kListMark = ',';
constexpr char kQuote = '"';

std::string from(int min, int max) { return std::to_string(min) + " to " + std::to_string(max); }

std::array<KeyRule, kKeyCount> makeRules() {
  using calc::kAntennas;
  using calc::kCables;
  using calc::kDevices;
  const int firstDevice = kDevices.front().position;
  const int lastDevice = kDevices.back().position;
  const int firstCable = kCables.front().position;
  const int lastCable = kCables.back().position;
  const int firstKind = kAntennas.front().kind;
  const int lastKind = kAntennas.back().kind;
  using enum KeyKind;
  // clang-format off
  return {{
      {"device",   Whole, &SetWords::device,  nullptr, firstDevice, lastDevice, true,
       "a device position " + from(firstDevice, lastDevice) + " or none"},
      {"cable",    Whole, &SetWords::cable,   nullptr, firstCable, lastCable, true,
       "a cable position " + from(firstCable, lastCable) + " or none"},
      {"length",   Whole, &SetWords::length,  nullptr, calc::kMinCableLength,
       calc::kMaxCableLength, false,
       "a length of " + from(calc::kMinCableLength, calc::kMaxCableLength) + " m"},
      {"antenna",  Whole, &SetWords::antenna, nullptr, firstKind, lastKind, false,
       "an antenna kind " + from(firstKind, lastKind)},
      {"gain",     Gain,  nullptr,            nullptr, 0, 0, false, "the typed gain"},
      {"distance", Whole, nullptr, &LinkWords::distance, calc::kMinPlannedDistance,
       calc::kMaxPlannedDistance, false,
       "a distance of " + from(calc::kMinPlannedDistance, calc::kMaxPlannedDistance) + " m"},
      {"name",     Name,      nullptr, nullptr, 0, 0, false, "the site's name"},
      {"lat",      Latitude,  nullptr, nullptr, 0, 0, false, "the site's latitude"},
      {"lon",      Longitude, nullptr, nullptr, 0, 0, false, "the site's longitude"},
  }};
  // clang-format on
}

// Digits alone, as a number, with any number of leading zeros:
// "0000040" -> 40, "4a" -> nothing, "" -> nothing.
std::optional<int> digitsValue(std::string_view text) {
  // Every range and step is small: a number of more significant digits is
  // out of it anyway, so it is refused before it can overflow.
  constexpr std::size_t kMaxDigits = 6;
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
  const std::string_view digits = text.substr(first);
  if (digits.size() > kMaxDigits) return std::nullopt;
  int number = 0;
  for (const char c : digits) number = number * 10 + (c - '0');
  return number;
}

// A whole number within the rule's range, or `none` where the rule allows it.
std::optional<int> wholeNumber(std::string_view value, const KeyRule& rule) {
  if (rule.noneAllowed && value == kNone) return calc::kNoSelection;
  const std::optional<int> number = digitsValue(value);
  if (!number || *number < rule.min || *number > rule.max) return std::nullopt;
  return number;
}

std::string badValue(std::string_view key, const KeyRule& rule, std::string_view value) {
  return "the key " + quotedInput(key) + " takes " + rule.meaning + ", not " + quotedInput(value);
}

// `none` names no position, so it bounds no range; `end` is "begin" or "end".
std::string noneBoundsRange(std::string_view key, std::string_view end) {
  return "none cannot " + std::string(end) + " a range: the key " + quotedInput(key) +
         " takes none alone or in a list";
}

// A word split into its key and value, with the key's rule and set.
struct Word {
  std::string_view key;
  std::string_view value;
  std::size_t rule;  // index into keyRules()
  int set;           // 0 or 1; 0 for a key of the whole link
};

// Where a whole-number key's value goes; nullptr for the other keys.
int* slotOf(LinkWords& link, const KeyRule& rule, int set) {
  if (rule.field != nullptr) return &(link.sets[set].*rule.field);
  if (rule.linkField != nullptr) return &(link.*rule.linkField);
  return nullptr;
}

// The common case without a string in sight: a known key and its value.
std::optional<Word> matchWord(std::string_view word) {
  std::size_t equals = 0;
  while (equals < word.size() && word[equals] != '=') ++equals;
  if (equals == 0 || equals == word.size()) return std::nullopt;
  const std::string_view key = word.substr(0, equals);
  const char last = key.back();
  const bool setDigit = last == '1' || last == '2';
  const std::string_view stem = setDigit ? key.substr(0, key.size() - 1) : key;
  const auto& rules = keyRules();
  for (std::size_t r = 0; r < rules.size(); ++r) {
    const KeyRule& rule = rules[r];
    if (rule.stem.size() == stem.size() && rule.stem[0] == stem[0] &&
        (rule.linkField == nullptr) == setDigit && rule.stem == stem) {
      return Word{key, word.substr(equals + 1), r, setDigit ? last - '1' : 0};
    }
  }
  return std::nullopt;
}

// Why matchWord refused a word.
std::string wordError(std::string_view word) {
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return "the word " + quotedInput(word) + " is not key=value";
  }
  return "unknown key " + quotedInput(word.substr(0, equals));
}

// Where the word that begins at `start` of a line ends: at a blank, but
// a value that opens with a double quote runs to its closing quote, blanks
// and all, or to the line's last word where none closes it.
std::size_t wordEnd(std::string_view line, std::size_t start) {
  // By hand: find_first_of looks each byte up in the set with a call of
  // its own, which a batch of long lines feels.
  std::size_t i = start;
  while (i < line.size() && !isBlank(line[i]) && line[i] != '=') ++i;
  if (i + 1 < line.size() && line[i] == '=' && line[i + 1] == kQuote) {
    i = line.find(kQuote, i + 2);
    if (i == std::string_view::npos) {
      i = line.size();
      while (isBlank(line[i - 1])) --i;
      return i;
    }
  }
  while (i < line.size() && !isBlank(line[i])) ++i;
  return i;
}

// A value in double quotes as what they hold; a value that opens a quote
// must close it at its end, with none inside.
std::optional<std::string> unquote(Word& word) {
  if (word.value.empty() || word.value.front() != kQuote) return std::nullopt;
  const std::string_view inside = word.value.substr(1);
  if (inside.empty() || inside.find(kQuote) != inside.size() - 1) {
    return "the value " + quotedInput(word.value) + " of the key " + quotedInput(word.key) +
           " opens a double quote that its end does not close";
  }
  word.value = inside.substr(0, inside.size() - 1);
  return std::nullopt;
}

std::variant<Word, std::string> splitWord(std::string_view text) {
  std::optional<Word> word = matchWord(text);
  if (!word) return wordError(text);
  if (auto message = unquote(*word)) return std::move(*message);
  return *word;
}

calc::Axis axisOf(KeyKind kind) {
  return kind == KeyKind::Latitude ? calc::Axis::Latitude : calc::Axis::Longitude;
}

// A gain and a coordinate are one value for every row of a table. A value
// with the marks of a range or a list that is no such value in `separator`
// ("1..5", or "1,5" with '.') is refused as what it looks like, rather
// than failing alike in every row; with ',' as the separator, "12,5" is a
// gain and "52,2297" a latitude.
std::optional<std::string> rangeOrList(const Word& word, KeyKind kind, char separator) {
  const bool range = word.value.find(kRangeMark) != std::string_view::npos;
  const bool list = word.value.find(kListMark) != std::string_view::npos;
  if (!range && !list) return std::nullopt;
  if (kind == KeyKind::Gain) {
    try {
      if (calc::convertGain(word.value, separator)) return std::nullopt;
    } catch (const calc::FloatError&) {
      return std::nullopt;  // a number, only too large: each row says so
    }
  } else if (std::holds_alternative<double>(
                 calc::readCoordinate(word.value, axisOf(kind), separator, word.key))) {
    return std::nullopt;
  }
  return "the key " + quotedInput(word.key) + " takes one " +
         (kind == KeyKind::Gain ? "gain" : "coordinate") + " for every row, not the " +
         (range ? "range " : "list ") + quotedInput(word.value);
}

using Seen = std::array<std::array<bool, kKeyCount>, 2>;

// Marks a key as given; the sentence when it was given before.
std::optional<std::string> markSeen(Seen& seen, const Word& word) {
  bool& already = seen[word.set][word.rule];
  if (already) return "the key " + quotedInput(word.key) + " is given twice";
  already = true;
  return std::nullopt;
}

// Takes one key=value into `link`.
std::optional<std::string> takeWord(LinkWords& link, const Word& word, char separator) {
  const KeyRule& rule = keyRules()[word.rule];
  SiteWords& site = link.sites[word.set];
  switch (rule.kind) {
    case KeyKind::Whole: {
      const std::optional<int> number = wholeNumber(word.value, rule);
      if (!number) return badValue(word.key, rule, word.value);
      *slotOf(link, rule, word.set) = *number;
      return std::nullopt;
    }
    case KeyKind::Gain:
      link.sets[word.set].gain = word.value;
      return std::nullopt;
    case KeyKind::Name:
      site.name = word.value;
      return std::nullopt;
    case KeyKind::Latitude:
    case KeyKind::Longitude: {
      auto read = calc::readCoordinate(word.value, axisOf(rule.kind), separator, word.key);
      if (auto* message = std::get_if<std::string>(&read)) return std::move(*message);
      (rule.kind == KeyKind::Latitude ? site.latitude : site.longitude) = std::get<double>(read);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// The index of the rule of a key's stem.
std::size_t ruleOf(std::string_view stem) {
  const auto& rules = keyRules();
  return static_cast<std::size_t>(std::ranges::find(rules, stem, &KeyRule::stem) - rules.begin());
}

// Once every word is taken: a site has both coordinates or neither, and
// with both sites whole their path is the distance, which no `distance`
// word may then give too. The path is found again only where a word moved
// a site.
std::optional<std::string> finishSites(LinkWords& link, const Seen& seen, char separator) {
  static const std::size_t lat = ruleOf("lat");
  static const std::size_t lon = ruleOf("lon");
  static const std::size_t distance = ruleOf("distance");
  bool moved = false;
  for (int n = 0; n < 2; ++n) {
    const SiteWords& site = link.sites[n];
    if (site.latitude.has_value() != site.longitude.has_value()) {
      const std::string digit(1, static_cast<char>('1' + n));
      const bool latitude = site.latitude.has_value();
      return "the key \"" + std::string(latitude ? "lat" : "lon") + digit + "\" needs \"" +
             (latitude ? "lon" : "lat") + digit + "\": a site takes both coordinates";
    }
    moved = moved || seen[n][lat] || seen[n][lon];
  }
  const auto& [site1, site2] = link.sites;
  if (!site1.latitude || !site2.latitude) {
    link.path.reset();
    return std::nullopt;
  }
  if (seen[0][distance]) {
    return std::string(
        "the key \"distance\" cannot be given with both sites: the path between them is the "
        "distance");
  }
  if (moved || !link.path) {
    link.path =
        calc::pathBetween({*site1.latitude, *site1.longitude}, {*site2.latitude, *site2.longitude});
  }
  const std::optional<int> metres = calc::plannedDistanceOf(link.path->length);
  if (!metres) {
    return "the sites are " + calc::pathLengthText(link.path->length, separator) +
           " apart: a path takes " + from(calc::kMinPlannedDistance, calc::kMaxPlannedDistance) +
           " m, as distance does";
  }
  link.distance = *metres;
  return std::nullopt;
}

// "Inna" needs its gain text.
std::optional<std::string> missingGain(int setIndex) {
  const std::string digit(1, static_cast<char>('1' + setIndex));
  return "the key \"gain" + digit + "\" is required with antenna" + digit + "=" +
         std::to_string(calc::kTypedGainKind);
}

// What every link needs once its words are taken.
std::optional<std::string> finishLink(LinkWords& link, const Seen& seen, char separator) {
  for (int n = 0; n < 2; ++n) {
    if (link.sets[n].antenna == calc::kTypedGainKind && !link.sets[n].gain) return missingGain(n);
  }
  return finishSites(link, seen, separator);
}

// The words `next` hands over, one by one, taken over `start`.
template <typename NextWord>
std::variant<LinkWords, std::string> parseWordsOf(const NextWord& next, char separator,
                                                  const LinkWords& start) {
  LinkWords link = start;
  Seen seen{};
  while (const std::optional<std::string_view> text = next()) {
    if (text->empty()) continue;
    std::optional<Word> word = matchWord(*text);
    if (!word) return wordError(*text);
    if (auto message = unquote(*word)) return std::move(*message);
    if (auto message = markSeen(seen, *word)) return std::move(*message);
    if (auto message = takeWord(link, *word, separator)) return std::move(*message);
  }
  if (auto message = finishLink(link, seen, separator)) return std::move(*message);
  return link;
}

// Each result as Calculate forms it: its text to the sink, and a distance of
// the rate scale into `scale` where one is wanted. Handed over by reference,
// so std::function holds it without allocating for every link.
struct ResultTaker {
  const calc::TextSink& sink;
  char separator;
  calc::RateScale* scale;  // nullptr: no scale wanted

  void operator()(calc::ResultText which, const calc::Extended& value) const {
    if (scale != nullptr) calc::addToScale(*scale, which, value);
    sink(which, calc::resultText(which, value, separator));
  }
};

}  // namespace

const std::array<KeyRule, kKeyCount>& keyRules() {
  static const std::array<KeyRule, kKeyCount> rules = makeRules();
  return rules;
}

std::variant<LinkWords, std::string> parseLink(std::string_view line, char separator,
                                               const LinkWords& start) {
  std::size_t i = 0;
  const auto next = [&]() -> std::optional<std::string_view> {
    while (i < line.size() && isBlank(line[i])) ++i;
    if (i == line.size()) return std::nullopt;
    const std::size_t begin = i;
    i = wordEnd(line, begin);
    return line.substr(begin, i - begin);
  };
  return parseWordsOf(next, separator, start);
}

std::variant<LinkWords, std::string> parseWords(std::span<const std::string> words, char separator,
                                                const LinkWords& start) {
  std::size_t i = 0;
  const auto next = [&]() -> std::optional<std::string_view> {
    if (i == words.size()) return std::nullopt;
    return words[i++];
  };
  return parseWordsOf(next, separator, start);
}

std::variant<TableWords, std::string> parseTable(std::span<const std::string> words, char separator,
                                                 const LinkWords& start) {
  TableWords table;
  table.fixed = start;
  Seen seen{};
  for (const std::string& text : words) {
    if (text.empty()) continue;
    auto split = splitWord(text);
    if (auto* message = std::get_if<std::string>(&split)) return std::move(*message);
    const Word& word = std::get<Word>(split);
    if (auto message = markSeen(seen, word)) return std::move(*message);
    const KeyRule& rule = keyRules()[word.rule];
    const std::size_t range = word.value.find(kRangeMark);
    const bool list = word.value.find(kListMark) != std::string_view::npos;
    // A name is any text, commas and all; a gain and a coordinate are one
    // value for every row.
    const bool fixed = rule.kind != KeyKind::Whole;
    if (rule.kind == KeyKind::Gain || rule.kind == KeyKind::Latitude ||
        rule.kind == KeyKind::Longitude) {
      if (auto message = rangeOrList(word, rule.kind, separator)) return std::move(*message);
    }
    if (fixed || (range == std::string_view::npos && !list)) {
      if (auto message = takeWord(table.fixed, word, separator)) return std::move(*message);
      continue;
    }

    TableColumn column{std::string(word.key), &rule, word.set, {}};
    if (range != std::string_view::npos) {
      // A..B or A..B/S: from A towards B in steps of S (1 by default), B
      // itself where a step lands on it.
      const std::string_view first = word.value.substr(0, range);
      std::string_view last = word.value.substr(range + kRangeMark.size());
      int step = 1;
      if (const std::size_t slash = last.find(kStepMark); slash != std::string_view::npos) {
        const std::string_view stepText = last.substr(slash + 1);
        const std::optional<int> s = digitsValue(stepText);
        if (!s || *s < 1 || *s > rule.max) {
          return "the key " + quotedInput(word.key) + " takes a step of " + from(1, rule.max) +
                 ", not " + quotedInput(stepText);
        }
        step = *s;
        last = last.substr(0, slash);
      }
      const std::optional<int> a = wholeNumber(first, rule);
      const std::optional<int> b = wholeNumber(last, rule);
      if (!a) return badValue(word.key, rule, first);
      if (*a == calc::kNoSelection) return noneBoundsRange(word.key, "begin");
      if (!b) return badValue(word.key, rule, last);
      if (*b == calc::kNoSelection) return noneBoundsRange(word.key, "end");
      const int direction = *a <= *b ? 1 : -1;
      for (int v = *a; direction * (*b - v) >= 0; v += direction * step) {
        column.values.push_back(v);
      }
    } else {
      std::string_view rest = word.value;
      while (true) {
        const std::size_t comma = rest.find(kListMark);
        const std::string_view item = rest.substr(0, comma);
        const std::optional<int> value = wholeNumber(item, rule);
        if (!value) return badValue(word.key, rule, item);
        column.values.push_back(*value);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
      }
    }
    // Beyond the cap the product is not formed, so it cannot overflow.
    if (column.values.size() > kMaxTableRows / table.rows) {
      return "the table has more than " + std::to_string(kMaxTableRows) + " rows";
    }
    table.rows *= column.values.size();
    table.columns.push_back(std::move(column));
  }

  for (int n = 0; n < 2; ++n) {
    bool typed = table.fixed.sets[n].antenna == calc::kTypedGainKind;
    for (const TableColumn& column : table.columns) {
      if (column.set == n && column.rule->field == &SetWords::antenna) {
        for (int kind : column.values) typed = typed || kind == calc::kTypedGainKind;
      }
    }
    if (typed && !table.fixed.sets[n].gain) return *missingGain(n);
  }
  if (auto message = finishSites(table.fixed, seen, separator)) return std::move(*message);
  return table;
}

LinkWords tableRow(const TableWords& table, std::size_t row, std::vector<int>& columnValues) {
  LinkWords link = table.fixed;
  columnValues.resize(table.columns.size());
  // The last column varies fastest: row is a number written in mixed
  // radix, its last digit belonging to the last column.
  for (std::size_t c = table.columns.size(); c-- > 0;) {
    const TableColumn& column = table.columns[c];
    const int value = column.values[row % column.values.size()];
    row /= column.values.size();
    columnValues[c] = value;
    *slotOf(link, *column.rule, column.set) = value;
  }
  return link;
}

std::string quotedInput(std::string_view text) { return calc::quoted(text, "\"", "\""); }

LinkWords linkWordsOf(const calc::LinkDocument& doc, char separator,
                      std::array<std::string, 2>& gainTexts) {
  LinkWords link;
  for (std::size_t n = 0; n < doc.ends.size(); ++n) {
    const calc::LinkEnd& end = doc.ends[n];
    SetWords& set = link.sets[n];
    set.device = end.device;
    set.cable = end.cable;
    set.length = end.length;
    set.antenna = end.antenna;
    if (end.antenna == calc::kTypedGainKind) {
      gainTexts[n] = calc::gainText(end.gain, separator);
      set.gain = gainTexts[n];
    }
  }
  link.distance = doc.distance.value_or(kNoDistance);
  for (std::size_t n = 0; n < doc.sites.size(); ++n) {
    const calc::Site& site = doc.sites[n];
    if (!site.name.empty()) link.sites[n].name = site.name;
    if (site.point) {
      link.sites[n].latitude = site.point->latitude;
      link.sites[n].longitude = site.point->longitude;
    }
  }
  // The path is the distance, as the words make it (finishSites): where it
  // is none the planning window takes, the words say so.
  if (const std::optional<calc::SitePath> path = calc::sitePath(doc)) {
    link.path = path;
    link.distance = calc::plannedDistanceOf(path->length).value_or(kNoDistance);
  }
  return link;
}

std::variant<calc::Link, std::string> acceptLink(const LinkWords& words, char separator) {
  std::array<calc::SetChoice, 2> choices;
  for (int n = 0; n < 2; ++n) {
    const SetWords& set = words.sets[n];
    calc::SetChoice& choice = choices[n];
    choice = calc::choiceAfterReset(static_cast<std::uint8_t>(n + 1),
                                    static_cast<std::uint8_t>(set.antenna));
    if (set.gain) choice.gainText = *set.gain;
    choice.devicePosition = set.device;
    choice.cableLength = set.length;
    choice.cablePosition = set.cable;
  }
  // The dialog shows set 1's message before anything set 2 raises, so the
  // first bad gain text is the first failure even when set 2 overflows.
  std::uint8_t firstBad = 0;
  calc::Link link;
  try {
    const bool accepted =
        calc::acceptSettings(link, choices[0], choices[1], separator, [&](std::uint8_t setNo) {
          if (firstBad == 0) firstBad = setNo;
        });
    if (!accepted) return std::string(calc::badGainMessage(firstBad));
  } catch (const calc::FloatError& error) {
    return firstBad != 0 ? std::string(calc::badGainMessage(firstBad)) : error.reportText();
  }
  return link;
}

Computed computeLink(const LinkWords& words, char separator, const calc::TextSink& sink) {
  Computed computed;
  if (words.path) {
    computed.path = PathTexts{calc::pathLengthText(words.path->length, separator),
                              calc::azimuthText(words.path->azimuth1, separator),
                              calc::azimuthText(words.path->azimuth2, separator)};
  }
  auto accepted = acceptLink(words, separator);
  if (auto* message = std::get_if<std::string>(&accepted)) {
    computed.error = std::move(*message);
    return computed;
  }
  calc::Link& link = std::get<calc::Link>(accepted);
  calc::RateScale scale;
  try {
    // The texts, and with a distance the rate scale, from one computation.
    const ResultTaker take{sink, separator, words.distance != kNoDistance ? &scale : nullptr};
    calc::CalculateResults(link, std::cref(take));
  } catch (const calc::FloatError& error) {
    computed.error = error.reportText();
    return computed;
  }
  if (words.distance != kNoDistance) {  // the scale is complete: all nine stand
    const auto metres = static_cast<double>(words.distance);
    const calc::Clearance clearance = calc::clearanceAt(metres);
    computed.atDistance = DistanceTexts{
        std::string(calc::rateAtDistance(scale, metres).value()),
        calc::decimetreText(clearance.fresnelRadius, separator),
        calc::decimetreText(clearance.height, separator),
    };
  }
  return computed;
}

}  // namespace zakresomat::cli
