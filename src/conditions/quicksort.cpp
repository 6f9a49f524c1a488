#include "conditions/quicksort.h"

#include <cassert>
#include <utility>

namespace tanteo {
namespace {

// "a comes before b" in the order being built.
template <SentidoOrden S>
inline bool Antes(double a, double b) {
  if constexpr (S == SentidoOrden::Ascendente) {
    return a < b;
  } else {
    return a > b;
  }
}

// Sorts 0-based entries lo..hi. The middle is taken on the 1-based positions lo+1 and hi+1:
// their sum rounded to even after halving, so 2+3 = 5 gives 2 and 3+4 = 7 gives 4.
template <SentidoOrden S>
void Ordenar(double* v, std::uint32_t* f, std::int64_t lo, std::int64_t hi) {
  while (lo < hi) {
    const std::int64_t suma = lo + hi + 2;
    std::int64_t medio = suma / 2;
    if ((suma & 1) && (medio & 1)) ++medio;
    const double pivote = v[medio - 1];
    std::int64_t izq = lo;
    std::int64_t der = hi;
    while (izq <= der) {
      while (Antes<S>(v[izq], pivote) && izq < hi) ++izq;
      while (Antes<S>(pivote, v[der]) && der > lo) --der;
      if (izq > der) break;
      std::swap(v[izq], v[der]);
      std::swap(f[izq], f[der]);
      ++izq;
      --der;
    }
    // lo..der and izq..hi do not overlap, so sorting them in either order gives the same
    // result as the left-then-right recursion; the smaller one recurses.
    if (der - lo < hi - izq) {
      if (lo < der) Ordenar<S>(v, f, lo, der);
      lo = izq;
    } else {
      if (izq < hi) Ordenar<S>(v, f, izq, hi);
      hi = der;
    }
  }
}

}  // namespace

void OrdenarQuicksort(std::span<double> valores, std::span<std::uint32_t> filas, SentidoOrden sentido) {
  assert(valores.size() == filas.size());
  const auto n = static_cast<std::int64_t>(valores.size());
  if (n < 2) return;
  if (sentido == SentidoOrden::Ascendente) {
    Ordenar<SentidoOrden::Ascendente>(valores.data(), filas.data(), 0, n - 1);
  } else {
    Ordenar<SentidoOrden::Descendente>(valores.data(), filas.data(), 0, n - 1);
  }
}

}  // namespace tanteo
