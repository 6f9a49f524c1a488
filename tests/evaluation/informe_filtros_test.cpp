#include "evaluation/informe_filtros.h"

#include <gtest/gtest.h>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "formats/ayudas_ficheros.h"

namespace tanteo {
namespace {

// A combination after a run: 1-0 and 2-1 in match 1, 0-0 elsewhere; 2 bets, one final.
struct Resumen {
  Resumen() {
    c.AlternarResultado(1, ResultadoDeSignos(1, 0));
    c.AlternarResultado(1, ResultadoDeSignos(2, 1));
    for (int m = 2; m <= kPartidos; ++m) c.AlternarResultado(m, 1);
    c.cambiadaDesdeGeneracion = false;
    c.contadores.lblApuestasReduccion = "1";
    for (int t = 1; t <= kEquipos; ++t) estado.txtPartido[t - 1] = "Equipo " + std::to_string(t);
    estado.txtPartido[0] = "Atlético";
    estado.txtPartido[1] = "Club de Fútbol de la Ribera";  // longer than its 22 places
    estado.ficheroXML = "jornada7.xml";
  }
  Combinacion c;
  EstadoPrincipal estado;
};

std::string Lineas(std::initializer_list<std::string_view> lineas) {
  std::string t;
  for (const auto l : lineas) t += std::string(l) + "\r\n";
  return t;
}

TEST(InformeFiltros, ResumenSinFiltrosPorResultados) {
  Resumen r;
  std::string base;
  for (int m = 2; m <= kPartidos; ++m) {
    const std::string local = "Equipo " + std::to_string(2 * m - 1);
    const std::string visitante = "Equipo " + std::to_string(2 * m);
    base += Lineas({std::to_string(m) + " " + local + std::string(22 - local.size(), ' ') + " - 0 ",
                    "  " + visitante + std::string(22 - visitante.size(), ' ') + " - 0 ", ""});
  }
  EXPECT_EQ(ResumenFiltros(r.c, r.estado), Lineas({"RESUMEN: ", "Nombre combinación : jornada7.xml",
                                                   "Nº de Apuestas     : 1", "Precio             : 1 Euros", "",
                                                   "PRONOSTICO (por Resultados): ", "",
                                                   "1 Atlético               - 1 2 ",
                                                   "  Club de Fútbol de la Ribera - 0 1 ", ""}) +
                                               base);
  // Without final bets the size is the total system's.
  r.c.contadores.lblApuestasReduccion = "0";
  EXPECT_NE(ResumenFiltros(r.c, r.estado).find("Nº de Apuestas     : 2\r\nPrecio             : 2 Euros\r\n"),
            std::string::npos);
}

TEST(InformeFiltros, BasePorPronosticoYFicheroImportado) {
  Resumen r;
  r.c.base.CambiarVista();
  r.c.base.AlternarSigno(1, 0);
  r.c.base.AlternarSigno(1, 2);
  r.c.base.AlternarSigno(2, 3);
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
  cb.CB(7).pronostico[1] = "1-0";
  cb.CB(7).pronostico[6] = "M-M";
  cb.CB(7).aciertos[0] = cb.CB(7).aciertos[2] = 1;
  cb.CB(100).pronostico[3] = "0-0";
  cb.CB(100).aciertos[1] = 1;
  cb.CB(50).aciertos[1] = 1;  // no result chosen: not listed
  r.c.lstFiltros.Activar(FilaFiltro::CBResultados);
  FiltroProbabilidad& p = r.c.filtros.probabilidad;
  p.TipoLimiteActivado = 1;
  p.LimitePorcentaje = 85;
  p.TipoProbabilidad = 1;
  for (int e = 1; e <= kEquipos; ++e) {
    for (int s = 0; s < kSignos; ++s) p.Porcentajes(e, s) = 25;
  }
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
  const std::size_t desde = t.find("Filtro CB por RESULTADOS");
  ASSERT_NE(desde, std::string::npos);
  EXPECT_EQ(t.substr(desde, cbs.size() + probabilidad.size()), cbs + probabilidad);
  EXPECT_TRUE(t.ends_with(Lineas({"12. 12,5   25     0,333333333333333 25      ", ""}))) << t;

  p.TipoLimiteActivado = 0;
  p.valorminimo = 10;
  p.valormaximo = 2500;
  p.TipoProbabilidad = 0;
  const std::string posiciones = ResumenFiltros(r.c, r.estado);
  EXPECT_NE(posiciones.find(Lineas({"Límite Apuestas Pedido (MINIMO - MAXIMO): 10 - 2500",
                                    "Tipo de Probabilidad ..: De mayor a menor %"})),
            std::string::npos);
}

TEST(InformeFiltros, BloquesDeRangosYCR) {
  Resumen r;
  FiltroRangos& rangos = r.c.filtros.rangos;
  rangos.Recaudacion = 1500000.5;
  rangos.TipoCalculoAcertantes = 5;
  rangos.Rangos[0] = rangos.Rangos[7] = rangos.Rangos[100] = 1;
  r.c.lstFiltros.Activar(FilaFiltro::Rangos);
  FiltroCR& cr = r.c.filtros.cr;
  cr.RangosCR[5] = cr.RangosCR[10] = cr.RangosCR[499] = 1;
  r.c.lstFiltros.Activar(FilaFiltro::CoeRentabilidad);

  const std::string t = ResumenFiltros(r.c, r.estado);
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
}

TEST(InformeFiltros, EliminadasSumaTodosLosContadores) {
  Resumen r;
  EXPECT_EQ(InformeEliminadas(r.c), Lineas({"TOTAL Apuestas Eliminadas: 0", ""}));
  r.c.filtros.EliminadasFiltro[RanuraContador(FilaFiltro::CBResultados)] = 1'200'000;
  r.c.filtros.EliminadasFiltro[RanuraContador(FilaFiltro::Probabilidad)] = 34;  // deactivated after the run
  r.c.lstFiltros.Activar(FilaFiltro::CBResultados);
  r.c.lstFiltros.Activar(FilaFiltro::Rangos);
  EXPECT_EQ(InformeEliminadas(r.c), Lineas({"TOTAL Apuestas Eliminadas: 1.200.034", "",
                                            "FILTRO CBS POR RESULTADOS: 1.200.000", "FILTRO RANGOS: 0"}));
}

TEST(InformeFiltros, FicheroYPreguntaTrasCambios) {
  Resumen r;
  pruebas::CarpetaTemporal carpeta;
  pruebas::PlataformaFalsa plataforma(carpeta.Ruta());
  pruebas::InteraccionGuionizada ui;
  const auto fichero = carpeta / "TANTEO_RESUMEN.txt";

  r.c.cambiadaDesdeGeneracion = true;
  ui.ResponderNo();
  EXPECT_FALSE(VerResumenFiltros(r.c, r.estado, plataforma, ui));
  EXPECT_EQ(ui.preguntas, std::vector<std::string>{"Ha habido cambios desde la última generación,\r\n"
                                                   "¿ DESEA VER EL INFORME DE TODAS FORMAS ?"});
  EXPECT_FALSE(std::filesystem::exists(fichero));
  ui.ResponderSi();
  ASSERT_TRUE(VerResumenFiltros(r.c, r.estado, plataforma, ui));
  const std::string bytes = pruebas::LeerBytes(fichero);
  EXPECT_TRUE(bytes.starts_with("RESUMEN: \r\nNombre combinaci\xF3n : jornada7.xml\r\n")) << bytes;
  EXPECT_TRUE(bytes.ends_with("\r\n\r\n"));

  ASSERT_TRUE(VerInformeEliminadas(r.c, plataforma, ui));
  EXPECT_EQ(pruebas::LeerBytes(fichero), "TOTAL Apuestas Eliminadas: 0\r\n\r\n\r\n");
  EXPECT_EQ(plataforma.abiertosEnEditor.size(), 2u);
}

}  // namespace
}  // namespace tanteo
