// A stand-in for the matchday service behind the percentage types: records what it was
// asked for and writes a recognisable value into the block.
#pragma once

#include <string>
#include <vector>

#include "conditions/fuente_porcentajes_servicio.h"

namespace tanteo::pruebas {

class ServicioPorcentajesFalso : public FuentePorcentajesServicio {
 public:
  void RellenarPorcentajes(TipoPorcentajes tipo, BloquePorcentajes& bloque) override {
    pedidos.push_back(tipo);
    for (int t = 1; t <= kEquipos; ++t) {
      for (int s = 0; s < kSignos; ++s) bloque(t, s) = "25";
    }
  }
  std::vector<TipoPorcentajes> pedidos;
};

}  // namespace tanteo::pruebas
