// The guarantees of a set of final bets over a reference set: for every reference column
// taken as the winner, the best number of hits the bets reach, and per level the least and
// the most bets with each number of hits.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/progreso.h"
#include "engine/tabla_apuestas.h"
#include "engine/vocabulario.h"

namespace tanteo {

inline constexpr std::int32_t kSinMinimo = std::numeric_limits<std::int32_t>::max();

struct ResultadosGarantias {
  std::int64_t T = 0;                              // reference columns
  std::array<std::int64_t, kPartidos + 1> cuenta{};  // count(L): columns whose best level is L
  // min(L, j) and max(L, j), 1 <= j <= L <= 6: bets with j hits among the columns of best L.
  std::array<std::array<std::int32_t, kPartidos + 1>, kPartidos + 1> minimo;
  std::array<std::array<std::int32_t, kPartidos + 1>, kPartidos + 1> maximo{};

  ResultadosGarantias() { Limpiar(); }
  void Limpiar(std::int64_t columnas = 0);
  bool operator==(const ResultadosGarantias&) const = default;
};

enum class MetodoGarantias {
  Automatico,    // the cheaper of the two on an estimate of their work
  Directo,       // every reference column against every bet
  Transformada,  // all columns of the reference set's box at once, one match at a time
};

// How often the work looks at the stop button: every 300 reference columns, and it gives
// the interface its turn (moving the bar) at the first look and then at most every
// kMilisegundosCesion of work.
inline constexpr std::int64_t kColumnasSondeo = 300;
inline constexpr int kMilisegundosCesion = 4;

// Rows 1..T of `referencia` against rows 1..K of `finales`. False when the stop was
// pressed: `resultados` are then left cleared.
bool CalcularGarantias(const TablaApuestas& referencia, std::int32_t T, const TablaApuestas& finales, std::int32_t K,
                       Progreso& progreso, ResultadosGarantias& resultados,
                       MetodoGarantias metodo = MetodoGarantias::Automatico);

// The method Automatico picks for these sizes (exposed for the tests and benchmarks).
MetodoGarantias ElegirMetodo(const TablaApuestas& referencia, std::int32_t T, std::int32_t K);

// Cumulative percentages pct(L), L = 1..6 (index 0 unused).
std::array<double, kPartidos + 1> Porcentajes(const ResultadosGarantias& r);
// "012,500% al 6"; level 0 is always "100,000% al 0".
std::string TextoPorcentaje(const ResultadosGarantias& r, int L);
// The label of (L, j): min & "-" & max when some column has best L, else empty.
std::string TextoDe(const ResultadosGarantias& r, int L, int j);
// txtResumen.
std::string ResumenGarantias(const ResultadosGarantias& r);
// The tabulated report "TANTEO_GARANTIAS.txt" (without its final CR LF).
std::string InformeGarantias(const ResultadosGarantias& r);

inline constexpr std::string_view kFicheroGarantias = "TANTEO_GARANTIAS.txt";

}  // namespace tanteo
