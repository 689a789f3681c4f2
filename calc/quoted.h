#pragma once

#include <string>
#include <string_view>

namespace zakresomat::calc {

// Text from outside the program (a command line, a file's name or content)
// quoted in a message, between `open` and `close`. Every control byte, C1
// control and byte that is not part of valid UTF-8 is written as \xNN, so
// that the message can neither move a terminal nor break its encoding; so
// are the bytes of an invisible format character (a byte-order mark, a
// zero-width space, a direction mark), so that what is quoted is what is
// seen. A backslash and the closing quote are escaped with a backslash, so
// that the quotes hold exactly one text.
//   "a\x1B]0;x\x07" -> "\"a\\x1B]0;x\\x07\""     "\xC3\xB3" (ó) -> "\"ó\""
//   "\xEF\xBB\xBFx" (U+FEFF x) -> "\"\\xEF\\xBB\\xBFx\""
//   the four characters \xFF -> "\"\\\\xFF\""     a"b -> "\"a\\\"b\""
//   a.zakres between „ and ” -> "„a.zakres”"
std::string quoted(std::string_view text, std::string_view open, std::string_view close);

}  // namespace zakresomat::calc
