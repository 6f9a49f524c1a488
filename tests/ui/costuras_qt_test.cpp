/*
 * Tests the Qt side of the program's user interaction: message and question boxes shown by
 * InteraccionQt, the conversion of the program's file filters and the open-file dialog, the bars
 * and labels driven by ProgresoQt, and the clock seeding of each Programa. Modal dialogs block the
 * call that opens them, so each test first queues a zero-delay timer through AlAbrirse and only
 * then makes the call. The timer fires inside the dialog's own event loop, where it reads the
 * dialog and answers it so that the call can return.
 */
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "fakes/carpeta_temporal.h"
#include "ui/interaccion_qt.h"
#include "ui/programa.h"
#include "ui/progreso_qt.h"

namespace tanteo {

namespace {

// Runs `accion` on the modal widget that the next call opens.
template <class T, class F>
void AlAbrirse(F accion) {
  // A zero-delay single shot runs only once an event loop turns, which here is the loop of the
  // modal that the next blocking call opens; AlAbrirse must therefore be called before that call,
  // not after it.
  QTimer::singleShot(0, [accion] {
    auto* pantalla = qobject_cast<T*>(QApplication::activeModalWidget());
    // A failing QVERIFY records the failure and returns from this lambda only, so accion is
    // skipped.
    QVERIFY(pantalla != nullptr);
    accion(pantalla);
  });
}

}  // namespace

class PruebaCosturasQt : public QObject {
  Q_OBJECT

 private slots:
  void preguntaTituladaConNoPreseleccionado() {
    InteraccionQt ui;
    QMessageBox::Icon icono{};
    QString titulo, texto;
    // Return presses the default button, which AlPreguntar checks is No, so Pregunta answers
    // false.
    AlPreguntar(icono, titulo, texto, [](QMessageBox* caja) { QTest::keyClick(caja, Qt::Key_Return); });
    QVERIFY(!ui.Pregunta("¿ DESEA SALIR ?"));
    QCOMPARE(icono, QMessageBox::Question);
    QCOMPARE(titulo, QStringLiteral("TANTEO"));
    QCOMPARE(texto, QStringLiteral("¿ DESEA SALIR ?"));

    // The program's CR LF is one line break in the box.
    AlPreguntar(icono, titulo, texto, [](QMessageBox* caja) { caja->button(QMessageBox::Yes)->click(); });
    // Clicking Yes makes Pregunta true, and the CR LF pair arrives in the box as a single \n.
    QVERIFY(ui.Pregunta("una,\r\n¿ otra ?"));
    QCOMPARE(texto, QStringLiteral("una,\n¿ otra ?"));
    AlPreguntar(icono, titulo, texto, [](QMessageBox* caja) { QTest::keyClick(caja, Qt::Key_Escape); });
    // Escape closes the box as a No.
    QVERIFY(!ui.Pregunta("otra"));
  }

  // Each session draws its own random numbers: the program seeds its generator from the
  // clock once, at start-up.
  void cadaSesionSiembraSuGeneradorConElReloj() {
    pruebas::CarpetaTemporal carpeta;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(carpeta.Ruta().string()));
    std::vector<double> primeros;
    for (int sesion = 0; sesion < 2; ++sesion) {
      Programa programa;
      primeros.push_back(programa.azar.Siguiente());
    }
    // A generator built without a seed is compared as well, so neither session may draw the same
    // first number as an unseeded one.
    primeros.push_back(GeneradorAleatorio().Siguiente());
    QVERIFY(primeros[0] != primeros[1]);
    QVERIFY(primeros[0] != primeros[2] && primeros[1] != primeros[2]);
  }

  void mensajesConSuIcono() {
    InteraccionQt ui;
    // Each of the three Icono values must map to its own Qt icon, and every box must carry the
    // program's title.
    const std::pair<Icono, QMessageBox::Icon> casos[] = {
        {Icono::Error, QMessageBox::Critical}, {Icono::Aviso, QMessageBox::Warning}, {Icono::Informacion, QMessageBox::Information}};
    for (const auto& [nuestro, deQt] : casos) {
      QMessageBox::Icon visto{};
      QString titulo;
      AlAbrirse<QMessageBox>([&](QMessageBox* caja) {
        visto = caja->icon();
        titulo = caja->windowTitle();
        // Accepting closes the box, so Mensaje returns and the next case can run.
        caja->accept();
      });
      ui.Mensaje(nuestro, "ERROR: algo");
      QCOMPARE(visto, deQt);
      QCOMPARE(titulo, QStringLiteral("TANTEO"));
    }
  }

