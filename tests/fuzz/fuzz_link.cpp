// Fuzzes the reading of a link file.
//
// Whatever the bytes, parseLinkDocument refuses them with a message that
// names the file and is valid UTF-8 without a control character (a
// message box and a terminal show it as it is), or gives a document within
// every range, its sites too. Such a document is written to a text that
// reads back as the same document, every coordinate to the bit, and
// accepted with ',' and '.' alike it gives the same link, which gives back
// the document's sets, every gain to the bit.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/linkFile.h"
#include "calc/plan.h"

namespace {

using namespace zakresomat::calc;

constexpr std::string_view kFileName = "fuzz.zakres";

[[noreturn]] void fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
  std::abort();
}

// Valid UTF-8 and no control character, C1 controls included.
bool printableUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x20 || lead == 0x7F) return false;
    int length = lead < 0x80                    ? 1
                 : lead >= 0xC2 && lead <= 0xDF ? 2
                 : lead >= 0xE0 && lead <= 0xEF ? 3
                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
        (code >= 0x80 && code <= 0x9F)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

bool sameEnds(const LinkDocument& a, const LinkDocument& b) {
  for (std::size_t n = 0; n < a.ends.size(); ++n) {
    if (!(a.ends[n] == b.ends[n]) || std::bit_cast<std::uint64_t>(a.ends[n].gain) !=
                                         std::bit_cast<std::uint64_t>(b.ends[n].gain)) {
      return false;
    }
  }
  return true;
}

void checkRanges(const LinkDocument& doc, std::string_view text) {
  for (const LinkEnd& end : doc.ends) {
    const bool inRange =
        (end.device == kNoSelection || (end.device >= 0 && end.device < int(kDevices.size()))) &&
        (end.cable == kNoSelection || (end.cable >= 0 && end.cable < int(kCables.size()))) &&
        end.length >= kMinCableLength && end.length <= kMaxCableLength && end.antenna >= 1 &&
        end.antenna <= kTypedGainKind && std::isfinite(end.gain) &&
        (end.antenna == kTypedGainKind || end.gain == 0.0);
    if (!inRange) fail("a set out of range accepted", text);
  }
  if (doc.distance &&
      (*doc.distance < kMinPlannedDistance || *doc.distance > kMaxPlannedDistance)) {
    fail("a distance out of range accepted", text);
  }
  for (const Site& site : doc.sites) {
    if (site.point && !(std::abs(site.point->latitude) <= kMaxLatitude &&
                        std::abs(site.point->longitude) <= kMaxLongitude)) {
      fail("a site out of range accepted", text);
    }
  }
}

bool sameSites(const LinkDocument& a, const LinkDocument& b) {
  for (std::size_t n = 0; n < a.sites.size(); ++n) {
    const std::optional<GeoPoint>& p = a.sites[n].point;
    const std::optional<GeoPoint>& q = b.sites[n].point;
    if (a.sites[n].name != b.sites[n].name || p.has_value() != q.has_value()) return false;
    if (p &&
        (std::bit_cast<std::uint64_t>(p->latitude) != std::bit_cast<std::uint64_t>(q->latitude) ||
         std::bit_cast<std::uint64_t>(p->longitude) !=
             std::bit_cast<std::uint64_t>(q->longitude))) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LinkDocument doc;
  try {
    doc = parseLinkDocument(text, kFileName);
  } catch (const LinkFileError& error) {
    const std::string_view message = error.what();
    if (message.find("„fuzz.zakres”") == std::string_view::npos)
      fail("message without the file", message);
    if (!printableUtf8(message)) fail("message not printable UTF-8", message);
    return 0;
  }
  checkRanges(doc, text);

  const std::string written = linkDocumentText(doc);
  LinkDocument back;
  try {
    back = parseLinkDocument(written, kFileName);
  } catch (const LinkFileError& error) {
    fail("the written text is refused", error.what());
  }
  if (!(back == doc) || !sameEnds(back, doc) || !sameSites(back, doc)) {
    fail("the written text reads otherwise", written);
  }

  const Link comma = acceptDocument(doc, ',');
  const Link point = acceptDocument(doc, '.');
  if (!(comma == point) ||
      std::bit_cast<std::uint64_t>(comma.Zestaw1.Zysk) !=
          std::bit_cast<std::uint64_t>(point.Zestaw1.Zysk) ||
      std::bit_cast<std::uint64_t>(comma.Zestaw2.Zysk) !=
          std::bit_cast<std::uint64_t>(point.Zestaw2.Zysk)) {
    fail("the separator changes the link", written);
  }
  if (!sameEnds(documentOf(comma), doc)) fail("the link gives another document", written);
  return 0;
}
