/*
 * Tests the goal-sum filter. A group marks teams in partidosActivos and accepted totals in
 * sumagoles, and a bet survives when its summed goals for those teams is an accepted total.
 * CasosDeUnGrupo develops small systems and checks hand-written survival predicates through
 * ComprobarSupervivientes. UnaPasadaIgualQueGrupoAGrupo builds random filters and, through
 * CompararFiltroConBloqueABloque, compares EvaluarFiltroSumaGoles, which takes the whole filter,
 * with EvaluarSumaGoles called group by group.
 */
#include "conditions/suma_goles.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "comparacion_bloques.h"
#include "fakes/progreso_registrado.h"
#include "sistema_prueba.h"

namespace tanteo {
namespace {

using pruebas::ProgresoRegistrado;

GrupoSumaGoles Grupo(std::initializer_list<int> equipos, std::initializer_list<int> totales) {
  GrupoSumaGoles g;
  // Marks each listed team and each listed total with 1; anything left at 0 is not part of the
  // group.
  for (int t : equipos) g.partidosActivos[t] = 1;
  for (int s : totales) g.sumagoles[s] = 1;
  return g;
}

int Goles(const Apuesta& a, int equipo) {
  // Team 2k-1 is the home side and team 2k the away side of match k, stored at index k-1: team 5
  // reads a[2] through SignoLocal, team 12 reads a[5] through SignoVisitante.
  const int r = a[(equipo - 1) / 2];
  return equipo % 2 == 1 ? SignoLocal(r) : SignoVisitante(r);
}

struct Caso {
  const char* nombre;
  std::vector<std::vector<int>> sistema;
  GrupoSumaGoles grupo;
  // The predicate must hold for exactly the rows ComprobarSupervivientes finds unmarked.
  std::function<bool(const Apuesta&)> sobrevive;
};

TEST(SumaGoles, CasosDeUnGrupo) {
  const std::vector<int> todos = pruebas::TodosLosResultados();
  const std::vector<int> ceroYMM = {1, 16};
  const std::vector<int> varios = {1, 6, 11, 16};
  // Result 1 is 0-0 (the first case compares with ResultadoDeSignos(0, 0)). In the twelve-team
  // case only the all-16 bet survives the total 36, since twelve sides must each score 3.
  const Caso casos[] = {
      {"equipos 1 y 2 con {0}: solo 0-0 en el partido 1", {todos, varios, {2}, {1}, {1}, {3}}, Grupo({1, 2}, {0}),
       [](const Apuesta& a) { return a[0] == ResultadoDeSignos(0, 0); }},
      {"equipo 1 con {3}: M-x vive, 2-x no", {todos, varios, {2}, {1}, {1}, {3}}, Grupo({1}, {3}),
       [](const Apuesta& a) { return SignoLocal(a[0]) == 3; }},
      {"los doce equipos con {36}: solo M-M en todo", {ceroYMM, ceroYMM, ceroYMM, ceroYMM, varios, ceroYMM},
       Grupo({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {36}),
       [](const Apuesta& a) { return std::all_of(a.begin(), a.end(), [](std::uint8_t r) { return r == 16; }); }},
      {"equipos 2, 5 y 12 con {2, 4}", {todos, varios, {1, 9, 13}, {1}, {4, 8}, {2, 12}}, Grupo({2, 5, 12}, {2, 4}),
       [](const Apuesta& a) { const int s = Goles(a, 2) + Goles(a, 5) + Goles(a, 12); return s == 2 || s == 4; }},
      // Any entry that is not 0 accepts ("is 0").
      {"una entrada 2 acepta", {todos, {1}, {1}, {1}, {1}, {1}}, [] { auto g = Grupo({1}, {}); g.sumagoles[1] = 2; return g; }(),
       [](const Apuesta& a) { return SignoLocal(a[0]) == 1; }},
      {"equipos sin totales: elimina todo lo vivo", {todos, {1}, {1}, {1}, {1}, {1}}, Grupo({3}, {}),
       [](const Apuesta&) { return false; }},
  };
  // Each case gets a fresh filter with its group placed at number 100, the one EvaluarSumaGoles is
  // asked to evaluate.
  for (const Caso& caso : casos) {
    FiltroSumaGoles filtro;
    filtro.Grupo(100) = caso.grupo;
    pruebas::ComprobarSupervivientes(
        caso.sistema, [&](AlmacenApuestas& a) { ProgresoRegistrado p; return EvaluarSumaGoles(filtro, 100, a, p); },
        caso.sobrevive, caso.nombre);
  }
}

TEST(SumaGoles, UnaPasadaIgualQueGrupoAGrupo) {
  std::mt19937 azar(99);
  for (int prueba = 0; prueba < 40; ++prueba) {
    FiltroSumaGoles filtro;
    // Every fourth trial may use up to kBloquesFiltro groups, the others at most 8.
    const int cuantos = std::uniform_int_distribution<int>(1, prueba % 4 == 0 ? kBloquesFiltro : 8)(azar);
    // Acceptance cycles through 0.5, 0.85 and 0.97, so some trials eliminate heavily and others
    // keep almost everything.
    const double aceptacion = std::array{0.5, 0.85, 0.97}[prueba % 3];
    for (int g = 1; g <= cuantos; ++g) {
      // Each team joins a group with probability 0.4, so groups differ in size and some may hold
      // no team.
      for (int t = 1; t <= kEquipos; ++t) filtro.Grupo(g).partidosActivos[t] = std::bernoulli_distribution(0.4)(azar) ? 1 : 0;
      for (auto& v : filtro.Grupo(g).sumagoles) v = std::bernoulli_distribution(aceptacion)(azar) ? 1 : 0;
    }
    pruebas::CompararFiltroConBloqueABloque(
        azar, prueba, [&](AlmacenApuestas& a, Progreso& p) { return EvaluarFiltroSumaGoles(filtro, a, p); },
        [&](AlmacenApuestas& a, int n, Progreso& p) { return EvaluarSumaGoles(filtro, n, a, p); });
  }
}

}  // namespace
}  // namespace tanteo
