/*
 * Tests the groups-of-results filter screen against a percentages source that answers 25 in every
 * box. Banco builds the screen on its own filter settings, filter list, jornada and temporada
 * lists, scripted interaction and source. Seleccionada judges whether a result is picked from the
 * colour painted behind its label. The tests cover result clicks, selecting a whole column, paging
 * to the next group, picking by probability rank through the hits dialog, and the close check that
 * demands a count once results are ticked. They also open the screen from row 4 of the main
 * window.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ayudas_pantallas.h"
#include "conditions/fuente_porcentajes_servicio.h"
#include "ui/colores_qt.h"
#include "ui/frm_filtro_gruposresultados_qt.h"

namespace tanteo {

using pruebas::AlAbrirse;
using pruebas::FondoPintado;
using pruebas::Hijo;

namespace {

// The service's answer: every box 25.
class FuenteFija final : public FuentePorcentajesServicio {
 public:
  // Ignores the requested type and writes "25" into every team and sign of the block.
  void RellenarPorcentajes(TipoPorcentajes, BloquePorcentajes& bloque) override {
    for (int e = 1; e <= kEquipos; ++e) {
      for (int s = 0; s < kSignos; ++s) bloque(e, s) = "25";
    }
  }
};

// C and Pulsar, which the tests call on Banco, come from pruebas::BancoPantalla.
struct Banco : pruebas::BancoPantalla<FrmFiltroGRUPOSRESULTADOSQt> {
  Banco() {
    for (int e = 1; e <= kEquipos; ++e) equipos[e - 1] = "Equipo" + std::to_string(e);
    ui.alFallar = [](const std::string& motivo) { QTest::qFail(motivo.c_str(), __FILE__, __LINE__); };
    pantalla = std::make_unique<FrmFiltroGRUPOSRESULTADOSQt>(filtros, lista, equipos, jornada, temporada, ui, fuente);
    pantalla->show();
  }
  // r is the 1-based result and the label suffix is r−1, so Seleccionada(1, 5) reads
  // lblPartido1_4. It compares the painted background with kColorSeleccionFondo.
  bool Seleccionada(int m, int r) const {
    return FondoPintado(C(QStringLiteral("lblPartido%1_%2").arg(m).arg(r - 1))) == ColorQt(kColorSeleccionFondo);
  }

  std::array<std::string, kEquipos> equipos;
  AjustesFiltros filtros;
  ListaFiltros lista;
  // A one-item list holding "7", with item 0 chosen; temporada below works the same way.
  ListaDesplegable jornada{{"7"}, 0};
  ListaDesplegable temporada{{"2026/2027"}, 0};
  pruebas::InteraccionGuionizada ui;
  FuenteFija fuente;
};

}  // namespace

class PruebaFrmFiltroGruposResultados : public QObject {
  Q_OBJECT

 private slots:
  void etiquetasConSuColorYElGrupoAlPasarDePagina() {
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(b.pantalla.get()));
    QCOMPARE(b.pantalla->windowTitle(), QStringLiteral("Filtro Grupos de RESULTADOS"));
    QCOMPARE(b.C<QPushButton>(QStringLiteral("cmdTituloGRUPO"))->text(), QStringLiteral("GRUPO1"));
    QCOMPARE(b.C<QLabel>(QStringLiteral("lblPartido2_15"))->text(), QStringLiteral("M M"));
    QCOMPARE(b.C(QStringLiteral("imgALLColumna_3"))->toolTip(), QStringLiteral("Selecciona todos los resultados de la columna"));
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtPartido_11"))->text(), QStringLiteral("Equipo12"));
    // On opening, the percentage boxes are not filled from the source: this one reads 0.
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtPorcentajes4_11"))->text(), QStringLiteral("0"));
    // The first group has no earlier group, so MENOS is disabled.
    QVERIFY(!b.C(QStringLiteral("cmdMENOSBloque"))->isEnabled());
    QVERIFY(!b.Seleccionada(1, 5));
    QCOMPARE(FondoPintado(b.C(QStringLiteral("lblPartido1_4"))), ColorQt(kColorNoSeleccionFondo));

    b.Pulsar(QStringLiteral("lblPartido1_4"));  // 1-0 of match 1
    QVERIFY(b.Seleccionada(1, 5));
    // The first pick activates the filter's row in the list.
    QVERIFY(b.lista.Activa(FilaFiltro::GruposResultados));
    b.Pulsar(QStringLiteral("imgALLColumna_15"));
    for (int m = 1; m <= kPartidos; ++m) QVERIFY(b.Seleccionada(m, 16));
    // Paging shows group 2's empty picks, while group 1's picks stay stored in filtros.
    // pronosticosPartido is indexed by 1-based match and 1-based result, like Seleccionada.
    b.Pulsar(QStringLiteral("cmdMASBloque"));
    QCOMPARE(b.C<QPushButton>(QStringLiteral("cmdTituloGRUPO"))->text(), QStringLiteral("GRUPO2"));
    QVERIFY(!b.Seleccionada(1, 5));
    QCOMPARE(b.filtros.gruposResultados.Grupo(1).pronosticosPartido[1][5], 1);
    QCOMPARE(b.filtros.gruposResultados.Grupo(1).pronosticosPartido[6][16], 1);
  }

  void elegirPorRangoYCerrarComprobando() {
    Banco b;
    // Picking labels 0 and 1 in the rank dialog selects the two top-ranked results of each match.
    AlAbrirse([](QWidget* dialogo) {
      QCOMPARE(Hijo<QLabel>(dialogo, QStringLiteral("lblTitulo"))->text(), QStringLiteral("DE MAS A MENOS PROBABLES EN TODOS"));
      for (int k : {0, 1}) QTest::mouseClick(Hijo(dialogo, QStringLiteral("lblAciertos_%1").arg(k)), Qt::LeftButton);
      QTest::mouseClick(Hijo(dialogo, QStringLiteral("cmdVolver")), Qt::LeftButton);
    });
    b.Pulsar(QStringLiteral("imgPorcentajesTODOS"));
    // Every result 6,25: the quicksort's order of equal keys ranks 2-2 and 2-M first.
    for (int m = 1; m <= kPartidos; ++m) {
      QVERIFY(b.Seleccionada(m, 11) && b.Seleccionada(m, 12) && !b.Seleccionada(m, 1));
    }
    // After the range pick the boxes carry the source's "25".
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtPorcentajes2_4"))->text(), QStringLiteral("25"));

    b.Pulsar(QStringLiteral("imgVolver"));  // results but no count
    QVERIFY(b.pantalla->isVisible());
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{"ERROR en GRUPO1 : Debe rellenar al menos un acierto en el grupo"});
    AlAbrirse([](QWidget* dialogo) {
      QTest::mouseClick(Hijo(dialogo, QStringLiteral("lblAciertos_6")), Qt::LeftButton);
      QTest::mouseClick(Hijo(dialogo, QStringLiteral("cmdVolver")), Qt::LeftButton);
    });
    // cmdModificar opens the hits dialog for the group's count; picking label 6 writes "6" into
    // txtAciertos.
    b.Pulsar(QStringLiteral("cmdModificar"));
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtAciertos"))->text(), QStringLiteral("6"));
    b.Pulsar(QStringLiteral("imgVolver"));
    QVERIFY(!b.pantalla->isVisible());
    // Result 12 of match 3 was chosen by the range pick and is kept in the settings after the
    // accepted close.
    QCOMPARE(b.filtros.gruposResultados.Grupo(1).pronosticosPartido[3][12], 1);
  }

  void laFilaCuatroDeLaVentanaLaAbre() {
    pruebas::VentanaConFiltros v;
    QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
    bool abierta = false;
    AlAbrirse([&abierta](QWidget* pantalla) {
      abierta = pantalla->objectName() == QStringLiteral("frmFiltroGRUPOSRESULTADOS");
      QTest::mouseClick(Hijo(pantalla, QStringLiteral("lblPartido1_0")), Qt::LeftButton);
      QTest::mouseClick(Hijo(pantalla, QStringLiteral("imgVolver")), Qt::LeftButton);  // refused: no count
      // The second click on the same label toggles it off again, and the following imgVolver is
      // not refused: only one message is recorded.
      QTest::mouseClick(Hijo(pantalla, QStringLiteral("lblPartido1_0")), Qt::LeftButton);
      QTest::mouseClick(Hijo(pantalla, QStringLiteral("imgVolver")), Qt::LeftButton);
    });
    v.DobleClic(4);
    QVERIFY(abierta);
    QCOMPARE(v.ui.Textos(), std::vector<std::string>{"ERROR en GRUPO1 : Debe rellenar al menos un acierto en el grupo"});
    // The row reads "Sí" because the first pick activated it, even though the group ends with
    // nothing ticked.
    QCOMPARE(v.Fila(4), QStringLiteral("Sí   Grupos Resultados 0 de 100"));
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFrmFiltroGruposResultados)
#include "frm_filtro_gruposresultados_qt_test.moc"
