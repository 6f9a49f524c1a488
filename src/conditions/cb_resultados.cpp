#include "conditions/cb_resultados.h"

#include <algorithm>
#include <vector>

namespace tanteo {

bool ColumnaBaseResultados::Participa() const { return AciertosAlcanzables() > 0; }

bool ColumnaBaseResultados::EnUso() const {
  return std::any_of(aciertos.begin(), aciertos.end(), [](std::uint8_t a) { return a == 1; });
}

int ColumnaBaseResultados::AciertosAlcanzables() const {
  int n = 0;
  for (int m = 1; m <= kPartidos; ++m) n += pronostico[m] != kSinResultado ? 1 : 0;
  return n;
}

int ResultadoDeCelda(std::string_view celda) {
  for (int r = 1; r <= kResultados; ++r) {
    if (celda == NombreResultado(r)) return r;
  }
  return 0;
}

BloqueAditivo ColumnaBaseResultados::Bloque() const {
  BloqueAditivo bloque;
  for (int m = 1; m <= kPartidos; ++m) {
    const int r = ResultadoDeCelda(pronostico[m]);
    if (r != 0) bloque.puntos[m][r] = 1;
  }
  for (int h = 0; h <= kMaxAciertosCB; ++h) {
    if (aciertos[h] == 1) bloque.Aceptar(h);
  }
  return bloque;
}

std::int32_t EvaluarCBResultados(const FiltroCBResultados& filtro, int numero, AlmacenApuestas& apuestas,
                                 Progreso& progreso) {
  return EvaluarUnBloque(filtro.CB(numero), apuestas, progreso);
}

std::int32_t EvaluarFiltroCBResultados(const FiltroCBResultados& filtro, AlmacenApuestas& apuestas,
                                       Progreso& progreso) {
  return EvaluarBloquesAditivos(BloquesQueParticipan(filtro.cb), apuestas, progreso);
}

}  // namespace tanteo
