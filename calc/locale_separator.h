#pragma once

namespace zakresomat::calc {

// The decimal separator of the user's regional settings, read without
// touching the process's C locale: ',' on a Polish system. '.' where the
// settings give none or one that is not a single byte.
char userDecimalSeparator();

}  // namespace zakresomat::calc
