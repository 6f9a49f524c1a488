/*
 * Tests FrmFiltroPROBABILIDADQt on a FiltroProbabilidad whose percentages give sign s of every
 * team 40−10·s and whose position limits are 1 and 10. It checks the texts and lists shown on
 * opening. It also checks switching to percentage-limit mode through its label and the position
 * checks that block closing. It checks editing one percentage box, refilling the block from a
 * source that records each type requested, and opening the screen from row 8 of the main window.
 * Nothing typed reaches the filter until a close is accepted.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "ayudas_pantallas.h"
#include "conditions/fuente_porcentajes_servicio.h"
#include "ui/frm_filtro_probabilidad_qt.h"

namespace tanteo {

using pruebas::AlAbrirse;
using pruebas::Hijo;

namespace {

// The service's "LAE" answer: 50 for sign 0 of every team.
class FuenteFija final : public FuentePorcentajesServicio {
 public:
  // Records each requested type and writes "50" only for sign 0 of every team.
  void RellenarPorcentajes(TipoPorcentajes tipo, BloquePorcentajes& bloque) override {
    pedidos.push_back(tipo);
    for (int e = 1; e <= kEquipos; ++e) bloque(e, 0) = "50";
  }
  std::vector<TipoPorcentajes> pedidos;
};

struct Banco : pruebas::BancoPantalla<FrmFiltroPROBABILIDADQt> {
  Banco() {
    for (int e = 1; e <= kEquipos; ++e) {
      equipos[e - 1] = "Equipo" + std::to_string(e);
      // Worked values: sign 0 gets 40 and sign 2 gets 20. Box txtPorcentajes3_11 therefore shows
      // 20: the prefix is sign+1 and the suffix is team−1.
      for (int s = 0; s < kSignos; ++s) filtro.Porcentajes(e, s) = 40 - 10 * s;
    }
    filtro.valorminimo = 1;
    filtro.valormaximo = 10;
    ui.alFallar = [](const std::string& motivo) { QTest::qFail(motivo.c_str(), __FILE__, __LINE__); };
    // The text "16.777.216" is shown as-is in the interval label's tooltip.
    pantalla = std::make_unique<FrmFiltroPROBABILIDADQt>(filtro, lista, equipos, "16.777.216", ui, fuente);
    pantalla->show();
  }
  // Selecting everything first makes the typed text replace the box's content rather than add to
  // it.
  void Escribir(const QString& nombre, const QString& texto) const {
    auto* caja = C<QLineEdit>(nombre);
    caja->selectAll();
    QTest::keyClicks(caja, texto);
  }

  std::array<std::string, kEquipos> equipos;
  FiltroProbabilidad filtro;
  ListaFiltros lista;
  pruebas::InteraccionGuionizada ui;
  FuenteFija fuente;
};

}  // namespace

class PruebaFrmFiltroProbabilidad : public QObject {
  Q_OBJECT

 private slots:
  void muestraLoGuardadoConSusTextos() {
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(b.pantalla.get()));
    QCOMPARE(b.pantalla->objectName(), QStringLiteral("frmFiltroPROBABILIDAD"));
    QCOMPARE(b.pantalla->windowTitle(), QStringLiteral("FILTRO Probabilidad"));
    QVERIFY(!(b.pantalla->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(b.lista.Activa(FilaFiltro::Probabilidad));  // the type list's item 0 on opening
    QCOMPARE(b.C<QLabel>(QStringLiteral("lblPartido_3"))->toolTip(), QStringLiteral("Equipo4"));
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtPorcentajes3_11"))->text(), QStringLiteral("20"));
    auto* tipos = b.C<QComboBox>(QStringLiteral("cboTipoPorcentajes"));
    QCOMPARE(tipos->count(), 5);
    QCOMPARE(tipos->itemText(2), QStringLiteral("Análisis de Estadisto"));
    QVERIFY(b.C(QStringLiteral("cmdGuardarPorcentajes")) != nullptr);
    QCOMPARE(b.C<QLabel>(QStringLiteral("lblIntervaloApuestas"))->text(), QStringLiteral("Intervalo de Apuestas a coger :"));
    QCOMPARE(b.C(QStringLiteral("lblIntervaloApuestas"))->toolTip(), QStringLiteral("Máxima cantidad de apuestas: 16.777.216"));
    // Option 0 is the positions mode, so the percentage list starts disabled.
    QVERIFY(b.C<QRadioButton>(QStringLiteral("optTipoLimite_0"))->isChecked());
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtLimiteApuestasMINIMO"))->text(), QStringLiteral("1"));
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtLimiteApuestasMAXIMO"))->text(), QStringLiteral("10"));
    auto* limite = b.C<QComboBox>(QStringLiteral("cboLimitePorcentaje"));
    // Item i reads "Asegurar (100−i)%", from 100% at item 0 down to 1% at item 99.
    QCOMPARE(limite->count(), 100);
    QCOMPARE(limite->itemText(0), QStringLiteral("Asegurar 100%"));
    QCOMPARE(limite->itemText(99), QStringLiteral("Asegurar 1%"));
    QVERIFY(!limite->isEnabled());
    auto* orden = b.C<QComboBox>(QStringLiteral("cboTipoOrdenacion"));
    QCOMPARE(orden->itemText(0), QStringLiteral("De mayor a menor %"));
    QCOMPARE(orden->itemText(1), QStringLiteral("De menor a mayor %"));
    // The position boxes sit inside the caption's blanks, apart from each other.
    auto* minimo = b.C(QStringLiteral("txtLimiteApuestasMINIMO"));
    auto* maximo = b.C(QStringLiteral("txtLimiteApuestasMAXIMO"));
    QVERIFY(minimo->width() > 30 && maximo->x() > minimo->x() + minimo->width());
  }

  void porcentajeConSuEtiquetaYAceptar() {
    Banco b;
    // The row is deactivated first, so the activation checked below can only come from clicking
    // the label.
    b.lista.Desactivar(FilaFiltro::Probabilidad);
    // Clicking the label chooses option 1, activates the row, disables the position boxes and
    // enables the percentage list.
    b.Pulsar(QStringLiteral("lblLimitePorcentaje"));
    QVERIFY(b.C<QRadioButton>(QStringLiteral("optTipoLimite_1"))->isChecked());
    QVERIFY(b.lista.Activa(FilaFiltro::Probabilidad));
    QVERIFY(!b.C(QStringLiteral("txtLimiteApuestasMINIMO"))->isEnabled());
    auto* limite = b.C<QComboBox>(QStringLiteral("cboLimitePorcentaje"));
    QVERIFY(limite->isEnabled());
    // Ten Down presses move from item 0 to item 10, "Asegurar 90%", which is stored as
    // LimitePorcentaje 90.
    for (int i = 0; i < 10; ++i) QTest::keyClick(limite, Qt::Key_Down);
    // One Down press picks the second order, stored as TipoProbabilidad 1.
    QTest::keyClick(b.C(QStringLiteral("cboTipoOrdenacion")), Qt::Key_Down);
    b.Pulsar(QStringLiteral("imgVolver"));
    QVERIFY(!b.pantalla->isVisible());
    QCOMPARE(b.filtro.TipoLimiteActivado, std::int16_t{1});
    QCOMPARE(b.filtro.LimitePorcentaje, 90);
    QCOMPARE(b.filtro.TipoProbabilidad, std::int16_t{1});
  }

  void posicionesMalPuestasNoCierranYSoloTomanCifras() {
    Banco b;
    // Position boxes keep digits only: "5x," becomes "5". The percentage boxes below do accept a
    // comma.
    b.Escribir(QStringLiteral("txtLimiteApuestasMINIMO"), QStringLiteral("5x,"));
    b.Escribir(QStringLiteral("txtLimiteApuestasMAXIMO"), QStringLiteral("3"));
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtLimiteApuestasMINIMO"))->text(), QStringLiteral("5"));
    // A minimum of 5 above a maximum of 3 refuses the close, and the filter still holds its old
    // minimum of 1.
    b.Pulsar(QStringLiteral("imgVolver"));
    QVERIFY(b.pantalla->isVisible());
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{
                                "ERROR: El límite de apuestas Minimo no puede ser mayor que el límite Máximo"});
    QCOMPARE(b.filtro.valorminimo, 1);
    b.Escribir(QStringLiteral("txtLimiteApuestasMAXIMO"), QStringLiteral("30"));
    b.C<QLineEdit>(QStringLiteral("txtLimiteApuestasMINIMO"))->selectAll();
    QTest::keyClick(b.C(QStringLiteral("txtLimiteApuestasMINIMO")), Qt::Key_Backspace);
    b.Pulsar(QStringLiteral("imgVolver"));  // a blank minimum counts 0
    QCOMPARE(b.ui.Textos().back(), std::string("ERROR: El límite de apuestas Minimo no puede ser 0"));
    // The refused blank minimum is written back into the box as "0".
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtLimiteApuestasMINIMO"))->text(), QStringLiteral("0"));
    b.Escribir(QStringLiteral("txtLimiteApuestasMINIMO"), QStringLiteral("5"));
    b.Pulsar(QStringLiteral("imgVolver"));
    QVERIFY(!b.pantalla->isVisible());
    // The accepted close stores both positions.
    QCOMPARE(b.filtro.valorminimo, 5);
    QCOMPARE(b.filtro.valormaximo, 30);
  }

  void elBloqueSeEditaSeRellenaYSeCompruebaAlCerrar() {
    Banco b;
    auto* caja = b.C<QLineEdit>(QStringLiteral("txtPorcentajes1_0"));
    // One decimal comma is kept; the second comma and the x are dropped.
    b.Escribir(QStringLiteral("txtPorcentajes1_0"), QStringLiteral("45,5,x"));
    QCOMPARE(caja->text(), QStringLiteral("45,5"));
    b.Pulsar(QStringLiteral("imgVolver"));  // 45,5 + 30 + 20 + 10 > 100
    QVERIFY(b.pantalla->isVisible());
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{"ERROR EN EQUIPO 1: LA SUMA DE LOS CUATRO % NO PUEDE EXCEDER DE 100"});

    auto* tipos = b.C<QComboBox>(QStringLiteral("cboTipoPorcentajes"));
    // End picks the last type, LAE. The source is asked exactly once, with that type.
    QTest::keyClick(tipos, Qt::Key_End);  // "LAE"
    QCOMPARE(b.fuente.pedidos, std::vector<TipoPorcentajes>{TipoPorcentajes::LAE});
    // The source's "50" replaces sign 0, and the other signs show 0.
    QCOMPARE(caja->text(), QStringLiteral("50"));
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtPorcentajes2_0"))->text(), QStringLiteral("0"));
    b.Pulsar(QStringLiteral("imgVolver"));  // every team under 100: warned, accepted
    QVERIFY(!b.pantalla->isVisible());
    // Team 7 stands for every team: each one stored 50 for sign 0 and 0 for sign 1.
    QCOMPARE(b.filtro.Porcentajes(7, 0), 50.0);
    QCOMPARE(b.filtro.Porcentajes(7, 1), 0.0);
  }

  void laFilaOchoDeLaVentanaLaAbre() {
    pruebas::VentanaConFiltros v;
    QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
    bool abierta = false;
    AlAbrirse([&abierta](QWidget* pantalla) {
      abierta = pantalla->objectName() == QStringLiteral("frmFiltroPROBABILIDAD");
      QTest::mouseClick(Hijo(pantalla, QStringLiteral("imgVolver")), Qt::LeftButton);
    });
    v.DobleClic(8);
    QVERIFY(abierta);
    // Only the start of the row is fixed; the rest of the row text is not checked.
    QVERIFY(v.Fila(8).startsWith(QStringLiteral("Sí   Probabilidad")));
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFrmFiltroProbabilidad)
#include "frm_filtro_probabilidad_qt_test.moc"
