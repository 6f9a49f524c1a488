/*
 * Tests ImportarFicheroApuestas with a fixture combination, a scripted interface that picks the
 * file and a recording progress object. A successful import puts the file's bets into the
 * imported, final and conditioned tables and rebuilds the result frequencies and the base
 * selection from them. It also writes the counters as text with dot thousands separators. An
 * optional callback and the progress yields expose the order of events: the name is shown before
 * reading, and a TTO limit warning comes before the first yield. Cancelled and broken imports are
 * checked for what they leave unchanged or clear.
 */
#include "formats/importar_apuestas.h"

#include <gtest/gtest.h>

#include <functional>

#include "ayudas_ficheros.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/progreso_registrado.h"
#include "formats/ficheros_apuestas.h"

namespace tanteo {
namespace {

using pruebas::Compactas;
using pruebas::InteraccionGuionizada;
using Lista = std::vector<std::string>;

class Importacion : public ::testing::Test {
 protected:
  // Writes the bytes under the given name in the temporary folder and scripts the dialog to pick
  // it, so each call is one complete import.
  FicheroImportado Importar(const std::string& nombre, const std::string& bytes) {
    const auto ruta = dir / nombre;
    pruebas::EscribirBytes(ruta, bytes);
    ui.ElegirFichero(ruta.string());
    return ImportarFicheroApuestas(c, ui, progreso);
  }

  pruebas::CarpetaTemporal dir;
  Combinacion c;
  InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
};

TEST_F(Importacion, LasApuestasDelFicheroSonLasFinalesYLaBase) {
  // Set beforehand so the test can see a successful import clear it.
  c.cambiadaDesdeGeneracion = true;
  c.AlternarResultado(3, 16);  // cleared by the import: 0-0 is the only result of match 3 in the file
  const Lista apuestas = {"000102M0MM11", "100000000000", "000102M0MM11"};
  const FicheroImportado f = Importar("semana.txt", "000102M0MM11\r\n100000000000\r\n000102M0MM11\r\n");

  ASSERT_EQ(ui.dialogos.size(), 1u);
  EXPECT_EQ(ui.dialogos[0].titulo, "Abrir Fichero");
  EXPECT_EQ(ui.dialogos[0].filtro, kFiltroAbrirApuestas);
  EXPECT_EQ(ui.dialogos[0].filtroInicial, 2);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_TRUE(f.importado);
  EXPECT_EQ(f.nombre, "semana.txt");
  EXPECT_EQ(f.ruta, (dir / "semana.txt").string());

  const AlmacenApuestas& a = c.apuestas;
  EXPECT_EQ(a.TotalImportadas, 3);
  // TotalApuestas stays 0, because the import fills the imported total and not this one.
  EXPECT_EQ(a.TotalApuestas, 0);
  EXPECT_EQ(Compactas(a.ApuestasImportadas, 3), apuestas);
  EXPECT_EQ(Compactas(a.ApuestasFinales, 3), apuestas);
  EXPECT_EQ(Compactas(a.ApuestasCondicionadas, 3), apuestas);
  EXPECT_EQ(a.FrecuenciaResultados[1][1], 2);  // 0-0 in match 1
  EXPECT_EQ(a.FrecuenciaResultados[5][1], 1);  // 1-0 in match 1
  // Frequencies are indexed [result][match]. Match 3 holds "02" in two bets and "00" in one, hence
  // the counts 2 and 1.
  EXPECT_EQ(a.FrecuenciaResultados[3][3], 2);
  EXPECT_EQ(a.FrecuenciaResultados[1][3], 1);
  // Checked over every result of matches 1 and 3, the base keeps just the results that occur in
  // the file for each match.
  for (int r = 1; r <= kResultados; ++r) {
    EXPECT_EQ(c.base.ResultadoSeleccionado(1, r), r == 1 || r == 5) << r;
    EXPECT_EQ(c.base.ResultadoSeleccionado(3, r), r == 1 || r == 3) << r;
  }
  // All three counters show the imported count as text.
  EXPECT_EQ(c.contadores.lblApuIniciales, "3");
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "3");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "3");
  EXPECT_FALSE(c.cambiadaDesdeGeneracion);
}

// Records the first counter each time the interface gets its turn.
class ProgresoContador : public pruebas::ProgresoRegistrado {
 public:
  explicit ProgresoContador(const Contadores& contadores) : contadores_(contadores) {}
  // Calls the base first so the yield count still grows, then samples the counter as it stands at
  // that yield.
  void Ceder() override {
    ProgresoRegistrado::Ceder();
    vistos.push_back(contadores_.lblApuIniciales);
  }
  std::vector<std::string> vistos;

 private:
  const Contadores& contadores_;
};

