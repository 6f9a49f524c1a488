#include "conditions/coeficiente_rentabilidad.h"

#include <algorithm>
#include <cmath>

#include "conditions/evaluador.h"
#include "engine/redondeo.h"

namespace tanteo {

bool FiltroCR::AlgunRango() const {
  return std::any_of(RangosCR.begin(), RangosCR.end(), [](std::uint8_t r) { return r == 1; });
}

// Rounding to 20 decimals. From 2^-13 up the gap between neighbouring doubles is wider
// than twice the largest change (0.5 x 10^-20), so the nearest double to the rounded value
// is the value itself. Below 2^52 / 10^20, p x 10^20 is off its exact value by at most half
// a unit in its last place; unless that leaves it within one such unit of a half, the
// nearest integer n is the exact one, and n / 10^20 (both exact doubles, one correctly
// rounded division) is the nearest double to the rounded value.
double Redondear20Decimales(double p) {
  if (p >= 0x1p-13) return p;
  if (p >= 0 && p < 0x1p52 / 1e20) {
    const double q = p * 1e20;
    const double n = std::nearbyint(q);
    if (std::fabs(std::fabs(q - n) - 0.5) > 0x1p-52 * q) return n / 1e20;
  }
  return RedondearDecimales(p, 20);
}

double ProbabilidadCR(const std::uint8_t* apuesta, const PorcentajesResultado& porcentajes) {
  return RedondearDecimales(ProbabilidadApuesta(apuesta, porcentajes, ProductoProbabilidad::FactoresPositivos), 20);
}

double CoeficienteRentabilidad(const std::uint8_t* apuesta, const PorcentajesResultado& apostados,
                               const PorcentajesResultado& reales) {
  const double apostada = ProbabilidadCR(apuesta, apostados);
  const double real = ProbabilidadCR(apuesta, reales);
  return apostada > 0 ? real / apostada : 0;
}

int RangoCR(double coeficiente) {
  double x = RedondearDecimales(coeficiente, 1) * 10;
  if (x >= kRangosCR - 1) x = kRangosCR - 1;
  return static_cast<int>(RedondearDecimales(x, 0));
}

namespace {

// RangoCR the same way: ten times the coefficient, off by at most half a unit in its last
// place, is rounded in doubles unless it lies within one unit of a half.
int RangoDeCoeficiente(double c) {
  const double y = c * 10;
  if (y >= kRangosCR) return kRangosCR - 1;  // rounds to 49,9 or more
  if (y >= 0) {
    const double n = std::nearbyint(y);
    if (std::fabs(std::fabs(y - n) - 0.5) > 0x1p-51 * y) return std::min(static_cast<int>(n), kRangosCR - 1);
  }
  return RangoCR(c);
}

}  // namespace

CalculoCR::CalculoCR(const FiltroCR& filtro) {
  const PorcentajesResultado pa = CalcularPorcentajesResultado(filtro.PorcentajesApostados);
  const PorcentajesResultado pr = CalcularPorcentajesResultado(filtro.PorcentajesReales);
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) {
      const double ea = pa[IndicePorcentajeResultado(r, m)];
      const double er = pr[IndicePorcentajeResultado(r, m)];
      // A factor left out of the product is one that multiplies by 1.
      apostado_[m][r] = ea > 0 ? ea / 100 : 1;
      real_[m][r] = er > 0 ? er / 100 : 1;
    }
  }
  productoApostado_[0] = 1;
  productoReal_[0] = 1;
}

int CalculoCR::Rango(const std::uint8_t* apuesta) {
  const int d = prefijo_.PrimerPartidoDistinto(apuesta);
  if (d > kPartidos) return rango_;
  for (int m = d; m <= kPartidos; ++m) {
    const int r = apuesta[m - 1];
    productoApostado_[m] = productoApostado_[m - 1] * apostado_[m][r];
    productoReal_[m] = productoReal_[m - 1] * real_[m][r];
  }
  const double apostada = Redondear20Decimales(productoApostado_[kPartidos]);
  const double real = Redondear20Decimales(productoReal_[kPartidos]);
  rango_ = apostada > 0 ? RangoDeCoeficiente(real / apostada) : 0;
  return rango_;
}

std::int32_t EvaluarCR(const FiltroCR& filtro, AlmacenApuestas& apuestas, Progreso& progreso) {
  if (!filtro.AlgunRango()) return 0;
  CalculoCR calculo(filtro);
  const auto elimina = TablaEliminacion(filtro.RangosCR);
  return EvaluarFilaAFila(apuestas, progreso, [&](const std::uint8_t* apuesta) { return elimina[calculo.Rango(apuesta)]; });
}

std::array<std::int32_t, kRangosCR> ContarRangosCR(const FiltroCR& filtro, const TablaApuestas& apuestas,
                                                   std::int32_t filas, Progreso& progreso) {
  constexpr std::int32_t kApuestasPorCesion = 5000;
  std::array<std::int32_t, kRangosCR> cuenta{};
  CalculoCR calculo(filtro);
  const std::uint8_t* fila = apuestas.Datos();
  for (std::int32_t i = 1; i <= filas; ++i, fila += kBytesApuesta) {
    ++cuenta[calculo.Rango(fila)];
    if (i % kApuestasPorCesion == 0) progreso.Ceder();
  }
  return cuenta;
}

}  // namespace tanteo
