/*
 * Tests writing a combination as an XML base and reading it back. The tests check the exact text
 * ComponerBaseXML produces: element order, one CRLF line per element, attribute escaping, and
 * which blocks are written at all. They also check that CargarBaseXML resets the combination
 * before reading, skips bad values with one error line per element, and reports a file that does
 * not parse. The BaseXML fixture wires a Combinacion, a scripted UI, a fake platform in a
 * temporary folder and fake services into ComandosPrincipal. GuardarYAbrir writes, starts afresh
 * and loads, and a random round trip demands identical text before and after.
 */
#include "formats/base_xml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/servicios_principal_falsos.h"
#include "formats/abrir_base_xml.h"
#include "formats/texto_xml.h"

namespace tanteo {
namespace {

using pruebas::CarpetaTemporal;
using pruebas::InteraccionGuionizada;
using pruebas::PlataformaFalsa;
using pruebas::ServiciosPrincipalFalsos;

// Reads the whole file in binary mode, so CRLF line ends come back unchanged.
std::string Leer(const std::filesystem::path& ruta) {
  std::ifstream entrada(ruta, std::ios::binary);
  std::stringstream s;
  s << entrada.rdbuf();
  return s.str();
}

void Escribir(const std::filesystem::path& ruta, std::string_view texto) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // test reads it.
  std::ofstream(ruta, std::ios::binary) << texto;
}

class BaseXML : public ::testing::Test {
 protected:
  BaseXML() {
    comandos.Arrancar();
    // A fixed clock makes the generation date and time attributes predictable.
    plataforma.ahora = FechaHora{2026, 12, 12, 17, 5, 9};
  }

  // Builds the text from c and the window state at the platform's clock, without touching the
  // disk.
  std::string Componer() const { return ComponerBaseXML(c, comandos.estado, plataforma.ahora); }

  // Saves the combination, starts a fresh one and opens the file into it.
  BaseAbierta GuardarYAbrir(const std::string& nombre = "base.xml") {
    const auto ruta = carpeta / nombre;
    // A failed write is reported, but the load is still attempted.
    EXPECT_TRUE(EscribirBaseXML(comandos, ruta));
    // A fresh, started combination before the load means that any setting matching afterwards came
    // from the file.
    comandos.combinacion = Combinacion{};
    comandos.Arrancar();
    return CargarBaseXML(comandos, ruta.string());
  }

