#pragma once

#include <stdexcept>
#include <string>

namespace zakresomat::calc {

// The floating-point errors of the computation. Each one ends the command
// that raised it at the failing step; whatever that command stored before
// stays stored. The message carries no full stop: the error report adds it.
class FloatError : public std::runtime_error {
 public:
  enum class Kind {
    Overflow,      // "Floating point overflow"
    Invalid,       // "Invalid floating point operation"
    DivideByZero,  // "Floating point division by zero"; no input reaches it
  };

  explicit FloatError(Kind kind);

  Kind kind() const noexcept { return kind_; }

  // The text that the error report shows: the message and a full stop.
  std::string reportText() const;

 private:
  Kind kind_;
};

}  // namespace zakresomat::calc
