/*
 * Binds the CB-by-results screen to cbResultados and BloqueCBResultados with one list per match,
 * then loads its page.
 */
#include "conditions/frm_filtro_cbres.h"

namespace tanteo {

FrmFiltroCBRES::FrmFiltroCBRES(AjustesFiltros& filtros, ListaFiltros& lista)
    : PantallaColumnasBaseDe(filtros.cbResultados, lista, FilaFiltro::CBResultados, filtros.BloqueCBResultados, kPartidos,
                             kElementos, 0) {
  Cargar();
}

}  // namespace tanteo
