/*
 * Checks that the row count equals the product of the per-match result counts, with a mark per
 * row.
 */
#include "conditions/evaluador.h"

namespace tanteo {

bool EsSistemaDesarrollado(const AlmacenApuestas& apuestas) {
  std::int64_t producto = 1;
  for (int m = 1; m <= kPartidos; ++m) {
    // Counts outside 1..kResultados reject at once.
    if (apuestas.NumResultados[m] < 1 || apuestas.NumResultados[m] > kResultados) return false;
    producto *= apuestas.NumResultados[m];
  }
  return producto == apuestas.TotalApuestas &&
         static_cast<std::int64_t>(apuestas.MarcasEliminacion.size()) >= apuestas.TotalApuestas;
}

}  // namespace tanteo
