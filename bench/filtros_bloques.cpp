// General groups, CB by goals, sum of goals and figures over the full developed space, each
// filter with all 100 blocks in use. "Permisivos" eliminate fewer than 5 % of the bets, so
// the blocks keep being looked at; "Selectivos" eliminate more than 95 %. The settings are
// described in bench/README.md.
#include <benchmark/benchmark.h>

#include <random>

#include "conditions/cb_goles.h"
#include "conditions/figuras_resultados.h"
#include "conditions/grupos_generales.h"
#include "conditions/suma_goles.h"
#include "espacio_completo.h"

namespace tanteo {
namespace {

// Group g: every match but match g mod 7 (none left out when that is 0). Draws take part,
// accepting any number but all of the group's matches; the six-match groups also accept
// any number of home wins (or, every other one, of away wins) but six.
FiltroGruposGenerales GruposPermisivos() {
  FiltroGruposGenerales filtro;
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    GrupoGeneral& grupo = filtro.Grupo(g);
    for (int m = 1; m <= kPartidos; ++m) grupo.partidosActivos[m] = m != g % 7 ? 1 : 0;
    const int n = grupo.Partidos();
    for (int k = 0; k < n; ++k) grupo.empates[k] = 1;
    if (n == kPartidos) {
      auto& otra = g % 2 == 0 ? grupo.victoriaslocales : grupo.derrotaslocales;
      for (int k = 0; k < n; ++k) otra[k] = 1;
    }
  }
  return filtro;
}

// Group g: two matches g mod 6 + 1 and (g + 1 + g div 6) mod 6 + 1, exactly one home win.
FiltroGruposGenerales GruposSelectivos() {
  FiltroGruposGenerales filtro;
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    GrupoGeneral& grupo = filtro.Grupo(g);
    grupo.partidosActivos[g % 6 + 1] = 1;
    grupo.partidosActivos[(g + 1 + g / 6) % 6 + 1] = 1;
    grupo.victoriaslocales[1] = 1;
  }
  return filtro;
}

// CB c: a sign for each of the twelve teams drawn by std::mt19937 (seed 13); hits
// desde..hasta accepted.
FiltroCBGoles CienCBGoles(int desde, int hasta) {
  std::mt19937 azar(13);
  FiltroCBGoles filtro;
  for (int c = 1; c <= kBloquesFiltro; ++c) {
    ColumnaBaseGoles& cb = filtro.CB(c);
    for (int t = 1; t <= kEquipos; ++t) cb.pronostico[t] = std::string(1, TextoSigno(static_cast<int>(azar() % 4))) + "  ";
    for (int h = desde; h <= hasta; ++h) cb.aciertos[h] = 1;
  }
  return filtro;
}

// Group g: `equipos` different teams drawn by std::mt19937 (seed 17); totals desde..hasta
// accepted.
FiltroSumaGoles CienSumas(int equipos, int desde, int hasta) {
  std::mt19937 azar(17);
  FiltroSumaGoles filtro;
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    GrupoSumaGoles& grupo = filtro.Grupo(g);
    while (grupo.Equipos() < equipos) grupo.partidosActivos[azar() % kEquipos + 1] = 1;
    for (int s = desde; s <= hasta; ++s) grupo.sumagoles[s] = 1;
  }
  return filtro;
}

template <class Filtro, class Evaluar>
void Medir(benchmark::State& estado, const Filtro& filtro, Evaluar evaluar) {
  medidas::MedirFiltro(estado, [&](AlmacenApuestas& a, Progreso& p) { return evaluar(filtro, a, p); });
}

void BM_GruposGenerales100Permisivos(benchmark::State& estado) {
  Medir(estado, GruposPermisivos(), EvaluarFiltroGruposGenerales);
}
void BM_GruposGenerales100Selectivos(benchmark::State& estado) {
  Medir(estado, GruposSelectivos(), EvaluarFiltroGruposGenerales);
}
void BM_CBGoles100Permisivos(benchmark::State& estado) { Medir(estado, CienCBGoles(0, 9), EvaluarFiltroCBGoles); }
void BM_CBGoles100Selectivos(benchmark::State& estado) { Medir(estado, CienCBGoles(1, 5), EvaluarFiltroCBGoles); }
void BM_SumaGoles100Permisivos(benchmark::State& estado) { Medir(estado, CienSumas(6, 0, 17), EvaluarFiltroSumaGoles); }
void BM_SumaGoles100Selectivos(benchmark::State& estado) { Medir(estado, CienSumas(2, 2, 3), EvaluarFiltroSumaGoles); }

void BM_Figuras(benchmark::State& estado) {
  FiltroFigurasResultados filtro;
  filtro.FigurasResultados.fill(1);
  filtro.FigurasResultados[11] = 0;  // all but "1-1-1-1-1-1"
  Medir(estado, filtro, EvaluarFiguras);
}

BENCHMARK(BM_GruposGenerales100Permisivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GruposGenerales100Selectivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CBGoles100Permisivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CBGoles100Selectivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumaGoles100Permisivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumaGoles100Selectivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Figuras)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanteo
