#include "calc/quoted.h"

#include <algorithm>
#include <array>

namespace zakresomat::calc {
namespace {

// Unicode's format characters (category Cf, as of Unicode 15.0). They take
// no room on the screen, so one inside the quotes of a message would make
// it look false: `unknown key "distance"` for a byte-order mark in front.
struct CodeRange {
  char32_t first;
  char32_t last;
};
// clang-format off
constexpr std::array<CodeRange, 21> kFormatCharacters{{
    {0x00AD,  0x00AD},   // soft hyphen
    {0x0600,  0x0605},   // Arabic number signs
    {0x061C,  0x061C},   // Arabic letter mark
    {0x06DD,  0x06DD},   // Arabic end of ayah
    {0x070F,  0x070F},   // Syriac abbreviation mark
    {0x0890,  0x0891},   // Arabic pound and piastre marks above
    {0x08E2,  0x08E2},   // Arabic disputed end of ayah
    {0x180E,  0x180E},   // Mongolian vowel separator
    {0x200B,  0x200F},   // zero-width space, joiners, left-to-right and right-to-left marks
    {0x202A,  0x202E},   // bidirectional embeddings and overrides
    {0x2060,  0x2064},   // word joiner, invisible operators
    {0x2066,  0x206F},   // bidirectional isolates, deprecated format characters
    {0xFEFF,  0xFEFF},   // zero-width no-break space, the byte-order mark
    {0xFFF9,  0xFFFB},   // interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol beams and phrases
    {0xE0001, 0xE0001},  // language tag
    {0xE0020, 0xE007F},  // tag characters
}};
// clang-format on

bool isFormatCharacter(char32_t code) {
  return std::any_of(kFormatCharacters.begin(), kFormatCharacters.end(),
                     [code](const CodeRange& r) { return code >= r.first && code <= r.last; });
}

}  // namespace

std::string quoted(std::string_view text, std::string_view open, std::string_view close) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out(open);
  const auto escape = [&](unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  };
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    if (!close.empty() && text.substr(i).starts_with(close)) {
      out += '\\';
      out += close;
      i += close.size();
      continue;
    }
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7F) {
        escape(lead);
      } else if (lead == '\\') {
        out += "\\\\";
      } else {
        out += static_cast<char>(lead);
      }
      ++i;
      continue;
    }
    // A multi-byte character: its length from the lead byte, then the
    // continuation bytes, with no overlong form, no surrogate and nothing
    // beyond U+10FFFF.
    int length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      code = lead & 0x07;
    }
    bool valid = length != 0 && i + length <= n;
    for (int k = 1; valid && k < length; ++k) {
      const unsigned char next = bytes[i + k];
      valid = (next & 0xC0) == 0x80;
      code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= smallest[length] && code <= 0x10FFFF &&
            !(code >= 0xD800 && code <= 0xDFFF) &&
            !(code >= 0x80 && code <= 0x9F);  // the C1 controls are controls too
    if (!valid) {
      escape(lead);
      ++i;
      continue;
    }
    if (isFormatCharacter(code)) {
      for (int k = 0; k < length; ++k) escape(bytes[i + k]);
      i += static_cast<std::size_t>(length);
      continue;
    }
    out.append(text.substr(i, static_cast<std::size_t>(length)));
    i += static_cast<std::size_t>(length);
  }
  out += close;
  return out;
}

}  // namespace zakresomat::calc
