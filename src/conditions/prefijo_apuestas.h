// Consecutive bets of a store usually share their leading matches (a developed system
// changes match 6 on every row and match 5 every k6 rows), so the per-match products of
// the filters that score a bet by a product are carried from one bet to the next and only
// the matches from the first different one on are multiplied again. The operations and
// their order stay those of the bet alone, so the results are the same to the last bit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/vocabulario.h"

namespace tanteo {

class PrefijoApuestas {
 public:
  // The first match (1..6) where `apuesta` differs from the bet seen before, 1 for the
  // first bet, 7 when it is the same bet again. Reads eight bytes: the bet tables keep two
  // spare bytes after their last row.
  int PrimerPartidoDistinto(const std::uint8_t* apuesta) {
    std::uint64_t bytes;
    std::memcpy(&bytes, apuesta, sizeof bytes);
    if constexpr (std::endian::native == std::endian::little) {
      const std::uint64_t diferencia = (bytes ^ anterior_) & kMascara;
      anterior_ = bytes;
      return diferencia == 0 ? kPartidos + 1 : std::countr_zero(diferencia) / 8 + 1;
    } else {
      int m = 1;
      while (m <= kPartidos && apuesta[m - 1] == bytesAnteriores_[m - 1]) ++m;
      std::memcpy(bytesAnteriores_, apuesta, kPartidos);
      return m;
    }
  }

 private:
  static constexpr std::uint64_t kMascara = (std::uint64_t{1} << (8 * kPartidos)) - 1;
  // No bet has result 0, so the first bet always differs from match 1.
  std::uint64_t anterior_ = 0;
  std::uint8_t bytesAnteriores_[kPartidos] = {};
};

}  // namespace tanteo
