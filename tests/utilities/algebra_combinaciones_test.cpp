/*
 * Tests FrmAlgebraLogica directly, with no screen. Escenario bundles a temporary folder, a
 * scripted interaction and a recorded progress: the interaction answers file dialogs from a queue
 * and records messages and dialogs. Cargar queues a text file and opens it into a slot. Calcular
 * queues the save name, runs the chosen operation and reads back the bets of the .TTO written.
 * Each dialog answer must be queued before the call that shows that dialog, and slots are numbered
 * from 1 while ficheros is indexed from 0.
 */
#include "utilities/algebra_combinaciones.h"

#include <gtest/gtest.h>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/progreso_registrado.h"
#include "utilities/ayudas_utilidades.h"

namespace tanteo {
namespace {

using pruebas::ApuestasTTO;
using pruebas::FicheroTexto;

// Bet numbers A < B < C.
const std::string A = "000000000001";
const std::string B = "000000000102";
const std::string C = "MM0000000000";

struct Escenario {
  pruebas::CarpetaTemporal dir;
  pruebas::InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
  FrmAlgebraLogica logica;

  void Cargar(int ranura, const std::vector<std::string>& lineas) {
    const auto ruta = FicheroTexto(dir / ("f" + std::to_string(ranura) + ".txt"), lineas);
    ui.ElegirFichero(ruta.string());
    // ASSERT_TRUE inside a void helper ends only this helper, so a failed open does not by itself
    // stop the calling test.
    ASSERT_TRUE(logica.Abrir(ranura, ui, progreso));
  }
  // Runs the operation and saves under `nombre`; the bets written.
  std::vector<std::string> Calcular(const std::string& nombre = "salida") {
    ui.ElegirFichero((dir / nombre).string());
    // A failed calculation returns a marker list, so the comparison fails visibly instead of
    // reading a file that may not exist.
    if (!logica.Calcular(ui, progreso)) return {"<nada escrito>"};
    return ApuestasTTO(dir / (nombre + ".TTO"));
  }
};

TEST(Algebra, LasCincoOperacionesSobreAByBCon) {
  struct Caso {
    OperacionAlgebra operacion;
    bool descendente;
    std::vector<std::string> esperadas;
    std::string lineas;
  };
  // File 1 holds A, B, B and file 2 holds B, C: the intersection keeps B, the difference keeps A,
  // and sorting reads file 1 only and keeps B once.
  const std::vector<Caso> casos = {
      {OperacionAlgebra::SumaConRepetidas, false, {A, B, B, C},
       "Proceso de SUMA de sistemas terminado CORRECTAMENTE\r\nNº Apuestas Totales: 4\r\n"},
      {OperacionAlgebra::SumaSinRepetidas, false, {A, B, C},
       "Proceso de SUMA de sistemas (quitando repetidas) terminado CORRECTAMENTE\r\nNº Apuestas Totales: 3\r\n"},
      {OperacionAlgebra::Interseccion, false, {B},
       "Proceso de INTERSECCION de sistemas (coger comunes) terminado CORRECTAMENTE\r\nNº Apuestas COMUNES: 1\r\n"},
      {OperacionAlgebra::Resta, false, {A},
       "Proceso de RESTA de ficheros (fichero 1 - fichero 2) terminado CORRECTAMENTE\r\nNº Apuestas Totales: 1\r\n"},
      {OperacionAlgebra::Ordenar, false, {A, B},
       "Proceso de ORDENACION (ASCENDENTE) terminado CORRECTAMENTE\r\nNº Apuestas Ordenadas: 2\r\n"},
      {OperacionAlgebra::Ordenar, true, {B, A},
       "Proceso de ORDENACION (DESCENDENTE) terminado CORRECTAMENTE\r\nNº Apuestas Ordenadas: 2\r\n"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(TextoOperacionAlgebra(caso.operacion)));
    Escenario e;
    e.Cargar(1, {A, B, B});
    e.Cargar(2, {B, C});
    EXPECT_EQ(e.logica.ficheros[0].lblApuestas, 3);
    e.logica.operacion = caso.operacion;
    e.logica.descendente = caso.descendente;
    EXPECT_EQ(e.Calcular(), caso.esperadas);
    EXPECT_EQ(e.logica.txtVentanaResultados, caso.lineas);
    EXPECT_EQ(e.ui.dialogos.back().titulo, "Guardar Combinación");
    // The save dialog proposes the bet count as the file name, for example 4.TTO for the sum with
    // repeats.
    EXPECT_EQ(e.ui.dialogos.back().nombreInicial, std::to_string(caso.esperadas.size()) + ".TTO");
    // The header records the operation family "algebra" and the number of bets written.
    EXPECT_EQ(pruebas::RegistrosCabecera(e.dir / "salida.TTO"),
              (std::vector<std::string>{"algebra", std::to_string(caso.esperadas.size())}));
    EXPECT_TRUE(e.ui.mensajes.empty());
  }
}

TEST(Algebra, OrdenarQuitaRepetidasYElDescendenteVaDelMayorAlMenor) {
  Escenario e;
  // The duplicate A is kept once, and "0000000000MM" sorts between A and C in both directions.
  e.Cargar(1, {C, A, A, "0000000000MM"});
  e.logica.operacion = OperacionAlgebra::Ordenar;
  EXPECT_EQ(e.Calcular("asc"), (std::vector<std::string>{A, "0000000000MM", C}));
  e.logica.descendente = true;
  EXPECT_EQ(e.Calcular("desc"), (std::vector<std::string>{C, "0000000000MM", A}));
}

// Bets spread over many blocks of sixteen numbers, both orders, against a plain walk.
TEST(Algebra, ListaDelResultadoEnOrdenDeNumero) {
  // One counter per bet number; the marked numbers sit at both ends of the range and on each side
  // of the 15/16 block edge, with one or two copies each.
  auto resultado = std::make_unique<std::uint8_t[]>(kPosicionesAlgebra);
  const std::vector<std::pair<std::int32_t, int>> marcadas = {
      {0, 1}, {15, 2}, {16, 1}, {4095, 1}, {123456, 2}, {kEspacioApuestas - 1, 2}};
  for (auto [n, copias] : marcadas) resultado[n] = static_cast<std::uint8_t>(copias);
  std::vector<std::string> esperadas;
  for (auto [n, copias] : marcadas) {
    // Each copy yields one line, so a count of 2 lists the same bet twice in a row.
    for (int c = 0; c < copias; ++c) esperadas.push_back(ApuestaCompacta(ApuestaDeNumero(n)));
  }
  TablaApuestas lista;
  ListaResultadoAlgebra(resultado.get(), 9, false, lista);
  EXPECT_EQ(pruebas::Compactas(lista, 9), esperadas);
  // Descending order must be the exact reverse of ascending, copies included.
  std::reverse(esperadas.begin(), esperadas.end());
  ListaResultadoAlgebra(resultado.get(), 9, true, lista);
  EXPECT_EQ(pruebas::Compactas(lista, 9), esperadas);
}

TEST(Algebra, LecturaDeTexto) {
  Escenario e;
  // Separators decided by the first line and removed from every line; a pair 3-1 reads
  // as 00 and adds nothing to the file's result counts; no warning.
  e.Cargar(1, {"00,00,00,00,00,01", "00-00 00,00,01,02", "1-0 00 00 00 00 00"});
  EXPECT_EQ(e.logica.ficheros[0].lblApuestas, 3);
  // Match 1 has 00 and 10, match 5 has 00 and 01, match 6 has 01, 02 and 00, the others only 00:
  // hence 2-1-1-1-2-3.
  EXPECT_EQ(e.logica.ficheros[0].txtSignosCombinacion, "2-1-1-1-2-3");
  // The 11-character line is rejected, leaving 2 bets and one warning; the 31 pair reads as 00 and
  // adds nothing, so match 1 counts only 10, giving 1-1-1-1-2-2.
  e.Cargar(2, {"310000000001", "00000000000", "100000000102"});
  EXPECT_EQ(e.logica.ficheros[1].lblApuestas, 2);
  EXPECT_EQ(e.logica.ficheros[1].txtSignosCombinacion, "1-1-1-1-2-2");
  EXPECT_EQ(e.ui.Textos(), (std::vector<std::string>{
                               "AVISO : Se han detectado errores al importar, algunas apuestas no han sido importadas."}));
  e.logica.operacion = OperacionAlgebra::Interseccion;
  // Read as 00, the 31 line equals A, which file 1 also holds, so A is the only common bet.
  EXPECT_EQ(e.Calcular(), std::vector<std::string>{A});
  // Beside a pair read as 00, a real 00 of the same match still counts.
  e.Cargar(1, {"310000000000", "000000000001", "100000000000"});
  // Here match 1 has a real 00 besides 10, so it counts 2 even though the 31 line adds nothing.
  EXPECT_EQ(e.logica.ficheros[0].txtSignosCombinacion, "2-1-1-1-1-2");
}

TEST(Algebra, ErroresYAvisos) {
  Escenario e;
  e.logica.operacion = OperacionAlgebra::Interseccion;
  // With no file loaded, and then with file 1 only, the calculation stops with an error naming the
  // missing file.
  EXPECT_FALSE(e.logica.Calcular(e.ui, e.progreso));
  e.Cargar(1, {A});
  EXPECT_FALSE(e.logica.Calcular(e.ui, e.progreso));
  e.Cargar(2, {C});
  // A against C has no common bet: zero bets, an error-icon notice, and no save dialog.
  EXPECT_FALSE(e.logica.Calcular(e.ui, e.progreso));
  e.Cargar(2, {});
  EXPECT_EQ(e.ui.Textos(), (std::vector<std::string>{
                               "ERROR: No ha cargado el fichero 1", "ERROR: No ha cargado el fichero 2",
                               "AVISO: Se han generado 0 apuestas, no se puede guardar el fichero final",
                               "AVISO : Se han importado 0 apuestas."}));
  EXPECT_EQ(e.ui.mensajes[2].icono, Icono::Error);
  // The three recorded dialogs are the three opens; a zero-bet result never asks where to save.
  EXPECT_TRUE(e.ui.dialogos.size() == 3u);  // the three opens; no save dialog
  // Sorting needs file 1 only.
  e.logica.operacion = OperacionAlgebra::Ordenar;
  // Sorting still runs while file 2 holds zero bets.
  EXPECT_EQ(e.Calcular(), std::vector<std::string>{A});
}

TEST(Algebra, NombreDelFicheroGuardado) {
  for (const auto& [elegido, escrito] : std::vector<std::pair<std::string, std::string>>{
           {"res.final.tto", "res.final.TTO"}, {"resultado", "resultado.TTO"}}) {
    Escenario e;
    e.Cargar(1, {A});
    e.logica.operacion = OperacionAlgebra::Ordenar;
    e.ui.ElegirFichero((e.dir / elegido).string());
    ASSERT_TRUE(e.logica.Calcular(e.ui, e.progreso));
    EXPECT_EQ(ApuestasTTO(e.dir / escrito), std::vector<std::string>{A}) << elegido;
  }
}

TEST(Algebra, BorrarYFicheroQueNoSeLee) {
  Escenario e;
  e.Cargar(1, {A, B});
  e.logica.operacion = OperacionAlgebra::Ordenar;
  // Slot 1 maps to ficheros[0]; clearing it resets both its count and its file name.
  e.logica.Borrar(1);
  EXPECT_EQ(e.logica.ficheros[0].lblApuestas, 0);
  EXPECT_TRUE(e.logica.ficheros[0].txtFichero.empty());
  e.ui.ElegirFichero((e.dir / "no-existe.tto").string());
  // A missing file fails the open with exactly one error message starting with the fixed prefix,
  // and slot 1 stays empty, so the calculation then fails too.
  EXPECT_FALSE(e.logica.Abrir(1, e.ui, e.progreso));
  ASSERT_EQ(e.ui.mensajes.size(), 1u);
  EXPECT_EQ(e.ui.mensajes[0].texto.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u);
  EXPECT_FALSE(e.logica.Calcular(e.ui, e.progreso));
}

}  // namespace
}  // namespace tanteo
