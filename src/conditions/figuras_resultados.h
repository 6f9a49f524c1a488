// Figures of results: how the six results of a bet repeat (the counts of its distinct
// results in decreasing order), eleven figures in all; a bet survives when its figure is
// accepted.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

inline constexpr int kFiguras = 11;

// Screen captions of figures 1..11 (index 0 unused).
inline constexpr std::array<std::string_view, kFiguras + 1> kNombresFiguras = {
    "", "6-0", "5-1", "4-2", "4-1-1", "3-3", "3-2-1", "3-1-1-1", "2-2-2", "2-2-1-1", "2-1-1-1-1", "1-1-1-1-1-1",
};

struct FiltroFigurasResultados {
  std::array<std::uint8_t, kFiguras + 1> FigurasResultados{};  // figure 1..11 (index 0 unused): 1 = accepted

  // Takes part: some figure is 1.
  bool Participa() const;
  // A figure whose entry is not 0 is accepted.
  bool Acepta(int figura) const { return FigurasResultados[figura] != 0; }
};

// The figure (1..11) of a bet, six results, match 1 first.
int FiguraDeApuesta(const std::uint8_t* apuesta);

// Eliminates the kept rows whose figure is not accepted; the number marked. On a developed
// system in system order the figures of a run of rows sharing matches 1..5 come from the
// counts of those five results; any other store is walked row by row.
std::int32_t EvaluarFiguras(const FiltroFigurasResultados& filtro, AlmacenApuestas& apuestas, Progreso& progreso);

}  // namespace tanteo
