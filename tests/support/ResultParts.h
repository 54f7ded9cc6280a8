// ResultParts: a result taken apart for a test that checks the value and the reason on their
// own, as it would the answer of any other call.
#pragma once

#include "runtime/VORResult.h"

#include <string>
#include <utility>

struct ResultParts {
  // The value, or an empty one when there is none; reason is set to why (empty when Ok).
  template <typename T>
  static T Value(VORResult<T> result, std::string& reason) {
    reason = result.Reason();
    return result ? std::move(result).Value() : T();
  }
  // Whether there is a value, put into value; reason as above.
  template <typename T>
  static bool Value(VORResult<T> result, T& value, std::string& reason) {
    reason = result.Reason();
    if (result) value = std::move(result).Value();
    return result.Ok();
  }
  static bool Ok(const VORResult<>& result, std::string& reason) {
    reason = result.Reason();
    return result.Ok();
  }
};
