#pragma once

#include <cstdint>
#include <functional>

#include "calc/zestaw.h"

namespace zakresomat::calc {

// The settings dialog's OK, the one way a link's sets are written: the
// dialog, the batch tool, the tests and the benchmarks all accept through it.
//
// Both gains are taken first: the pending gain, or for kind 9 ("Inna") the
// converted gain text. A text that does not convert is reported through
// `onBadGain(setNo)`, set 1 before set 2, and then nothing is written and
// the result is false. A typed value beyond the double range (1E400) raises
// FloatError Overflow at its set, and again nothing is written. Otherwise
// each set takes its gain and is filled from its choice (applySet), set 1
// first, UstawieniaOK rises and the result is true.
//   kind 9, "12,5" with ',' -> Zysk 12.5      kind 9, "12.5" with ',' -> onBadGain
bool acceptSettings(Link& link, const SetChoice& set1, const SetChoice& set2, char separator,
                    const std::function<void(std::uint8_t setNo)>& onBadGain);

// A set's choice when the user picks antenna `kind` on a freshly reset page:
// the reset checks "Wewnętrzna" first, so kind 9 keeps kind 1's pending
// gain. The device, length and cable are the reset's (0, 1 m, 0); callers
// that describe a link without the dialog fill in the rest.
// Precondition: setNo is 1 or 2, 1 <= kind <= 9.
SetChoice choiceAfterReset(std::uint8_t setNo, std::uint8_t kind);

}  // namespace zakresomat::calc
