// The filter screens the main window's list opens, shown modally over the window: CB by
// results, general groups, CB by goals, sum of goals, groups of results, figures, ranges,
// CR, probability and the reduction so far.
#pragma once

#include "conditions/fuente_porcentajes_servicio.h"
#include "engine/acciones_lista_filtros.h"
#include "engine/estado_principal.h"
#include "engine/interaccion.h"
#include "matchday/fuente_porcentajes_jornada.h"

class QWidget;

namespace tanteo {

class FrmPrincipal;

class PantallasFiltrosQt : public PantallasFiltros {
 public:
  // The team names and the matchday come from the window's state; messages go through
  // `interaccion`; the percentage types of the service are fetched through `porcentajes`.
  PantallasFiltrosQt(Combinacion& combinacion, const EstadoPrincipal& estado, Interaccion& interaccion,
                     FuentePorcentajesServicio& porcentajes, QWidget* padre)
      : combinacion_(combinacion), estado_(estado), interaccion_(interaccion), porcentajes_(porcentajes), padre_(padre) {}

  // Whether the screen of `fila` exists in this build.
  static bool Tiene(FilaFiltro fila);

  void MostrarFiltro(FilaFiltro fila) override;
  void MostrarReduccion() override;

 private:
  Combinacion& combinacion_;
  const EstadoPrincipal& estado_;
  Interaccion& interaccion_;
  FuentePorcentajesServicio& porcentajes_;
  QWidget* padre_;
};

// Double-clicking a row of the window's list whose screen exists opens it (after the flag
// the window clears itself) and rewrites the row.
void ConectarPantallasFiltros(FrmPrincipal& ventana, Combinacion& combinacion, PantallasFiltrosQt& pantallas);

}  // namespace tanteo
