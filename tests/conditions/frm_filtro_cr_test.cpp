/*
 * Tests the coefficient-of-return filter form, which edits two percentage blocks per team and sign
 * (played and real) and 500 range checkboxes and offers a winning-column calculator and the
 * analysis. Opening activates the filter row. Volver checks each block on its own: a block that
 * passes is stored even if the other fails, and the ranges are taken only when both pass. Choosing
 * a type loads its percentages through the percentage service.
 */
#include "conditions/frm_filtro_cr.h"

#include <gtest/gtest.h>

#include "fakes/interaccion_guionizada.h"
#include "fakes/servicio_porcentajes_falso.h"

namespace tanteo {
namespace {

using pruebas::InteraccionGuionizada;

class FrmFiltroCRPrueba : public ::testing::Test {
 protected:
  // Each call builds a fresh form over the fixture's filter, list, teams, messages and service.
  FrmFiltroCR Abrir() { return FrmFiltroCR(filtro, lista, equipos, interaccion, servicio); }
  // 25 for each of the four signs makes every team sum exactly 100, which passes the block checks.
  static void Cuartos(BloqueConTipos& bloque) {
    for (int t = 1; t <= kEquipos; ++t) {
      for (int s = 0; s < kSignos; ++s) bloque.Escribir(t, s, "25");
    }
  }

