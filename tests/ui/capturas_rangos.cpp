// Pictures of the ranges and CR screens and of the CR analysis, with the percentages of a
// matchday as a player would have them.
#include <QListWidget>
#include <QTest>

#include "capturas.h"
#include "engine/base_pronostico.h"
#include "ui/frm_analisis_cr_qt.h"
#include "ui/frm_filtro_cr_qt.h"
#include "ui/frm_filtro_rangos_qt.h"

namespace tanteo::capturas {

namespace {

// Percentages for 0, 1, 2 and M goals of each team: what the public played, and what the
// player expects.
constexpr double kJugados[kEquipos][kSignos] = {
    {20, 35, 30, 15}, {30, 37, 22, 11}, {25, 35, 26, 14}, {24, 36, 27, 13}, {18, 33, 31, 18}, {35, 36, 20, 9},
    {27, 34, 25, 14}, {22, 35, 28, 15}, {21, 34, 29, 16}, {33, 35, 21, 11}, {26, 36, 25, 13}, {25, 34, 27, 14},
};
constexpr double kReales[kEquipos][kSignos] = {
    {23, 34, 28, 15}, {28, 36, 23, 13}, {26, 34, 26, 14}, {22, 37, 27, 14}, {20, 34, 30, 16}, {31, 37, 22, 10},
    {25, 36, 25, 14}, {24, 34, 27, 15}, {23, 33, 28, 16}, {30, 36, 22, 12}, {27, 35, 25, 13}, {24, 35, 27, 14.5},
};

TablaPorcentajes Tabla(const double (&valores)[kEquipos][kSignos]) {
  TablaPorcentajes t;
  for (int e = 1; e <= kEquipos; ++e) {
    for (int s = 0; s < kSignos; ++s) t(e, s) = valores[e - 1][s];
  }
  return t;
}


}  // namespace

bool PantallasRangosCR(Programa& programa, const QDir& carpeta) {
  Combinacion& combinacion = programa.combinacion;
  const auto& equipos = programa.comandos.estado.txtPartido;

  // Ranges: winners of 6 over a collection of 1.500.000, bets shared by 1 to 8 players kept.
  FiltroRangos& rangos = combinacion.filtros.rangos;
  rangos.Porcentajes = Tabla(kJugados);
  rangos.Recaudacion = 1500000;
  for (int k = 1; k <= 8; ++k) rangos.Rangos[k] = 1;
  FrmFiltroRANGOSQt pantallaRangos(rangos, combinacion.lstFiltros, equipos, programa.interaccion, programa.porcentajes,
                                   &programa.ventana);
  bool bien = Mostrada(pantallaRangos, carpeta, QStringLiteral("filtro_rangos"));
  pantallaRangos.hide();

  // CR: coefficients from 1,1 up kept.
  FiltroCR& cr = combinacion.filtros.cr;
  cr.PorcentajesApostados = Tabla(kJugados);
  cr.PorcentajesReales = Tabla(kReales);
  for (int i = 11; i < kRangosCR; ++i) cr.RangosCR[i] = 1;
  FrmFiltroCRQt pantallaCR(cr, combinacion.lstFiltros, equipos, combinacion.apuestas,
                           combinacion.contadores.lblApuestasReduccion, programa.interaccion, programa.porcentajes,
                           &programa.ventana);
  bien = Mostrada(pantallaCR, carpeta, QStringLiteral("filtro_cr")) && bien;
  pantallaCR.hide();

  // The analysis of the 3.072 bets of a base with 4, 4, 4, 3, 4 and 4 results, ranges
  // 1,0 .. 1,2 selected.
  AlmacenApuestas apuestas;
  BasePronostico base;
  const int aceptados[kPartidos][4] = {{1, 5, 6, 10}, {1, 2, 5, 6}, {5, 6, 10, 11}, {5, 6, 9, 0}, {2, 5, 6, 7}, {1, 6, 10, 14}};
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r : aceptados[m - 1]) {
      if (r != 0) base.PonerResultado(m, r, true);
    }
  }
  apuestas.TotalFinales = base.Recuento();
  apuestas.ApuestasFinales.Redimensionar(apuestas.TotalFinales);
  DesarrollarBase(base.ConstruirBase(), apuestas.ApuestasFinales, apuestas.TotalFinales);
  FrmAnalisisCRQt analisis(cr, apuestas, programa.interaccion, &programa.ventana);
  auto* lista = analisis.findChild<QListWidget*>(QStringLiteral("lstRangosCR"));
  for (int i = 10; i <= 12; ++i) lista->item(i)->setSelected(true);
  lista->scrollToItem(lista->item(4), QAbstractItemView::PositionAtTop);
  bien = Mostrada(analisis, carpeta, QStringLiteral("analisis_cr")) && bien;
  analisis.hide();
  return bien;
}

}  // namespace tanteo::capturas
