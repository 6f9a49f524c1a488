/*
 * Scores each kept row with the product of its six result factors, sorts the rows by that score,
 * and marks the rejected ones. The evaluator first copies the probability and row number of each
 * unmarked row into two parallel arrays, which OrdenarQuicksort sorts together, descending when
 * TipoProbabilidad is 0. Percentage mode keeps the sorted prefix whose running sum stays within
 * the limit; positions mode keeps the window minimo..maximo. `restantes` must equal the unmarked
 * count, or a logic_error is thrown.
 */
#include "conditions/filtro_probabilidad.h"

#include <algorithm>
#include <memory>
#include <span>
#include <stdexcept>

#include "conditions/evaluador.h"
#include "conditions/porcentajes_resultado.h"
#include "conditions/quicksort.h"
#include "engine/redondeo.h"
#include "engine/texto_numeros.h"

namespace tanteo {
namespace {

constexpr int kDecimalesProbabilidad = 14;

bool Actua(const FiltroProbabilidad& f) {
  // In percentage mode a limit of 100 keeps every row, so the filter does nothing.
  if (f.TipoLimiteActivado == 1) return f.LimitePorcentaje != 100;
  return f.valorminimo != 0 && f.valormaximo != 0 && f.valorminimo <= f.valormaximo;
}

// factor[m][r]: what result r of match m multiplies the probability by; a percentage of 0
// or less multiplies by 1, which leaves the product exactly as if the factor were skipped.
using Factores = std::array<std::array<double, kResultados + 1>, kPartidos>;

Factores FactoresPositivos(const TablaPorcentajes& tabla) {
  const PorcentajesResultado porcentajes = CalcularPorcentajesResultado(tabla);
  Factores f{};
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) {
      const double e = porcentajes[IndicePorcentajeResultado(r, m)];
      // Example: a percentage of 40 gives a factor of 0.4.
      f[m - 1][r] = e > 0 ? e / 100 : 1.0;
    }
  }
  return f;
}

}  // namespace

std::string AvisoProbabilidadNoCubierta(std::int32_t limitePorcentaje, double cubierto) {
  return "AVISO FILTRO PROBABILIDAD: No se ha cubierto el % solicitado en el filtro probabilidad (era " +
         std::to_string(limitePorcentaje) + "%), se ha cubierto sólo el " +
         TextoReal(RedondearDecimales(cubierto * 100, 2)) + "%";
}

std::int32_t EvaluarFiltroProbabilidad(const FiltroProbabilidad& filtro, std::int32_t restantes,
                                       AlmacenApuestas& apuestas, Progreso& progreso, Interaccion& interaccion) {
  if (!Actua(filtro) || restantes <= 0) return 0;
  const Factores factor = FactoresPositivos(filtro.Porcentajes);

  const auto n = static_cast<std::size_t>(restantes);
  const auto prob = std::make_unique_for_overwrite<double[]>(n);
  const auto pos = std::make_unique_for_overwrite<std::uint32_t[]>(n);
  std::uint8_t* marcas = apuestas.MarcasEliminacion.data();
  const std::uint8_t* fila = apuestas.ApuestasSistema.Datos();
  std::size_t j = 0;
  for (std::int32_t i = 1; i <= apuestas.TotalApuestas; ++i, fila += kBytesApuesta) {
    CederSiToca(i, progreso);
    if (marcas[i - 1] != 0) continue;
    // The check comes before the writes, so a miscount cannot run past the arrays sized by
    // `restantes`.
    if (j == n) throw std::logic_error("el filtro de probabilidad ha encontrado más apuestas de las contadas");
    double p = 1;
    for (int m = 0; m < kPartidos; ++m) p *= factor[m][fila[m]];
    prob[j] = RedondearDecimales(p, kDecimalesProbabilidad);
    // Row numbers are stored from 1, so marking subtracts 1.
    pos[j] = static_cast<std::uint32_t>(i);
    ++j;
  }
  if (j != n) throw std::logic_error("el filtro de probabilidad ha encontrado menos apuestas de las contadas");

  OrdenarQuicksort(std::span(prob.get(), n), std::span(pos.get(), n),
                   filtro.TipoProbabilidad == 0 ? SentidoOrden::Descendente : SentidoOrden::Ascendente);

  std::int32_t marcadas = 0;
  auto marcar = [&](std::size_t k) {
    marcas[pos[k] - 1] = 1;
    ++marcadas;
  };
  if (filtro.TipoLimiteActivado == 1) {
    // The running sum never falls (no probability is negative), so from the first bet that
    // crosses the limit every later one is marked too.
    const double limite = static_cast<double>(filtro.LimitePorcentaje) / 100;
    double suma = 0;
    std::size_t k = 0;
    // Example: probabilities 0.5, 0.3, 0.2 and limit 70%: the sums are 0.5, then 0.8, which breaks
    // at k=1, so only the first is kept and the other two are marked.
    for (; k < n; ++k) {
      CederSiToca(static_cast<std::int32_t>(k + 1), progreso);
      suma += prob[k];
      if (suma > limite) break;
    }
    for (; k < n; ++k) {
      // The first marked row skips its yield because the first loop already yielded at that same
      // index before breaking.
      if (marcadas > 0) CederSiToca(static_cast<std::int32_t>(k + 1), progreso);
      marcar(k);
    }
    // Nothing marked means the whole sum stayed within the limit, so `suma` is the total
    // probability of all kept rows.
    if (marcadas == 0) interaccion.Aviso(AvisoProbabilidadNoCubierta(filtro.LimitePorcentaje, suma));
  } else {
    // Sorted positions 1..minimo-1 and maximo+1..N; those beyond N do not exist.
    const auto total = static_cast<std::int64_t>(n);
    // Example: minimo 3, maximo 5, n 10: antes is 2 and marks sorted indices 0..1, despues is 5
    // and marks 5..9, keeping indices 2..4; a maximo beyond n marks nothing at the end.
    const auto antes = static_cast<std::size_t>(std::clamp<std::int64_t>(filtro.valorminimo - 1LL, 0, total));
    const auto despues = static_cast<std::size_t>(std::clamp<std::int64_t>(filtro.valormaximo, 0, total));
    for (std::size_t k = 0; k < antes; ++k) marcar(k);
    for (std::size_t k = despues; k < n; ++k) marcar(k);
  }
  return marcadas;
}

}  // namespace tanteo
