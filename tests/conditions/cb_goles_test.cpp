/*
 * Tests the goal-sign CB filter. A cell decodes to a sign only when it matches exactly. A single
 * CB must eliminate exactly the bets a hand-written predicate rejects. A CB with no cells counts
 * as in use but eliminates nothing. On random filters, the one-pass evaluation of the whole filter
 * must match evaluating CB by CB.
 */
#include "conditions/cb_goles.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "comparacion_bloques.h"
#include "fakes/progreso_registrado.h"
#include "sistema_prueba.h"

namespace tanteo {
namespace {

using pruebas::ProgresoRegistrado;

// Cells are keyed by team number, and each listed hit count gets the entry 1 in aciertos, the only
// value that accepts.
ColumnaBaseGoles CB(std::initializer_list<std::pair<int, const char*>> celdas, std::initializer_list<int> aceptados) {
  ColumnaBaseGoles cb;
  for (const auto& [equipo, celda] : celdas) cb.pronostico[equipo] = celda;
  for (int h : aceptados) cb.aciertos[h] = 1;
  return cb;
}

TEST(CBGoles, CeldasDecodificadasExactamente) {
  // A cell decodes to its sign plus one, with 0 for no sign: "0  " is sign 0 and "M  " is sign 3,
  // as the cases below read them through SignoLocal. Short or lowercase cells give 0.
  EXPECT_EQ(SignoDeCelda("0  "), 1);
  EXPECT_EQ(SignoDeCelda("M  "), 4);
  EXPECT_EQ(SignoDeCelda("---"), 0);
  EXPECT_EQ(SignoDeCelda("M"), 0);
  EXPECT_EQ(SignoDeCelda("m  "), 0);
}

struct Caso {
  const char* nombre;
  ColumnaBaseGoles cb;
  std::function<bool(const Apuesta&)> sobrevive;
};

// In these cases, team 2m−1 is the home side of match m and team 2m is its visitor: team 6 is read
// through SignoVisitante(a[2]) and team 7 through SignoLocal(a[3]).
TEST(CBGoles, CasosDeUnaCB) {
  const Caso casos[] = {
      {"M para el equipo 1 y {1}: M-x en el partido 1", CB({{1, "M  "}}, {1}),
       [](const Apuesta& a) { return SignoLocal(a[0]) == 3; }},
      {"0 para los equipos 1 y 2 y {0,1}: fuera el 0-0", CB({{1, "0  "}, {2, "0  "}}, {0, 1}),
       [](const Apuesta& a) { return a[0] != ResultadoDeSignos(0, 0); }},
      {"visitante del partido 3 y local del 4, {2}", CB({{6, "2  "}, {7, "1  "}}, {2}),
       [](const Apuesta& a) { return SignoVisitante(a[2]) == 2 && SignoLocal(a[3]) == 1; }},
      {"una celda que no es un signo nunca acierta", CB({{1, "xyz"}, {2, "1  "}}, {1}),
       [](const Apuesta& a) { return SignoVisitante(a[0]) == 1; }},
      {"signos sin aciertos: elimina todo lo vivo", CB({{4, "0  "}}, {}), [](const Apuesta&) { return false; }},
      // Only an entry of 1 accepts ("is not 1").
      {"una entrada 2 no acepta", [] { auto cb = CB({{1, "0  "}}, {0}); cb.aciertos[1] = 2; return cb; }(),
       [](const Apuesta& a) { return SignoLocal(a[0]) != 0; }},
  };
  const std::vector<int> todos = pruebas::TodosLosResultados();
  for (const Caso& caso : casos) {
    FiltroCBGoles filtro;
    filtro.CB(42) = caso.cb;
    // The first match takes all sixteen results and the others a few each. The case's CB sits in
    // slot 42, the one passed to the evaluator.
    pruebas::ComprobarSupervivientes(
        {todos, {1, 7, 16}, {2, 3, 12}, {5, 9, 13}, {1}, {1, 6}}, [&](AlmacenApuestas& a) { ProgresoRegistrado p; return EvaluarCBGoles(filtro, 42, a, p); }, caso.sobrevive,
        caso.nombre);
  }
}

TEST(CBGoles, SinCeldasNoParticipa) {
  FiltroCBGoles filtro;
  filtro.CB(1) = CB({}, {0, 1});
  EXPECT_EQ(filtro.BloquesEnUso(), 1);
  AlmacenApuestas a;
  pruebas::DesarrollarSistema(a, {{1, 2}, {1}, {1}, {1}, {1}, {1}});
  ProgresoRegistrado progreso;
  EXPECT_EQ(EvaluarFiltroCBGoles(filtro, a, progreso), 0);
  EXPECT_EQ(progreso.cesiones, 0);
}

TEST(CBGoles, UnaPasadaIgualQueCBACB) {
  std::mt19937 azar(1312);
  // Half the choices are "---", and "?" is too short to decode, so many CBs leave teams without a
  // sign.
  constexpr const char* kCeldas[] = {"0  ", "1  ", "2  ", "M  ", "---", "---", "---", "---", "?"};
  for (int prueba = 0; prueba < 40; ++prueba) {
    FiltroCBGoles filtro;
    const int cuantas = std::uniform_int_distribution<int>(1, prueba % 4 == 0 ? kBloquesFiltro : 8)(azar);
    const double aceptacion = std::array{0.5, 0.85, 0.97}[prueba % 3];
    for (int c = 1; c <= cuantas; ++c) {
      for (int t = 1; t <= kEquipos; ++t) filtro.CB(c).pronostico[t] = kCeldas[std::uniform_int_distribution<int>(0, 8)(azar)];
      for (auto& v : filtro.CB(c).aciertos) v = std::bernoulli_distribution(aceptacion)(azar) ? 1 : 0;
    }
    pruebas::CompararFiltroConBloqueABloque(
        azar, prueba, [&](AlmacenApuestas& a, Progreso& p) { return EvaluarFiltroCBGoles(filtro, a, p); },
        [&](AlmacenApuestas& a, int n, Progreso& p) { return EvaluarCBGoles(filtro, n, a, p); });
  }
}

}  // namespace
}  // namespace tanteo
