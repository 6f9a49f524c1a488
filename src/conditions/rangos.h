// The ranges filter: for every bet, how many players would share the prize of 6 (or of 5)
// were it the winning column, estimated from the share of played bets per team and sign
// and from the expected collection; the bets whose estimate falls into chosen ranges stay.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "conditions/porcentajes_resultado.h"
#include "conditions/tabla_porcentajes.h"
#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

// Ranges 0..100, the last one for 100 winners or more.
inline constexpr int kRangosAcertantes = 101;
inline constexpr int kTopeAcertantes = kRangosAcertantes - 1;

struct FiltroRangos {
  double Recaudacion = 100000;  // euros; one euro a bet, so also the bets played
  double Destinado6 = 10;       // percent of the collection for the winners of 6
  double Destinado5 = 9;        // percent for the winners of 5
  std::int16_t TipoCalculoAcertantes = 6;  // 6: estimate the winners of 6; 5: of 5
  TablaPorcentajes Porcentajes;            // share of played bets per team and sign
  std::array<std::uint8_t, kRangosAcertantes> Rangos{};  // 1: bets estimated at that range stay

  bool AlgunRango() const;
  friend bool operator==(const FiltroRangos&, const FiltroRangos&) = default;
};

// The five-match sets of the winners of 5, in the order their estimates are added.
inline constexpr std::array<std::array<int, 5>, 6> kConjuntosDe5 = {{
    {1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, {1, 2, 3, 5, 6}, {1, 2, 4, 5, 6}, {1, 3, 4, 5, 6}, {2, 3, 4, 5, 6},
}};
inline constexpr std::array<int, 6> kConjuntoDe6 = {1, 2, 3, 4, 5, 6};

// The result percentages E(1..6) of one bet's results, index match - 1.
using PorcentajesApuesta = std::array<double, kPartidos>;
PorcentajesApuesta PorcentajesDeApuesta(const std::uint8_t* apuesta, const PorcentajesResultado& porcentajes);

// Winners of a set of matches, uncapped: x = E(k) / 100 x x over the set in ascending order
// from 1 (zero factors count), times the collection; an x below 1 is rounded to 2 decimals
// and counts 1 when that is above 0.5; then x is rounded to an integer, halves to even.
double EstimacionAcertantes(const PorcentajesApuesta& e, std::span<const int> partidos, double recaudacion);
// The same steps from the product times the collection.
double AcertantesDeProducto(double x);

// AcertantesEstimados, the range of a bet: the winners of 6, or the sum of the six
// five-match estimates, at most 100. A negative or undefined estimate (only a negative
// collection gives one) counts as 0 rather than naming no range.
int AcertantesEstimados(const PorcentajesApuesta& e, int tipoCalculo, double recaudacion);

// AcertantesDeProducto capped at 0..100, without rounding anything: the estimate only grows
// with x, so the smallest x of each count 1..100 is found once, with the exact rounding,
// and a bet's count is where its x falls among them.
class UmbralesAcertantes {
 public:
  UmbralesAcertantes();
  // An x in [k, k+1) counts k or k+1 (below 1: 0 or 1), so one comparison with the
  // threshold of k+1 decides, without a branch to mispredict. Negative and undefined x
  // count 0; 100 and above, 100.
  int Acertantes(double x) const {
    const double acotado = std::max(0.0, std::min(x, double{kTopeAcertantes}));
    const int k = static_cast<int>(acotado);
    return k + (x >= umbral_[k + 1] ? 1 : 0);
  }
  double Umbral(int acertantes) const { return umbral_[acertantes]; }

 private:
  // [k]: the smallest x counting k or more, k = 1..100; [101] infinite, past the cap.
  std::array<double, kRangosAcertantes + 1> umbral_{};
};

// Eliminates the kept rows of the system whose range is not chosen; the number marked.
// Nothing when no range is chosen.
std::int32_t EvaluarRangos(const FiltroRangos& filtro, AlmacenApuestas& apuestas, Progreso& progreso);

}  // namespace tanteo
