/*
 * Covers FrmFiltroRANGOS, built over a FiltroRangos, a ListaFiltros, twelve team names, a scripted
 * interaction and a fake percentages service. Its list has 101 rows, 0 to 99 and "100+", each
 * showing the share of the chosen percentage of the takings for that many winners. The list
 * follows the takings box, the calculation type and the stored selection. PulsarVolver takes the
 * money and type before checking the percentages and storing the selection.
 * PulsarCalcularColumnaGanadora reports winners and prizes for one column in an information
 * message.
 */
#include "conditions/frm_filtro_rangos.h"

#include <gtest/gtest.h>

#include "fakes/interaccion_guionizada.h"
#include "fakes/servicio_porcentajes_falso.h"

namespace tanteo {
namespace {

using pruebas::InteraccionGuionizada;

class FrmFiltroRANGOSPrueba : public ::testing::Test {
 protected:
  // Builds a new form on each call; tests that need their own interaction, as the column figures
  // do, construct it directly.
  FrmFiltroRANGOS Abrir() { return FrmFiltroRANGOS(filtro, lista, equipos, interaccion, servicio); }
  // Every team 50 % for no goal and 50 % for one: each result of 0 and 1 goals is 25 %.
  static void Mitades(FrmFiltroRANGOS& frm) {
    for (int t = 1; t <= kEquipos; ++t) {
      frm.Porcentajes().Escribir(t, 0, "50");
      frm.Porcentajes().Escribir(t, 1, "50");
    }
  }