  CarpetaTemporal carpeta;
  Combinacion c;
  InteraccionGuionizada ui;
  PlataformaFalsa plataforma{carpeta.Ruta()};
  ServiciosPrincipalFalsos servicios;
  // Declared after c, ui, plataforma and servicios because it is built from them, and members are
  // built in declaration order; plataforma follows carpeta for the same reason.
  ComandosPrincipal comandos{c, ui, plataforma, servicios};
};

TEST(TextoXML, EscapaPrimeroElAmpersandYLuegoLosDemas) {
  // The ampersand goes first, because escaping it afterwards would turn the "&#60;" just written
  // into "&#38;#60;". The second case shows that text already shaped like an entity gets its &
  // escaped, so it comes back literally.
  EXPECT_EQ(EscaparTextoXML("R&B <\"'>"), "R&#38;B &#60;&#34;&#39;&#62;");
  EXPECT_EQ(EscaparTextoXML("&#38;"), "&#38;#38;");
}

TEST(TextoXML, NombreDelFicheroBase) {
  const std::pair<std::string, std::string> casos[] = {
      {"jornada 12", "jornada 12.xml"},         {"jornada.12.txt", "jornada.12.xml"},
      {"a.b.longext", "a.b.longext.xml"},       {"base.XML", "base.xml"},
      {"copia.backup", "copia.backup.xml"},     {"/tmp/x.y/ab", "/tmp/x.y/ab.xml"},
      {"/tmp/semana/j.1", "/tmp/semana/j.xml"},
  };
  // A last extension of one to three characters is replaced by .xml, whatever its case. The longer
  // ones here are kept and .xml is appended, and dots in folder names don't count.
  for (const auto& [elegido, guardado] : casos) EXPECT_EQ(NombreBaseXML(elegido), guardado) << elegido;
}

TEST_F(BaseXML, ComponeCadaElementoEnSuOrdenUnaLineaCadaUno) {
  c.AlternarResultado(1, ResultadoDeCodigo("10"));
  // Results toggled as 1-0 and then 0-0 are written sorted, "0-0,1-0"; a match with none writes an
  // empty list.
  c.AlternarResultado(1, ResultadoDeCodigo("00"));
  const std::string texto = Componer();
  EXPECT_TRUE(texto.starts_with("<XML>\r\n<BASE>\r\n<DatosGeneracionFicheroXML fecha='12/12/2026' hora='17:05:09' />\r\n"
                                "<Programa nombre='TANTEO' version='3.4' />\r\n"))
      << texto;
  EXPECT_NE(texto.find("<TipoBASE descripcion='PorResultados' valor='1'>\r\n<partido numero='1' resultados='0-0,1-0' />"
                       "\r\n<partido numero='2' resultados='' />"),
            std::string::npos);
  // With default settings the file has a winning column of twelve zeros, an empty BaseASCII and
  // reduction type 0.
  EXPECT_NE(texto.find("<ColumnaGanadora valor='000000000000' />\r\n<BaseASCII valor='' />\r\n<Reduccion>\r\n"
                       "<Tipo descripcion='al directo' valor='0' />"),
            std::string::npos);
  // Filters are written even when off, as a self-closing element when they carry no block.
  EXPECT_NE(texto.find("<Filtro nombre='CBRESULTADOS' activado='0' />\r\n<Filtro nombre='GRUPOS' activado='0' />"),
            std::string::npos);
  EXPECT_TRUE(texto.ends_with("</Filtros>\r\n</BASE>\r\n</XML>\r\n"));
}

TEST_F(BaseXML, NombresConAmpersandYApostrofeVuelvenIguales) {
  comandos.estado.txtPartido[0] = "Brighton & Hove";
  // Slot 11 is the visitor of match 6 and is written as equipo2.
  comandos.estado.txtPartido[11] = "L'Hospitalet <B>";
  EXPECT_NE(Componer().find("equipo1='Brighton &#38; Hove'"), std::string::npos);
  EXPECT_NE(Componer().find("equipo2='L&#39;Hospitalet &#60;B&#62;'"), std::string::npos);
  const BaseAbierta abierta = GuardarYAbrir();
  // Escaped characters are decoded back on load, with no error.
  EXPECT_EQ(abierta.ErroresCargaBase, "");
  EXPECT_EQ(comandos.estado.txtPartido[0], "Brighton & Hove");
  EXPECT_EQ(comandos.estado.txtPartido[11], "L'Hospitalet <B>");
}

// The summary report lists a CB by its chosen cells, but the file keeps a CB by its accepted
// counts. The six cells are written comma-separated, with "---" where empty.
TEST_F(BaseXML, SoloSeEscribenLasCBConAciertos) {
  c.filtros.cbResultados.CB(3).pronostico[1] = "1-0";  // cells but no allowed count: not written
  c.filtros.cbResultados.CB(7).pronostico[2] = "M-M";
  c.filtros.cbResultados.CB(7).aciertos[0] = c.filtros.cbResultados.CB(7).aciertos[1] = 1;
  const std::string texto = Componer();
  EXPECT_EQ(texto.find("numero='3'>"), std::string::npos);
  EXPECT_NE(texto.find("<cb numero='7'>\r\n<pronostico valores='---,M-M,---,---,---,---' />\r\n"
                       "<aciertos valores='0,1' />\r\n</cb>"),
            std::string::npos);
}

TEST_F(BaseXML, GruposDeResultadosIdaYVuelta) {
  GrupoResultados& g = c.filtros.gruposResultados.Grupo(12);
  // Result indices are stored per match: match 1 gets 5 and 9, match 2 gets 6. All six match
  // elements are written, empty ones with valores=''.
  g.pronosticosPartido[1][5] = g.pronosticosPartido[1][9] = g.pronosticosPartido[2][6] = 1;
  g.aciertos[2] = 1;
  c.filtros.gruposResultados.Grupo(13).pronosticosPartido[3][1] = 1;  // no allowed count: not written
  c.lstFiltros.Activar(FilaFiltro::GruposResultados);
  const std::string texto = Componer();
  EXPECT_EQ(texto.find("numero='13'>"), std::string::npos);
  EXPECT_NE(texto.find("<grupo numero='12'>\r\n<pronosticosPartido numero='1' valores='5,9' />\r\n"
                       "<pronosticosPartido numero='2' valores='6' />\r\n<pronosticosPartido numero='3' valores='' />"),
            std::string::npos);
  EXPECT_NE(texto.find("<pronosticosPartido numero='6' valores='' />\r\n<aciertos valores='2' />\r\n</grupo>"),
            std::string::npos);
  const GrupoResultados guardado = g;
  EXPECT_EQ(GuardarYAbrir().ErroresCargaBase, "");
  const GrupoResultados& leido = c.filtros.gruposResultados.Grupo(12);
  EXPECT_EQ(leido.pronosticosPartido, guardado.pronosticosPartido);
  EXPECT_EQ(leido.aciertos, guardado.aciertos);
  // After the load only group 12 is in use, and the row switched on before saving is on again.
  EXPECT_EQ(c.filtros.gruposResultados.BloquesEnUso(), 1);
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::GruposResultados));
}

TEST_F(BaseXML, GruposCBGolesSumasYFigurasComoSeEscribenYSeLeen) {
  AjustesFiltros& f = c.filtros;
  f.gruposGenerales.Grupo(2).partidosActivos[1] = f.gruposGenerales.Grupo(2).partidosActivos[4] = 1;
  f.gruposGenerales.Grupo(2).empates[0] = 1;
  f.gruposGenerales.Grupo(3).victoriaslocales[1] = 1;  // no match ticked: not written
  f.cbGoles.CB(9).pronostico[12] = "M  ";
  f.cbGoles.CB(9).aciertos[1] = 1;
  f.sumaGoles.Grupo(50).partidosActivos[12] = 1;
  f.sumaGoles.Grupo(50).sumagoles[36] = 1;
  f.figurasResultados.FigurasResultados[2] = f.figurasResultados.FigurasResultados[11] = 1;
  c.lstFiltros.Activar(FilaFiltro::Figuras);
  const std::string texto = Componer();
  // An inactive filter still carries its groups, and empty count lists are written as valores=''.
  // Figures are written as the full list from index 1, so ticks 2 and 11 are the first and last
  // ones of eleven values.
  for (const char* trozo : {
           "<Filtro nombre='GRUPOS' activado='0'>\r\n<grupo numero='2'>\r\n<partidosActivos valores='1,4' />\r\n"
           "<victoriaslocales valores='' />\r\n<empates valores='0' />\r\n<derrotaslocales valores='' />\r\n</grupo>\r\n"
           "</Filtro>",
           "<cb numero='9'>\r\n<pronostico valores='---,---,---,---,---,---,---,---,---,---,---,M  ' />\r\n"
           "<aciertos valores='1' />\r\n</cb>",
           "<grupo numero='50'>\r\n<partidosActivos valores='12' />\r\n<sumagoles valores='36' />\r\n</grupo>",
           "<Filtro nombre='FIGURASRESULTADOS' activado='1'>\r\n<FigurasResultados valores='0,1,0,0,0,0,0,0,0,0,1' />",
       }) {
    EXPECT_NE(texto.find(trozo), std::string::npos) << trozo << "\n" << texto;
  }
  const AjustesFiltros antes = c.filtros;
  const BaseAbierta abierta = GuardarYAbrir();
  EXPECT_EQ(abierta.ErroresCargaBase, "");
  EXPECT_EQ(c.filtros.gruposGenerales.Grupo(2).partidosActivos, antes.gruposGenerales.Grupo(2).partidosActivos);
  // Group 3 had a tick but no match, so it was not written and reads back empty.
  EXPECT_EQ(c.filtros.gruposGenerales.Grupo(3).victoriaslocales[1], 0);
  EXPECT_EQ(c.filtros.cbGoles.CB(9).pronostico, antes.cbGoles.CB(9).pronostico);
  EXPECT_EQ(c.filtros.sumaGoles.Grupo(50).sumagoles, antes.sumaGoles.Grupo(50).sumagoles);
  EXPECT_EQ(c.filtros.figurasResultados.FigurasResultados, antes.figurasResultados.FigurasResultados);
  // After the load the row text shows the filter off yet counts the one group read, "1 de 100".
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::GruposGenerales), "No   Grupos Generales  1 de 100");
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::Figuras));
}

