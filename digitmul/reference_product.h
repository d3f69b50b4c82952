#pragma once

#include <string>
#include <string_view>

// Products of decimal digit strings in Boost's integers: the reference the
// tests check multiply against, by code that shares nothing with it.
namespace digitmul {

// Whether `product`, decimal digits with any leading zeros, spells a * b.
// For products of millions of digits, which `reference_product` would take
// minutes to write.
bool is_product(std::string_view product, std::string_view a, std::string_view b);

// a * b written with exactly a.size() + b.size() digits. Boost writes
// decimal digits in quadratic time: for products of up to tens of thousands
// of digits.
std::string reference_product(std::string_view a, std::string_view b);

}  // namespace digitmul
