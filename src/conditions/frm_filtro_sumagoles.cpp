/*
 * Binds the shared check-box screen to the sum-of-goals table, where boxes mark teams and each
 * ticked team adds 3 to the highest total.
 */
#include "conditions/frm_filtro_sumagoles.h"

namespace tanteo {

FrmFiltroSUMAGOLES::FrmFiltroSUMAGOLES(AjustesFiltros& filtros, ListaFiltros& lista)
    : PantallaCasillas(lista, FilaFiltro::SumaGoles, filtros.BloqueSumaGoles, kColumnas, kEquipos, 3),
      filtro_(filtros.sumaGoles) {
  Cargar();
}

void FrmFiltroSUMAGOLES::PulsarModificar(int indice, DialogoAciertos& dialogo) {
  // indice is 0-based, hence column indice + 1; true shows every total.
  Modificar(indice, filtro_.Grupo(BloqueDe(indice + 1)).sumagoles, "NUMERO GOLES EN GRUPO ", dialogo, true);
}

}  // namespace tanteo