TEST_F(BaseXML, UnFicheroQueNoEsXMLDejaSoloLaLineaFichero) {
  const auto ruta = carpeta / "roto.xml";
  const std::string linea = "FICHERO : Error al abrir el fichero.\r\nPuede que el fichero no este en formato TANTEO.\r\n";
  const std::string completo = "<XML><BASE><NumeroJornada valor='7' /></BASE></XML>";
  std::filesystem::create_directory(carpeta / "carpeta.xml");
  // A cut file, a second root, trailing text and an empty file each give exactly the FICHERO line,
  // as does a folder with a .xml name.
  for (const std::string& roto : {completo.substr(0, 40), completo + "<XML />", completo + "texto", std::string()}) {
    Escribir(ruta, roto);
    EXPECT_EQ(CargarBaseXML(comandos, ruta.string()).ErroresCargaBase, linea) << roto;
  }
  EXPECT_EQ(CargarBaseXML(comandos, (carpeta / "carpeta.xml").string()).ErroresCargaBase, linea);
  ui.mensajes.clear();
  // Settings put in before a failing load, to show that the load clears them.
  c.AlternarResultado(2, 5);
  c.filtros.cbResultados.CB(1).aciertos[2] = 1;
  Escribir(ruta, completo.substr(0, 40));
  const BaseAbierta abierta = CargarBaseXML(comandos, ruta.string());
  EXPECT_EQ(abierta.ErroresCargaBase, linea);
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{"ERRORES detectados al cargar la BASE:\r\n\r\n" + linea});
  // Reset before reading: nothing of the old combination or of the file is left.
  EXPECT_EQ(c.apuestas.TotalApuestas, 0);
  EXPECT_EQ(c.filtros.cbResultados.BloquesEnUso(), 0);
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "1");
  // Even on failure, the window takes the file's name and the combination counts as saved to XML.
  EXPECT_EQ(comandos.estado.ficheroXML, "roto.xml");
  EXPECT_TRUE(c.guardadaXML);
}

