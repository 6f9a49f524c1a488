// The utility screens opened from the main window's menu: their controls, the route from a
// click to the logic and back, and the way out through imgVolver only.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

#include "ayudas_pantallas.h"
#include "ui/frm_generador_aleatorias.h"
#include "utilities/ayudas_utilidades.h"

namespace tanteo {
namespace {

using pruebas::Hijo;

// Test bench on the shared window fixture. Menu finds a main-window action by object name, so a
// test can fire it as the menu would. Fichero writes a text file inside the fixture's temporary
// folder and returns its path, ready to be queued as a dialog answer.
struct Banco : pruebas::VentanaConFiltros {
  // Random generator handed to the services, only in the tests that draw bets.
  GeneradorAleatorio azar;
  QAction* Menu(const QString& nombre) { return ventana.findChild<QAction*>(nombre); }
  std::string Fichero(const std::string& nombre, const std::vector<std::string>& lineas) {
    return pruebas::FicheroTexto(carpeta / nombre, lineas).string();
  }
};

// Left-clicks the child found by object name, the same route a user's click takes into the
// screen's handlers.
void Pulsar(QWidget* pantalla, const QString& control) { QTest::mouseClick(Hijo(pantalla, control), Qt::LeftButton); }

// The frame's close request is refused; imgVolver closes.
void SaleSoloConVolver(QWidget* pantalla) {
  // close() goes through the screen's own close handling; the screen still being visible shows
  // that the frame's request was refused, and only the imgVolver click may hide it.
  pantalla->close();
  QVERIFY(pantalla->isVisible());
  Pulsar(pantalla, QStringLiteral("imgVolver"));
  QVERIFY(!pantalla->isVisible());
}

}  // namespace

class PruebaPantallasUtilidades : public QObject {
  Q_OBJECT

