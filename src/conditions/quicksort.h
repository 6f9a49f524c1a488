// The quicksort the probability filter, groups of results and the sort-by-probability utility
// share. Equal keys end in the order its partition steps leave them, and that order decides
// which bets fall inside a window or a percentage, so those steps are fixed: pivot at the
// middle position (1-based, halves to even), two scans bounded by the ends of the range, swap
// of the keys and of the carried 32-bit list, then the left part before the right one.
#pragma once

#include <cstdint>
#include <span>

namespace tanteo {

enum class SentidoOrden : std::uint8_t { Ascendente, Descendente };

// Sorts valores in place, swapping filas along. Both spans must have the same length (up to
// 2^31 entries); position p of the procedure is entry p - 1. The recursion goes into the
// smaller part and loops on the larger one, so its depth stays below 32 on any keys.
void OrdenarQuicksort(std::span<double> valores, std::span<std::uint32_t> filas, SentidoOrden sentido);

}  // namespace tanteo
