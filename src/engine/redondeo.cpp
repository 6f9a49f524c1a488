#include "engine/redondeo.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace tanteo {
namespace {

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

double detalle::RedondearDecimalesCompleto(double valor, int decimales) {
  if (!std::isfinite(valor) || decimales < 0) return valor;
  if (decimales > 340) decimales = 340;
  // Near a half: above 1e-280 the error of the product is itself a double (no underflow)
  // and fma gives it exactly, so the side of the half the exact value lies on is known
  // without the decimal expansion. Halves to even are symmetric: the work is on |valor|.
  const double absoluto = std::fabs(valor);
  if (decimales < static_cast<int>(detalle::kPotenciasDiez.size()) && absoluto > 1e-280) {
    const double escala = detalle::kPotenciasDiez[static_cast<std::size_t>(decimales)];
    const double escalado = absoluto * escala;
    if (escalado < 0x1p52) {
      const double suelo = std::floor(escalado);
      // Exact near the half (Sterbenz); far from it only its sign matters.
      const double sobreMitad = escalado - suelo - 0.5;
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
