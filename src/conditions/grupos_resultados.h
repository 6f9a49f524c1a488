// Groups of results: up to 100 groups, each selecting any results of each match and
// accepting numbers of matches hit (a match is hit when the bet's result there is selected).
#pragma once

#include <array>
#include <cstdint>

#include "conditions/bloques_aditivos.h"
#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

struct GrupoResultados {
  // pronosticosPartido[m][r], match 1..6 and result 1..16 (index 0 unused): 1 = selected.
  std::array<std::array<std::uint8_t, kResultados + 1>, kPartidos + 1> pronosticosPartido{};
  std::array<std::uint8_t, kPartidos + 1> aciertos{};  // [hits 0..6] = 1: accepted

  // Whether any result of any match is selected.
  bool TieneResultados() const;
  // A group takes part, and is in use for the list's count, when it accepts any count; one
  // with no result selected then keeps every bet exactly when it accepts 0.
  bool Participa() const { return EnUso(); }
  bool EnUso() const;
  // A match scores 1 when the bet's result there is selected.
  BloqueAditivo Bloque() const;
};

struct FiltroGruposResultados {
  std::array<GrupoResultados, kBloquesFiltro + 1> grupo;  // group 1..100 (index 0 unused)

  GrupoResultados& Grupo(int numero) { return grupo[numero]; }
  const GrupoResultados& Grupo(int numero) const { return grupo[numero]; }
  int BloquesEnUso() const { return tanteo::BloquesEnUso(grupo); }
};

std::int32_t EvaluarGruposResultados(const FiltroGruposResultados& filtro, int numero, AlmacenApuestas& apuestas,
                                     Progreso& progreso);
// The whole filter: the same marks and total as groups 1..100 one after another.
std::int32_t EvaluarFiltroGruposResultados(const FiltroGruposResultados& filtro, AlmacenApuestas& apuestas,
                                           Progreso& progreso);

}  // namespace tanteo
