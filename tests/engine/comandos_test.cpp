/*
 * Tests ComandosPrincipal, the main window's commands, wired to a Combinacion and three fakes. The
 * scripted interaction records questions and messages and plays back yes/no answers given
 * beforehand. The fake platform is rooted in a temporary folder, and the fake services record
 * which service was called and with what counts. Tests call Arrancar first, which reads the
 * configuration file and may load a matchday. They then exercise type changes, New, closing, the
 * checks before analysis, guarantees, final calculation and scrutiny, the filter list and the
 * control lock.
 */
#include "engine/comandos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/comprobaciones.h"
#include "engine/columna_ganadora.h"
#include "engine/configuracion.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/servicios_principal_falsos.h"

namespace tanteo {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::InteraccionGuionizada;
using pruebas::PlataformaFalsa;
using pruebas::ServiciosPrincipalFalsos;

// The commands with scripted answers, a temporary program folder and fake services.
struct Entorno {
  // Members are built in declaration order, so the folder exists before plataforma takes its path,
  // and c, ui, plataforma and servicios exist before comandos binds to them. Reordering them would
  // break this.
  CarpetaTemporal carpeta;
  Combinacion c;
  InteraccionGuionizada ui;
  PlataformaFalsa plataforma{carpeta.Ruta()};
  ServiciosPrincipalFalsos servicios;
  ComandosPrincipal comandos{c, ui, plataforma, servicios};
};

// Inherits Entorno so each test uses carpeta, c, ui, servicios and comandos directly.
class Comandos : public ::testing::Test, protected Entorno {
 protected:
  void EscribirConfiguracion(const std::string& contenido) {
    // Binary mode writes "\r\n" byte for byte, with no newline translation, so a test controls the
    // exact line endings.
    std::ofstream(carpeta / std::string(kFicheroConfiguracion), std::ios::binary) << contenido;
  }
  std::string LeerConfiguracionEscrita() {
    // Read back in binary, so the CRLF the program writes is compared as is.
    std::ifstream entrada(carpeta / std::string(kFicheroConfiguracion), std::ios::binary);
    std::stringstream s;
    s << entrada.rdbuf();
    return s.str();
  }
  // A base of `por_partido` results in every match, as if a run had just produced it.
  void BaseCalculada(int por_partido) {
    // Two results per match over six matches give 2^6 = 64 bets, the TotalApuestas the New test
    // expects.
    for (int m = 1; m <= kPartidos; ++m) {
      for (int r = 1; r <= por_partido; ++r) c.AlternarResultado(m, r);
    }
    // Cleared as a finished run would leave it, so the checks see generated bets with no pending
    // changes.
    c.cambiadaDesdeGeneracion = false;
  }
  // "Desde Archivo" with a file of three bets imported, and the combination not saved.
  void ImportadoSinGuardar() {
    comandos.Arrancar();
    comandos.ElegirTipo(2);
    // Marked unsaved only after ElegirTipo, since the import that the type change triggers could
    // otherwise overwrite these values.
    c.guardadaXML = false;
    comandos.estado.txtFicheroASCII = "a.TTO";
    c.apuestas.TotalImportadas = 3;
  }
};

TEST_F(Comandos, ArranqueSinConfiguracion) {
  c.guardadaXML = false;
  c.cambiadaDesdeGeneracion = true;
  c.AlternarResultado(1, 1);
  c.lstFiltros.Activar(FilaFiltro::Reduccion);
  c.reduccion.Tipo = 2;
  c.filtros.EliminadasFiltro[1] = 5;
  c.ColumnaGanadora.fill(2);
  // Everything set above must be reset by start-up: base, filters, reduction, counters, winning
  // column and type.
  comandos.Arrancar();

  EXPECT_EQ(comandos.estado.cboNumeroJornada.entradas.size(), 99u);
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "1");
  // With no configuration the season is 2024/2025, while a configuration that fails to read falls
  // back to the first entries, 1990/1991.
  EXPECT_EQ(comandos.estado.cboTemporada.Texto(), "2024/2025");
  EXPECT_TRUE(servicios.cargas.empty());
  EXPECT_EQ(comandos.estado.txtPartido[0], "Equipo1");
  EXPECT_EQ(comandos.estado.txtPartido[11], "Equipo12");
  EXPECT_EQ(comandos.estado.Titulo(), "TANTEO 3.4 - Fichero : Sin guardar.xml");
  EXPECT_EQ(c.apuestas.TotalApuestas, 0);
  EXPECT_FALSE(c.base.ResultadoSeleccionado(1, 1));
  EXPECT_TRUE(c.guardadaXML);
  EXPECT_FALSE(c.cambiadaDesdeGeneracion);
  EXPECT_FALSE(c.cargando);
  // The filters as the list starts: every row "No", the reduction's with its start-up text.
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::Reduccion), ListaFiltros().Texto(FilaFiltro::Reduccion));
  EXPECT_EQ(c.reduccion, Reduccion{});
  EXPECT_EQ(c.filtros.EliminadasFiltro[1], 0);
  EXPECT_EQ(c.ColumnaGanadora, SignosGanadores{});
  EXPECT_EQ(c.tipo, TipoCombinacion::PronosticoManual);
  EXPECT_EQ(c.tipoAnterior, TipoCombinacion::PronosticoManual);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_TRUE(ui.preguntas.empty());
}

