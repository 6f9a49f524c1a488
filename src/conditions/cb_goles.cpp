/*
 * Turns a CB by goals into a block of the additive engine and evaluates one CB, or every
 * taking-part CB together, through it. Team cells become per-match scores and accepted hit counts
 * become accepted totals.
 */
#include "conditions/cb_goles.h"

#include <algorithm>

namespace tanteo {

int ColumnaBaseGoles::AciertosAlcanzables() const {
  return static_cast<int>(std::count_if(pronostico.begin() + 1, pronostico.end(),
                                        [](const std::string& celda) { return celda != kSinResultado; }));
}

bool ColumnaBaseGoles::EnUso() const {
  return std::any_of(aciertos.begin(), aciertos.end(), [](std::uint8_t a) { return a == 1; });
}

BloqueAditivo ColumnaBaseGoles::Bloque() const {
  BloqueAditivo bloque;
  for (int m = 1; m <= kPartidos; ++m) {
    // Team 2m-1 is matched against match m's local sign and team 2m against its visitor sign;
    // cells give sign + 1, so "---" (0) never matches.
    const int local = SignoDeCelda(pronostico[2 * m - 1]);
    const int visitante = SignoDeCelda(pronostico[2 * m]);
    for (int r = 1; r <= kResultados; ++r) {
      // E.g. cells "1  " and "M  " give 2 and 4: a result with local sign 1 and visitor M scores
      // 2, and a result where only one side matches scores 1.
      bloque.puntos[m][r] =
          static_cast<std::uint8_t>((SignoLocal(r) + 1 == local ? 1 : 0) + (SignoVisitante(r) + 1 == visitante ? 1 : 0));
    }
  }
  for (int h = 0; h <= kMaxAciertosCBGoles; ++h) {
    if (aciertos[h] == 1) bloque.Aceptar(h);
  }
  return bloque;
}

int SignoDeCelda(std::string_view celda) {
  constexpr std::string_view kCeldas[] = {"0  ", "1  ", "2  ", "M  "};
  for (int s = 0; s < kSignos; ++s) {
    if (celda == kCeldas[s]) return s + 1;
  }
  return 0;
}

std::int32_t EvaluarCBGoles(const FiltroCBGoles& filtro, int numero, AlmacenApuestas& apuestas, Progreso& progreso) {
  return EvaluarUnBloque(filtro.CB(numero), apuestas, progreso);
}

std::int32_t EvaluarFiltroCBGoles(const FiltroCBGoles& filtro, AlmacenApuestas& apuestas, Progreso& progreso) {
  return EvaluarBloquesAditivos(BloquesQueParticipan(filtro.cb), apuestas, progreso);
}

}  // namespace tanteo
