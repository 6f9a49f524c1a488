/*
 * Turns a sum-of-goals group into an additive block and passes blocks to the shared block
 * evaluator: one group by its number, or every participating group of the filter at once. Bloque
 * gives each match result a score from the member teams' goal signs and accepts each total that is
 * ticked.
 */
#include "conditions/suma_goles.h"

#include <algorithm>

namespace tanteo {

int GrupoSumaGoles::Equipos() const {
  return static_cast<int>(std::count(partidosActivos.begin() + 1, partidosActivos.end(), 1));
}

bool GrupoSumaGoles::EnUso() const {
  return std::any_of(sumagoles.begin(), sumagoles.end(), [](std::uint8_t a) { return a == 1; });
}

BloqueAditivo GrupoSumaGoles::Bloque() const {
  BloqueAditivo bloque;
  for (int m = 1; m <= kPartidos; ++m) {
    const bool local = partidosActivos[2 * m - 1] == 1, visitante = partidosActivos[2 * m] == 1;
    for (int r = 1; r <= kResultados; ++r) {
      // Match m pairs team 2m-1 (home) with team 2m (away), and only member sides add their sign:
      // with both teams members, a result with signs M and 1 scores 3 + 1 = 4.
      bloque.puntos[m][r] = static_cast<std::uint8_t>((local ? SignoLocal(r) : 0) + (visitante ? SignoVisitante(r) : 0));
    }
  }
  for (int t = 0; t <= kMaxSumaGoles; ++t) {
    // Totals range from 0 to kMaxSumaGoles, the score when all twelve teams are members and every
    // sign is M.
    if (sumagoles[t] != 0) bloque.Aceptar(t);
  }
  return bloque;
}

std::int32_t EvaluarSumaGoles(const FiltroSumaGoles& filtro, int numero, AlmacenApuestas& apuestas, Progreso& progreso) {
  return EvaluarUnBloque(filtro.Grupo(numero), apuestas, progreso);
}

std::int32_t EvaluarFiltroSumaGoles(const FiltroSumaGoles& filtro, AlmacenApuestas& apuestas, Progreso& progreso) {
  return EvaluarBloquesAditivos(BloquesQueParticipan(filtro.grupo), apuestas, progreso);
}

}  // namespace tanteo
