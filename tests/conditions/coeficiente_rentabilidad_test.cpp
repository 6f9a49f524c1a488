/*
 * Tests the profitability coefficient filter, CR. It covers how a coefficient maps to one of
 * kRangosCR ranges, the coefficient of a bet from played and real sign percentages, and exact
 * rounding to 20 decimals. It also checks the evaluator against a bet-by-bet computation. When
 * some range is chosen in RangosCR, a bet survives only if its range is chosen; with none chosen,
 * the filter eliminates nothing. The last test also reaches the filter through CadenaDeFiltros.
 */
#include "conditions/coeficiente_rentabilidad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "conditions/cadena_filtros.h"
#include "conditions/sistema_prueba.h"
#include "engine/progreso.h"
#include "fakes/interaccion_guionizada.h"
#include "engine/redondeo.h"

namespace tanteo {
namespace {

TEST(CoeficienteRentabilidad, RangoDeUnCoeficiente) {
  struct Caso {
    double coeficiente;
    int rango;
  };
  // The range is the coefficient rounded to tenths, times ten, capped at 499: 2.34 gives 23, 49.86
  // gives 498.6 and so 499, and 57.3 would give 573 but is capped. Which way 0.35 and 0.05 go
  // depends on their stored binary value.
  const Caso casos[] = {
      {1.0, 10}, {0.04, 0}, {2.34, 23}, {57.3, 499}, {0, 0},     {0.25, 2},  // an exact half goes to the even tenth
      {0.35, 3},  // stored just below the half
      {0.05, 1},  // stored just above it
      {49.84, 498}, {49.86, 499}, {49.9, 499}, {1e20, 499},
  };
  for (const Caso& c : casos) EXPECT_EQ(RangoCR(c.coeficiente), c.rango) << c.coeficiente;
}

// Every sign of every team gets the same percentage.
TablaPorcentajes Uniforme(double valor) {
  TablaPorcentajes t;
  for (int e = 1; e <= kEquipos; ++e) {
    for (int s = 0; s < kSignos; ++s) t(e, s) = valor;
  }
  return t;
}

TEST(CoeficienteRentabilidad, CoeficienteDeUnaApuesta) {
  const Apuesta apuesta = {1, 6, 11, 16, 2, 5};
  // With 25% on each sign, each result of a match has probability 0.25 × 0.25 = 0.0625. Equal
  // played and real tables give a coefficient of exactly 1.0.
  const PorcentajesResultado cuartos = CalcularPorcentajesResultado(Uniforme(25));
  // Equal probabilities: 1.0, range 10.
  EXPECT_EQ(CoeficienteRentabilidad(apuesta.data(), cuartos, cuartos), 1.0);
  EXPECT_EQ(RangoCR(CoeficienteRentabilidad(apuesta.data(), cuartos, cuartos)), 10);

  // A played percentage of 0 is left out of the played product, not made zero: the
  // coefficient is the real factor of that match over 1.
  TablaPorcentajes apostados = Uniforme(25);
  apostados(1, 0) = 0;  // results 00..0M of match 1
  const PorcentajesResultado pa = CalcularPorcentajesResultado(apostados);
  EXPECT_NEAR(CoeficienteRentabilidad(apuesta.data(), pa, cuartos), 0.0625, 1e-12);

  // Every played percentage 0: the played probability is the empty product 1, so the
  // coefficient is the real probability itself.
  const PorcentajesResultado ceros = CalcularPorcentajesResultado(Uniforme(0));
  // The real probability over six matches is 0.0625^6, rounded to 20 decimals, far below a tenth,
  // so range 0.
  EXPECT_EQ(CoeficienteRentabilidad(apuesta.data(), ceros, cuartos), RedondearDecimales(std::pow(0.0625, 6), 20));
  EXPECT_EQ(RangoCR(CoeficienteRentabilidad(apuesta.data(), ceros, cuartos)), 0);
}

// Doubles of every size, and values a hair either side of a half in the 20th decimal,
// against the exact helper.
TEST(CoeficienteRentabilidad, RedondeoA20DecimalesExacto) {
  std::mt19937_64 azar(20);
  std::uniform_real_distribution<double> exponente(-24, 0);
  std::uniform_int_distribution<std::int64_t> entero(0, std::int64_t{1} << 50);
  for (int i = 0; i < 300000; ++i) {
    // p spans magnitudes from 1e-24 up to 1.
    const double p = std::pow(10.0, exponente(azar));
    ASSERT_EQ(Redondear20Decimales(p), RedondearDecimales(p, 20)) << p;
    // A random integer up to 2^50, shifted right by 0 to 47 bits, plus a half, divided by 1e20,
    // lands on a tie in the 20th decimal. Its two neighbouring doubles are checked as well.
    const double medio = (static_cast<double>(entero(azar) >> (azar() % 48)) + 0.5) / 1e20;
    for (double q : {medio, std::nextafter(medio, 0.0), std::nextafter(medio, 1.0)}) {
      ASSERT_EQ(Redondear20Decimales(q), RedondearDecimales(q, 20)) << q;
    }
  }
  EXPECT_EQ(Redondear20Decimales(0), 0);
  EXPECT_EQ(Redondear20Decimales(1), 1);
  // 4e-21 is below half of 1e-20 and so rounds to 0.
  EXPECT_EQ(Redondear20Decimales(4e-21), 0);
}

TEST(CoeficienteRentabilidad, EvaluadorIgualAlCalculoApuestaPorApuesta) {
  std::mt19937_64 azar(8);
  for (int vuelta = 0; vuelta < 6; ++vuelta) {
    AlmacenApuestas a;
    // 6 × 4 × 6 × 3 × 4 × 5 = 8,640 rows; odd turns shuffle them out of developed order.
    pruebas::DesarrollarSistema(a, {{1, 2, 5, 6, 11, 16}, {1, 6, 7, 16}, {2, 5, 6, 9, 10, 11}, {1, 6, 12}, {3, 6, 8, 11}, {1, 2, 5, 6, 7}});
    if (vuelta % 2 == 1) {
      pruebas::BarajarFilas(a, azar);
    }
    FiltroCR filtro;
    filtro.PorcentajesApostados = pruebas::TablaPorcentajesAlAzar(azar, 1, 9);
    filtro.PorcentajesReales = pruebas::TablaPorcentajesAlAzar(azar, 1, 9);
    for (auto& r : filtro.RangosCR) r = azar() % 2;
    // About one row in five is marked before the filter runs.
    for (auto& m : a.MarcasEliminacion) m = azar() % 5 == 0 ? 1 : 0;

    const PorcentajesResultado pa = CalcularPorcentajesResultado(filtro.PorcentajesApostados);
    const PorcentajesResultado pr = CalcularPorcentajesResultado(filtro.PorcentajesReales);
    std::vector<std::uint8_t> marcas = a.MarcasEliminacion;
    std::array<std::int32_t, kRangosCR> cuentas{};
    std::int32_t esperadas = 0;
    for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
      const int rango = RangoCR(CoeficienteRentabilidad(a.ApuestasSistema.Fila(i), pa, pr));
      // Ranges are counted for every row, marked or not. Only unmarked rows whose range is not
      // chosen are marked and counted as eliminated.
      ++cuentas[rango];
      if (marcas[i - 1] != 0) continue;
      if (filtro.RangosCR[rango] != 1) {
        marcas[i - 1] = 1;
        ++esperadas;
      }
    }
    ProgresoNulo progreso;
    EXPECT_EQ(ContarRangosCR(filtro, a.ApuestasSistema, a.TotalApuestas, progreso), cuentas);
    EXPECT_EQ(EvaluarCR(filtro, a, progreso), esperadas);
    EXPECT_EQ(a.MarcasEliminacion, marcas);
  }
}

TEST(CoeficienteRentabilidad, RangosElegidos) {
  AlmacenApuestas a;
  // 4 × 4 × 2^4 = 256 rows.
  pruebas::DesarrollarSistema(a, {{1, 6, 11, 16}, {1, 6, 11, 16}, {1, 6}, {1, 6}, {1, 6}, {1, 6}});
  FiltroCR filtro;
  filtro.PorcentajesApostados = Uniforme(25);
  for (int e = 1; e <= kEquipos; ++e) {
    filtro.PorcentajesReales(e, 0) = 10;
    filtro.PorcentajesReales(e, 1) = 30;
    filtro.PorcentajesReales(e, 2) = 40;
    filtro.PorcentajesReales(e, 3) = 20;
  }
  ProgresoNulo progreso;
  EXPECT_EQ(EvaluarCR(filtro, a, progreso), 0);  // no range chosen

  // 10..499: the bets at least as likely as the public played them stay.
  for (int i = 10; i < kRangosCR; ++i) filtro.RangosCR[i] = 1;
  const PorcentajesResultado pa = CalcularPorcentajesResultado(filtro.PorcentajesApostados);
  const PorcentajesResultado pr = CalcularPorcentajesResultado(filtro.PorcentajesReales);
  const std::int32_t eliminadas = EvaluarCR(filtro, a, progreso);
  EXPECT_GT(eliminadas, 0);
  EXPECT_LT(eliminadas, a.TotalApuestas);
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
    const double c = RedondearDecimales(CoeficienteRentabilidad(a.ApuestasSistema.Fila(i), pa, pr), 1);
    // A row survives exactly when its coefficient, rounded to one decimal, is at least 1.0, which
    // is a range of 10 or more.
    EXPECT_EQ(a.MarcasEliminacion[i - 1] == 0, c >= 1.0) << i;
  }

  AjustesFiltros ajustes;
  ajustes.cr = filtro;
  // Marks are cleared so the run through the chain starts over and must eliminate the same count;
  // entry 8 of the chain is the CR filter.
  a.MarcasEliminacion.assign(a.MarcasEliminacion.size(), 0);
  pruebas::InteraccionGuionizada interaccion;
  const CadenaFiltros cadena = CadenaDeFiltros(ajustes);
  EXPECT_EQ(cadena[8].leyenda, "CR");
  EXPECT_EQ(cadena[8].evaluar(EntradaFiltro{a, progreso, a.TotalApuestas, interaccion}), eliminadas);
}

}  // namespace
}  // namespace tanteo
