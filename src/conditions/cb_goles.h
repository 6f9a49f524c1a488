// CB by goals: up to 100 column bases, each naming a goal sign for some of the twelve teams
// and the numbers of those signs a bet may hit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "conditions/bloques_aditivos.h"
#include "conditions/cb_resultados.h"

namespace tanteo {

inline constexpr int kMaxAciertosCBGoles = kEquipos;

struct ColumnaBaseGoles {
  // pronostico[t], team 1..12 (index 0 unused): "---" or a sign padded to three characters,
  // "0  ", "1  ", "2  ", "M  ".
  std::array<std::string, kEquipos + 1> pronostico;
  // aciertos[h] = 1 when a bet with h hits survives, h = 0..12.
  std::array<std::uint8_t, kMaxAciertosCBGoles + 1> aciertos{};

  ColumnaBaseGoles() { pronostico.fill(std::string(kSinResultado)); }

  // Teams whose cell is not "---": the highest count a bet can hit.
  int AciertosAlcanzables() const;
  bool Participa() const { return AciertosAlcanzables() > 0; }
  bool EnUso() const;
  // A team scores 1 when its goal sign in the bet is the cell's.
  BloqueAditivo Bloque() const;
};

struct FiltroCBGoles {
  std::array<ColumnaBaseGoles, kBloquesFiltro + 1> cb;  // CB 1..100 (index 0 unused)

  ColumnaBaseGoles& CB(int numero) { return cb[numero]; }
  const ColumnaBaseGoles& CB(int numero) const { return cb[numero]; }
  int BloquesEnUso() const { return tanteo::BloquesEnUso(cb); }
};

// The sign + 1 a cell names: "0  " 1, "1  " 2, "2  " 3, "M  " 4; 0 for "---" or any other
// text (no team matches 0).
int SignoDeCelda(std::string_view celda);

std::int32_t EvaluarCBGoles(const FiltroCBGoles& filtro, int numero, AlmacenApuestas& apuestas, Progreso& progreso);
// The whole filter: the same marks and total as CB 1..100 one after another.
std::int32_t EvaluarFiltroCBGoles(const FiltroCBGoles& filtro, AlmacenApuestas& apuestas, Progreso& progreso);

}  // namespace tanteo
