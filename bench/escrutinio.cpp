// The scrutiny of the whole space: 16,777,216 bets against one winning column.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base_pronostico.h"
#include "engine/columna_ganadora.h"
#include "evaluation/escrutinio.h"

namespace {

void BM_Escrutinio(benchmark::State& estado) {
  tanteo::BasePronostico base;
  // Selecting every result and developing the base gives all 16,777,216 bets as rows.
  base.SeleccionarTodo();
  tanteo::TablaApuestas apuestas;
  apuestas.Redimensionar(base.Recuento());
  tanteo::DesarrollarBase(base.ConstruirBase(), apuestas, base.Recuento());
  // Parsed once, before timing.
  const tanteo::Apuesta ganador = tanteo::ResultadoGanador(*tanteo::LeerColumnaGanadora("100102M0MM11"));
  // Reused across iterations and filled by each scrutiny.
  std::vector<std::uint8_t> aciertos;
  for (auto _ : estado) {
    const tanteo::PremiosCategoria premios = tanteo::Escrutar(apuestas, apuestas.Filas(), ganador, aciertos);
    benchmark::DoNotOptimize(premios);
    benchmark::DoNotOptimize(aciertos.data());
  }
  // Items are iterations × rows, so the rate reads as bets per second.
  estado.SetItemsProcessed(static_cast<std::int64_t>(estado.iterations()) * apuestas.Filas());
}
BENCHMARK(BM_Escrutinio)->Unit(benchmark::kMillisecond);

}  // namespace
