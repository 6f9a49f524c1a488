#include "conditions/filtro_probabilidad.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "conditions/porcentajes_resultado.h"
#include "conditions/sistema_prueba.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/progreso_registrado.h"

namespace tanteo {
namespace {

using pruebas::DesarrollarSistema;
using pruebas::InteraccionGuionizada;
using pruebas::ProgresoRegistrado;

std::vector<int> Todos(int n) {
  std::vector<int> v;
  for (int r = 1; r <= n; ++r) v.push_back(r);
  return v;
}

class Probabilidad : public ::testing::Test {
 protected:
  AlmacenApuestas a;
  FiltroProbabilidad f;
  InteraccionGuionizada ui;
  ProgresoRegistrado progreso;

  // Match 1 with results "00".."0M" worth the given percentages (home team at 100 for 0
  // goals), the other matches with "00" only and every other percentage 0.
  void CuatroApuestas(double p0, double p1, double p2, double pM) {
    DesarrollarSistema(a, {{1, 2, 3, 4}, {1}, {1}, {1}, {1}, {1}});
    f.Porcentajes(1, 0) = 100;
    f.Porcentajes(2, 0) = p0;
    f.Porcentajes(2, 1) = p1;
    f.Porcentajes(2, 2) = p2;
    f.Porcentajes(2, 3) = pM;
  }
  std::int32_t Evaluar() { return EvaluarFiltroProbabilidad(f, Restantes(), a, progreso, ui); }
  std::int32_t Restantes() const {
    std::int32_t n = 0;
    for (auto m : a.MarcasEliminacion) n += m == 0 ? 1 : 0;
    return n;
  }
  std::vector<int> Marcas() const { return {a.MarcasEliminacion.begin(), a.MarcasEliminacion.end()}; }
  double Prob(std::int32_t fila) const {
    return ProbabilidadApuesta(a.ApuestasSistema.ApuestaEn(fila).data(), CalcularPorcentajesResultado(f.Porcentajes),
                               ProductoProbabilidad::FactoresPositivos);
  }
};

TEST_F(Probabilidad, PorcentajeCubreLosPrimerosDeLaOrdenacion) {
  struct Caso {
    std::int32_t limite;
    std::int16_t orden;
    std::vector<int> marcas;
  } casos[] = {
      {50, 0, {0, 0, 1, 1}},   // 0.3 + 0.15 = 0.45 stays within 0.5; 0.55 and 0.6 exceed it
      {30, 0, {0, 1, 1, 1}},   // 0.3 is not above 0.3
      {25, 1, {1, 1, 0, 0}},   // least probable first: 0.05 + 0.1 = 0.15, then 0.3 > 0.25
      {100, 0, {0, 0, 0, 0}},  // 100% does nothing
  };
  for (const auto& c : casos) {
    CuatroApuestas(30, 15, 10, 5);
    f.TipoLimiteActivado = 1;
    f.LimitePorcentaje = c.limite;
    f.TipoProbabilidad = c.orden;
    const auto marcadas = Evaluar();
    EXPECT_EQ(Marcas(), c.marcas) << c.limite;
    EXPECT_EQ(marcadas, std::count(c.marcas.begin(), c.marcas.end(), 1));
  }
  EXPECT_TRUE(ui.mensajes.empty());
}

TEST_F(Probabilidad, PorcentajeNoCubiertoAvisaConElTotalRedondeado) {
  CuatroApuestas(30, 25, 20, 10.3);
  f.TipoLimiteActivado = 1;
  f.LimitePorcentaje = 90;
  EXPECT_EQ(Evaluar(), 0);
  ASSERT_EQ(ui.mensajes.size(), 1U);
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Aviso);
  EXPECT_EQ(ui.mensajes[0].texto,
            "AVISO FILTRO PROBABILIDAD: No se ha cubierto el % solicitado en el filtro probabilidad (era 90%), se ha "
            "cubierto sólo el 85,3%");
}

// Positions over 100 bets of many equal probabilities: the window's count, and every bet
// kept at least as probable as every bet eliminated before it (after it, in the other order).
TEST_F(Probabilidad, VentanaDePosiciones) {
  struct Caso {
    std::int32_t minimo, maximo;
    std::int16_t orden;
    std::int32_t eliminadas;
  } casos[] = {{1, 10, 0, 90}, {50, 120, 0, 49}, {1, 10, 1, 90}, {0, 0, 0, 0}, {0, 7, 0, 0}, {5, 3, 0, 0}, {100, 100, 0, 99}};
  for (const auto& c : casos) {
    DesarrollarSistema(a, {Todos(10), Todos(10), {1}, {1}, {1}, {1}});
    for (int s = 0; s < 4; ++s) {
      f.Porcentajes(1, s) = f.Porcentajes(3, s) = 25;
      f.Porcentajes(2, s) = f.Porcentajes(4, s) = 10 * (s + 1);
    }
    f.TipoLimiteActivado = 0;
    f.valorminimo = c.minimo;
    f.valormaximo = c.maximo;
    f.TipoProbabilidad = c.orden;
    EXPECT_EQ(Evaluar(), c.eliminadas) << c.minimo << ".." << c.maximo;
    EXPECT_EQ(Restantes(), 100 - c.eliminadas);
    if (c.eliminadas == 0 || c.minimo != 1) continue;
    double guardadaMin = 2, guardadaMax = -1, eliminadaMin = 2, eliminadaMax = -1;
    for (std::int32_t fila = 1; fila <= 100; ++fila) {
      const double p = Prob(fila);
      const bool guardada = a.MarcasEliminacion[fila - 1] == 0;
      (guardada ? guardadaMin : eliminadaMin) = std::min(guardada ? guardadaMin : eliminadaMin, p);
      (guardada ? guardadaMax : eliminadaMax) = std::max(guardada ? guardadaMax : eliminadaMax, p);
    }
    if (c.orden == 0) EXPECT_GE(guardadaMin, eliminadaMax);
    else EXPECT_LE(guardadaMax, eliminadaMin);
  }
}

// With every percentage 0 all sixteen bets are equally probable (every factor left out) and
// the sort's tie order decides: the first three are 2-2, 2-M and 2-0.
TEST_F(Probabilidad, EmpatesEnElOrdenDelQuicksort) {
  DesarrollarSistema(a, {Todos(16), {1}, {1}, {1}, {1}, {1}});
  f.valorminimo = 1;
  f.valormaximo = 3;
  EXPECT_EQ(Evaluar(), 13);
  std::vector<int> guardadas;
  for (std::int32_t fila = 1; fila <= 16; ++fila) {
    if (a.MarcasEliminacion[fila - 1] == 0) guardadas.push_back(a.ApuestasSistema.ApuestaEn(fila)[0]);
  }
  EXPECT_EQ(guardadas, (std::vector<int>{9, 11, 12}));
}

// A result of percentage 0 is left out of the product: 50% x (0%, left out) beats 50% x 90%.
TEST_F(Probabilidad, PorcentajeCeroNoAnulaLaApuesta) {
  DesarrollarSistema(a, {{1, 5}, {1, 2}, {1}, {1}, {1}, {1}});
  f.Porcentajes(1, 0) = 50;
  f.Porcentajes(1, 1) = 40;
  f.Porcentajes(2, 0) = 100;
  f.Porcentajes(3, 0) = 100;  // match 2: "00" worth 0 (away team at 0), "01" worth 0 too
  f.Porcentajes(4, 1) = 90;   // "01" of match 2 worth 90
  f.valorminimo = 1;
  f.valormaximo = 1;
  EXPECT_EQ(Evaluar(), 3);
  EXPECT_EQ(Marcas(), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(Probabilidad, SoloFilasSinMarcarYCuentaExacta) {
  CuatroApuestas(30, 15, 10, 5);
  a.MarcasEliminacion[0] = 1;  // the most probable bet went earlier
  f.valorminimo = f.valormaximo = 1;
  EXPECT_EQ(Evaluar(), 2);
  EXPECT_EQ(Marcas(), (std::vector<int>{1, 0, 1, 1}));

  CuatroApuestas(30, 15, 10, 5);
  f.TipoLimiteActivado = 1;
  f.LimitePorcentaje = 50;
  EXPECT_THROW(EvaluarFiltroProbabilidad(f, 3, a, progreso, ui), std::logic_error);
  EXPECT_THROW(EvaluarFiltroProbabilidad(f, 5, a, progreso, ui), std::logic_error);
  a.MarcasEliminacion.assign(4, 1);
  EXPECT_EQ(EvaluarFiltroProbabilidad(f, 0, a, progreso, ui), 0);
  EXPECT_TRUE(ui.mensajes.empty());
}

}  // namespace
}  // namespace tanteo
