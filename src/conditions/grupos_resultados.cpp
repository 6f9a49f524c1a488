/*
 * Turns each results group into an additive block where a match scores 1 when the bet's result
 * there is selected, so the block total is the number of matches hit. One group or all
 * participating groups are then evaluated by the shared engine.
 */
#include "conditions/grupos_resultados.h"

#include <algorithm>

namespace tanteo {

bool GrupoResultados::TieneResultados() const {
  // Index 0 of both the match and the result dimension is unused, so both scans start at begin() +
  // 1.
  return std::any_of(pronosticosPartido.begin() + 1, pronosticosPartido.end(), [](const auto& partido) {
    return std::any_of(partido.begin() + 1, partido.end(), [](std::uint8_t p) { return p == 1; });
  });
}

bool GrupoResultados::EnUso() const {
  return std::any_of(aciertos.begin(), aciertos.end(), [](std::uint8_t a) { return a == 1; });
}

BloqueAditivo GrupoResultados::Bloque() const {
  BloqueAditivo bloque;
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) bloque.puntos[m][r] = pronosticosPartido[m][r] == 1 ? 1 : 0;
  }
  // Counts 0..kPartidos are checked, so accepting 0 keeps the bets that hit none of the selected
  // results.
  for (int h = 0; h <= kPartidos; ++h) {
    if (aciertos[h] == 1) bloque.Aceptar(h);
  }
  return bloque;
}

std::int32_t EvaluarGruposResultados(const FiltroGruposResultados& filtro, int numero, AlmacenApuestas& apuestas,
                                     Progreso& progreso) {
  return EvaluarUnBloque(filtro.Grupo(numero), apuestas, progreso);
}

std::int32_t EvaluarFiltroGruposResultados(const FiltroGruposResultados& filtro, AlmacenApuestas& apuestas,
                                           Progreso& progreso) {
  return EvaluarBloquesAditivos(BloquesQueParticipan(filtro.grupo), apuestas, progreso);
}

}  // namespace tanteo
