/*
 * Tests FrmEscrutarLogica, the screen logic that scores a combination's final bets against its
 * winning column. A scripted interaction records messages and answers file dialogs. Abrir copies
 * the given number of final bets and scores them in Actual mode, or starts in Nueva mode when
 * there are none. Results are shown twelve bets to a block, with first, back, forward, last and
 * go-to navigation. Pressing a winning sign or drawing a random column rewrites
 * Combinacion::ColumnaGanadora and scores again. LeerFichero brings in bets from a text file, and
 * VerBoletosPremiados writes a listing that the platform opens in an editor.
 */
#include "evaluation/frm_escrutar.h"

#include <gtest/gtest.h>

#include <set>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/progreso_registrado.h"
#include "formats/ayudas_ficheros.h"
#include "formats/lectura_apuestas.h"

namespace tanteo {
namespace {

using pruebas::TablaDe;

// Names every team, so a check can confirm that match texts are rewritten from these names.
std::array<std::string, kEquipos> Equipos() {
  std::array<std::string, kEquipos> e;
  for (int t = 1; t <= kEquipos; ++t) e[t - 1] = "Equipo " + std::to_string(t);
  return e;
}

// A combination whose final bets are `n` copies of one bet, shown as its final count.
struct Pantalla {
  // By default every bet equals the winning column, so each one scores 6.
  explicit Pantalla(std::int32_t n, std::string apuesta = "10002MM10211") {
    c.apuestas.ApuestasFinales = TablaDe(std::vector<std::string>(static_cast<std::size_t>(n), apuesta));
    c.ColumnaGanadora = *LeerColumnaGanadora("10002MM10211");
  }
  Combinacion c;
  std::array<std::string, kEquipos> equipos = Equipos();
  // Declared after c and equipos, so both exist when logica is built from them; this member order
  // must be kept.
  FrmEscrutarLogica logica{c, equipos};
  pruebas::InteraccionGuionizada interaccion;
};

TEST(FrmEscrutar, BloquesDeDoceYNavegacion) {
  Pantalla p(13);
  p.logica.Abrir(13, p.interaccion);
  EXPECT_EQ(p.logica.Modo(), ModoEscrutinio::Actual);
  EXPECT_EQ(p.logica.lblApuCombinacionActual(), "13");
  EXPECT_EQ(p.logica.txtPremios().substr(0, 23), "Boletos(de 6 apu.): 3\r\n");
  EXPECT_EQ(p.logica.Premios()[6], 13);
  EXPECT_EQ(p.logica.lblNumeroBoleto(), "Bloque : 1");
  // Twelve bets fill block 1, so its last slot is used and the thirteenth bet opens block 2.
  EXPECT_TRUE(p.logica.Columna(11).llena);
  EXPECT_TRUE(p.logica.AvanzarHabilitado());
  EXPECT_FALSE(p.logica.PrimeroHabilitado());

  p.logica.Avanzar();
  EXPECT_EQ(p.logica.Bloque(), 2);
  EXPECT_TRUE(p.logica.Columna(0).llena);
  EXPECT_EQ(p.logica.Columna(0).numero, 13);
  EXPECT_EQ(p.logica.Columna(0).aciertos, 6);
  // An empty slot still carries the bet number it would show.
  EXPECT_FALSE(p.logica.Columna(1).llena);
  EXPECT_EQ(p.logica.Columna(1).numero, 14);
  EXPECT_FALSE(p.logica.AvanzarHabilitado());
  EXPECT_TRUE(p.logica.PrimeroHabilitado());
  // Forward at the last block, and back at the first, leave the block unchanged.
  p.logica.Avanzar();
  EXPECT_EQ(p.logica.Bloque(), 2);
  p.logica.Primero();
  p.logica.Retroceder();
  EXPECT_EQ(p.logica.Bloque(), 1);
  p.logica.Ultimo();
  EXPECT_EQ(p.logica.Bloque(), 2);

  struct Caso {
    const char* texto;
    bool valido;
  };
  // Only blocks 1 and 2 exist. Zero, three, empty text and a number too large to hold are all
  // rejected with the same range message.
  for (const Caso caso : {Caso{"1", true}, Caso{"2", true}, Caso{"0", false}, Caso{"3", false}, Caso{"", false},
                          Caso{"99999999999999", false}}) {
    p.interaccion.mensajes.clear();
    EXPECT_EQ(p.logica.IrABloque(caso.texto, p.interaccion), caso.valido) << caso.texto;
    if (!caso.valido) {
      EXPECT_EQ(p.interaccion.Textos(), std::vector<std::string>{"ERROR: EL NUMERO DE BLOQUE DEBE ESTAR ENTRE 1 y 2"});
    }
  }
  // Rejected entries leave the block where the last accepted entry, 2, put it.
  EXPECT_EQ(p.logica.Bloque(), 2);
}

TEST(FrmEscrutar, PulsarUnSignoVuelveAEscrutar) {
  Pantalla p(3);
  p.logica.Abrir(3, p.interaccion);
  p.logica.Avanzar();
  // Pressing the sign a team already has changes nothing and returns false. A new sign rescores at
  // once, dropping all three bets from 6 hits to 5.
  EXPECT_FALSE(p.logica.PulsarSigno(12, 1));  // team 12 already has 1
  EXPECT_TRUE(p.logica.PulsarSigno(12, 3));
  EXPECT_EQ(p.c.ColumnaGanadora[12], 3);
  EXPECT_EQ(p.logica.Premios()[5], 3);
  EXPECT_EQ(p.logica.Columna(0).aciertos, 5);
}

TEST(FrmEscrutar, ColumnaAlAzarSoloEnLosPartidosSinMarcar) {
  Pantalla p(1);
  p.logica.Abrir(1, p.interaccion);
  // A marked match keeps its result. With all six marked there is nothing to draw, so only a
  // warning appears and the column stays as it was.
  p.logica.chkMarcado.fill(true);
  GeneradorAleatorio azar;
  const SignosGanadores antes = p.c.ColumnaGanadora;
  EXPECT_FALSE(p.logica.AlAzar(azar, p.interaccion));
  EXPECT_EQ(p.interaccion.Textos(), std::vector<std::string>{std::string(kAvisoTodosMarcados)});
  EXPECT_EQ(p.c.ColumnaGanadora, antes);

  // Unmarking match 3 frees teams 5 and 6 alone. After each draw the edited match text is restored
  // from the team names.
  p.logica.chkMarcado[2] = false;
  p.logica.txtPartido[0] = "editado";
  std::set<int> resultados;
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(p.logica.AlAzar(azar, p.interaccion));
    for (int t = 1; t <= kEquipos; ++t) {
      if (t != 5 && t != 6) {
        ASSERT_EQ(p.c.ColumnaGanadora[t], antes[t]) << t;
      }
    }
    resultados.insert(ResultadoGanador(p.c.ColumnaGanadora)[2]);
  }
  EXPECT_EQ(resultados.size(), 16u);  // every result of match 3 comes up
  EXPECT_EQ(p.logica.txtPartido[0], "Equipo 1");
}

TEST(FrmEscrutar, ColoresDeLaBaseEnCadaVista) {
  Pantalla p(1);
  // Winning results 1-0, 0-0, 2-M, M-1, 0-2, 1-1.
  p.c.base.PonerResultado(1, ResultadoDeSignos(1, 0), true);
  p.c.base.PonerResultado(2, ResultadoDeSignos(0, 1), true);
  p.logica.Abrir(1, p.interaccion);
  EXPECT_TRUE(p.logica.ColoresVisibles());
  EXPECT_EQ(p.logica.Cubiertos(), (std::array<bool, kPartidos>{true, false, false, false, false, false}));

  // In the sign view, match 1 has only a home sign, which covers no result. Match 2 has 0 on both
  // sides, which covers the winning 0-0.
  p.c.base.CambiarVista();
  p.c.base.AlternarSigno(1, 1);  // match 1: only the home sign
  p.c.base.AlternarSigno(3, 0);  // match 2: both signs
  p.c.base.AlternarSigno(4, 0);
  EXPECT_EQ(p.logica.Cubiertos(), (std::array<bool, kPartidos>{false, true, false, false, false, false}));

  // Nueva mode hides the base colours and has nothing to score until a file is read. Going back to
  // Actual scores the one final bet again.
  p.logica.ElegirModo(ModoEscrutinio::Nueva, p.interaccion);
  EXPECT_FALSE(p.logica.ColoresVisibles());
  EXPECT_EQ(p.logica.ApuestasAESCRUTAR(), 0);
  p.logica.ElegirModo(ModoEscrutinio::Actual, p.interaccion);
  EXPECT_EQ(p.logica.ApuestasAESCRUTAR(), 1);
  EXPECT_EQ(p.logica.Premios()[6], 1);
}

TEST(FrmEscrutar, SinApuestasAbreEnCombinacionNueva) {
  Pantalla p(0);
  p.logica.Abrir(0, p.interaccion);
  EXPECT_EQ(p.logica.Modo(), ModoEscrutinio::Nueva);
  // With no bets, Actual mode cannot be chosen and the summary shows zero tickets.
  EXPECT_FALSE(p.logica.ModoActualHabilitado());
  EXPECT_EQ(p.logica.txtPremios().substr(0, 35), "Boletos(de 6 apu.): 0\r\nApuestas : 0");
  EXPECT_EQ(p.logica.UltimoBloqueEscrutinio(), 0);
  EXPECT_FALSE(p.logica.Columna(0).llena);
  EXPECT_FALSE(p.logica.AvanzarHabilitado());
}

TEST(FrmEscrutar, CopiaFallidaDejaSoloVolver) {
  Pantalla p(5);
  p.logica.Abrir(13, p.interaccion);  // the counter says more bets than there are
  // Asking for 13 bets from a table of 5 makes the copy fail: one error message appears, there is
  // nothing to score, and the controls are disabled.
  EXPECT_FALSE(p.logica.ControlesHabilitados());
  ASSERT_EQ(p.interaccion.mensajes.size(), 1u);
  EXPECT_EQ(p.interaccion.mensajes[0].icono, Icono::Error);
  EXPECT_EQ(p.interaccion.mensajes[0].texto.substr(0, 7), "ERROR: ");
  EXPECT_EQ(p.logica.ApuestasAESCRUTAR(), 0);
}

TEST(FrmEscrutar, FicheroDeLaCombinacionNueva) {
  pruebas::CarpetaTemporal carpeta;
  pruebas::EscribirBytes(carpeta / "buenas.txt", "10002MM10211\r\n10002MM102X1\r\n0101MM000000\r\n");
  Pantalla p(0);
  pruebas::ProgresoRegistrado progreso;
  p.logica.Abrir(0, p.interaccion);

  p.interaccion.CancelarDialogo();
  // A cancelled dialog reads nothing and returns false.
  EXPECT_FALSE(p.logica.LeerFichero(p.interaccion, progreso));
  EXPECT_EQ(p.interaccion.dialogos.at(0).titulo, "Abrir Fichero");
  EXPECT_EQ(p.interaccion.dialogos.at(0).filtroInicial, 2);

  p.interaccion.ElegirFichero((carpeta / "buenas.txt").string());
  // The X is an unknown character and brings a warning. Read as 0, it costs the second bet match
  // 6, which leaves one bet at 0, one at 5 and one at 6.
  EXPECT_TRUE(p.logica.LeerFichero(p.interaccion, progreso));
  EXPECT_EQ(p.interaccion.Textos(), std::vector<std::string>{std::string(kAvisoCaracteresDesconocidos)});
  EXPECT_EQ(p.logica.txtFicheroASCII(), "buenas.txt");
  EXPECT_EQ(p.logica.tooltipFicheroASCII(), (carpeta / "buenas.txt").string());
  EXPECT_EQ(p.logica.lblApuCombinacionNueva(), "3");
  EXPECT_EQ(p.logica.ApuestasAESCRUTAR(), 3);
  EXPECT_EQ(p.logica.Premios(), (PremiosCategoria{1, 0, 0, 0, 0, 1, 1}));  // the X read as 0
  EXPECT_TRUE(p.logica.ControlesHabilitados());

  p.interaccion.mensajes.clear();
  p.interaccion.ElegirFichero((carpeta / "no_existe.tto").string());
  // A missing file still returns true, but it shows the import error and clears the bets and
  // prizes; the controls stay enabled.
  EXPECT_TRUE(p.logica.LeerFichero(p.interaccion, progreso));
  ASSERT_EQ(p.interaccion.mensajes.size(), 1u);
  EXPECT_EQ(p.interaccion.mensajes[0].texto.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u);
  EXPECT_EQ(p.logica.ApuestasAESCRUTAR(), 0);
  EXPECT_EQ(p.logica.Premios(), PremiosCategoria{});
  EXPECT_TRUE(p.logica.ControlesHabilitados());
}

TEST(FrmEscrutar, ListadoEnElEditor) {
  pruebas::CarpetaTemporal carpeta;
  pruebas::PlataformaFalsa plataforma(carpeta.Ruta());
  // Both bets score 4, above the threshold of 3. Block 1 is therefore listed in TANTEO_PREMIOS.txt
  // in the platform's folder, which is opened once in the editor.
  Pantalla p(2, "10002MM1M000");
  p.logica.Abrir(2, p.interaccion);
  ASSERT_TRUE(p.logica.VerBoletosPremiados(3, plataforma, p.interaccion));
  const auto fichero = carpeta / "TANTEO_PREMIOS.txt";
  EXPECT_EQ(plataforma.abiertosEnEditor, std::vector<std::filesystem::path>{fichero});
  EXPECT_EQ(pruebas::LeerBytes(fichero),
            "LISTADO DE BLOQUES CON ALGUN PREMIO MAYOR DE 3\r\n*BLOQUE* 01 02 03 04 05 06 07 08 09 10 11 12\r\n"
            "       1  4  4 \r\n");
}

}  // namespace
}  // namespace tanteo
