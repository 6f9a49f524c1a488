#include "evaluation/garantias.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/texto_numeros.h"
#include "evaluation/aciertos.h"
#include "evaluation/informe_texto.h"

namespace tanteo {

void ResultadosGarantias::Limpiar(std::int64_t columnas) {
  T = columnas;
  cuenta = {};
  for (auto& fila : minimo) fila.fill(kSinMinimo);
  for (auto& fila : maximo) fila.fill(0);
}

namespace {

using Reloj = std::chrono::steady_clock;
using Cuentas = std::array<std::uint32_t, 8>;  // n(0)..n(6): bets with each number of hits

// Looks at the stop button; the interface gets its turn at the first look and then once
// the time since the last turn has passed.
class Sondeo {
 public:
  Sondeo(Progreso& progreso, std::int64_t total) : progreso_(progreso), total_(total) {}

  bool Detenido(std::int64_t hecho) {
    const auto ahora = Reloj::now();
    if (primera_ || ahora - ultima_ >= std::chrono::milliseconds(kMilisegundosCesion)) {
      primera_ = false;
      ultima_ = ahora;
      progreso_.Avance(hecho, total_);
      progreso_.Ceder();
    }
    return progreso_.DetencionPedida();
  }

 private:
  Progreso& progreso_;
  std::int64_t total_;
  Reloj::time_point ultima_{};
  bool primera_ = true;
};

// One reference column (`peso` times) with its tallies n(1)..n(6).
inline void Anotar(ResultadosGarantias& r, const Cuentas& n, std::int64_t peso) {
  int L = kPartidos;
  while (L >= 1 && n[L] == 0) --L;
  if (L == 0) return;
  r.cuenta[L] += peso;
  for (int j = 1; j <= L; ++j) {
    const auto v = static_cast<std::int32_t>(n[j]);
    r.minimo[L][j] = std::min(r.minimo[L][j], v);
    r.maximo[L][j] = std::max(r.maximo[L][j], v);
  }
}

void Terminar(ResultadosGarantias& r) {
  std::int64_t conNivel = 0;
  for (int L = 1; L <= kPartidos; ++L) conNivel += r.cuenta[L];
  r.cuenta[0] = r.T - conNivel;
}

bool Directo(const TablaApuestas& referencia, std::int32_t T, const TablaApuestas& finales, std::int32_t K,
             Sondeo& sondeo, ResultadosGarantias& r) {
  std::vector<std::uint64_t> apuestas(static_cast<std::size_t>(K));
  for (std::int32_t b = 1; b <= K; ++b) apuestas[b - 1] = CargarApuesta(finales.Fila(b));
  for (std::int32_t i = 1; i <= T; ++i) {
    if (i % kColumnasSondeo == 0 && sondeo.Detenido(i)) return false;
    const std::uint64_t columna = CargarApuesta(referencia.Fila(i));
    Cuentas n{};
    for (const std::uint64_t a : apuestas) ++n[AciertosEntre(a, columna)];
    Anotar(r, n, 1);
  }
  return true;
}

// The box of the reference set: per match the results that occur in it, in ascending
// order as symbols 0..n-1; symbol n stands for every other result.
struct Caja {
  std::array<std::int64_t, kPartidos + 1> n{};  // [1..6]
  std::array<std::int64_t, kPartidos + 1> e{};  // n + 1
  std::array<std::array<std::uint8_t, kResultados + 1>, kPartidos + 1> simbolo{};

  std::int64_t Celdas() const {
    std::int64_t c = 1;
    for (int m = 1; m <= kPartidos; ++m) c *= n[m];
    return c;
  }
  // Work of the transform: every stage writes (cells) x (planes).
  std::int64_t CosteTransformada() const {
    std::int64_t coste = 0;
    for (int m = 1; m <= kPartidos; ++m) {
      std::int64_t celdas = m + 1;
      for (int i = 1; i <= kPartidos; ++i) celdas *= i <= m ? n[i] : e[i];
      coste += celdas;
    }
    return coste;
  }
};

Caja CajaDe(const TablaApuestas& referencia, std::int32_t T) {
  std::array<std::array<bool, kResultados + 1>, kPartidos + 1> presente{};
  for (std::int32_t i = 1; i <= T; ++i) {
    const std::uint8_t* fila = referencia.Fila(i);
    for (int m = 1; m <= kPartidos; ++m) presente[m][fila[m - 1]] = true;
  }
  Caja caja;
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) {
      if (presente[m][r]) caja.simbolo[m][r] = static_cast<std::uint8_t>(caja.n[m]++);
    }
    for (int r = 1; r <= kResultados; ++r) {
      if (!presente[m][r]) caja.simbolo[m][r] = static_cast<std::uint8_t>(caja.n[m]);
    }
    caja.e[m] = caja.n[m] + 1;
  }
  return caja;
}

