#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pieces {

// Where input that begins with a case may be cut into pieces: right after
// its first `length` bytes, which end with a blank byte, so that a loop over
// the piece decides its last case without asking what follows. They hold
// `cases` whole cases, as counted by programs that number their cases (the
// others may leave it 0).
struct Cut {
  std::size_t length;
  std::uint64_t cases;
};

// A program's scan for cuts in `bytes`, which begin where a case begins:
// the last cut at or before `target`, or when there is none, the first one
// after it; nullopt when the bytes hold no cut. A cut may be missed where
// the bytes are not what the program reads (its loop then reports them),
// but none may be made where the loop would not begin a case.
//
// A program that numbers its cases counts them in Cut::cases, and its loop
// numbers its first case Input::cases_before() + 1: a piece's loop then
// numbers on from the cases before the piece.
using FindCut = std::optional<Cut> (*)(std::string_view bytes, std::size_t target);

// Cases of `group` whitespace-separated tokens each (counted only when
// there are two or more). Every byte below '!' counts as a blank here.
std::optional<Cut> cut_after_tokens(std::string_view bytes, std::size_t target, std::size_t group);
// Cases of `group` lines each.
std::optional<Cut> cut_after_lines(std::string_view bytes, std::size_t target, std::size_t group);

}  // namespace pieces
