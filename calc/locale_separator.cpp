#include "calc/locale_separator.h"

#include <cstring>

#if defined(_WIN32)
#include <windows.h>
#else
#include <langinfo.h>
#include <locale.h>
#endif

namespace zakresomat::calc {

char userDecimalSeparator() {
  constexpr char kFallback = '.';
#if defined(_WIN32)
  wchar_t buffer[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer, 8) == 2 &&
      buffer[0] > 0 && buffer[0] < 0x80) {
    return static_cast<char>(buffer[0]);
  }
  return kFallback;
#else
  // A private locale object built from the environment (LC_ALL,
  // LC_NUMERIC, LANG); the process's C locale stays as it is.
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (user == static_cast<locale_t>(0)) return kFallback;
  const char* point = nl_langinfo_l(RADIXCHAR, user);
  char separator = kFallback;
  if (point != nullptr && std::strlen(point) == 1) separator = point[0];
  freelocale(user);
  return separator;
#endif
}

}  // namespace zakresomat::calc