MetodoGarantias Elegir(const Caja& caja, std::int32_t T, std::int32_t K) {
  // One bet against one column costs about as much as a few cells of one transform stage.
  constexpr std::int64_t kCeldasPorComparacion = 3;
  const std::int64_t directo = static_cast<std::int64_t>(T) * K * kCeldasPorComparacion;
  return directo <= caja.CosteTransformada() + 2 * static_cast<std::int64_t>(T) ? MetodoGarantias::Directo
                                                                                  : MetodoGarantias::Transformada;
}

// An array of polynomials in plane layout: coefficient k of cell c at datos[k * paso + c].
//
// Transforming one axis: along it a column's result s either equals a bet's symbol (one
// more hit, a factor x) or not, so the new value at s is x A[s] + (sum over t of A[t]
// - A[s]), one degree higher, for the n symbols of the box (the extra symbol is dropped).

// suma_k[i] = sum over t < e of in_k[t * I + i], for the planes k < planos.
void SumarEje(const std::uint32_t* in, int planos, std::size_t paso, std::int64_t e, std::size_t I,
              std::uint32_t* suma) {
  for (int k = 0; k < planos; ++k) {
    const std::uint32_t* plano = in + k * paso;
    std::uint32_t* s = suma + k * I;
    std::copy(plano, plano + I, s);
    for (std::int64_t t = 1; t < e; ++t) {
      const std::uint32_t* fila = plano + t * I;
      for (std::size_t i = 0; i < I; ++i) s[i] += fila[i];
    }
  }
}

// out (planos + 1 planes of stride pasoOut) = x in[s] + suma - in[s].
void Hijo(const std::uint32_t* in, int planos, std::size_t paso, std::size_t I, std::int64_t s,
          const std::uint32_t* suma, std::uint32_t* out, std::size_t pasoOut) {
  for (int k = 0; k <= planos; ++k) {
    std::uint32_t* o = out + k * pasoOut;
    const std::uint32_t* anterior = k >= 1 ? in + (k - 1) * paso + s * I : nullptr;
    const std::uint32_t* propio = k < planos ? in + k * paso + s * I : nullptr;
    const std::uint32_t* sk = k < planos ? suma + k * I : nullptr;
    if (anterior != nullptr && propio != nullptr) {
      for (std::size_t i = 0; i < I; ++i) o[i] = anterior[i] + sk[i] - propio[i];
    } else if (propio != nullptr) {
      for (std::size_t i = 0; i < I; ++i) o[i] = sk[i] - propio[i];
    } else {
      std::copy(anterior, anterior + I, o);
    }
  }
}

// The same step for the outermost axis of `in` (layout [e][R]), written with the new
// symbol innermost (layout [R][n]): the run over R stays long at every stage, where
// keeping the layout would shrink it to a single cell by the last match.
void EjeRotando(const std::uint32_t* in, int planos, std::size_t paso, std::int64_t e, std::int64_t n,
                std::size_t R, std::uint32_t* suma, std::uint32_t* out, std::size_t pasoOut) {
  SumarEje(in, planos, paso, e, R, suma);
  const auto un = static_cast<std::size_t>(n);
  constexpr std::size_t kTrozo = 512;  // the rows written by one pass stay in the first-level cache
  for (int k = 0; k <= planos; ++k) {
    std::uint32_t* o = out + k * pasoOut;
    const std::uint32_t* sk = k < planos ? suma + k * R : nullptr;
    for (std::size_t r0 = 0; r0 < R; r0 += kTrozo) {
      const std::size_t r1 = std::min(R, r0 + kTrozo);
      for (std::size_t s = 0; s < un; ++s) {
        const std::uint32_t* anterior = k >= 1 ? in + (k - 1) * paso + s * R : nullptr;
        const std::uint32_t* propio = k < planos ? in + k * paso + s * R : nullptr;
        if (anterior != nullptr && propio != nullptr) {
          for (std::size_t r = r0; r < r1; ++r) o[r * un + s] = anterior[r] + sk[r] - propio[r];
        } else if (propio != nullptr) {
          for (std::size_t r = r0; r < r1; ++r) o[r * un + s] = sk[r] - propio[r];
        } else {
          for (std::size_t r = r0; r < r1; ++r) o[r * un + s] = anterior[r];
        }
      }
    }
  }
}

