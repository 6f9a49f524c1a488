/*
 * Tests FrmGarantiasLogica, the guarantees screen. For a chosen reference set (the total system,
 * the imported bets or the conditioned bets), it counts how many reference columns the final bets
 * reach at each hit level. It then shows percentages, min-max ranges, a summary and a report file.
 * Titles and enabled options follow the sizes of the three sets. Results stay blank until Calcular
 * succeeds, choosing another set clears them, and calling Detener while the calculation yields
 * stops it.
 */
#include "evaluation/frm_garantias.h"

#include <gtest/gtest.h>

#include <functional>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/progreso_registrado.h"
#include "formats/ayudas_ficheros.h"

namespace tanteo {
namespace {

using R = ReferenciaGarantias;
using pruebas::TablaDe;

// A run's outcome: the base 1-0/0-0 in match 1 and 0-0 elsewhere (two bets), both
// conditioned, one final.
struct Calculada {
  // Match 1 gets 1-0 and 0-0 and each other match gets one result, so the developed system has two
  // columns. The final bet equals the 1-0 column and misses the other by one match.
  Calculada() {
    c.AlternarResultado(1, ResultadoDeSignos(1, 0));
    c.AlternarResultado(1, ResultadoDeSignos(0, 0));
    for (int m = 2; m <= kPartidos; ++m) c.AlternarResultado(m, 1);
    c.Desarrollar();
    c.apuestas.ApuestasCondicionadas = TablaDe({"000000000000", "100000000000"});
    c.apuestas.ApuestasFinales = TablaDe({"100000000000"});
    c.contadores.lblApuCondicionadas = "2";
    c.contadores.lblApuestasReduccion = "1";
  }
  Combinacion c;
  pruebas::InteraccionGuionizada interaccion;
};

// Calls `alCeder` on every turn the calculation gives the interface.
struct ProgresoPulsado : pruebas::ProgresoRegistrado {
  std::function<void()> alCeder;
  void Ceder() override {
    ProgresoRegistrado::Ceder();
    if (alCeder) alCeder();
  }
};

TEST(FrmGarantias, OpcionesTitulosYCalculo) {
  Calculada e;
  FrmGarantiasLogica logica(e.c, 1, e.interaccion);
  EXPECT_EQ(logica.Opcion(), R::Total);
  // The total title counts the developed system and the conditioned title reads the counter label;
  // a set with no bets cannot be chosen.
  EXPECT_EQ(logica.lblTitulo(R::Total), "Garantías sobre el SISTEMA TOTAL (2 Apu.)");
  EXPECT_EQ(logica.lblTitulo(R::Importado), "Garantías sobre el SISTEMA IMPORTADO (0 Apu.)");
  EXPECT_EQ(logica.lblTitulo(R::Condicionado), "Garantías sobre el SISTEMA CONDICIONADO (2 Apu.)");
  EXPECT_TRUE(logica.OpcionHabilitada(R::Total));
  EXPECT_FALSE(logica.OpcionHabilitada(R::Importado));
  EXPECT_TRUE(logica.OpcionHabilitada(R::Condicionado));
  EXPECT_EQ(logica.lblTituloApuestas(), "Apuestas actuales : 1");
  EXPECT_EQ(logica.lblApu(6), "");

  pruebas::ProgresoRegistrado progreso;
  ASSERT_TRUE(logica.Calcular(progreso));
  EXPECT_EQ(progreso.textos, std::vector<std::string>{std::string(kCalculandoGarantias)});
  EXPECT_EQ(logica.lblApu(6), "1");
  EXPECT_EQ(logica.lblApu(5), "1");
  EXPECT_EQ(logica.lblApu(0), "0");
  // Levels are cumulative: one of the two columns is reached at 6, giving 050,000%, and both are
  // reached at 5 or better, giving 100,000%.
  EXPECT_EQ(logica.lblPor(6), "050,000% al 6");
  EXPECT_EQ(logica.lblPor(5), "100,000% al 5");
  EXPECT_EQ(logica.lblPor(0), "100,000% al 0");
  EXPECT_EQ(logica.lblDe(6, 6), "1-1");
  EXPECT_EQ(logica.lblDe(5, 5), "1-1");
  // No column has 4 as its best level, so that range stays empty.
  EXPECT_EQ(logica.lblDe(4, 4), "");
  EXPECT_EQ(logica.txtResumen().substr(0, 26), "050,000% al 6  1-1 de 6, 0");

  pruebas::CarpetaTemporal carpeta;
  pruebas::PlataformaFalsa plataforma(carpeta.Ruta());
  ASSERT_TRUE(logica.VerInforme(plataforma, e.interaccion));
  const std::string informe = pruebas::LeerBytes(carpeta / "TANTEO_GARANTIAS.txt");
  EXPECT_TRUE(informe.starts_with("         1   050,000% al 6")) << informe;
  EXPECT_TRUE(informe.ends_with("         0   100,000% al 0\r\n"));

  // Another reference set clears everything; the report then refuses.
  logica.Elegir(R::Condicionado);
  EXPECT_EQ(logica.lblApu(6), "");
  EXPECT_EQ(logica.txtResumen(), "");
  EXPECT_FALSE(logica.VerInforme(plataforma, e.interaccion));
  EXPECT_EQ(e.interaccion.Textos(), std::vector<std::string>{std::string(kErrorSinGarantias)});
  // The refused report opened nothing more in the editor.
  EXPECT_EQ(plataforma.abiertosEnEditor.size(), 1u);
}

TEST(FrmGarantias, DetenerDejaLosResultadosVaciosYElAviso) {
  Calculada e;
  // 1,000 columns in the reference set, so the calculation looks at the stop on its way.
  std::vector<std::string> columnas;
  for (int i = 0; i < 1000; ++i) {
    std::string col = "000000000000";
    // The base-4 digits of i, spread over the first five signs, give 1,000 distinct columns.
    col[0] = "012M"[i % 4];
    col[1] = "012M"[(i / 4) % 4];
    col[2] = "012M"[(i / 16) % 4];
    col[3] = "012M"[(i / 64) % 4];
    col[4] = "012M"[(i / 256) % 4];
    columnas.push_back(col);
  }
  e.c.apuestas.ApuestasCondicionadas = TablaDe(columnas);
  e.c.contadores.lblApuCondicionadas = "1.000";
  FrmGarantiasLogica logica(e.c, 1, e.interaccion);
  logica.Elegir(R::Condicionado);
  ProgresoPulsado progreso;
  // Stop is requested on the first turn the calculation yields.
  progreso.alCeder = [&] { logica.Detener(); };
  EXPECT_FALSE(logica.Calcular(progreso, MetodoGarantias::Directo));
  EXPECT_EQ(logica.txtResumen(), kGarantiasDetenidas);
  EXPECT_FALSE(logica.Calculada());
  EXPECT_EQ(logica.lblApu(0), "");
  EXPECT_EQ(logica.Resultados().cuenta, (std::array<std::int64_t, 7>{}));
  // The second progress report stops at 300 of the 1,000 columns. The stop leaves the counts
  // zeroed and the summary showing the stop notice.
  ASSERT_EQ(progreso.avances.size(), 2u);
  EXPECT_EQ(progreso.avances[1], (std::pair<std::int64_t, std::int64_t>{300, 1000}));
}

TEST(FrmGarantias, ModoImportadoDesarrollaLaBaseDeNuevo) {
  Calculada e;
  // A file combination with an empty system: building the logic develops the base again, giving
  // back the two columns.
  e.c.tipo = TipoCombinacion::DesdeArchivo;
  e.c.apuestas.TotalApuestas = 0;
  e.c.apuestas.ApuestasSistema.Liberar();
  e.c.apuestas.ApuestasImportadas = TablaDe({"100000000000", "100000000000", "000000000000"});
  e.c.apuestas.TotalImportadas = 3;
  e.c.contadores.lblApuCondicionadas = "0";
  FrmGarantiasLogica logica(e.c, 1, e.interaccion);
  EXPECT_EQ(logica.lblTitulo(R::Total), "Garantías sobre el SISTEMA TOTAL (2 Apu.)");
  EXPECT_EQ(e.c.apuestas.ApuestasSistema.Filas(), 2);
  EXPECT_TRUE(logica.OpcionHabilitada(R::Importado));
  // The three imported bets enable Imported, and the conditioned counter of 0 disables
  // Conditioned.
  EXPECT_FALSE(logica.OpcionHabilitada(R::Condicionado));

  logica.Elegir(R::Importado);
  pruebas::ProgresoRegistrado progreso;
  ASSERT_TRUE(logica.Calcular(progreso));
  EXPECT_EQ(logica.lblApu(6), "2");  // the repeated bet counts twice
  // Two of the three imported columns are reached at 6, giving 066,667%.
  EXPECT_EQ(logica.lblPor(6), "066,667% al 6");
}

}  // namespace
}  // namespace tanteo
