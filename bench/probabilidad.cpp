// The probability filter on the full space (16,777,216 kept bets), every team at 40/30/20/10
// for 0/1/2/M goals, so the probabilities take few distinct values with many ties:
// - BM_StdSortReferencia: std::sort of the (probability, row) pairs, descending: the yardstick;
// - BM_QuicksortProbabilidad: the program's quicksort on the same keys and rows;
// - BM_FiltroProbabilidadCompleto: the whole evaluator at 90% (scores, sort, marks).
// Copying the unsorted input back and clearing the marks are not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "conditions/filtro_probabilidad.h"
#include "conditions/porcentajes_resultado.h"
#include "conditions/quicksort.h"
#include "engine/interaccion.h"
#include "engine/progreso.h"
#include "engine/redondeo.h"
#include "espacio_completo.h"

namespace {

using tanteo::bench::EspacioCompleto;

// Every team gets 40 - 10 × sign: 40, 30, 20 and 10 for signs 0..3, so bet probabilities are
// products of four values and tie often.
tanteo::TablaPorcentajes TablaRealista() {
  tanteo::TablaPorcentajes t;
  for (int equipo = 1; equipo <= tanteo::kEquipos; ++equipo) {
    for (int signo = 0; signo < tanteo::kSignos; ++signo) t(equipo, signo) = 40 - 10 * signo;
  }
  return t;
}

// The filter's keys in row order: positive-factor probability rounded to 14 decimals.
const std::vector<double>& Claves() {
  // Built once per process from the shared space. The pointer steps one bet (kBytesApuesta bytes)
  // per key, so v[i] belongs to row i + 1.
  static const std::vector<double> claves = [] {
    const tanteo::AlmacenApuestas& a = EspacioCompleto();
    const auto porcentajes = tanteo::CalcularPorcentajesResultado(TablaRealista());
    std::vector<double> v(static_cast<std::size_t>(a.TotalApuestas));
    const std::uint8_t* fila = a.ApuestasSistema.Datos();
    for (auto& p : v) {
      p = tanteo::RedondearDecimales(
          tanteo::ProbabilidadApuesta(fila, porcentajes, tanteo::ProductoProbabilidad::FactoresPositivos), 14);
      fila += tanteo::kBytesApuesta;
    }
    return v;
  }();
  return claves;
}

void BM_StdSortReferencia(benchmark::State& estado) {
  // A key with its 1-based row, the same pairing the program's quicksort keeps.
  struct Par {
    double p;
    std::uint32_t fila;
  };
  const auto& claves = Claves();
  std::vector<Par> entrada(claves.size());
  for (std::size_t i = 0; i < claves.size(); ++i) entrada[i] = {claves[i], static_cast<std::uint32_t>(i + 1)};
  std::vector<Par> pares;
  for (auto _ : estado) {
    // Restoring the unsorted input is paused. Without it, every iteration after the first would
    // sort data already in order.
    estado.PauseTiming();
    pares = entrada;
    estado.ResumeTiming();
    // Descending by probability only; std::sort leaves the order of tied rows unspecified.
    std::sort(pares.begin(), pares.end(), [](const Par& x, const Par& y) { return x.p > y.p; });
    benchmark::DoNotOptimize(pares.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_StdSortReferencia)->Unit(benchmark::kMillisecond);

void BM_QuicksortProbabilidad(benchmark::State& estado) {
  const auto& claves = Claves();
  std::vector<std::uint32_t> filasEntrada(claves.size());
  for (std::size_t i = 0; i < claves.size(); ++i) filasEntrada[i] = static_cast<std::uint32_t>(i + 1);
  std::vector<double> v;
  std::vector<std::uint32_t> filas;
  for (auto _ : estado) {
    estado.PauseTiming();
    // Keys and rows are both restored, as the quicksort reorders them together.
    v = claves;
    filas = filasEntrada;
    estado.ResumeTiming();
    tanteo::OrdenarQuicksort(v, filas, tanteo::SentidoOrden::Descendente);
    benchmark::DoNotOptimize(v.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_QuicksortProbabilidad)->Unit(benchmark::kMillisecond);

// Interaction that shows nothing, answers no to every question and cancels every file dialog.
class InteraccionMuda final : public tanteo::Interaccion {
 public:
  void Mensaje(tanteo::Icono, std::string_view) override {}
  bool Pregunta(std::string_view) override { return false; }
  std::optional<std::string> AbrirFichero(const tanteo::DialogoFichero&) override { return std::nullopt; }
  std::optional<std::string> GuardarFichero(const tanteo::DialogoFichero&) override { return std::nullopt; }
};

void BM_FiltroProbabilidadCompleto(benchmark::State& estado) {
  tanteo::AlmacenApuestas& a = EspacioCompleto();
  tanteo::FiltroProbabilidad filtro;
  // Limit type 1 with 90 as the percentage.
  filtro.TipoLimiteActivado = 1;
  filtro.LimitePorcentaje = 90;
  filtro.Porcentajes = TablaRealista();
  tanteo::ProgresoNulo progreso;
  InteraccionMuda interaccion;
  std::int32_t eliminadas = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    // The space is shared by other benchmarks, so the marks are cleared each time, untimed, and
    // every evaluation starts with all bets kept.
    a.MarcasEliminacion.assign(static_cast<std::size_t>(a.TotalApuestas), 0);
    estado.ResumeTiming();
    eliminadas = tanteo::EvaluarFiltroProbabilidad(filtro, a.TotalApuestas, a, progreso, interaccion);
    benchmark::DoNotOptimize(eliminadas);
    benchmark::ClobberMemory();
  }
  // The count from the last iteration.
  estado.counters["eliminadas"] = static_cast<double>(eliminadas);
}
BENCHMARK(BM_FiltroProbabilidadCompleto)->Unit(benchmark::kMillisecond);

}  // namespace
