/*
 * Checks the plain-text reports built from a combination and the commands that write them to a
 * file and open it. ResumenFiltros prints the base and then one block for each active filter, and
 * InformeEliminadas prints the bets each filter removed. Each test starts from Resumen, switches
 * on rows of lstFiltros and compares whole CRLF-ended lines built with Lineas. One test first runs
 * the conditioned generation with scripted fakes, so its counters come from a real run. The last
 * test drives the file commands through a fake platform in a temporary folder.
 */
#include "evaluation/informe_filtros.h"

#include <gtest/gtest.h>

#include "fakes/carpeta_temporal.h"
#include "engine/ejecucion_condicionado.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/pantalla_registrada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/progreso_registrado.h"
#include "fakes/reductor_falso.h"
#include "formats/ayudas_ficheros.h"

namespace tanteo {
namespace {

// A combination after a run: 1-0 and 2-1 in match 1, 0-0 elsewhere; 2 bets, one final.
struct Resumen {
  Resumen() {
    c.AlternarResultado(1, ResultadoDeSignos(1, 0));
    c.AlternarResultado(1, ResultadoDeSignos(2, 1));
    for (int m = 2; m <= kPartidos; ++m) c.AlternarResultado(m, 1);
    // Cleared so VerResumenFiltros asks nothing first; the file test sets it back to true to get
    // its question.
    c.cambiadaDesdeGeneracion = false;
    // Set by hand, not by a run. While this text is not "0" the summary prints it as the number of
    // bets, so here it shows 1 although the base alone gives 2.
    c.contadores.lblApuestasReduccion = "1";
    // Team t sits in slot t-1, and match m is played by teams 2m-1 and 2m, so match 2 shows Equipo
    // 3 against Equipo 4.
    for (int t = 1; t <= kEquipos; ++t) estado.txtPartido[t - 1] = "Equipo " + std::to_string(t);
    estado.txtPartido[0] = "Atlético";
    estado.txtPartido[1] = "Club de Fútbol de la Ribera";  // longer than its 22 places
    estado.ficheroXML = "jornada7.xml";
  }
  Combinacion c;
  EstadoPrincipal estado;
};

// Each piece gets a CRLF after it, so an empty piece stands for a blank line and a list ending in
// "" ends with an empty line.
std::string Lineas(std::initializer_list<std::string_view> lineas) {
  std::string t;
  for (const auto l : lineas) t += std::string(l) + "\r\n";
  return t;
}

TEST(InformeFiltros, ResumenSinFiltrosPorResultados) {
  Resumen r;
  std::string base;
  // From match 2 on, each team name is padded with spaces to 22 places and followed by " - " and
  // its only goal count, 0 from the 0-0 result; "Equipo 10" (9 places) gets 13 blanks.
  for (int m = 2; m <= kPartidos; ++m) {
    const std::string local = "Equipo " + std::to_string(2 * m - 1);
    const std::string visitante = "Equipo " + std::to_string(2 * m);
    base += Lineas({std::to_string(m) + " " + local + std::string(22 - local.size(), ' ') + " - 0 ",
                    "  " + visitante + std::string(22 - visitante.size(), ' ') + " - 0 ", ""});
  }
  // Match 1 lists, for each team, the goal counts found among its chosen results: the local side
  // scored 1 and 2 in 1-0 and 2-1, the visitor 0 and 1. The price follows the bet count.
  EXPECT_EQ(ResumenFiltros(r.c, r.estado), Lineas({"RESUMEN: ", "Nombre combinación : jornada7.xml",
                                                   "Nº de Apuestas     : 1", "Precio             : 1 Euros", "",
                                                   "PRONOSTICO (por Resultados): ", "",
                                                   "1 Atlético               - 1 2 ",
                                                   "  Club de Fútbol de la Ribera - 0 1 ", ""}) +
                                               base);
  // Without final bets the size is the total system's.
  r.c.contadores.lblApuestasReduccion = "0";
  // Two results in match 1 times one in each other match gives 2 bets, priced at 2 Euros.
  EXPECT_NE(ResumenFiltros(r.c, r.estado).find("Nº de Apuestas     : 2\r\nPrecio             : 2 Euros\r\n"),
            std::string::npos);
}

TEST(InformeFiltros, BasePorPronosticoYFicheroImportado) {
  Resumen r;
  // CambiarVista puts the base in its per-sign view, so the caption reads "por Pronóstico" and
  // each team line shows signs 0, 1, 2 and M in fixed two-place columns, blank where unchosen:
  // team 1 picks 0 and 2, team 2 only sign 3, printed as M.
  r.c.base.CambiarVista();
  r.c.base.AlternarSigno(1, 0);
  r.c.base.AlternarSigno(1, 2);
  r.c.base.AlternarSigno(2, 3);
  // For a file-imported combination the summary ends with the path kept in tooltipFicheroASCII,
  // then a blank line.
  r.c.tipo = TipoCombinacion::DesdeArchivo;
  r.estado.tooltipFicheroASCII = "/datos/semana.tto";
  const std::string t = ResumenFiltros(r.c, r.estado);
  EXPECT_NE(t.find("PRONOSTICO (por Pronóstico): \r\n\r\n1 Atlético               - 0   2  \r\n"
                   "  Club de Fútbol de la Ribera -       M\r\n\r\n"),
            std::string::npos)
      << t;
  EXPECT_TRUE(t.ends_with("Base desde Archivo : /datos/semana.tto\r\n\r\n")) << t;
}

TEST(InformeFiltros, BloquesDeCBPorResultadosYProbabilidad) {
  Resumen r;
  FiltroCBResultados& cb = r.c.filtros.cbResultados;
  // Cells of a CB by results are numbered 1 to 6; unset cells print "---", and accepted counts 0
  // and 2 print as "Aciertos: 0,2".
  cb.CB(7).pronostico[1] = "1-0";
  cb.CB(7).pronostico[6] = "M-M";
  cb.CB(7).aciertos[0] = cb.CB(7).aciertos[2] = 1;
  cb.CB(100).pronostico[3] = "0-0";
  cb.CB(100).aciertos[1] = 1;
  cb.CB(50).aciertos[1] = 1;  // no result chosen: not listed
  r.c.lstFiltros.Activar(FilaFiltro::CBResultados);
  FiltroProbabilidad& p = r.c.filtros.probabilidad;
  // TipoLimiteActivado 1 prints the percentage limit (85%); 0, set further down, prints the
  // minimum and maximum bet limits instead. TipoProbabilidad 1 reads "De menor a mayor %", 0 the
  // reverse.
  p.TipoLimiteActivado = 1;
  p.LimitePorcentaje = 85;
  p.TipoProbabilidad = 1;
  for (int e = 1; e <= kEquipos; ++e) {
    // Every cell is 25, so the rows differ only where team 12 is changed below.
    for (int s = 0; s < kSignos; ++s) p.Porcentajes(e, s) = 25;
  }
  // 12.5 prints with a decimal comma, "12,5", padded to a seven-place column.
  p.Porcentajes(12, 0) = 12.5;
  p.Porcentajes(12, 2) = 1.0 / 3.0;  // longer than 7: written whole
  r.c.lstFiltros.Activar(FilaFiltro::Probabilidad);

  const std::string t = ResumenFiltros(r.c, r.estado);
  const std::string cbs = Lineas({"Filtro CB por RESULTADOS", "------------------------",
                                  "CB7       1   2   3   4   5   6   ",
                                  "          1-0 --- --- --- --- M-M ", "Aciertos: 0,2", "",
                                  "CB100     1   2   3   4   5   6   ",
                                  "          --- --- 0-0 --- --- --- ", "Aciertos: 1", ""});
  const std::string probabilidad = Lineas({"Filtro PROBABILIDAD", "-------------------", "Límite % al 6 Pedido ..: 85%",
                                           "Tipo de Probabilidad ..: De menor a mayor %", "Porcentajes",
                                           "    %0     %1     %2      %M", " 1. 25     25     25      25      "});
  // The CB block runs straight into the probability block, because both rows are active and listed
  // in this order; each block ends with its own blank line.
  const std::size_t desde = t.find("Filtro CB por RESULTADOS");
  ASSERT_NE(desde, std::string::npos);
  EXPECT_EQ(t.substr(desde, cbs.size() + probabilidad.size()), cbs + probabilidad);
  // Team 12's row is the last of the table and of the report. The M column is eight places wide,
  // one more than the others, and 1/3 shows fifteen decimals.
  EXPECT_TRUE(t.ends_with(Lineas({"12. 12,5   25     0,333333333333333 25      ", ""}))) << t;

  p.TipoLimiteActivado = 0;
  p.valorminimo = 10;
  p.valormaximo = 2500;
  p.TipoProbabilidad = 0;
  // Only the limit line and the type line change; the rest of the block keeps its place.
  const std::string posiciones = ResumenFiltros(r.c, r.estado);
  EXPECT_NE(posiciones.find(Lineas({"Límite Apuestas Pedido (MINIMO - MAXIMO): 10 - 2500",
                                    "Tipo de Probabilidad ..: De mayor a menor %"})),
            std::string::npos);
}

TEST(InformeFiltros, BloquesDeRangosYCR) {
  Resumen r;
  FiltroRangos& rangos = r.c.filtros.rangos;
  // The half euro shows the decimal comma: "1500000,5".
  rangos.Recaudacion = 1500000.5;
  // Destinado6 and Destinado5 are not set here, so their lines show the defaults 10 and 9; the
  // percentage tables are all zero for the same reason.
  rangos.TipoCalculoAcertantes = 5;
  // Slots are counts of winners; slot 100 prints as "100+", so 0, 7 and 100 give "0,7,100+".
  rangos.Rangos[0] = rangos.Rangos[7] = rangos.Rangos[100] = 1;
  r.c.lstFiltros.Activar(FilaFiltro::Rangos);
  FiltroCR& cr = r.c.filtros.cr;
  // A CR slot is shown divided by ten, with a decimal comma, and the slots are separated by
  // spaces: slot 5 is "0,5", 10 is "1,0" and 499 is "49,9".
  cr.RangosCR[5] = cr.RangosCR[10] = cr.RangosCR[499] = 1;
  r.c.lstFiltros.Activar(FilaFiltro::CoeRentabilidad);

  const std::string t = ResumenFiltros(r.c, r.estado);
  // Each zero table has the header, one row per team with its number right-aligned in two places,
  // and a blank line. Rangos prints it once and CR twice, for the bet and the real percentages.
  const std::string tabla = [] {
    std::string s = Lineas({"    %0     %1     %2      %M"});
    for (int e = 1; e <= kEquipos; ++e) {
      s += Lineas({(e < 10 ? " " : "") + std::to_string(e) + ". 0      0      0       0       "});
    }
    return s + Lineas({""});
  }();
  const std::string esperado =
      Lineas({"Filtro RANGOS", "-------------", "Recaudación estimada (euros) ....: 1500000,5",
              "% destinado para acertantes de 6 : 10", "% destinado para acertantes de 5 : 9",
              "Tipo de cálculo elegido : Por acertantes de 5", "Porcentajes"}) +
      tabla + Lineas({"Rangos seleccionados (NºAcertantes): 0,7,100+", ""}) +
      Lineas({"Filtro COEFICIENTE RENTABILIDAD", "-------------------------------", "Porcentajes Probabilidad Apostada:"}) +
      tabla + Lineas({"Porcentajes Probabilidad Real:"}) + tabla + Lineas({"CR seleccionados : 0,5 1,0 49,9", ""});
  const std::size_t desde = t.find("Filtro RANGOS");
  ASSERT_NE(desde, std::string::npos);
  EXPECT_EQ(t.substr(desde, esperado.size()), esperado);

  // With only slot 100 left the list reads "100+", and the block's blank line leads straight into
  // the CR block.
  rangos.Rangos[0] = rangos.Rangos[7] = 0;
  EXPECT_NE(ResumenFiltros(r.c, r.estado).find("\r\nRangos seleccionados (NºAcertantes): 100+\r\n\r\nFiltro COEF"),
            std::string::npos);
}

// Pads the group lines. Each "GRUPO n    Partidos del grupo: …" line is filled to 67 places, so "1
// 2 3" (36 places so far) takes 31 blanks and the twelve matches (57 places) take 10.
std::string Blancos(std::size_t n) { return std::string(n, ' '); }

TEST(InformeFiltros, BloquesDeGruposCBPorGolesSumaGruposDeResultadosYFiguras) {
  Resumen r;
  FiltroGruposGenerales& grupos = r.c.filtros.gruposGenerales;
  // A group lists only the count kinds that have a tick: group 1 shows local wins 3 and no draws
  // or defeats line, and group 2 shows draws 0 and defeats 0,1.
  for (const int m : {1, 2, 3}) grupos.Grupo(1).partidosActivos[m] = 1;
  grupos.Grupo(1).victoriaslocales[3] = 1;
  grupos.Grupo(2).partidosActivos[2] = grupos.Grupo(2).partidosActivos[5] = 1;
  grupos.Grupo(2).empates[0] = 1;
  grupos.Grupo(2).derrotaslocales[0] = grupos.Grupo(2).derrotaslocales[1] = 1;
  grupos.Grupo(50).victoriaslocales[1] = 1;  // no match: not listed
  grupos.Grupo(100).partidosActivos[4] = 1;
  grupos.Grupo(100).empates[1] = 1;  // only draws
  ColumnaBaseGoles& cb = r.c.filtros.cbGoles.CB(3);
  // CB by goals has twelve cells, one per team; unchosen cells print "---" and chosen ones keep
  // their three-place text.
  cb.pronostico[1] = "M  ";
  cb.pronostico[12] = "0  ";
  cb.aciertos[0] = cb.aciertos[1] = 1;
  r.c.filtros.cbGoles.CB(4).aciertos[2] = 1;  // no sign chosen: not listed
  FiltroSumaGoles& suma = r.c.filtros.sumaGoles;
  suma.Grupo(1).partidosActivos[1] = suma.Grupo(1).partidosActivos[2] = 1;
  suma.Grupo(1).sumagoles[0] = 1;
  suma.Grupo(2).partidosActivos.fill(1);
  suma.Grupo(2).sumagoles[36] = 1;
  suma.Grupo(3).partidosActivos[5] = 1;  // a team and no total: the entry without its totals line
  FiltroGruposResultados& gr = r.c.filtros.gruposResultados;
  // A results group prints all six matches, empty ones included, with the chosen results joined by
  // commas, and then its accepted count.
  gr.Grupo(1).pronosticosPartido[1][ResultadoDeSignos(1, 0)] = 1;
  gr.Grupo(1).pronosticosPartido[1][ResultadoDeSignos(2, 0)] = 1;
  gr.Grupo(1).pronosticosPartido[2][ResultadoDeSignos(1, 1)] = 1;
  gr.Grupo(1).aciertos[2] = 1;
  gr.Grupo(2).pronosticosPartido[6][16] = 1;  // no accepted count: not listed
  gr.Grupo(4).aciertos[0] = 1;                // an accepted count and no result: listed
  FiltroFigurasResultados& figuras = r.c.filtros.figurasResultados;
  // Figures 2, 6 and 11 print by name, in index order, joined by commas.
  figuras.FigurasResultados[2] = figuras.FigurasResultados[6] = figuras.FigurasResultados[11] = 1;
  for (const FilaFiltro f : {FilaFiltro::GruposGenerales, FilaFiltro::CBGoles, FilaFiltro::SumaGoles,
                             FilaFiltro::GruposResultados, FilaFiltro::Figuras}) {
    r.c.lstFiltros.Activar(f);
  }

  const std::string esperado =
      Lineas({"Filtro GRUPOS GENERALES", "-----------------------",
              "GRUPO 1    Partidos del grupo: 1 2 3" + Blancos(31), "           Nº Victorias locales: 3", "",
              "GRUPO 2    Partidos del grupo: 2 5" + Blancos(33), "           Nº Empates: 0",
              "           Nº Derrotas locales: 0,1", "",
              "GRUPO 100  Partidos del grupo: 4" + Blancos(35), "           Nº Empates: 1", ""}) +
      Lineas({"Filtro CB por GOLES", "-------------------",
              "CB3       1   2   3   4   5   6   7   8   9   10  11  12  ",
              "          M   --- --- --- --- --- --- --- --- --- --- 0   ", "Aciertos: 0,1", ""}) +
      Lineas({"Filtro SUMA de GOLES", "--------------------",
              "GRUPO 1    Partidos del grupo: 1 2" + Blancos(33), "           Suma de goles: 0", "",
              "GRUPO 2    Partidos del grupo: 1 2 3 4 5 6 7 8 9 10 11 12" + Blancos(10),
              "           Suma de goles: 36", "", "GRUPO 3    Partidos del grupo: 5" + Blancos(35), ""}) +
      Lineas({"Filtro GRUPOS DE RESULTADOS", "---------------------------", "GRUPO 1", "Resultados Partido 1: 1-0,2-0",
              "Resultados Partido 2: 1-1", "Resultados Partido 3: ", "Resultados Partido 4: ", "Resultados Partido 5: ",
              "Resultados Partido 6: ", "Partidos acertados en el grupo: 2", "", "GRUPO 4", "Resultados Partido 1: ",
              "Resultados Partido 2: ", "Resultados Partido 3: ", "Resultados Partido 4: ", "Resultados Partido 5: ",
              "Resultados Partido 6: ", "Partidos acertados en el grupo: 0", ""}) +
      Lineas({"Filtro FIGURAS DE RESULTADOS", "----------------------------", "Figuras jugadas: 5-1,3-2-1,1-1-1-1-1-1", ""});
  // The blocks follow the base directly, in the order of the filter list.
  const std::string t = ResumenFiltros(r.c, r.estado);
  // "Equipo 12" is the visitor of match 6, which is the last line of the base.
  EXPECT_TRUE(t.ends_with("  Equipo 12              - 0 \r\n\r\n" + esperado)) << t;

  // An active figures filter with no figure ticked lists nothing after its caption.
  figuras.FigurasResultados.fill(0);
  EXPECT_TRUE(ResumenFiltros(r.c, r.estado).ends_with(Lineas({"Figuras jugadas: ", ""})));
}

TEST(InformeFiltros, EliminadasListaCadaFiltroActivoYSumaTodosLosContadores) {
  Resumen r;
  // With no filter active, only the total line and a blank line are printed.
  EXPECT_EQ(InformeEliminadas(r.c), Lineas({"TOTAL Apuestas Eliminadas: 0", ""}));
  for (int fila = 0; fila < kFiltros; ++fila) {
    // Row i's counter is (i+1)×1000 and each row is switched on, so the lines come out in filter
    // list order.
    r.c.filtros.EliminadasFiltro[RanuraContador(FilaDeIndice(fila))] = (fila + 1) * 1000;
    r.c.lstFiltros.Activar(FilaDeIndice(fila));
  }
  // Overwriting the first row's counter makes the total 1 200 000 + 2 000 + … + 9 000 = 1 244 000,
  // printed with dots as thousands separators.
  r.c.filtros.EliminadasFiltro[RanuraContador(FilaFiltro::CBResultados)] = 1'200'000;
  EXPECT_EQ(InformeEliminadas(r.c),
            Lineas({"TOTAL Apuestas Eliminadas: 1.244.000", "", "FILTRO CBS POR RESULTADOS: 1.200.000",
                    "FILTRO GRUPOS GENERALES: 2.000", "FILTRO CBS POR GOLES: 3.000", "FILTRO SUMA DE GOLES: 4.000",
                    "FILTRO GRUPOS DE RESULTADOS: 5.000", "FILTRO FIGURAS DE RESULTADOS: 6.000", "FILTRO RANGOS: 7.000",
                    "FILTRO COEFICIENTE RENTABILIDAD: 8.000", "FILTRO PROBABILIDAD: 9.000"}));
}

// The counters of the last run stay in the total after a filter is switched off; only its line goes.
TEST(InformeFiltros, EliminadasTrasDesactivarUnFiltroDespuesDelCalculo) {
  Resumen r;
  // Three results in match 1 and one in each other match start the run from 3 bets.
  r.c.AlternarResultado(1, ResultadoDeSignos(0, 0));  // 1-0, 2-1 and 0-0 in match 1, 0-0 elsewhere
  GrupoSumaGoles& suma = r.c.filtros.sumaGoles.Grupo(1);
  suma.partidosActivos[1] = 1;
  // Totals 0 and 1 over match 1 keep 1-0 (sum 1) and 0-0 (sum 0) and drop 2-1 (sum 3).
  suma.sumagoles[0] = suma.sumagoles[1] = 1;  // drops 2-1
  r.c.filtros.figurasResultados.FigurasResultados[2] = 1;  // 5-1 only: drops the six 0-0
  r.c.lstFiltros.Activar(FilaFiltro::SumaGoles);
  r.c.lstFiltros.Activar(FilaFiltro::Figuras);
  pruebas::InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
  pruebas::ReductorFalso reductor;
  pruebas::PantallaRegistrada pantalla;
  // The run fills the counters: one bet each is removed by the sums filter and the figures filter,
  // which leaves 1-0.
  EjecutarCondicionado(r.c, {ui, progreso, reductor, pantalla});
  ASSERT_EQ(r.c.apuestas.TotalFinales, 1);

  r.c.lstFiltros.Desactivar(FilaFiltro::Figuras);
  // The total of 2 still counts the figures filter's 1, although that filter's line is gone.
  EXPECT_EQ(InformeEliminadas(r.c),
            Lineas({"TOTAL Apuestas Eliminadas: 2", "", "FILTRO SUMA DE GOLES: 1"}));
}

TEST(InformeFiltros, FicheroYPreguntaTrasCambios) {
  Resumen r;
  pruebas::CarpetaTemporal carpeta;
  pruebas::PlataformaFalsa plataforma(carpeta.Ruta());
  pruebas::InteraccionGuionizada ui;
  const auto fichero = carpeta / "TANTEO_RESUMEN.txt";

  // A combination changed since the last generation makes the command ask first; a No returns
  // false and writes nothing.
  r.c.cambiadaDesdeGeneracion = true;
  ui.ResponderNo();
  EXPECT_FALSE(VerResumenFiltros(r.c, r.estado, plataforma, ui));
  EXPECT_EQ(ui.preguntas, std::vector<std::string>{"Ha habido cambios desde la última generación,\r\n"
                                                   "¿ DESEA VER EL INFORME DE TODAS FORMAS ?"});
  EXPECT_FALSE(std::filesystem::exists(fichero));
  ui.ResponderSi();
  // After a Yes, the summary is written to TANTEO_RESUMEN.txt in the platform's folder.
  ASSERT_TRUE(VerResumenFiltros(r.c, r.estado, plataforma, ui));
  const std::string bytes = pruebas::LeerBytes(fichero);
  // The bytes are read raw, so the accent in the caption is checked as stored in the file, not as
  // in the in-memory report.
  EXPECT_TRUE(bytes.starts_with("RESUMEN: \r\nNombre combinaci\xF3n : jornada7.xml\r\n")) << bytes;
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n"));

  // The eliminated report goes to the same file name and replaces the summary, with one more CRLF
  // than InformeEliminadas returns. Each of the two commands opened the file in the editor.
  ASSERT_TRUE(VerInformeEliminadas(r.c, plataforma, ui));
  EXPECT_EQ(pruebas::LeerBytes(fichero), "TOTAL Apuestas Eliminadas: 0\r\n\r\n\r\n");
  EXPECT_EQ(plataforma.abiertosEnEditor.size(), 2u);
}

}  // namespace
}  // namespace tanteo
