#include "calc/quoted.h"

namespace zakresomat::calc {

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
    out.append(text.substr(i, static_cast<std::size_t>(length)));
    i += static_cast<std::size_t>(length);
  }
  out += close;
  return out;
}

}  // namespace zakresomat::calc
