// The service-based types of percentages of the filter screens, answered by the matchday
// service for the matchday and season the main window's selectors show when the type is
// chosen.
#pragma once

#include "conditions/fuente_porcentajes_servicio.h"
#include "engine/interaccion.h"
#include "engine/lista_desplegable.h"
#include "matchday/servicio_jornada.h"

namespace tanteo {

class FuentePorcentajesJornada final : public FuentePorcentajesServicio {
 public:
  FuentePorcentajesJornada(ServicioJornada& servicio, const ListaDesplegable& cboNumeroJornada,
                           const ListaDesplegable& cboTemporada, Interaccion& interaccion)
      : servicio_(servicio), jornada_(cboNumeroJornada), temporada_(cboTemporada), interaccion_(interaccion) {}

  void RellenarPorcentajes(TipoPorcentajes tipo, BloquePorcentajes& bloque) override;

 private:
  ServicioJornada& servicio_;
  const ListaDesplegable& jornada_;
  const ListaDesplegable& temporada_;
  Interaccion& interaccion_;
};

}  // namespace tanteo
