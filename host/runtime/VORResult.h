// VORResult: what a host call that can fail answers outside the SDK's VORStatus, the value it
// was asked for or the reason it could not be had. The reason is a whole sentence that every
// front end shows as it is (the workbench in a box or the status bar, a macro line's error, the
// command line's one line, a Python exception), so a caller never words a failure again.
//
//   VORResult<std::string> Read(...) { ...; if (bad) return VORFailure{"the file is empty"}; return text; }
//   if (auto text = Read(...)) Use(*text); else Show(text.Reason());
#pragma once

#include <optional>
#include <string>
#include <utility>

// A failure on its way into a result of any type.
struct VORFailure {
  std::string reason;
};

template <typename T = void>
class [[nodiscard]] VORResult {
public:
  VORResult(T value) : value_(std::move(value)) {}
  VORResult(VORFailure failure) : reason_(std::move(failure.reason)) {}

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }

  // The value; only of a result that is Ok().
  T& Value() & { return *value_; }
  const T& Value() const& { return *value_; }
  T&& Value() && { return std::move(*value_); }
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  // Why there is no value; empty for a result that is Ok().
  const std::string& Reason() const { return reason_; }

private:
  std::optional<T> value_;
  std::string reason_;
};

// A call that gives nothing but can fail: a default-made result is a success.
template <>
class [[nodiscard]] VORResult<void> {
public:
  VORResult() = default;
  VORResult(VORFailure failure) : failed_(true), reason_(std::move(failure.reason)) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const std::string& Reason() const { return reason_; }

private:
  bool failed_ = false;
  std::string reason_;
};
