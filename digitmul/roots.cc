#include "digitmul/roots.h"

#include <algorithm>
#include <array>

#include "digitmul/primes.h"
#include "numeric/divide_up.h"

namespace digitmul {
namespace {

// The shared tables serve transforms of up to this many points: the table
// of a shorter transform is the start of a longer one's.
constexpr std::size_t shared_size = std::size_t{1} << 16;

// The tables of transforms up to this many points are kept by the thread
// that made them, for its next products: making them anew for each of a
// run of products of 10^6 digits costs a twentieth of their time. They
// take at most 12 MB a thread.
constexpr std::size_t kept_size = std::size_t{1} << 20;

// Roots computed by one task of the top stage, in eight interleaved chains
// of products.
constexpr std::size_t chain_part = std::size_t{1} << 16;

// The top stage is computed in parts, each starting from a power of w of
// its own; every lower stage takes every other root of the stage above.
// The table of at least 16 roots.
std::size_t table_size(std::size_t size) { return std::max<std::size_t>(size, 16); }

void make_roots(std::size_t k, std::size_t size, std::uint32_t* roots, threads::Pool& team) {
  const Prime& prime = transform_primes[k].prime;
  const std::size_t top = table_size(size) / 2;
  const std::uint32_t w = prime.power(transform_primes[k].generator, (prime.p - 1) / (2 * top));
  const std::uint32_t w_montgomery = prime.to_montgomery(w);
  const std::uint32_t w8 = prime.to_montgomery(prime.power(w, 8));
  team.run(numeric::divide_up(top, chain_part), [&](std::size_t part) {
    std::uint32_t* chain = roots + top + part * chain_part;
    const std::size_t chained = std::min(chain_part, top);
    chain[0] = prime.to_montgomery(prime.power(w, part * chain_part));
    for (std::size_t j = 1; j < 8; ++j) chain[j] = prime.mul(chain[j - 1], w_montgomery);
    for (std::size_t j = 8; j < chained; ++j) chain[j] = prime.mul(chain[j - 8], w8);
  });
  for (std::size_t len = top / 2; len >= 1; len /= 2) {
    team.run(numeric::divide_up(len, chain_part), [&](std::size_t part) {
      const std::size_t first = part * chain_part, end = std::min(len, first + chain_part);
      for (std::size_t j = first; j < end; ++j) roots[len + j] = roots[2 * len + 2 * j];
    });
  }
}

const Points& shared_roots(std::size_t k) {
  static const std::array<Points, transform_primes.size()> tables = [] {
    threads::Pool alone(1);
    std::array<Points, transform_primes.size()> made;
    for (std::size_t i = 0; i < made.size(); ++i) {
      made[i] = allocate_points(table_size(shared_size));
      make_roots(i, shared_size, made[i].get(), alone);
    }
    return made;
  }();
  return tables[k];
}

// The tables of the longest transform this thread has multiplied at, one
// a prime, each made when first asked for; they serve every shorter one.
const std::uint32_t* kept_roots(std::size_t k, std::size_t size, threads::Pool& team) {
  thread_local std::size_t kept_for = 0;
  thread_local std::array<Points, transform_primes.size()> tables;
  if (size > kept_for) {
    for (Points& table : tables) table.reset();
    kept_for = size;
  }
  if (!tables[k]) {
    tables[k] = allocate_points(table_size(kept_for));
    make_roots(k, kept_for, tables[k].get(), team);
  }
  return tables[k].get();
}

}  // namespace

StageRoots::StageRoots(std::size_t size)
    : size_(size), own_(size <= kept_size ? nullptr : allocate_points(table_size(size))) {}

const std::uint32_t* StageRoots::for_prime(std::size_t k, threads::Pool& team) {
  if (size_ <= shared_size) return shared_roots(k).get();
  if (size_ <= kept_size) return kept_roots(k, size_, team);
  make_roots(k, size_, own_.get(), team);
  return own_.get();
}

}  // namespace digitmul
