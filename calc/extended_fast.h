#pragma once

#include <optional>

#include "calc/extended.h"

// The quick roads of Extended's arithmetic. Each gives exactly the bits that
// the MPFR road gives, or nothing where it cannot be sure of them (zeros,
// subnormals, the ends of the range, a result too near a rounding boundary);
// Extended then asks MPFR. Only calc/extended.cpp calls them.
namespace zakresomat::calc::fast {

// a x b and a ± b (a - b where `subtract`) for two normal operands and a
// normal result, in exact integer arithmetic: 1.5 x 3 -> 4.5.
std::optional<Extended> multiply(const Extended& a, const Extended& b);
std::optional<Extended> add(const Extended& a, const Extended& b, bool subtract);

// e^x in double-double arithmetic, where no rounding boundary lies within
// 2^-80 of the result.
std::optional<Extended> exp(const Extended& x);

}  // namespace zakresomat::calc::fast
