/*
 * Checks RedondearDecimales against an exact oracle that uses no floating point. Grande holds |v|
 * × 10^n as an integer built from the double's exact mantissa and exponent, and rounds it with
 * ties to even. EsElRedondeoExacto then requires the returned double to be nearer that integer
 * over 10^n than either of its neighbours, with an exact tie going to the even mantissa. The tests
 * cover known cases, generated exact ties, near ties and plain values for both signs, and values
 * that must come back unchanged.
 */
#include "engine/redondeo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace tanteo {
namespace {

// Unsigned big integer, 32-bit limbs, least significant first: the oracle works on the exact
// binary value of a double with no floating point at all.
struct Grande {
  std::vector<std::uint32_t> l;

  // An empty limb vector is zero, so De(0) returns no limbs; Normalizar keeps that form, and every
  // later size comparison relies on it.
  static Grande De(std::uint64_t v) {
    Grande g;
    while (v) {
      g.l.push_back(static_cast<std::uint32_t>(v));
      v >>= 32;
    }
    return g;
  }
  void Normalizar() {
    while (!l.empty() && l.back() == 0) l.pop_back();
  }
  void Multiplicar(std::uint32_t f) {
    std::uint64_t acarreo = 0;
    for (auto& d : l) {
      const std::uint64_t t = static_cast<std::uint64_t>(d) * f + acarreo;
      d = static_cast<std::uint32_t>(t);
      acarreo = t >> 32;
    }
    if (acarreo) l.push_back(static_cast<std::uint32_t>(acarreo));
    Normalizar();
  }
  void Sumar1() {
    for (auto& d : l) {
      // The carry stops at the first limb that does not wrap to 0; if every limb wraps, a new top
      // limb of 1 is appended.
      if (++d != 0) return;
    }
    l.push_back(1);
  }
  Grande Desplazado(int bits) const {  // << bits (bits >= 0)
    Grande g;
    g.l.assign(static_cast<std::size_t>(bits / 32), 0);
    std::uint32_t acarreo = 0;
    // With b == 0, d >> (32 - b) would shift by 32, which is undefined, so limbs are copied
    // unchanged in that case.
    const int b = bits % 32;
    for (auto d : l) {
      g.l.push_back(b ? (d << b) | acarreo : d);
      acarreo = b ? d >> (32 - b) : 0;
    }
    g.l.push_back(acarreo);
    g.Normalizar();
    return g;
  }
  bool Bit(int i) const {
    const auto limb = static_cast<std::size_t>(i / 32);
    return limb < l.size() && ((l[limb] >> (i % 32)) & 1U);
  }
  int Bits() const { return l.empty() ? 0 : static_cast<int>(32 * (l.size() - 1)) + std::bit_width(l.back()); }
  Grande Cociente2(int k) const {  // >> k
    Grande g;
    // Each output limb is rebuilt bit by bit from bit i upward, and Bit returns 0 past the top
    // limb.
    for (int i = k; i < Bits(); i += 32) {
      std::uint32_t d = 0;
      for (int j = 0; j < 32; ++j) d |= static_cast<std::uint32_t>(Bit(i + j)) << j;
      g.l.push_back(d);
    }
    g.Normalizar();
    return g;
  }
  // Compares the low k bits with 2^(k-1): -1 below the half, 0 at the half, 1 above.
  int RestoFrenteMitad(int k) const {
    // Needs k >= 1; EnteroRedondeado calls this only when the exponent is negative.
    if (!Bit(k - 1)) return -1;
    for (int i = 0; i < k - 1; ++i) {
      if (Bit(i)) return 1;
    }
    return 0;
  }
  friend int Comparar(const Grande& a, const Grande& b) {
    if (a.l.size() != b.l.size()) return a.l.size() < b.l.size() ? -1 : 1;
    for (auto i = a.l.size(); i-- > 0;) {
      if (a.l[i] != b.l[i]) return a.l[i] < b.l[i] ? -1 : 1;
    }
    return 0;
  }
  friend Grande Diferencia(const Grande& a, const Grande& b) {  // |a - b|
    const bool menor = Comparar(a, b) < 0;
    const Grande& x = menor ? b : a;
    const Grande& y = menor ? a : b;
    Grande r = x;
    std::int64_t prestamo = 0;
    for (std::size_t i = 0; i < r.l.size(); ++i) {
      std::int64_t t = static_cast<std::int64_t>(r.l[i]) - prestamo - (i < y.l.size() ? y.l[i] : 0);
      // The borrow is 0 or 1; adding 2^32 back makes a negative t into the wrapped limb value.
      prestamo = t < 0;
      r.l[i] = static_cast<std::uint32_t>(t + (prestamo << 32));
    }
    r.Normalizar();
    return r;
  }
};

// A positive finite double as mantissa x 2^exponente.
void Descomponer(double v, std::uint64_t& mantisa, int& exponente) {
  int e = 0;
  const double f = std::frexp(v, &e);
  // frexp gives f in [0.5, 1), so f × 2^53 is an integer mantissa. For example, 0.125 gives f =
  // 0.5 and e = -2, so the mantissa is 2^52 and the exponent is -55.
  mantisa = static_cast<std::uint64_t>(std::ldexp(f, 53));
  exponente = e - 53;
}

Grande PorPotenciaDe10(Grande g, int n) {
  for (int i = 0; i < n; ++i) g.Multiplicar(10);
  return g;
}

// q = |v| x 10^n rounded to an integer, exact ties to even.
Grande EnteroRedondeado(double v, int n) {
  std::uint64_t m = 0;
  int e = 0;
  Descomponer(std::fabs(v), m, e);
  const Grande x = PorPotenciaDe10(Grande::De(m), n);
  // A non-negative exponent means v × 10^n is already an integer, so there is nothing to round.
  if (e >= 0) return x.Desplazado(e);
  Grande q = x.Cociente2(-e);
  const int resto = x.RestoFrenteMitad(-e);
  // For example, 2.5 at n = 0 has mantissa 5 × 2^50 and exponent -51. The quotient is 2 and the
  // remainder is exactly half, so 2 is even and stays.
  if (resto > 0 || (resto == 0 && q.Bit(0))) q.Sumar1();
  return q;
}

// Checks that `obtenido` is the double nearest to the exact rounding of v to n decimals.
::testing::AssertionResult EsElRedondeoExacto(double v, int n, double obtenido) {
  if (v == 0) {
    return obtenido == 0 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "0 gave " << obtenido;
  }
  const Grande q = EnteroRedondeado(v, n);
  // An empty q means the exact rounding is zero, so only a zero result is accepted.
  if (q.l.empty()) {
    if (obtenido == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << v << " to " << n << " should be 0, got " << obtenido;
  }
  if (std::signbit(obtenido) != std::signbit(v) || obtenido == 0) {
    return ::testing::AssertionFailure() << v << " to " << n << " has the wrong sign or is 0: " << obtenido;
  }
  const double a = std::fabs(obtenido);
  const double candidatos[3] = {a, std::nextafter(a, 0.0), std::nextafter(a, INFINITY)};
  // Starting at 0 keeps both e - menorExp and -menorExp non-negative for Desplazado.
  int menorExp = 0;
  for (double c : candidatos) {
    std::uint64_t m = 0;
    int e = 0;
    Descomponer(c, m, e);
    menorExp = std::min(menorExp, e);
  }
  // Distances |c x 10^n - q| all scaled by 2^-menorExp so that they are integers.
  Grande distancia[3];
  for (int i = 0; i < 3; ++i) {
    std::uint64_t m = 0;
    int e = 0;
    Descomponer(candidatos[i], m, e);
    distancia[i] = Diferencia(PorPotenciaDe10(Grande::De(m), n).Desplazado(e - menorExp), q.Desplazado(-menorExp));
  }
  std::uint64_t mantisa = 0;
  int exponente = 0;
  Descomponer(a, mantisa, exponente);
  for (int i = 1; i < 3; ++i) {
    const int c = Comparar(distancia[0], distancia[i]);
    // The result fails if a neighbour is strictly nearer, or equally near while its own mantissa
    // is odd.
    if (c > 0 || (c == 0 && (mantisa & 1U))) {
      return ::testing::AssertionFailure() << std::hexfloat << v << " to " << n << " decimals gave " << obtenido
                                           << ", a neighbour is nearer the exact rounding";
    }
  }
  return ::testing::AssertionSuccess();
}

double Leer(const std::string& texto) { return std::strtod(texto.c_str(), nullptr); }

TEST(Redondeo, CasosConocidos) {
  struct Caso {
    double valor;
    int decimales;
    double esperado;
  } casos[] = {
      {0.125, 2, 0.12},  {0.375, 2, 0.38},  {0.505, 2, 0.51}, {2.675, 2, 2.67},      {1.005, 2, 1.0},
      {-0.125, 2, -0.12}, {2.5, 0, 2.0},    {3.5, 0, 4.0},    {19.53125, 4, 19.5312}, {85.3, 2, 85.3},
      {0.1 + 0.2, 14, 0.3},
  };
  for (const auto& c : casos) {
    // 2.675 is stored slightly below 2.675, so 2.67 is the expected result, not 2.68.
    EXPECT_EQ(RedondearDecimales(c.valor, c.decimales), c.esperado) << c.valor << " to " << c.decimales;
    EXPECT_TRUE(EsElRedondeoExacto(c.valor, c.decimales, RedondearDecimales(c.valor, c.decimales)));
  }
}

// Exact ties (2j+1) x 5^n / 2^(n+1), near ties (the double nearest k.5 x 10^-n and its
// neighbours) and plain values over many magnitudes, each against the big-integer oracle.
TEST(Redondeo, IgualAlRedondeoExactoCercaYLejosDeLasMitades) {
  // A fixed seed makes any failure repeat.
  std::mt19937_64 azar(20261212);
  for (int n : {0, 1, 2, 4, 8, 14, 15, 17, 20, 22, 25}) {
    std::vector<double> valores;
    std::uint64_t cinco = 1;
    for (int i = 0; i < n; ++i) cinco *= 5;
    // 5^22 is below 2^53 but 5^23 is not, so n = 25 gets no exact ties.
    if (n <= 22) {
      for (std::uint64_t j = 0; j < 40 && cinco * (2 * j + 1) < (1ULL << 53); ++j) {
        // (2j+1) × 5^n / 2^(n+1) times 10^n is (2j+1) × 25^n / 2, which is half an odd integer and
        // so an exact tie. For example, n = 1 and j = 0 give 1.25.
        valores.push_back(std::ldexp(static_cast<double>(cinco * (2 * j + 1)), -(n + 1)));
      }
    }
    for (int i = 0; i < 400; ++i) {
      // The first 200 values of k are small and the rest range up to 10^11.
      const std::uint64_t k = azar() % (i < 200 ? 1000 : 100000000000ULL);
      // The text k5e-(n+1) is k.5 × 10^-n, and strtod turns it into the nearest double.
      const double casi = Leer(std::to_string(k) + "5e-" + std::to_string(n + 1));
      for (double d : {casi, std::nextafter(casi, 0.0), std::nextafter(casi, 1e300),
                       std::nextafter(std::nextafter(casi, 1e300), 1e300)}) {
        valores.push_back(d);
      }
    }
    std::uniform_real_distribution<double> mantisa(1.0, 2.0);
    for (int i = 0; i < 400; ++i) {
      // Exponents run from -70 to 49.
      const int exp = static_cast<int>(azar() % 120) - 70;
      valores.push_back(std::ldexp(mantisa(azar), exp));
    }
    for (double v : valores) {
      EXPECT_TRUE(EsElRedondeoExacto(v, n, RedondearDecimales(v, n)));
      EXPECT_TRUE(EsElRedondeoExacto(-v, n, RedondearDecimales(-v, n)));
    }
  }
}

TEST(Redondeo, ValoresNoFinitosYEnormesSinCambio) {
  EXPECT_TRUE(std::isnan(RedondearDecimales(NAN, 2)));
  EXPECT_EQ(RedondearDecimales(INFINITY, 2), INFINITY);
  // These values have no fraction below 10^-n, so they must come back unchanged; 2^52 + 1 is odd
  // and sits at the edge of the doubles that can hold a fraction.
  EXPECT_EQ(RedondearDecimales(1e300, 20), 1e300);
  EXPECT_EQ(RedondearDecimales(4503599627370497.0, 3), 4503599627370497.0);
}

}  // namespace
}  // namespace tanteo
