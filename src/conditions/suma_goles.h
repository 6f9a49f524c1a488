// Sum of goals: up to 100 groups of teams, each accepting totals of the goal signs its
// teams score in a bet (M counted as 3).
#pragma once

#include <array>
#include <cstdint>

#include "conditions/bloques_aditivos.h"
#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

inline constexpr int kMaxSumaGoles = 3 * kEquipos;  // 36

struct GrupoSumaGoles {
  std::array<std::uint8_t, kEquipos + 1> partidosActivos{};  // team 1..12 (index 0 unused): 1 = belongs
  std::array<std::uint8_t, kMaxSumaGoles + 1> sumagoles{};   // [total 0..36] = 1: accepted

  int Equipos() const;
  bool Participa() const { return Equipos() > 0; }
  bool EnUso() const;
  // A member team scores its goal sign (0, 1, 2, M = 3); a total whose entry is not 0 is
  // accepted.
  BloqueAditivo Bloque() const;
};

struct FiltroSumaGoles {
  std::array<GrupoSumaGoles, kBloquesFiltro + 1> grupo;  // group 1..100 (index 0 unused)

  GrupoSumaGoles& Grupo(int numero) { return grupo[numero]; }
  const GrupoSumaGoles& Grupo(int numero) const { return grupo[numero]; }
  int BloquesEnUso() const { return tanteo::BloquesEnUso(grupo); }
};

std::int32_t EvaluarSumaGoles(const FiltroSumaGoles& filtro, int numero, AlmacenApuestas& apuestas, Progreso& progreso);
// The whole filter: the same marks and total as groups 1..100 one after another.
std::int32_t EvaluarFiltroSumaGoles(const FiltroSumaGoles& filtro, AlmacenApuestas& apuestas, Progreso& progreso);

}  // namespace tanteo
