#include "sumreach/loop.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sumreach/big_int.h"
#include "sumreach/reach.h"
#include "textio/errors.h"
#include "textio/numbers.h"
#include "textio/rounded.h"

namespace sumreach {
namespace {

bool is_exact(const textio::Real& value) { return value.whole && std::llabs(*value.whole) <= exact_limit; }

bool is_whole(const textio::Real& value) { return value.whole || value.big; }

BigInt exact_value(const textio::Real& value) {
  if (value.whole) return BigInt(*value.whole);
  const textio::Real::WholeText& big = *value.big;
  return BigInt(big.negative, big.digits, big.radix, static_cast<std::uint64_t>(big.exponent));
}

// Writes the first term that reaches the target. Whole numbers get the
// exact answer, in 128-bit integers within exact_limit and in GMP integers
// beyond; a pair with a fraction gets the floating-point steps' answer. A
// pair without a finite answer is quoted as typed: `start_text`, and the
// target, the token just read.
void write_first_term(textio::Input& in, std::string_view start_text, const textio::Real& start,
                      const textio::Real& target, textio::Output& out) {
  if (is_exact(start) && is_exact(target)) {
    out.write_int(first_term(*start.whole, *target.whole));
    return;
  }
  if (is_whole(start) && is_whole(target)) {
    out.write(first_term(exact_value(start), exact_value(target)).decimal());
    return;
  }
  double term = first_term_in_steps(start.value, target.value);
  if (!std::isfinite(term)) {
    throw textio::InputError{in.token_location(), "expected a pair with a finite answer, found start value " +
                                                      textio::quote(start_text) + " and target " +
                                                      textio::quote(in.token_read())};
  }
  textio::write_rounded(out, term);
}

}  // namespace

void answer_pairs(textio::Input& in, textio::Output& out) {
  for (;;) {
    textio::Number<textio::Real> start = textio::read_real(in);
    if (start.status == textio::NumberStatus::end_of_input) return;
    if (start.status != textio::NumberStatus::ok) textio::reject(in, "a finite start value");
    // Kept where it was read, for a message to quote.
    std::size_t start_length = in.token_read().size();
    in.hold(in.token_read().data());
    textio::Number<textio::Real> target = textio::read_real(in);
    if (target.status != textio::NumberStatus::ok || target.value.value < 0)
      textio::reject(in, "a finite target of 0 or more");
    write_first_term(in, {in.held(), start_length}, start.value, target.value, out);
    in.release();
    out.put('\n');
    out.answered(1);
  }
}

std::optional<pieces::Cut> find_cut(std::string_view bytes, std::size_t target) {
  return pieces::cut_after_tokens(bytes, target, 2);
}

constinit const driver::Program program{
    "sumreach",
    "For each pair of a start value and a target, print the first term at which\n"
    "the sum of consecutive integers from the start value reaches the target.",
    "Input: whitespace-separated pairs START TARGET, numbers as C's strtod\n"
    "reads them; a target must be 0 or more.\n"
    "Output: the first term reaching the target, on a line for each pair.\n",
    answer_pairs,
    find_cut,
};

}  // namespace sumreach