  FiltroRangos filtro;
  ListaFiltros lista;
  std::array<std::string, kEquipos> equipos{"Alba", "Brezo", "Cierzo", "Duna", "Encina", "Faro",
                                            "Gavia", "Hiedra", "Isla", "Jara", "Lince", "Mirlo"};
  InteraccionGuionizada interaccion;
  pruebas::ServicioPorcentajesFalso servicio;
};

TEST_F(FrmFiltroRANGOSPrueba, AperturaConLaListaDeRangos) {
  // Rows 3 and 100 stored as selected, and a percentage for team 4 sign 2, must show on opening.
  filtro.Rangos[3] = filtro.Rangos[100] = 1;
  filtro.Porcentajes(4, 2) = 12.5;
  ASSERT_FALSE(lista.Activa(FilaFiltro::Rangos));
  const FrmFiltroRANGOS frm = Abrir();
  EXPECT_TRUE(lista.Activa(FilaFiltro::Rangos));  // the type list set to "Manuales"
  EXPECT_TRUE(frm.RechazaCierreDelMarco());
  EXPECT_EQ(frm.txtRecaudacion(), "100000");
  EXPECT_EQ(frm.txtDestinado6(), "10");
  EXPECT_EQ(frm.txtDestinado5(), "9");
  EXPECT_EQ(frm.lblPrecioApuesta(), "1,00");
  EXPECT_EQ(frm.cboTipoCalculoAcertantes(), 0);
  EXPECT_EQ(frm.Porcentajes().Tipo(), 0);
  EXPECT_EQ(frm.Porcentajes().Bloque()(4, 2), "12,5");
  EXPECT_EQ(frm.txtPartido()[11], "Mirlo");
  for (int i = 0; i < kEquipos; ++i) EXPECT_EQ(frm.cboGanadora().Signo(i), 0);

  // 10 % of 100000 shared by k winners.
  const std::pair<int, std::string> filas[] = {
      {0, "000           10.000"}, {1, "001           10.000"}, {2, "002           5.000"},
      {3, "003           3.333"},  {99, "099           101"},   {100, "100+          100"},
  };
  // With 10 % of 100000, rows 0 and 1 both show 10.000, row 3 shows 10000 / 3 rounded to 3.333
  // with dot thousands, row 99 gives 101 and the "100+" row divides by 100.
  for (const auto& [k, texto] : filas) EXPECT_EQ(frm.lstRangos()[k], texto);
  EXPECT_TRUE(frm.Seleccionado(3));
  EXPECT_TRUE(frm.Seleccionado(100));
  EXPECT_FALSE(frm.Seleccionado(4));
  EXPECT_EQ(frm.lblNumeroRangos(), "2 Rangos seleccionados");
}

TEST_F(FrmFiltroRANGOSPrueba, LaListaSigueALosImportes) {
  FrmFiltroRANGOS frm = Abrir();
  // Type 1 uses the 9 % box: 9000 for row 0, and 9000 / 7 = 1285.7, shown as 1.286, for row 7.
  frm.ElegirTipoCalculo(1);  // "De 5": 9 % of 100000
  EXPECT_EQ(frm.lstRangos()[0], "000           9.000");
  EXPECT_EQ(frm.lstRangos()[7], "007           1.286");

  struct Caso {
    std::string escrito, mostrado, fila0;
    double recaudacion;
  };
  const Caso casos[] = {
      {"", "0,00", "000           0", 0},
      {"250000", "250.000,00", "000           22.500", 250000},
      {"1.234,5", "1.234,50", "000           111", 1234.5},
      {"12,5,0", "0,00", "000           0", 0},  // not a number
  };
  // Leaving the takings box reads dot thousands and a decimal comma, stores the value, shows it
  // with two decimals and rebuilds the list: 9 % of 250000 is 22500, and 9 % of 1234.5 is 111.1,
  // shown as 111; empty or unreadable text becomes 0.
  for (const Caso& c : casos) {
    frm.EscribirRecaudacion(c.escrito);
    frm.SalirRecaudacion();
    EXPECT_EQ(frm.txtRecaudacion(), c.mostrado) << c.escrito;
    EXPECT_EQ(filtro.Recaudacion, c.recaudacion) << c.escrito;
    EXPECT_EQ(frm.lstRangos()[0], c.fila0) << c.escrito;
  }
  // Blank money boxes count as 0 when the list is rebuilt.
  frm.EscribirDestinado5("  ");
  frm.PulsarRecalcularRangos();
  EXPECT_EQ(frm.txtDestinado5(), "0");
  EXPECT_EQ(filtro.Destinado5, 0);
}

TEST_F(FrmFiltroRANGOSPrueba, SeleccionDeRangos) {
  FrmFiltroRANGOS frm = Abrir();
  lista.Desactivar(FilaFiltro::Rangos);
  // Clicking a list row activates the filter's row; the label counts the rows selected on the
  // form.
  frm.ClicRango(5, true);
  EXPECT_TRUE(lista.Activa(FilaFiltro::Rangos));
  EXPECT_EQ(frm.lblNumeroRangos(), "1 Rangos seleccionados");
  frm.PulsarAllRangos();
  EXPECT_EQ(frm.lblNumeroRangos(), "101 Rangos seleccionados");
  frm.ClicRango(0, false);
  // Only leaving the list stores the selection, here every row but 0.
  frm.SalirRangos();
  EXPECT_EQ(filtro.Rangos[0], 0);
  EXPECT_EQ(filtro.Rangos[1], 1);
  // Clears the form's selection but not the stored one.
  frm.PulsarINIRangos();
  EXPECT_EQ(frm.lblNumeroRangos(), "0 Rangos seleccionados");
  // Rebuilding the list selects the ranges stored when the list was left.
  frm.PulsarRecalcularRangos();
  EXPECT_EQ(frm.lblNumeroRangos(), "100 Rangos seleccionados");
}

TEST_F(FrmFiltroRANGOSPrueba, AceptarCompruebaLosPorcentajes) {
  FrmFiltroRANGOS frm = Abrir();
  frm.ElegirTipoCalculo(1);
  frm.ClicRango(4, true);
  frm.Porcentajes().Escribir(1, 2, " ");
  // Team 1 with a blank sign fails the check, so the clicked row 4 is not stored.
  EXPECT_FALSE(frm.PulsarVolver());
  EXPECT_EQ(interaccion.Textos(), std::vector<std::string>{"ERROR EN EQUIPO 1: ALGUN % ESTA EN BLANCO"});
  EXPECT_EQ(filtro.Rangos[4], 0);
  EXPECT_EQ(filtro.TipoCalculoAcertantes, 5);  // the money and the type are taken before the check

  // Mitades gives every team 50 and 50; writing "0" over team 1's blank lets the close store row 4
  // and the percentages.
  Mitades(frm);
  frm.Porcentajes().Escribir(1, 2, "0");
  EXPECT_TRUE(frm.PulsarVolver());
  EXPECT_EQ(filtro.Rangos[4], 1);
  EXPECT_EQ(filtro.Porcentajes(7, 1), 50);
}

TEST_F(FrmFiltroRANGOSPrueba, CifrasDeUnaColumna) {
  struct Caso {
    std::string recaudacion;
    std::string texto;
  };
  // Column 0-0 in every match, each result 25 %: six matches 0.25^6, five 0.25^5.
  const Caso casos[] = {
      {"100000",
       "DATOS PARA LA COLUMNA ACTUAL\r\n\r\nNº Acertantes de 6: 24\r\nPremio de 6 (euros) : 416,67\r\n"
       "Nº Acertantes de 5: 588\r\nPremio de 5 (euros) : 15,31"},
      // 250 winners stay 250 here (the filter counts them as "100+").
      {"1024000",
       "DATOS PARA LA COLUMNA ACTUAL\r\n\r\nNº Acertantes de 6: 250\r\nPremio de 6 (euros) : 409,60\r\n"
       "Nº Acertantes de 5: 6.000\r\nPremio de 5 (euros) : 15,36"},
      // No winner of 6: the whole prize.
      {"1000",
       "DATOS PARA LA COLUMNA ACTUAL\r\n\r\nNº Acertantes de 6: 0\r\nPremio de 6 (euros) : 100,00\r\n"
       "Nº Acertantes de 5: 6\r\nPremio de 5 (euros) : 15,00"},
  };
  // Worked through for 1024000: 1024000 / 4096 = 250 winners of 6 share 102400 at 409,60 each, and
  // 1024000 × 6 / 1024 = 6000 winners of 5 share 92160 at 15,36; with 1000, no winner of 6 leaves
  // the whole 100, and 90 / 6 = 15 for five.
  for (const Caso& c : casos) {
    InteraccionGuionizada mensajes;
    // Each case gets its own interaction, so Textos holds only that case's message.
    FrmFiltroRANGOS frm(filtro, lista, equipos, mensajes, servicio);
    Mitades(frm);
    frm.EscribirRecaudacion(c.recaudacion);
    frm.PulsarCalcularColumnaGanadora();
    EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.texto});
    EXPECT_EQ(mensajes.mensajes.back().icono, Icono::Informacion);
  }

  // A failed check shows its error and no figures.
  FrmFiltroRANGOS frm = Abrir();
  frm.Porcentajes().Escribir(3, 0, "60");
  frm.Porcentajes().Escribir(3, 1, "50");
  // Team 3 sums 110, so the check fails and no figures follow.
  frm.PulsarCalcularColumnaGanadora();
  EXPECT_EQ(interaccion.Textos(),
            std::vector<std::string>{"ERROR EN EQUIPO 3: LA SUMA DE LOS CUATRO % NO PUEDE EXCEDER DE 100"});
}

}  // namespace
}  // namespace tanteo