TEST_F(Importacion, CadaCincoMilApuestasMuestraLaCuentaYCede) {
  std::string contenido;
  for (int i = 0; i < 12'000; ++i) contenido += "111111111111\r\n";
  pruebas::EscribirBytes(dir / "a.txt", contenido);
  ui.ElegirFichero((dir / "a.txt").string());
  ProgresoContador visto(c.contadores);
  ASSERT_TRUE(ImportarFicheroApuestas(c, ui, visto).importado);
  // 12,000 lines give yields at 5,000 and 10,000 only. The counter is already updated at each
  // yield and uses a dot as the thousands separator.
  EXPECT_EQ(visto.vistos, (Lista{"5.000", "10.000"}));
  EXPECT_EQ(c.contadores.lblApuIniciales, "12.000");
}

// The order of the import: the file's name shown, then (a TTO count above the limit) the
// warning, then the bets read, then what the reading found.
TEST_F(Importacion, ElNombreAntesDeLeerYElAvisoDelLimiteAntesDeLasApuestas) {
  std::vector<std::string> registros = {"x", "16777217"};
  // 5001 records let the reader reach the 5,000-bet yield once before the file runs out, far short
  // of the capped count.
  for (int i = 0; i < 5001; ++i) registros.push_back("11,11,11,11,11,11");
  pruebas::EscribirBytes(dir / "grande.TTO", pruebas::FicheroTTO(registros));
  ui.ElegirFichero((dir / "grande.TTO").string());

  std::vector<std::string> sucesos;
  struct Vigia : pruebas::ProgresoRegistrado {
    std::function<void()> alCeder;
    // Overrides the base Ceder, so only the event is recorded.
    void Ceder() override { alCeder(); }
  } vigia;
  vigia.alCeder = [&] { sucesos.push_back("cede " + std::to_string(ui.mensajes.size())); };
  // The extra callback runs once the file is chosen. It sees zero messages, so the name is shown
  // before any reading warning.
  const FicheroImportado f = ImportarFicheroApuestas(c, ui, vigia, [&](const FicheroImportado& elegido) {
    sucesos.push_back("muestra " + elegido.nombre + " " + std::to_string(ui.mensajes.size()));
  });
  EXPECT_FALSE(f.importado);  // the file ends long before 16,777,216 bets
  // There is a single yield, with one message already shown, so the limit warning precedes the
  // bets and the import error follows the failed read.
  EXPECT_EQ(sucesos, (Lista{"muestra grande.TTO 0", "cede 1"}));
  EXPECT_EQ(ui.Textos(), (Lista{std::string(kAvisoLimiteApuestas),
                                ErrorImportarFichero("El fichero termina antes de lo esperado")}));
}

TEST_F(Importacion, SinFicheroNoCambiaNada) {
  // A prior selection shows that a cancelled dialog leaves the base untouched, and
  // cambiadaDesdeGeneracion stays true.
  c.AlternarResultado(1, 1);
  ui.CancelarDialogo();
  const FicheroImportado f = ImportarFicheroApuestas(c, ui, progreso);
  EXPECT_FALSE(f.elegido);
  EXPECT_TRUE(c.base.ResultadoSeleccionado(1, 1));
  EXPECT_EQ(c.contadores.lblApuIniciales, "0");
  EXPECT_TRUE(c.cambiadaDesdeGeneracion);
  EXPECT_TRUE(ui.mensajes.empty());
}

TEST_F(Importacion, AvisosDeCaracteresYDeCeroApuestas) {
  // The separated line is too short to make a bet. The second line has unknown characters but
  // still counts as one bet and brings the warning.
  Importar("a.txt", "0-0 0-1\r\nXX0000000000\r\n");
  EXPECT_EQ(ui.Textos(), Lista{std::string(kAvisoCaracteresDesconocidos)});
  EXPECT_EQ(c.apuestas.TotalImportadas, 1);

  ui.mensajes.clear();
  // A four-character line makes no bet. Reading zero bets still counts as imported and shows only
  // the zero-bets warning.
  const FicheroImportado f = Importar("b.txt", "0001\r\n");
  EXPECT_TRUE(f.importado);
  EXPECT_EQ(ui.Textos(), Lista{std::string(kAvisoCeroApuestas)});
  EXPECT_EQ(c.apuestas.TotalImportadas, 0);
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
}

TEST_F(Importacion, UnFicheroRotoNoImportaNada) {
  Importar("bien.txt", "111111111111\r\n");
  ASSERT_EQ(c.apuestas.TotalImportadas, 1);
  c.cambiadaDesdeGeneracion = true;

  // The count "tres" is not a number, so the read fails. The earlier import's bets, frequencies
  // and counters are cleared, while cambiadaDesdeGeneracion keeps its true value.
  const FicheroImportado f = Importar("roto.TTO", pruebas::FicheroTTO({"x", "tres"}));
  EXPECT_TRUE(f.elegido);
  EXPECT_FALSE(f.importado);
  EXPECT_EQ(f.nombre, "roto.TTO");
  ASSERT_EQ(ui.mensajes.size(), 1u);
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Error);
  EXPECT_EQ(ui.mensajes[0].texto, ErrorImportarFichero("El número de apuestas del fichero no es válido"));
  EXPECT_EQ(c.apuestas.TotalImportadas, 0);
  EXPECT_TRUE(c.apuestas.ApuestasImportadas.Vacia());
  EXPECT_EQ(c.apuestas.FrecuenciaResultados, TablaFrecuencias{});
  EXPECT_EQ(c.contadores.lblApuIniciales, "0");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
  EXPECT_TRUE(c.cambiadaDesdeGeneracion);
}

}  // namespace
}  // namespace tanteo
