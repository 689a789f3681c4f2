#include "calc/gain.h"

#include <string>

#include "calc/extended.h"

namespace zakresomat::calc {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the typed text against the accepted form and rewrites it in C
// syntax ("-12.5e3"); empty when it does not have that form.
std::optional<std::string> toCDecimal(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  const auto skipSpaces = [&] {
    while (i < n && text[i] == ' ') ++i;
  };
  const auto copyDigits = [&](std::string& out) {
    const std::size_t start = i;
    while (i < n && isDigit(text[i])) out += text[i++];
    return i - start;
  };

  std::string c;
  c.reserve(n + 2);
  skipSpaces();
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') c += '-';
    ++i;
  }
  std::size_t mantissaDigits = copyDigits(c);
  if (i < n && text[i] == separator) {
    c += '.';
    ++i;
    mantissaDigits += copyDigits(c);
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    c += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) c += text[i++];
    if (copyDigits(c) == 0) return std::nullopt;
  }
  skipSpaces();
  if (i != n) return std::nullopt;
  return c;
}

}  // namespace

std::optional<double> convertGain(std::string_view text, char separator) {
  const std::optional<std::string> cDecimal = toCDecimal(text, separator);
  if (!cDecimal) return std::nullopt;
  const std::optional<Extended> value = Extended::parseDecimal(*cDecimal);
  if (!value) return std::nullopt;  // too large even for extended precision
  return value->toDouble();         // 1E400: Overflow, raised here
}

std::string_view badGainMessage(std::uint8_t setNo) {
  return setNo == 1 ? "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 1"
                    : "Nie wybrałeś anteny lub wpisałeś złą wartość zysku w zestawie 2";
}

}  // namespace zakresomat::calc
