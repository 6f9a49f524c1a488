// The ranges and CR screens opened from the main window's list, and the CR analysis opened
// from the CR screen, driven through their controls.
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QComboBox>
#include <QtTest>

#include "ayudas_pantallas.h"

namespace tanteo {

using pruebas::AlAbrirse;
using pruebas::Hijo;

namespace {

// Selects the whole box and deletes it with one Backspace before typing, so the new text replaces
// the old. The characters then go in as separate key presses, which is what lets the box's key
// filter refuse some of them.
void Escribir(QWidget* pantalla, const QString& caja, const QString& texto) {
  auto* c = Hijo<QLineEdit>(pantalla, caja);
  c->selectAll();
  QTest::keyClick(c, Qt::Key_Backspace);
  QTest::keyClicks(c, texto);
}

// Sends a lone FocusOut event straight to the control. Its leave-the-box handling runs without
// focus moving to another widget.
void Salir(QWidget* pantalla, const QString& control) {
  QFocusEvent salida(QEvent::FocusOut);
  QApplication::sendEvent(Hijo(pantalla, control), &salida);
}

// Scrolls the row into view first. visualItemRect of a row outside the viewport gives a point the
// click could not reach, and rows such as 23 may lie past the first screenful.
void ClicFila(QWidget* pantalla, const QString& lista, int fila) {
  auto* l = Hijo<QListWidget>(pantalla, lista);
  l->scrollToItem(l->item(fila));
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
}

// Text of the QLabel child with that object name.
QString Texto(QWidget* pantalla, const QString& etiqueta) { return Hijo<QLabel>(pantalla, etiqueta)->text(); }

// A left click at the centre of the control found by object name.
void Pulsar(QWidget* pantalla, const QString& control) { QTest::mouseClick(Hijo(pantalla, control), Qt::LeftButton); }

}  // namespace

// Each slot opens a screen from the main window's filter list with DobleClic. The checks run in
// the callback given to AlAbrirse, and the flag set there shows that the screen really opened
// before DobleClic returned.
class PruebaFiltrosRangosCR : public QObject {
  Q_OBJECT

