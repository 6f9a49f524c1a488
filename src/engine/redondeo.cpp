#include "engine/redondeo.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace tanteo {
namespace {

// Powers of ten that are exact doubles.
constexpr std::array<double, 23> kPotencias = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The exact way: the correctly rounded fixed text (ties to even on the exact binary value)
// read back into the nearest double. Both conversions ignore the C locale.
double RedondearExacto(double valor, int decimales) {
  std::vector<char> texto(static_cast<std::size_t>(decimales) + 330);
  const auto [fin, ec] =
      std::to_chars(texto.data(), texto.data() + texto.size(), valor, std::chars_format::fixed, decimales);
  if (ec != std::errc{}) return valor;
  double resultado = valor;
  std::from_chars(texto.data(), fin, resultado);
  return resultado;
}

}  // namespace

double RedondearDecimales(double valor, int decimales) {
  if (!std::isfinite(valor) || decimales < 0) return valor;
  if (decimales > 340) decimales = 340;
  if (decimales < static_cast<int>(kPotencias.size())) {
    const double escala = kPotencias[static_cast<std::size_t>(decimales)];
    const double escalado = valor * escala;
    // Below 2^52 the scaled value still has fraction bits; the product is off the exact one
    // by at most half an ulp, so a fraction clearly away from one half rounds the same way
    // as the exact value. Integer / 10^n of two exact doubles is then correctly rounded.
    if (std::fabs(escalado) < 4503599627370496.0) {
      const double suelo = std::floor(escalado);
      const double distanciaMitad = std::fabs(escalado - suelo - 0.5);
      const double margen = 4.0 * std::ldexp(std::fabs(escalado) + 1.0, -52);
      if (distanciaMitad > margen) {
        const double entero = escalado - suelo > 0.5 ? suelo + 1.0 : suelo;
        return std::copysign(entero / escala, valor);
      }
    }
  }
  return RedondearExacto(valor, decimales);
}

}  // namespace tanteo