TEST_F(Comandos, ArranqueConConfiguracionCargaEsaJornada) {
  // The key is read whatever its case, and "07" reads as matchday 7.
  EscribirConfiguracion("jornada=07\r\nTEMPORADA=2023/2024\r\n");
  comandos.Arrancar();
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "7");
  EXPECT_EQ(comandos.estado.cboTemporada.Texto(), "2023/2024");
  ASSERT_EQ(servicios.cargas.size(), 1u);
  EXPECT_EQ(servicios.cargas[0], (std::pair<std::string, std::string>{"7", "2023/2024"}));
  // The fake load names each team as matchday-number, so the first team is "7-1".
  EXPECT_EQ(comandos.estado.txtPartido[0], "7-1");
}

TEST_F(Comandos, ArranqueConConfiguracionSoloTemporadaSiLaPrimeraClaveEsOtra) {
  EscribirConfiguracion("OTRA=5\r\nTEMPORADA=2001/2002\r\n");
  comandos.Arrancar();
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "1");
  EXPECT_EQ(comandos.estado.cboTemporada.Texto(), "2001/2002");
  // The season line is still read and a load still happens, even though the matchday stays at 1.
  EXPECT_EQ(servicios.cargas.size(), 1u);
}

TEST_F(Comandos, ArranqueConConfiguracionErroneaVaALasPrimerasEntradas) {
  // The cases cover an out-of-range matchday, a non-number, an unlisted season, a missing season
  // line and a line without '='. Each one falls back silently with no load.
  for (const std::string contenido :
       {"JORNADA=150\r\nTEMPORADA=2023/2024\r\n", "JORNADA=siete\r\nTEMPORADA=2023/2024\r\n",
        "JORNADA=7\r\nTEMPORADA=1800/1801\r\n", "JORNADA=7\r\n", "JORNADA 7\r\nTEMPORADA=2023/2024\r\n"}) {
    EscribirConfiguracion(contenido);
    // Cleared on every pass because the same fixture runs Arrancar repeatedly.
    servicios.cargas.clear();
    comandos.Arrancar();
    EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "1") << contenido;
    EXPECT_EQ(comandos.estado.cboTemporada.Texto(), "1990/1991") << contenido;
    EXPECT_TRUE(servicios.cargas.empty()) << contenido;
    EXPECT_TRUE(ui.mensajes.empty()) << contenido;
  }
}

TEST_F(Comandos, CerrarEscribeLaConfiguracionConLasDosClaves) {
  comandos.Arrancar();
  // ElegirJornada takes a list index, so 11 is matchday 12.
  comandos.ElegirJornada(11);
  comandos.Descargar();
  EXPECT_EQ(LeerConfiguracionEscrita(), "JORNADA=12\r\nTEMPORADA=2024/2025\r\n");

  // and the next start-up comes back to it
  ComandosPrincipal otra{c, ui, plataforma, servicios};
  otra.Arrancar();
  EXPECT_EQ(otra.estado.cboNumeroJornada.Texto(), "12");
}

