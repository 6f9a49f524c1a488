/*
 * Sets up the goal-sum screen by giving PantallaCasillasQt the team names, kEquipos, a width and
 * one row description whose lambdas read from logica_.
 */
#include "ui/frm_filtro_sumagoles_qt.h"

#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroSUMAGOLESQt::FrmFiltroSUMAGOLESQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                           const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                           QWidget* parent)
    : PantallaCasillasQt(logica_, interaccion, QStringLiteral("frmFiltroSUMAGOLES"), Q(FrmFiltroSUMAGOLES::kTitulo),
                         parent),
      logica_(filtros, lista) {
  // The row's box text comes from txtAciertos(n); its MODIFICAR button hands index i and Dialogo()
  // to PulsarModificar.
  ConstruirCasillas(
      equipos, kEquipos, 150,
      {{QStringLiteral("SUMA DE GOLES :"), QStringLiteral("txtAciertos_G"), QStringLiteral("cmdModificar"),
        QStringLiteral("MODIFICAR"), QStringLiteral("Modifica los aciertos"),
        [this](int n) { return logica_.txtAciertos(n); }, [this](int i) { logica_.PulsarModificar(i, Dialogo()); }}});
}

}  // namespace tanteo
