// Pictures of the filter screens over a combination a player has started to condition.
#include <QTest>
#include <QTimer>

#include "capturas.h"
#include "ui/frm_aciertos_qt.h"
#include "ui/frm_filtro_cbgoles_qt.h"
#include "ui/frm_filtro_cbres_qt.h"
#include "ui/frm_filtro_gruposresultados_qt.h"
#include "ui/frm_filtro_probabilidad_qt.h"
#include "ui/frm_filtro_figuras_qt.h"
#include "ui/frm_filtro_grupos_qt.h"
#include "ui/frm_filtro_sumagoles_qt.h"
#include "ui/frm_reduccion_qt.h"

namespace tanteo::capturas {

namespace {

// General groups, CB by goals, sum of goals and figures, each with its first page filled in.
bool FiltrosDeBloques(Programa& programa, const QDir& carpeta) {
  // Fills the first page of four block filters and photographs each screen built over them; the
  // values stay in programa.combinacion afterwards.
  Combinacion& combinacion = programa.combinacion;
  AjustesFiltros& filtros = combinacion.filtros;
  ListaFiltros& lista = combinacion.lstFiltros;
  const auto& equipos = programa.comandos.estado.txtPartido;

  FiltroGruposGenerales& grupos = filtros.gruposGenerales;
  // partidosActivos counts from match 1 with index 0 left at 0, so group 1 covers matches 1 to 3;
  // the count arrays start at 0, so group 2 below marks 0 or 1 draws.
  grupos.Grupo(1).partidosActivos = {0, 1, 1, 1, 0, 0, 0};
  grupos.Grupo(1).victoriaslocales = {0, 1, 1, 0, 0, 0, 0};
  grupos.Grupo(2).partidosActivos = {0, 0, 0, 0, 1, 1, 1};
  grupos.Grupo(2).empates = {1, 1, 0, 0, 0, 0, 0};
  grupos.Grupo(2).derrotaslocales = {1, 1, 1, 0, 0, 0, 0};
  grupos.Grupo(3).partidosActivos = {0, 1, 0, 1, 0, 1, 0};
  grupos.Grupo(3).victoriaslocales = {0, 1, 1, 1, 0, 0, 0};
  grupos.Grupo(3).empates = {1, 1, 1, 0, 0, 0, 0};
  lista.Activar(FilaFiltro::GruposGenerales);
  // Set before the screen is built, so that it opens on the page just filled in.
  filtros.BloqueGruposGenerales = 1;
  FrmFiltroGRUPOSQt frmGrupos(filtros, lista, equipos, programa.interaccion, &programa.ventana);
  bool bien = Mostrada(frmGrupos, carpeta, QStringLiteral("filtro_grupos"));
  frmGrupos.hide();

  FiltroCBGoles& cbGoles = filtros.cbGoles;
  // Thirteen entries, one per team from index 1, with index 0 unused; each is three characters
  // wide.
  cbGoles.CB(1).pronostico = {"", "1  ", "0  ", "2  ", "1  ", "---", "---", "1  ", "1  ", "---", "---", "0  ", "M  "};
  // The marked hit counts are 4 to 7, and the index here is the count itself.
  cbGoles.CB(1).aciertos = {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0};
  cbGoles.CB(2).pronostico = {"", "M  ", "---", "---", "---", "M  ", "---", "---", "---", "M  ", "---", "---", "---"};
  cbGoles.CB(2).aciertos = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  lista.Activar(FilaFiltro::CBGoles);
  filtros.BloqueCBGoles = 1;
  FrmFiltroCBGOLESQt frmCBGoles(filtros, lista, equipos, programa.interaccion, &programa.ventana);
  bien = Mostrada(frmCBGoles, carpeta, QStringLiteral("filtro_cbgoles")) && bien;
  frmCBGoles.hide();

  FiltroSumaGoles& suma = filtros.sumaGoles;
  // Group 1 takes the odd teams, 1 to 11, and sums of goals from 4 to 9.
  for (int t : {1, 3, 5, 7, 9, 11}) suma.Grupo(1).partidosActivos[t] = 1;
  for (int s = 4; s <= 9; ++s) suma.Grupo(1).sumagoles[s] = 1;
  for (int t : {2, 4}) suma.Grupo(2).partidosActivos[t] = 1;
  // Group 2 takes teams 2 and 4, with sums of 0, 1 or 2 goals.
  suma.Grupo(2).sumagoles[0] = suma.Grupo(2).sumagoles[1] = suma.Grupo(2).sumagoles[2] = 1;
  lista.Activar(FilaFiltro::SumaGoles);
  filtros.BloqueSumaGoles = 1;
  FrmFiltroSUMAGOLESQt frmSuma(filtros, lista, equipos, programa.interaccion, &programa.ventana);
  bien = Mostrada(frmSuma, carpeta, QStringLiteral("filtro_sumagoles")) && bien;
  frmSuma.hide();

  filtros.figurasResultados.FigurasResultados = {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  // Unlike the other three screens, this one is built without the teams or the interaction.
  FrmFiltroFIGURASRESULTADOSQt frmFiguras(filtros, lista, &programa.ventana);
  bien = Mostrada(frmFiguras, carpeta, QStringLiteral("filtro_figuras")) && bien;
  frmFiguras.hide();
  return bien;
}

}  // namespace

// Photographs the filter screens in a fixed order over the same combination, and each filter is
// left active. VentanaCalculo later deactivates them all before its reduction. Each picture is
// tried even when an earlier one failed, and the result is true only if all were written.
bool PantallasFiltros(Programa& programa, const QDir& carpeta) {
  Combinacion& combinacion = programa.combinacion;

  // Page 1 of CB by results: three CBs written, the fourth left empty.
  FiltroCBResultados& cb = combinacion.filtros.cbResultados;
  // Index 0 is unused, and entries 1 to 6 are the six matches; the aciertos arrays count from 0,
  // so CB 1 accepts 2 hits.
  cb.CB(1).pronostico = {"", "1-0", "---", "---", "---", "---", "2-2"};
  cb.CB(1).aciertos = {0, 0, 1, 0, 0, 0, 0};
  cb.CB(2).pronostico = {"", "1-1", "1-1", "0-0", "1-1", "2-1", "1-1"};
  cb.CB(2).aciertos = {1, 1, 1, 0, 0, 0, 0};
  cb.CB(3).pronostico = {"", "M-M", "---", "M-2", "---", "2-M", "---"};
  cb.CB(3).aciertos = {1, 1, 0, 0, 0, 0, 0};
  combinacion.lstFiltros.Activar(FilaFiltro::CBResultados);
  combinacion.filtros.BloqueCBResultados = 1;
  FrmFiltroCBRESQt filtro(combinacion.filtros, combinacion.lstFiltros, programa.comandos.estado.txtPartido,
                          programa.interaccion, &programa.ventana);
  bool bien = Mostrada(filtro, carpeta, QStringLiteral("filtro_cbres"));
  filtro.hide();

  // Runs between the CB screen and the dialogs, so its filters are active in the list the later
  // screens show.
  bien = FiltrosDeBloques(programa, carpeta) && bien;

  SeleccionAciertos seleccion{};
  // Hit counts 2 and 3 are selected, with 3 as the highest on offer.
  seleccion[2] = seleccion[3] = 1;
  FrmAciertos aciertos(seleccion);
  aciertos.lblTitulo = "ACIERTOS EN CB7";
  aciertos.MaximoAcierto = 3;
  FrmAciertosQt dialogoAciertos(aciertos, &programa.ventana);
  bien = Mostrada(dialogoAciertos, carpeta, QStringLiteral("aciertos")) && bien;
  dialogoAciertos.hide();

  // The same array is reused, cleared, for the second dialog.
  seleccion.fill(0);
  FrmAciertosPorcentajes rangos(seleccion, programa.comandos.estado.cboNumeroJornada.Texto(),
                                programa.comandos.estado.cboTemporada.Texto());
  rangos.lblTitulo = "DE MAS A MENOS PROBABLES EN TODOS";
  // Labels 0, 1, 2 and 4 are pressed on the logic object before the Qt dialog is built over it, so
  // the picture shows them already pressed.
  for (int k : {0, 1, 2, 4}) rangos.PulsarEtiqueta(k);
  FrmAciertosPorcentajesQt dialogoRangos(rangos, &programa.ventana);
  bien = Mostrada(dialogoRangos, carpeta, QStringLiteral("aciertos_porcentajes")) && bien;
  dialogoRangos.hide();

  // A reduction "al 4" to 1.500 bets with cycles.
  combinacion.reduccion.Tipo = 2;
  combinacion.reduccion.NuApuestas = 1500;
  combinacion.reduccion.ActivarNumeroApuestas = 1;
  combinacion.reduccion.Porcentaje = 95;
  combinacion.lstFiltros.Activar(FilaFiltro::Reduccion);
  FrmReduccionQt reduccion(combinacion.reduccion, combinacion.lstFiltros, &programa.ventana);
  bien = Mostrada(reduccion, carpeta, QStringLiteral("reduccion")) && bien;
  reduccion.hide();

  // Probability: the 90% most probable, from a table of realistic percentages.
  FiltroProbabilidad& probabilidad = combinacion.filtros.probabilidad;
  // One row per team, with each row adding up to 100, for example 22.5 + 35 + 25 + 17.5.
  constexpr double kTabla[kEquipos][kSignos] = {{22.5, 35, 25, 17.5}, {30, 40, 20, 10}, {25, 35, 25, 15}, {35, 35, 20, 10},
                                                {20, 30, 30, 20},     {30, 35, 25, 10}, {15, 30, 30, 25}, {40, 35, 15, 10},
                                                {25, 40, 20, 15},     {30, 30, 25, 15}, {20, 35, 25, 20}, {35, 40, 15, 10}};
  for (int e = 1; e <= kEquipos; ++e) {
    for (int s = 0; s < kSignos; ++s) probabilidad.Porcentajes(e, s) = kTabla[e - 1][s];
  }
  probabilidad.TipoLimiteActivado = 1;
  probabilidad.LimitePorcentaje = 90;
  probabilidad.valorminimo = 1;
  probabilidad.valormaximo = 5000;
  // Bound to the matchday and season currently chosen in the main window.
  FuentePorcentajesJornada fuente(programa.servicios.Jornada(), programa.comandos.estado.cboNumeroJornada,
                                  programa.comandos.estado.cboTemporada, programa.interaccion);
  FrmFiltroPROBABILIDADQt filtroProbabilidad(probabilidad, combinacion.lstFiltros, programa.comandos.estado.txtPartido,
                                             combinacion.contadores.lblApuIniciales, programa.interaccion, fuente,
                                             &programa.ventana);
  bien = Mostrada(filtroProbabilidad, carpeta, QStringLiteral("filtro_probabilidad")) && bien;
  filtroProbabilidad.hide();

  // Groups of results, group 1 accepting 5 or 6 matches hit, after picking the three most
  // probable results of every match from the analysis percentages of matchday 2 of
  // 2026/2027 (the bundled sample source).
  const ListaDesplegable jornada{{"2"}, 0};
  // One-entry lists with that entry selected, so fuenteMuestra asks the sample source for matchday
  // 2 of 2026/2027 regardless of what the main window shows.
  const ListaDesplegable temporada{{"2026/2027"}, 0};
  FuentePorcentajesJornada fuenteMuestra(programa.servicios.Jornada(), jornada, temporada, programa.interaccion);
  combinacion.filtros.BloqueGruposResultados = 1;
  combinacion.filtros.gruposResultados.Grupo(1).aciertos[5] = 1;
  combinacion.filtros.gruposResultados.Grupo(1).aciertos[6] = 1;
  FrmFiltroGRUPOSRESULTADOSQt grupos(combinacion.filtros, combinacion.lstFiltros, programa.comandos.estado.txtPartido,
                                     jornada, temporada, programa.interaccion, fuenteMuestra, &programa.ventana);
  grupos.show();
  // A window that is never exposed makes the whole result false, but the steps still run.
  bien = QTest::qWaitForWindowExposed(&grupos) && bien;
  // Queued before the click below, because that click opens a modal ranges dialog and blocks. The
  // timer fires inside the dialog's loop, presses labels 0 to 2 and then cmdVolver, which closes
  // it and lets the click return. If the active modal is not that dialog, the lambda returns
  // without touching it.
  QTimer::singleShot(0, [] {
    QWidget* rangos = QApplication::activeModalWidget();
    if (rangos == nullptr || rangos->objectName() != QStringLiteral("frmAciertosPorcentajes")) return;
    for (int k = 0; k < 3; ++k) {
      QTest::mouseClick(rangos->findChild<QWidget*>(QStringLiteral("lblAciertos_") + QString::number(k)), Qt::LeftButton);
    }
    QTest::mouseClick(rangos->findChild<QWidget*>(QStringLiteral("cmdVolver")), Qt::LeftButton);
  });
  QTest::mouseClick(grupos.findChild<QWidget*>(QStringLiteral("imgPorcentajesTODOS")), Qt::LeftButton);
  // Taken after the dialog has closed, so the picture shows the groups screen with the picked
  // results applied.
  bien = Guardar(grupos, carpeta, QStringLiteral("filtro_gruposresultados")) && bien;
  grupos.hide();
  return bien;
}

}  // namespace tanteo::capturas
