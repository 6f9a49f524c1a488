// The scrutiny: the hits of every bet against the winning column, the bets per prize
// category, the summary the screen shows, and the listing of the blocks with prizes.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tabla_apuestas.h"
#include "engine/vocabulario.h"

namespace tanteo {

// PremiosCategoria[h]: bets with h hits, h = 0..6.
using PremiosCategoria = std::array<std::int32_t, kPartidos + 1>;

inline constexpr std::int32_t kApuestasBloque = 12;  // a block of the bets window
inline constexpr std::int32_t kApuestasBoleto = 6;   // a ticket of the summary

// Hits of rows 1..n of `apuestas` against `ganador` into aciertos[0..n-1] (resized), and
// their tally. A result counts only when both of its signs agree.
PremiosCategoria Escrutar(const TablaApuestas& apuestas, std::int32_t n, const Apuesta& ganador,
                          std::vector<std::uint8_t>& aciertos);

// The number of hits of one bet.
int AciertosApuesta(const std::uint8_t* apuesta, const Apuesta& ganador);

// txtPremios: tickets, bets and the seven counters, each line ending in CR LF.
std::string TextoPremios(std::int32_t apuestas, const PremiosCategoria& premios);

// ceil(n / 12), the last block (0 for no bets).
std::int32_t UltimoBloque(std::int32_t n);

inline constexpr std::string_view kFicheroPremios = "TANTEO_PREMIOS.txt";

// The listing of the blocks with a bet of more than `umbral` hits (0..5), CR LF line ends.
std::string ListadoPremios(const TablaApuestas& apuestas, std::int32_t n, const Apuesta& ganador, int umbral);

}  // namespace tanteo