TEST_F(Comandos, CambiarJornadaOTemporadaVaciaLosEquiposYCarga) {
  comandos.Arrancar();
  // While cargando is set, choosing a matchday updates the list but triggers no load.
  c.cargando = true;
  comandos.ElegirJornada(4);
  EXPECT_TRUE(servicios.cargas.empty());
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "5");
  c.cargando = false;

  // Season index 0 is 1990/1991; the load takes the matchday chosen earlier, 5.
  comandos.ElegirTemporada(0);
  ASSERT_EQ(servicios.cargas.size(), 1u);
  EXPECT_EQ(servicios.cargas[0], (std::pair<std::string, std::string>{"5", "1990/1991"}));
  EXPECT_EQ(comandos.estado.txtPartido[3], "5-4");

  // Without a matchday service the names the player typed stay.
  servicios.ausentes.insert(Funcion::CargarPartidos);
  comandos.estado.txtPartido[0] = "Real";
  comandos.ElegirJornada(1);
  EXPECT_EQ(comandos.estado.txtPartido[0], "Real");
}

TEST_F(Comandos, CierreYSalida) {
  comandos.Arrancar();
  // An unchanged combination closes and exits without asking anything.
  EXPECT_TRUE(comandos.PedirCierre());
  EXPECT_TRUE(comandos.Salir());
  EXPECT_TRUE(ui.preguntas.empty());

  c.AlternarResultado(1, 1);
  ui.ResponderNo();
  EXPECT_FALSE(comandos.PedirCierre());
  ui.ResponderSi();
  EXPECT_TRUE(comandos.PedirCierre());
  ui.ResponderNo();
  EXPECT_FALSE(comandos.Salir());
  ui.ResponderSi();
  EXPECT_TRUE(comandos.Salir());
  // Each of the four calls after the change asked the same exit question and followed its answer.
  EXPECT_EQ(ui.preguntas, std::vector<std::string>(4, std::string(kPreguntaSalir)));

  c.ocupada = true;
  EXPECT_FALSE(comandos.PedirCierre());
  // An import or a save at work holds the bets the unload would release.
  c.ocupada = false;
  comandos.Bloquear();
  // Both a busy combination and the lock refuse to close without asking, so the question count
  // stays at 4.
  EXPECT_FALSE(comandos.PedirCierre());
  EXPECT_EQ(ui.preguntas.size(), 4u);
}

TEST_F(Comandos, NuevoPreguntaSiNoEstaGuardadaYLoDejaTodoVacio) {
  comandos.Arrancar();
  BaseCalculada(2);
  c.contadores.tooltipApuestasReduccion = "Obtenida en el ciclo: 2";
  comandos.estado.txtFicheroASCII = "a.TTO";
  comandos.estado.tooltipFicheroASCII = "/x/a.TTO";
  comandos.estado.ficheroXML = "mia.xml";
  // Row 3 is Sumas Goles.
  comandos.AlternarFiltro(3);
  c.ColumnaGanadora.fill(3);

  ui.ResponderNo();
  // No leaves the combination whole: winning column, active filter, 64 bets and file name all
  // stay.
  EXPECT_FALSE(comandos.Nuevo());
  EXPECT_EQ(c.ColumnaGanadora[1], 3);
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::SumaGoles));
  EXPECT_EQ(c.apuestas.TotalApuestas, 64);
  EXPECT_EQ(comandos.estado.ficheroXML, "mia.xml");

  ui.ResponderSi();
  // Yes clears bets, counters, filters, file names and winning column. It leaves the combination
  // counted as saved.
  EXPECT_TRUE(comandos.Nuevo());
  EXPECT_EQ(ui.preguntas, std::vector<std::string>(2, std::string(kPreguntaNuevo)));
  EXPECT_FALSE(c.base.ResultadoSeleccionado(1, 1));
  EXPECT_EQ(c.apuestas.TotalApuestas, 0);
  EXPECT_EQ(c.apuestas.TotalImportadas, 0);
  EXPECT_EQ(c.contadores.lblApuIniciales, "0");
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "0");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
  EXPECT_EQ(c.contadores.tooltipApuestasReduccion, "");
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::SumaGoles), "No   Sumas Goles       0 de 100");
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::Reduccion), "No   Reducción         -      ");
  EXPECT_EQ(comandos.estado.Titulo(), "TANTEO 3.4 - Fichero : Sin guardar.xml");
  EXPECT_EQ(comandos.estado.txtFicheroASCII, "");
  EXPECT_EQ(comandos.estado.tooltipFicheroASCII, "");
  EXPECT_EQ(c.ColumnaGanadora, SignosGanadores{});
  EXPECT_TRUE(c.guardadaXML);

  // saved: no question; from the forecast view both views are cleared and the results
  // view is the visible one again, the switch's caption with it
  c.base.MostrarVista(Vista::PorPronostico);
  c.AlternarSigno(1, 0);
  c.guardadaXML = true;
  // A saved combination is cleared without a question.
  EXPECT_TRUE(comandos.Nuevo());
  EXPECT_EQ(ui.preguntas.size(), 2u);
  EXPECT_EQ(c.base.VistaActiva(), Vista::PorResultados);
  EXPECT_EQ(c.TextoCambiarVista(), "Cambiar a por Pronóstico");
  EXPECT_EQ(c.base.CuentaSignos(1), 0);
  EXPECT_FALSE(c.base.SignoSeleccionado(1, 0));
}

