/*
 * Tests the result-figure filter. FiguraDeApuesta places a six-match bet in one of the figures
 * 1..kFiguras, and EvaluarFiguras marks the bets whose figure is not accepted in
 * FigurasResultados, where zero rejects and any non-zero value accepts. Forty random systems then
 * check that the pass over the system's lists marks the same rows, and returns the same count, as
 * the row-by-row walk.
 */
#include "conditions/figuras_resultados.h"

#include <gtest/gtest.h>

#include <random>

#include "conditions/cb_resultados.h"
#include "comparacion_bloques.h"
#include "fakes/progreso_registrado.h"
#include "sistema_prueba.h"

namespace tanteo {
namespace {

using pruebas::ProgresoRegistrado;

// Fills one byte per match, in order, with ResultadoDeCelda of that match's cell name.
Apuesta DeNombres(std::array<std::string_view, kPartidos> nombres) {
  Apuesta a{};
  for (int m = 0; m < kPartidos; ++m) a[m] = static_cast<std::uint8_t>(ResultadoDeCelda(nombres[m]));
  return a;
}

// Each case pairs six results with the figure expected for them, and the bet is printed on
// failure. Six equal results give figure 1.
TEST(Figuras, FiguraDeCadaApuesta) {
  const std::pair<std::array<std::string_view, kPartidos>, int> casos[] = {
      {{"1-0", "1-0", "1-0", "1-0", "1-0", "1-0"}, 1},  {{"1-0", "1-0", "0-1", "1-0", "1-0", "1-0"}, 2},
      {{"M-M", "0-0", "M-M", "0-0", "M-M", "M-M"}, 3},  {{"2-2", "2-2", "2-1", "2-2", "1-2", "2-2"}, 4},
      {{"0-0", "1-1", "0-0", "1-1", "1-1", "0-0"}, 5},  {{"0-0", "0-0", "0-0", "1-1", "1-1", "2-2"}, 6},
      {{"0-M", "M-0", "0-M", "1-1", "0-M", "2-2"}, 7},  {{"0-0", "0-0", "1-1", "1-1", "2-2", "2-2"}, 8},
      {{"0-0", "0-1", "0-0", "0-1", "0-2", "0-M"}, 9},  {{"1-0", "0-1", "1-1", "0-0", "2-1", "1-0"}, 10},
      {{"0-1", "1-0", "1-1", "0-0", "2-1", "1-2"}, 11},
  };
  for (const auto& [nombres, figura] : casos) {
    const Apuesta a = DeNombres(nombres);
    EXPECT_EQ(FiguraDeApuesta(a.data()), figura) << ApuestaConComas(a);
  }
}

TEST(Figuras, TodasAceptadasNoEliminaNadaYNingunaNoParticipa) {
  const std::vector<int> cuatro = {1, 2, 6, 16};
  const std::vector<std::vector<int>> sistema = {cuatro, cuatro, cuatro, cuatro, cuatro, cuatro};
  FiltroFigurasResultados filtro;
  ProgresoRegistrado progreso;
  const auto evaluar = [&](AlmacenApuestas& a) { return EvaluarFiguras(filtro, a, progreso); };
  // The predicate says which bets must survive. With every figure rejected nothing is eliminated,
  // just as with every figure accepted.
  pruebas::ComprobarSupervivientes(sistema, evaluar, [](const Apuesta&) { return true; }, "ninguna");
  filtro.FigurasResultados.fill(1);
  pruebas::ComprobarSupervivientes(sistema, evaluar, [](const Apuesta&) { return true; }, "todas");
  // Accepting only "6-0" keeps the four bets of one result repeated.
  filtro.FigurasResultados.fill(0);
  // Index 1 is figure 1, six equal results. With four accepted results per match, only the four
  // bets that repeat one result survive.
  filtro.FigurasResultados[1] = 1;
  pruebas::ComprobarSupervivientes(
      sistema, evaluar, [](const Apuesta& x) { return std::count(x.begin(), x.end(), x[0]) == 6; }, "6-0");
}

TEST(Figuras, UnaPasadaIgualQueFilaAFila) {
  // The fixed seed makes the 40 systems, their figure tables and their marks the same on each run.
  std::mt19937 azar(11);
  for (int prueba = 0; prueba < 40; ++prueba) {
    FiltroFigurasResultados filtro;
    for (int f = 1; f <= kFiguras; ++f) filtro.FigurasResultados[f] = std::bernoulli_distribution(0.5)(azar) ? 1 : 0;
    // At least one figure is always accepted, so the random table never rejects everything.
    filtro.FigurasResultados[std::uniform_int_distribution<int>(1, kFiguras)(azar)] = 1;
    filtro.FigurasResultados[std::uniform_int_distribution<int>(1, kFiguras)(azar)] = 2;  // accepts, as any non-zero
    pruebas::CompararConBloqueABloque(azar, prueba, [&](AlmacenApuestas& a, bool fusionado) {
      ProgresoRegistrado progreso;
      // Only the non-fused copy is cleared. The one function is compared with itself along its two
      // paths.
      if (!fusionado) a.NumResultados = {};  // no longer described by its lists: walked row by row
      return EvaluarFiguras(filtro, a, progreso);
    });
  }
}

}  // namespace
}  // namespace tanteo
