#include "conditions/rangos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "conditions/cadena_filtros.h"
#include "conditions/sistema_prueba.h"
#include "engine/progreso.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

TEST(Rangos, EstimacionDeUnProducto) {
  struct Caso {
    double x;
    double acertantes;
  };
  const Caso casos[] = {
      {0.1, 0},   {0.5, 0},   {0.504, 0}, {0.505, 1},  // 0.505 is stored just above the half: 0.51
      {0.51, 1},  {0.99, 1},  {1, 1},     {1.5, 2},   {2.5, 2},
      {3.5, 4},   {99.5, 100}, {250, 250}, {0, 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(AcertantesDeProducto(c.x), c.acertantes) << c.x;
}

TEST(Rangos, AcertantesEstimadosDeUnaApuesta) {
  const PorcentajesApuesta diez = {10, 10, 10, 10, 10, 10};
  // 100000 x 10^-6 = 0.1: range "000". Each five-match set gives 100000 x 10^-5 = 1.
  EXPECT_EQ(AcertantesEstimados(diez, 6, 100000), 0);
  EXPECT_EQ(AcertantesEstimados(diez, 5, 100000), 6);
  // One result of percentage 0 makes the six-match estimate 0; five sets still hold it.
  const PorcentajesApuesta conCero = {10, 0, 10, 10, 10, 10};
  EXPECT_EQ(AcertantesEstimados(conCero, 6, 1e9), 0);
  EXPECT_EQ(AcertantesEstimados(conCero, 5, 100000), 1);
  // 250 winners fall into "100+"; the uncapped figure stays 250.
  const PorcentajesApuesta grande = {50, 50, 50, 50, 50, 50};
  EXPECT_EQ(EstimacionAcertantes(grande, kConjuntoDe6, 16000), 250);
  EXPECT_EQ(AcertantesEstimados(grande, 6, 16000), 100);
  EXPECT_EQ(AcertantesEstimados(grande, 5, 1000), 100);  // 6 x 31.25 -> 6 x 31
  EXPECT_EQ(AcertantesEstimados(grande, 5, 500), 96);    // 6 x 15.625 -> 6 x 16
  EXPECT_EQ(AcertantesEstimados(grande, 6, -1000), 0);
}

// The thresholds must give exactly what the rounding steps give: at every threshold and
// its neighbours, and over many values of every size.
TEST(Rangos, UmbralesIgualesALosPasos) {
  const UmbralesAcertantes umbrales;
  auto esperado = [](double x) { return static_cast<int>(std::clamp(AcertantesDeProducto(x), 0.0, 100.0)); };
  for (int k = 1; k <= kTopeAcertantes; ++k) {
    const double u = umbrales.Umbral(k);
    for (double x : {u, std::nextafter(u, 0.0), std::nextafter(u, 1e9), u * (1 + 1e-12), u * (1 - 1e-12)}) {
      ASSERT_EQ(umbrales.Acertantes(x), esperado(x)) << k << " " << x;
    }
  }
  EXPECT_EQ(umbrales.Umbral(1), 0.505);
  EXPECT_EQ(umbrales.Umbral(2), 1.5);                       // 1.5 goes to 2, its even neighbour
  EXPECT_EQ(umbrales.Umbral(3), std::nextafter(2.5, 9.0));  // and 2.5 to 2
  std::mt19937_64 azar(15);
  std::uniform_real_distribution<double> exponente(-8, 2.5);
  for (int i = 0; i < 200000; ++i) {
    const double x = std::pow(10.0, exponente(azar));
    ASSERT_EQ(umbrales.Acertantes(x), esperado(x)) << x;
  }
}

// The evaluator carries products from bet to bet; it must mark exactly the rows whose
// estimate, computed bet by bet, is not chosen, whatever the order of the rows.
TEST(Rangos, EvaluadorIgualAlCalculoApuestaPorApuesta) {
  std::mt19937_64 azar(7);
  for (int vuelta = 0; vuelta < 8; ++vuelta) {
    AlmacenApuestas a;
    pruebas::DesarrollarSistema(a, {{1, 2, 5, 6, 11}, {1, 6, 7, 16}, {2, 5, 6, 9, 10, 11}, {1, 6}, {3, 6, 8, 11}, {1, 2, 5, 6, 7}});
    if (vuelta % 2 == 1) {  // rows in any order, as an imported file leaves them
      pruebas::BarajarFilas(a, azar);
    }
    FiltroRangos filtro;
    filtro.Porcentajes = pruebas::TablaPorcentajesAlAzar(azar, 2, vuelta >= 4 ? 7 : 0);
    filtro.TipoCalculoAcertantes = vuelta % 4 < 2 ? 6 : 5;
    filtro.Recaudacion = vuelta % 4 < 2 ? 1e6 : 2e5;
    for (auto& r : filtro.Rangos) r = azar() % 2;
    for (auto& m : a.MarcasEliminacion) m = azar() % 5 == 0 ? 1 : 0;
    const std::vector<std::uint8_t> antes = a.MarcasEliminacion;

    const PorcentajesResultado pr = CalcularPorcentajesResultado(filtro.Porcentajes);
    std::int32_t esperadas = 0;
    std::vector<std::uint8_t> marcas = antes;
    for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
      if (marcas[i - 1] != 0) continue;
      const int rango = AcertantesEstimados(PorcentajesDeApuesta(a.ApuestasSistema.Fila(i), pr),
                                            filtro.TipoCalculoAcertantes, filtro.Recaudacion);
      if (filtro.Rangos[rango] != 1) {
        marcas[i - 1] = 1;
        ++esperadas;
      }
    }
    ProgresoNulo progreso;
    EXPECT_EQ(EvaluarRangos(filtro, a, progreso), esperadas) << vuelta;
    EXPECT_EQ(a.MarcasEliminacion, marcas) << vuelta;
  }
}

TEST(Rangos, RangosElegidos) {
  AlmacenApuestas a;
  pruebas::DesarrollarSistema(a, {{1, 6, 11, 16}, {1, 6, 11, 16}, {1, 6, 11, 16}, {1, 6}, {1, 6}, {1, 6}});
  FiltroRangos filtro;
  for (int e = 1; e <= kEquipos; ++e) {
    filtro.Porcentajes(e, 0) = 10;
    filtro.Porcentajes(e, 1) = 30;
    filtro.Porcentajes(e, 2) = 40;
    filtro.Porcentajes(e, 3) = 20;
  }
  filtro.Recaudacion = 3e6;
  ProgresoNulo progreso;
  // No range chosen: nothing is eliminated even with the filter active.
  EXPECT_EQ(EvaluarRangos(filtro, a, progreso), 0);
  EXPECT_EQ(std::count(a.MarcasEliminacion.begin(), a.MarcasEliminacion.end(), 1), 0);

  // Only 001..005: the bets estimated at one to five winners stay, those at 0 go too.
  for (int k = 1; k <= 5; ++k) filtro.Rangos[k] = 1;
  const PorcentajesResultado pr = CalcularPorcentajesResultado(filtro.Porcentajes);
  int ceros = 0;
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
    ceros += AcertantesEstimados(PorcentajesDeApuesta(a.ApuestasSistema.Fila(i), pr), 6, filtro.Recaudacion) == 0;
  }
  ASSERT_GT(ceros, 0);
  const std::int32_t eliminadas = EvaluarRangos(filtro, a, progreso);
  EXPECT_GT(eliminadas, ceros);
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
    const int k = AcertantesEstimados(PorcentajesDeApuesta(a.ApuestasSistema.Fila(i), pr), 6, filtro.Recaudacion);
    EXPECT_EQ(a.MarcasEliminacion[i - 1] == 0, k >= 1 && k <= 5) << i;
  }

  // The chain runs it in slot 7 under the caption "RANGOS".
  AjustesFiltros ajustes;
  ajustes.rangos = filtro;
  a.MarcasEliminacion.assign(a.MarcasEliminacion.size(), 0);
  pruebas::InteraccionGuionizada interaccion;
  const CadenaFiltros cadena = CadenaDeFiltros(ajustes);
  EXPECT_EQ(cadena[7].leyenda, "RANGOS");
  EXPECT_EQ(cadena[7].evaluar(EntradaFiltro{a, progreso, a.TotalApuestas, interaccion}), eliminadas);
}

}  // namespace
}  // namespace tanteo
