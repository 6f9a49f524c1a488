#include "conditions/bloques_aditivos.h"

#include <algorithm>
#include <memory>

#include "conditions/evaluador.h"

namespace tanteo {

int BloqueAditivo::Total(const std::uint8_t* apuesta) const {
  int total = 0;
  for (int m = 1; m <= kPartidos; ++m) total += puntos[m][apuesta[m - 1]];
  return total;
}

int BloqueAditivo::TotalMaximo() const {
  int total = 0;
  for (int m = 1; m <= kPartidos; ++m) total += *std::max_element(puntos[m].begin() + 1, puntos[m].end());
  return total;
}

std::int32_t EvaluarBloqueAditivo(const BloqueAditivo& bloque, AlmacenApuestas& apuestas, Progreso& progreso) {
  return EvaluarFilaAFila(apuestas, progreso, [&bloque](const std::uint8_t* fila) { return !bloque.Acepta(bloque.Total(fila)); });
}

namespace {

// The fused pass relies on the rows being the developed system of ResultadosPartido in
// system order: row (d1..d6) follows from the local digits, so the totals of matches 1..4
// are summed once per k5 x k6 rows, and matches 5 and 6 only pick which rows a block
// rejects. The rows of one run of k6 (k6 <= 16) are a bit set.
constexpr int kAncho = 112;             // the most blocks, rounded up for whole vector steps
constexpr int kTotales = kMaxTotalAditivo + 1;
using Bytes = std::array<std::uint8_t, kAncho>;
using Filas = std::uint32_t;  // bit d = the row whose match 6 has local digit d

class PasadaFusionada {
 public:
  PasadaFusionada(std::span<const BloqueAditivo> bloques, const TablaResultadosPartido& resultados,
                  const TablaNumResultados& num, std::uint8_t* marcas, Progreso& progreso)
      : n_(static_cast<int>(bloques.size())), marcador_(marcas, progreso) {
    for (int m = 1; m <= kPartidos; ++m) k_[m] = num[m];
    todas_ = (Filas{1} << k_[6]) - 1;
    for (int m = 1; m <= 5; ++m) {
      for (int d = 0; d < k_[m]; ++d) {
        const int r = resultados[d + 1][m];
        for (int j = 0; j < n_; ++j) puntos_[m][d][j] = bloques[j].puntos[m][r];
      }
    }
    for (int j = 0; j < n_; ++j) {
      const BloqueAditivo& b = bloques[j];
      for (int t = 0; t < kTotales; ++t) {
        Filas mata = 0;
        for (int d = 0; d < k_[6]; ++d) {
          if (!b.Acepta(t + b.puntos[6][resultados[d + 1][6]])) mata |= Filas{1} << d;
        }
        mata_[j][t] = mata;
      }
      for (int t = 0; t < kTotales; ++t) {
        bool interesa = false;
        for (int d = 0; d < k_[5] && !interesa; ++d) {
          const int t5 = t + puntos_[5][d][j];
          interesa = t5 < kTotales && mata_[j][t5] != 0;
        }
        interesa_[j][t] = interesa;
      }
    }
  }

  std::int32_t Ejecutar() {
    Bytes t[5] = {};
    for (int d1 = 0; d1 < k_[1]; ++d1) {
      Sumar(t[1], t[0], puntos_[1][d1]);
      for (int d2 = 0; d2 < k_[2]; ++d2) {
        Sumar(t[2], t[1], puntos_[2][d2]);
        for (int d3 = 0; d3 < k_[3]; ++d3) {
          Sumar(t[3], t[2], puntos_[3][d3]);
          for (int d4 = 0; d4 < k_[4]; ++d4) {
            Sumar(t[4], t[3], puntos_[4][d4]);
            Nodo4(t[4]);
          }
        }
      }
    }
    return marcador_.Eliminadas();
  }

 private:
  static void Sumar(Bytes& destino, const Bytes& a, const Bytes& b) {
    for (int j = 0; j < kAncho; ++j) destino[j] = static_cast<std::uint8_t>(a[j] + b[j]);
  }

  // The k5 runs below one prefix of matches 1..4: only the blocks that can reject one of
  // their rows are looked at.
  void Nodo4(const Bytes& t4) {
    int cuantos = 0;
    for (int j = 0; j < n_; ++j) {
      if (interesa_[j][t4[j]]) lista_[cuantos++] = j;
    }
    for (int d5 = 0; d5 < k_[5]; ++d5) {
      const Bytes& p5 = puntos_[5][d5];
      Filas vivas = todas_;
      for (int i = 0; i < cuantos && vivas != 0; ++i) {
        const int j = lista_[i];
        vivas &= ~mata_[j][t4[j] + p5[j]];
      }
      marcador_.Tramo(vivas, k_[6]);
    }
  }

  int n_;
  std::array<int, kPartidos + 1> k_{};
  Filas todas_ = 0;
  Bytes puntos_[6][kResultados] = {};                   // [match 1..5][local digit][block]
  std::array<std::array<Filas, kTotales>, kAncho> mata_{};  // [block][total of matches 1..5]: rows rejected
  std::array<std::array<bool, kTotales>, kAncho> interesa_{};  // [block][total of matches 1..4]
  std::array<int, kAncho> lista_{};

  MarcadorTramos marcador_;
};

}  // namespace

std::int32_t EvaluarBloquesAditivos(std::span<const BloqueAditivo> bloques, AlmacenApuestas& apuestas,
                                    Progreso& progreso) {
  if (bloques.empty() || apuestas.TotalApuestas <= 0) return 0;
  const bool fusionable =
      static_cast<int>(bloques.size()) <= kBloquesFiltro && EsSistemaDesarrollado(apuestas) &&
      std::all_of(bloques.begin(), bloques.end(), [](const BloqueAditivo& b) { return b.TotalMaximo() <= kMaxTotalAditivo; });
  if (!fusionable) {
    std::int32_t eliminadas = 0;
    for (const BloqueAditivo& b : bloques) eliminadas += EvaluarBloqueAditivo(b, apuestas, progreso);
    return eliminadas;
  }
  auto pasada = std::make_unique<PasadaFusionada>(bloques, apuestas.ResultadosPartido, apuestas.NumResultados,
                                                 apuestas.MarcasEliminacion.data(), progreso);
  return pasada->Ejecutar();
}

}  // namespace tanteo
