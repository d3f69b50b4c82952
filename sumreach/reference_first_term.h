#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace sumreach {

// The tests' reference for first_term on whole numbers of any magnitude,
// found from the answer's definition alone: the first term n >= S whose run
// S + (S + 1) + ... + n reaches D, for D >= 1; for D = 0, S - 1 when S >= 1
// and -S otherwise.
boost::multiprecision::cpp_int reference_first_term(const boost::multiprecision::cpp_int& start,
                                                    const boost::multiprecision::cpp_int& target);

}  // namespace sumreach
