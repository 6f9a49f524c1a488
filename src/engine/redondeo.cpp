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
  // Below 2^52 the scaled value keeps fraction bits, and above 1e-280 the error of the
  // product is itself a double (no underflow): fma gives it exactly, so the side of the half
  // the exact value lies on is known without the decimal expansion. Integer / 10^n of two
  // exact doubles is then correctly rounded.
  // Halves to even are symmetric, so the work is on |valor|, where x - floor(x) is exact.
  const double absoluto = std::fabs(valor);
  if (decimales < static_cast<int>(kPotencias.size()) && absoluto > 1e-280) {
    const double escala = kPotencias[static_cast<std::size_t>(decimales)];
    const double escalado = absoluto * escala;
    if (escalado < 4503599627370496.0) {
      const double suelo = std::floor(escalado);
      // Exact near the half (Sterbenz); far from it only its sign matters.
      const double sobreMitad = escalado - suelo - 0.5;
      // Far from the half the product's error (half an ulp) cannot change the side.
      double lado = sobreMitad;
      if (std::fabs(sobreMitad) <= std::ldexp(escalado, -51)) {
        lado = sobreMitad + std::fma(absoluto, escala, -escalado);  // sign of exact - half
      }
      double entero = suelo;
      if (lado > 0 || (lado == 0 && std::fmod(suelo, 2.0) != 0)) entero = suelo + 1.0;
      return std::copysign(entero / escala, valor);
    }
  }
  return RedondearExacto(valor, decimales);
}

}  // namespace tanteo
