#include "calc/linkFile.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "calc/accept.h"
#include "calc/catalogue.h"
#include "calc/float_error.h"
#include "calc/gain.h"
#include "calc/plan.h"
#include "calc/quoted.h"

namespace zakresomat::calc {
namespace {

// The keys of the file, in the order they are written. A key of a set
// carries its set's digit: "length1", "length2".
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kVersionKey = "version";
constexpr std::string_view kAntennaStem = "antenna";
constexpr std::string_view kGainStem = "gain";
// A site's keys, after the sets' keys; the batch tool's keys too.
constexpr std::string_view kNameStem = "name";
constexpr std::string_view kLatitudeStem = "lat";
constexpr std::string_view kLongitudeStem = "lon";
constexpr std::string_view kDistanceKey = "distance";
constexpr std::string_view kNoteKey = "note";

// A whole-number key of each set; null, where allowed, stands for a box
// that held no entry.
struct SetKey {
  std::string_view stem;
  int min;
  int max;
  bool nullAllowed;
  std::string_view what;    // "długość kabla w metrach"
  std::string_view ifNull;  // what null means, "brak kabla"
};

// In the order of the file, and of wholeValues below.
// clang-format off
constexpr std::array<SetKey, 4> kSetKeys{{
    {"device",  kDevices.front().position, kDevices.back().position, true,  "numer urządzenia",        "brak urządzenia"},
    {"cable",   kCables.front().position,  kCables.back().position,  true,  "numer kabla",             "brak kabla"},
    {"length",  kMinCableLength,           kMaxCableLength,          false, "długość kabla w metrach", ""},
    {kAntennaStem, kAntennas.front().kind,    kAntennas.back().kind,    false, "rodzaj anteny",           ""},
}};
// clang-format on

std::array<int, kSetKeys.size()> wholeValues(const LinkEnd& end) {
  return {end.device, end.cable, end.length, end.antenna};
}

void setWholeValues(LinkEnd& end, const std::array<int, kSetKeys.size()>& values) {
  end.device = values[0];
  end.cable = values[1];
  end.length = values[2];
  end.antenna = static_cast<std::uint8_t>(values[3]);
}

std::string setKey(std::string_view stem, std::size_t setIndex) {
  return std::string(stem) + static_cast<char>('1' + setIndex);
}

bool isKnownKey(std::string_view key) {
  if (key == kFormatKey || key == kVersionKey || key == kDistanceKey || key == kNoteKey) {
    return true;
  }
  if (key.empty() || (key.back() != '1' && key.back() != '2')) return false;
  const std::string_view stem = key.substr(0, key.size() - 1);
  if (stem == kGainStem || stem == kNameStem || stem == kLatitudeStem || stem == kLongitudeStem) {
    return true;
  }
  for (const SetKey& rule : kSetKeys) {
    if (rule.stem == stem) return true;
  }
  return false;
}

// A value of the top object, as much of it as the messages and the checks
// need: the text of a string, and a number's value.
struct Value {
  enum class Type { Null, Boolean, Number, String, Array, Object };
  Type type = Type::Null;
  double number = 0.0;
  bool whole = false;  // a number without a fraction
  std::string text;    // a string's text; a number or a literal as written back
};

// Reads the members of the top object whose keys the format knows, through
// the JSON library's event interface: a key given twice is seen, and a
// number too large for a double is named with its key.
class TopObject {
 public:
  using json = nlohmann::json;

