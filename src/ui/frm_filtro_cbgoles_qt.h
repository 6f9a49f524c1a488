// frmFiltroCBGOLES on the screen: four CB columns of twelve lists, one per team, with the column-base frame of
// PantallaColumnasBaseQt. The logic is FrmFiltroCBGOLES.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_cbgoles.h"
#include "ui/pantalla_columnas_base_qt.h"

namespace tanteo {

class FrmFiltroCBGOLESQt : public PantallaColumnasBaseQt {
  Q_OBJECT

 public:
  // Opens on the page of BloqueCBGoles with the main window's team names.
  FrmFiltroCBGOLESQt(AjustesFiltros& filtros, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                     Interaccion& interaccion, QWidget* parent = nullptr);

 private:
  FrmFiltroCBGOLES logica_;
};

}  // namespace tanteo
