/*
 * Writes the whole combination as the XML base document that the open command reads back.
 * ComponerBaseXML builds the text section by section through ComposicionXML. GuardarDocumentoXML
 * parses that text and writes the library's serialisation atomically. The save command asks for a
 * name, forces the ".xml" extension through NombreBaseXML, and updates the remembered file name
 * and saved flag only after a successful write.
 */
#include "formats/base_xml.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include <pugixml.hpp>

#include "formats/filtros_xml.h"
#include "formats/nombres_fichero.h"
#include "formats/texto_xml.h"

namespace tanteo {

namespace {

// "%02d" pads to two digits: hour 9, minute 5 and second 0 give "09:05:00".
std::string DosCifras(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d", n);
  return texto;
}

// The valor attribute tells the loader how to read the matches (2 for forecasts). Every match gets
// an element even when its list is empty, with signs or result names joined by commas.
void ComponerBase(const BasePronostico& base, ComposicionXML& xml) {
  if (base.VistaActiva() == Vista::PorResultados) {
    xml.Abrir("TipoBASE", {{"descripcion", "PorResultados"}, {"valor", "1"}});
    for (int m = 1; m <= kPartidos; ++m) {
      std::string resultados;
      for (int r = 1; r <= kResultados; ++r) {
        if (!base.ResultadoSeleccionado(m, r)) continue;
        if (!resultados.empty()) resultados += ',';
        resultados += NombreResultado(r);
      }
      xml.Vacio("partido", {{"numero", std::to_string(m)}, {"resultados", resultados}});
    }
  } else {
    xml.Abrir("TipoBASE", {{"descripcion", "PorPronosticos"}, {"valor", "2"}});
    const auto signos = [&base](int equipo) {
      std::string lista;
      for (int s = 0; s < kSignos; ++s) {
        if (!base.SignoSeleccionado(equipo, s)) continue;
        if (!lista.empty()) lista += ',';
        lista += TextoSigno(s);
      }
      return lista;
    };
    for (int m = 1; m <= kPartidos; ++m) {
      xml.Vacio("partido", {{"numero", std::to_string(m)}, {"equipo1", signos(2 * m - 1)}, {"equipo2", signos(2 * m)}});
    }
  }
  xml.Cerrar("TipoBASE");
}

// A type outside 0..4 gets an empty description, while its number is still written.
std::string_view DescripcionTipoReduccion(int tipo) {
  constexpr std::string_view kDescripciones[] = {"al directo", "al 5", "al 4", "al 3", "al 2"};
  return tipo >= 0 && tipo <= 4 ? kDescripciones[tipo] : "";
}

void ComponerReduccion(const Reduccion& r, ComposicionXML& xml) {
  xml.Abrir("Reduccion");
  xml.Vacio("Tipo", {{"descripcion", DescripcionTipoReduccion(r.Tipo)}, {"valor", std::to_string(r.Tipo)}});
  xml.Vacio("Porcentaje", {{"valor", std::to_string(r.Porcentaje)}});
  xml.Vacio("ActivarNumeroApuestas", {{"valor", std::to_string(r.ActivarNumeroApuestas)}});
  xml.Vacio("NuApuestas", {{"valor", std::to_string(r.NuApuestas)}});
  xml.Vacio("ApuestasExactas", {{"valor", std::to_string(r.ApuestasExactas)}});
  xml.Vacio("ActivarCiclos", {{"valor", std::to_string(r.ActivarCiclos)}});
  xml.Vacio("Aleatorio", {{"valor", std::to_string(r.Aleatorio)}});
  xml.Cerrar("Reduccion");
}

// Each filter's content is composed in its own ComposicionXML and then wrapped whole. activado is
// "1" or "0" from the row's state, and "1" is the only value the loader activates.
void ComponerFiltros(const Combinacion& combinacion, ComposicionXML& xml) {
  xml.Abrir("Filtros");
  for (const FiltroXML& filtro : FiltrosXML()) {
    ComposicionXML contenido;
    filtro.componer(combinacion.filtros, contenido);
    xml.Envolver("Filtro",
                 {{"nombre", filtro.nombre}, {"activado", combinacion.lstFiltros.Activa(filtro.fila) ? "1" : "0"}},
                 contenido.Texto());
  }
  xml.Cerrar("Filtros");
}

}  // namespace

std::string ComponerBaseXML(const Combinacion& combinacion, const EstadoPrincipal& estado, const FechaHora& ahora) {
  ComposicionXML xml;
  xml.Abrir("XML");
  xml.Abrir("BASE");
  const std::string fecha = DosCifras(ahora.dia) + "/" + DosCifras(ahora.mes) + "/" + std::to_string(ahora.anio);
  const std::string hora = DosCifras(ahora.hora) + ":" + DosCifras(ahora.minuto) + ":" + DosCifras(ahora.segundo);
  xml.Vacio("DatosGeneracionFicheroXML", {{"fecha", fecha}, {"hora", hora}});
  xml.Vacio("Programa", {{"nombre", "TANTEO"}, {"version", kVersion}});
  xml.Vacio("NumeroJornada", {{"valor", estado.cboNumeroJornada.Texto()}});
  xml.Vacio("Temporada", {{"valor", estado.cboTemporada.Texto()}});
  xml.Abrir("Partidos");
  // Match m's teams sit at txtPartido indices 2m-2 and 2m-1, the same places the loader fills.
  for (int m = 1; m <= kPartidos; ++m) {
    xml.Vacio("partido", {{"numero", std::to_string(m)},
                          {"equipo1", estado.txtPartido[2 * m - 2]},
                          {"equipo2", estado.txtPartido[2 * m - 1]}});
  }
  xml.Cerrar("Partidos");
  ComponerBase(combinacion.base, xml);
  std::string columna;
  // Each team entry is reduced modulo kSignos before being added to '0'. Entry 0 is not written.
  for (int t = 1; t <= kEquipos; ++t) columna += static_cast<char>('0' + combinacion.ColumnaGanadora[t] % kSignos);
  xml.Vacio("ColumnaGanadora", {{"valor", columna}});
  xml.Vacio("BaseASCII", {{"valor", estado.tooltipFicheroASCII}});
  ComponerReduccion(combinacion.reduccion, xml);
  ComponerFiltros(combinacion, xml);
  xml.Cerrar("BASE");
  xml.Cerrar("XML");
  return xml.Texto();
}

ResultadoEscritura GuardarDocumentoXML(const std::filesystem::path& destino, std::string_view texto) {
  pugi::xml_document documento;
  // The composed text is parsed again, so a malformed composition writes nothing and returns the
  // parser's description. The file then holds pugixml's tab-indented output, not the composer's
  // layout.
  const pugi::xml_parse_result analisis = documento.load_buffer(texto.data(), texto.size());
  if (!analisis) return {false, analisis.description()};
  std::ostringstream serializado;
  documento.save(serializado, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return EscribirFicheroAtomicamente(destino, serializado.str());
}

std::string NombreBaseXML(std::string_view elegido) {
  std::string nombre(elegido);
  // Only the file name's own characters count: a "." in a folder's name is no extension.
  const std::size_t inicioNombre = nombre.rfind('/') == std::string::npos ? 0 : nombre.rfind('/') + 1;
  // The dot must lie both in the file name and in the last six characters. "a.b/base" gives
  // "a.b/base.xml" (its dot is in the folder). "base.quinigol" gives "base.quinigol.xml" (its dot
  // is too far back). "base.XML" gives "base.xml".
  const std::size_t desde = std::max(inicioNombre, nombre.size() >= 6 ? nombre.size() - 6 : 0);
  const std::size_t punto = nombre.rfind('.');
  if (punto != std::string::npos && punto >= desde) nombre.erase(punto);
  return nombre + ".xml";
}

bool EscribirBaseXML(const ComandosPrincipal& comandos, const std::filesystem::path& destino) {
  // The time stamp is read from the platform clock when the file is written.
  const std::string texto = ComponerBaseXML(comandos.combinacion, comandos.estado, comandos.plataforma.Ahora());
  return GuardarDocumentoXML(destino, texto).ok;
}

bool GuardarBaseXMLEn(const ComandosPrincipal& comandos, const std::filesystem::path& destino) {
  if (EscribirBaseXML(comandos, destino)) return true;
  comandos.interaccion.Error(kErrorGuardarBaseXML);
  return false;
}

bool GuardarBaseXML(ComandosPrincipal& comandos) {
  DialogoFichero dialogo;
  dialogo.titulo = "Guardar una BASE de quinigol en XML";
  dialogo.filtro = kFiltroBaseXML;
  dialogo.filtroInicial = 1;
  dialogo.nombreInicial = comandos.estado.ficheroXML;
  dialogo.confirmarSobrescritura = true;
  const auto elegido = comandos.interaccion.GuardarFichero(dialogo);
  if (!elegido || elegido->empty()) return false;
  // The file is written under the adjusted name rather than the dialog's. That name, without its
  // folder, becomes the next dialog's initial name.
  const std::string ruta = NombreBaseXML(*elegido);
  if (!GuardarBaseXMLEn(comandos, ruta)) return false;
  comandos.estado.ficheroXML = NombreSinCarpeta(ruta);
  comandos.combinacion.guardadaXML = true;
  return true;
}

}  // namespace tanteo