  bool null() {
    return scalar([] { return Value{Value::Type::Null, 0.0, false, "null"}; });
  }
  bool boolean(bool value) {
    return scalar([&] {
      return Value{Value::Type::Boolean, 0.0, false, value ? "true" : "false"};
    });
  }
  bool number_integer(json::number_integer_t value) { return integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return integer(value); }
  bool number_float(json::number_float_t value, const std::string&) {
    return scalar([&] {
      return Value{Value::Type::Number, value, std::trunc(value) == value, gainText(value, '.')};
    });
  }
  bool string(std::string& value) {
    return scalar([&] { return Value{Value::Type::String, 0.0, false, std::move(value)}; });
  }
  bool binary(json::binary_t&) { return true; }  // not in JSON text
  bool start_object(std::size_t) { return open(Value::Type::Object); }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Value::Type::Array); }
  bool end_array() { return close(); }
  bool key(std::string& key) {
    if (depth_ == 1) {
      key_ = key;
      known_ = isKnownKey(key);
      if (known_ && members_.contains(key)) twice_.push_back(key);
    }
    return true;
  }
  bool parse_error(std::size_t position, const std::string& token, const json::exception& error) {
    error_ = Error{position, error.id, token};
    return false;
  }

  struct Error {
    std::size_t position;  // of the byte where reading stopped, from 1
    int id;                // the library's: 406 is a number beyond the double range
    std::string token;
  };
  const std::optional<Error>& error() const { return error_; }
  bool isObject() const { return isObject_; }
  // The key whose value was being read when reading stopped.
  const std::string& lastKey() const { return key_; }
  // In the order met; a key of a later version may be among them.
  const std::vector<std::string>& keysGivenTwice() const { return twice_; }
  const Value* member(std::string_view key) const {
    const auto found = members_.find(key);
    return found == members_.end() ? nullptr : &found->second;
  }

 private:
  // Keeps a value of a known key of the top object; any other value is
  // passed over without being formed.
  template <typename MakeValue>
  bool scalar(const MakeValue& make) {
    if (depth_ == 1 && known_) members_[key_] = make();
    known_ = false;
    return true;
  }
  template <typename Integer>
  bool integer(Integer value) {
    return scalar([&] {
      return Value{Value::Type::Number, static_cast<double>(value), true, std::to_string(value)};
    });
  }
  bool open(Value::Type type) {
    if (depth_ == 0) isObject_ = type == Value::Type::Object;
    scalar([&] { return Value{type, 0.0, false, type == Value::Type::Object ? "{…}" : "[…]"}; });
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }

  std::size_t depth_ = 0;  // containers open
  bool isObject_ = false;
  std::string key_;
  bool known_ = false;  // the value now read belongs to a known key of the top object
  std::map<std::string, Value, std::less<>> members_;
  std::vector<std::string> twice_;
  std::optional<Error> error_;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A text from the file in a message is cut to this many characters, and
// "…" marks the cut: a value is shown to be recognised, not read.
constexpr std::size_t kShownCharacters = 40;

std::string shown(const Value& value) {
  if (value.type != Value::Type::String) return value.text;
  std::string_view text = value.text;
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < kShownCharacters;
       ++characters) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  const bool cut = end < text.size();
  return quoted(text.substr(0, end), "\"", "\"") + (cut ? "…" : "");
}

std::string name(std::string_view key) { return quoted(key, "„", "”"); }

// The messages, each beginning with the file's name.
class Messages {
 public:
  explicit Messages(std::string_view fileName) : file_(quoted(fileName, "„", "”")) {}

