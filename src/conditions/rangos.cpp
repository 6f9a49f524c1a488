#include "conditions/rangos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "conditions/evaluador.h"
#include "conditions/prefijo_apuestas.h"
#include "engine/redondeo.h"

namespace tanteo {

bool FiltroRangos::AlgunRango() const {
  return std::any_of(Rangos.begin(), Rangos.end(), [](std::uint8_t r) { return r == 1; });
}

PorcentajesApuesta PorcentajesDeApuesta(const std::uint8_t* apuesta, const PorcentajesResultado& porcentajes) {
  PorcentajesApuesta e{};
  for (int m = 1; m <= kPartidos; ++m) e[m - 1] = porcentajes[IndicePorcentajeResultado(apuesta[m - 1], m)];
  return e;
}

double AcertantesDeProducto(double x) {
  if (x < 1) {
    x = RedondearDecimales(x, 2);
    if (x > 0.5) x = 1;
  }
  return RedondearDecimales(x, 0);
}

double EstimacionAcertantes(const PorcentajesApuesta& e, std::span<const int> partidos, double recaudacion) {
  double x = 1;
  for (int k : partidos) x = e[k - 1] / 100 * x;
  return AcertantesDeProducto(recaudacion * x);
}

namespace {

int Acotar(double acertantes) {
  if (!(acertantes > 0)) return 0;
  return acertantes >= kTopeAcertantes ? kTopeAcertantes : static_cast<int>(acertantes);
}

}  // namespace

int AcertantesEstimados(const PorcentajesApuesta& e, int tipoCalculo, double recaudacion) {
  if (tipoCalculo == 6) return Acotar(EstimacionAcertantes(e, kConjuntoDe6, recaudacion));
  double suma = 0;
  for (const auto& conjunto : kConjuntosDe5) suma += Acotar(EstimacionAcertantes(e, conjunto, recaudacion));
  return Acotar(suma);
}

UmbralesAcertantes::UmbralesAcertantes() {
  // Positive doubles are ordered as their bit patterns: a binary search over the patterns
  // finds the first x of each count.
  for (int k = 1; k <= kTopeAcertantes; ++k) {
    std::uint64_t debajo = 0;                                        // x = 0 counts 0
    std::uint64_t encima = std::bit_cast<std::uint64_t>(double(k));  // x = k counts k
    while (encima - debajo > 1) {
      const std::uint64_t medio = debajo + (encima - debajo) / 2;
      if (AcertantesDeProducto(std::bit_cast<double>(medio)) >= k) {
        encima = medio;
      } else {
        debajo = medio;
      }
    }
    umbral_[k] = std::bit_cast<double>(encima);
  }
  umbral_[kRangosAcertantes] = std::numeric_limits<double>::infinity();
}

namespace {

// E(k) / 100 of every result of every match: [partido][resultado], from 1.
using Factores = std::array<std::array<double, kResultados + 1>, kPartidos + 1>;

Factores FactoresDe(const PorcentajesResultado& porcentajes) {
  Factores f{};
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) f[m][r] = porcentajes[IndicePorcentajeResultado(r, m)] / 100;
  }
  return f;
}

// The range of one bet after another, carrying the products of the matches a bet shares
// with the one before (a bet seen twice is computed again from match 6). producto_[m] is
// the running product of matches 1..m; sinPartido_[o][m] that of the five-match set
// without match o, up to match m (o <= m <= 5).
class CalculoRangos {
 public:
  explicit CalculoRangos(const FiltroRangos& filtro)
      : f_(FactoresDe(CalcularPorcentajesResultado(filtro.Porcentajes))), recaudacion_(filtro.Recaudacion) {
    producto_[0] = 1;
  }

  int RangoDe6(const std::uint8_t* apuesta) {
    const int d = std::min(prefijo_.PrimerPartidoDistinto(apuesta), kPartidos);
    for (int m = d; m < kPartidos; ++m) producto_[m] = f_[m][apuesta[m - 1]] * producto_[m - 1];
    return umbrales_.Acertantes(recaudacion_ * (f_[kPartidos][apuesta[kPartidos - 1]] * producto_[kPartidos - 1]));
  }

  int RangoDe5(const std::uint8_t* apuesta) {
    const int d = std::min(prefijo_.PrimerPartidoDistinto(apuesta), kPartidos);
    if (d < kPartidos) {
      // Matches 1..5 of every set again; the set without match 6 is then complete.
      for (int m = d; m < kPartidos; ++m) producto_[m] = f_[m][apuesta[m - 1]] * producto_[m - 1];
      for (int o = kPartidos - 1; o >= 1; --o) {
        auto& s = sinPartido_[o];
        int desde = d;
        if (o >= d) {
          s[o] = producto_[o - 1];
          desde = o + 1;
        }
        for (int m = desde; m < kPartidos; ++m) s[m] = f_[m][apuesta[m - 1]] * s[m - 1];
      }
      sin6_ = umbrales_.Acertantes(recaudacion_ * producto_[kPartidos - 1]);
    }
    // The other five sets end with match 6. The estimates are whole numbers, so the order
    // they are added in changes nothing.
    const double f6 = f_[kPartidos][apuesta[kPartidos - 1]];
    int suma = sin6_;
    for (int o = kPartidos - 1; o >= 1; --o) suma += umbrales_.Acertantes(recaudacion_ * (f6 * sinPartido_[o][kPartidos - 1]));
    return std::min(suma, kTopeAcertantes);
  }

 private:
  const Factores f_;
  const double recaudacion_;
  const UmbralesAcertantes& umbrales_ = Umbrales();
  PrefijoApuestas prefijo_;
  std::array<double, kPartidos + 1> producto_{};
  std::array<std::array<double, kPartidos + 1>, kPartidos + 1> sinPartido_{};
  int sin6_ = 0;  // the estimate of matches 1..5

  static const UmbralesAcertantes& Umbrales() {
    static const UmbralesAcertantes umbrales;
    return umbrales;
  }
};

}  // namespace

std::int32_t EvaluarRangos(const FiltroRangos& filtro, AlmacenApuestas& apuestas, Progreso& progreso) {
  if (!filtro.AlgunRango()) return 0;
  CalculoRangos calculo(filtro);
  const auto elimina = TablaEliminacion(filtro.Rangos);
  // One loop per type, so that no row asks which.
  if (filtro.TipoCalculoAcertantes == 6) {
    return EvaluarFilaAFila(apuestas, progreso,
                           [&](const std::uint8_t* apuesta) { return elimina[calculo.RangoDe6(apuesta)]; });
  }
  return EvaluarFilaAFila(apuestas, progreso,
                         [&](const std::uint8_t* apuesta) { return elimina[calculo.RangoDe5(apuesta)]; });
}

}  // namespace tanteo
