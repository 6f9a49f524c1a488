// The ranges and CR filters on the full space (16,777,216 kept bets), with tables of a
// matchday as players would type them (no zero percentage, every team its own spread) and
// a choice of ranges that keeps about half of the bets:
// - BM_Rangos6: winners of 6, collection 15,000,000, ranges 000 kept;
// - BM_Rangos5: winners of 5 (six five-match estimates a bet), collection 1,000,000, ranges
//   000..004 kept;
// - BM_CR: played against real percentages, ranges 1,1..49,9 kept.
// Only the evaluator is timed; the marks are cleared between iterations.
#include <benchmark/benchmark.h>

#include "conditions/coeficiente_rentabilidad.h"
#include "conditions/rangos.h"
#include "engine/progreso.h"
#include "espacio_completo.h"

namespace {

using tanteo::medidas::MedirFiltro;

// Percentages for 0, 1, 2 and M goals of each team, home and away teams alternating.
constexpr double kJugados[tanteo::kEquipos][tanteo::kSignos] = {
    {20, 35, 30, 15}, {30, 37, 22, 11}, {25, 35, 26, 14}, {24, 36, 27, 13}, {18, 33, 31, 18}, {35, 36, 20, 9},
    {27, 34, 25, 14}, {22, 35, 28, 15}, {21, 34, 29, 16}, {33, 35, 21, 11}, {26, 36, 25, 13}, {25, 34, 27, 14},
};
constexpr double kReales[tanteo::kEquipos][tanteo::kSignos] = {
    {23, 34, 28, 15}, {28, 36, 23, 13}, {26, 34, 26, 14}, {22, 37, 27, 14}, {20, 34, 30, 16}, {31, 37, 22, 10},
    {25, 36, 25, 14}, {24, 34, 27, 15}, {23, 33, 28, 16}, {30, 36, 22, 12}, {27, 35, 25, 13}, {24, 35, 27, 14},
};

tanteo::TablaPorcentajes Tabla(const double (&valores)[tanteo::kEquipos][tanteo::kSignos]) {
  tanteo::TablaPorcentajes t;
  for (int e = 1; e <= tanteo::kEquipos; ++e) {
    for (int s = 0; s < tanteo::kSignos; ++s) t(e, s) = valores[e - 1][s];
  }
  return t;
}

void MedirRangos(benchmark::State& estado, int tipo, double recaudacion, int ultimoRango) {
  tanteo::FiltroRangos filtro;
  filtro.Porcentajes = Tabla(kJugados);
  filtro.TipoCalculoAcertantes = static_cast<std::int16_t>(tipo);
  filtro.Recaudacion = recaudacion;
  for (int k = 0; k <= ultimoRango; ++k) filtro.Rangos[k] = 1;
  MedirFiltro(estado, [&](tanteo::AlmacenApuestas& a, tanteo::Progreso& p) { return tanteo::EvaluarRangos(filtro, a, p); });
}

void BM_Rangos6(benchmark::State& estado) { MedirRangos(estado, 6, 15'000'000, 0); }
void BM_Rangos5(benchmark::State& estado) { MedirRangos(estado, 5, 1'000'000, 4); }

void BM_CR(benchmark::State& estado) {
  tanteo::FiltroCR filtro;
  filtro.PorcentajesApostados = Tabla(kJugados);
  filtro.PorcentajesReales = Tabla(kReales);
  for (int i = 11; i < tanteo::kRangosCR; ++i) filtro.RangosCR[i] = 1;
  MedirFiltro(estado, [&](tanteo::AlmacenApuestas& a, tanteo::Progreso& p) { return tanteo::EvaluarCR(filtro, a, p); });
}

BENCHMARK(BM_Rangos6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rangos5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CR)->Unit(benchmark::kMillisecond);

}  // namespace
