// The one engine of the additive block filters (CB by results, general groups, CB by goals,
// sum of goals, groups of results). Each of their blocks scores a bet as a sum over the six
// matches of a small number that depends only on that match's result, and accepts or
// rejects the total. A filter states its taking-part blocks in that shape and hands them to
// EvaluarBloquesAditivos; it keeps no row loop of its own.
//
// How a filter states a block:
//   - puntos[m][r]: what match m (1..6) adds when the bet's result there is r (1..16), for
//     instance 1 when r is the CB's result, or the goal sign of a team;
//   - aceptados: bit t set when a bet whose total is t survives the block.
// Totals run 0..kMaxTotalAditivo; a block whose highest total is above that is accepted
// nowhere above it (the filters stay well inside: 6, 12, 36 and 48 at most).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"
#include "engine/vocabulario.h"

namespace tanteo {

inline constexpr int kMaxTotalAditivo = 63;
// Every block filter holds 100 blocks; one fused pass takes at most that many.
inline constexpr int kBloquesFiltro = 100;

struct BloqueAditivo {
  // puntos[m][r], match 1..6 and result 1..16 (index 0 unused).
  std::array<std::array<std::uint8_t, kResultados + 1>, kPartidos + 1> puntos{};
  std::uint64_t aceptados = 0;

  bool Acepta(int total) const { return total <= kMaxTotalAditivo && ((aceptados >> total) & 1) != 0; }
  void Aceptar(int total) { aceptados |= std::uint64_t{1} << total; }
  // The block's total for a bet (six results, match 1 first).
  int Total(const std::uint8_t* apuesta) const;
  // The highest total a bet can reach.
  int TotalMaximo() const;
};

// One block over the kept rows of any store, developed or not, row by row (evaluator
// contract of conditions/evaluador.h); the number of rows it marked.
std::int32_t EvaluarBloqueAditivo(const BloqueAditivo& bloque, AlmacenApuestas& apuestas, Progreso& progreso);

// Several blocks of one filter: the same marks and the same total as evaluating them one
// after another with EvaluarBloqueAditivo. On a developed system in system order (rows
// following from ResultadosPartido and NumResultados) it is one pass: the partial totals of
// matches 1..4 are shared by the rows below them, and of the blocks only those that can
// still reject one of the next rows are looked at. Any other store, and more than
// kBloquesFiltro blocks, are evaluated block by block.
std::int32_t EvaluarBloquesAditivos(std::span<const BloqueAditivo> bloques, AlmacenApuestas& apuestas,
                                    Progreso& progreso);

// What the four block filters share around the engine. A filter keeps its blocks in a table
// indexed 1..100 (index 0 unused) of records that say whether they take part
// (Participa), whether they are in use for the list's count (EnUso) and what block of the
// engine they are (Bloque).
template <class Tabla>
std::vector<BloqueAditivo> BloquesQueParticipan(const Tabla& tabla) {
  std::vector<BloqueAditivo> bloques;
  for (std::size_t i = 1; i < tabla.size(); ++i) {
    if (tabla[i].Participa()) bloques.push_back(tabla[i].Bloque());
  }
  return bloques;
}

template <class Tabla>
int BloquesEnUso(const Tabla& tabla) {
  int n = 0;
  for (std::size_t i = 1; i < tabla.size(); ++i) n += tabla[i].EnUso() ? 1 : 0;
  return n;
}

// One block by itself: 0 at once when it does not take part.
template <class Registro>
std::int32_t EvaluarUnBloque(const Registro& registro, AlmacenApuestas& apuestas, Progreso& progreso) {
  return registro.Participa() ? EvaluarBloqueAditivo(registro.Bloque(), apuestas, progreso) : 0;
}

}  // namespace tanteo