  LinkFileError cannotOpen(std::string_view reason) const {
    return error("Nie można otworzyć pliku " + file_ + ": " + std::string(reason) + ".");
  }
  LinkFileError cannotRead(std::string_view reason) const {
    return error("Nie można odczytać pliku " + file_ + ": " + std::string(reason) + ".");
  }
  LinkFileError tooLarge() const {
    return error("Plik " + file_ + " ma ponad " + std::to_string(kMaxLinkFileBytes >> 20) +
                 " MiB, więc nie jest plikiem łącza.");
  }
  LinkFileError empty() const { return error("Plik " + file_ + " jest pusty."); }
  LinkFileError notJson(std::string_view text, std::size_t position) const {
    // The library counts bytes from 1; past the last one the text ended
    // before the JSON did. A column counts characters, as an editor does.
    const std::size_t at = std::min(position == 0 ? 0 : position - 1, text.size());
    const std::string_view before = text.substr(0, at);
    const std::size_t line = 1 + static_cast<std::size_t>(std::ranges::count(before, '\n'));
    std::size_t lineStart = before.rfind('\n') + 1;  // npos + 1 is 0
    // An editor shows no byte-order mark.
    if (lineStart == 0 && before.starts_with(kByteOrderMark)) lineStart = kByteOrderMark.size();
    const std::size_t column =
        1 + static_cast<std::size_t>(std::ranges::count_if(before.substr(lineStart), [](char c) {
          return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    const std::string where = "w wierszu " + std::to_string(line);
    if (at >= text.size()) {
      return error("Plik " + file_ + " nie jest poprawnym plikiem JSON: urywa się " + where + ".");
    }
    return error("Plik " + file_ + " nie jest poprawnym plikiem JSON: błąd " + where +
                 ", w kolumnie " + std::to_string(column) + ".");
  }
  LinkFileError numberTooLarge(std::string_view key, std::string_view token) const {
    std::string text = "Plik " + file_ + ": liczba " + quoted(token, "", "");
    if (!key.empty()) text += " przy kluczu " + name(key);
    return error(text + " jest poza zakresem liczb (±1.8e308).");
  }
  LinkFileError otherFormat(const Value* format) const {
    const std::string expected = "\"" + std::string(kLinkFileFormat) + "\"";
    if (format == nullptr) {
      return error("Plik " + file_ + " nie jest plikiem łącza Zakresomatu: brak klucza " +
                   name(kFormatKey) + " o wartości " + expected + ".");
    }
    return error("Plik " + file_ + " nie jest plikiem łącza Zakresomatu: klucz " +
                 name(kFormatKey) + " ma wartość " + shown(*format) + ", a nie " + expected + ".");
  }
  LinkFileError noVersion() const {
    return error("Plik " + file_ + ": brak klucza " + name(kVersionKey) +
                 " z numerem wersji formatu.");
  }
  LinkFileError newerVersion(const Value& version) const {
    return error("Plik " + file_ + " ma format w wersji " + version.text +
                 ", a ten program czyta najwyżej wersję " + std::to_string(kLinkFileVersion) +
                 ". Otwórz go nowszym Zakresomatem.");
  }
  LinkFileError givenTwice(std::string_view key) const {
    return error("Plik " + file_ + ": klucz " + name(key) + " występuje więcej niż raz.");
  }
  LinkFileError badValue(std::string_view key, const Value& value, std::string_view wanted) const {
    return error("Plik " + file_ + ": klucz " + name(key) + " ma wartość " + shown(value) +
                 ", a powinien mieć " + std::string(wanted) + ".");
  }
  LinkFileError halfSite(std::string_view given, std::string_view missing,
                         std::size_t setIndex) const {
    return error("Plik " + file_ + ": jest klucz " + name(given) + ", a brak klucza " +
                 name(missing) + ": miejsce zestawu " + std::to_string(setIndex + 1) +
                 " ma obie współrzędne albo żadnej.");
  }
  LinkFileError noGain(std::size_t setIndex) const {
    const std::string digit(1, static_cast<char>('1' + setIndex));
    return error("Plik " + file_ + ": antena zestawu " + digit + " to „" +
                 std::string(antenna(kTypedGainKind).name) + "” (" +
                 name(setKey(kAntennaStem, setIndex)) + ": " + std::to_string(kTypedGainKind) +
                 "), a brak klucza " + name(setKey(kGainStem, setIndex)) + " z jej zyskiem w dBi.");
  }

 private:
  static LinkFileError error(std::string text) { return LinkFileError(text); }

  std::string file_;
};

// "liczbę całkowitą od 1 do 40", with what null means where it is allowed.
std::string wholeWanted(std::string_view what, int min, std::optional<int> max,
                        std::string_view ifNull) {
  std::string wanted = std::string(what) + ", liczbę całkowitą od " + std::to_string(min);
  if (max) wanted += " do " + std::to_string(*max);
  if (!ifNull.empty()) wanted += ", albo null (" + std::string(ifNull) + ")";
  return wanted;
}

// A whole number within [min, max], or null where allowed (kNoSelection).
std::optional<int> wholeNumber(const Value& value, int min, int max, bool nullAllowed) {
  if (nullAllowed && value.type == Value::Type::Null) return kNoSelection;
  if (value.type != Value::Type::Number || !value.whole) return std::nullopt;
  if (value.number < min || value.number > max) return std::nullopt;
  return static_cast<int>(value.number);
}

bool isSiteKey(std::string_view key) {
  const std::string_view stem = key.substr(0, key.size() - 1);
  return stem == kNameStem || stem == kLatitudeStem || stem == kLongitudeStem;
}

// A coordinate's key: its stem, its range and what it is.
struct CoordinateKey {
  std::string_view stem;
  double max;
  std::string_view what;
};
// clang-format off
constexpr std::array<CoordinateKey, 2> kCoordinateKeys{{
    {kLatitudeStem,  kMaxLatitude,  "szerokość geograficzną w stopniach, liczbę od -90 do 90"},
    {kLongitudeStem, kMaxLongitude, "długość geograficzną w stopniach, liczbę od -180 do 180"},
}};
// clang-format on

// The site of end `n`, from a file of a version that has sites.
Site readSite(const TopObject& top, const Messages& messages, std::size_t n) {
  Site site;
  const std::string nameKey = setKey(kNameStem, n);
  if (const Value* name = top.member(nameKey)) {
    if (name->type != Value::Type::String) {
      throw messages.badValue(nameKey, *name, "nazwę miejsca, tekst w cudzysłowie");
    }
    site.name = name->text;
  }
  // null stands for a key left out, as for the distance.
  std::array<std::optional<double>, kCoordinateKeys.size()> degrees;
  for (std::size_t k = 0; k < kCoordinateKeys.size(); ++k) {
    const CoordinateKey& rule = kCoordinateKeys[k];
    const std::string key = setKey(rule.stem, n);
    const Value* value = top.member(key);
    if (value == nullptr || value->type == Value::Type::Null) continue;
    if (value->type != Value::Type::Number || !(std::abs(value->number) <= rule.max)) {
      throw messages.badValue(key, *value,
                              std::string(rule.what) + ", albo null (brak współrzędnych)");
    }
    degrees[k] = value->number;
  }
  if (degrees[0].has_value() != degrees[1].has_value()) {
    const std::size_t given = degrees[0] ? 0 : 1;
    throw messages.halfSite(setKey(kCoordinateKeys[given].stem, n),
                            setKey(kCoordinateKeys[1 - given].stem, n), n);
  }
  if (degrees[0]) site.point = GeoPoint{*degrees[0], *degrees[1]};
  return site;
}

bool sameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

}  // namespace

LinkDocument parseLinkDocument(std::string_view text, std::string_view fileName) {
  const Messages messages(fileName);
  if (text.empty()) throw messages.empty();
  TopObject top;
  nlohmann::json::sax_parse(text, &top);
  if (const auto& error = top.error()) {
    if (error->id == 406) throw messages.numberTooLarge(top.lastKey(), error->token);
    throw messages.notJson(text, error->position);
  }

  // Another format, or a newer version, may use the same keys for other
  // things: no key is looked at before both are known.
  const Value* format = top.isObject() ? top.member(kFormatKey) : nullptr;
  if (format == nullptr || format->type != Value::Type::String || format->text != kLinkFileFormat) {
    throw messages.otherFormat(format);
  }
  const Value* version = top.member(kVersionKey);
  if (version == nullptr) throw messages.noVersion();
  if (version->type != Value::Type::Number || !version->whole || version->number < 1) {
    throw messages.badValue(kVersionKey, *version,
                            wholeWanted("numer wersji formatu", 1, std::nullopt, ""));
  }
  if (version->number > kLinkFileVersion) throw messages.newerVersion(*version);
  const bool withSites = version->number >= kFirstVersionWithSites;
  for (const std::string& key : top.keysGivenTwice()) {
    if (withSites || !isSiteKey(key)) throw messages.givenTwice(key);
  }

  LinkDocument doc;
  for (std::size_t n = 0; n < doc.ends.size(); ++n) {
    LinkEnd& end = doc.ends[n];
    std::array<int, kSetKeys.size()> values = wholeValues(end);
    for (std::size_t k = 0; k < kSetKeys.size(); ++k) {
      const SetKey& rule = kSetKeys[k];
      const std::string key = setKey(rule.stem, n);
      const Value* value = top.member(key);
      if (value == nullptr) continue;
      const std::optional<int> number = wholeNumber(*value, rule.min, rule.max, rule.nullAllowed);
      if (!number) {
        throw messages.badValue(
            key, *value,
            wholeWanted(rule.what, rule.min, rule.max, rule.nullAllowed ? rule.ifNull : ""));
      }
      values[k] = *number;
    }
    setWholeValues(end, values);

    const std::string gainKey = setKey(kGainStem, n);
    const Value* gain = top.member(gainKey);
    if (gain != nullptr && gain->type != Value::Type::Number) {
      throw messages.badValue(gainKey, *gain, "zysk anteny w dBi, liczbę, np. 12.5");
    }
    if (end.antenna == kTypedGainKind) {
      if (gain == nullptr) throw messages.noGain(n);
      end.gain = gain->number;
    }
  }

  if (const Value* distance = top.member(kDistanceKey)) {
    const std::optional<int> metres =
        wholeNumber(*distance, kMinPlannedDistance, kMaxPlannedDistance, true);
    if (!metres) {
      throw messages.badValue(kDistanceKey, *distance,
                              wholeWanted("odległość w metrach", kMinPlannedDistance,
                                          kMaxPlannedDistance, "bez odległości"));
    }
    if (*metres != kNoSelection) doc.distance = *metres;
  }
  if (withSites) {
    for (std::size_t n = 0; n < doc.sites.size(); ++n) doc.sites[n] = readSite(top, messages, n);
  }
  if (const Value* note = top.member(kNoteKey)) {
    if (note->type != Value::Type::String) {
      throw messages.badValue(kNoteKey, *note, "tekst w cudzysłowie");
    }
    doc.note = note->text;
  }
  return doc;
}

std::string linkDocumentText(const LinkDocument& doc) {
  using json = nlohmann::ordered_json;
  json file;
  file[kFormatKey] = kLinkFileFormat;
  file[kVersionKey] = kLinkFileVersion;
  for (std::size_t n = 0; n < doc.ends.size(); ++n) {
    const LinkEnd& end = doc.ends[n];
    const std::array<int, kSetKeys.size()> values = wholeValues(end);
    for (std::size_t k = 0; k < kSetKeys.size(); ++k) {
      assert(values[k] == kNoSelection
                 ? kSetKeys[k].nullAllowed
                 : values[k] >= kSetKeys[k].min && values[k] <= kSetKeys[k].max);
      file[setKey(kSetKeys[k].stem, n)] = values[k] == kNoSelection ? json() : json(values[k]);
    }
    if (end.antenna == kTypedGainKind) {
      assert(std::isfinite(end.gain));
      // The library writes the shortest digits that read back as this
      // double: 12.5 as 12.5, 0.1 + 0.2 as 0.30000000000000004.
      file[setKey(kGainStem, n)] = end.gain;
    }
  }
  for (std::size_t n = 0; n < doc.sites.size(); ++n) {
    const Site& site = doc.sites[n];
    if (!site.name.empty()) file[setKey(kNameStem, n)] = site.name;
    if (site.point) {
      assert(std::abs(site.point->latitude) <= kMaxLatitude);
      assert(std::abs(site.point->longitude) <= kMaxLongitude);
      file[setKey(kLatitudeStem, n)] = site.point->latitude;
      file[setKey(kLongitudeStem, n)] = site.point->longitude;
    }
  }
  file[kDistanceKey] = doc.distance ? json(*doc.distance) : json();
  file[kNoteKey] = doc.note;
  return file.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

std::optional<SitePath> sitePath(const LinkDocument& doc) {
  const std::optional<GeoPoint>& end1 = doc.sites[0].point;
  const std::optional<GeoPoint>& end2 = doc.sites[1].point;
  if (!end1 || !end2) return std::nullopt;
  return pathBetween(*end1, *end2);
}

LinkDocument readLinkFile(const std::filesystem::path& path, std::string_view fileName) {
  const Messages messages(fileName);
  std::error_code code;
  // Opened, a folder reads as nothing on Windows and fails only at the
  // first read on Linux; say what it is instead.
  if (std::filesystem::is_directory(path, code)) throw messages.cannotOpen("to jest folder");
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  const auto reason = [] {
    return errno != 0 ? std::generic_category().message(errno) : std::string("nieznany błąd");
  };
  if (!in) throw messages.cannotOpen(reason());

  // Read in blocks, so that a larger file (or an endless device) is refused
  // once the limit is passed, and never held whole.
  std::string text;
  std::array<char, 1 << 14> block;
  while (in) {
    errno = 0;
    in.read(block.data(), block.size());
    if (in.bad()) throw messages.cannotRead(reason());
    text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxLinkFileBytes) throw messages.tooLarge();
  }
  return parseLinkDocument(text, fileName);
}

std::string gainText(double gain, char separator) {
  assert(std::isfinite(gain));
  // 17 significant digits always read back: their rounding error, at most
  // 5e-17 of the value, and the extended reading's, 2^-64 of it, stay
  // within the half unit of 2^-53 that would reach the next double.
  constexpr int kDigits[] = {15, 16, 17};
  std::string text;
  for (const int digits : kDigits) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, gain, std::chars_format::general, digits);
    text.assign(buffer, written.ptr);
    for (char& c : text) {
      if (c == '.') c = separator;
    }
    try {
      const std::optional<double> back = convertGain(text, separator);
      if (back && sameBits(*back, gain)) break;
    } catch (const FloatError&) {
      // 15 digits of a gain near the largest double round beyond it.
    }
  }
  return text;
}

