// Groups of results over the full developed space, all 100 groups in use. Group g selects,
// in every match, `porPartido` results drawn by std::mt19937 (seed 19):
// - "Permisivos": 4 results per match, counts 0..5 accepted (each group rejects the bets
//   hitting all six matches, about 0.02 % of them);
// - "Selectivos": 8 results per match, counts 2..4 accepted (each group rejects about 22 %).
#include <benchmark/benchmark.h>

#include <random>

#include "conditions/grupos_resultados.h"
#include "espacio_completo.h"

namespace tanteo {
namespace {

FiltroGruposResultados CienGrupos(int porPartido, int desde, int hasta) {
  std::mt19937 azar(19);
  FiltroGruposResultados filtro;
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    GrupoResultados& grupo = filtro.Grupo(g);
    for (int m = 1; m <= kPartidos; ++m) {
      for (int n = 0; n < porPartido;) {
        auto& p = grupo.pronosticosPartido[m][azar() % kResultados + 1];
        if (p == 0) {
          p = 1;
          ++n;
        }
      }
    }
    for (int h = desde; h <= hasta; ++h) grupo.aciertos[h] = 1;
  }
  return filtro;
}

void Medir(benchmark::State& estado, const FiltroGruposResultados& filtro) {
  medidas::MedirFiltro(estado, [&](AlmacenApuestas& a, Progreso& p) { return EvaluarFiltroGruposResultados(filtro, a, p); });
}

void BM_GruposResultados100Permisivos(benchmark::State& estado) { Medir(estado, CienGrupos(4, 0, 5)); }
void BM_GruposResultados100Selectivos(benchmark::State& estado) { Medir(estado, CienGrupos(8, 2, 4)); }
BENCHMARK(BM_GruposResultados100Permisivos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GruposResultados100Selectivos)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tanteo