 private slots:
  // Row 6 of the list opens the ranges screen. What is accepted there must be found afterwards in
  // combinacion.filtros.rangos and in the row's text.
  void rangosDesdeLaLista() {
    pruebas::VentanaConFiltros v;
    bool vista = false;
    AlAbrirse([&](QWidget* p) {
      vista = true;
      QCOMPARE(p->objectName(), QStringLiteral("frmFiltroRANGOS"));
      QCOMPARE(p->windowTitle(), QStringLiteral("FILTRO RANGOS"));
      QCOMPARE(Hijo(p, QStringLiteral("cmdCalcularColumnaGanadora"))->toolTip(),
               QStringLiteral("Calcula el número de acertantes para esta columna ganadora"));
      QCOMPARE(Hijo(p, QStringLiteral("cmdAllRangos"))->toolTip(), QStringLiteral("Marca todos los rangos"));
      QCOMPARE(Hijo(p, QStringLiteral("cmdINIRangos"))->toolTip(), QStringLiteral("Desmarcar todos los rangos"));
      QCOMPARE(Hijo<QComboBox>(p, QStringLiteral("cboTipoPorcentajes"))->count(), 6);
      QCOMPARE(Hijo<QComboBox>(p, QStringLiteral("cboGanadora_11"))->currentText(), QStringLiteral("0"));
      QCOMPARE(Texto(p, QStringLiteral("lblPrecioApuesta")), QStringLiteral("1,00"));
      auto* lista = Hijo<QListWidget>(p, QStringLiteral("lstRangos"));
      // There are 101 rows, indices 0 to 100, each with a fixed-width range number and a second
      // column.
      QCOMPARE(lista->count(), 101);
      QCOMPARE(lista->item(3)->text(), QStringLiteral("003           3.333"));

      // Leaving the collection shows it as money and rebuilds the prizes.
      Escribir(p, QStringLiteral("txtRecaudacion"), QStringLiteral("250000"));
      // Until focus leaves, the box holds the raw 250000. The FocusOut turns it into 250.000,00,
      // with dots for thousands and a comma for decimals, and row 0's second column then reads
      // 25.000.
      Salir(p, QStringLiteral("txtRecaudacion"));
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtRecaudacion"))->text(), QStringLiteral("250.000,00"));
      QCOMPARE(lista->item(0)->text(), QStringLiteral("000           25.000"));

      // The decimal key filter: one comma only, letters refused.
      Escribir(p, QStringLiteral("txtPorcentajes1_0"), QStringLiteral("1,2,5x"));
      // Traced key by key: 1 and the first comma go in, then 2; the second comma is refused, 5
      // goes in and x is refused. That leaves 1,25, which reaches Porcentajes(1, 0) as 1.25.
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtPorcentajes1_0"))->text(), QStringLiteral("1,25"));

      // Marks range 5. The test later finds Rangos[5] set to 1, and the label counts one selected
      // range.
      ClicFila(p, QStringLiteral("lstRangos"), 5);
      QCOMPARE(Texto(p, QStringLiteral("lblNumeroRangos")), QStringLiteral("1 Rangos seleccionados"));

      // Only accepting leaves the screen: a close from the frame is refused.
      p->close();
      // close() goes through the screen's close handling, which refuses it. The screen stays
      // visible, so the callback can go on.
      QVERIFY(p->isVisible());

      // A blank box keeps the screen open with its error.
      Escribir(p, QStringLiteral("txtPorcentajes2_3"), QString());
      // With txtPorcentajes2_3 empty, the accept button reports the error naming team 4 and the
      // screen stays open.
      Pulsar(p, QStringLiteral("imgVolver"));
      QVERIFY(p->isVisible());
      QCOMPARE(v.ui.Textos().back(), std::string("ERROR EN EQUIPO 4: ALGUN % ESTA EN BLANCO"));
      // Filling the box with 0 lets the second accept pass. That closes the screen, so DobleClic
      // can return.
      Escribir(p, QStringLiteral("txtPorcentajes2_3"), QStringLiteral("0"));
      Pulsar(p, QStringLiteral("imgVolver"));
    });
    // Opens row 6 and runs the callback while the screen is open. The checks below only read what
    // the accepted screen stored.
    v.DobleClic(6);
    QVERIFY(vista);
    const FiltroRangos& rangos = v.combinacion.filtros.rangos;
    QCOMPARE(rangos.Recaudacion, 250000.0);
    QCOMPARE(rangos.Rangos[5], std::uint8_t{1});
    QCOMPARE(rangos.Porcentajes(1, 0), 1.25);
    // The main list's row 6 is rewritten and now starts with Sí.
    QVERIFY(v.Fila(6).startsWith(QStringLiteral("Sí")));
  }