TEST_F(BaseXML, ValoresFueraDeRangoSeSaltanConUnaLineaPorElemento) {
  const auto ruta = carpeta / "tolerante.xml";
  // Element and filter names match regardless of case. Each bad element adds one line and its
  // value is skipped, while the rest of the file is still read.
  Escribir(ruta,
           "<XML><BASE>"
           "<numerojornada valor='12' />"
           "<Temporada valor='1800/1801' />"
           "<ColumnaGanadora valor='0123' />"
           "<Reduccion><Tipo valor='2' /><Porcentaje valor='abc' /><NuApuestas valor='250' /></Reduccion>"
           "<Filtros>"
           "<Filtro nombre='cbresultados' activado='1'><cb numero='4'><pronostico valores='1-0' />"
           "<aciertos valores='0,7' /></cb><cb numero='101'><aciertos valores='1' /></cb></Filtro>"
           "<Filtro nombre='PROBABILIDAD' activado='0'><LimitePorcentaje valor='85' /></Filtro>"
           "</Filtros></BASE></XML>");
  c.lstFiltros.Activar(FilaFiltro::Probabilidad);
  const BaseAbierta abierta = CargarBaseXML(comandos, ruta.string());
  EXPECT_EQ(abierta.ErroresCargaBase,
            "TEMPORADA : El valor no está en la lista\r\n"
            "REDUCCION : El valor no es numérico\r\n"
            "CBRESULTADOS : El valor está fuera de rango\r\n");
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "12");
  // A winning column shorter than twelve fills the first matches, with slot 0 unused, and leaves
  // the rest at 0.
  const std::array<std::uint8_t, kEquipos + 1> columna{0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(c.ColumnaGanadora, columna);
  // The non-numeric percentage keeps its default of 100, while the other reduction values are read
  // and the reduction row turns on.
  EXPECT_EQ(c.reduccion.Tipo, 2);
  EXPECT_EQ(c.reduccion.Porcentaje, 100);
  EXPECT_EQ(c.reduccion.NuApuestas, 250);
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::Reduccion));
  // CB 101 lies beyond the blocks and yields the single CBRESULTADOS line, while CB 4 is still
  // read.
  const ColumnaBaseResultados& cb = c.filtros.cbResultados.CB(4);
  EXPECT_EQ(cb.pronostico[1], "1-0");
  EXPECT_EQ(cb.aciertos[0], 1);
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::CBResultados));
  EXPECT_EQ(c.lstFiltros.Texto(FilaFiltro::CBResultados), "Sí   CB Resultados     1 de 100");
  // The row switched on before the load is off after it, yet the inactive filter's limit is still
  // read.
  EXPECT_FALSE(c.lstFiltros.Activa(FilaFiltro::Probabilidad));
  EXPECT_EQ(c.filtros.probabilidad.LimitePorcentaje, 85);
  EXPECT_TRUE(c.guardadaXML);
}

TEST_F(BaseXML, RangosYCRSeLeenConSusFormatos) {
  const auto ruta = carpeta / "rangos.xml";
  // Money and Destinado values take a decimal comma, and the percentages take a dot. Destinado5 is
  // missing from the file, so it keeps 9.
  Escribir(ruta,
           "<XML><BASE><Filtros>"
           "<Filtro nombre='RANGOS' activado='1'><Recaudacion valor='1500000' /><Destinado6 valor='10,5' />"
           "<TipoCalculoAcertantes valor='5' /><Porcentajes><valor numero='3' porcentajes='40.5,30,20,9.5' />"
           "</Porcentajes><Rangos valores='' /></Filtro>"
           "<Filtro nombre='CR' activado='0'><PorcentajesReales><valor numero='12' porcentajes='25,25,25,25' />"
           "</PorcentajesReales><RangosCR valores='3,500' /></Filtro>"
           "</Filtros></BASE></XML>");
  const BaseAbierta abierta = CargarBaseXML(comandos, ruta.string());
  // An empty list of ranges is no failure; a range past 49,9 is.
  EXPECT_EQ(abierta.ErroresCargaBase, "CR : El valor está fuera de rango\r\n");
  const FiltroRangos& r = c.filtros.rangos;
  EXPECT_EQ(r.Recaudacion, 1500000);
  EXPECT_EQ(r.Destinado6, 10.5);
  EXPECT_EQ(r.Destinado5, 9);
  EXPECT_EQ(r.TipoCalculoAcertantes, 5);
  EXPECT_EQ(r.Porcentajes(3, 0), 40.5);
  EXPECT_EQ(r.Porcentajes(3, 3), 9.5);
  // valores='' leaves every range unticked, without an error.
  EXPECT_FALSE(r.AlgunRango());
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::Rangos));
  EXPECT_EQ(c.filtros.cr.PorcentajesReales(12, 2), 25);
  // Of '3,500', the in-range 3 is kept.
  EXPECT_EQ(c.filtros.cr.RangosCR[3], 1);
  EXPECT_FALSE(c.lstFiltros.Activa(FilaFiltro::CoeRentabilidad));
  // Written back with the decimal comma of the money boxes and the ranges ascending.
  c.filtros.rangos.Rangos[100] = c.filtros.rangos.Rangos[7] = 1;
  const std::string texto = Componer();
  EXPECT_NE(texto.find("<Destinado6 valor='10,5' />"), std::string::npos);
  // Slot 100 was set before slot 7, yet the ranges are written in ascending order.
  EXPECT_NE(texto.find("<Rangos valores='7,100' />"), std::string::npos);
  // The out-of-range 500 was not kept, so only 3 is written.
  EXPECT_NE(texto.find("<RangosCR valores='3' />"), std::string::npos);
}

TEST_F(BaseXML, DesdeArchivoNoTocaNombresBaseNiReduccion) {
  // For a file-imported combination the load keeps the team names, the base with its view, and the
  // reduction, but reads the matchday, the winning column and the filter states.
  c.tipo = TipoCombinacion::DesdeArchivo;
  c.AlternarResultado(1, 1);
  comandos.estado.txtPartido[0] = "Local";
  c.reduccion.Tipo = 3;
  c.reduccion.Porcentaje = 80;
  const auto ruta = carpeta / "otra.xml";
  Escribir(ruta,
           "<XML><BASE><NumeroJornada valor='9' /><Partidos><partido numero='1' equipo1='Otro' equipo2='X' /></Partidos>"
           "<TipoBASE valor='2'><partido numero='1' equipo1='0' equipo2='1' /></TipoBASE>"
           "<ColumnaGanadora valor='333333333333' /><Reduccion><Tipo valor='1' /></Reduccion>"
           "<Filtros><Filtro nombre='PROBABILIDAD' activado='1' /></Filtros></BASE></XML>");
  CargarBaseXML(comandos, ruta.string());
  EXPECT_EQ(comandos.estado.txtPartido[0], "Local");
  EXPECT_TRUE(c.base.ResultadoSeleccionado(1, 1));
  EXPECT_EQ(c.base.VistaActiva(), Vista::PorResultados);
  EXPECT_EQ(c.reduccion.Tipo, 3);
  EXPECT_EQ(c.reduccion.Porcentaje, 80);
  EXPECT_EQ(comandos.estado.cboNumeroJornada.Texto(), "9");
  EXPECT_EQ(c.ColumnaGanadora[12], 3);
  EXPECT_TRUE(c.lstFiltros.Activa(FilaFiltro::Probabilidad));
}

TEST_F(BaseXML, BaseASCIIAvisaDeQueHayQueImportarDeNuevo) {
  // The path goes into the file as BaseASCII, and loading it warns that the file must be imported
  // again.
  comandos.estado.tooltipFicheroASCII = "/datos/semana 12.txt";
  GuardarYAbrir();
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{
                             "AVISO : La Base fue importada desde el fichero en ASCII: (/datos/semana 12.txt)\r\nDebe "
                             "importarlo de nuevo con la opción 'Desde Archivo' si quiere que su Combinación parta de "
                             "dicho fichero."});
}

