// The program's one rounding to a number of decimals.
#pragma once

#include <array>
#include <cmath>

namespace tanteo {

namespace detalle {
// Powers of ten that are exact doubles.
inline constexpr std::array<double, 23> kPotenciasDiez = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                          1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                          1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Every case: near a half, beyond 10^22 or 2^52, tiny, not finite.
double RedondearDecimalesCompleto(double valor, int decimales);
}  // namespace detalle

// `valor` rounded to `decimales` decimals (0..340), halves to even, on the exact binary value
// of the double: 0.125 gives 0.12, 2.675 (stored just below the half) 2.67, and 0.505 (stored
// just above it) 0.51. The result is the double nearest to the rounded decimal. Scaling by
// 10^n in doubles gives other answers near halves, so those cases are decided exactly.
inline double RedondearDecimales(double valor, int decimales) {
  // The common case, inline for the per-bet passes: |valor| x 10^n below 2^52 (fraction bits
  // left) and clearly away from a half, where the product's error (half an ulp) cannot change
  // the side. x - floor(x) is exact for x >= 0, and integer / 10^n is correctly rounded.
  if (decimales >= 0 && decimales < static_cast<int>(detalle::kPotenciasDiez.size())) {
    const double absoluto = std::fabs(valor);
    const double escala = detalle::kPotenciasDiez[static_cast<std::size_t>(decimales)];
    const double escalado = absoluto * escala;
    if (escalado < 0x1p52 && absoluto > 1e-280) {
      const double suelo = std::floor(escalado);
      const double sobreMitad = escalado - suelo - 0.5;
      if (std::fabs(sobreMitad) > escalado * 0x1p-51) {
        return std::copysign((sobreMitad > 0 ? suelo + 1.0 : suelo) / escala, valor);
      }
    }
  }
  return detalle::RedondearDecimalesCompleto(valor, decimales);
}

}  // namespace tanteo
