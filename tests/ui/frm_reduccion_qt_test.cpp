/*
 * Qt Test cases that drive the reduction settings dialog, FrmReduccionQt, with real clicks and key
 * presses and then check both the widgets and the stored results. Banco builds the dialog over its
 * own Reduccion and ListaFiltros and shows it. Each test finds widgets by object name, presses
 * imgVolver to store the settings, and compares the Reduccion and whether the list's reduction row
 * is active. The last test opens the dialog from pruebas::VentanaConFiltros by double-clicking row
 * 9, and the dialog is driven inside the callback given to AlAbrirse.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <functional>

#include "ayudas_pantallas.h"
#include "ui/frm_reduccion_qt.h"

namespace tanteo {

using pruebas::AlAbrirse;
using pruebas::Hijo;

namespace {

// The settings of a player who reduces to 340 exact bets "al 4" without cycles.
Reduccion Guardada() {
  Reduccion r;
  r.Tipo = 2;
  // The combo lists 100% at index 0 down to 1% at index 99, so 75 is expected at index 100 - 75 =
  // 25. Tipo 2 is expected at index 2, "Reducción al 4".
  r.Porcentaje = 75;
  r.NuApuestas = 340;
  r.ActivarNumeroApuestas = 1;
  r.ApuestasExactas = 1;
  r.ActivarCiclos = 0;
  r.Aleatorio = 1;
  return r;
}

struct Banco {
  // The dialog writes its results into the reduccion member. Members are built in declaration
  // order (reduccion, lista, pantalla), so both exist before the dialog gets them, and the dialog
  // is destroyed before either of them.
  explicit Banco(Reduccion r = Guardada()) : reduccion(r) {
    pantalla = std::make_unique<FrmReduccionQt>(reduccion, lista);
    pantalla->show();
  }
  template <class T = QWidget>
  T* C(const QString& nombre) const {
    return Hijo<T>(pantalla.get(), nombre);
  }
  void Pulsar(const QString& nombre) const { QTest::mouseClick(C(nombre), Qt::LeftButton); }
  // A click on a button in the middle of it (a check box or an option button).
  void Marcar(const QString& nombre) const {
    auto* boton = C<QAbstractButton>(nombre);
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
  }
  // True while the reduction row in this Banco's own list is active. The dialog sets it, and so do
  // some lambdas in the tests.
  bool FilaActiva() const { return lista.Activa(FilaFiltro::Reduccion); }

  Reduccion reduccion;
  ListaFiltros lista;
  std::unique_ptr<FrmReduccionQt> pantalla;
};

}  // namespace

class PruebaFrmReduccion : public QObject {
  Q_OBJECT

 private slots:
  // Checks that every control shows Guardada() and that leaving through imgVolver with no changes
  // keeps the settings and leaves the row inactive.
  void muestraLoGuardadoYCerrarSinTocarNadaNoCambiaNada() {
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(b.pantalla.get()));
    QCOMPARE(b.pantalla->windowTitle(), QStringLiteral("Reducción"));
    QVERIFY(b.pantalla->isModal());
    // The frame offers no close button, so imgVolver is the intended way out.
    QVERIFY(!(b.pantalla->windowFlags() & Qt::WindowCloseButtonHint));
    auto* opciones = b.pantalla->findChild<QGroupBox*>();
    QVERIFY(opciones != nullptr);
    QCOMPARE(opciones->title(), QStringLiteral("Opciones Generales"));

    auto* tipo = b.C<QComboBox>(QStringLiteral("cboTipoReduccion"));
    const QStringList tipos = {QStringLiteral("Sin reducción"), QStringLiteral("Reducción al 5"), QStringLiteral("Reducción al 4"),
                               QStringLiteral("Reducción al 3"), QStringLiteral("Reducción al 2")};
    QCOMPARE(tipo->count(), 5);
    for (int i = 0; i < 5; ++i) QCOMPARE(tipo->itemText(i), tipos[i]);
    QCOMPARE(tipo->currentIndex(), 2);
    auto* porcentaje = b.C<QComboBox>(QStringLiteral("cboPorcentaje"));
    QCOMPARE(porcentaje->count(), 100);
    QCOMPARE(porcentaje->itemText(0), QStringLiteral("Asegurar el 100%"));
    QCOMPARE(porcentaje->itemText(99), QStringLiteral("Asegurar el 1%"));
    QCOMPARE(porcentaje->currentIndex(), 25);
    QVERIFY(!porcentaje->isEnabled());
    QVERIFY(b.C<QRadioButton>(QStringLiteral("optTipo_0"))->isChecked());
    QCOMPARE(b.C<QRadioButton>(QStringLiteral("optTipo_1"))->text(), QStringLiteral("Porcentaje"));
    QVERIFY(b.C(QStringLiteral("txtNColumnas"))->isVisible());
    QCOMPARE(b.C<QLineEdit>(QStringLiteral("txtNColumnas"))->text(), QStringLiteral("340"));
    QVERIFY(b.C<QCheckBox>(QStringLiteral("chkApuestasExactas"))->isChecked());
    QVERIFY(!b.C<QCheckBox>(QStringLiteral("chkActivarCiclos"))->isChecked());
    QVERIFY(b.C<QCheckBox>(QStringLiteral("chkAleatorio"))->isChecked());
    const std::pair<const char*, const char*> leyendas[] = {
        {"Label1", "Ciclos"}, {"Label2", "Nº de Apuestas"}, {"Label3", "Aleatorio"}, {"Label4", "Generar Número de Apuestas Exactas"}};
    for (const auto& [nombre, texto] : leyendas) QCOMPARE(b.C<QLabel>(QString::fromLatin1(nombre))->text(), QString::fromUtf8(texto));
    QCOMPARE(b.C(QStringLiteral("chkActivarCiclos"))->toolTip(), QStringLiteral("Activa y desactiva los ciclos en la reducción"));
    QCOMPARE(b.C(QStringLiteral("chkAleatorio"))->toolTip(), QStringLiteral("Activa y desactiva el modo aleatorio de reducción"));
    QCOMPARE(b.C(QStringLiteral("imgActivar"))->toolTip(), QStringLiteral("Activar/Desactivar condición"));
    // The dynamic property "activa" on imgActivar mirrors the row's active state.
    QVERIFY(!b.C(QStringLiteral("imgActivar"))->property("activa").toBool());

    b.Pulsar(QStringLiteral("imgVolver"));
    QVERIFY(!b.pantalla->isVisible());
    QCOMPARE(b.reduccion, Guardada());
    QVERIFY(!b.FilaActiva());
  }

  // Choosing the percentage option hides and disables the bet count box, enables the percentage
  // combo, clears and disables the exact-bets check, and activates the row.
  void porcentajeBorraYApagaElNumeroExacto() {
    Banco b;
    b.Marcar(QStringLiteral("optTipo_1"));
    QVERIFY(!b.C(QStringLiteral("txtNColumnas"))->isVisible());
    QVERIFY(!b.C(QStringLiteral("txtNColumnas"))->isEnabled());
    QVERIFY(b.C(QStringLiteral("cboPorcentaje"))->isEnabled());
    QVERIFY(!b.C<QCheckBox>(QStringLiteral("chkApuestasExactas"))->isChecked());
    QVERIFY(!b.C(QStringLiteral("chkApuestasExactas"))->isEnabled());
    QVERIFY(b.FilaActiva());
    QVERIFY(b.C(QStringLiteral("imgActivar"))->property("activa").toBool());

    // Its caption is only a caption; the option itself brings the box back, the check clear.
    b.Pulsar(QStringLiteral("Label2"));
    QVERIFY(b.C<QRadioButton>(QStringLiteral("optTipo_1"))->isChecked());
    b.Marcar(QStringLiteral("optTipo_0"));
    QVERIFY(b.C<QRadioButton>(QStringLiteral("optTipo_0"))->isChecked());
    QVERIFY(b.C(QStringLiteral("txtNColumnas"))->isVisible());
    QVERIFY(!b.C(QStringLiteral("cboPorcentaje"))->isEnabled());
    QVERIFY(b.C(QStringLiteral("chkApuestasExactas"))->isEnabled());
    QVERIFY(!b.C<QCheckBox>(QStringLiteral("chkApuestasExactas"))->isChecked());
    b.Pulsar(QStringLiteral("imgVolver"));
    // The exact-bets check cleared by the percentage option stays cleared when the count option
    // returns, so 0 is stored, while choosing optTipo_0 stores 1 for ActivarNumeroApuestas.
    QCOMPARE(b.reduccion.ApuestasExactas, std::int16_t{0});
    QCOMPARE(b.reduccion.ActivarNumeroApuestas, std::int16_t{1});
  }

  void queControlesActivanLaReduccion() {
    // Each case runs on a fresh Banco so that no earlier click has already activated the row.
    const std::pair<const char*, std::function<void(Banco&)>> casos[] = {
        {"cboTipoReduccion", [](Banco& b) { QTest::keyClick(b.C(QStringLiteral("cboTipoReduccion")), Qt::Key_Down); }},
        {"cboPorcentaje",
         [](Banco& b) {
           b.Marcar(QStringLiteral("optTipo_1"));
           // The percentage combo is only enabled after optTipo_1, and that click already
           // activates the row. The row is switched off again so that only the combo's key press
           // can turn it back on.
           b.lista.Desactivar(FilaFiltro::Reduccion);
           QTest::keyClick(b.C(QStringLiteral("cboPorcentaje")), Qt::Key_Down);
         }},
        {"chkAleatorio", [](Banco& b) { b.Marcar(QStringLiteral("chkAleatorio")); }},
        {"chkActivarCiclos", [](Banco& b) { b.Marcar(QStringLiteral("chkActivarCiclos")); }},
        {"optTipo_0", [](Banco& b) { b.Marcar(QStringLiteral("optTipo_0")); }},
    };
    for (const auto& [nombre, pulsar] : casos) {
      Banco b;
      pulsar(b);
      QVERIFY2(b.FilaActiva(), nombre);
      QVERIFY2(b.C(QStringLiteral("imgActivar"))->property("activa").toBool(), nombre);
    }

    // The exact number, the typed number of bets and the captions are no reason to reduce;
    // the captions change nothing at all.
    Banco b;
    // Guardada() starts with the check on, so this click turns it off, and 0 is stored at the end.
    b.Marcar(QStringLiteral("chkApuestasExactas"));
    // Gives a "1"/"0" string for four buttons in a fixed order, used to show that clicking the
    // captions changes none of them.
    const auto marcas = [&b] {
      QString m;
      for (const char* control : {"chkActivarCiclos", "chkAleatorio", "chkApuestasExactas", "optTipo_0"}) {
        m += b.C<QAbstractButton>(QString::fromLatin1(control))->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
      }
      return m;
    };
    const QString antes = marcas();
    for (const char* leyenda : {"Label1", "Label2", "Label3", "Label4"}) b.Pulsar(QString::fromLatin1(leyenda));
    QCOMPARE(marcas(), antes);
    // The typed digit is added after "340", which gives the 3405 stored below.
    QTest::keyClicks(b.C(QStringLiteral("txtNColumnas")), QStringLiteral("5"));
    QVERIFY(!b.FilaActiva());
    // imgActivar toggles the row by hand: on with the first click, off with the second.
    b.Pulsar(QStringLiteral("imgActivar"));
    QVERIFY(b.FilaActiva());
    b.Pulsar(QStringLiteral("imgActivar"));
    QVERIFY(!b.FilaActiva());
    b.Pulsar(QStringLiteral("imgVolver"));
    QCOMPARE(b.reduccion.NuApuestas, 3405);
    QCOMPARE(b.reduccion.ApuestasExactas, std::int16_t{0});
  }

  void laCajaDeApuestasSoloTomaCifrasYVaciaEsUna() {
    Banco b;
    auto* caja = b.C<QLineEdit>(QStringLiteral("txtNColumnas"));
    caja->selectAll();
    // selectAll makes the typing replace "340". Letters, the comma, the dot and the minus are
    // rejected, leaving "123".
    QTest::keyClicks(caja, QStringLiteral("1a2,3.-"));
    QCOMPARE(caja->text(), QStringLiteral("123"));
    QTest::keyClick(caja, Qt::Key_Backspace);
    QCOMPARE(caja->text(), QStringLiteral("12"));
    // Home followed by Delete removes the leading "1", leaving "2". The next Delete empties the
    // box, and an empty box is stored as 1.
    QTest::keyClick(caja, Qt::Key_Home);
    QTest::keyClick(caja, Qt::Key_Delete);
    QCOMPARE(caja->text(), QStringLiteral("2"));
    QTest::keyClick(caja, Qt::Key_Delete);
    b.Pulsar(QStringLiteral("imgVolver"));
    QCOMPARE(b.reduccion.NuApuestas, 1);
  }

  // Escape leaves the dialog open. close() shuts it without storing anything, but the combo change
  // has already activated the row.
  void cerrarDeOtraFormaNoGuardaNada() {
    Banco b;
    QTest::keyClick(b.C(QStringLiteral("cboTipoReduccion")), Qt::Key_Down);
    QTest::keyClick(b.pantalla.get(), Qt::Key_Escape);  // no way out
    QVERIFY(b.pantalla->isVisible());
    QVERIFY(b.pantalla->close());
    QCOMPARE(b.reduccion, Guardada());
    QVERIFY(b.FilaActiva());  // the click had activated it
  }

  // Row 9 is the reduction row of the main window and starts as "No".
  void laVentanaPrincipalLaAbreYReescribeLaFila() {
    pruebas::VentanaConFiltros v;
    QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
    QVERIFY(v.Fila(9).startsWith(QStringLiteral("No   Reducción         -")));
    AlAbrirse([](QWidget* pantalla) {
      QCOMPARE(pantalla->objectName(), QStringLiteral("frmReduccion"));
      auto* tipo = Hijo<QComboBox>(pantalla, QStringLiteral("cboTipoReduccion"));
      QCOMPARE(tipo->currentIndex(), 0);
      // Three Down presses move from index 0 to index 3, "Reducción al 3", which is stored as Tipo
      // 3 and shown as "Sí … al 3".
      for (int i = 0; i < 3; ++i) QTest::keyClick(tipo, Qt::Key_Down);
      QTest::mouseClick(Hijo(pantalla, QStringLiteral("imgVolver")), Qt::LeftButton);
    });
    v.DobleClic(9);
    QCOMPARE(v.Fila(9), QStringLiteral("Sí   Reducción         al 3"));
    QCOMPARE(v.combinacion.reduccion.Tipo, std::int16_t{3});
    // After the change from the dialog, the combination is not marked as saved.
    QVERIFY(!v.combinacion.guardadaXML);

    // Closed through the frame: nothing stored, the row still rewritten from the settings.
    AlAbrirse([](QWidget* pantalla) {
      // Down would select index 4, but the window is closed through the frame. Tipo stays 3 and
      // the row is rewritten with the same text.
      QTest::keyClick(Hijo(pantalla, QStringLiteral("cboTipoReduccion")), Qt::Key_Down);
      pantalla->close();
    });
    v.DobleClic(9);
    QCOMPARE(v.combinacion.reduccion.Tipo, std::int16_t{3});
    QCOMPARE(v.Fila(9), QStringLiteral("Sí   Reducción         al 3"));
  }
};

}  // namespace tanteo

// QTEST_MAIN builds the application and runs every private slot. The moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tanteo::PruebaFrmReduccion)
#include "frm_reduccion_qt_test.moc"
