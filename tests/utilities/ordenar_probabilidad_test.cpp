/*
 * Tests sorting a loaded bets file by probability and saving a range of its positions as a TTO
 * file. Each bet's probability is the product of its teams' box percentages. Banco fills every
 * team's boxes, writes the given lines as a TXT file and opens it in its constructor. Each test
 * then only chooses the order and the range, and reads back the saved bets.
 */
#include "utilities/ordenar_probabilidad.h"

#include <gtest/gtest.h>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/progreso_registrado.h"
#include "utilities/ayudas_utilidades.h"

namespace tanteo {
namespace {

// With the default boxes 40/30/20/10, kCeros scores 40 on every team and kMas 10.
const std::string kUnos = "111111111111", kCeros = "000000000000", kMas = "MMMMMMMMMMMM";

struct Banco {
  explicit Banco(const std::vector<std::string>& lineas, const std::array<std::string, kSignos>& cajas = {"40", "30", "20", "10"}) {
    for (int t = 1; t <= kEquipos; ++t) {
      for (int s = 0; s < kSignos; ++s) logica.bloque(t, s) = cajas[s];
    }
    ui.ElegirFichero(pruebas::FicheroTexto(dir / "apuestas.txt", lineas).string());
    logica.Abrir(ui, progreso);
  }
  // Sorts and saves positions a..b; the bets written.
  std::vector<std::string> Guardar(int orden, const std::string& a, const std::string& b) {
    logica.cboTipoOrdenacion = orden;
    logica.txtNumeroInicial = a;
    logica.txtNumeroFinal = b;
    ui.ElegirFichero((dir / "ordenado").string());
    // On refusal a marker comes back, so any comparison with expected bets fails visibly.
    if (!logica.Calcular("Sin guardar.xml", tipoProbabilidad, ui, progreso)) return {"<nada escrito>"};
    return pruebas::ApuestasTTO(dir / "ordenado.TTO");
  }
  pruebas::CarpetaTemporal dir;
  pruebas::InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
  FrmOrdenarProbabilidadLogica logica;
  // Calcular writes the order it used here.
  std::int16_t tipoProbabilidad = 0;
};

TEST(OrdenarProbabilidad, ElMasYElMenosProbable) {
  Banco b({kUnos, kCeros, kMas});
  // Order 0 puts the most probable bet first.
  EXPECT_EQ(b.Guardar(0, "1", "1"), std::vector<std::string>{kCeros});
  EXPECT_EQ(b.tipoProbabilidad, 0);
  EXPECT_EQ(b.Guardar(1, "1", "1"), std::vector<std::string>{kMas});
  EXPECT_EQ(b.tipoProbabilidad, 1);
  // Order 1 runs from least to most probable, so positions 2..3 are kUnos then kCeros.
  EXPECT_EQ(b.Guardar(1, "2", "3"), (std::vector<std::string>{kUnos, kCeros}));
  EXPECT_EQ(pruebas::RegistrosCabecera(b.dir / "ordenado.TTO"), (std::vector<std::string>{"probabilidad", "2"}));
  EXPECT_EQ(b.ui.Textos().back(), "AVISO : Se han guardado 2 apuestas correctamente");
  EXPECT_EQ(b.ui.dialogos.back().nombreInicial, "Sin guardar.TTO");
}

TEST(OrdenarProbabilidad, RepetidasJuntasYFicheroEntero) {
  Banco b({kUnos, kCeros, kUnos, kMas, kUnos});
  // Equal bets stay next to one another in the sorted output.
  EXPECT_EQ(b.Guardar(0, "1", "5"), (std::vector<std::string>{kCeros, kUnos, kUnos, kUnos, kMas}));
  EXPECT_EQ(pruebas::RegistrosCabecera(b.dir / "ordenado.TTO")[1], "5");
}

// A result of percentage 0 leaves its match out of the product instead of zeroing it.
TEST(OrdenarProbabilidad, FactoresPositivos) {
  Banco b({kCeros, "1111111111MM"}, {"0", "50", "50", "0"});
  // 00 scores nothing anywhere (all six factors left out: 1); the other 0,25^5 x (left out).
  EXPECT_EQ(b.Guardar(0, "1", "2"), (std::vector<std::string>{kCeros, "1111111111MM"}));
}

TEST(OrdenarProbabilidad, CajasACeroAvisanYConservanTodas) {
  // With every box at zero, every factor is left out, so the bets tie and all three are kept.
  Banco b({kUnos, kCeros, kMas}, {"0", "0", "0", "0"});
  const auto guardadas = b.Guardar(0, "1", "3");
  EXPECT_EQ(guardadas.size(), 3u);
  // The warning comes first, then a second message.
  ASSERT_EQ(b.ui.mensajes.size(), 2u);
  EXPECT_EQ(b.ui.mensajes[0].icono, Icono::Aviso);
  EXPECT_NE(b.ui.mensajes[0].texto.find("12"), std::string::npos);
}

TEST(OrdenarProbabilidad, ComprobacionesEnOrden) {
  struct Caso {
    std::vector<std::string> lineas;
    std::string a, b;
    std::string error;
  };
  // Cases: an empty file, a blank start, an end past the file's 1 bet, and a blank end below the
  // start.
  const std::vector<Caso> casos = {
      {{}, "1", "1", "ERROR : No hay cargado ningún fichero o el fichero cargado tiene 0 apuestas"},
      {{kUnos}, "", "1", "ERROR : El número de apuestas iniciales no puede ser 0"},
      {{kUnos}, "1", "2", "ERROR : El número de apuestas finales es mayor que el número de apuestas del fichero cargado"},
      {{kUnos}, "1", "", "ERROR : El número de apuestas finales pedido es menor que el número de apuestas iniciales pedido"},
  };
  for (const Caso& caso : casos) {
    Banco b(caso.lineas);
    // Clears the import message left by the constructor's Abrir.
    b.ui.mensajes.clear();
    b.logica.txtNumeroInicial = caso.a;
    b.logica.txtNumeroFinal = caso.b;
    b.logica.cboTipoOrdenacion = 1;
    EXPECT_FALSE(b.logica.Calcular("x", b.tipoProbabilidad, b.ui, b.progreso));
    EXPECT_EQ(b.ui.Textos(), std::vector<std::string>{caso.error});
    EXPECT_EQ(b.tipoProbabilidad, 0);  // the order is written only once the positions pass
  }
}

}  // namespace
}  // namespace tanteo
