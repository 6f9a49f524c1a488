/*
 * Tests the random bet generator's form logic: its input checks and their messages, the achieved
 * percentages and their red marks, the count of repeated bets, the two text reports and the TTO
 * save, and that the generation pass draws exactly as the literal cumulative-bound rule does. Each
 * Banco bundles a temporary folder, a platform rooted in it, a scripted UI, a recorded progress, a
 * random generator and the form logic. A test fills the percentage boxes, sets the bet count and
 * generates, then inspects labels, the recorded messages and dialogs, and the written files.
 */
#include "utilities/generador_apuestas.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/texto_numeros.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/progreso_registrado.h"
#include "formats/ayudas_ficheros.h"
#include "utilities/ayudas_utilidades.h"

namespace tanteo {
namespace {

// Fixture shared by the generator tests; dir is declared before plataforma, so it is already built
// when plataforma takes dir / "programa".
struct Banco {
  // Every team at the four given boxes.
  void Todos(const std::array<std::string, kSignos>& cajas) {
    // Teams run from 1 to kEquipos and signs from 0 to kSignos - 1, the indexing bloque uses.
    for (int t = 1; t <= kEquipos; ++t) {
      for (int s = 0; s < kSignos; ++s) logica.bloque(t, s) = cajas[s];
    }
  }
  // Writes n into the count box as text, as a user would type it, then runs the generation with
  // the fixture's own parts and returns whether it succeeded.
  bool Generar(int n) {
    logica.txtApuestas = std::to_string(n);
    return logica.Generar(azar, plataforma, ui, progreso);
  }
  pruebas::CarpetaTemporal dir;
  pruebas::PlataformaFalsa plataforma{dir / "programa"};
  pruebas::InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
  GeneradorAleatorio azar;
  FrmGeneradorAleatoriasLogica logica;
};

// Each case starts from valid data (every box 25, 10 bets) and breaks one thing, so the single
// expected message shows which check fired and that no bets were kept.
TEST(GeneradorApuestas, ComprobacionesEnOrden) {
  struct Caso {
    std::function<void(Banco&)> preparar;
    std::string mensaje;
  };
  // The sum case gives 25 + 25 + 25 + 25,01 = 100,01; the last case asks one bet more than 4^12 =
  // 16777216, the count of every combination when all four signs of the 12 teams are allowed.
  const std::vector<Caso> casos = {
      {[](Banco& b) { b.logica.bloque(3, 2) = "  "; }, "ERROR EN PARTIDO 3: ALGUN % ESTA EN BLANCO"},
      {[](Banco& b) { b.logica.bloque(5, 0) = b.logica.bloque(5, 1) = b.logica.bloque(5, 2) = b.logica.bloque(5, 3) = "0"; },
       "ERROR: NO SE PUEDEN GENERAR LAS APUESTAS PORQUE EL PARTIDO 5 TIENE TODOS SUS % A CERO"},
      {[](Banco& b) { b.logica.bloque(2, 3) = "25,01"; }, "ERROR EN PARTIDO 2: LA SUMA DE LOS CUATRO % NO PUEDE EXCEDER DE 100"},
      {[](Banco& b) { b.logica.txtApuestas = " "; }, "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0"},
      {[](Banco& b) { b.logica.txtApuestas = "0"; }, "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0"},
      {[](Banco& b) { b.logica.txtApuestas = "16777217"; },
       "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS MAXIMO DEL SISTEMA TOTAL EN "
       "BASE A LOS PORCENTAJES INICIALES (ES DE 16777216 APUESTAS)"},
  };
  // A fresh Banco per case keeps messages from earlier cases out of the comparison.
  for (const Caso& caso : casos) {
    Banco b;
    b.Todos({"25", "25", "25", "25"});
    b.logica.txtApuestas = "10";
    caso.preparar(b);
    // Calls logica.Generar directly rather than b.Generar, which would overwrite the count that
    // preparar may have set.
    EXPECT_FALSE(b.logica.Generar(b.azar, b.plataforma, b.ui, b.progreso));
    EXPECT_EQ(b.ui.Textos(), std::vector<std::string>{caso.mensaje});
    EXPECT_EQ(b.logica.Generadas(), 0);
  }
}

TEST(GeneradorApuestas, SignoSeguroYSumaDeNoventa) {
  Banco b;
  b.Todos({"25", "25", "25", "25"});
  b.logica.bloque(1, 0) = b.logica.bloque(1, 2) = b.logica.bloque(1, 3) = "0";
  b.logica.bloque(1, 1) = "100";
  for (int s = 0; s < kSignos; ++s) b.logica.bloque(4, s) = "22,5";  // team 4 sums 90: M takes the rest
  // The warning names only team 4, the one whose boxes sum below 100.
  ASSERT_TRUE(b.Generar(20000));
  EXPECT_EQ(b.ui.Textos(),
            std::vector<std::string>{"AVISO: HAY PARTIDOS QUE SU SUMA DE % ES MENOR DE 100 Y ESTO PUEDE PROVOCAR QUE LAS "
                                     "APUESTAS GENERADAS NO DEN LOS % PEDIDOS, PARTIDOS: 4 "});
  // Every draw for team 1 lands on sign 1, so its achieved labels are exact.
  EXPECT_EQ(b.logica.lblPorcentajes[0], (std::array<std::string, kSignos>{"0%", "100%", "0%", "0%"}));
  // Drops the trailing '%' and parses the comma decimal; 22,5 plus the missing 10 gives about 32,5
  // for M.
  const double m = LeerReal(b.logica.lblPorcentajes[3][3].substr(0, b.logica.lblPorcentajes[3][3].size() - 1)).value();
  EXPECT_NEAR(m, 32.5, 1.5);
  // Team 1 is the home side of match 1, so every bet's match 1 has home sign 1.
  for (std::int32_t i = 1; i <= b.logica.Generadas(); ++i) ASSERT_EQ(SignoLocal(b.logica.Apuestas()(i, 1)), 1);
  // Team 4's M differs by about 10 from its 22,5; team 1 is exact.
  EXPECT_TRUE(b.logica.rojo[3][3]);
  EXPECT_FALSE(b.logica.rojo[0][1]);
  // Match 1 has 1 x 4 = 4 combinations because team 1 is fixed, and each other match has 4 x 4 =
  // 16.
  EXPECT_EQ(b.logica.TipoSistemaGenerado(), "4-16-16-16-16-16");
}

// With two signs at 50% per team there are 2^12 = 4096 distinct bets, so 4096 draws repeat some;
// the test counts the distinct bet numbers itself and compares with ChequearRepetidas's label.
TEST(GeneradorApuestas, RepetidasContadasExactamente) {
  Banco b;
  b.Todos({"50", "50", "0", "0"});
  ASSERT_TRUE(b.Generar(4096));
  std::set<std::int32_t> distintas;
  for (std::int32_t i = 1; i <= 4096; ++i) distintas.insert(NumeroApuesta(b.logica.Apuestas().Fila(i)));
  b.logica.ChequearRepetidas(b.ui);
  EXPECT_EQ(b.logica.lblApuestasRepetidas, "Nº Repetidas : " + std::to_string(4096 - distintas.size()));
  EXPECT_GT(4096 - distintas.size(), 0u);
  // 4097 is one above the 4096 maximum, so the error quotes 4096.
  b.logica.txtApuestas = "4097";
  EXPECT_FALSE(b.logica.Generar(b.azar, b.plataforma, b.ui, b.progreso));
  EXPECT_NE(b.ui.Textos().back().find("(ES DE 4096 APUESTAS)"), std::string::npos);
}

TEST(GeneradorApuestas, RecoloreoEnElLimite) {
  Banco b;
  b.Todos({"12,5", "30", "57,5", "0"});
  // Against the boxes the differences are 0,05, 5, 5,1 and 0.
  b.logica.lblPorcentajes[0] = {"12,45%", "25%", "62,6%", "0%"};
  b.logica.cboDiferencia = 5;
  b.logica.Recolorear(b.ui);
  // 0,05 and exactly 5 stay black; 5,1 turns red.
  EXPECT_EQ(b.logica.rojo[0], (std::array<bool, kSignos>{false, false, true, false}));
  // Raising the tolerance to 6 turns 5,1 black again, so Recolorear clears marks as well as
  // setting them.
  b.logica.cboDiferencia = 6;
  b.logica.Recolorear(b.ui);
  EXPECT_FALSE(b.logica.rojo[0][2]);
  b.logica.lblPorcentajes[1][0] = "";  // labels without a value keep their colour
  b.logica.rojo[1][0] = true;
  b.logica.Recolorear(b.ui);
  EXPECT_TRUE(b.logica.rojo[1][0]);
  // Recolorear shows no message in any of these calls.
  EXPECT_TRUE(b.ui.mensajes.empty());
}

TEST(GeneradorApuestas, InformesYGuardado) {
  Banco b;
  b.Todos({"30", "30", "40", "0"});
  // An eight-digit box makes the initial report fail with the file error.
  b.logica.bloque(12, 0) = "12345678";
  EXPECT_FALSE(b.logica.VerPorcentajesIniciales(b.plataforma, b.ui));
  EXPECT_EQ(b.ui.Textos()[0].rfind("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (", 0), 0u);
  b.logica.bloque(12, 0) = "30";
  ASSERT_TRUE(b.logica.VerPorcentajesIniciales(b.plataforma, b.ui));
  const std::string inicial = pruebas::LeerBytes(b.dir / "programa" / "TANTEO_PORCENTAJES_INICIALES.txt");
  // Each row is four fields padded to 7 characters plus CR LF, 30 bytes.
  EXPECT_EQ(inicial.substr(0, 30), "30     30     40     0      \r\n");
  // Twelve rows of 30 bytes plus two more bytes at the end.
  EXPECT_EQ(inicial.size(), 12u * 30 + 2);

  // Saving is refused before any bets have been generated.
  EXPECT_FALSE(b.logica.CalculoDefinitivo("Sin guardar.xml", b.ui, b.progreso));
  EXPECT_EQ(b.ui.Textos().back(), "ERROR: AUN NO HA GENERADO APUESTAS");
  ASSERT_TRUE(b.Generar(3000));
  ASSERT_TRUE(b.logica.VerPorcentajesGenerados(b.plataforma, b.ui));
  const std::string generado = pruebas::LeerBytes(b.dir / "programa" / "TANTEO_PORCENTAJES_GENERADOS.txt");
  // Generated rows use four 6-character fields plus CR LF, 26 bytes each.
  EXPECT_EQ(generado.size(), 12u * 26 + 2);
  // Offset 18 = 3 x 6 is the fourth field of team 1's row, whose box is 0.
  EXPECT_EQ(generado.substr(18, 8), "0     \r\n");  // "0%" written as "0" in 6 characters

  // The chosen path ends in .dat, but the file is written as generadas.TTO.
  b.ui.ElegirFichero((b.dir / "generadas.dat").string());
  ASSERT_TRUE(b.logica.CalculoDefinitivo("Sin guardar.xml", b.ui, b.progreso));
  // The dialog proposes the document's name with .xml replaced by .TTO.
  EXPECT_EQ(b.ui.dialogos.back().nombreInicial, "Sin guardar.TTO");
  // Each team has three nonzero signs, so each match has 3 x 3 = 9 combinations; the second record
  // is the bet count.
  EXPECT_EQ(pruebas::RegistrosCabecera(b.dir / "generadas.TTO"), (std::vector<std::string>{"9-9-9-9-9-9", "3000"}));
  EXPECT_EQ(pruebas::ApuestasTTO(b.dir / "generadas.TTO"), pruebas::Compactas(b.logica.Apuestas(), 3000));
}

// The pass draws exactly what the plain reading of the rule draws: 12 single-precision draws
// per bet, team 1 first, x = r x 100 against the three cumulative bounds, M beyond.
TEST(GeneradorApuestas, SorteosComoLaReglaLiteral) {
  // Rows include zeros, tiny boxes and a row summing to 90 (team 12), where draws above 90 fall to
  // M.
  const std::vector<std::array<double, kSignos>> filas = {
      {40, 30, 20, 10}, {12.5, 37.5, 0, 50}, {0, 100, 0, 0}, {22.5, 22.5, 22.5, 22.5}, {33.33, 33.33, 33.34, 0},
      {50, 50, 0, 0}, {0.01, 0, 0, 99.99}, {0, 0, 0, 100}, {25, 25, 25, 25}, {99.99, 0.005, 0.005, 0},
      {10, 0, 80, 10}, {60, 0, 0, 30}};
  TablaPorcentajes tabla;
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) tabla(t, s) = filas[t - 1][s];
  }
  constexpr std::int32_t n = 60'000;
  GeneradorAleatorio azar;
  azar.Sembrar(20240714);
  // The copy keeps the seeded state, so the literal replay starts from the same draw as the pass.
  GeneradorAleatorio literal = azar;
  TablaApuestas apuestas;
  CuentasSignos cuentas{};
  ProgresoNulo progreso;
  GenerarApuestas(tabla, n, azar, apuestas, cuentas, progreso);

