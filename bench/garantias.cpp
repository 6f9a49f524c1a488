// The guarantees of 1,000 random final bets over a total system: the direct comparison of
// every column with every bet against the program's calculation, and the program's
// calculation over the whole space with the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <random>

#include "engine/base_pronostico.h"
#include "evaluation/garantias.h"

namespace {

// The total system of the first `completos` matches with all sixteen results, the rest 0-0.
tanteo::TablaApuestas Sistema(int completos) {
  tanteo::TablaBase base{};
  std::int32_t total = 1;
  for (int m = 1; m <= tanteo::kPartidos; ++m) {
    for (int r = 1; r <= (m <= completos ? 16 : 1); ++r) base[m][r] = 1;
    if (m <= completos) total *= 16;
  }
  tanteo::TablaApuestas t;
  t.Redimensionar(total);
  tanteo::DesarrollarBase(base, t, total);
  return t;
}

tanteo::TablaApuestas ApuestasAlAzar(const tanteo::TablaApuestas& sistema, std::int32_t K) {
  std::mt19937 azar(1000);
  tanteo::TablaApuestas t;
  t.Redimensionar(K);
  for (std::int32_t b = 1; b <= K; ++b) t.Poner(b, sistema.ApuestaEn(1 + static_cast<std::int32_t>(azar() % sistema.Filas())));
  return t;
}

void Medir(benchmark::State& estado, int completos, tanteo::MetodoGarantias metodo) {
  const tanteo::TablaApuestas sistema = Sistema(completos);
  const tanteo::TablaApuestas finales = ApuestasAlAzar(sistema, 1000);
  tanteo::ProgresoNulo progreso;
  tanteo::ResultadosGarantias r;
  for (auto _ : estado) {
    tanteo::CalcularGarantias(sistema, sistema.Filas(), finales, finales.Filas(), progreso, r, metodo);
    benchmark::DoNotOptimize(r);
  }
  estado.counters["al_4"] = static_cast<double>(r.cuenta[4] + r.cuenta[5] + r.cuenta[6]);
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  estado.counters["pico_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
  estado.SetItemsProcessed(static_cast<std::int64_t>(estado.iterations()) * sistema.Filas());
}

void BM_GarantiasDirectas(benchmark::State& estado) { Medir(estado, 5, tanteo::MetodoGarantias::Directo); }
void BM_Garantias(benchmark::State& estado) { Medir(estado, 5, tanteo::MetodoGarantias::Automatico); }
void BM_GarantiasEspacioCompleto(benchmark::State& estado) { Medir(estado, 6, tanteo::MetodoGarantias::Automatico); }

BENCHMARK(BM_GarantiasDirectas)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Garantias)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GarantiasEspacioCompleto)->Unit(benchmark::kMillisecond);

}  // namespace
