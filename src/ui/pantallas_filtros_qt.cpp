/*
 * Opens the filter screens for the rows of the main window's filter list. For each list index
 * whose FilaFiltro passes Tiene, ConectarPantallasFiltros registers an action that passes the row
 * and this PantallasFiltrosQt to DobleClicListaFiltros. Each screen is built on the stack over the
 * combination's settings and list, run modally with exec, and destroyed when exec returns.
 */
#include "ui/pantallas_filtros_qt.h"

#include "ui/frm_filtro_cbgoles_qt.h"
#include "ui/frm_filtro_cbres_qt.h"
#include "ui/frm_filtro_cr_qt.h"
#include "ui/frm_filtro_figuras_qt.h"
#include "ui/frm_filtro_grupos_qt.h"
#include "ui/frm_filtro_gruposresultados_qt.h"
#include "ui/frm_filtro_probabilidad_qt.h"
#include "ui/frm_filtro_rangos_qt.h"
#include "ui/frm_filtro_sumagoles_qt.h"
#include "ui/frm_principal.h"
#include "ui/frm_reduccion_qt.h"

namespace tanteo {

bool PantallasFiltrosQt::Tiene(FilaFiltro fila) {
  switch (fila) {
    case FilaFiltro::CBResultados:
    case FilaFiltro::GruposGenerales:
    case FilaFiltro::CBGoles:
    case FilaFiltro::SumaGoles:
    case FilaFiltro::GruposResultados:
    case FilaFiltro::Figuras:
    case FilaFiltro::Rangos:
    case FilaFiltro::CoeRentabilidad:
    case FilaFiltro::Probabilidad:
    // Reduccion passes Tiene, but MostrarFiltro has no case for it and falls through to default;
    // its screen, FrmReduccionQt, is opened in MostrarReduccion.
    case FilaFiltro::Reduccion: return true;
    default: return false;
  }
}

void PantallasFiltrosQt::MostrarFiltro(FilaFiltro fila) {
  // These are bound by reference, so the screens are given the combination's own filters and list
  // rather than local copies.
  AjustesFiltros& filtros = combinacion_.filtros;
  ListaFiltros& lista = combinacion_.lstFiltros;
  const auto& equipos = estado_.txtPartido;
  switch (fila) {
    case FilaFiltro::CBResultados: FrmFiltroCBRESQt(filtros, lista, equipos, interaccion_, padre_).exec(); break;
    case FilaFiltro::GruposGenerales: FrmFiltroGRUPOSQt(filtros, lista, equipos, interaccion_, padre_).exec(); break;
    case FilaFiltro::CBGoles: FrmFiltroCBGOLESQt(filtros, lista, equipos, interaccion_, padre_).exec(); break;
    case FilaFiltro::SumaGoles: FrmFiltroSUMAGOLESQt(filtros, lista, equipos, interaccion_, padre_).exec(); break;
    case FilaFiltro::GruposResultados:
      // Groups of results also needs the matchday and season selectors and the percentage source.
      FrmFiltroGRUPOSRESULTADOSQt(filtros, lista, equipos, estado_.cboNumeroJornada, estado_.cboTemporada, interaccion_,
                                  porcentajes_, padre_)
          .exec();
      break;
    // Figures is the only screen here built without the team names and without interaccion_.
    case FilaFiltro::Figuras: FrmFiltroFIGURASRESULTADOSQt(filtros, lista, padre_).exec(); break;
    case FilaFiltro::Rangos:
      FrmFiltroRANGOSQt(filtros.rangos, lista, equipos, interaccion_, porcentajes_, padre_).exec();
      break;
    case FilaFiltro::CoeRentabilidad:
      // The CR screen also gets the bets store and the reduction's bet counter.
      FrmFiltroCRQt(filtros.cr, lista, equipos, combinacion_.apuestas, combinacion_.contadores.lblApuestasReduccion,
                    interaccion_, porcentajes_, padre_)
          .exec();
      break;
    case FilaFiltro::Probabilidad:
      // The probability screen also gets the counter of initial bets.
      FrmFiltroPROBABILIDADQt(filtros.probabilidad, lista, equipos, combinacion_.contadores.lblApuIniciales,
                              interaccion_, porcentajes_, padre_)
          .exec();
      break;
    default: break;
  }
}

void PantallasFiltrosQt::MostrarReduccion() {
  FrmReduccionQt pantalla(combinacion_.reduccion, combinacion_.lstFiltros, padre_);
  pantalla.exec();
}

void ConectarPantallasFiltros(FrmPrincipal& ventana, Combinacion& combinacion, PantallasFiltrosQt& pantallas) {
  // Rows whose FilaFiltro has no screen get no action, so double-clicking them does nothing.
  for (int indice = 0; indice < kFilasListaFiltros; ++indice) {
    const FilaFiltro fila = FilaDeIndice(indice);
    if (!PantallasFiltrosQt::Tiene(fila)) continue;
    // The control name is built from the index: index 3 gives "lstFiltros_3". The lambda holds
    // combinacion and pantallas by reference and fila by value, so both objects must stay alive as
    // long as the action can fire.
    ventana.PonerAccion(QStringLiteral("lstFiltros_") + QString::number(indice),
                        [&combinacion, &pantallas, fila] { DobleClicListaFiltros(combinacion, fila, pantallas); });
  }
}

}  // namespace tanteo
