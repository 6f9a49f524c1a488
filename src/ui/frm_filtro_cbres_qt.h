// frmFiltroCBRES on the screen: four CB columns of six lists beside the twelve team names (one row per match), with the
// column-base frame of PantallaColumnasBaseQt. The logic is FrmFiltroCBRES.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_cbres.h"
#include "ui/pantalla_columnas_base_qt.h"

namespace tanteo {

class FrmFiltroCBRESQt : public PantallaColumnasBaseQt {
  Q_OBJECT

 public:
  // Opens on the page of BloqueCBResultados with the main window's team names.
  FrmFiltroCBRESQt(AjustesFiltros& filtros, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                   Interaccion& interaccion, QWidget* parent = nullptr);

 private:
  FrmFiltroCBRES logica_;
};

}  // namespace tanteo
