// The logic of the CB-by-goals screen (frmFiltroCBGOLES): four CB columns of twelve lists,
// one per team, per page, 25 pages.
#pragma once

#include <array>
#include <string_view>

#include "conditions/ajustes_filtros.h"
#include "conditions/pantalla_columnas_base.h"

namespace tanteo {

class FrmFiltroCBGOLES : public PantallaColumnasBaseDe<FiltroCBGoles> {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Columnas Base por GOLES";
  static constexpr std::array<std::string_view, 5> kElementos = {"---", "0", "1", "2", "M"};

  // Loads the page of BloqueCBGoles.
  FrmFiltroCBGOLES(AjustesFiltros& filtros, ListaFiltros& lista);
};

}  // namespace tanteo
