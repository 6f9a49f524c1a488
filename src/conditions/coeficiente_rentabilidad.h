// The profitability coefficient (CR) filter: a bet's real probability over its played
// probability, each from its own percentages table; the bets whose coefficient, in tenths,
// falls into chosen ranges stay.
#pragma once

#include <array>
#include <cstdint>

#include "conditions/porcentajes_resultado.h"
#include "conditions/prefijo_apuestas.h"
#include "conditions/tabla_porcentajes.h"
#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

// Ranges 0..499 in tenths: 0,0 .. 49,9, the last one also for every coefficient above.
inline constexpr int kRangosCR = 500;

struct FiltroCR {
  TablaPorcentajes PorcentajesApostados;
  TablaPorcentajes PorcentajesReales;
  std::array<std::uint8_t, kRangosCR> RangosCR{};  // 1: bets of that range stay

  bool AlgunRango() const;
  friend bool operator==(const FiltroCR&, const FiltroCR&) = default;
};

// A bet's probability for the coefficient: the product of its positive factors, rounded to
// 20 decimals.
double ProbabilidadCR(const std::uint8_t* apuesta, const PorcentajesResultado& porcentajes);
// RedondearDecimales(p, 20) for p >= 0, in doubles wherever that cannot differ from the
// exact rounding; the exact helper decides the values near a half.
double Redondear20Decimales(double p);
// CoeficienteRentabilidad: real / played, 0 when the played probability is 0. Since the
// positive-factor product leaves zero factors out, a bet whose played percentages are all
// 0 has played probability 1, not 0.
double CoeficienteRentabilidad(const std::uint8_t* apuesta, const PorcentajesResultado& apostados,
                               const PorcentajesResultado& reales);
// RangoCR: ten times the coefficient rounded to one decimal, at most 499.
int RangoCR(double coeficiente);

// The range of one bet after another, carrying the products of the leading matches a bet
// shares with the one before, and rounding in doubles wherever that cannot differ from
// the exact rounding (the exact helper decides the rest).
class CalculoCR {
 public:
  explicit CalculoCR(const FiltroCR& filtro);
  int Rango(const std::uint8_t* apuesta);

 private:
  using Factores = std::array<std::array<double, kResultados + 1>, kPartidos + 1>;
  Factores apostado_{};  // [partido][resultado]: E / 100, or 1 where E is not positive
  Factores real_{};
  std::array<double, kPartidos + 1> productoApostado_{};
  std::array<double, kPartidos + 1> productoReal_{};
  PrefijoApuestas prefijo_;
  int rango_ = 0;
};

// Eliminates the kept rows of the system whose range is not chosen; the number marked.
// Nothing when no range is chosen.
std::int32_t EvaluarCR(const FiltroCR& filtro, AlmacenApuestas& apuestas, Progreso& progreso);

// How many of rows 1..filas of `apuestas` fall into each range, yielding after every bet
// whose number is a multiple of 5000.
std::array<std::int32_t, kRangosCR> ContarRangosCR(const FiltroCR& filtro, const TablaApuestas& apuestas,
                                                   std::int32_t filas, Progreso& progreso);

}  // namespace tanteo
