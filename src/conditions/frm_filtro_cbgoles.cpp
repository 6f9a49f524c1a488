#include "conditions/frm_filtro_cbgoles.h"

namespace tanteo {

// A cell is written back padded to three characters ("M  ").
FrmFiltroCBGOLES::FrmFiltroCBGOLES(AjustesFiltros& filtros, ListaFiltros& lista)
    : PantallaColumnasBaseDe(filtros.cbGoles, lista, FilaFiltro::CBGoles, filtros.BloqueCBGoles, kEquipos, kElementos, 3) {
  Cargar();
}

}  // namespace tanteo
