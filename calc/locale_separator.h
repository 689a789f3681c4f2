#pragma once

namespace zakresomat::calc {

// Whether `c` can stand as the decimal separator of the texts and of typed
// gains without being read as something else: one printable ASCII character
// that is not a digit, a sign, an exponent letter (e, E), a blank or '='.
//   ',' -> true     '?' -> true     '5' -> false     'e' -> false     '\t' -> false
bool isUsableSeparator(char c);

// The decimal separator of the user's regional settings, read without
// touching the process's global locale: ',' on a Polish system. '.' where
// the settings give none, an unknown locale, a separator longer than one
// byte, or one that isUsableSeparator refuses.
char userDecimalSeparator();

}  // namespace zakresomat::calc