  // Sets every team's bet and real percentages and builds four final bets. It then opens the CR
  // screen from row 7, and the analysis from there, and finally checks which CR ranges were kept.
  void crYSuAnalisis() {
    pruebas::VentanaConFiltros v;
    FiltroCR& cr = v.combinacion.filtros.cr;
    // Every team and sign starts at 25 in both the bet and the real percentages, so only the
    // values changed below differ.
    for (int t = 1; t <= kEquipos; ++t) {
      for (int s = 0; s < kSignos; ++s) cr.PorcentajesApostados(t, s) = cr.PorcentajesReales(t, s) = 25;
    }
    // Coefficients 1,0, 2,3 and 0,5 by the home goals of match 1.
    cr.PorcentajesReales(1, 1) = 57.5;
    cr.PorcentajesReales(1, 2) = 12.5;
    cr.PorcentajesReales(1, 3) = 5;
    // Four final bets of six values each, put by row number from 1 after Redimensionar(4). The
    // totals are not set yet, so the first analysis request finds nothing generated.
    AlmacenApuestas& a = v.combinacion.apuestas;
    a.ApuestasFinales.Redimensionar(4);
    a.ApuestasFinales.Poner(1, {1, 1, 1, 1, 1, 1});
    a.ApuestasFinales.Poner(2, {1, 2, 1, 1, 1, 1});
    a.ApuestasFinales.Poner(3, {5, 1, 1, 1, 1, 1});
    a.ApuestasFinales.Poner(4, {9, 1, 16, 1, 1, 1});

    bool vista = false;
    bool analizada = false;
    AlAbrirse([&](QWidget* p) {
      vista = true;
      QCOMPARE(p->windowTitle(), QStringLiteral("FILTRO Coeficiente de Rentabilidad"));
      // Rows step by tenths: row 499 reads 49,9. Row 10 is therefore the 1,0 range that is clicked
      // below and checked in RangosCR[10].
      QCOMPARE(Hijo<QListWidget>(p, QStringLiteral("lstCR"))->item(499)->text(), QStringLiteral("49,9"));
      // The bet-percentage type box offers six choices, the real one five.
      QCOMPARE(Hijo<QComboBox>(p, QStringLiteral("cboTipoPorcentajesA"))->count(), 6);
      QCOMPARE(Hijo<QComboBox>(p, QStringLiteral("cboTipoPorcentajesR"))->count(), 5);
      // The real box shows the 57.5 put in PorcentajesReales(1, 1), written with a decimal comma.
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtPorcentajes2_R_0"))->text(), QStringLiteral("57,5"));
      QCOMPARE(Hijo(p, QStringLiteral("imgVerAnalisis"))->toolTip(), QStringLiteral("Ver análisis Coeficiente de Rentabilidad"));

      // Nothing generated yet: the error, and no analysis.
      Pulsar(p, QStringLiteral("imgVerAnalisis"));
      // Without generated bets, the analysis button reports this error instead of the analysis.
      QCOMPARE(v.ui.Textos().back(), std::string("ERROR: No hay apuestas generadas para analizar el CR"));

      // With the totals and the reduction counter set, the next request opens the analysis. The
      // nested AlAbrirse call sets the checks for that screen.
      a.TotalApuestas = 4;
      a.TotalFinales = 4;
      v.combinacion.contadores.lblApuestasReduccion = "4";
      AlAbrirse([&](QWidget* analisis) {
        analizada = true;
        QCOMPARE(analisis->windowTitle(), QStringLiteral("Análisis Coeficiente de Rentabilidad"));
        QCOMPARE(Texto(analisis, QStringLiteral("lblTotal")), QStringLiteral("Total Apuestas analizadas: 4"));
        // Row 23 is the 2,3 range. It shows 1 and 25: one bet, which is 25 per cent of the four.
        QCOMPARE(Hijo<QListWidget>(analisis, QStringLiteral("lstRangosCR"))->item(23)->text(),
                 QStringLiteral("2,3        1           25"));
        ClicFila(analisis, QStringLiteral("lstRangosCR"), 10);
        ClicFila(analisis, QStringLiteral("lstRangosCR"), 23);
        // Selecting rows 10 and 23 covers 3 of the 4 bets, which is 75%. Since row 23 holds one
        // bet, row 10 holds the other two.
        QCOMPARE(Texto(analisis, QStringLiteral("lblResumenApuestas")), QStringLiteral("Apuestas Seleccionadas: 3 (75%)"));
        Pulsar(analisis, QStringLiteral("imgVolver"));
      });
      // Now the analysis opens. Its callback runs while it is open, and its imgVolver click closes
      // it before this click returns.
      Pulsar(p, QStringLiteral("imgVerAnalisis"));
      // Back on the CR screen, this click marks range 10 (1,0), while range 11 is expected to stay
      // unmarked.
      ClicFila(p, QStringLiteral("lstCR"), 10);
      Pulsar(p, QStringLiteral("imgVolver"));
    });
    // Row 7 of the main list opens the CR screen.
    v.DobleClic(7);
    QVERIFY(vista);
    QVERIFY(analizada);
    QCOMPARE(cr.RangosCR[10], std::uint8_t{1});
    QCOMPARE(cr.RangosCR[11], std::uint8_t{0});
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFiltrosRangosCR)
#include "frm_filtros_rangos_cr_qt_test.moc"