TEST_F(Comandos, DesdeArchivoImportaYBloqueaLaBase) {
  comandos.Arrancar();
  c.base.MostrarVista(Vista::PorPronostico);
  c.AlternarSigno(1, 0);
  // Runs inside Importar, so these checks prove the view, bets and signs were reset before
  // importing, not after.
  servicios.importar = [&] {
    EXPECT_EQ(c.base.VistaActiva(), Vista::PorResultados);
    EXPECT_EQ(c.apuestas.TotalApuestas, 0);
    EXPECT_FALSE(c.base.SignoSeleccionado(1, 0));
  };
  comandos.ElegirTipo(2);
  EXPECT_EQ(servicios.llamadas, std::vector<std::string>{"Importar"});
  EXPECT_TRUE(ui.preguntas.empty());
  EXPECT_EQ(c.tipo, TipoCombinacion::DesdeArchivo);
  EXPECT_EQ(c.tipoAnterior, TipoCombinacion::DesdeArchivo);
  EXPECT_EQ(comandos.estado.cmdCuadroApuDirecto, "Apuestas Importadas");
  EXPECT_EQ(c.TextoCambiarVista(), "Cambiar a por Pronóstico");
  EXPECT_TRUE(comandos.estado.txtFicheroASCIIVisible);
  EXPECT_FALSE(comandos.estado.imagenesPronosticoVisibles);
  // With imported bets the base cannot be edited, so the switch and both base pictures are
  // disabled.
  EXPECT_FALSE(comandos.estado.Habilitado("cmdSwitch"));
  EXPECT_FALSE(comandos.estado.Habilitado("picBASEporRESULTADOS"));
  EXPECT_FALSE(comandos.estado.Habilitado("picBASEporPRONOSTICO"));
}

TEST_F(Comandos, ManualTrasImportarConCambiosYNoVuelveADesdeArchivoSinReimportar) {
  ImportadoSinGuardar();

  ui.ResponderNo();
  // Index 0 is the manual type. The No answer keeps the imported combination and its type.
  comandos.ElegirTipo(0);
  EXPECT_EQ(ui.preguntas, std::vector<std::string>{std::string(kPreguntaManual)});
  EXPECT_EQ(c.tipo, TipoCombinacion::DesdeArchivo);
  EXPECT_EQ(servicios.llamadas, std::vector<std::string>{"Importar"});
  EXPECT_EQ(c.apuestas.TotalImportadas, 3);
  EXPECT_EQ(comandos.estado.cmdCuadroApuDirecto, "Apuestas Importadas");
  EXPECT_TRUE(comandos.estado.txtFicheroASCIIVisible);

  // Yes: New then asks its own question, the combination being still unsaved
  ui.ResponderSi();
  ui.ResponderSi();
  comandos.ElegirTipo(0);
  EXPECT_EQ(ui.preguntas, (std::vector<std::string>{std::string(kPreguntaManual), std::string(kPreguntaManual),
                                                     std::string(kPreguntaNuevo)}));
  EXPECT_EQ(c.tipo, TipoCombinacion::PronosticoManual);
  EXPECT_EQ(c.tipoAnterior, TipoCombinacion::PronosticoManual);
  EXPECT_EQ(comandos.estado.cmdCuadroApuDirecto, "Apuestas en Directo");
  EXPECT_FALSE(comandos.estado.txtFicheroASCIIVisible);
  EXPECT_EQ(comandos.estado.txtFicheroASCII, "");
  EXPECT_EQ(c.apuestas.TotalImportadas, 0);
  EXPECT_TRUE(c.guardadaXML);
  EXPECT_TRUE(comandos.estado.imagenesPronosticoVisibles);
  EXPECT_TRUE(comandos.estado.Habilitado("cmdSwitch"));
  EXPECT_TRUE(comandos.estado.Habilitado("picBASEporRESULTADOS"));
}

