/*
 * Checks the additive-block evaluator on random and fixed systems. Evaluating all blocks in one
 * pass must leave the same marks and total as evaluating them one after another. A total above the
 * cap is rejected even when every bit of aceptados is set. Both forms yield progress equally
 * often.
 */
#include "conditions/bloques_aditivos.h"

#include <gtest/gtest.h>

#include <random>

#include "comparacion_bloques.h"
#include "fakes/progreso_registrado.h"
#include "sistema_prueba.h"

namespace tanteo {
namespace {

using pruebas::ProgresoRegistrado;

// Blocks of every weight the filters use (scores up to 7, totals up to 63), some that
// accept nearly everything and some that accept nearly nothing.
std::vector<BloqueAditivo> BloquesAlAzar(std::mt19937& azar, int prueba) {
  // Each trial draws its own score cap from 1 to 7, and the acceptance rate cycles with the trial
  // number: trials 0, 3, 6… accept about half the totals, and trials 2, 5, 8… accept 99%.
  const int tope = std::uniform_int_distribution<int>(1, 7)(azar);
  const double aceptacion = std::array{0.5, 0.9, 0.99}[prueba % 3];
  // Only every fourth trial can reach kBloquesFiltro blocks; the rest use at most 10.
  const int cuantos = std::uniform_int_distribution<int>(1, prueba % 4 == 0 ? kBloquesFiltro : 10)(azar);
  std::vector<BloqueAditivo> bloques(static_cast<std::size_t>(cuantos));
  for (BloqueAditivo& b : bloques) {
    for (int m = 1; m <= kPartidos; ++m) {
      const bool cuenta = std::bernoulli_distribution(0.7)(azar);
      for (int r = 1; r <= kResultados; ++r) {
        b.puntos[m][r] = cuenta ? static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, tope)(azar)) : 0;
      }
    }
    for (int t = 0; t <= kMaxTotalAditivo; ++t) {
      if (std::bernoulli_distribution(aceptacion)(azar)) b.Aceptar(t);
    }
  }
  return bloques;
}

TEST(BloquesAditivos, UnaPasadaIgualQueBloqueABloque) {
  std::mt19937 azar(7331);
  for (int prueba = 0; prueba < 40; ++prueba) {
    const std::vector<BloqueAditivo> bloques = BloquesAlAzar(azar, prueba);
    // The callback supplies both forms: with fusionado, the one-pass evaluator; otherwise, the
    // per-block evaluator run in order with its counts summed.
    pruebas::CompararConBloqueABloque(azar, prueba, [&](AlmacenApuestas& a, bool fusionado) {
      ProgresoRegistrado progreso;
      if (fusionado) return EvaluarBloquesAditivos(bloques, a, progreso);
      std::int32_t total = 0;
      for (const BloqueAditivo& b : bloques) total += EvaluarBloqueAditivo(b, a, progreso);
      return total;
    });
  }
}

TEST(BloquesAditivos, TotalesPorEncimaDelTopeNoSeAceptanNunca) {
  AlmacenApuestas a;
  pruebas::DesarrollarSistema(a, {{1, 16}, {16}, {16}, {16}, {16}, {16}});
  BloqueAditivo b;
  // Two rows: M-M in all six matches gives 6 × 11 = 66, while 0-0 in match 1 leaves 5 × 11 = 55.
  // With all 64 bits set, 55 is accepted and 66 is still rejected, so only row 2 is marked.
  for (int m = 1; m <= kPartidos; ++m) b.puntos[m][16] = 11;  // M-M everywhere scores 66
  b.aceptados = ~std::uint64_t{0};
  ProgresoRegistrado progreso;
  EXPECT_EQ(EvaluarBloquesAditivos(std::span(&b, 1), a, progreso), 1);
  EXPECT_EQ(a.MarcasEliminacion, (std::vector<std::uint8_t>{0, 1}));
}

TEST(BloquesAditivos, CedeCadaSeisMilFilasEnLasDosFormas) {
  AlmacenApuestas a;
  std::vector<int> todos(16);
  for (int r = 1; r <= 16; ++r) todos[r - 1] = r;
  // 16 × 16 × 16 × 4 = 16,384 rows, with a one-cell block, since only the number of yields is
  // checked.
  pruebas::DesarrollarSistema(a, {todos, todos, todos, {1, 2, 3, 4}, {1}, {1}});
  BloqueAditivo b;
  b.puntos[1][1] = 1;
  b.Aceptar(0);
  ProgresoRegistrado fila, fusionado;
  EvaluarBloqueAditivo(b, a, fila);
  // Marks are cleared so the one-pass run starts from the same unmarked system as the per-block
  // run.
  a.MarcasEliminacion.assign(a.MarcasEliminacion.size(), 0);
  EvaluarBloquesAditivos(std::span(&b, 1), a, fusionado);
  EXPECT_EQ(fila.cesiones, 2);  // rows 6000 and 12000 of 16,384
  EXPECT_EQ(fusionado.cesiones, 2);
}

}  // namespace
}  // namespace tanteo
