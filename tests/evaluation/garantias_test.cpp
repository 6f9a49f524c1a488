/*
 * Tests CalcularGarantias, which finds for each reference column the most hits any final bet
 * reaches and counts the columns at each level. For the columns at each level, it also records the
 * fewest and most bets that score each hit count. The two methods, Directo and Transformada, must
 * give equal results on random systems, on samples of them and on bets built near them.
 * ElegirMetodo picks a method by cost, a stop leaves a cleared result, and ResumenGarantias,
 * InformeGarantias, TextoPorcentaje and TextoDe turn results into text.
 */
#include "evaluation/garantias.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/base_pronostico.h"
#include "fakes/progreso_registrado.h"
#include "formats/ayudas_ficheros.h"

namespace tanteo {
namespace {

using pruebas::TablaDe;

// The total system of a base with `por_partido[m]` random results in match m.
TablaApuestas SistemaAlAzar(std::mt19937& azar, const std::array<int, kPartidos>& por_partido) {
  TablaBase base{};
  for (int m = 1; m <= kPartidos; ++m) {
    std::vector<int> r(16);
    for (int i = 0; i < 16; ++i) r[i] = i + 1;
    std::shuffle(r.begin(), r.end(), azar);
    // Shuffling 1..16 and taking a prefix keeps a match's results distinct.
    for (int i = 0; i < por_partido[m - 1]; ++i) base[m][r[i]] = 1;
  }
  // The full development has the product of the per-match counts as its number of columns; for
  // example, {3, 2, 4, 1, 2, 3} gives 144.
  std::int32_t total = 1;
  for (const int k : por_partido) total *= k;
  TablaApuestas t;
  t.Redimensionar(total);
  DesarrollarBase(base, t, total);
  return t;
}

// `filas` rows taken at random from `origen` (repetitions allowed when `repetir`).
TablaApuestas Muestra(std::mt19937& azar, const TablaApuestas& origen, std::int32_t filas, bool repetir) {
  // Without repetition, rows come from a shuffled list of every index, so filas must not exceed
  // the source's rows. With repetition, each row is drawn on its own.
  std::vector<std::int32_t> indices(static_cast<std::size_t>(origen.Filas()));
  for (std::int32_t i = 0; i < origen.Filas(); ++i) indices[i] = i + 1;
  std::shuffle(indices.begin(), indices.end(), azar);
  TablaApuestas t;
  t.Redimensionar(filas);
  for (std::int32_t i = 1; i <= filas; ++i) {
    t.Poner(i, origen.ApuestaEn(repetir ? 1 + static_cast<std::int32_t>(azar() % origen.Filas()) : indices[i - 1]));
  }
  return t;
}

// Bets near the reference set (most results taken from it, some anywhere) so that every
// number of hits occurs.
TablaApuestas ApuestasCerca(std::mt19937& azar, const TablaApuestas& referencia, std::int32_t K) {
  TablaApuestas t;
  t.Redimensionar(K);
  for (std::int32_t b = 1; b <= K; ++b) {
    const std::uint8_t* cerca = referencia.Fila(1 + static_cast<std::int32_t>(azar() % referencia.Filas()));
    // Each match keeps the nearby reference result three times in four and otherwise takes any of
    // the 16 results.
    for (int m = 1; m <= kPartidos; ++m) t(b, m) = azar() % 4 == 0 ? 1 + azar() % 16 : cerca[m - 1];
  }
  return t;
}

ResultadosGarantias Calcular(const TablaApuestas& ref, const TablaApuestas& fin, MetodoGarantias metodo) {
  // Nothing can stop the run here, so the call is expected to succeed.
  ProgresoNulo progreso;
  ResultadosGarantias r;
  EXPECT_TRUE(CalcularGarantias(ref, ref.Filas(), fin, fin.Filas(), progreso, r, metodo));
  return r;
}

TEST(Garantias, LaTransformadaDaLoMismoQueLaComparacionDirecta) {
  std::mt19937 azar(2024);
  struct Caso {
    std::array<int, kPartidos> base;
    enum { Total, Condicionado, Importado } tipo;
    std::int32_t K;
  };
  const std::vector<Caso> casos = {
      {{1, 1, 1, 1, 1, 1}, Caso::Total, 1},        {{3, 2, 4, 1, 2, 3}, Caso::Total, 7},
      {{16, 3, 1, 2, 5, 4}, Caso::Total, 300},     {{4, 4, 4, 4, 3, 2}, Caso::Condicionado, 40},
      {{5, 3, 4, 2, 3, 6}, Caso::Condicionado, 2500}, {{6, 5, 4, 3, 2, 1}, Caso::Importado, 120},
      {{16, 16, 2, 1, 3, 2}, Caso::Importado, 3000},  {{2, 16, 16, 1, 1, 3}, Caso::Total, 900},
  };
  for (const Caso& caso : casos) {
    const TablaApuestas sistema = SistemaAlAzar(azar, caso.base);
    TablaApuestas referencia;
    if (caso.tipo == Caso::Total) {
      referencia = SistemaAlAzar(azar, caso.base);
    } else {
      // Conditioned and imported sets are a third of the system, with at least one row; only
      // imported sets may repeat a row.
      const std::int32_t filas = std::max(1, sistema.Filas() / 3);
      referencia = Muestra(azar, sistema, filas, caso.tipo == Caso::Importado);
    }
    const TablaApuestas finales = ApuestasCerca(azar, referencia, caso.K);
    const ResultadosGarantias directo = Calcular(referencia, finales, MetodoGarantias::Directo);
    const ResultadosGarantias transformada = Calcular(referencia, finales, MetodoGarantias::Transformada);
    EXPECT_EQ(directo, transformada) << caso.K << " " << ResumenGarantias(directo) << "\n"
                                     << ResumenGarantias(transformada);
    std::int64_t conNivel = 0;
    // Each reference column has exactly one best level from 0 to 6, so the counts add up to the
    // size of the set.
    for (int L = 0; L <= kPartidos; ++L) conNivel += directo.cuenta[L];
    EXPECT_EQ(conNivel, referencia.Filas());
  }
}

TEST(Garantias, ElMetodoSeEligePorSuCoste) {
  std::mt19937 azar(5);
  const TablaApuestas pequeno = SistemaAlAzar(azar, {2, 2, 1, 1, 1, 1});
  const TablaApuestas grande = SistemaAlAzar(azar, {16, 16, 16, 4, 1, 1});
  // Four columns against three bets stay Directo; 16,384 columns against 1,000 bets go to
  // Transformada.
  EXPECT_EQ(ElegirMetodo(pequeno, pequeno.Filas(), 3), MetodoGarantias::Directo);
  EXPECT_EQ(ElegirMetodo(grande, grande.Filas(), 1000), MetodoGarantias::Transformada);
}

TEST(Garantias, ApuestasIgualesALaReferenciaYColumnasSinAcierto) {
  const TablaApuestas ref = TablaDe({"000000000000", "100000000000", "MMMMMMMMMMMM"});
  for (const MetodoGarantias metodo : {MetodoGarantias::Directo, MetodoGarantias::Transformada}) {
    const ResultadosGarantias iguales = Calcular(ref, ref, metodo);
    // Every reference column equals some bet, so all three sit at level 6.
    EXPECT_EQ(iguales.cuenta[6], 3);
    EXPECT_EQ(TextoPorcentaje(iguales, 6), "100,000% al 6");
    EXPECT_EQ(TextoDe(iguales, 6, 6), "1-1");
    EXPECT_EQ(TextoDe(iguales, 6, 5), "0-1");  // 00.. and 10.. differ in one match

    const TablaApuestas una = TablaDe({"000000000000"});
    const ResultadosGarantias r = Calcular(ref, una, metodo);
    EXPECT_EQ(r.cuenta, (std::array<std::int64_t, 7>{1, 0, 0, 0, 0, 1, 1}));  // MM.. is hit nowhere
    EXPECT_EQ(TextoPorcentaje(r, 5), "066,667% al 5");
    // No column has 4 as its best level, so its range prints as empty text.
    EXPECT_EQ(TextoDe(r, 4, 1), "");
  }
}

TEST(Garantias, DetenerTrasTrescientasColumnasDejaTodoLimpio) {
  std::mt19937 azar(9);
  const TablaApuestas ref = SistemaAlAzar(azar, {16, 16, 16, 1, 1, 1});
  const TablaApuestas fin = ApuestasCerca(azar, ref, 50);
  for (const MetodoGarantias metodo : {MetodoGarantias::Directo, MetodoGarantias::Transformada}) {
    pruebas::ProgresoRegistrado progreso;
    // Stop on the first yield. Directo reports within 300 columns and Transformada within 4096,
    // and the result must equal a freshly cleared one of the same size.
    progreso.detenerTrasCesiones = 1;
    ResultadosGarantias r;
    EXPECT_FALSE(CalcularGarantias(ref, ref.Filas(), fin, fin.Filas(), progreso, r, metodo));
    ResultadosGarantias limpio;
    limpio.Limpiar(ref.Filas());
    EXPECT_EQ(r, limpio);
    ASSERT_EQ(progreso.avances.size(), 1u);
    EXPECT_LE(progreso.avances[0].first, metodo == MetodoGarantias::Directo ? 300 : 4096);
    EXPECT_EQ(progreso.avances[0].second, ref.Filas());
  }
}

TEST(Garantias, TextosDelResumenYDelInforme) {
  ResultadosGarantias r;
  // Eight columns, split 1, 0, 0, 0, 0, 4, 3 from level 0 up. Level 6 holds 3 of 8, or 37.5%, and
  // each lower level adds the levels above it, so level 5 holds 7 of 8.
  r.Limpiar(8);
  r.cuenta = {1, 0, 0, 0, 0, 4, 3};
  for (int j = 1; j <= 6; ++j) {
    r.minimo[6][j] = j;
    r.maximo[6][j] = 10 * j;
    r.minimo[5][j] = 123456;
    r.maximo[5][j] = 1234567;
  }
  // Each level lists its ranges from its own hit count down to 1, so the range set at j = 6 is
  // left out of the level-5 line. Lines are joined with CRLF and there is no break after the last
  // one.
  EXPECT_EQ(ResumenGarantias(r),
            "037,500% al 6  6-60 de 6, 5-50 de 5, 4-40 de 4, 3-30 de 3, 2-20 de 2, 1-10 de 1\r\n"
            "087,500% al 5  123456-1234567 de 5, 123456-1234567 de 4, 123456-1234567 de 3, 123456-1234567 de 2, "
            "123456-1234567 de 1\r\n"
            "087,500% al 4\r\n087,500% al 3\r\n087,500% al 2\r\n087,500% al 1\r\n100,000% al 0");
  const std::string informe = InformeGarantias(r);
  // A report row starts with the level's column count right-aligned in ten places, then three
  // spaces and the percentage.
  const std::string seis = "         3   037,500% al 6";
  EXPECT_EQ(informe.substr(0, seis.size()), seis);
  // Each range takes 13 places: the fewest bets left-aligned in six, a dash, then the most bets
  // right-aligned in six.
  EXPECT_EQ(informe.substr(seis.size(), 26), "6     -    60" "5     -    50");
  const std::size_t linea5 = informe.find("\r\n") + 2;
  // In the level-5 row, the field for 6 hits is 13 blanks, and the ranges begin after it.
  EXPECT_EQ(informe.substr(linea5, 26 + 13 + 13), "         4   087,500% al 5" + std::string(13, ' ') + "123456-      ");
  // A level no column reached keeps the blanks of its "de" columns.
  EXPECT_TRUE(informe.ends_with("\r\n         0   087,500% al 1" + std::string(65, ' ') +
                                "\r\n         1   100,000% al 0"));
}

}  // namespace
}  // namespace tanteo