TEST_F(Comandos, ManualConCambiosYNoAlNuevoConservaLaCombinacionPeroPasaADirecto) {
  ImportadoSinGuardar();
  // Row 0, CB Resultados, is activated so it can be seen whether New ran.
  comandos.AlternarFiltro(0);

  // Yes to the manual question, then No to New.
  ui.ResponderSi();
  ui.ResponderNo();
  comandos.ElegirTipo(0);
  EXPECT_EQ(ui.preguntas, (std::vector<std::string>{std::string(kPreguntaManual), std::string(kPreguntaNuevo)}));
  // New stopped: the filters, the imported bets and the file name stay ...
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::CBResultados));
  EXPECT_EQ(c.apuestas.TotalImportadas, 3);
  EXPECT_EQ(comandos.estado.txtFicheroASCII, "a.TTO");
  EXPECT_FALSE(c.guardadaXML);
  // ... while the rest of the type's steps still run.
  EXPECT_EQ(c.tipo, TipoCombinacion::PronosticoManual);
  EXPECT_EQ(c.tipoAnterior, TipoCombinacion::PronosticoManual);
  EXPECT_EQ(comandos.estado.cmdCuadroApuDirecto, "Apuestas en Directo");
  EXPECT_FALSE(comandos.estado.txtFicheroASCIIVisible);
  EXPECT_TRUE(comandos.estado.Habilitado("cmdSwitch"));
}

TEST_F(Comandos, ManualConCambiosYNoDesdeOtroTipoNoHaceNada) {
  comandos.Arrancar();
  // Index 1 is the random type, whose base marks the combination changed, as the assertion
  // confirms.
  comandos.ElegirTipo(1);  // the random base marks the combination changed
  ASSERT_FALSE(c.guardadaXML);
  comandos.AlternarFiltro(0);
  ui.ResponderNo();
  comandos.ElegirTipo(0);
  EXPECT_EQ(c.tipo, TipoCombinacion::PronosticoManual);
  EXPECT_FALSE(c.guardadaXML);
  // Coming from the random type with a No queued, the type still becomes manual. The unsaved state
  // and the active filter both stay.
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::CBResultados));
}

TEST_F(Comandos, AleatorioDibujaLaBaseEnLaVistaPorResultados) {
  comandos.Arrancar();
  c.apuestas.TotalImportadas = 9;
  // Draws one result per match plus result 16 in match 1, so the base has 2 bets.
  servicios.baseAlAzar = [&] {
    for (int m = 1; m <= kPartidos; ++m) c.base.PonerResultado(m, m, true);
    c.base.PonerResultado(1, 16, true);
  };
  comandos.ElegirTipo(1);
  EXPECT_EQ(servicios.llamadas, std::vector<std::string>{"BaseAlAzar"});
  EXPECT_EQ(c.apuestas.TotalApuestas, 2);
  EXPECT_EQ(c.contadores.lblApuIniciales, "2");
  EXPECT_EQ(c.apuestas.TotalImportadas, 0);
  EXPECT_TRUE(c.cambiadaDesdeGeneracion);
  EXPECT_FALSE(c.guardadaXML);
  EXPECT_EQ(c.tipo, TipoCombinacion::PronosticoAleatorio);
  // tipoAnterior keeps manual here, while importing moves it to Desde Archivo as well.
  EXPECT_EQ(c.tipoAnterior, TipoCombinacion::PronosticoManual);
  EXPECT_TRUE(ui.mensajes.empty());
}

