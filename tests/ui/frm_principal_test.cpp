/*
 * Drives the main window through its real controls, built over a Banco. Banco joins a temporary
 * program folder, a fake platform, scripted answers for questions and dialogs, and services that
 * only record matchday loads and the screens asked for. Each slot builds a fresh Banco, acts on
 * controls by object name, and checks labels, enabled states, the Combinacion behind the window
 * and the files written to the folder. Long runs (import, calculation, saving) let events through
 * while they work. Banco::Vigilar hooks a zero-interval timer into those yields so a test can look
 * at or press controls mid-run; modal screens are reached the same way or through a single-shot
 * timer.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

#include "ayudas_pantallas.h"
#include "engine/comandos.h"
#include "engine/comprobaciones.h"
#include "engine/configuracion.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "engine/texto_numeros.h"
#include "formats/ficheros_apuestas.h"
#include "ui/frm_acerca_de.h"
#include "ui/frm_principal.h"
#include "ui/progreso_qt.h"
#include "ui/servicios_ventana.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// The program's services, with what this build lacks (the matchday service and the screens
// of other parts of the program) as records, each available unless the test says otherwise.
class ServiciosDePrueba : public ServiciosVentana {
 public:
  using ServiciosVentana::ServiciosVentana;

  // Every function counts as available unless the test has put it in ausentes. Tests fill the set
  // and call Refrescar to see the matching commands turn off.
  bool Disponible(Funcion funcion) const override { return !ausentes.count(funcion); }
  // Records each (jornada, temporada) pair asked for and names the teams after the matchday,
  // one-based. Matchday "12" gives "12-1" for the first team onwards, which is what the start-up
  // and matchday-change tests read back from txtPartido_N.
  void CargarPartidosJornada(std::string_view jornada, std::string_view temporada,
                             std::array<std::string, kEquipos>& equipos) override {
    cargas.emplace_back(std::string(jornada), std::string(temporada));
    for (int t = 0; t < kEquipos; ++t) equipos[t] = std::string(jornada) + "-" + std::to_string(t + 1);
  }
  // Each screen service only appends its name to llamadas, so a test can tell which screens were
  // reached and in what order.
  void BaseAlAzar() override { llamadas.emplace_back("BaseAlAzar"); }
  void Analisis() override { llamadas.emplace_back("Analisis"); }
  void Garantias() override { llamadas.emplace_back("Garantias"); }
  void Escrutinio(std::int32_t) override { llamadas.emplace_back("Escrutinio"); }
  void SistemasPropios() override { llamadas.emplace_back("SistemasPropios"); }

  // Functions reported as missing by Disponible; empty means everything is available.
  std::set<Funcion> ausentes;
  std::vector<std::string> llamadas;
  // One entry per matchday load, in call order.
  std::vector<std::pair<std::string, std::string>> cargas;
};

// The window with scripted answers, a temporary program folder and the program's services.
struct Banco {
  // The configuration file is written before FrmPrincipal is built, because the window reads it
  // while starting. An empty string writes no file at all, so the defaults apply.
  explicit Banco(const std::string& configuracion = "") {
    ui.alFallar = [](const std::string& motivo) { QTest::qFail(motivo.c_str(), __FILE__, __LINE__); };
    if (!configuracion.empty()) {
      // Binary mode keeps the "\r\n" line ends byte for byte on every platform.
      std::ofstream(carpeta / std::string(kFicheroConfiguracion), std::ios::binary) << configuracion;
    }
    ventana = std::make_unique<FrmPrincipal>(comandos);
    // The services get the window only after it exists.
    servicios.PonerVentana(*ventana);
    ventana->show();
  }
  ~Banco() {
    // Answers queued with ResponderSi/ResponderNo that no question used up mean the test's script
    // and the window disagree, so they fail the test. This runs before the members are destroyed,
    // so the window is still alive here.
    if (ui.Pendientes() != 0) QTest::qFail("respuestas preparadas sin pregunta", __FILE__, __LINE__);
  }

  template <class T = QWidget>
  T* Control(const QString& nombre) const {
    T* control = ventana->findChild<T*>(nombre);
    if (control == nullptr) QTest::qFail(qPrintable(QStringLiteral("no existe ") + nombre), __FILE__, __LINE__);
    return control;
  }
  // Menu items are QAction children found by object name.
  QAction* Menu(const QString& nombre) const { return Control<QAction>(nombre); }
  QString Texto(const QString& etiqueta) const { return Control<QLabel>(etiqueta)->text(); }
  void Pulsar(const QString& nombre) const { QTest::mouseClick(Control(nombre), Qt::LeftButton); }
  // A label counts as selected when its painted background is RGB 255, 224, 192; an unselected one
  // paints white.
  bool Seleccionada(const QString& etiqueta) const {
    return pruebas::FondoPintado(Control<QLabel>(etiqueta)) == QColor(255, 224, 192);
  }
  // The enabled state of a control of the lock list (menus are actions of the menu bar).
  bool Habilitado(const QString& nombre) const {
    // A QMenu in the menu bar is switched on and off through its menuAction, so menus are looked
    // up first and read through it. Any other name falls back to the widget's own enabled state.
    if (auto* menu = ventana->findChild<QMenu*>(nombre)) return menu->menuAction()->isEnabled();
    return Control(nombre)->isEnabled();
  }
  // A file of the temporary folder; its full path.
  std::string Fichero(const std::string& nombre, const std::string& contenido) const {
    // Writes the content in binary so the "\r\n" ends stay, and returns the full path for the open
    // dialog.
    std::ofstream(carpeta / nombre, std::ios::binary) << contenido;
    return (carpeta / nombre).string();
  }
  // "Desde Archivo" with `ruta` chosen in the open dialog.
  void Importar(const std::string& ruta) {
    ui.ElegirFichero(ruta);
    // The path is queued with ElegirFichero before the combo's activated(2) is emitted, so the
    // open dialog that "Desde Archivo" shows gets it as the user's choice.
    emit Control<QComboBox>(QStringLiteral("cboTipoCombinacion"))->activated(2);
  }
  // Calls `mirar` whenever the window lets events through (the yields of a long operation)
  // until it returns true.
  static std::unique_ptr<QTimer> Vigilar(std::function<bool()> mirar) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    QObject::connect(timer.get(), &QTimer::timeout, [t = timer.get(), mirar = std::move(mirar)] {
      t->stop();
      if (!mirar()) t->start();
    });
    timer->start();
    return timer;
  }
  std::string ConfiguracionEscrita() const {
    // Reads the whole configuration file back. A missing file gives an empty string, which the
    // close tests use to prove nothing was written.
    std::ifstream entrada(carpeta / std::string(kFicheroConfiguracion), std::ios::binary);
    std::stringstream s;
    s << entrada.rdbuf();
    return s.str();
  }

  // Member order matters: each one is built from those above it. The platform needs the folder's
  // path, the services need the platform and ui, and the commands need all of them. The window
  // comes last, so it is destroyed first, before anything it uses.
  pruebas::CarpetaTemporal carpeta;
  Combinacion combinacion;
  pruebas::InteraccionGuionizada ui;
  pruebas::PlataformaFalsa plataforma{carpeta.Ruta()};
  ServiciosDePrueba servicios{plataforma, ui};
  ComandosPrincipal comandos{combinacion, ui, plataforma, servicios};
  std::unique_ptr<FrmPrincipal> ventana;
};

}  // namespace

class PruebaFrmPrincipal : public QObject {
  Q_OBJECT

 private slots:
  // Without a configuration file the window starts on matchday 1 of its default season and loads
  // no matchday, so cargas stays empty.
  void arrancaSinConfiguracionConTodosLosControles() {
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(b.ventana.get()));
    QCOMPARE(b.ventana->windowTitle(), QStringLiteral("TANTEO 3.4 - Fichero : Sin guardar.xml"));
    QCOMPARE(b.Control<QComboBox>(QStringLiteral("cboNumeroJornada"))->count(), 99);
    QCOMPARE(b.Control<QComboBox>(QStringLiteral("cboNumeroJornada"))->currentText(), QStringLiteral("1"));
    QCOMPARE(b.Control<QComboBox>(QStringLiteral("cboTemporada"))->currentText(), QStringLiteral("2025/2026"));
    QCOMPARE(b.Control<QComboBox>(QStringLiteral("cboTipoCombinacion"))->currentText(), QStringLiteral("Pronóstico Manual"));
    QCOMPARE(b.Control<QLineEdit>(QStringLiteral("txtPartido_0"))->text(), QStringLiteral("Equipo1"));
    QCOMPARE(b.Control<QLineEdit>(QStringLiteral("txtPartido_11"))->text(), QStringLiteral("Equipo12"));
    QVERIFY(!b.Control(QStringLiteral("txtFicheroASCII"))->isVisible());
    QVERIFY(b.servicios.cargas.empty());

    // The seven commands of the command bar, in index order; Análisis, at index 5, has no tooltip.
    const char* leyendas[] = {"NUEVO", "ABRIR", "GUARDAR", "VALIDAR ON LINE", "Cálculo de Prueba", "Análisis", "Cálculo Definitivo"};
    const char* ayudas[] = {"Nuevo fichero Base en XML", "Abrir fichero Base en XML", "Guardar fichero Base en XML",
                            "Validar ON LINE las apuestas", "Calcular", "", "Cálculo con grabación de apuestas"};
    for (int i = 0; i < FrmPrincipal::kComandos; ++i) {
      auto* lbl = b.Control<QLabel>(QStringLiteral("lblMenu_%1").arg(i));
      QCOMPARE(lbl->text(), QString::fromUtf8(leyendas[i]));
      QCOMPARE(lbl->toolTip(), QString::fromUtf8(ayudas[i]));
      QVERIFY(b.Control(QStringLiteral("imgIco_%1").arg(i)) != nullptr);
      QVERIFY(!b.Control(QStringLiteral("ShapeBorde_%1").arg(i))->isVisible());
    }
    // Labels are numbered from 0 while results count from 1: lblPartido1_4 shows
    // LeyendaResultado(5), and clicking it selects ResultadoSeleccionado(1, 5).
    for (int m = 1; m <= 6; ++m) {
      for (int r = 1; r <= 16; ++r) {
        const QString nombre = QStringLiteral("lblPartido%1_%2").arg(m).arg(r - 1);
        QCOMPARE(b.Texto(nombre), Q(LeyendaResultado(r)));
        QVERIFY(!b.Seleccionada(nombre));
      }
    }
    // Four signs by twelve teams, each label showing its sign's character.
    for (int s = 0; s < 4; ++s) {
      for (int t = 0; t < 12; ++t) QCOMPARE(b.Texto(QStringLiteral("lblSigno%1_%2").arg(s).arg(t)), QString(QLatin1Char(TextoSigno(s))));
    }
    for (int k = 0; k < 6; ++k) QCOMPARE(b.Texto(QStringLiteral("lblNumero_%1").arg(k)), QString::number(k + 1));
    QVERIFY(b.Control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    QVERIFY(!b.Control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdSwitch"))->text(), QStringLiteral("Cambiar a por Pronóstico"));
    QCOMPARE(b.Control(QStringLiteral("cmdSwitch"))->toolTip(),
             QStringLiteral("Cambia la vista de introducción de datos entre: por Resultados o por Pronóstico"));
    QCOMPARE(b.Control(QStringLiteral("imgALLPronostico"))->toolTip(), QStringLiteral("Selecciona todos los pronósticos"));
    QCOMPARE(b.Control(QStringLiteral("imgINIPronostico"))->toolTip(), QStringLiteral("Inicializa todos los pronósticos"));
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdCargarJornada"))->text(), QStringLiteral("J"));
    QCOMPARE(b.Control(QStringLiteral("cmdCargarJornada"))->toolTip(), QStringLiteral("Abrir Jornada"));
    for (const char* contador : {"lblApuIniciales", "lblApuCondicionadas", "lblApuestasReduccion"}) {
      QCOMPARE(b.Texto(QString::fromLatin1(contador)), QStringLiteral("0"));
    }
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdCuadroApuDirecto"))->text(), QStringLiteral("Apuestas en Directo"));

    auto* lista = b.Control<QListWidget>(QStringLiteral("lstFiltros"));
    // Ten filter rows, drawn in a fixed-pitch font so the Sí/No, name and count columns line up.
    QCOMPARE(lista->count(), 10);
    QCOMPARE(lista->item(0)->text(), QStringLiteral("No   CB Resultados     0 de 100"));
    QCOMPARE(lista->item(9)->text(), QStringLiteral("No   Reducción         -       "));
    QVERIFY(lista->font().fixedPitch());
    QVERIFY(!b.Control<QLabel>(QStringLiteral("imgFondoList"))->isVisible());
    QVERIFY(!b.Control<QLabel>(QStringLiteral("imgFondoList"))->pixmap().isNull());
    QVERIFY(!b.Control(QStringLiteral("picVentanaEspera"))->isVisible());
    // Timer1 is set to 5 ms but stays idle until a run starts.
    QCOMPARE(b.Control<QTimer>(QStringLiteral("Timer1"))->interval(), 5);
    QVERIFY(!b.Control<QTimer>(QStringLiteral("Timer1"))->isActive());
  }

  void menusConSusItemsYSeparadores() {
    Banco b;
    const std::pair<const char*, std::vector<const char*>> menus[] = {
        {"menuArchivo", {"menuNuevaBaseXML", "menuAbrirBaseXML", "menuGuardarBaseXML", "-", "menuSalir"}},
        {"menuDesarrollos", {"menuVerResumenFiltros", "menuInformeApuestasEliminadas"}},
        {"menuUtilidades",
         {"menuEscrutador", "menuVisualizarArchivo", "-", "menuAlgebra", "menuGarantiasYPremios", "menuSistemasPropios",
          "menuGeneradorApuestas", "menuOrdenarFicheroProbabilidad"}},
        {"menuAyuda", {"menuManual", "menuBoletia", "menuPronostia", "-", "menuAcercade"}},
    };
    // Separators are listed as "-" so their positions are checked along with the item names.
    for (const auto& [nombre, items] : menus) {
      auto* menu = b.Control<QMenu>(QString::fromLatin1(nombre));
      QStringList obtenidos;
      for (QAction* a : menu->actions()) obtenidos << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
      QStringList esperados;
      for (const char* i : items) esperados << QString::fromLatin1(i);
      QCOMPARE(obtenidos, esperados);
    }
    QCOMPARE(b.Control<QMenu>(QStringLiteral("menuArchivo"))->title(), QStringLiteral("&Archivo"));
    QCOMPARE(b.Control<QMenu>(QStringLiteral("menuDesarrollos"))->title(), QStringLiteral("&Datos"));
    QCOMPARE(b.Control<QMenu>(QStringLiteral("menuUtilidades"))->title(), QStringLiteral("&Utilidades"));
    QCOMPARE(b.Control<QMenu>(QStringLiteral("menuAyuda"))->title(), QStringLiteral("A&yuda"));
    QCOMPARE(b.Menu(QStringLiteral("menuBoletia"))->text(), QStringLiteral("Gentileza de Boletia"));
    QCOMPARE(b.Menu(QStringLiteral("menuPronostia"))->text(), QStringLiteral("Desarrollado por Pronostia"));
    QCOMPARE(b.Menu(QStringLiteral("menuAcercade"))->text(), QStringLiteral("Acerca de TANTEO ..."));
    QCOMPARE(b.Menu(QStringLiteral("menuGeneradorApuestas"))->text(), QStringLiteral("Generador de Apuestas por %"));

    // The two reports write their file and open it.
    for (const char* informe : {"menuVerResumenFiltros", "menuInformeApuestasEliminadas"}) {
      // Both reports write TANTEO_RESUMEN.txt in the program folder and open that same file in the
      // editor, so two triggers give two opens of one path.
      b.Menu(QString::fromLatin1(informe))->trigger();
      QVERIFY2(b.plataforma.abiertosEnEditor.back() == b.carpeta / "TANTEO_RESUMEN.txt", informe);
    }
    QCOMPARE(b.plataforma.abiertosEnEditor.size(), std::size_t{2});
    // The summary takes the names typed in the window and the blocks of the active filters.
    auto* local = b.Control<QLineEdit>(QStringLiteral("txtPartido_0"));
    // selectAll and typing replace "Equipo1" with "Rayo", which the summary must then print for
    // match 1.
    local->selectAll();
    QTest::keyClicks(local, QStringLiteral("Rayo"));
    b.combinacion.filtros.gruposGenerales.Grupo(1).partidosActivos[2] = 1;
    b.combinacion.filtros.gruposGenerales.Grupo(1).empates[1] = 1;
    // Group 1 gets one active match and one draw value, and the general groups row is switched on,
    // so the summary gains that filter's block.
    b.combinacion.lstFiltros.Activar(FilaFiltro::GruposGenerales);
    b.Menu(QStringLiteral("menuVerResumenFiltros"))->trigger();
    {
      std::ifstream fichero(b.carpeta / "TANTEO_RESUMEN.txt", std::ios::binary);
      const std::string resumen{std::istreambuf_iterator<char>(fichero), {}};
      QVERIFY2(resumen.find("\r\n1 Rayo                   - \r\n") != std::string::npos, resumen.c_str());
      // The block line is padded with 35 spaces, and every line ends in "\r\n".
      QVERIFY2(resumen.find("Filtro GRUPOS GENERALES\r\n-----------------------\r\nGRUPO 1    Partidos del grupo: 2" +
                            std::string(35, ' ') + "\r\n           N\xBA Empates: 1\r\n\r\n") != std::string::npos,
               resumen.c_str());
    }
    // The XML base file's commands.
    for (const char* base : {"menuAbrirBaseXML", "menuGuardarBaseXML"}) QVERIFY2(b.Menu(QString::fromLatin1(base))->isEnabled(), base);
    // Both the command-bar label and its icon count as the same command.
    for (const char* base : {"lblMenu_1", "imgIco_1", "lblMenu_2"}) QVERIFY2(b.Habilitado(QString::fromLatin1(base)), base);
    // The utilities the window's services provide.
    for (const char* utilidad : {"menuVisualizarArchivo", "menuAlgebra", "menuSistemasPropios", "menuGeneradorApuestas",
                                 "menuOrdenarFicheroProbabilidad"}) {
      QVERIFY2(b.Menu(QString::fromLatin1(utilidad))->isEnabled(), utilidad);
    }
    QVERIFY(b.Habilitado(QStringLiteral("cmdCargarJornada")));
    int abiertas = 0;
    // PonerAccion replaces what a command opens. The menu item and the label each then run the
    // counting function once, so two presses give 2.
    b.ventana->PonerAccion(QStringLiteral("menuVerResumenFiltros"), [&] { ++abiertas; });
    b.ventana->PonerAccion(QStringLiteral("lblMenu_1"), [&] { ++abiertas; });
    QVERIFY(b.Menu(QStringLiteral("menuVerResumenFiltros"))->isEnabled());
    QVERIFY(b.Habilitado(QStringLiteral("imgIco_1")));
    b.Menu(QStringLiteral("menuVerResumenFiltros"))->trigger();
    b.Pulsar(QStringLiteral("lblMenu_1"));
    QCOMPARE(abiertas, 2);

    // Pieces the services lack keep their command off.
    b.servicios.ausentes = {Funcion::Calculo, Funcion::Garantias, Funcion::Importacion};
    b.ventana->Refrescar();
    QVERIFY(!b.Habilitado(QStringLiteral("lblMenu_4")));
    QVERIFY(!b.Menu(QStringLiteral("menuGarantiasYPremios"))->isEnabled());
    // A QComboBox keeps its entries in a QStandardItemModel by default, which is what lets single
    // entries be read as disabled.
    auto* tipos = static_cast<QStandardItemModel*>(b.Control<QComboBox>(QStringLiteral("cboTipoCombinacion"))->model());
    QVERIFY(!tipos->item(2)->isEnabled());
    QVERIFY(tipos->item(1)->isEnabled());
  }

  void arrancaConConfiguracionYLaEscribeAlCerrar() {
    // The key is read in any case, and the value 07 shows as matchday 7. Start-up loads that
    // matchday once, so the sixth team reads "7-6".
    Banco b("jornada=07\r\nTEMPORADA=2023/2024\r\n");
    QCOMPARE(b.Control<QComboBox>(QStringLiteral("cboNumeroJornada"))->currentText(), QStringLiteral("7"));
    QCOMPARE(b.Control<QComboBox>(QStringLiteral("cboTemporada"))->currentText(), QStringLiteral("2023/2024"));
    QCOMPARE(b.Control<QLineEdit>(QStringLiteral("txtPartido_5"))->text(), QStringLiteral("7-6"));
    QCOMPARE(b.servicios.cargas.size(), std::size_t{1});

    // The player picks another matchday: the names go and that matchday's come.
    emit b.Control<QComboBox>(QStringLiteral("cboNumeroJornada"))->activated(11);
    QCOMPARE(b.servicios.cargas.back(), (std::pair<std::string, std::string>{"12", "2023/2024"}));
    QCOMPARE(b.Control<QLineEdit>(QStringLiteral("txtPartido_0"))->text(), QStringLiteral("12-1"));

    // With nothing edited, close asks nothing and writes the configuration back, with the key in
    // capitals and the new matchday.
    QVERIFY(b.ventana->close());
    QCOMPARE(b.ConfiguracionEscrita(), std::string("JORNADA=12\r\nTEMPORADA=2023/2024\r\n"));
  }

  // An edit makes close ask kPreguntaSalir. No keeps the window, and the configuration is not
  // written yet, so the file is still absent. Yes through menuSalir asks again, closes and writes
  // the defaults.
  void cerrarPreguntaSiNoEstaGuardadaYSalirNoVuelveAPreguntar() {
    Banco b;
    b.Pulsar(QStringLiteral("lblPartido1_0"));
    b.ui.ResponderNo();
    QVERIFY(!b.ventana->close());
    QVERIFY(b.ventana->isVisible());
    QCOMPARE(b.ui.preguntas, std::vector<std::string>{std::string(kPreguntaSalir)});
    QCOMPARE(b.ConfiguracionEscrita(), std::string());

    b.ui.ResponderSi();
    b.Menu(QStringLiteral("menuSalir"))->trigger();
    QVERIFY(!b.ventana->isVisible());
    QCOMPARE(b.ui.preguntas.size(), std::size_t{2});
    QCOMPARE(b.ConfiguracionEscrita(), std::string("JORNADA=1\r\nTEMPORADA=2025/2026\r\n"));
  }

  // The clicked result's label gets the selected background with black text. Its unselected
  // neighbour keeps a white background with FFC080 text.
  void laBaseSeEditaConSusColoresYContadores() {
    Banco b;
    b.Pulsar(QStringLiteral("lblPartido1_4"));
    QVERIFY(b.Seleccionada(QStringLiteral("lblPartido1_4")));
    QVERIFY(b.Control<QLabel>(QStringLiteral("lblPartido1_4"))->styleSheet().contains(QStringLiteral("color:#000000")));
    QCOMPARE(pruebas::FondoPintado(b.Control<QLabel>(QStringLiteral("lblPartido1_5"))), QColor(Qt::white));
    QVERIFY(b.Control<QLabel>(QStringLiteral("lblPartido1_5"))->styleSheet().contains(QStringLiteral("color:#FFC080")));
    QVERIFY(b.combinacion.base.ResultadoSeleccionado(1, 5));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("0"));

    // All 16 results in all 6 matches give 16^6 = 16.777.216 bets. Dropping one result of match 6
    // leaves 16^5 × 15 = 15.728.640.
    b.Pulsar(QStringLiteral("imgALLPronostico"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("16.777.216"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuCondicionadas")), QStringLiteral("16.777.216"));
    QVERIFY(b.Seleccionada(QStringLiteral("lblPartido6_15")));
    b.Pulsar(QStringLiteral("lblPartido6_15"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("15.728.640"));
    b.Pulsar(QStringLiteral("imgINIPronostico"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("0"));
    QVERIFY(!b.Seleccionada(QStringLiteral("lblPartido1_4")));

    // The switch asks after edits; No keeps the view.
    b.Pulsar(QStringLiteral("lblPartido2_0"));
    b.ui.ResponderNo();
    b.Pulsar(QStringLiteral("cmdSwitch"));
    QVERIFY(b.Control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    b.ui.ResponderSi();
    b.Pulsar(QStringLiteral("cmdSwitch"));
    QVERIFY(b.Control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    QVERIFY(!b.Control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdSwitch"))->text(), QStringLiteral("Cambiar a por Resultados"));
    // lblSigno2_3 is sign 2 of team 4, since the label's team index counts from 0.
    b.Pulsar(QStringLiteral("lblSigno2_3"));
    QVERIFY(b.Seleccionada(QStringLiteral("lblSigno2_3")));
    QVERIFY(b.combinacion.base.SignoSeleccionado(4, 2));
  }

  // ALL makes the base edited, so New asks kPreguntaNuevo. No leaves the selection, and Yes
  // empties it, resets the counters and the title, and marks the combination as saved.
  void nuevoTrasEditarPreguntaYLoDejaVacio() {
    Banco b;
    b.Pulsar(QStringLiteral("imgALLPronostico"));
    b.ui.ResponderNo();
    b.Pulsar(QStringLiteral("lblMenu_0"));
    QVERIFY(b.Seleccionada(QStringLiteral("lblPartido3_7")));
    b.ui.ResponderSi();
    b.Menu(QStringLiteral("menuNuevaBaseXML"))->trigger();
    QCOMPARE(b.ui.preguntas, std::vector<std::string>(2, std::string(kPreguntaNuevo)));
    QVERIFY(!b.Seleccionada(QStringLiteral("lblPartido3_7")));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("0"));
    QVERIFY(b.combinacion.guardadaXML);
    QCOMPARE(b.ventana->windowTitle(), QStringLiteral("TANTEO 3.4 - Fichero : Sin guardar.xml"));

    // From the forecast view New shows the results view again.
    b.Pulsar(QStringLiteral("cmdSwitch"));
    QVERIFY(b.Control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    b.Pulsar(QStringLiteral("lblMenu_0"));
    QVERIFY(b.Control(QStringLiteral("picBASEporRESULTADOS"))->isVisible());
    QVERIFY(!b.Control(QStringLiteral("picBASEporPRONOSTICO"))->isVisible());
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdSwitch"))->text(), QStringLiteral("Cambiar a por Pronóstico"));
  }

  void desdeArchivoYNoAlVolverAManualNoReimporta() {
    Banco b;
    // Two bets differing only in match 2; the window builds the base from the file.
    const std::string ruta = b.Fichero("semana.txt", "100M00000000\r\n100100000000\r\n");
    b.Importar(ruta);
    auto* tipo = b.Control<QComboBox>(QStringLiteral("cboTipoCombinacion"));
    QCOMPARE(tipo->currentText(), QStringLiteral("Desde Archivo"));
    QCOMPARE(b.ui.dialogos.back().titulo, std::string("Abrir Fichero"));
    auto* fichero = b.Control<QLineEdit>(QStringLiteral("txtFicheroASCII"));
    QVERIFY(fichero->isVisible());
    QCOMPARE(fichero->text(), QStringLiteral("semana.txt"));
    QCOMPARE(fichero->toolTip(), Q(ruta));
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdCuadroApuDirecto"))->text(), QStringLiteral("Apuestas Importadas"));
    QVERIFY(!b.Control(QStringLiteral("imgALLPronostico"))->isVisible());
    QVERIFY(!b.Control(QStringLiteral("imgINIPronostico"))->isVisible());
    // While imported bets are shown, the base cannot be edited (switch and results view off), but
    // the filter list stays usable.
    QVERIFY(!b.Habilitado(QStringLiteral("cmdSwitch")));
    QVERIFY(!b.Habilitado(QStringLiteral("picBASEporRESULTADOS")));
    QVERIFY(b.Habilitado(QStringLiteral("lstFiltros")));
    // The base is the smallest holding the file: 1-0 in match 1, 0-M or 0-1 in match 2.
    QVERIFY(b.Seleccionada(QStringLiteral("lblPartido1_4")));
    QVERIFY(b.Seleccionada(QStringLiteral("lblPartido2_3")));
    QVERIFY(b.Seleccionada(QStringLiteral("lblPartido2_1")));
    QVERIFY(!b.Seleccionada(QStringLiteral("lblPartido2_0")));
    // Both imported bets survive to every counter.
    for (const char* contador : {"lblApuIniciales", "lblApuCondicionadas", "lblApuestasReduccion"}) {
      QCOMPARE(b.Texto(QString::fromLatin1(contador)), QStringLiteral("2"));
    }

    // No keeps the imported type as it is: no second open dialog.
    b.combinacion.guardadaXML = false;
    b.ui.ResponderNo();
    emit tipo->activated(0);
    QCOMPARE(tipo->currentText(), QStringLiteral("Desde Archivo"));
    QCOMPARE(b.ui.dialogos.size(), std::size_t{1});
    QVERIFY(fichero->isVisible());
    QCOMPARE(b.Texto(QStringLiteral("lblApuestasReduccion")), QStringLiteral("2"));

    // Yes, and Yes again to New's own question.
    b.ui.ResponderSi();
    b.ui.ResponderSi();
    emit tipo->activated(0);
    QCOMPARE(b.ui.preguntas.back(), std::string(kPreguntaNuevo));
    QCOMPARE(tipo->currentText(), QStringLiteral("Pronóstico Manual"));
    QVERIFY(!fichero->isVisible());
    QVERIFY(b.Habilitado(QStringLiteral("cmdSwitch")));
    QVERIFY(b.Control(QStringLiteral("imgALLPronostico"))->isVisible());
    QCOMPARE(b.Control<QPushButton>(QStringLiteral("cmdCuadroApuDirecto"))->text(), QStringLiteral("Apuestas en Directo"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("0"));
    QVERIFY(!b.Seleccionada(QStringLiteral("lblPartido1_4")));
  }

  void elNombreDelFicheroSeVeMientrasSeLee() {
    Banco b;
    std::string contenido;
    // 5001 equal lines, enough for the import to yield while it reads.
    for (int i = 0; i < 5001; ++i) contenido += "111111111111\r\n";
    const std::string ruta = b.Fichero("largo.txt", contenido);
    QString visto, ayuda;
    const auto vigia = Banco::Vigilar([&] {
      // The reading counter passes 5.000 before the import ends. Only then is the file box read,
      // proving the name and path are shown during the read, not after.
      if (b.Texto(QStringLiteral("lblApuIniciales")) != QStringLiteral("5.000")) return false;
      visto = b.Control<QLineEdit>(QStringLiteral("txtFicheroASCII"))->text();
      ayuda = b.Control<QLineEdit>(QStringLiteral("txtFicheroASCII"))->toolTip();
      return true;
    });
    b.Importar(ruta);
    QCOMPARE(visto, QStringLiteral("largo.txt"));
    QCOMPARE(ayuda, Q(ruta));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("5.001"));
  }

  void aleatorioEnLaVistaPorPronosticoAvisa() {
    Banco b;
    b.Pulsar(QStringLiteral("cmdSwitch"));
    // Index 1 of the type combo is the random base. In the forecast view it only warns and calls
    // no service.
    emit b.Control<QComboBox>(QStringLiteral("cboTipoCombinacion"))->activated(1);
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{std::string(kAvisoAleatorioEnPronostico)});
    QVERIFY(b.servicios.llamadas.empty());
  }

  void unCalculoBloqueaLaListaExactaYMuestraLosTresContadores() {
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(b.ventana.get()));
    // Five results in every match: 15.625 bets, enough for CB 1 to yield while it works.
    for (int m = 1; m <= kPartidos; ++m) {
      for (int r = 0; r < 5; ++r) b.Pulsar(QStringLiteral("lblPartido%1_%2").arg(m).arg(r));
    }
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("15.625"));
    // CB 1 keeps the bets with 0-0 in match 1.
    ColumnaBaseResultados& cb = b.combinacion.filtros.cbResultados.CB(1);
    // Requiring 0-0 in match 1 keeps 1 of the 5 results there: 15.625 / 5 = 3.125 kept and 12.500
    // removed, which is what the counters and EliminadasFiltro[1] must show afterwards.
    cb.pronostico[1] = "0-0";
    cb.aciertos[1] = 1;
    auto* lista = b.Control<QListWidget>(QStringLiteral("lstFiltros"));
    // The left click selects row 0 and the right click toggles it on.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, lista->visualItemRect(lista->item(0)).center());
    QVERIFY(lista->item(0)->text().startsWith(QStringLiteral("Sí")));

    bool visto = false, timerActivo = false, cierreRechazado = false;
    QStringList encendidos;
    QString color;
    const auto vigia = Banco::Vigilar([&] {
      // Waits for the run to reach this filter, when lblApuCondicionadas shows "CB por
      // RESULTADOS". It then records every control of the lock list still enabled, whether Timer1
      // runs, and whether close is refused.
      if (b.Texto(QStringLiteral("lblApuCondicionadas")) != QStringLiteral("CB por RESULTADOS")) return false;
      for (const std::string& control : ControlesBloqueo()) {
        if (b.Habilitado(Q(control))) encendidos << Q(control);
      }
      timerActivo = b.Control<QTimer>(QStringLiteral("Timer1"))->isActive();
      auto* contador = b.Control<QLabel>(QStringLiteral("lblApuCondicionadas"));
      // qWaitFor spins the event loop for up to 2 s until the counter gets a colour. Vigilar has
      // stopped the timer, so this cannot call the watcher again.
      if (QTest::qWaitFor([contador] { return !contador->styleSheet().isEmpty(); }, 2000)) color = contador->styleSheet();
      cierreRechazado = !b.ventana->close();
      // The assignment yields true, which also ends the watching.
      return visto = true;
    });
    b.Pulsar(QStringLiteral("lblMenu_4"));
    QVERIFY(visto);
    QCOMPARE(encendidos, QStringList());
    QVERIFY(timerActivo);
    QVERIFY2(color.startsWith(QStringLiteral("color:#")) && color != QStringLiteral("color:#000000;"), qPrintable(color));
    QVERIFY(cierreRechazado);
    QVERIFY(b.ui.preguntas.empty());
    QVERIFY(b.ui.mensajes.empty());
    QVERIFY(b.ventana->isVisible());

    // After the run the counters show the traced numbers, Timer1 stops, the counter's text is
    // black again and every locked control is enabled.
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("15.625"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuCondicionadas")), QStringLiteral("3.125"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuestasReduccion")), QStringLiteral("3.125"));
    QCOMPARE(b.combinacion.filtros.EliminadasFiltro[1], 12500);
    QVERIFY(!b.combinacion.cambiadaDesdeGeneracion);
    QVERIFY(!b.Control<QTimer>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(b.Control<QLabel>(QStringLiteral("lblApuCondicionadas"))->styleSheet().contains(QStringLiteral("#000000")));
    for (const char* control : {"menuArchivo", "menuAyuda", "lblMenu_0", "imgIco_4", "lstFiltros", "cboTipoCombinacion",
                                "picBanner2", "txtPartido_11", "cmdSwitch", "picBASEporRESULTADOS", "cboTemporada",
                                "imgALLPronostico"}) {
      QVERIFY2(b.Habilitado(QString::fromLatin1(control)), control);
    }
  }

  // The calculation window opens over the run with the main window's counters, reduces and
  // hands its count back: two bets one match apart need one bet at "al 5".
  void laVentanaDeCalculoReduceYDevuelveSuCuenta() {
    Banco b;
    // Result 1 in every match plus result 2 in match 1 gives 2 bets. Tipo 1 with no cycles is the
    // "al 5" reduction that brings them to 1.
    for (int m = 1; m <= kPartidos; ++m) b.Pulsar(QStringLiteral("lblPartido%1_0").arg(m));
    b.Pulsar(QStringLiteral("lblPartido1_1"));
    b.combinacion.lstFiltros.Activar(FilaFiltro::Reduccion);
    b.combinacion.reduccion.Tipo = 1;
    b.combinacion.reduccion.ActivarCiclos = 0;
    QString titulo, enDirecto, condicionado;
    QStringList leyendas;
    bool sinCierre = false, cierreRechazado = false;
    const auto vigia = Banco::Vigilar([&] {
      QWidget* pantalla = QApplication::activeModalWidget();
      // The calculation window is modal, so the watcher waits until it is the active modal widget.
      if (pantalla == nullptr || pantalla->objectName() != QStringLiteral("frmVentanaProceso")) return false;
      titulo = pantalla->windowTitle();
      // The caption just left of each counter, on its row.
      for (const char* nombre : {"lblApuestasInicialesVP", "lblApuestasCondicionadasVP", "lblApuestasReduccion"}) {
        auto* contador = pantalla->findChild<QLabel*>(QString::fromLatin1(nombre));
        // Finds the counter's cell in its parent's grid and takes the label one column to its
        // left, or an empty text when there is none.
        auto* rejilla = qobject_cast<QGridLayout*>(contador->parentWidget()->layout());
        int fila = 0, columna = 0, filas = 0, columnas = 0;
        rejilla->getItemPosition(rejilla->indexOf(contador), &fila, &columna, &filas, &columnas);
        QLayoutItem* izquierda = columna > 0 ? rejilla->itemAtPosition(fila, columna - 1) : nullptr;
        auto* leyenda = izquierda != nullptr ? qobject_cast<QLabel*>(izquierda->widget()) : nullptr;
        leyendas << (leyenda != nullptr ? leyenda->text() : QString());
      }
      enDirecto = pantalla->findChild<QLabel*>(QStringLiteral("lblApuestasInicialesVP"))->text();
      condicionado = pantalla->findChild<QLabel*>(QStringLiteral("lblApuestasCondicionadasVP"))->text();
      // The window has no close button, and a close call leaves it visible.
      sinCierre = !pantalla->windowFlags().testFlag(Qt::WindowCloseButtonHint);
      cierreRechazado = !pantalla->close() && pantalla->isVisible();
      return true;
    });
    b.Pulsar(QStringLiteral("lblMenu_4"));
    QCOMPARE(titulo, QStringLiteral("Cálculo del sistema"));
    QCOMPARE(leyendas, QStringList(3, QStringLiteral("Apuestas :")));
    QCOMPARE(enDirecto, QStringLiteral("2"));
    QCOMPARE(condicionado, QStringLiteral("2"));
    QVERIFY(sinCierre);
    QVERIFY(cierreRechazado);
    // When the click returns the calculation window is gone, and the main window holds its counts
    // and the cycle tooltip.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(b.Texto(QStringLiteral("lblApuCondicionadas")), QStringLiteral("2"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuestasReduccion")), QStringLiteral("1"));
    QCOMPARE(b.Control<QLabel>(QStringLiteral("lblApuestasReduccion"))->toolTip(), QStringLiteral("Obtenida en el ciclo: 1"));
    QCOMPARE(b.combinacion.apuestas.TotalFinales, 1);
    QVERIFY(b.ui.mensajes.empty());
  }

  // imgDetener pressed while the analysis works: no result, the main counter shows "0" and
  // there is nothing to save.
  void detenerDuranteElAnalisisDejaCeroFinales() {
    Banco b;
    for (int m = 1; m <= kPartidos; ++m) {
      for (int r = 0; r < 5; ++r) b.Pulsar(QStringLiteral("lblPartido%1_%2").arg(m).arg(r));
    }
    b.combinacion.lstFiltros.Activar(FilaFiltro::Reduccion);
    // Tipo 2 starts a reduction that the watcher stops while lblCiclos still reads "Analizando
    // ...".
    b.combinacion.reduccion.Tipo = 2;
    QString cicloAlDetener;
    const auto vigia = Banco::Vigilar([&] {
      QWidget* pantalla = QApplication::activeModalWidget();
      if (pantalla == nullptr || pantalla->objectName() != QStringLiteral("frmVentanaProceso")) return false;
      cicloAlDetener = pantalla->findChild<QLabel*>(QStringLiteral("lblCiclos"))->text();
      QWidget* detener = pantalla->findChild<QWidget*>(QStringLiteral("imgDetener"));
      if (detener->toolTip() != QStringLiteral("Detener el proceso")) QTest::qFail("ayuda de imgDetener", __FILE__, __LINE__);
      QTest::mouseClick(detener, Qt::LeftButton);
      return true;
    });
    b.Pulsar(QStringLiteral("lblMenu_4"));
    QCOMPARE(cicloAlDetener, QStringLiteral("Analizando ..."));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Stopping keeps the conditioned count of 15.625 but leaves 0 final bets. Cálculo Definitivo
    // then only reports kErrorSinGenerarB and opens no save dialog.
    QCOMPARE(b.Texto(QStringLiteral("lblApuCondicionadas")), QStringLiteral("15.625"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuestasReduccion")), QStringLiteral("0"));
    QVERIFY(b.ui.mensajes.empty());
    b.Pulsar(QStringLiteral("lblMenu_6"));
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{std::string(kErrorSinGenerarB)});
    QVERIFY(b.ui.dialogos.empty());
  }

  // With cycles the reduction goes on until imgDetener: the best result shown so far is
  // what the main window gets.
  void detenerEnLosCiclosGuardaElMejorResultado() {
    Banco b;
    for (int m = 1; m <= kPartidos; ++m) {
      // Three results in each match give 3^6 = 729 bets, the upper bound for any reduction.
      for (int r = 0; r < 3; ++r) b.Pulsar(QStringLiteral("lblPartido%1_%2").arg(m).arg(r));
    }
    b.combinacion.lstFiltros.Activar(FilaFiltro::Reduccion);
    b.combinacion.reduccion.Tipo = 1;
    QString mejor, ayuda;
    const auto vigia = Banco::Vigilar([&] {
      QWidget* pantalla = QApplication::activeModalWidget();
      if (pantalla == nullptr || pantalla->objectName() != QStringLiteral("frmVentanaProceso")) return false;
      auto* reduccion = pantalla->findChild<QLabel*>(QStringLiteral("lblApuestasReduccion"));
      const QString ciclos = pantalla->findChild<QLabel*>(QStringLiteral("lblCiclos"))->text();
      // Waits until a result exists and at least three cycles have run before pressing imgDetener.
      if (reduccion->text() == QStringLiteral("0") || ciclos.toInt() < 3) return false;
      mejor = reduccion->text();
      ayuda = reduccion->toolTip();
      QTest::mouseClick(pantalla->findChild<QWidget*>(QStringLiteral("imgDetener")), Qt::LeftButton);
      return true;
    });
    b.Pulsar(QStringLiteral("lblMenu_4"));
    QVERIFY(!mejor.isEmpty());
    QVERIFY2(mejor.toInt() > 0 && mejor.toInt() < 729, qPrintable(mejor));
    QVERIFY(ayuda.startsWith(QStringLiteral("Obtenida en el ciclo: ")));
    // A better result may have come between the last repaint and the stop.
    const int finales = b.Texto(QStringLiteral("lblApuestasReduccion")).toInt();
    QVERIFY(finales > 0 && finales <= mejor.toInt());
    QCOMPARE(b.combinacion.apuestas.TotalFinales, finales);
  }

  void unCalculoDesdeArchivoDejaApagadosElCambioYLaVista() {
    Banco b;
    // The first bet twice: the run reports the repetition and keeps two bets.
    b.Importar(b.Fichero("tres.txt", "000000000000\r\n100000000000\r\n000000000000\r\n"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("3"));
    bool bloqueadaDurante = false;
    const auto vigia = Banco::Vigilar([&] {
      // ocupada marks the run in progress; during it both the forecast view and the filter list
      // must be off.
      if (!b.combinacion.ocupada) return false;
      bloqueadaDurante = !b.Habilitado(QStringLiteral("picBASEporPRONOSTICO")) && !b.Habilitado(QStringLiteral("lstFiltros"));
      return true;
    });
    b.Pulsar(QStringLiteral("lblMenu_4"));
    QVERIFY(bloqueadaDurante);
    QCOMPARE(b.ui.Textos(), std::vector<std::string>{std::string(kAvisoRepetidas) + "1"});
    QCOMPARE(b.Texto(QStringLiteral("lblApuIniciales")), QStringLiteral("3"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuCondicionadas")), QStringLiteral("2"));
    QCOMPARE(b.Texto(QStringLiteral("lblApuestasReduccion")), QStringLiteral("2"));
    // After a run over imported bets, the switch and results view stay off, while the forecast
    // view and filter list come back on.
    QVERIFY(!b.Habilitado(QStringLiteral("cmdSwitch")));
    QVERIFY(!b.Habilitado(QStringLiteral("picBASEporRESULTADOS")));
    QVERIFY(b.Habilitado(QStringLiteral("picBASEporPRONOSTICO")));
    QVERIFY(b.Habilitado(QStringLiteral("lstFiltros")));
  }

  void calculoDefinitivoTrasImportarGuardaLasImportadasEnSuOrden() {
    Banco b;
    // 12.001 bets against system order, the first one again at the end: enough for the
    // import and the writer to yield.
    std::vector<std::string> apuestas;
    for (int i = 0; i < 12000; ++i) {
      std::string compacta;
      for (int m = 0; m < kPartidos; ++m) {
        // Matches 1 to 3 take the low 12 bits of i in groups of 4, as 16 minus the digit. Match 4
        // takes 16 - i / 4096 (16, 15 or 14 for i below 12000), and the rest alternate 1 and 2. i
        // = 0 gives 16,16,16,16,1,1 and i = 1 gives 15,16,16,16,2,2, so every bet differs and they
        // run against system order.
        const int r = m < 3 ? 16 - (i >> (4 * m)) % 16 : m == 3 ? 16 - i / 4096 : 1 + i % 2;
        compacta += CodigoResultado(r);
      }
      apuestas.push_back(compacta);
    }
    // The first bet again at the end, making 12.001 lines.
    apuestas.push_back(apuestas.front());
    std::string texto;
    for (const std::string& a : apuestas) texto += a + "\r\n";
    b.Importar(b.Fichero("grande.txt", texto));
    QCOMPARE(b.Texto(QStringLiteral("lblApuestasReduccion")), QStringLiteral("12.001"));

    bool panelVisto = false, archivoApagado = false;
    int barra = 0;
    const auto vigia = Banco::Vigilar([&] {
      if (!b.Control(QStringLiteral("picVentanaEspera"))->isVisible()) return false;
      panelVisto = true;
      archivoApagado = !b.Habilitado(QStringLiteral("menuArchivo"));
      barra = b.Control(QStringLiteral("lblProgressBar"))->width();
      return true;
    });
    // Although the combination is unsaved, Cálculo Definitivo asks no question. The chosen name
    // gets .TTO for the bets, and the XML base is written beside it as .xml.
    b.combinacion.guardadaXML = false;
    b.ui.ElegirFichero((b.carpeta / "semana").string());
    b.Pulsar(QStringLiteral("lblMenu_6"));
    QVERIFY(b.ui.preguntas.empty());
    QCOMPARE(b.ui.dialogos.back().titulo, std::string("Guardar Combinación"));
    QCOMPARE(b.ui.dialogos.back().nombreInicial, std::string("Sin guardar.TTO"));
    QVERIFY(panelVisto);
    QVERIFY(archivoApagado);
    // The waiting panel is first seen after 6000 of the 12.001 bets were written. The bar's width
    // is that share of kAnchoBarraEspera, in integer division.
    QCOMPARE(barra, 6000 * FrmPrincipal::kAnchoBarraEspera / 12001);
    QVERIFY(!b.Control(QStringLiteral("picVentanaEspera"))->isVisible());
    QVERIFY(b.Habilitado(QStringLiteral("menuArchivo")));
    // The XML base went beside the bets, so leaving no longer asks.
    QVERIFY(b.combinacion.guardadaXML);
    QVERIFY(std::filesystem::exists(b.carpeta / "semana.xml"));

    TablaApuestas leidas;
    const ResultadoLectura lectura = LeerFicheroApuestas(b.carpeta / "semana.TTO", leidas);
    QVERIFY2(lectura.ok, lectura.descripcion.c_str());
    QCOMPARE(lectura.apuestas, 12001);
    // Every bet read back must match the imported one at the same position, repeat included.
    for (std::int32_t i = 1; i <= lectura.apuestas; ++i) {
      if (ApuestaCompacta(leidas.Fila(i)) != apuestas[i - 1]) QFAIL(qPrintable(QStringLiteral("apuesta %1").arg(i)));
    }
  }

  void analisisTrasEditarHaceLaPreguntaDeCambios() {
    Banco b;
    b.Pulsar(QStringLiteral("imgALLPronostico"));
    // A nonzero reduction counter makes Análisis ask PreguntaCambios first. No calls nothing, and
    // the queued Yes then lets the Garantías menu reach its service.
    b.combinacion.contadores.lblApuestasReduccion = "16.777.216";
    b.ui.ResponderNo();
    b.Pulsar(QStringLiteral("lblMenu_5"));
    QCOMPARE(b.ui.preguntas, std::vector<std::string>{PreguntaCambios(kPreguntaVerAnalisis)});
    QVERIFY(b.servicios.llamadas.empty());
    b.ui.ResponderSi();
    b.Menu(QStringLiteral("menuGarantiasYPremios"))->trigger();
    QCOMPARE(b.servicios.llamadas, std::vector<std::string>{"Garantias"});
  }

  void enterEnElDuodecimoEquipoVaAlPrimeroConSuTextoSeleccionado() {
    Banco b;
    QApplication::setActiveWindow(b.ventana.get());
    QVERIFY(QTest::qWaitForWindowActive(b.ventana.get()));
    auto* primero = b.Control<QLineEdit>(QStringLiteral("txtPartido_0"));
    auto* segundo = b.Control<QLineEdit>(QStringLiteral("txtPartido_1"));
    auto* duodecimo = b.Control<QLineEdit>(QStringLiteral("txtPartido_11"));
    primero->setFocus();
    QTest::keyClick(primero, Qt::Key_Return);
    // Return in a team box moves focus to the next team.
    QCOMPARE(QApplication::focusWidget(), segundo);
    duodecimo->setFocus();
    QTest::keyClicks(duodecimo, QStringLiteral("x"));
    // Typing updates the command state's txtPartido at once.
    QCOMPARE(b.comandos.estado.txtPartido[11], std::string("Equipo12x"));
    // Enter in the twelfth box wraps to the first and selects its text.
    QTest::keyClick(duodecimo, Qt::Key_Enter);
    QCOMPARE(QApplication::focusWidget(), primero);
    QCOMPARE(primero->selectedText(), QStringLiteral("Equipo1"));
  }

  void guardarYAbrirUnaBaseXML() {
    Banco b;
    b.combinacion.AlternarResultado(1, 5);
    b.combinacion.lstFiltros.Activar(FilaFiltro::Probabilidad);
    // The name without extension gets .xml, and the title shows it.
    b.ui.ElegirFichero((b.carpeta / "semana 12").string());
    b.Pulsar(QStringLiteral("lblMenu_2"));
    QCOMPARE(b.ventana->windowTitle(), QStringLiteral("TANTEO 3.4 - Fichero : semana 12.xml"));
    QVERIFY(b.combinacion.guardadaXML);

    b.Pulsar(QStringLiteral("lblMenu_0"));  // New: saved, so no question
    QCOMPARE(b.ventana->windowTitle(), QStringLiteral("TANTEO 3.4 - Fichero : Sin guardar.xml"));
    b.ui.ElegirFichero((b.carpeta / "semana 12.xml").string());
    b.Menu(QStringLiteral("menuAbrirBaseXML"))->trigger();
    QCOMPARE(b.ui.dialogos.back().titulo, std::string("Abrir una BASE de quinigol en XML"));
    QCOMPARE(b.ventana->windowTitle(), QStringLiteral("TANTEO 3.4 - Fichero : semana 12.xml"));
    QVERIFY(b.combinacion.base.ResultadoSeleccionado(1, 5));
    // Row 8 is the Probabilidad filter, switched on before saving.
    QVERIFY(b.Control<QListWidget>(QStringLiteral("lstFiltros"))->item(8)->text().startsWith(QStringLiteral("Sí")));
    QVERIFY(b.ui.mensajes.empty());
  }

  void listaDeFiltros() {
    Banco b;
    auto* lista = b.Control<QListWidget>(QStringLiteral("lstFiltros"));
    QVERIFY(QTest::qWaitForWindowExposed(b.ventana.get()));
    const QPoint fila3 = lista->visualItemRect(lista->item(3)).center();
    const QPoint fila5 = lista->visualItemRect(lista->item(5)).center();
    // With no row selected the right button does nothing, not even select.
    QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, fila3);
    QVERIFY(lista->selectedItems().isEmpty());
    for (int fila = 0; fila < lista->count(); ++fila) QVERIFY(lista->item(fila)->text().startsWith(QStringLiteral("No")));
    QVERIFY(b.combinacion.guardadaXML);
    // It toggles the selected row, wherever the pointer is.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, fila3);
    // The right button toggles the current row (3) even when the pointer is over row 5.
    QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, fila5);
    QCOMPARE(lista->item(3)->text(), QStringLiteral("Sí   Sumas Goles       0 de 100"));
    QVERIFY(lista->item(5)->text().startsWith(QStringLiteral("No")));
    QVERIFY(b.combinacion.lstFiltros.Activa(FilaFiltro::SumaGoles));
    QCOMPARE(lista->currentRow(), 3);
    QTest::mouseClick(lista->viewport(), Qt::RightButton, {}, fila3);
    QCOMPARE(lista->item(3)->text(), QStringLiteral("No   Sumas Goles       0 de 100"));

    // The screen a row opens; afterwards the row shows what it changed.
    b.ventana->PonerAccion(QStringLiteral("lstFiltros_9"), [&] { b.combinacion.reduccion.Tipo = 1; });
    b.ventana->PonerAccion(QStringLiteral("lstFiltros_0"), [&] {
      // The CB row's screen opens with BloqueCBResultados reset to 1, even though it was set to 5
      // before the double click.
      QCOMPARE(b.combinacion.filtros.BloqueCBResultados, std::int16_t{1});
      b.combinacion.filtros.cbResultados.CB(7).aciertos[2] = 1;
    });
    b.combinacion.filtros.BloqueCBResultados = 5;
    QVERIFY(b.combinacion.guardadaXML);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(9)).center());
    QCOMPARE(lista->item(9)->text(), QStringLiteral("No   Reducción         al 5"));
    QVERIFY(!b.combinacion.guardadaXML);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
    QCOMPARE(lista->item(0)->text(), QStringLiteral("No   CB Resultados     1 de 100"));
  }

  void elBordeDelComandoSigueAlPuntero() {
    Banco b;
    QVERIFY(QTest::qWaitForWindowExposed(b.ventana.get()));
    // The enter event goes to the cell holding lblMenu_3, and only that command's border shows.
    auto* celda = b.Control(QStringLiteral("lblMenu_3"))->parentWidget();
    QEnterEvent entrar(QPointF(5, 5), QPointF(5, 5), celda->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(celda, &entrar);
    QVERIFY(b.Control(QStringLiteral("ShapeBorde_3"))->isVisible());
    QVERIFY(!b.Control(QStringLiteral("ShapeBorde_2"))->isVisible());
    // A move over the central widget far from the bar hides the border again.
    QMouseEvent mover(QEvent::MouseMove, QPointF(5, 300), QPointF(5, 300), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b.ventana->centralWidget(), &mover);
    QVERIFY(!b.Control(QStringLiteral("ShapeBorde_3"))->isVisible());
  }

  void direccionesSinConfigurarAvisanYLaAyudaAbreElManual() {
    Banco b;
    b.Pulsar(QStringLiteral("lblMenu_3"));
    b.Pulsar(QStringLiteral("picBanner2"));
    b.Menu(QStringLiteral("menuPronostia"))->trigger();
    // The three commands that need a web address each warn with Aviso and open nothing.
    QCOMPARE(b.ui.mensajes.size(), std::size_t{3});
    for (const auto& m : b.ui.mensajes) {
      QCOMPARE(m.icono, Icono::Aviso);
      QVERIFY(Q(m.texto).startsWith(QStringLiteral("AVISO: No hay ninguna dirección configurada para ")));
    }
    QVERIFY(Q(b.ui.mensajes[0].texto).contains(QStringLiteral("validar apuestas")));
    QVERIFY(b.plataforma.direcciones.empty());

    b.Menu(QStringLiteral("menuManual"))->trigger();
    QCOMPARE(b.plataforma.direcciones.size(), std::size_t{1});
    const std::filesystem::path manual = b.carpeta / "ayuda" / "tanteo.html";
    QCOMPARE(b.plataforma.direcciones[0], "file://" + manual.string());
    std::ifstream entrada(manual);
    std::stringstream html;
    html << entrada.rdbuf();
    QVERIFY(html.str().find("El camino de una combinación") != std::string::npos);
  }

  void acercaDeYAutor() {
    Banco b;
    QString titulo, programa, fecha;
    std::size_t puntos = 0;
    bool todosALaDerecha = true;
    // The single-shot timer runs inside the modal dialog's own event loop, started by the trigger
    // below. It reads the screen, steps it once and closes it, so the trigger can return.
    QTimer::singleShot(0, [&] {
      QWidget* pantalla = QApplication::activeModalWidget();
      QVERIFY(pantalla != nullptr);
      titulo = pantalla->windowTitle();
      programa = pantalla->findChild<QLabel*>(QStringLiteral("lblPrograma"))->text();
      fecha = pantalla->findChild<QLabel*>(QStringLiteral("lblFecha"))->text();
      auto* acercaDe = static_cast<FrmAcercaDe*>(pantalla);
      const auto antes = acercaDe->Puntos();
      acercaDe->Avanzar();
      puntos = antes.size();
      for (std::size_t i = 0; i < antes.size(); ++i) {
        const auto& p = acercaDe->Puntos()[i];
        // Each of the 151 points must move right, or have wrapped to a negative x, and stay under
        // kVelocidadMaxima.
        const bool avanzo = p.x > antes[i].x || p.x < 0;
        todosALaDerecha = todosALaDerecha && avanzo && p.velocidad < FrmAcercaDe::kVelocidadMaxima;
      }
      pantalla->close();
    });
    b.Menu(QStringLiteral("menuAcercade"))->trigger();
    QCOMPARE(titulo, QStringLiteral("Acerca de ..."));
    QCOMPARE(programa, QStringLiteral("TANTEO 3.4"));
    QCOMPARE(fecha, QStringLiteral("14/07/2024"));
    QCOMPARE(puntos, std::size_t{151});
    QVERIFY(todosALaDerecha);

    // Alt + right button on "J", even while its own screen is missing.
    QString autor;
    QTimer::singleShot(0, [&] {
      QWidget* pantalla = QApplication::activeModalWidget();
      QVERIFY(pantalla != nullptr);
      autor = pantalla->windowTitle();
      QVERIFY(pantalla->findChild<QLabel*>(QStringLiteral("picICONOS")) != nullptr);
      auto* volver = pantalla->findChild<QPushButton*>(QStringLiteral("cmdVolver_1"));
      QCOMPARE(volver->toolTip(), QStringLiteral("Vuelve al Menú anterior"));
      volver->click();
    });
    // Alt with the right button on "J" opens the author screen; its cmdVolver_1 closes it inside
    // the timer.
    QTest::mousePress(b.Control(QStringLiteral("cmdCargarJornada")), Qt::RightButton, Qt::AltModifier);
    QCOMPARE(autor, QStringLiteral("AUTOR"));
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFrmPrincipal)
#include "frm_principal_test.moc"