  void filtrosDeLosDialogos() {
    // The input alternates description and pattern separated by "|", and the trailing "|" adds no
    // entry. Each upper-case pattern gains its lower-case twin, *.* becomes *, and the
    // description's parenthesis is rewritten to list the patterns.
    QCOMPARE(FiltrosQt("Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros en formato TANTEO (*.TTO)|*.TTO|"
                       "Todos los archivos (*.*)|*.*|"),
             (QStringList{QStringLiteral("Ficheros de Apuestas (*.TXT *.txt)"),
                          QStringLiteral("Ficheros en formato TANTEO (*.TTO *.tto)"), QStringLiteral("Todos los archivos (*)")}));
    QCOMPARE(FiltrosQt("Fichero de partidos|*.asc"), QStringList{QStringLiteral("Fichero de partidos (*.asc)")});
    // An empty filter string gives no filters at all.
    QCOMPARE(FiltrosQt(""), QStringList());
  }

  void dialogoDeAbrirConSuTituloYFiltroInicial() {
    pruebas::CarpetaTemporal carpeta;
    const auto fichero = carpeta / "semana.tto";
    std::ofstream(fichero) << "x";
    InteraccionQt ui;
    // The filter index counts from 1, so 2 picks the TTO entry, as the check of the selected
    // filter below expects.
    DialogoFichero dialogo{"Abrir Fichero", "Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros en formato TANTEO (*.TTO)|*.TTO|", 2, "", false};
    QString titulo, filtro;
    AlAbrirse<QFileDialog>([&](QFileDialog* caja) {
      titulo = caja->windowTitle();
      filtro = caja->selectedNameFilter();
      caja->reject();
    });
    // A rejected dialog gives an empty optional.
    QVERIFY(!ui.AbrirFichero(dialogo).has_value());
    QCOMPARE(titulo, QStringLiteral("Abrir Fichero"));
    QCOMPARE(filtro, QStringLiteral("Ficheros en formato TANTEO (*.TTO *.tto)"));

    AlAbrirse<QFileDialog>([&](QFileDialog* caja) {
      caja->selectFile(QString::fromStdString(fichero.string()));
      QMetaObject::invokeMethod(caja, "accept");
    });
    // Accepted with the file selected, the dialog returns that file's path unchanged.
    QCOMPARE(ui.AbrirFichero(dialogo), std::optional<std::string>(fichero.string()));
  }

  void progresoEnLosControles() {
    QLabel barra, texto;
    int refrescos = 0;
    ProgresoQt progreso(&barra, 315, &texto, [&] { ++refrescos; });
    progreso.Avance(6000, 18000);
    // The bar scales to its full width of 315: 6000 of 18000 is a third, 105 pixels.
    QCOMPARE(barra.width(), 105);
    progreso.Avance(5, 0);
    // A total of 0 gives an empty bar and no division.
    QCOMPARE(barra.width(), 0);
    progreso.Texto("CB por RESULTADOS");
    QCOMPARE(texto.text(), QStringLiteral("CB por RESULTADOS"));
    bool atendido = false;
    QTimer::singleShot(0, [&] { atendido = true; });
    // Ceder calls the refresh callback once and processes pending events, which is why the queued
    // timer has run by the next check.
    progreso.Ceder();
    QCOMPARE(refrescos, 1);
    QVERIFY(atendido);
    QVERIFY(!progreso.DetencionPedida());
    progreso.PedirDetencion();
    QVERIFY(progreso.DetencionPedida());
    progreso.Reiniciar();
    // Reiniciar clears a stop that was requested earlier.
    QVERIFY(!progreso.DetencionPedida());
  }

 private:
  template <class F>
  static void AlPreguntar(QMessageBox::Icon& icono, QString& titulo, QString& texto, F responder) {
    // The box's icon, title and text are copied out before responder closes it, and the check that
    // No is the default button runs on every question.
    AlAbrirse<QMessageBox>([&icono, &titulo, &texto, responder](QMessageBox* caja) {
      icono = caja->icon();
      titulo = caja->windowTitle();
      texto = caja->text();
      QCOMPARE(caja->defaultButton(), caja->button(QMessageBox::No));
      responder(caja);
    });
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaCosturasQt)
#include "costuras_qt_test.moc"
