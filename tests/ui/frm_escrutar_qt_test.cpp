/*
 * Tests the scrutiny screen FrmEscrutar on the Banco fixture. Banco uses thirteen identical final
 * bets, a winning column read from the same text, a fake platform rooted in a temporary folder,
 * and a scripted interaction that fails the test on any unscripted call. The tests change a
 * winning sign and watch the prize text and the hit counts follow. They also page through bet
 * blocks, jump to a block by number, and rename a team. Finally they check that only imgVolver
 * closes the screen and that the team names reach the caller's array only then.
 */
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "buscar_control.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "formats/ayudas_ficheros.h"
#include "ui/colores_qt.h"
#include "ui/frm_escrutar.h"

namespace tanteo {

namespace {

// Thirteen final bets 1-0, 0-0, 2-M, M-1, 0-2, 1-1, which is also the winning column.
struct Banco {
  // Members are built in declaration order before this body runs, so plataforma gets carpeta's
  // path only because carpeta is declared first. The screen is created last, after the bets,
  // winning column and team names are in place.
  Banco() {
    ui.alFallar = [](const std::string& motivo) { QTest::qFail(motivo.c_str(), __FILE__, __LINE__); };
    c.apuestas.ApuestasFinales = pruebas::TablaDe(std::vector<std::string>(13, "10002MM10211"));
    c.ColumnaGanadora = *LeerColumnaGanadora("10002MM10211");
    for (int t = 1; t <= kEquipos; ++t) equipos[t - 1] = "Equipo" + std::to_string(t);
    pantalla = std::make_unique<FrmEscrutar>(c, equipos, 13, azar, plataforma, ui, [] {});
    pantalla->show();
  }
  // Looks up a named control anywhere under the screen, cast to T, which defaults to plain
  // QWidget.
  template <class T = QWidget>
  T* Control(const QString& nombre) const {
    return pruebas::BuscarControl<T>(*pantalla, nombre);
  }
  void Pulsar(const QString& nombre) const { QTest::mouseClick(Control(nombre), Qt::LeftButton); }

  pruebas::CarpetaTemporal carpeta;
  pruebas::PlataformaFalsa plataforma{carpeta.Ruta()};
  pruebas::InteraccionGuionizada ui;
  Combinacion c;
  std::array<std::string, kEquipos> equipos;
  GeneradorAleatorio azar;
  // Declared last, so it is destroyed first, before the combination, names, interaction and
  // platform it was given.
  std::unique_ptr<FrmEscrutar> pantalla;
};

}  // namespace

class PruebaFrmEscrutar : public QObject {
  Q_OBJECT

 private slots:
  void signosBloquesYNavegacion() {
    Banco b;
    QCOMPARE(b.pantalla->windowTitle(), QStringLiteral("ESCRUTAR"));
    QVERIFY(b.Control<QPlainTextEdit>(QStringLiteral("txtPremios"))->toPlainText().contains(QStringLiteral("De 6 : 13")));
    QVERIFY(!b.Control(QStringLiteral("imgPrimero"))->isEnabled());
    QVERIFY(b.Control(QStringLiteral("imgAvanzar"))->isEnabled());
    QVERIFY(b.Control(QStringLiteral("lblF"))->isVisible());

    b.Pulsar(QStringLiteral("lblResultadoM_11"));  // team 12 to M: every bet down to 5 hits
    // The label's suffix is one less than the column entry it writes: lblResultadoM_11 changes
    // ColumnaGanadora[12].
    QCOMPARE(b.c.ColumnaGanadora[12], 3);
    QVERIFY(b.Control<QPlainTextEdit>(QStringLiteral("txtPremios"))->toPlainText().contains(QStringLiteral("De 5 : 13")));
    QVERIFY(b.Control(QStringLiteral("lblResultadoM_11"))->styleSheet().contains(NombreColor(kColorSignoGanador)));
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblAciertos_0"))->text(), QStringLiteral("5"));

    // Jumping to the last block, block 2, disables forward movement and enables backward movement.
    // Column cells past the last bet of that block are blank.
    b.Pulsar(QStringLiteral("imgUltimo"));
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblNumeroBoleto"))->text(), QStringLiteral("Bloque : 2"));
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblColumna_0"))->text(), QStringLiteral("1"));
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblColumna_12"))->text(), QString());
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblNuApuesta_1"))->text(), QStringLiteral("14"));
    QVERIFY(!b.Control(QStringLiteral("imgAvanzar"))->isEnabled());
    QVERIFY(b.Control(QStringLiteral("imgRetroceder"))->isEnabled());

    // Only digits go into the block box; Enter on a number past the last block says so.
    auto* ir = b.Control<QLineEdit>(QStringLiteral("txtIrBoleto"));
    // Non-digit keys are rejected, so of "a3-" only "3" is kept.
    QTest::keyClicks(ir, QStringLiteral("a3-"));
    QCOMPARE(ir->text(), QStringLiteral("3"));
    QTest::keyClick(ir, Qt::Key_Return);
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{"ERROR: EL NUMERO DE BLOQUE DEBE ESTAR ENTRE 1 y 2"});
    // Backspace removes the 3, so the box holds just the 1 typed next. Enter then jumps to block
    // 1.
    QTest::keyClick(ir, Qt::Key_Backspace);
    QTest::keyClicks(ir, QStringLiteral("1"));
    QTest::keyClick(ir, Qt::Key_Return);
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblNumeroBoleto"))->text(), QStringLiteral("Bloque : 1"));
  }

  void seCierraSoloConVolverYDevuelveLosNombres() {
    Banco b;
    // Enter in a team box moves on to the next box with its text selected: Equipo5 in box 4.
    auto* nombre = b.Control<QLineEdit>(QStringLiteral("txtPartido_3"));
    nombre->selectAll();
    QTest::keyClicks(nombre, QStringLiteral("Nuevo"));
    QTest::keyClick(nombre, Qt::Key_Return);
    QCOMPARE(b.Control<QLineEdit>(QStringLiteral("txtPartido_4"))->selectedText(), QStringLiteral("Equipo5"));
    // A QCloseEvent is sent straight to the screen, as the frame's close button would send it.
    // isAccepted being false shows the screen rejected it.
    QCloseEvent cierre;
    QApplication::sendEvent(b.pantalla.get(), &cierre);
    QVERIFY(!cierre.isAccepted());
    QVERIFY(b.pantalla->isVisible());
    // The edited name stays on screen only; index 3 still reads Equipo4 until imgVolver writes the
    // names back.
    QCOMPARE(b.equipos[3], std::string("Equipo4"));
    b.Pulsar(QStringLiteral("imgVolver"));
    QVERIFY(!b.pantalla->isVisible());
    QCOMPARE(b.equipos[3], std::string("Nuevo"));
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFrmEscrutar)
#include "frm_escrutar_qt_test.moc"
