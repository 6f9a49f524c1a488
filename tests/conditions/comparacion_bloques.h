// The oracle check of a fused block-filter pass: on two copies of a random developed system,
// with about one row in ten marked beforehand, the fused pass and the block-by-block
// evaluation must mark the same rows and return the same count.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "conditions/bloques_aditivos.h"
#include "engine/progreso.h"
#include "sistema_prueba.h"

namespace tanteo::pruebas {

// The accepted results of a random system: 1..6 results per match (now and then up to 16),
// at most 300,000 bets.
inline std::vector<std::vector<int>> SistemaAlAzar(std::mt19937& azar, int prueba) {
  for (;;) {
    std::vector<std::vector<int>> aceptados(kPartidos);
    std::int64_t filas = 1;
    for (auto& lista : aceptados) {
      const int k = std::uniform_int_distribution<int>(1, prueba % 8 == 7 ? 16 : 6)(azar);
      for (int r = 1; r <= kResultados && static_cast<int>(lista.size()) < k; ++r) {
        if (std::bernoulli_distribution(0.5)(azar) || kResultados - r < k - static_cast<int>(lista.size())) lista.push_back(r);
      }
      filas *= k;
    }
    if (filas <= 300'000) return aceptados;
  }
}

// `evaluar(apuestas, fusionado)` runs the fused pass when `fusionado`, else the blocks one
// by one, and returns the count.
template <class Evaluar>
void CompararConBloqueABloque(std::mt19937& azar, int prueba, Evaluar evaluar) {
  const std::vector<std::vector<int>> aceptados = SistemaAlAzar(azar, prueba);
  AlmacenApuestas a, b;
  DesarrollarSistema(a, aceptados);
  DesarrollarSistema(b, aceptados);
  for (auto& marca : a.MarcasEliminacion) marca = std::bernoulli_distribution(0.1)(azar) ? 1 : 0;
  b.MarcasEliminacion = a.MarcasEliminacion;
  const std::int32_t fusionado = evaluar(a, true);
  const std::int32_t bloqueABloque = evaluar(b, false);
  EXPECT_EQ(fusionado, bloqueABloque) << "prueba " << prueba;
  EXPECT_EQ(a.MarcasEliminacion, b.MarcasEliminacion) << "prueba " << prueba;
}

// A block filter's fused pass `todo(apuestas, progreso)` against its blocks 1..100 through
// `uno(apuestas, bloque, progreso)`.
template <class Todo, class Uno>
void CompararFiltroConBloqueABloque(std::mt19937& azar, int prueba, Todo todo, Uno uno) {
  CompararConBloqueABloque(azar, prueba, [&](AlmacenApuestas& a, bool fusionado) {
    ProgresoNulo progreso;
    if (fusionado) return todo(a, progreso);
    std::int32_t total = 0;
    for (int n = 1; n <= kBloquesFiltro; ++n) total += uno(a, n, progreso);
    return total;
  });
}

}  // namespace tanteo::pruebas
