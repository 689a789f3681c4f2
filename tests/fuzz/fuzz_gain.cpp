// Fuzzes the reading of a typed gain and the number text.
//
// A typed gain: whatever the text, convertGain must not crash, and every
// text it accepts must read the same as a direct strtold reading rounded to
// double. The number text: for any 80 bits, the fast roads to the 18 digits
// must agree with MPFR's, and the text must read back within its 15 digits.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/extended.h"
#include "calc/float_error.h"
#include "calc/gain.h"
#include "calc/numtext.h"

namespace {

using namespace zakresomat::calc;

[[noreturn]] void fail(const char* what, std::string_view input) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(input.size()), input.data());
  std::abort();
}

void checkGain(char separator, std::string_view text) {
  std::optional<double> value;
  bool overflow = false;
  try {
    value = convertGain(text, separator);
  } catch (const FloatError& e) {
    if (e.kind() != FloatError::Kind::Overflow) fail("unexpected error", text);
    overflow = true;
  }
  if (!value && !overflow) return;

  // The same text in C syntax, read by the C library.
  std::string c(text);
  for (char& ch : c) {
    if (ch == separator) ch = '.';
  }
  char* end = nullptr;
  errno = 0;
  const long double reference = std::strtold(c.c_str(), &end);
  while (*end == ' ') ++end;
  if (*end != '\0') fail("accepted what strtold does not read whole", text);
  if (std::isinf(reference)) fail("accepted a value beyond extended", text);
  const double stored = static_cast<double>(reference);
  if (overflow) {
    if (!std::isinf(stored)) fail("overflow where the double store fits", text);
    return;
  }
  if (std::memcmp(&stored, &*value, sizeof stored) != 0) fail("differs from strtold", text);
}

void checkNumberText(const std::uint8_t* bytes) {
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signExponent, bytes + 8, 2);
  const Extended x = Extended::fromBits(signExponent, significand);
  const std::string text = numberText(x, '.');
  if (!x.isFinite() || x.isZero()) return;

  const Extended::Decimal fast = decimalDigits(x);
  const Extended::Decimal exact = x.toDecimal(kDecimalDigits);
  std::string fastDigits(fast.text());
  fastDigits.append(static_cast<std::size_t>(kDecimalDigits - fast.count), '0');
  if (fast.exponent != exact.exponent || fast.negative != exact.negative ||
      fastDigits != exact.text()) {
    fail("fast digits differ from MPFR's", text);
  }
#if LDBL_MANT_DIG == 64
  // Read back, the text lies within what its two roundings allow.
  const bool normal = (signExponent & Extended::kExponentMask) != 0 && (significand >> 63) != 0;
  if (normal) {
    const long double back = std::strtold(text.c_str(), nullptr);
    long double original;
    std::memcpy(&original, bytes, 10);
    // Half a unit of the 15th digit, and half of the 18th taken first.
    if (std::fabs(back - original) > std::fabs(original) * 5.006e-15L)
      fail("text does not read back", text);
  }
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the separator, the rest is the typed text.
  const char separator = (data[0] & 1) ? ',' : '.';
  checkGain(separator, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (size >= 11) checkNumberText(data + 1);
  return 0;
}