  CuentasSignos esperadas{};
  for (std::int32_t k = 1; k <= n; ++k) {
    int signos[kEquipos];
    for (int t = 1; t <= kEquipos; ++t) {
      // The draw is scaled in single precision before widening, as the pass does.
      const double x = literal.SiguienteSimple() * 100.0f;
      const double p0 = tabla(t, 0), p1 = tabla(t, 1), p2 = tabla(t, 2);
      // For team 1's {40, 30, 20, 10}, a draw of 55 is above 40 but at most 70, so it gives sign
      // 1.
      signos[t - 1] = x <= p0 ? 0 : x <= p0 + p1 ? 1 : x <= p0 + p1 + p2 ? 2 : 3;
      ++esperadas[t - 1][signos[t - 1]];
    }
    for (int m = 1; m <= kPartidos; ++m) {
      // Match m pairs team 2m - 1 as home with team 2m as visitor.
      ASSERT_EQ(apuestas(k, m), ResultadoDeSignos(signos[2 * m - 2], signos[2 * m - 1])) << "apuesta " << k << " partido " << m;
    }
  }
  // The pass's per-team sign tallies match the literal replay's counts.
  EXPECT_EQ(cuentas, esperadas);
  // The generator goes on from where the pass left it.
  EXPECT_EQ(azar.Siguiente(), literal.Siguiente());
}

