/*
 * Tests the results-groups filter, where a group selects results per match and a set of accepted
 * hit counts. A hit is a match whose result in the bet is selected. Single-group cases are checked
 * against hand-written survival rules on a fixed system. Then the one-pass evaluation is compared
 * with group-by-group evaluation over random filters.
 */
#include "conditions/grupos_resultados.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "comparacion_bloques.h"
#include "fakes/progreso_registrado.h"
#include "sistema_prueba.h"

namespace tanteo {
namespace {

using pruebas::ProgresoRegistrado;

// Results selected per match ({match, {results}}) and the accepted counts.
GrupoResultados Grupo(std::initializer_list<std::pair<int, std::vector<int>>> resultados, std::initializer_list<int> aciertos) {
  GrupoResultados g;
  for (const auto& [m, rs] : resultados) {
    for (int r : rs) g.pronosticosPartido[m][r] = 1;
  }
  for (int h : aciertos) g.aciertos[h] = 1;
  return g;
}

TEST(GruposResultados, CasosDeUnGrupo) {
  const std::vector<int> todos = pruebas::TodosLosResultados();
  std::vector<std::pair<int, std::vector<int>>> todosEnTodos;
  for (int m = 1; m <= kPartidos; ++m) todosEnTodos.emplace_back(m, todos);
  // Every result selected in all six matches makes every bet score 6, so accepting only 6 keeps
  // all.
  GrupoResultados todosSeis = Grupo({}, {6});
  for (const auto& [m, rs] : todosEnTodos) {
    for (int r : rs) todosSeis.pronosticosPartido[m][r] = 1;
  }
  // A group without accepted counts takes no part; with counts but no results every bet scores 0,
  // so it survives only when 0 is accepted.
  struct Caso {
    const char* nombre;
    GrupoResultados grupo;
    std::function<bool(const Apuesta&)> sobrevive;
  } casos[] = {
      {"1-0 y 2-0 en el 1, 1-1 en el 2, aciertos {2}", Grupo({{1, {5, 9}}, {2, {6}}}, {2}),
       [](const Apuesta& a) { return (a[0] == 5 || a[0] == 9) && a[1] == 6; }},
      {"aciertos {0..6}: todas", Grupo({{1, {5}}, {4, {1, 2}}}, {0, 1, 2, 3, 4, 5, 6}), [](const Apuesta&) { return true; }},
      {"los dieciséis en los seis con {6}: todas", todosSeis, [](const Apuesta&) { return true; }},
      {"sin aciertos no participa", Grupo({{1, {5}}}, {}), [](const Apuesta&) { return true; }},
      {"aciertos sin resultados, con el 0: todas", Grupo({}, {0, 3}), [](const Apuesta&) { return true; }},
      {"aciertos sin resultados, sin el 0: ninguna", Grupo({}, {1}), [](const Apuesta&) { return false; }},
      {"0-0 en el 3 y M-M en el 6, aciertos {0}", Grupo({{3, {1}}, {6, {16}}}, {0}),
       [](const Apuesta& a) { return a[2] != 1 && a[5] != 16; }},
  };
  for (const auto& caso : casos) {
    FiltroGruposResultados filtro;
    filtro.Grupo(9) = caso.grupo;
    // Group 9 alone filters the system; match 1 offers all sixteen results and match 5 only result
    // 4.
    pruebas::ComprobarSupervivientes(
        {todos, {1, 6, 11}, {1, 2}, {1, 2, 3}, {4}, {13, 16}},
        [&](AlmacenApuestas& a) {
          ProgresoRegistrado p;
          return EvaluarGruposResultados(filtro, 9, a, p);
        },
        caso.sobrevive, caso.nombre);
  }
}

TEST(GruposResultados, UsoYParticipacion) {
  FiltroGruposResultados filtro;
  filtro.Grupo(1) = Grupo({{2, {3}}}, {});  // results only: neither in use nor taking part
  filtro.Grupo(5) = Grupo({}, {1});
  filtro.Grupo(7).aciertos[2] = 2;  // only an entry of 1 counts
  // Only group 5's entry of 1 counts; TieneResultados looks at selected results, not at counts.
  EXPECT_EQ(filtro.BloquesEnUso(), 1);
  EXPECT_TRUE(filtro.Grupo(1).TieneResultados());
  EXPECT_FALSE(filtro.Grupo(5).TieneResultados());
}

TEST(GruposResultados, UnaPasadaIgualQueGrupoAGrupo) {
  std::mt19937 azar(2606);
  for (int prueba = 0; prueba < 40; ++prueba) {
    FiltroGruposResultados filtro;
    const int cuantos = std::uniform_int_distribution<int>(1, prueba % 4 == 0 ? kBloquesFiltro : 8)(azar);
    const double aceptacion = std::array{0.5, 0.8, 0.97}[prueba % 3];
    for (int g = 1; g <= cuantos; ++g) {
      GrupoResultados& grupo = filtro.Grupo(g);
      for (int m = 1; m <= kPartidos; ++m) {
        // Each result is selected with probability 0.3, so most matches get a few.
        for (int r = 1; r <= kResultados; ++r) grupo.pronosticosPartido[m][r] = std::bernoulli_distribution(0.3)(azar) ? 1 : 0;
      }
      // Counts are accepted at the trial's rate, so high rates often accept every count and let
      // the group keep every bet.
      for (auto& a : grupo.aciertos) a = std::bernoulli_distribution(aceptacion)(azar) ? 1 : 0;
    }
    pruebas::CompararFiltroConBloqueABloque(
        azar, prueba, [&](AlmacenApuestas& a, Progreso& p) { return EvaluarFiltroGruposResultados(filtro, a, p); },
        [&](AlmacenApuestas& a, int n, Progreso& p) { return EvaluarGruposResultados(filtro, n, a, p); });
  }
}

}  // namespace
}  // namespace tanteo