// Every setting the file carries, at random, in both views of the base.
void CombinacionAlAzar(std::mt19937& azar, ComandosPrincipal& comandos) {
  Combinacion& c = comandos.combinacion;
  // hasta(n) draws from 0 to n inclusive; hasta(3) == 0 picks about one block in four.
  const auto hasta = [&azar](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n + 1)); };
  if (hasta(1)) c.base.CambiarVista();
  for (int m = 1; m <= kPartidos; ++m) {
    // Both views of the base are filled, whichever one is active.
    for (int r = 1; r <= kResultados; ++r) c.base.PonerResultado(m, r, hasta(2) == 0);
  }
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      if (hasta(1)) c.base.AlternarSigno(t, s);
    }
    // The names carry & and ' so that escaping is exercised on every round.
    comandos.estado.txtPartido[t - 1] = "Equipo & 'n" + std::to_string(hasta(999));
    c.ColumnaGanadora[t] = static_cast<std::uint8_t>(hasta(3));
  }
  // Recontar updates the counts after the base edits.
  c.Recontar();
  comandos.estado.cboNumeroJornada.indice = hasta(98);
  comandos.estado.cboTemporada.indice = hasta(70);
  c.reduccion = Reduccion{static_cast<std::int16_t>(hasta(4)), static_cast<std::int16_t>(1 + hasta(99)),
                          1 + hasta(100000),        static_cast<std::int16_t>(hasta(1)),
                          static_cast<std::int16_t>(hasta(1)), static_cast<std::int16_t>(hasta(1)),
                          static_cast<std::int16_t>(hasta(1))};
  for (int k = 1; k <= kBloquesFiltro; ++k) {
    if (hasta(3) != 0) continue;
    ColumnaBaseResultados& cb = c.filtros.cbResultados.CB(k);
    // A cell draws one of results 1 to 16 by name, or "---".
    for (int m = 1; m <= kPartidos; ++m) cb.pronostico[m] = hasta(1) ? std::string(NombreResultado(1 + hasta(15))) : "---";
    for (int h = 0; h <= kMaxAciertosCB; ++h) cb.aciertos[h] = static_cast<std::uint8_t>(hasta(1));
  }
  for (int k = 1; k <= kBloquesFiltro; ++k) {
    if (hasta(3) != 0) continue;
    GrupoGeneral& g = c.filtros.gruposGenerales.Grupo(k);
    for (int m = 1; m <= kPartidos; ++m) g.partidosActivos[m] = static_cast<std::uint8_t>(hasta(1));
    for (auto* tabla : {&g.victoriaslocales, &g.empates, &g.derrotaslocales}) {
      for (auto& v : *tabla) v = static_cast<std::uint8_t>(hasta(1));
    }
    ColumnaBaseGoles& cbg = c.filtros.cbGoles.CB(k);
    constexpr const char* kCeldas[] = {"---", "0  ", "1  ", "2  ", "M  "};
    for (int t = 1; t <= kEquipos; ++t) cbg.pronostico[t] = kCeldas[hasta(4)];
    for (auto& v : cbg.aciertos) v = static_cast<std::uint8_t>(hasta(1));
    GrupoSumaGoles& suma = c.filtros.sumaGoles.Grupo(k);
    for (int t = 1; t <= kEquipos; ++t) suma.partidosActivos[t] = static_cast<std::uint8_t>(hasta(1));
    for (auto& v : suma.sumagoles) v = static_cast<std::uint8_t>(hasta(1));
  }
  for (int f = 1; f <= kFiguras; ++f) c.filtros.figurasResultados.FigurasResultados[f] = static_cast<std::uint8_t>(hasta(1));
  FiltroProbabilidad& p = c.filtros.probabilidad;
  p = FiltroProbabilidad{static_cast<std::int16_t>(hasta(1)), hasta(1000), 1000 + hasta(1000), hasta(100),
                         static_cast<std::int16_t>(hasta(1)), {}};
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) p.Porcentajes(t, s) = hasta(10000) / 100.0;
  }
  FiltroRangos& r = c.filtros.rangos;
  // The takings are drawn either as a whole number or in hundredths, to exercise both number
  // forms.
  r.Recaudacion = hasta(1) ? hasta(5000000) : hasta(10000000) / 100.0;
  r.Destinado6 = hasta(1000) / 10.0;
  r.Destinado5 = hasta(100);
  r.TipoCalculoAcertantes = static_cast<std::int16_t>(hasta(1) ? 6 : 5);
  for (int k = 0; k < kRangosAcertantes; ++k) r.Rangos[k] = static_cast<std::uint8_t>(hasta(4) == 0);
  FiltroCR& cr = c.filtros.cr;
  for (int i = 0; i < kRangosCR; ++i) cr.RangosCR[i] = static_cast<std::uint8_t>(hasta(9) == 0);
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      r.Porcentajes(t, s) = hasta(10000) / 100.0;
      cr.PorcentajesApostados(t, s) = hasta(1000) / 10.0;
      cr.PorcentajesReales(t, s) = hasta(100);
    }
  }
  // Every row but the last is switched on at random.
  for (int fila = 0; fila < kFilasListaFiltros - 1; ++fila) {
    if (hasta(1)) c.lstFiltros.Activar(FilaDeIndice(fila));
  }
  // ReconstruirBloques refreshes the block counts of the rows up to GruposResultados from the new
  // filter data, so the list text matches it before composing.
  for (int fila = 0; fila <= IndiceFila(FilaFiltro::GruposResultados); ++fila) {
    c.lstFiltros.ReconstruirBloques(FilaDeIndice(fila), c.filtros);
  }
}

