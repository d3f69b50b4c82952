#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace textio {

class Input;

enum class NumberStatus { ok, end_of_input, not_a_number, out_of_range, not_finite };

// A number read from the front of a token. `length` is the number of bytes
// it took; the rest of the token is left for the next read, as the formatted
// reads of C leave "abc" of "12abc".
template <class T>
struct Number {
  NumberStatus status = NumberStatus::not_a_number;
  T value{};
  std::size_t length = 0;
};

// An optional '+' or '-', then decimal digits (leading zeros are decimal).
// Out-of-range values are reported, never wrapped.
Number<std::int32_t> parse_int32(std::string_view text);
Number<std::int64_t> parse_int64(std::string_view text);

// What strtod accepts (decimal or hexadecimal form), correctly rounded;
// infinity, NaN and values that overflow a double are rejected.
Number<double> parse_double(std::string_view text);

// Skip whitespace, then parse the front of the next token. The number is
// consumed only when the status is ok; otherwise the token stays unread, so
// the caller can quote it.
Number<std::int32_t> read_int32(Input& in);
Number<std::int64_t> read_int64(Input& in);
Number<double> read_double(Input& in);

// As the read functions, but anything other than a number throws an
// InputError that names `what` was expected and quotes what was found.
std::int32_t require_int32(Input& in, std::string_view what);
std::int64_t require_int64(Input& in, std::string_view what);
double require_double(Input& in, std::string_view what);

// Throws the InputError for a read that did not give a number.
[[noreturn]] void reject(Input& in, NumberStatus status, std::string_view what);

}  // namespace textio
