#include "calc/locale_separator.h"

#include <locale>
#include <stdexcept>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace zakresomat::calc {
namespace {

constexpr char kFallback = '.';

}  // namespace

bool isUsableSeparator(char c) {
  // Printable ASCII without the blank: '!' to '~'.
  if (c <= ' ' || c > '~') return false;
  if (c >= '0' && c <= '9') return false;
  switch (c) {
    case '+':
    case '-':
    case 'e':
    case 'E':
    case '=':
      return false;
    default:
      return true;
  }
}

char userDecimalSeparator() {
  char point = kFallback;
#if defined(_WIN32)
  // MinGW's C++ library knows the "C" locale alone, so std::locale("")
  // would give '.' on a Polish Windows: ask the system instead.
  wchar_t buffer[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8) == 2 && buffer[0] > 0 &&
      buffer[0] < 0x80) {
    point = static_cast<char>(buffer[0]);
  }
#else
  // A locale object of its own, built from LC_ALL, LC_NUMERIC and LANG; the
  // global locale stays as it is. A multi-byte decimal point (U+066B in
  // ps_AF) shows here as its first byte, which is no ASCII character.
  try {
    point = std::use_facet<std::numpunct<char> >(std::locale("")).decimal_point();
  } catch (const std::runtime_error&) {
    // An unknown locale name: no regional settings to follow.
  }
#endif
  return isUsableSeparator(point) ? point : kFallback;
}

}  // namespace zakresomat::calc
