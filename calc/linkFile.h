#pragma once

// A link kept as a file (.zakres): both sets as the settings dialog
// describes them, where each end stands, the planned distance and a note,
// as JSON in UTF-8. The window and the batch tool read and write it here
// alone; docs/link-file.md gives every key. The ranges are never stored:
// opening a file accepts its sets through the settings' OK
// (acceptDocument), and the caller computes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calc/geo.h"
#include "calc/zestaw.h"

namespace zakresomat::calc {

// The value of the key "format" that names the file as a link.
inline constexpr std::string_view kLinkFileFormat = "zakresomat-link";
// The version written, and the newest one read; a newer file is refused,
// since its keys may mean what this program does not know. Version 1 has
// no sites.
inline constexpr int kLinkFileVersion = 2;
// The first version with sites. An older file's site keys were unknown to
// the program that wrote it, so they are passed over, as any unknown key.
inline constexpr int kFirstVersionWithSites = 2;
// A larger file is refused before it is parsed: a link takes a few hundred
// bytes, and a long note a few kilobytes.
inline constexpr std::uintmax_t kMaxLinkFileBytes = std::uintmax_t{1} << 20;

// One set as the settings dialog describes it.
struct LinkEnd {
  int device = 0;            // position 0..4, or kNoSelection: the device box held no entry
  int cable = 0;             // position 0..2, or kNoSelection
  int length = 1;            // m, kMinCableLength..kMaxCableLength
  std::uint8_t antenna = 1;  // kind 1..9
  double gain = 0.0;         // dBi, finite: the Zysk of kind 9 ("Inna"); 0 for kinds 1..8

  friend bool operator==(const LinkEnd&, const LinkEnd&) = default;
};

// Where one end of the link stands: a roof, a mast. Either part may be
// missing: a site can be named before it is found on the map.
struct Site {
  std::string name;               // UTF-8; empty for none
  std::optional<GeoPoint> point;  // both coordinates (calc/geo.h), or none

  friend bool operator==(const Site&, const Site&) = default;
};

struct LinkDocument {
  std::array<LinkEnd, 2> ends;
  std::optional<int> distance;  // m, kMinPlannedDistance..kMaxPlannedDistance (calc/plan.h)
  std::string note;             // free text in UTF-8
  std::array<Site, 2> sites{};  // the site of each end, in the order of `ends`

  friend bool operator==(const LinkDocument&, const LinkDocument&) = default;
};

// The path between the two ends where both sites have their point.
std::optional<SitePath> sitePath(const LinkDocument& doc);

// Why a file cannot be opened as a link: one Polish sentence or two, ending
// in a full stop, that name the file, and the key with its value where
// there is one, as the window and the batch tool show it.
//   Plik „a.zakres”: klucz „length1” ma wartość 41, a powinien mieć długość
//   kabla w metrach, liczbę całkowitą od 1 do 40.
class LinkFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a link from the text of a file named `fileName` (the name the
// messages show). Strict: text that is not JSON, another format, a newer
// version, a key given twice, or a known key with a wrong type or out of
// its range throws LinkFileError, and so does a site with one coordinate
// but not the other. Unknown keys are passed over, and an omitted key takes
// the settings dialog's default, as in the batch tool. A gain is read for
// kinds 1..8 too, and must be a number, but kept as 0.
LinkDocument parseLinkDocument(std::string_view text, std::string_view fileName);

// The text of a file of the newest version, keys in a fixed order, two
// spaces of indent, ending in '\n'. The gain is written for kind 9 alone,
// as the shortest number that reads back as the same double, and so are
// the coordinates of a site; a site's name only where it has one.
// Precondition: every field within its range, as parseLinkDocument gives
// them. A note or a site's name that is not valid UTF-8 is written with
// U+FFFD for each bad byte.
std::string linkDocumentText(const LinkDocument& doc);

// Reads the file at `path`, at most kMaxLinkFileBytes of it, and parses it.
// A folder, a file that cannot be opened or read (with the system's
// reason), an empty file or a larger one throws LinkFileError too.
LinkDocument readLinkFile(const std::filesystem::path& path, std::string_view fileName);

// A gain as the settings dialog's gain box shows it: the shortest of 15,
// 16 and 17 significant digits that convertGain (calc/gain.h) reads back as
// the same double, with `separator`.
//   12.5, ',' -> "12,5"     0.1 -> "0,1"     0.1 + 0.2 -> "0,30000000000000004"
//   1e-300 -> "1e-300"      -0.0 -> "-0"     DBL_MAX -> "1,7976931348623157e+308"
// Precondition: gain is finite.
std::string gainText(double gain, char separator);

// The link that the settings' OK (acceptSettings) writes on a fresh window
// for the document's sets, UstawieniaOK up and nothing computed; a gain of
// kind 9 goes through its gainText, so Zysk has the document's bits
// whatever the separator. Precondition: every field within its range.
Link acceptDocument(const LinkDocument& doc, char separator);

// The sets of an accepted link as a document: device 255 as kNoSelection,
// the cable found by its name (none where the link has none), and Zysk for
// kind 9. acceptDocument(documentOf(L), s) == L for a link accepted on a
// fresh window. The distance, the note and the sites are left empty for
// the caller.
// Precondition: accepted.UstawieniaOK.
LinkDocument documentOf(const Link& accepted);

}  // namespace zakresomat::calc
