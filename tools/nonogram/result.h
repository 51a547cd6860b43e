// A value or the message that says why there is none: what the loaders and parsers return,
// so bad input reaches the person with one clear line instead of an exception.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace nonogram {

struct Failure {
  std::string message;
};

template <typename T>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : error_(std::move(failure.message)) {}

  bool Ok() const { return value_.has_value(); }
  const T& Value() const& { return *value_; }
  T& Value() & { return *value_; }
  T&& Value() && { return std::move(*value_); }
  const std::string& Error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

}  // namespace nonogram
