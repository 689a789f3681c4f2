#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/compute.h"

namespace zakresomat::cli {

// One end of a link as written on a line: `device1=2 cable1=none ...`.
// Omitted keys take the settings dialog's defaults.
struct SetWords {
  int device = 0;                   // 0..4, or calc::kNoSelection for `none`
  int cable = 0;                    // 0..2, or calc::kNoSelection
  int length = 1;                   // m, 1..40
  std::uint8_t antenna = 1;         // kind 1..9
  std::optional<std::string> gain;  // the typed gain, for kind 9
};

struct LinkWords {
  std::array<SetWords, 2> sets;
};

// Reads blank-separated key=value words. On a malformed line, the sentence
// that says which key is wrong, without the line number.
std::variant<LinkWords, std::string> parseLink(std::string_view line);

// Accepts the link as the settings dialog's OK would on a fresh window, then
// runs Calculate: each text goes to `sink` as soon as it is formed. Returns
// the error that ended it, as the user reads it ("Floating point overflow.",
// or the dialog's message for the first set whose gain does not convert).
std::optional<std::string> computeLink(const LinkWords& link, char separator,
                                       const calc::TextSink& sink);

// Reads links from `in`, one per line, and writes one line for each: the
// nine texts separated by TAB, or the texts formed before a failure and a
// last field "error: ...". Returns 0 when no line failed, 1 otherwise.
int runBatch(std::FILE* in, std::FILE* out, char separator);

}  // namespace zakresomat::cli
