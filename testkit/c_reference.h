#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "textio/characters.h"
#include "textio/errors.h"

namespace testkit {

using textio::is_space;
using textio::quote;

// Integer tokens read the plain way, through the C library's strtoll on a
// copy of the rest of the input: the reference that fuzz targets compare
// the fast readers with. Slow, and meant to be.
class CReference {
 public:
  enum class Status { ok, end_of_input, not_a_number, out_of_range };
  struct Integer {
    Status status;
    long long value;
    std::int64_t line;  // where the token starts
    std::string quote;  // the token as an error quotes it
  };

  explicit CReference(std::string_view input) : input_(input) {}

  Integer next_integer() {
    while (at_ < input_.size() && is_space(input_[at_])) line_ += input_[at_++] == '\n' ? 1 : 0;
    if (at_ == input_.size()) return {Status::end_of_input, 0, line_, ""};
    std::string rest(input_.substr(at_));
    std::size_t token = 0;
    while (token < rest.size() && !is_space(rest[token])) ++token;
    std::string quoted = quote(std::string_view(rest).substr(0, token));
    char* end = nullptr;
    errno = 0;
    long long value = std::strtoll(rest.c_str(), &end, 10);
    // strtoll stops at a zero byte, which no number holds anyway.
    if (end == rest.c_str()) return {Status::not_a_number, 0, line_, quoted};
    if (errno == ERANGE) return {Status::out_of_range, 0, line_, quoted};
    at_ += static_cast<std::size_t>(end - rest.c_str());
    return {Status::ok, value, line_, quoted};
  }

 private:
  std::string_view input_;
  std::size_t at_ = 0;
  std::int64_t line_ = 1;
};

}  // namespace testkit
