/*
 * Ties the general-groups screen to its filter. PantallaCasillas runs the pages of match boxes
 * through the Miembros and AlgunAcierto overrides, and this file adds the count text and the hits
 * dialog, each reading the table of the group that BloqueDe gives for a column.
 */
#include "conditions/frm_filtro_grupos.h"

namespace tanteo {

FrmFiltroGRUPOS::FrmFiltroGRUPOS(AjustesFiltros& filtros, ListaFiltros& lista)
    : PantallaCasillas(lista, FilaFiltro::GruposGenerales, filtros.BloqueGruposGenerales, kColumnas, kPartidos, 1),
      filtro_(filtros.gruposGenerales) {
  Cargar();
}

namespace {

template <class Grupo>
auto& Tabla(Grupo& g, FrmFiltroGRUPOS::Categoria categoria) {
  using Categoria = FrmFiltroGRUPOS::Categoria;
  // Any category other than Victorias or Empates takes the away-wins table.
  return categoria == Categoria::Victorias ? g.victoriaslocales : categoria == Categoria::Empates ? g.empates : g.derrotaslocales;
}

}  // namespace

std::string FrmFiltroGRUPOS::txtAciertos(Categoria categoria, int columna) const {
  return TextoAciertos(Tabla(filtro_.Grupo(BloqueDe(columna)), categoria));
}

void FrmFiltroGRUPOS::PulsarModificar(Categoria categoria, int indice, DialogoAciertos& dialogo) {
  constexpr std::string_view kTitulos[] = {"NUMERO VICTORIAS EN GRUPO ", "NUMERO EMPATES EN GRUPO ",
                                           "NUMERO DERROTAS EN GRUPO "};
  // indice is zero-based while BloqueDe takes the one-based column, hence indice + 1; the title
  // index follows the enum order Victorias, Empates, Derrotas.
  Modificar(indice, Tabla(filtro_.Grupo(BloqueDe(indice + 1)), categoria), std::string(kTitulos[static_cast<int>(categoria)]), dialogo);
}

}  // namespace tanteo
