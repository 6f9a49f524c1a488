/*
 * Builds the CBGOLES filter screen entirely through PantallaColumnasBaseQt: it hands the base a
 * reference to logica_, which is initialized after the base, and then passes the team names,
 * element list and a column width of 84 to ConstruirColumnas.
 */
#include "ui/frm_filtro_cbgoles_qt.h"

#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroCBGOLESQt::FrmFiltroCBGOLESQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                       const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                       QWidget* parent)
    : PantallaColumnasBaseQt(logica_, interaccion, QStringLiteral("frmFiltroCBGOLES"), Q(FrmFiltroCBGOLES::kTitulo),
                             parent),
      logica_(filtros, lista) {
  ConstruirColumnas(equipos, kEquipos, FrmFiltroCBGOLES::kElementos, 84);
}

}  // namespace tanteo