Link acceptDocument(const LinkDocument& doc, char separator) {
  std::array<std::string, 2> gains;
  std::array<SetChoice, 2> choices;
  for (std::size_t n = 0; n < doc.ends.size(); ++n) {
    const LinkEnd& end = doc.ends[n];
    SetChoice& choice = choices[n];
    choice = choiceAfterReset(static_cast<std::uint8_t>(n + 1), end.antenna);
    if (end.antenna == kTypedGainKind) {
      gains[n] = gainText(end.gain, separator);
      choice.gainText = gains[n];
    }
    choice.devicePosition = end.device;
    choice.cableLength = end.length;
    choice.cablePosition = end.cable;
  }
  Link link;
  if (!acceptSettings(link, choices[0], choices[1], separator, [](std::uint8_t) {})) {
    throw std::logic_error("a gain text did not read back as its gain");
  }
  return link;
}

LinkDocument documentOf(const Link& accepted) {
  assert(accepted.UstawieniaOK);
  LinkDocument doc;
  for (std::size_t n = 0; n < doc.ends.size(); ++n) {
    const TZestaw& set = n == 0 ? accepted.Zestaw1 : accepted.Zestaw2;
    LinkEnd& end = doc.ends[n];
    end.device = set.RodzajUrzadzenia == kNoDevice ? kNoSelection : set.RodzajUrzadzenia;
    // A cable box left without an entry keeps the cable it had; on a fresh
    // window that is none, an empty name.
    end.cable = kNoSelection;
    for (const CableRow& row : kCables) {
      if (row.name == set.Kabel) end.cable = row.position;
    }
    end.length = set.DlugoscKabla;
    end.antenna = set.RodzajAnteny;
    end.gain = set.RodzajAnteny == kTypedGainKind ? set.Zysk : 0.0;
  }
  return doc;
}

}  // namespace zakresomat::calc
