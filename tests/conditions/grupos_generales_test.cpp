/*
 * Tests the general-groups filter over bet systems. It checks how the sixteen results are classed
 * as win, draw or defeat, and how one group filters compared with a hand-written survival rule. It
 * also checks which groups count as in use and which take part. Finally it compares the one-pass
 * evaluation of the whole filter with evaluating group after group, over random filters.
 */
#include "conditions/grupos_generales.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "comparacion_bloques.h"
#include "fakes/progreso_registrado.h"
#include "sistema_prueba.h"

namespace tanteo {
namespace {

using pruebas::ProgresoRegistrado;

// Ticks the listed matches, counted from 1, and sets to 1 the accepted counts of each category.
GrupoGeneral Grupo(std::initializer_list<int> partidos, std::initializer_list<int> v, std::initializer_list<int> e,
                   std::initializer_list<int> d) {
  GrupoGeneral g;
  for (int m : partidos) g.partidosActivos[m] = 1;
  for (int k : v) g.victoriaslocales[k] = 1;
  for (int k : e) g.empates[k] = 1;
  for (int k : d) g.derrotaslocales[k] = 1;
  return g;
}

int Cuenta(const Apuesta& a, std::initializer_list<int> partidos, Desenlace que) {
  int n = 0;
  // Apuesta holds match m at index m - 1.
  for (int m : partidos) n += DesenlaceDe(a[m - 1]) == que ? 1 : 0;
  return n;
}

TEST(GruposGenerales, DesenlaceConMComoSignoMayor) {
  // Signs 0..3 on each side give the sixteen results: the four equal pairs are draws and the six
  // with the higher home sign are wins, leaving six defeats.
  EXPECT_EQ(DesenlaceDe(ResultadoDeSignos(3, 3)), Desenlace::Empate);    // M-M
  EXPECT_EQ(DesenlaceDe(ResultadoDeSignos(3, 0)), Desenlace::Victoria);  // M-0
  EXPECT_EQ(DesenlaceDe(ResultadoDeSignos(3, 2)), Desenlace::Victoria);  // M-2
  EXPECT_EQ(DesenlaceDe(ResultadoDeSignos(0, 3)), Desenlace::Derrota);   // 0-M
  int victorias = 0, empates = 0;
  for (int r = 1; r <= kResultados; ++r) {
    victorias += DesenlaceDe(r) == Desenlace::Victoria ? 1 : 0;
    empates += DesenlaceDe(r) == Desenlace::Empate ? 1 : 0;
  }
  EXPECT_EQ(victorias, 6);
  EXPECT_EQ(empates, 4);
}

struct Caso {
  const char* nombre;
  GrupoGeneral grupo;
  std::function<bool(const Apuesta&)> sobrevive;
};

TEST(GruposGenerales, CasosDeUnGrupo) {
  // In the second case, empates {0} forbids any draw in matches 2 and 5 and derrotas {0,1} allows
  // at most one defeat; in the fourth, accepting every draw count leaves only the three victories
  // to check.
  const Caso casos[] = {
      {"{1,2,3} con victorias {3}: las tres victorias, el resto libre", Grupo({1, 2, 3}, {3}, {}, {}),
       [](const Apuesta& a) { return Cuenta(a, {1, 2, 3}, Desenlace::Victoria) == 3; }},
      {"{2,5} empates {0} y derrotas {0,1}", Grupo({2, 5}, {}, {0}, {0, 1}),
       [](const Apuesta& a) { return Cuenta(a, {2, 5}, Desenlace::Empate) == 0 && Cuenta(a, {2, 5}, Desenlace::Derrota) < 2; }},
      // Counts above the group's highest match do not make a category take part.
      {"{1,2} con solo victorias {3}: nada que cumplir", Grupo({1, 2}, {3}, {}, {}), [](const Apuesta&) { return true; }},
      {"{1,2,3} con victorias {3} y empates {0..6}", Grupo({1, 2, 3}, {3}, {0, 1, 2, 3, 4, 5, 6}, {}),
       [](const Apuesta& a) { return Cuenta(a, {1, 2, 3}, Desenlace::Victoria) == 3; }},
      {"sin aciertos en ninguna categoría: no limita", Grupo({4, 6}, {}, {}, {}), [](const Apuesta&) { return true; }},
      {"{6} con derrotas {1}", Grupo({6}, {}, {}, {1}),
       [](const Apuesta& a) { return DesenlaceDe(a[5]) == Desenlace::Derrota; }},
  };
  const std::vector<int> todos = pruebas::TodosLosResultados();
  // Each case filters with group 7 alone over the same system, whose matches 3 to 6 offer three,
  // two, three and three results.
  for (const Caso& caso : casos) {
    FiltroGruposGenerales filtro;
    filtro.Grupo(7) = caso.grupo;
    pruebas::ComprobarSupervivientes(
        {todos, todos, {1, 5, 2}, {6, 16}, {13, 4, 11}, {3, 14, 16}}, [&](AlmacenApuestas& a) { ProgresoRegistrado p; return EvaluarGruposGenerales(filtro, 7, a, p); },
        caso.sobrevive, caso.nombre);
  }
}

TEST(GruposGenerales, UsoYParticipacion) {
  FiltroGruposGenerales filtro;
  filtro.Grupo(1) = Grupo({}, {}, {2}, {});  // in use, but takes no part
  filtro.Grupo(2) = Grupo({3}, {}, {}, {});  // takes part, not in use
  filtro.Grupo(3) = Grupo({3}, {}, {}, {0});
  filtro.Grupo(4).victoriaslocales[1] = 2;  // only an entry of 1 counts as in use
  // Groups 1 and 3 have a count entry of 1; group 4's entry of 2 does not count, and group 2 has
  // ticks but no counts.
  EXPECT_EQ(filtro.BloquesEnUso(), 2);
  AlmacenApuestas a;
  // Two bets: match 3 is result 1 or 2, every other match result 1.
  pruebas::DesarrollarSistema(a, {{1}, {1}, {1, 2}, {1}, {1}, {1}});
  ProgresoRegistrado progreso;
  // Group 1 takes no part, so evaluating it returns 0 and yields no progress.
  EXPECT_EQ(EvaluarGruposGenerales(filtro, 1, a, progreso), 0);
  EXPECT_EQ(progreso.cesiones, 0);
  EXPECT_EQ(EvaluarFiltroGruposGenerales(filtro, a, progreso), 1);  // 0-1 in match 3 is an away win
}

TEST(GruposGenerales, UnaPasadaIgualQueGrupoAGrupo) {
  std::mt19937 azar(4242);
  for (int prueba = 0; prueba < 40; ++prueba) {
    FiltroGruposGenerales filtro;
    // Every fourth trial may fill up to kBloquesFiltro groups, the others up to 8.
    const int cuantos = std::uniform_int_distribution<int>(1, prueba % 4 == 0 ? kBloquesFiltro : 8)(azar);
    const double aceptacion = std::array{0.5, 0.8, 0.97}[prueba % 3];
    for (int g = 1; g <= cuantos; ++g) {
      GrupoGeneral& grupo = filtro.Grupo(g);
      for (int m = 1; m <= kPartidos; ++m) grupo.partidosActivos[m] = std::bernoulli_distribution(0.5)(azar) ? 1 : 0;
      for (auto* tabla : {&grupo.victoriaslocales, &grupo.empates, &grupo.derrotaslocales}) {
        // Each count table is left empty 40 % of the time; otherwise each entry is accepted at the
        // trial's rate, so at 0.97 some groups accept every count.
        const bool usada = std::bernoulli_distribution(0.6)(azar);
        for (auto& v : *tabla) v = usada && std::bernoulli_distribution(aceptacion)(azar) ? 1 : 0;
      }
    }
    pruebas::CompararFiltroConBloqueABloque(
        azar, prueba, [&](AlmacenApuestas& a, Progreso& p) { return EvaluarFiltroGruposGenerales(filtro, a, p); },
        [&](AlmacenApuestas& a, int n, Progreso& p) { return EvaluarGruposGenerales(filtro, n, a, p); });
  }
}

}  // namespace
}  // namespace tanteo
