/*
 * Tests OrdenarQuicksort, which sorts a vector of values and applies the same moves to a parallel
 * vector of indices. It is compared against QuicksortLiteral, a 1-based recursive reference whose
 * exact swap sequence decides where equal keys end up. One test compares them on random inputs
 * with many ties in both directions, and one pins the order sixteen equal values are left in. A
 * third checks that the output is truly sorted and that each index still names its original value.
 */
#include "conditions/quicksort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace tanteo {
namespace {

// The partition steps written down as they read, 1-based, plain recursion: the oracle for the
// order the program's sort leaves equal keys in.
void QuicksortLiteral(std::vector<double>& V, std::vector<std::uint32_t>& I, long lo, long hi, bool descendente) {
  // Under the default rounding mode, nearbyint rounds halves to even, so lo=1, hi=2 picks 1.5→2,
  // while lo=2, hi=3 picks 2.5→2.
  const double pivot = V[static_cast<std::size_t>(std::nearbyint((lo + hi) / 2.0))];
  long left = lo;
  long right = hi;
  // The scans stop on elements equal to the pivot, so equal keys are swapped too. That is why the
  // final order of tied indices depends on these exact steps. The left<hi and right>lo bounds keep
  // both scans in range.
  while (left <= right) {
    if (!descendente) {
      while (V[left] < pivot && left < hi) left = left + 1;
      while (V[right] > pivot && right > lo) right = right - 1;
    } else {
      while (V[left] > pivot && left < hi) left = left + 1;
      while (V[right] < pivot && right > lo) right = right - 1;
    }
    // The pointers crossed without a swap, so this partition is finished.
    if (left > right) break;
    std::swap(V[left], V[right]);
    std::swap(I[left], I[right]);
    left = left + 1;
    right = right - 1;
  }
  // After the loop right < left, so the two recursive ranges never overlap; a range of one element
  // is not recursed into.
  if (lo < right) QuicksortLiteral(V, I, lo, right, descendente);
  if (left < hi) QuicksortLiteral(V, I, left, hi, descendente);
}

TEST(Quicksort, MismoOrdenQueLosPasosLiteralesConMuchosEmpates) {
  std::mt19937 azar(14);
  for (int ronda = 0; ronda < 300; ++ronda) {
    // Rounds 0..39 cover every size from 0 to 39, later rounds random sizes up to 2999. Every
    // third round allows only 1..3 distinct values, giving heavy ties.
    const int n = ronda < 40 ? ronda : static_cast<int>(azar() % 3000);
    const int distintos = 1 + static_cast<int>(azar() % (ronda % 3 == 0 ? 3 : 50));
    std::vector<double> valores(static_cast<std::size_t>(n));
    // Values are multiples of 0.125, so they are exact in a double and ties compare exactly equal.
    for (auto& v : valores) v = static_cast<double>(azar() % static_cast<unsigned>(distintos)) * 0.125;
    if (ronda % 7 == 0) std::sort(valores.begin(), valores.end());
    for (bool descendente : {false, true}) {
      std::vector<double> V(1, 0.0);
      V.insert(V.end(), valores.begin(), valores.end());
      std::vector<std::uint32_t> I(V.size());
      std::iota(I.begin(), I.end(), 0U);
      std::vector<double> v(valores);
      std::vector<std::uint32_t> f(I.begin() + 1, I.end());
      // The reference is only called for two or more elements; for n of 0 or 1 the copies stay as
      // they are.
      if (n > 1) QuicksortLiteral(V, I, 1, n, descendente);
      OrdenarQuicksort(v, f, descendente ? SentidoOrden::Descendente : SentidoOrden::Ascendente);
      ASSERT_EQ(std::vector<double>(V.begin() + 1, V.end()), v) << "ronda " << ronda;
      ASSERT_EQ(std::vector<std::uint32_t>(I.begin() + 1, I.end()), f) << "ronda " << ronda << " n " << n;
    }
  }
}

// Sixteen equal probabilities entering in result order 1..16 ("00".."MM") leave the ranking
// 2-2, 2-M, 2-0, 2-1, M-2, M-M, M-0, M-1, 0-2, 0-M, 0-0, 0-1, 1-2, 1-M, 1-0, 1-1.
TEST(Quicksort, DieciseisIgualesDescendente) {
  std::vector<double> v(16, 0.0);
  std::vector<std::uint32_t> f(16);
  std::iota(f.begin(), f.end(), 1U);
  // Every value is equal, so no comparison decides anything: the order below comes entirely from
  // the swaps the partition steps make.
  OrdenarQuicksort(v, f, SentidoOrden::Descendente);
  EXPECT_EQ(f, (std::vector<std::uint32_t>{11, 12, 9, 10, 15, 16, 13, 14, 3, 4, 1, 2, 7, 8, 5, 6}));
}

TEST(Quicksort, OrdenaDeVerdadEnAmbosSentidos) {
  std::mt19937 azar(7);
  std::vector<double> v(5000);
  // ldexp with -32 scales each 32-bit draw into [0, 1).
  for (auto& x : v) x = std::ldexp(static_cast<double>(azar()), -32);
  std::vector<std::uint32_t> f(v.size());
  std::iota(f.begin(), f.end(), 0U);
  const std::vector<double> original(v);
  OrdenarQuicksort(v, f, SentidoOrden::Ascendente);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  // f[i] is the original position of v[i], so this holds only if every value move was mirrored in
  // the index vector.
  for (std::size_t i = 0; i < v.size(); ++i) ASSERT_EQ(original[f[i]], v[i]);
  // The second sort starts from ascending data and reverses it, still carrying f along.
  OrdenarQuicksort(v, f, SentidoOrden::Descendente);
  EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
  for (std::size_t i = 0; i < v.size(); ++i) ASSERT_EQ(original[f[i]], v[i]);
}

}  // namespace
}  // namespace tanteo
