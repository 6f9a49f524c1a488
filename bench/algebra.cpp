// Algebra of combinations: the sum (repeats kept) of two slots of 8,000,000 random bets
// each, the pass over every bet number and the result list, without the file write.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "utilities/algebra_combinaciones.h"

namespace {

using namespace tanteo;

std::unique_ptr<std::uint8_t[]> TablaAlAzar(std::uint32_t semilla) {
  auto tabla = std::make_unique<std::uint8_t[]>(kPosicionesAlgebra);
  std::mt19937 azar(semilla);
  for (int i = 0; i < 8'000'000; ++i) tabla[azar() % kEspacioApuestas] = 1;
  return tabla;
}

void BM_AlgebraSuma(benchmark::State& estado) {
  const auto f1 = TablaAlAzar(1);
  const auto f2 = TablaAlAzar(2);
  auto resultado = std::make_unique<std::uint8_t[]>(kPosicionesAlgebra);
  TablaApuestas lista;
  std::int64_t cuenta = 0;
  for (auto _ : estado) {
    cuenta = OperarAlgebra(OperacionAlgebra::SumaConRepetidas, f1.get(), f2.get(), resultado.get());
    ListaResultadoAlgebra(resultado.get(), static_cast<std::int32_t>(cuenta), false, lista);
    benchmark::DoNotOptimize(lista.Datos());
    benchmark::ClobberMemory();
  }
  estado.counters["apuestas"] = static_cast<double>(cuenta);
}
BENCHMARK(BM_AlgebraSuma)->Unit(benchmark::kMillisecond);

}  // namespace