// The columns of the box are visited in blocks: matches 1 and 2 fixed, the polynomials of
// matches 3..6 built breadth-first in two small buffers, ending in box order. Match 1 starts from the bets
// themselves (a sparse correction of their sum), match 2 from match 1's array.
// Rows of the reference set counted between two looks at the stop button (a few
// milliseconds of the preparation).
constexpr std::int32_t kFilasSondeoPreparacion = 1 << 20;

bool Transformada(const TablaApuestas& referencia, std::int32_t T, const TablaApuestas& finales, std::int32_t K,
                  const Caja& caja, Sondeo& sondeo, ResultadosGarantias& r) {
  const auto& n = caja.n;
  const auto& e = caja.e;
  const std::size_t P2 = static_cast<std::size_t>(e[2] * e[3] * e[4] * e[5] * e[6]);
  const std::size_t P3 = static_cast<std::size_t>(e[3] * e[4] * e[5] * e[6]);
  const std::size_t C = static_cast<std::size_t>(n[3] * n[4] * n[5] * n[6]);

  // How many times each column of the box is in the reference set.
  std::vector<std::uint32_t> veces(static_cast<std::size_t>(caja.Celdas()), 0);
  for (std::int32_t i = 1; i <= T; ++i) {
    if (i % kFilasSondeoPreparacion == 0 && sondeo.Detenido(0)) return false;
    const std::uint8_t* fila = referencia.Fila(i);
    std::size_t c = 0;
    for (int m = 1; m <= kPartidos; ++m) c = c * n[m] + caja.simbolo[m][fila[m - 1]];
    ++veces[c];
  }

  // The bets: their cell over matches 2..6 (extended symbols), grouped by match 1's symbol.
  std::vector<std::uint32_t> suma1(P2, 0);
  std::vector<std::size_t> inicio(static_cast<std::size_t>(e[1]) + 1, 0);
  std::vector<std::uint32_t> celda(static_cast<std::size_t>(K));
  std::vector<std::uint8_t> simbolo1(static_cast<std::size_t>(K));
  for (std::int32_t b = 1; b <= K; ++b) {
    const std::uint8_t* fila = finales.Fila(b);
    std::size_t c = 0;
    for (int m = 2; m <= kPartidos; ++m) c = c * e[m] + caja.simbolo[m][fila[m - 1]];
    celda[b - 1] = static_cast<std::uint32_t>(c);
    simbolo1[b - 1] = caja.simbolo[1][fila[0]];
    ++suma1[c];
    ++inicio[simbolo1[b - 1] + 1];
  }
  for (std::size_t s = 1; s < inicio.size(); ++s) inicio[s] += inicio[s - 1];
  std::vector<std::uint32_t> porSimbolo(static_cast<std::size_t>(K));
  {
    std::vector<std::size_t> lugar(inicio.begin(), inicio.end() - 1);
    for (std::int32_t b = 0; b < K; ++b) porSimbolo[lugar[simbolo1[b]]++] = celda[b];
  }

  // Buffers: match 1's array, its sums over match 2, one block's start, and the two
  // buffers of the breadth-first stages.
  std::vector<std::uint32_t> hijo1(2 * P2);
  std::vector<std::uint32_t> suma2(2 * P3);
  std::size_t mayor = 3 * P3;
  {
    std::size_t celdas = P3;
    for (int m = 3; m <= kPartidos; ++m) {
      celdas = celdas / static_cast<std::size_t>(e[m]) * static_cast<std::size_t>(n[m]);
      mayor = std::max(mayor, celdas * static_cast<std::size_t>(m + 2 - 1));
    }
  }
  std::vector<std::uint32_t> a(mayor), b(mayor), suma(3 * P3);

  std::int64_t hecho = 0;
  for (std::int64_t s1 = 0; s1 < n[1]; ++s1) {
    std::copy(suma1.begin(), suma1.end(), hijo1.begin());
    std::fill(hijo1.begin() + static_cast<std::ptrdiff_t>(P2), hijo1.end(), 0u);
    for (std::size_t j = inicio[s1]; j < inicio[s1 + 1]; ++j) {
      --hijo1[porSimbolo[j]];
      ++hijo1[P2 + porSimbolo[j]];
    }
    SumarEje(hijo1.data(), 2, P2, e[2], P3, suma2.data());
    for (std::int64_t s2 = 0; s2 < n[2]; ++s2) {
      Hijo(hijo1.data(), 2, P2, P3, s2, suma2.data(), a.data(), P3);
      std::uint32_t* actual = a.data();
      std::uint32_t* siguiente = b.data();
      int planos = 3;
      std::size_t celdas = P3;
      for (int m = 3; m <= kPartidos; ++m) {
        const std::size_t R = celdas / static_cast<std::size_t>(e[m]);
        EjeRotando(actual, planos, celdas, e[m], n[m], R, suma.data(), siguiente, R * static_cast<std::size_t>(n[m]));
        std::swap(actual, siguiente);
        ++planos;
        celdas = R * static_cast<std::size_t>(n[m]);
      }
      // `actual` holds n(0)..n(6) of the block's C columns, in box order.
      const std::uint32_t* cuantas = veces.data() + (static_cast<std::size_t>(s1 * n[2] + s2)) * C;
      for (std::size_t c = 0; c < C; ++c) {
        if (cuantas[c] == 0) continue;
        Cuentas nn{};
        for (int j = 1; j <= kPartidos; ++j) nn[j] = actual[j * C + c];
        Anotar(r, nn, cuantas[c]);
        hecho += cuantas[c];
      }
      if (sondeo.Detenido(hecho)) return false;
    }
  }
  return true;
}

}  // namespace

MetodoGarantias ElegirMetodo(const TablaApuestas& referencia, std::int32_t T, std::int32_t K) {
  return Elegir(CajaDe(referencia, T), T, K);
}

bool CalcularGarantias(const TablaApuestas& referencia, std::int32_t T, const TablaApuestas& finales, std::int32_t K,
                       Progreso& progreso, ResultadosGarantias& resultados, MetodoGarantias metodo) {
  resultados.Limpiar(T);
  Sondeo sondeo(progreso, T);
  bool completo = true;
  if (T > 0 && K > 0) {
    const Caja caja = CajaDe(referencia, T);
    if (metodo == MetodoGarantias::Automatico) metodo = Elegir(caja, T, K);
    completo = metodo == MetodoGarantias::Directo ? Directo(referencia, T, finales, K, sondeo, resultados)
                                                  : Transformada(referencia, T, finales, K, caja, sondeo, resultados);
  }
  if (!completo) {
    resultados.Limpiar(T);
    return false;
  }
  Terminar(resultados);
  return true;
}

std::array<double, kPartidos + 1> Porcentajes(const ResultadosGarantias& r) {
  std::array<double, kPartidos + 1> pct{};
  double acumulado = 0;
  for (int L = kPartidos; L >= 1; --L) {
    // A set without columns guarantees nothing rather than dividing by zero.
    acumulado = (r.T > 0 ? static_cast<double>(r.cuenta[L]) * 100.0 / static_cast<double>(r.T) : 0.0) + acumulado;
    pct[L] = acumulado;
  }
  return pct;
}

std::string TextoPorcentaje(const ResultadosGarantias& r, int L) {
  if (L == 0) return "100,000% al 0";
  return Formato000_000(Porcentajes(r)[L]) + "% al " + std::to_string(L);
}

std::string TextoDe(const ResultadosGarantias& r, int L, int j) {
  if (r.cuenta[L] < 1) return "";
  return std::to_string(r.minimo[L][j]) + "-" + std::to_string(r.maximo[L][j]);
}

std::string ResumenGarantias(const ResultadosGarantias& r) {
  std::string t;
  for (int L = kPartidos; L >= 1; --L) {
    t += TextoPorcentaje(r, L);
    if (r.cuenta[L] > 0) {
      t += "  ";
      for (int j = L; j >= 1; --j) {
        t += TextoDe(r, L, j) + " de " + std::to_string(j);
        if (j > 1) t += ", ";
      }
    }
    t += kFinLinea;
  }
  return t + TextoPorcentaje(r, 0);
}

namespace {

// The text right- ("D") or left-aligned ("I") in `ancho`; empty or too long: blanks only.
std::string Pad(const std::string& texto, std::size_t ancho, char lado) {
  if (texto.empty() || texto.size() > ancho) return std::string(ancho, ' ');
  const std::string relleno(ancho - texto.size(), ' ');
  return lado == 'D' ? relleno + texto : texto + relleno;
}

}  // namespace

std::string InformeGarantias(const ResultadosGarantias& r) {
  std::string t;
  for (int L = kPartidos; L >= 1; --L) {
    t += Pad(std::to_string(r.cuenta[L]), 10, 'D') + Pad(TextoPorcentaje(r, L), 16, 'D');
    t += std::string(static_cast<std::size_t>(13 * (kPartidos - L)), ' ');
    for (int j = L; j >= 1; --j) {
      if (TextoDe(r, L, j).empty()) continue;
      t += Pad(std::to_string(r.minimo[L][j]), 6, 'I') + "-" + Pad(std::to_string(r.maximo[L][j]), 6, 'D');
    }
    t += kFinLinea;
  }
  return t + Pad(std::to_string(r.cuenta[0]), 10, 'D') + Pad(TextoPorcentaje(r, 0), 16, 'D');
}

}  // namespace tanteo
