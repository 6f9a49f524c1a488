/*
 * Tests the ticket viewer. A TXT file of bets is opened and shown six bets (columns) to a ticket;
 * navigation moves between tickets while labels show the ticket number and each column's cells.
 * Visor builds bets from the numbers i x 4099, writes them as a file and opens it in its
 * constructor.
 */
#include "utilities/visualizar_archivo.h"

#include <gtest/gtest.h>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/progreso_registrado.h"
#include "utilities/ayudas_utilidades.h"

namespace tanteo {
namespace {

struct Visor {
  explicit Visor(int apuestas) {
    std::vector<std::string> lineas;
    // Multiples of 4099 give bets that differ from one another.
    for (int i = 0; i < apuestas; ++i) lineas.push_back(ApuestaCompacta(ApuestaDeNumero(i * 4099)));
    ui.ElegirFichero(pruebas::FicheroTexto(dir / "boletos.txt", lineas).string());
    logica.Abrir(ui, progreso);
  }
  // How many columns of the ticket shown hold a bet.
  int ColumnasLlenas() const {
    const auto celdas = logica.lblColumna();
    int llenas = 0;
    // Each column has 12 cells, two signs for each of six matches, so cell c x 12 is column c's
    // first cell.
    for (int c = 0; c < kColumnasBoleto; ++c) llenas += !celdas[c * 12].empty();
    return llenas;
  }
  pruebas::CarpetaTemporal dir;
  pruebas::InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
  FrmVisualizarLogica logica;
};

TEST(Visualizar, BoletosYNavegacion) {
  struct Caso {
    int apuestas;
    std::string boleto1;
    int columnasUltimo;
  };
  // 13 bets make 3 tickets with 1 on the last; 12 make 2 full tickets; 6 make one.
  for (const Caso& caso : std::vector<Caso>{{13, "Boleto : 1/3", 1}, {12, "Boleto : 1/2", 6}, {6, "Boleto : 1/1", 6}}) {
    SCOPED_TRACE(caso.apuestas);
    Visor v(caso.apuestas);
    EXPECT_EQ(v.logica.lblApuCargadas, caso.apuestas);
    EXPECT_EQ(v.logica.lblNumeroBoleto(), caso.boleto1);
    EXPECT_FALSE(v.logica.PuedeRetroceder());
    EXPECT_EQ(v.ColumnasLlenas(), std::min(caso.apuestas, 6));
    v.logica.Ultimo();
    EXPECT_EQ(v.ColumnasLlenas(), caso.columnasUltimo);
    EXPECT_FALSE(v.logica.PuedeAvanzar());
    EXPECT_EQ(v.logica.PuedeRetroceder(), v.logica.Boletos() > 1);
    v.logica.Avanzar();  // nothing beyond the last
    EXPECT_EQ(v.logica.BoletoVisualizado, v.logica.Boletos());
    v.logica.Primero();
    EXPECT_EQ(v.logica.BoletoVisualizado, 1);
    EXPECT_EQ(v.logica.PuedeAvanzar(), caso.apuestas > 6);
    EXPECT_TRUE(v.ui.mensajes.empty());
  }
}

TEST(Visualizar, CeldasDeUnBoleto) {
  Visor v(8);
  v.logica.Avanzar();
  EXPECT_EQ(v.logica.lblNumeroBoleto(), "Boleto : 2/2");
  // Bet 7 is number 6 x 4099 = 24594, digits 0 0 6 0 1 2 in base 16: 00 00 12 00 01 02.
  const auto celdas = v.logica.lblColumna();
  const Apuesta a = ApuestaDeNumero(6 * 4099);
  for (int k = 1; k <= kPartidos; ++k) {
    // Cells 2(k - 1) and 2(k - 1) + 1 hold the home and visitor signs of match k.
    EXPECT_EQ(celdas[2 * (k - 1)], std::string(1, TextoSigno(SignoLocal(a[k - 1]))));
    EXPECT_EQ(celdas[2 * (k - 1) + 1], std::string(1, TextoSigno(SignoVisitante(a[k - 1]))));
  }
  EXPECT_EQ(celdas[2 * 2] + celdas[2 * 2 + 1] + celdas[2 * 5] + celdas[2 * 5 + 1], "1202");
  EXPECT_EQ(celdas[2 * 12], "");      // column 2 is empty on the last ticket
}

TEST(Visualizar, IrBoleto) {
  Visor v(13);
  // A ticket past the last of 3, zero and a blank are each rejected with the same message.
  for (const char* malo : {"4", "0", ""}) v.logica.IrBoleto(malo, v.ui);
  EXPECT_EQ(v.ui.Textos(), std::vector<std::string>(3, "ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y 3"));
  EXPECT_EQ(v.ui.mensajes[0].icono, Icono::Error);
  v.logica.IrBoleto("3", v.ui);
  EXPECT_EQ(v.logica.lblNumeroBoleto(), "Boleto : 3/3");
}

TEST(Visualizar, FicheroVacioOIlegible) {
  // A file of no lines still imports, with a warning that quotes 0.
  Visor v(0);
  EXPECT_EQ(v.ui.Textos(), std::vector<std::string>{"AVISO : Se han importado 0 apuestas."});
  EXPECT_FALSE(v.logica.HayBoletos());
  EXPECT_FALSE(v.logica.PuedeAvanzar());
  EXPECT_EQ(v.logica.lblNumeroBoleto(), "Boleto : 0/0");

  Visor leido(7);
  // Opening a missing file after a good load leaves the count at 0 and the cells empty.
  leido.ui.ElegirFichero((leido.dir / "no-existe.tto").string());
  EXPECT_FALSE(leido.logica.Abrir(leido.ui, leido.progreso));
  EXPECT_EQ(leido.logica.lblApuCargadas, 0);
  EXPECT_FALSE(leido.logica.HayBoletos());
  EXPECT_EQ(leido.logica.lblColumna()[0], "");
  ASSERT_EQ(leido.ui.mensajes.size(), 1u);
  EXPECT_EQ(leido.ui.mensajes[0].texto.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u);
}

}  // namespace
}  // namespace tanteo
