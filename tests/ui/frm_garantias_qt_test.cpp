/*
 * Opens the guarantees screen over a full system of two bets built from a real Combinacion. It
 * then works the screen through its controls, with a scripted interaction and a fake platform over
 * a temporary folder. The calculation fills the per-hit labels and the summary text. A change of
 * guarantee type empties them again, after which the tabulated report only gives
 * kErrorSinGarantias. A close event from the frame is refused, while imgVolver hides the screen.
 */
#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include "buscar_control.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "formats/ayudas_ficheros.h"
#include "ui/colores_qt.h"
#include "ui/frm_garantias_total.h"

namespace tanteo {

class PruebaFrmGarantias : public QObject {
  Q_OBJECT

 private slots:
  void calcularElegirOtroSistemaYCerrar() {
    pruebas::CarpetaTemporal carpeta;
    pruebas::PlataformaFalsa plataforma{carpeta.Ruta()};
    pruebas::InteraccionGuionizada ui;
    // Anything the scripted interaction reports through alFallar becomes a test failure here.
    ui.alFallar = [](const std::string& motivo) { QTest::qFail(motivo.c_str(), __FILE__, __LINE__); };
    Combinacion c;
    // Results 1 and 5 in match 1 and result 1 in every other match: Desarrollar then has 2 × 1 × …
    // × 1 = 2 bets, the same 2 the title shows.
    c.AlternarResultado(1, 1);
    c.AlternarResultado(1, 5);
    for (int m = 2; m <= kPartidos; ++m) c.AlternarResultado(m, 1);
    c.Desarrollar();
    // The final bets become a single row in the compact twelve-character form.
    c.apuestas.ApuestasFinales = pruebas::TablaDe({"100000000000"});
    c.contadores.lblApuCondicionadas = "2";
    FrmGarantiasTotal pantalla(c, 1, plataforma, ui);
    pantalla.show();
    const auto texto = [&](const char* nombre) {
      return pruebas::BuscarControl<QLabel>(pantalla, QString::fromLatin1(nombre))->text();
    };
    QCOMPARE(texto("lblTitulo_0"), QStringLiteral("Garantías sobre el SISTEMA TOTAL (2 Apu.)"));
    // At the start only the first guarantee type is checked, and the second one cannot be picked
    // for this system.
    QVERIFY(!pruebas::BuscarControl(pantalla, QStringLiteral("optTipoGarantias_1"))->isEnabled());
    QVERIFY(pruebas::BuscarControl<QRadioButton>(pantalla, QStringLiteral("optTipoGarantias_0"))->isChecked());

    // Calculating fills lblApu6, lblPor6 and lblde5_5 with its tooltip, and writes the summary.
    // picVentanaGarantias is hidden again by the time the click returns.
    QTest::mouseClick(pruebas::BuscarControl(pantalla, QStringLiteral("imgCalcularGarantias")), Qt::LeftButton);
    QCOMPARE(texto("lblApu6"), QStringLiteral("1"));
    QCOMPARE(texto("lblPor6"), QStringLiteral("050,000% al 6"));
    QCOMPARE(texto("lblde5_5"), QStringLiteral("1-1"));
    QCOMPARE(pruebas::BuscarControl(pantalla, QStringLiteral("lblde5_5"))->toolTip(), QStringLiteral("1-1"));
    QVERIFY(!pruebas::BuscarControl(pantalla, QStringLiteral("picVentanaGarantias"))->isVisible());
    QVERIFY(pruebas::BuscarControl<QPlainTextEdit>(pantalla, QStringLiteral("txtResumen"))
                ->toPlainText()
                .startsWith(QStringLiteral("050,000% al 6  1-1 de 6")));

    // Choosing the third type empties the counters and turns the title dark grey. With no
    // guarantees computed, the tabulated report only shows kErrorSinGarantias.
    QTest::mouseClick(pruebas::BuscarControl(pantalla, QStringLiteral("optTipoGarantias_2")), Qt::LeftButton);
    QCOMPARE(texto("lblApu6"), QString());
    QVERIFY(pruebas::BuscarControl(pantalla, QStringLiteral("lblTitulo_0"))->styleSheet().contains(NombreColor(kColorGrisOscuro)));
    QTest::mouseClick(pruebas::BuscarControl(pantalla, QStringLiteral("imgVerInformeTabulado")), Qt::LeftButton);
    QCOMPARE(ui.Textos(), std::vector<std::string>{std::string(kErrorSinGarantias)});

    // A bare close event is left unaccepted by the screen; the imgVolver click is what hides it.
    QCloseEvent cierre;
    QApplication::sendEvent(&pantalla, &cierre);
    QVERIFY(!cierre.isAccepted());
    QTest::mouseClick(pruebas::BuscarControl(pantalla, QStringLiteral("imgVolver")), Qt::LeftButton);
    QVERIFY(!pantalla.isVisible());
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFrmGarantias)
#include "frm_garantias_qt_test.moc"