TEST_F(Comandos, AleatorioEnLaVistaPorPronosticoSoloAvisa) {
  comandos.Arrancar();
  c.base.MostrarVista(Vista::PorPronostico);
  // In the forecast view the random type only shows a warning and calls no service.
  comandos.ElegirTipo(1);
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Aviso);
  EXPECT_EQ(ui.mensajes[0].texto, kAvisoAleatorioEnPronostico);
  EXPECT_TRUE(servicios.llamadas.empty());
  EXPECT_TRUE(c.guardadaXML);
  EXPECT_TRUE(comandos.estado.imagenesPronosticoVisibles);
}

TEST_F(Comandos, ElTipoNoCambiaMientrasCalcula) {
  comandos.Arrancar();
  c.ocupada = true;
  // While ocupada, the type change is ignored entirely, including the import it would start.
  comandos.ElegirTipo(2);
  EXPECT_EQ(c.tipo, TipoCombinacion::PronosticoManual);
  EXPECT_TRUE(c.ocupada);
  EXPECT_TRUE(servicios.llamadas.empty());
}

// Checks (A), (B) and (C) through the commands that use them.
struct CasoComprobacion {
  // contador is the text of lblApuestasReduccion, with dots as thousands separators. respuestas
  // are queued before the command runs. sigue says whether the named service must be called.
  const char* nombre;
  std::int32_t totalApuestas, totalImportadas;
  const char* contador;  // lblApuestasReduccion
  bool cambiada;
  std::vector<bool> respuestas;
  std::vector<std::string> preguntas;
  std::vector<std::string> errores;
  bool sigue;
};

void Comprobar(const CasoComprobacion& caso, void (ComandosPrincipal::*orden)(), const char* pantalla) {
  // A fresh Entorno per case, so answers and records never carry over between cases.
  Entorno e;
  // The binding follows Entorno's member order, so these names match its six members.
  auto& [carpeta, c, ui, plataforma, servicios, comandos] = e;
  c.apuestas.TotalApuestas = caso.totalApuestas;
  c.apuestas.TotalImportadas = caso.totalImportadas;
  c.contadores.lblApuestasReduccion = caso.contador;
  c.cambiadaDesdeGeneracion = caso.cambiada;
  for (bool si : caso.respuestas) si ? ui.ResponderSi() : ui.ResponderNo();

  (comandos.*orden)();
  EXPECT_EQ(ui.preguntas, caso.preguntas) << caso.nombre;
  std::vector<std::string> errores;
  for (const auto& m : ui.mensajes) {
    // Every message a check shows must be an error.
    EXPECT_EQ(m.icono, Icono::Error) << caso.nombre;
    errores.push_back(m.texto);
  }
  EXPECT_EQ(errores, caso.errores) << caso.nombre;
  EXPECT_EQ(servicios.llamadas, caso.sigue ? std::vector<std::string>{pantalla} : std::vector<std::string>{})
      << caso.nombre;
}

// PreguntaCambios puts the changes notice in front of a question; its full text is pinned below.
const std::string kCambiosAnalisis = PreguntaCambios(kPreguntaVerAnalisis);

TEST(ComprobacionesA, Analisis) {
  // A counter of "0" with bets gives the not-generated error. Imported bets with a counter of "0"
  // still reach the service.
  const CasoComprobacion casos[] = {
      {"sin apuestas", 0, 0, "0", true, {}, {}, {std::string(kErrorTotalesCero)}, false},
      {"sin generar", 64, 0, "0", false, {}, {}, {std::string(kErrorSinGenerarA)}, false},
      {"importadas sin contador", 0, 5, "0", false, {}, {}, {}, true},
      {"generadas", 64, 0, "64", false, {}, {}, {}, true},
      {"cambiada y No", 64, 0, "64", true, {false}, {kCambiosAnalisis}, {}, false},
      {"cambiada y Sí", 64, 0, "64", true, {true}, {kCambiosAnalisis}, {}, true},
  };
  for (const auto& caso : casos) Comprobar(caso, &ComandosPrincipal::Analisis, "Analisis");
  EXPECT_EQ(kCambiosAnalisis, "Ha habido cambios desde la última generación,\r\n¿ DESEA VER EL ANALISIS DE TODAS FORMAS ?");
}