// Forty rounds from a fixed seed. Each round must load without errors and compose to the same text
// byte for byte, so any setting on which writer and reader disagree shows up. ASSERT stops at the
// first failing round and names it.
TEST_F(BaseXML, IdaYVueltaDeCombinacionesAlAzar) {
  std::mt19937 azar(20261212);
  for (int vuelta = 0; vuelta < 40; ++vuelta) {
    comandos.combinacion = Combinacion{};
    comandos.Arrancar();
    CombinacionAlAzar(azar, comandos);
    const std::string antes = Componer();
    const BaseAbierta abierta = GuardarYAbrir();
    ASSERT_EQ(abierta.ErroresCargaBase, "") << vuelta;
    ASSERT_EQ(Componer(), antes) << vuelta;
  }
}

TEST_F(BaseXML, GuardarPideNombreYTitulaLaVentana) {
  // The chosen ".TXT" name is saved as semana.xml.
  ui.ElegirFichero((carpeta / "semana.TXT").string());
  c.MarcarCambiada();
  ASSERT_TRUE(GuardarBaseXML(comandos));
  EXPECT_TRUE(std::filesystem::exists(carpeta / "semana.xml"));
  // A successful save titles the window with the file name and marks the combination saved.
  EXPECT_EQ(comandos.estado.Titulo(), "TANTEO 3.4 - Fichero : semana.xml");
  EXPECT_TRUE(c.guardadaXML);
  const DialogoFichero& dialogo = ui.dialogos.front();
  EXPECT_EQ(dialogo.titulo, "Guardar una BASE de quinigol en XML");
  EXPECT_EQ(dialogo.nombreInicial, "Sin guardar.xml");
  // The library's serialisation: no declaration, the same tree.
  EXPECT_TRUE(Leer(carpeta / "semana.xml").starts_with("<XML>"));
}

TEST_F(BaseXML, UnGuardadoFallidoDejaLoQueHabiaTituloYMarcaComoEstaban) {
  // A folder of that name stands where the file would go: the write cannot replace it.
  std::filesystem::create_directory(carpeta / "base.xml");
  // The file inside makes the folder non-empty, so the save cannot remove or replace it.
  Escribir(carpeta / "base.xml" / "dentro.txt", "antes");
  ui.ElegirFichero((carpeta / "base").string());
  c.MarcarCambiada();
  EXPECT_FALSE(GuardarBaseXML(comandos));
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{std::string(kErrorGuardarBaseXML)});
  EXPECT_EQ(Leer(carpeta / "base.xml" / "dentro.txt"), "antes");
  EXPECT_EQ(comandos.estado.ficheroXML, "Sin guardar.xml");
  EXPECT_FALSE(c.guardadaXML);
  // The folder holds only base.xml, so no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.Ruta()), {}), 1) << "sin temporales";
}

TEST_F(BaseXML, AbrirPreguntaSiNoEstaGuardadaYUnNoNoCambiaNada) {
  // A change makes the combination unsaved, so opening asks first, and a No leaves everything as
  // it was.
  c.AlternarResultado(1, 1);
  ui.ResponderNo();
  EXPECT_FALSE(AbrirBaseXML(comandos).abierta);
  EXPECT_EQ(ui.preguntas, std::vector<std::string>{std::string(kPreguntaManual)});
  EXPECT_TRUE(c.base.ResultadoSeleccionado(1, 1));
}

}  // namespace
}  // namespace tanteo
