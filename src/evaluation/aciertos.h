// Hits of one bet against another, a whole bet at a time: the six result bytes of a row
// loaded as one word (tables keep two spare bytes after their last row).
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/vocabulario.h"

namespace tanteo {

inline std::uint64_t CargarApuesta(const std::uint8_t* fila) {
  std::uint64_t v;
  std::memcpy(&v, fila, sizeof v);
  return v;
}

// A bet as the word CargarApuesta gives, with its two spare bytes at 0.
inline std::uint64_t PalabraApuesta(const Apuesta& a) {
  std::uint64_t v = 0;
  std::memcpy(&v, a.data(), kBytesApuesta);
  return v;
}

// The matches where two loaded bets agree: the high bit of each byte that is zero in
// a ^ b, exact (no borrow crosses bytes), limited to the six matches, then one bit per
// match at the bottom of its byte summed by the multiplication into the top byte (a
// popcount instruction is not in the baseline instruction set).
inline int AciertosEntre(std::uint64_t a, std::uint64_t b) {
  constexpr std::uint64_t kSiete = 0x7F7F7F7F7F7F7F7Full;
  constexpr std::uint64_t kAltos = 0x0000808080808080ull;
  const std::uint64_t x = a ^ b;
  const std::uint64_t ceros = ~(((x & kSiete) + kSiete) | x | kSiete);
  return static_cast<int>((((ceros & kAltos) >> 7) * 0x0101010101010101ull) >> 56);
}

}  // namespace tanteo
