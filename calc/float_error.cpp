/*
 * Maps each FloatError kind to its fixed message, stored as the runtime_error text, and builds the
 * report text as that message with a full stop added.
 */
#include "calc/float_error.h"

namespace zakresomat::calc {
namespace {

const char* messageOf(FloatError::Kind kind) {
  switch (kind) {
    case FloatError::Kind::Overflow:
      return "Floating point overflow";
    case FloatError::Kind::Invalid:
      return "Invalid floating point operation";
    case FloatError::Kind::DivideByZero:
      return "Floating point division by zero";
  }
  // Reached only for a kind value outside the three enumerators, which then reads as an invalid
  // operation.
  return "Invalid floating point operation";
}

}  // namespace

FloatError::FloatError(Kind kind) : std::runtime_error(messageOf(kind)), kind_(kind) {}

std::string FloatError::reportText() const {
  std::string text = what();
  text.push_back('.');
  return text;
}

}  // namespace zakresomat::calc