TEST(ComprobacionesA, Garantias) {
  const std::string cambios = PreguntaCambios(kPreguntaVerGarantias);
  // The pinned error text here ends with a period, unlike the one in the final-calculation table.
  const CasoComprobacion casos[] = {
      {"sin generar", 64, 0, "0", true, {}, {}, {"ERROR: No hay apuestas generadas."}, false},
      {"cambiada y Sí", 64, 0, "64", true, {true}, {cambios}, {}, true},
  };
  for (const auto& caso : casos) Comprobar(caso, &ComandosPrincipal::Garantias, "Garantias");
}

TEST(ComprobacionesB, CalculoDefinitivo) {
  const std::string cambios = PreguntaCambios(kPreguntaContinuar);
  const std::string millones(kPreguntaMasDeTresMillones);
  // 16'777'216 = 16^6, every result in all six matches. The three-million question comes first,
  // and a No there stops before the changes question. Exactly 3.000.000 asks nothing.
  const CasoComprobacion casos[] = {
      {"sin apuestas", 0, 0, "0", false, {}, {}, {"ERROR: Apuestas TOTALES igual a 0."}, false},
      {"sin generar", 64, 0, "0", true, {}, {}, {"ERROR: No hay apuestas generadas"}, false},
      {"tres millones justos", 16'777'216, 0, "3.000.000", false, {}, {}, {}, true},
      {"más de tres millones y No", 16'777'216, 0, "3.000.001", true, {false}, {millones}, {}, false},
      {"más de tres millones, Sí y cambios No", 16'777'216, 0, "3.000.001", true, {true, false}, {millones, cambios}, {}, false},
      {"más de tres millones, Sí y Sí", 16'777'216, 0, "3.000.001", true, {true, true}, {millones, cambios}, {}, true},
  };
  for (const auto& caso : casos) Comprobar(caso, &ComandosPrincipal::CalculoDefinitivo, "GuardarApuestas");
}

TEST(ComprobacionesC, Escrutinio) {
  const std::string cambios = PreguntaCambios(kPreguntaVerEscrutinio);
  // Scrutiny runs even with no bets, but still asks when the combination has changed.
  const CasoComprobacion casos[] = {
      {"sin apuestas: el escrutinio puede abrir su fichero", 0, 0, "0", true, {}, {}, {}, true},
      {"generadas sin cambios", 64, 0, "64", false, {}, {}, {}, true},
      {"cambiada y No", 64, 0, "64", true, {false}, {cambios}, {}, false},
      {"cambiada y Sí", 64, 0, "64", true, {true}, {cambios}, {}, true},
  };
  for (const auto& caso : casos) Comprobar(caso, &ComandosPrincipal::Escrutinio, "Escrutinio");
}

TEST_F(Comandos, LasOrdenesPasanElNumeroDeApuestasFinales) {
  comandos.Arrancar();
  BaseCalculada(2);
  // The text "1.234" is read as 1234 and handed to saving and scrutiny, and it also becomes
  // TotalFinales.
  c.contadores.lblApuestasReduccion = "1.234";
  comandos.CalculoDefinitivo();
  comandos.Escrutinio();
  EXPECT_EQ(servicios.guardadas, std::vector<std::int32_t>{1234});
  EXPECT_EQ(servicios.escrutadas, std::vector<std::int32_t>{1234});
  EXPECT_EQ(c.apuestas.TotalFinales, 1234);
  comandos.SistemasPropios();
  comandos.CalculoPrueba();
  EXPECT_EQ(servicios.llamadas, (std::vector<std::string>{"GuardarApuestas", "Escrutinio", "SistemasPropios", "Calcular"}));
  EXPECT_TRUE(ui.preguntas.empty());
}

