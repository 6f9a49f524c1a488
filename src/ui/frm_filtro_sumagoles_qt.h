// frmFiltroSUMAGOLES on the screen: two group columns of twelve team boxes beside the team
// names, the totals boxes and MODIFICAR. The logic is FrmFiltroSUMAGOLES.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_sumagoles.h"
#include "ui/pantalla_casillas_qt.h"

namespace tanteo {

class FrmFiltroSUMAGOLESQt : public PantallaCasillasQt {
  Q_OBJECT

 public:
  // Opens on the page of BloqueSumaGoles with the main window's team names.
  FrmFiltroSUMAGOLESQt(AjustesFiltros& filtros, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                       Interaccion& interaccion, QWidget* parent = nullptr);

 private:
  FrmFiltroSUMAGOLES logica_;
};

}  // namespace tanteo