// The bound on the draw's bits answers "x > cota" for every one of the 2^24 draws, at bounds
// that fall exactly on a draw, between draws, at the ends and beyond.
TEST(GeneradorApuestas, UmbralExactoEnCadaSorteo) {
  for (const double cota : {-1.0, 0.0, 12.5, 33.33, 50.0, 66.67, 99.99, 100.0, 150.0}) {
    const std::uint32_t umbral = UmbralSorteo(cota);
    // Checks every u below 2^24, each passed through GeneradorAleatorio::Simple.
    for (std::uint32_t u = 0; u < (1u << 24); ++u) {
      const bool encima = static_cast<double>(GeneradorAleatorio::Simple(u) * 100.0f) > cota;
      // UmbralSorteo turns "x > cota" into an integer comparison: at -1 every u passes, so the
      // threshold must be 0; at 150 no u passes.
      ASSERT_EQ(encima, u >= umbral) << "cota " << cota << " sorteo " << u;
    }
  }
}

// The same clock seed gives the same bets; the next seed others.
TEST(GeneradorApuestas, SemillaDelReloj) {
  Banco b;
  b.Todos({"25", "25", "25", "25"});
  // The test platform's clock seed.
  b.plataforma.semilla = 41;
  ASSERT_TRUE(b.Generar(50));
  const auto primeras = pruebas::Compactas(b.logica.Apuestas(), 50);
  b.plataforma.semilla = 41;
  ASSERT_TRUE(b.Generar(50));
  EXPECT_EQ(pruebas::Compactas(b.logica.Apuestas(), 50), primeras);
  // The seed is not set back to 41 here, so this run takes the next seed and other bets come out.
  ASSERT_TRUE(b.Generar(50));
  EXPECT_NE(pruebas::Compactas(b.logica.Apuestas(), 50), primeras);
}

}  // namespace
}  // namespace tanteo
