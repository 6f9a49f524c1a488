#include "conditions/figuras_resultados.h"

#include <algorithm>

#include "conditions/evaluador.h"

namespace tanteo {

bool FiltroFigurasResultados::Participa() const {
  return std::any_of(FigurasResultados.begin() + 1, FigurasResultados.end(), [](std::uint8_t v) { return v == 1; });
}

int FiguraDeApuesta(const std::uint8_t* apuesta) {
  std::array<int, kResultados + 1> veces{};
  for (int m = 0; m < kPartidos; ++m) ++veces[apuesta[m]];
  int distintos = 0, mayor = 0;
  for (int v : veces) {
    distintos += v > 0 ? 1 : 0;
    mayor = std::max(mayor, v);
  }
  switch (distintos) {
    case 1: return 1;
    case 2: return mayor == 5 ? 2 : mayor == 4 ? 3 : 5;
    case 3: return mayor == 4 ? 4 : mayor == 3 ? 6 : 8;
    case 4: return mayor == 3 ? 7 : 9;
    case 5: return 10;
    default: return 11;
  }
}

namespace {

// A figure follows from the number of distinct results d and the number of pairs of
// matches with the same result p: [d][p], 0 where no bet of six results lands.
constexpr std::array<std::array<std::uint8_t, 16>, kPartidos + 1> kFiguraPorParejas = [] {
  std::array<std::array<std::uint8_t, 16>, kPartidos + 1> t{};
  t[1][15] = 1;
  t[2][10] = 2;
  t[2][7] = 3;
  t[2][6] = 5;
  t[3][6] = 4;
  t[3][4] = 6;
  t[3][3] = 8;
  t[4][3] = 7;
  t[4][2] = 9;
  t[5][1] = 10;
  t[6][0] = 11;
  return t;
}();

// Walks matches 1..5 of the developed system keeping how often each result has come, the
// distinct results and the pairs; match 6 then decides per run only whether its result is
// new or repeats a result that has come c times.
class PasadaFiguras {
 public:
  PasadaFiguras(const FiltroFigurasResultados& filtro, AlmacenApuestas& apuestas, Progreso& progreso)
      : filtro_(filtro), marcador_(apuestas.MarcasEliminacion.data(), progreso) {
    for (int m = 1; m <= kPartidos; ++m) {
      k_[m] = apuestas.NumResultados[m];
      for (int d = 0; d < k_[m]; ++d) resultado_[m][d] = apuestas.ResultadosPartido[d + 1][m];
    }
    for (int d = 0; d < k_[6]; ++d) filasDe_[resultado_[6][d]] |= std::uint32_t{1} << d;
    todas_ = (std::uint32_t{1} << k_[6]) - 1;
  }

  std::int32_t Ejecutar() {
    Bajar(1, 0, 0);
    return marcador_.Eliminadas();
  }

 private:
  void Bajar(int m, int distintos, int parejas) {
    if (m == kPartidos) {
      Tramo(distintos, parejas);
      return;
    }
    for (int d = 0; d < k_[m]; ++d) {
      const int r = resultado_[m][d];
      const int antes = veces_[r];
      elegido_[m] = r;
      ++veces_[r];
      Bajar(m + 1, distintos + (antes == 0 ? 1 : 0), parejas + antes);
      --veces_[r];
    }
  }

  bool Acepta(int distintos, int parejas) const { return filtro_.Acepta(kFiguraPorParejas[distintos][parejas]); }

  void Tramo(int distintos, int parejas) {
    std::uint32_t mata = 0, repetidas = 0;
    for (int m = 1; m < kPartidos; ++m) {
      const int r = elegido_[m];
      repetidas |= filasDe_[r];
      if (!Acepta(distintos, parejas + veces_[r])) mata |= filasDe_[r];
    }
    if (!Acepta(distintos + 1, parejas)) mata |= todas_ & ~repetidas;
    marcador_.Tramo(todas_ & ~mata, k_[6]);
  }

  const FiltroFigurasResultados& filtro_;
  std::array<int, kPartidos + 1> k_{};
  std::array<std::array<int, kResultados>, kPartidos + 1> resultado_{};  // [match][local digit]
  std::array<std::uint32_t, kResultados + 1> filasDe_{};  // [result]: the match-6 digits that carry it
  std::uint32_t todas_ = 0;
  std::array<int, kResultados + 1> veces_{};
  std::array<int, kPartidos> elegido_{};
  MarcadorTramos marcador_;
};

}  // namespace

std::int32_t EvaluarFiguras(const FiltroFigurasResultados& filtro, AlmacenApuestas& apuestas, Progreso& progreso) {
  if (!filtro.Participa() || apuestas.TotalApuestas <= 0) return 0;
  if (EsSistemaDesarrollado(apuestas)) return PasadaFiguras(filtro, apuestas, progreso).Ejecutar();
  return EvaluarFilaAFila(apuestas, progreso,
                          [&filtro](const std::uint8_t* fila) { return !filtro.Acepta(FiguraDeApuesta(fila)); });
}

}  // namespace tanteo
