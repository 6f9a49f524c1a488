// The logic of the CB-by-results screen (frmFiltroCBRES): four CB columns of six lists per
// page, 25 pages.
#pragma once

#include <array>
#include <string_view>

#include "conditions/ajustes_filtros.h"
#include "conditions/pantalla_columnas_base.h"

namespace tanteo {

class FrmFiltroCBRES : public PantallaColumnasBaseDe<FiltroCBResultados> {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Columnas Base por RESULTADOS";
  // The items of every cell list.
  static constexpr std::array<std::string_view, 17> kElementos = {
      "---", "0-0", "0-1", "0-2", "0-M", "1-0", "1-1", "1-2", "1-M",
      "2-0", "2-1", "2-2", "2-M", "M-0", "M-1", "M-2", "M-M",
  };

  // Loads the page of BloqueCBResultados.
  FrmFiltroCBRES(AjustesFiltros& filtros, ListaFiltros& lista);
};

}  // namespace tanteo
