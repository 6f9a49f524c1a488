// A developed system for filter tests: the accepted results of each match, developed into
// ApuestasSistema with its lists, and every mark 0.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "conditions/tabla_porcentajes.h"

#include "engine/almacen_apuestas.h"
#include "engine/base_pronostico.h"

namespace tanteo::pruebas {

inline void DesarrollarSistema(AlmacenApuestas& a, const std::vector<std::vector<int>>& aceptados) {
  TablaBase base{};
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r : aceptados[m - 1]) base[m][r] = 1;
  }
  ListasDeBase(base, a.ResultadosPartido, a.NumResultados);
  a.TotalApuestas = 1;
  for (int m = 1; m <= kPartidos; ++m) a.TotalApuestas *= a.NumResultados[m];
  a.ApuestasSistema.Redimensionar(a.TotalApuestas);
  DesarrollarBase(base, a.ApuestasSistema, a.TotalApuestas);
  a.MarcasEliminacion.assign(static_cast<std::size_t>(a.TotalApuestas), 0);
}

// The rows of ApuestasSistema in a random order, as an imported file may leave them.
inline void BarajarFilas(AlmacenApuestas& a, std::mt19937_64& azar) {
  std::vector<Apuesta> filas;
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) filas.push_back(a.ApuestasSistema.ApuestaEn(i));
  std::shuffle(filas.begin(), filas.end(), azar);
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) a.ApuestasSistema.Poner(i, filas[i - 1]);
}

// A valid percentages table: each team's four values, with `decimales` decimals, add up to
// 100; one value in `unoDeCeros` (when given) is made 0.
inline TablaPorcentajes TablaPorcentajesAlAzar(std::mt19937_64& azar, int decimales, int unoDeCeros = 0) {
  const double escala = std::pow(10.0, decimales);
  TablaPorcentajes t;
  for (int e = 1; e <= kEquipos; ++e) {
    double resto = 100;
    for (int s = 0; s < kSignos; ++s) {
      double v = s == kSignos - 1 ? resto : std::floor(std::uniform_real_distribution<double>(0, resto)(azar) * escala) / escala;
      if (unoDeCeros > 0 && azar() % unoDeCeros == 0) v = 0;
      t(e, s) = v;
      resto -= v;
    }
  }
  return t;
}

}  // namespace tanteo::pruebas

namespace tanteo::pruebas {

// Develops `sistema`, runs `evaluar(apuestas)` and checks that it marked exactly the rows
// whose bet does not `sobrevive`, and returned how many it marked.
template <class Evaluar, class Predicado>
void ComprobarSupervivientes(const std::vector<std::vector<int>>& sistema, Evaluar evaluar, Predicado sobrevive,
                             const std::string& caso) {
  AlmacenApuestas a;
  DesarrollarSistema(a, sistema);
  const std::int32_t eliminadas = evaluar(a);
  std::int32_t marcadas = 0, discrepan = 0;
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
    marcadas += a.MarcasEliminacion[i - 1];
    if ((a.MarcasEliminacion[i - 1] == 0) != sobrevive(a.ApuestasSistema.ApuestaEn(i))) ++discrepan;
  }
  EXPECT_EQ(discrepan, 0) << caso;
  EXPECT_EQ(eliminadas, marcadas) << caso;
}

// All sixteen results.
inline std::vector<int> TodosLosResultados() {
  std::vector<int> v;
  for (int r = 1; r <= kResultados; ++r) v.push_back(r);
  return v;
}

}  // namespace tanteo::pruebas
