/*
 * Applies a percentage block's type choice and its save through the percentage helpers, and turns
 * the twelve goal-sign lists of the winning column into one result per match.
 */
#include "conditions/bloque_pantalla.h"

#include "conditions/porcentajes_fichero.h"

namespace tanteo {

void BloqueConTipos::Elegir(int indice, Interaccion& interaccion, FuentePorcentajesServicio& servicio,
                            const std::function<void()>& activar) {
  tipo_ = indice;
  ElegirTipoPorcentajes(static_cast<TipoPorcentajes>(indice), bloque_, interaccion, servicio, activar);
}

void BloqueConTipos::Guardar(Interaccion& interaccion) const { GuardarPorcentajes(bloque_, interaccion); }

Apuesta ColumnaGanadoraPantalla::Resultados() const {
  Apuesta apuesta{};
  for (int k = 1; k <= kPartidos; ++k) {
    std::string codigo;
    // Lists 2k-2 and 2k-1 give the two characters of match k's code; for k = 1, lists holding
    // signs 1 and 3 build "1M".
    codigo += kItems[signo_[2 * k - 2]];
    codigo += kItems[signo_[2 * k - 1]];
    apuesta[k - 1] = static_cast<std::uint8_t>(ResultadoDeCodigo(codigo));
  }
  return apuesta;
}

}  // namespace tanteo
