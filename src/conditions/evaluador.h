// What every filter evaluator promises: it walks rows 1..TotalApuestas of ApuestasSistema in
// order, skips each row whose mark is not 0 (eliminated earlier, or absent from an imported
// file), marks with 1 each visited row that fails its condition, never unmarks one, and
// returns how many rows it marked. At every row number that is a multiple of 6000 it first
// gives the interface its turn.
#pragma once

#include <array>
#include <cstdint>

#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

inline constexpr std::int32_t kFilasPorCesion = 6000;

// Yields when `fila` (from 1) is a multiple of 6000.
inline void CederSiToca(std::int32_t fila, Progreso& progreso) {
  if (fila % kFilasPorCesion == 0) progreso.Ceder();
}

// Yields once for every multiple of 6000 among the rows desde+1 .. hasta (from 1), for
// evaluators that handle consecutive rows together.
inline void CederEnTramo(std::int32_t desde, std::int32_t hasta, Progreso& progreso) {
  for (std::int32_t n = hasta / kFilasPorCesion - desde / kFilasPorCesion; n > 0; --n) progreso.Ceder();
}

// The plain walk of the contract: `rechaza(fila)` for each kept row (six results, match 1
// first); the number of rows it marked. The mark is stored without a branch: in a
// selective filter about half the rows go either way.
template <class Rechaza>
std::int32_t EvaluarFilaAFila(AlmacenApuestas& apuestas, Progreso& progreso, Rechaza rechaza) {
  const std::int32_t total = apuestas.TotalApuestas;
  const std::uint8_t* fila = apuestas.ApuestasSistema.Datos();
  std::uint8_t* marca = apuestas.MarcasEliminacion.data();
  std::int32_t eliminadas = 0;
  for (std::int32_t i = 1; i <= total; ++i, fila += kBytesApuesta, ++marca) {
    CederSiToca(i, progreso);
    if (*marca != 0) continue;
    const auto rechazada = static_cast<std::uint8_t>(rechaza(fila));  // true or 1 rejects
    *marca = rechazada;
    eliminadas += rechazada;
  }
  return eliminadas;
}

// For evaluators that walk a developed system a run of rows at a time (the rows that share
// matches 1..5): marks the rows of each run that are not in its survivors' bit set (bit d =
// the run's row d), counts only the rows still kept, and yields at the multiples of 6000.
class MarcadorTramos {
 public:
  MarcadorTramos(std::uint8_t* marcas, Progreso& progreso) : marcas_(marcas), progreso_(progreso) {}

  void Tramo(std::uint32_t vivas, std::int32_t filas) {
    CederEnTramo(fila_, fila_ + filas, progreso_);
    std::uint8_t* marca = marcas_ + fila_;
    fila_ += filas;
    const std::uint32_t todas = (std::uint32_t{1} << filas) - 1;
    if (vivas == todas) return;
    if (vivas == 0) {
      std::int32_t libres = 0;
      for (std::int32_t d = 0; d < filas; ++d) {
        libres += marca[d] == 0 ? 1 : 0;
        marca[d] = 1;
      }
      eliminadas_ += libres;
      return;
    }
    for (std::int32_t d = 0; d < filas; ++d) {
      if (((vivas >> d) & 1) == 0 && marca[d] == 0) {
        marca[d] = 1;
        ++eliminadas_;
      }
    }
  }
  std::int32_t Eliminadas() const { return eliminadas_; }

 private:
  std::uint8_t* marcas_;
  Progreso& progreso_;
  std::int32_t fila_ = 0;
  std::int32_t eliminadas_ = 0;
};

// Whether the store holds a developed system in system order, as the conditioning run leaves
// it: as many rows as the product of NumResultados (the rows were developed from those
// lists) and a mark per row.
bool EsSistemaDesarrollado(const AlmacenApuestas& apuestas);
// Per range, 1 when the bets of that range go: the ranges whose flag is not 1.
template <std::size_t N>
std::array<std::uint8_t, N> TablaEliminacion(const std::array<std::uint8_t, N>& rangos) {
  std::array<std::uint8_t, N> elimina{};
  for (std::size_t i = 0; i < N; ++i) elimina[i] = rangos[i] != 1 ? 1 : 0;
  return elimina;
}

}  // namespace tanteo
