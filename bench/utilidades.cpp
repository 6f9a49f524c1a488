// The generator of bets and the sort of a file by probability:
// - BM_SorteosReferencia: 12,000,000 single-precision draws of the program's generator into
//   a buffer, the yardstick of the generator;
// - BM_GenerarApuestas_1M: 1,000,000 bets drawn from a 40/30/20/10 table, with the counts;
// - BM_OrdenarPorProbabilidad: the 16,777,216 bets of the full space scored and sorted, as
//   the sort utility does after loading them (compare with BM_StdSortReferencia).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/generador_aleatorio.h"
#include "espacio_completo.h"
#include "utilities/generador_apuestas.h"
#include "utilities/ordenar_probabilidad.h"

namespace {

using namespace tanteo;

TablaPorcentajes Tabla40302010() {
  TablaPorcentajes t;
  for (int e = 1; e <= kEquipos; ++e) {
    for (int s = 0; s < kSignos; ++s) t(e, s) = 40 - 10 * s;
  }
  return t;
}

void BM_SorteosReferencia(benchmark::State& estado) {
  std::vector<float> sorteos(12'000'000);
  GeneradorAleatorio azar;
  for (auto _ : estado) {
    for (float& x : sorteos) x = azar.SiguienteSimple();
    benchmark::DoNotOptimize(sorteos.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SorteosReferencia)->Unit(benchmark::kMillisecond);

void BM_GenerarApuestas_1M(benchmark::State& estado) {
  const TablaPorcentajes tabla = Tabla40302010();
  GeneradorAleatorio azar;
  TablaApuestas apuestas;
  CuentasSignos cuentas{};
  ProgresoNulo progreso;
  for (auto _ : estado) {
    GenerarApuestas(tabla, 1'000'000, azar, apuestas, cuentas, progreso);
    benchmark::DoNotOptimize(apuestas.Datos());
  }
}
BENCHMARK(BM_GenerarApuestas_1M)->Unit(benchmark::kMillisecond);

void BM_OrdenarPorProbabilidad(benchmark::State& estado) {
  const AlmacenApuestas& a = medidas::EspacioCompleto();
  const PorcentajesResultado porcentajes = CalcularPorcentajesResultado(Tabla40302010());
  ProgresoNulo progreso;
  for (auto _ : estado) {
    auto pos = OrdenPorProbabilidad(a.ApuestasSistema, a.TotalApuestas, porcentajes, 0, progreso);
    benchmark::DoNotOptimize(pos.data());
  }
}
BENCHMARK(BM_OrdenarPorProbabilidad)->Unit(benchmark::kMillisecond);

}  // namespace