  FiltroCR filtro;
  ListaFiltros lista;
  std::array<std::string, kEquipos> equipos{};
  InteraccionGuionizada interaccion;
  pruebas::ServicioPorcentajesFalso servicio;
};

TEST_F(FrmFiltroCRPrueba, Apertura) {
  // Preset ranges show as ticked, and stored reals show with a decimal comma.
  filtro.RangosCR[10] = filtro.RangosCR[499] = 1;
  filtro.PorcentajesReales(2, 3) = 37.5;
  const FrmFiltroCR frm = Abrir();
  EXPECT_TRUE(lista.Activa(FilaFiltro::CoeRentabilidad));
  EXPECT_TRUE(frm.RechazaCierreDelMarco());
  EXPECT_TRUE(frm.Seleccionado(10));
  EXPECT_TRUE(frm.Seleccionado(499));
  EXPECT_FALSE(frm.Seleccionado(11));
  EXPECT_EQ(frm.Reales().Bloque()(2, 3), "37,5");
  EXPECT_EQ(frm.Apostados().Items().size(), 6u);  // the played side has the 80/20 blend
  EXPECT_EQ(frm.Reales().Items().size(), 5u);
  // FilaCR writes a range index in tenths with one decimal: 15 becomes "1,5".
  EXPECT_EQ(FrmFiltroCR::FilaCR(0), "0,0");
  EXPECT_EQ(FrmFiltroCR::FilaCR(15), "1,5");
  EXPECT_EQ(FrmFiltroCR::FilaCR(499), "49,9");
}

TEST_F(FrmFiltroCRPrueba, TiposDeCadaBloque) {
  FrmFiltroCR frm = Abrir();
  lista.Desactivar(FilaFiltro::CoeRentabilidad);
  // Real type 3 asks the service once, for JugadosEstadisto. The reals come back as 25 while the
  // played block stays 0, and the choice activates the row.
  frm.ElegirTipoReales(3);
  EXPECT_EQ(servicio.pedidos, std::vector<TipoPorcentajes>{TipoPorcentajes::JugadosEstadisto});
  EXPECT_EQ(frm.Reales().Bloque()(5, 1), "25");
  EXPECT_EQ(frm.Apostados().Bloque()(5, 1), "0");
  EXPECT_TRUE(lista.Activa(FilaFiltro::CoeRentabilidad));
  lista.Desactivar(FilaFiltro::CoeRentabilidad);
  // Ticking a range also activates the row.
  frm.ClicCR(7, true);
  EXPECT_TRUE(lista.Activa(FilaFiltro::CoeRentabilidad));
}

TEST_F(FrmFiltroCRPrueba, AceptarConLasPalabrasDeCadaBloque) {
  FrmFiltroCR frm = Abrir();
  frm.ClicCR(12, true);
  // A blank played cell fails Volver, and the message names the team.
  frm.Apostados().Escribir(1, 0, "");
  EXPECT_FALSE(frm.PulsarVolver());
  EXPECT_EQ(interaccion.Textos().back(), "ERROR EN EQUIPO 1: ALGUN % APOSTADO ESTA EN BLANCO");

  // The played block passes (with its warning) and is stored; the real one fails and
  // keeps its stored table, and the ranges are not taken.
  frm.Apostados().Escribir(1, 0, "99,5");
  Cuartos(frm.Reales());
  // Team 2's reals sum to 26 + 3 × 25 = 101, above 100.
  frm.Reales().Escribir(2, 0, "26");
  // Set in the stored table to show that the failing real block does not overwrite it.
  filtro.PorcentajesReales(9, 0) = 1;
  EXPECT_FALSE(frm.PulsarVolver());
  const std::vector<std::string> todos = interaccion.Textos();
  const std::vector<std::string> textos(todos.begin() + 1, todos.end());
  // The warning lists every team whose played sum is under 100 together with that sum. Only team 1
  // was written, so the others show 0.
  EXPECT_EQ(textos, (std::vector<std::string>{
                        "AVISO: HAY EQUIPOS QUE SU SUMA DE % APOSTADOS ES MENOR DE 100 Y ESTO PUEDE PROVOCAR QUE EL "
                        "CALCULO NO SEA CORRECTO, % EN EQUIPOS: 1(99,5), 2(0), 3(0), 4(0), 5(0), 6(0), 7(0), 8(0), "
                        "9(0), 10(0), 11(0), 12(0)",
                        "ERROR EN EQUIPO 2: LA SUMA DE LOS CUATRO % REALES NO PUEDE EXCEDER DE 100"}));
  EXPECT_EQ(filtro.PorcentajesApostados(1, 0), 99.5);
  EXPECT_EQ(filtro.PorcentajesReales(9, 0), 1);
  EXPECT_EQ(filtro.RangosCR[12], 0);

  // Back to 25, team 2 sums to 100: both blocks pass, the reals are stored and range 12 is taken.
  frm.Reales().Escribir(2, 0, "25");
  EXPECT_TRUE(frm.PulsarVolver());
  EXPECT_EQ(filtro.PorcentajesReales(9, 0), 25);
  EXPECT_EQ(filtro.RangosCR[12], 1);
}

TEST_F(FrmFiltroCRPrueba, CoeficienteDeUnaColumna) {
  FrmFiltroCR frm = Abrir();
  Cuartos(frm.Apostados());
  Cuartos(frm.Reales());
  // The home team of match 1 is 2.3 times likelier to score one goal than the public thinks.
  frm.Reales().Escribir(1, 0, "25");
  frm.Reales().Escribir(1, 1, "57,5");
  frm.Reales().Escribir(1, 2, "12,5");
  frm.Reales().Escribir(1, 3, "5");
  frm.PulsarCalcularColumnaGanadora();
  // With the first list at its default, the result is 25 / 25 = 1, printed without decimals. Item
  // 1 gives 57,5 / 25 = 2,3 and item 3 gives 5 / 25 = 0,2.
  frm.cboGanadora().Elegir(0, 1);
  frm.PulsarCalcularColumnaGanadora();
  frm.cboGanadora().Elegir(0, 3);
  frm.PulsarCalcularColumnaGanadora();
  EXPECT_EQ(interaccion.Textos(), (std::vector<std::string>{"CR PARA LA COLUMNA ACTUAL: 1", "CR PARA LA COLUMNA ACTUAL: 2,3",
                                                             "CR PARA LA COLUMNA ACTUAL: 0,2"}));
  // A played probability that rounds to 0 at 20 decimals.
  for (int t = 1; t <= kEquipos; ++t) frm.Apostados().Escribir(t, 0, "0,0001");
  frm.cboGanadora().Elegir(0, 0);
  frm.PulsarCalcularColumnaGanadora();
  EXPECT_EQ(interaccion.Textos().back(), "CR PARA LA COLUMNA ACTUAL: 0");
}

TEST_F(FrmFiltroCRPrueba, VerAnalisisSoloConApuestas) {
  FrmFiltroCR frm = Abrir();
  Cuartos(frm.Apostados());
  Cuartos(frm.Reales());
  struct Caso {
    std::int32_t total, importadas;
    std::string reduccion;
    bool abre;
  };
  // A developed total alone does not open the analysis. It needs a reduction text other than "0"
  // or some imported bets.
  const Caso casos[] = {
      {0, 0, "0", false}, {4096, 0, "0", false}, {4096, 0, "1.024", true}, {0, 30, "0", true},
  };
  for (const Caso& c : casos) {
    InteraccionGuionizada mensajes;
    FrmFiltroCR f(filtro, lista, equipos, mensajes, servicio);
    Cuartos(f.Apostados());
    Cuartos(f.Reales());
    AlmacenApuestas a;
    a.TotalApuestas = c.total;
    a.TotalImportadas = c.importadas;
    EXPECT_EQ(f.PulsarVerAnalisis(a, c.reduccion), c.abre);
    EXPECT_EQ(mensajes.Textos(), c.abre ? std::vector<std::string>{} : std::vector<std::string>{std::string(kErrorSinApuestasCR)});
  }
  // A block that fails its check stops before the bets are looked at.
  frm.Reales().Escribir(4, 1, "");
  AlmacenApuestas a;
  // The blank real cell is reported first, so the empty store is never looked at.
  EXPECT_FALSE(frm.PulsarVerAnalisis(a, "0"));
  EXPECT_EQ(interaccion.Textos(), std::vector<std::string>{"ERROR EN EQUIPO 4: ALGUN % REAL ESTA EN BLANCO"});
}

}  // namespace
}  // namespace tanteo