 private slots:
  // Answers queued by ElegirFichero are consumed in dialog order: uno.txt by cmdAbrir_0, dos.txt
  // by cmdAbrir_1, and the base name suma by the save dialog of imgCalculoDefinitivo, which writes
  // suma.TTO.
  void Algebra() {
    Banco b;
    b.ui.ElegirFichero(b.Fichero("uno.txt", {"000000000001", "000000000102", "000000000102"}));
    b.ui.ElegirFichero(b.Fichero("dos.txt", {"000000000102", "MM0000000000"}));
    b.ui.ElegirFichero((b.carpeta / "suma").string());
    bool visto = false;
    // The callback runs while the screen opened by the menu is showing; visto proves that it ran
    // before trigger returned.
    pruebas::AlAbrirse([&](QWidget* p) {
      QCOMPARE(p->objectName(), QStringLiteral("frmAlgebra"));
      QCOMPARE(p->windowTitle(), QStringLiteral("ALGEBRA DE COMBINACIONES"));
      QCOMPARE(Hijo<QComboBox>(p, QStringLiteral("cboTipoOrdenacion"))->currentText(), QStringLiteral("Ascendente"));
      Pulsar(p, QStringLiteral("cmdAbrir_0"));
      Pulsar(p, QStringLiteral("cmdAbrir_1"));
      // The three lines of uno.txt count as three bets, the duplicate included.
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuestas_0"))->text(), QStringLiteral("3"));
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtFichero_1"))->text(), QStringLiteral("dos.txt"));
      // One figure per pair of characters, counting the distinct pairs in dos.txt: 00 and MM in
      // the first, 00 alone in the next three, and 01 or 02 beside 00 in the last two.
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtSignosCombinacion_1"))->text(), QStringLiteral("2-1-1-1-2-2"));
      // Clicking option label 1 picks the sum without repeats, as the result text then confirms.
      Pulsar(p, QStringLiteral("lblOpciones_1"));
      Pulsar(p, QStringLiteral("imgCalculoDefinitivo"));
      QCOMPARE(Hijo<QPlainTextEdit>(p, QStringLiteral("txtVentanaResultados"))->toPlainText(),
               QStringLiteral("Proceso de SUMA de sistemas (quitando repetidas) terminado CORRECTAMENTE\n"
                              "Nº Apuestas Totales: 3\n"));
      QVERIFY(Hijo(p, QStringLiteral("imgVolver"))->isEnabled());
      // The progress bar background is hidden again once the calculation ends.
      QVERIFY(!Hijo(p, QStringLiteral("picFondoProgressBar"))->isVisible());
      // Clearing slot 2 after the save leaves suma.TTO unchanged, as the check after the menu
      // returns shows.
      Pulsar(p, QStringLiteral("cmdBorrar_1"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuestas_1"))->text(), QStringLiteral("0"));
      SaleSoloConVolver(p);
      visto = true;
    });
    b.Menu(QStringLiteral("menuAlgebra"))->trigger();
    QVERIFY(visto);
    // Union of both files without repeats, in ascending order: the two bets of uno.txt plus the MM
    // bet of dos.txt.
    QCOMPARE(pruebas::ApuestasTTO(b.carpeta / "suma.TTO"),
             (std::vector<std::string>{"000000000001", "000000000102", "MM0000000000"}));
    // No message was shown anywhere on the path.
    QVERIFY(b.ui.mensajes.empty());
  }

  void Visualizar() {
    Banco b;
    // Thirteen equal bets, which the screen spreads over three tickets.
    std::vector<std::string> lineas(13, "000102M0MM11");
    b.ui.ElegirFichero(b.Fichero("trece.txt", lineas));
    bool visto = false;
    pruebas::AlAbrirse([&](QWidget* p) {
      QCOMPARE(p->objectName(), QStringLiteral("frmVisualizar"));
      // Navigation and the ticket field stay off until a file is loaded.
      QVERIFY(!Hijo(p, QStringLiteral("imgPrimero"))->isEnabled());
      QVERIFY(!Hijo(p, QStringLiteral("txtIrBoleto"))->isEnabled());
      Pulsar(p, QStringLiteral("cmdDesdeFichero"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblNumeroBoleto"))->text(), QStringLiteral("Boleto : 1/3"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuCargadas"))->text(), QStringLiteral("13"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblColumna_6"))->text(), QStringLiteral("M"));
      // On the first ticket only forward moves are enabled; on the last, imgAvanzar turns off.
      QVERIFY(!Hijo(p, QStringLiteral("imgRetroceder"))->isEnabled());
      QVERIFY(Hijo(p, QStringLiteral("imgAvanzar"))->isEnabled());
      Pulsar(p, QStringLiteral("imgUltimo"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblNumeroBoleto"))->text(), QStringLiteral("Boleto : 3/3"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblColumna_12"))->text(), QString());
      QVERIFY(!Hijo(p, QStringLiteral("imgAvanzar"))->isEnabled());
      auto* ir = Hijo<QLineEdit>(p, QStringLiteral("txtIrBoleto"));
      ir->clear();
      // The field drops the non-digit x, so only 4 is entered.
      QTest::keyClicks(ir, QStringLiteral("4x"));
      QCOMPARE(ir->text(), QStringLiteral("4"));
      // Ticket 4 lies outside 1..3; the error it raises is read from the scripted interface after
      // the screen closes.
      QTest::keyClick(ir, Qt::Key_Return);
      SaleSoloConVolver(p);
      visto = true;
    });
    b.Menu(QStringLiteral("menuVisualizarArchivo"))->trigger();
    QVERIFY(visto);
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{"ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3"});
  }

  void SistemasPropios() {
    Banco b;
    // The generator and the team name are set before the menu opens, so the screen shows the name
    // from the start.
    b.servicios.PonerGenerador(b.azar);
    b.comandos.estado.txtPartido[0] = "Local uno";
    b.ui.ElegirFichero(b.Fichero("plantilla.txt", {"000000000000", "110000000000"}));
    b.ui.ElegirFichero((b.carpeta / "propio").string());
    bool visto = false;
    pruebas::AlAbrirse([&](QWidget* p) {
      QCOMPARE(p->objectName(), QStringLiteral("frmSistemasPropios"));
      auto* local = Hijo<QLineEdit>(p, QStringLiteral("txtPartido_0"));
      QCOMPARE(local->text(), QStringLiteral("Local uno"));
      Pulsar(p, QStringLiteral("cmdDesdeFichero"));
      // Two pairs (00 and 11) in the first match and one in each of the others; the ordered label
      // wraps the same text in brackets.
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtTipoSistemaImportado"))->text(), QStringLiteral("2-1-1-1-1-1"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblTipoSistemaImportadoORDENADO"))->text(), QStringLiteral("(2-1-1-1-1-1)"));
      Hijo<QToolButton>(p, QStringLiteral("imgALLPartido_1"))->click();
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuestasPartido_1"))->text(), QStringLiteral("16"));
      Hijo<QToolButton>(p, QStringLiteral("imgINIPronostico"))->click();
      // After imgINIPronostico resets the marks, these seven labels are toggled one by one. The
      // count for match 2 drops from 16 to 2, and the saved file holds the two bets checked below.
      for (const char* toggle : {"lblPartido1_4", "lblPartido2_0", "lblPartido2_10", "lblPartido3_1", "lblPartido4_0",
                                 "lblPartido5_0", "lblPartido6_0"}) {
        Pulsar(p, QString::fromLatin1(toggle));
      }
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuestasPartido_1"))->text(), QStringLiteral("2"));
      Pulsar(p, QStringLiteral("imgCalculoDefinitivo"));
      // The team name edited after the save must reach the shared state once the screen closes,
      // checked at the end as "Otro".
      local->clear();
      QTest::keyClicks(local, QStringLiteral("Otro"));
      SaleSoloConVolver(p);
      visto = true;
    });
    b.Menu(QStringLiteral("menuSistemasPropios"))->trigger();
    QVERIFY(visto);
    QVERIFY(b.ui.mensajes.empty());
    QCOMPARE(pruebas::ApuestasTTO(b.carpeta / "propio.TTO"),
             (std::vector<std::string>{"100001000000", "102201000000"}));
    QCOMPARE(b.comandos.estado.txtPartido[0], std::string("Otro"));
  }

  void GeneradorAleatorias() {
    Banco b;
    b.servicios.PonerGenerador(b.azar);
    b.ui.ElegirFichero((b.carpeta / "generadas").string());
    bool visto = false;
    pruebas::AlAbrirse([&](QWidget* p) {
      QCOMPARE(p->objectName(), QStringLiteral("frmGeneradorAleatorias"));
      QCOMPARE(p->windowTitle(), QStringLiteral("GENERADOR DE APUESTAS ALEATORIAS"));
      auto* cboDiferencia = Hijo<QComboBox>(p, QStringLiteral("cboDiferencia"));
      // Twenty margins with 5 chosen on opening, and one bet requested by default.
      QCOMPARE(cboDiferencia->count(), 20);
      QCOMPARE(cboDiferencia->currentText(), QStringLiteral("5"));
      auto* txtApuestas = Hijo<QLineEdit>(p, QStringLiteral("txtApuestas"));
      QCOMPARE(txtApuestas->text(), QStringLiteral("1"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblPorcentajes4_11"))->text(), QStringLiteral("0%"));
      // This screen opens with its progress bar background shown.
      QVERIFY(Hijo(p, QStringLiteral("picFondoProgressBar"))->isVisible());
      // cmd25 fills the percentage boxes with 25, checked here on one of them.
      Pulsar(p, QStringLiteral("cmd25"));
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtPorcentajes3_7"))->text(), QStringLiteral("25"));
      // Team 1 always scores one goal.
      for (int s = 1; s <= kSignos; ++s) {
        // For team index 0, sign 2 gets 100 and every other sign gets 0, so every drawn bet
        // carries the same value there.
        auto* caja = Hijo<QLineEdit>(p, QStringLiteral("txtPorcentajes%1_0").arg(s));
        caja->clear();
        QTest::keyClicks(caja, s == 2 ? QStringLiteral("100") : QStringLiteral("0"));
      }
      txtApuestas->clear();
      QTest::keyClicks(txtApuestas, QStringLiteral("3000"));
      // Everything is off while the bets are drawn.
      bool apagadaDurante = false;
      // A zero-delay timer fires only when the event loop runs, which happens during the drawing
      // started by the click below. apagadaDurante therefore records the controls mid-run, not
      // after.
      QTimer::singleShot(0, p, [&] {
        apagadaDurante = !Hijo(p, QStringLiteral("imgVolver"))->isEnabled() && !cboDiferencia->isEnabled() &&
                         !Hijo(p, QStringLiteral("txtPorcentajes1_0"))->isEnabled();
      });
      Pulsar(p, QStringLiteral("imgGenerar"));
      QVERIFY(apagadaDurante);
      // After the run, the controls are enabled again.
      QVERIFY(Hijo(p, QStringLiteral("imgVolver"))->isEnabled());
      // The obtained percentages for team 1 match the request exactly: 0% and 100%.
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblPorcentajes1_0"))->text(), QStringLiteral("0%"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblPorcentajes2_0"))->text(), QStringLiteral("100%"));
      // A margin of 1 turns red the labels the logic marks, in red on the screen.
      cboDiferencia->setCurrentIndex(0);
      // The screen is cast to its concrete type to reach the logic behind the labels.
      auto& logica = static_cast<FrmGeneradorAleatorias*>(p)->Logica();
      int rojas = 0;
      for (int t = 0; t < kEquipos; ++t) {
        for (int s = 0; s < kSignos; ++s) {
          auto* lbl = Hijo<QLabel>(p, QStringLiteral("lblPorcentajes%1_%2").arg(s + 1).arg(t));
          // Each label's text colour must follow the logic's rojo flag: red when set, black
          // otherwise.
          QCOMPARE(lbl->palette().color(lbl->foregroundRole()), logica.rojo[t][s] ? QColor(Qt::red) : QColor(Qt::black));
          rojas += logica.rojo[t][s];
        }
      }
      // With a margin of 1 at least one label is marked, yet team 1's exact 100% never is.
      QVERIFY(rojas > 0);
      QVERIFY(!logica.rojo[0][1]);
      Pulsar(p, QStringLiteral("cmdChequearRepetidas"));
      // The repeat count shown must equal ContarRepetidas over the 3000 bets held by the logic.
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuestasRepetidas"))->text(),
               QStringLiteral("Nº Repetidas : %1").arg(ContarRepetidas(logica.Apuestas(), 3000)));
      // Zeroing the block keeps the generated table and the bets.
      Pulsar(p, QStringLiteral("cmdINIa0"));
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtPorcentajes2_0"))->text(), QStringLiteral("0"));
      // The input box now reads 0, but the obtained column still shows 100%.
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblPorcentajes2_0"))->text(), QStringLiteral("100%"));
      Pulsar(p, QStringLiteral("imgCalculoDefinitivo"));
      // The save dialog offers "Sin guardar.TTO", while the queued answer generadas decides where
      // the file goes.
      QCOMPARE(b.ui.dialogos.back().nombreInicial, std::string("Sin guardar.TTO"));
      SaleSoloConVolver(p);
      visto = true;
    });
    b.Menu(QStringLiteral("menuGeneradorApuestas"))->trigger();
    QVERIFY(visto);
    QVERIFY(b.ui.mensajes.empty());
    // The header records the per-match figures and the 3000 bets; the first match has fewer
    // options than the others because team 1 is pinned to a single value.
    QCOMPARE(pruebas::RegistrosCabecera(b.carpeta / "generadas.TTO"),
             (std::vector<std::string>{"4-16-16-16-16-16", "3000"}));
    QCOMPARE(pruebas::ApuestasTTO(b.carpeta / "generadas.TTO").size(), std::size_t{3000});
  }

  void OrdenarPorProbabilidad() {
    Banco b;
    // The percentages service lets the "Propios" choice read semana.txt.
    b.servicios.PonerPorcentajes(b.porcentajes);
    b.comandos.estado.txtPartido[0] = "Local uno";
    // 0 goals 60 %, 1 goal 40 %: all zeros is the most probable bet, all ones the least.
    b.ui.ElegirFichero(b.Fichero("tres.txt", {"111111111111", "000000000000", "101010101010"}));
    // One "60 40 0 0" line per team.
    b.ui.ElegirFichero(b.Fichero("semana.txt", std::vector<std::string>(kEquipos, "60 40 0 0")));
    // Queue order: tres.txt for cmdDesdeFichero, semana.txt for the percentage type change, then
    // ordenadas.dat for the save, whose .dat gives way to .TTO.
    b.ui.ElegirFichero((b.carpeta / "ordenadas.dat").string());
    bool visto = false;
    pruebas::AlAbrirse([&](QWidget* p) {
      QCOMPARE(p->objectName(), QStringLiteral("frmOrdenarProbabilidad"));
      QCOMPARE(p->windowTitle(), QStringLiteral("UTILIDAD ORDENAR FICHERO POR PROBABILIDAD"));
      // The team name appears as the tooltip of the match label.
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblPartido_0"))->toolTip(), QStringLiteral("Local uno"));
      QCOMPARE(Hijo<QComboBox>(p, QStringLiteral("cboTipoPorcentajes"))->count(), 5);
      QVERIFY(!Hijo(p, QStringLiteral("picFondoProgressBar"))->isVisible());
      Pulsar(p, QStringLiteral("cmdDesdeFichero"));
      QCOMPARE(Hijo<QLabel>(p, QStringLiteral("lblApuCargadas"))->text(), QStringLiteral("3"));
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtFicheroASCII"))->text(), QStringLiteral("tres.txt"));
      auto* tipos = Hijo<QComboBox>(p, QStringLiteral("cboTipoPorcentajes"));
      tipos->setFocus();
      QTest::keyClick(tipos, Qt::Key_Down);  // "Propios": the percentages file
      QCOMPARE(Hijo<QLineEdit>(p, QStringLiteral("txtPorcentajes2_11"))->text(), QStringLiteral("40"));
      auto* orden = Hijo<QComboBox>(p, QStringLiteral("cboTipoOrdenacion"));
      orden->setFocus();
      QTest::keyClick(orden, Qt::Key_Down);  // "De menor a mayor %"
      // Keeping 2 of the 3 bets in ascending probability drops the all-zeros bet, the most
      // probable, and lists all ones before the alternating bet.
      auto* final = Hijo<QLineEdit>(p, QStringLiteral("txtNumeroFinal"));
      final->clear();
      QTest::keyClicks(final, QStringLiteral("2"));
      Pulsar(p, QStringLiteral("imgCalcular"));
      // After the run, imgCalcular is enabled again and the bar is hidden.
      QVERIFY(Hijo(p, QStringLiteral("imgCalcular"))->isEnabled());
      QVERIFY(!Hijo(p, QStringLiteral("picFondoProgressBar"))->isVisible());
      SaleSoloConVolver(p);
      visto = true;
    });
    b.Menu(QStringLiteral("menuOrdenarFicheroProbabilidad"))->trigger();
    QVERIFY(visto);
    // The notice reports the number of bets kept.
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{"AVISO : Se han guardado 2 apuestas correctamente"});
    QCOMPARE(pruebas::RegistrosCabecera(b.carpeta / "ordenadas.TTO"), (std::vector<std::string>{"probabilidad", "2"}));
    QCOMPARE(pruebas::ApuestasTTO(b.carpeta / "ordenadas.TTO"),
             (std::vector<std::string>{"111111111111", "101010101010"}));
    // The percentage type chosen on screen, "Propios" one step down, is stored in the shared
    // filters as 1.
    QCOMPARE(b.combinacion.filtros.probabilidad.TipoProbabilidad, std::int16_t{1});
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaPantallasUtilidades)
#include "pantallas_utilidades_test.moc"
