/*
 * Scores bets against a winning column and checks the result. Each bet holds one result per match,
 * and a match counts only if both of its signs agree. Escrutar returns a hit count for each bet
 * plus the number of bets at each hit level from 0 to 6. TextoPremios and UltimoBloque summarise a
 * run, and ListadoPremios prints blocks of twelve bets whose best count exceeds a threshold.
 */
#include "evaluation/escrutinio.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/columna_ganadora.h"
#include "formats/ayudas_ficheros.h"

namespace tanteo {
namespace {

using pruebas::TablaDe;

// 1-0, 0-0, 2-M, M-1, 0-2, 1-1 as signs of teams 1..12.
const Apuesta kGanador = ResultadoGanador(*LeerColumnaGanadora("10002MM10211"));

TEST(Escrutinio, UnResultadoCuentaSoloSiAciertaLosDosSignos) {
  const TablaApuestas t = TablaDe({"10002MM10211", "10002MM10212", "01002MM10211", "0111M2M02000", "M0002MM10211"});
  std::vector<std::uint8_t> aciertos;
  const PremiosCategoria premios = Escrutar(t, 5, kGanador, aciertos);
  // The second and fifth bets each miss one sign of one match and so lose that whole match; the
  // fourth misses every match.
  EXPECT_EQ(aciertos, (std::vector<std::uint8_t>{6, 5, 5, 0, 5}));
  // Indexed by hits: one bet at 0, three at 5, one at 6.
  EXPECT_EQ(premios, (PremiosCategoria{1, 0, 0, 0, 0, 3, 1}));
}

// The word-wide count against the plain one, over lengths that end inside and outside
// the four-bet stride, on bets near the winner (every hit count shows up).
TEST(Escrutinio, CoincideConLaCuentaPartidoAPartido) {
  std::mt19937 azar(7);
  for (const std::int32_t n : {1, 3, 4, 5, 997}) {
    TablaApuestas t;
    t.Redimensionar(n);
    for (std::int32_t j = 1; j <= n; ++j) {
      // About a third of the results copy the winner and the rest are any of the 16 results, so
      // every hit count turns up.
      for (int k = 1; k <= kPartidos; ++k) t(j, k) = azar() % 3 == 0 ? kGanador[k - 1] : 1 + azar() % 16;
    }
    std::vector<std::uint8_t> aciertos;
    const PremiosCategoria premios = Escrutar(t, n, kGanador, aciertos);
    PremiosCategoria esperados{};
    for (std::int32_t j = 1; j <= n; ++j) {
      const int h = AciertosApuesta(t.Fila(j), kGanador);
      ASSERT_EQ(aciertos[j - 1], h) << n << " " << j;
      ++esperados[h];
    }
    EXPECT_EQ(premios, esperados) << n;
  }
}

TEST(Escrutinio, ResumenDePremios) {
  PremiosCategoria premios{4, 3, 2, 1, 1, 1, 1};
  EXPECT_EQ(TextoPremios(13, premios),
            "Boletos(de 6 apu.): 3\r\nApuestas : 13\r\n\r\nDe 6 : 1\r\nDe 5 : 1\r\nDe 4 : 1\r\nDe 3 : 1\r\n"
            "De 2 : 2\r\n--------\r\nDe 1 : 3\r\nDe 0 : 4\r\n");
  // Tickets of six bets round up: 13 bets give 3 tickets, 12 give 2.
  EXPECT_EQ(TextoPremios(12, premios).substr(0, 24), "Boletos(de 6 apu.): 2\r\nA");
  EXPECT_NE(TextoPremios(1'234'567, premios).find("Apuestas : 1.234.567\r\n"), std::string::npos);
  // Blocks hold twelve bets: 13 bets end in block 2, 12 in block 1, and none in block 0.
  EXPECT_EQ(UltimoBloque(13), 2);
  EXPECT_EQ(UltimoBloque(12), 1);
  EXPECT_EQ(UltimoBloque(0), 0);
}

std::string Cabecera(int umbral) {
  return "LISTADO DE BLOQUES CON ALGUN PREMIO MAYOR DE " + std::to_string(umbral) +
         "\r\n*BLOQUE* 01 02 03 04 05 06 07 08 09 10 11 12\r\n";
}

TEST(Escrutinio, ListadoDeBloquesPremiados) {
  // 86 bets: blocks 1..6 without a hit, block 7 with 4, 0 and 2 hits first, block 8 of two
  // bets with a best of 3.
  std::vector<std::string> bets(86, "0120MM2MM000");
  bets[72] = "10002MM1M000";  // 4 hits
  bets[74] = "10000M0M2000";  // 2 hits
  bets[85] = "10002M0M2000";  // 3 hits
  const TablaApuestas t = TablaDe(bets);
  // A zero prints as --. Every other count prints once the block qualifies, even the 2 that is
  // below the threshold.
  const std::string bloque7 = "       7  4 --  2 -- -- -- -- -- -- -- -- -- \r\n";
  EXPECT_EQ(ListadoPremios(t, 86, kGanador, 3), Cabecera(3) + bloque7);
  // Block 8's best of 3 qualifies only for thresholds below 3, and its row ends after its two
  // bets.
  EXPECT_EQ(ListadoPremios(t, 86, kGanador, 0), Cabecera(0) + bloque7 + "       8 --  3 \r\n");
  EXPECT_EQ(ListadoPremios(t, 86, kGanador, 4), Cabecera(4));
  EXPECT_EQ(ListadoPremios(t, 0, kGanador, 0), Cabecera(0));
}

TEST(ColumnaGanadora, TextoDeDoceSignos) {
  // A lowercase m is accepted and written back in uppercase.
  const auto columna = LeerColumnaGanadora("100102m0MM11");
  ASSERT_TRUE(columna);
  EXPECT_EQ(TextoColumnaGanadora(*columna), "100102M0MM11");
  EXPECT_EQ(ApuestaCompacta(ResultadoGanador(*columna)), "100102M0MM11");
  for (const char* malo : {"", "100102M0MM1", "100102M0MM113", "100102M0MM1X", "10-01-02-M0-MM-11"}) {
    EXPECT_FALSE(LeerColumnaGanadora(malo)) << malo;
  }
}

}  // namespace
}  // namespace tanteo