TEST_F(Comandos, CalculoDefinitivoTrasImportarGuardaSinCalcularNiPreguntar) {
  comandos.Arrancar();
  servicios.importar = [&] {
    c.apuestas.TotalImportadas = 3;
    c.contadores.lblApuIniciales = c.contadores.lblApuCondicionadas = c.contadores.lblApuestasReduccion = "3";
    c.cambiadaDesdeGeneracion = false;
  };
  comandos.ElegirTipo(2);
  // After an import that leaves no pending changes, final calculation goes straight to saving,
  // with no calculation and no question.
  comandos.CalculoDefinitivo();
  EXPECT_EQ(servicios.llamadas, (std::vector<std::string>{"Importar", "GuardarApuestas"}));
  EXPECT_EQ(servicios.guardadas, std::vector<std::int32_t>{3});
  EXPECT_TRUE(ui.preguntas.empty());
}

TEST_F(Comandos, ListaDeFiltros) {
  struct : PantallasFiltros {
    void MostrarFiltro(FilaFiltro fila) override { abiertas.push_back(IndiceFila(fila)); }
    void MostrarReduccion() override { abiertas.push_back(9); }
    std::vector<int> abiertas;
  } pantallas;
  comandos.Arrancar();
  const std::string inicial = c.lstFiltros.Texto(FilaFiltro::Reduccion);
  // Index -1 is no selected row and is ignored; 9 is the reduction row.
  comandos.AlternarFiltro(-1);
  comandos.AlternarFiltro(9);
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::Reduccion), "Sí" + inicial.substr(2));
  comandos.AlternarFiltro(9);
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::Reduccion), inicial);
  // Toggling filter rows does not mark the combination unsaved.
  EXPECT_TRUE(c.guardadaXML);

  comandos.DobleClicFiltros(-1, pantallas);
  // A double click marks the combination unsaved even with no row selected, yet opens no screen.
  EXPECT_FALSE(c.guardadaXML);
  EXPECT_TRUE(pantallas.abiertas.empty());
  c.reduccion.Tipo = 3;
  // Opening the reduction screen rewrites its row from Tipo 3 as "al 3"; row 6 opens the Rangos
  // screen.
  comandos.DobleClicFiltros(9, pantallas);
  comandos.DobleClicFiltros(6, pantallas);
  EXPECT_EQ(pantallas.abiertas, (std::vector<int>{9, 6}));
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::Reduccion), "No   Reducción         al 3");
}

TEST(Bloqueo, ListaExactaYDesbloqueoSegunElTipo) {
  const auto& controles = ControlesBloqueo();
  // 4 + 14 + 3 + 12 + 8 = 41 names, each checked below to appear exactly once.
  EXPECT_EQ(controles.size(), 4u + 14u + 3u + 12u + 8u);
  for (const char* nombre : {"menuArchivo", "menuDesarrollos", "menuUtilidades", "menuAyuda", "lblMenu_0", "imgIco_6",
                             "lstFiltros", "cboTipoCombinacion", "picBanner2", "txtPartido_0", "txtPartido_11",
                             "cmdSwitch", "cmdCargarJornada", "picBASEporRESULTADOS", "picBASEporPRONOSTICO",
                             "cboNumeroJornada", "cboTemporada", "imgINIPronostico", "imgALLPronostico"}) {
    EXPECT_EQ(std::count(controles.begin(), controles.end(), nombre), 1) << nombre;
  }

  EstadoPrincipal estado;
  estado.Bloquear();
  for (const auto& control : controles) EXPECT_FALSE(estado.Habilitado(control)) << control;

  estado.Desbloquear(TipoCombinacion::DesdeArchivo);
  for (const auto& control : controles) {
    // From a file, only the switch and the by-results picture stay off after unlocking.
    const bool apagado = control == "cmdSwitch" || control == "picBASEporRESULTADOS";
    EXPECT_EQ(estado.Habilitado(control), !apagado) << control;
  }
  estado.Bloquear();
  estado.Desbloquear(TipoCombinacion::PronosticoAleatorio);
  // After unlocking for any other type, every control is enabled again.
  for (const auto& control : controles) EXPECT_TRUE(estado.Habilitado(control)) << control;
}

}  // namespace
}  // namespace tanteo
