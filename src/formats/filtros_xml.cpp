/*
 * Gathers the nine filters of the XML base file in one table, in the filter list's order. Each
 * entry names its element, its row and its report label, says whether it is a block filter, and
 * points to the functions that write and read its settings. The helpers below are what those
 * functions share when reading: names compared without regard to case, forecast cells kept at
 * three characters, block numbers checked against 1..kBloquesFiltro, integers bounded by their
 * destination's type, and the percentages tables written and read per team. The number readers
 * among them leave a setting as it was when its text does not convert.
 */
#include "formats/filtros_xml.h"

#include <cctype>

#include "engine/vocabulario.h"

namespace tanteo {

// Each filter's pair lives beside the others in filtro_xml_*.cpp.
void ComponerCBResultadosXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarCBResultadosXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerGruposResultadosXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarGruposResultadosXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerGruposGeneralesXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarGruposGeneralesXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerCBGolesXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarCBGolesXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerSumaGolesXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarSumaGolesXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerFigurasXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarFigurasXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerRangosXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarRangosXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerCRXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarCRXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
void ComponerProbabilidadXML(const AjustesFiltros& filtros, ComposicionXML& xml);
void AplicarProbabilidadXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);

// Built once on the first call and returned by reference afterwards; the first five entries are
// the block filters. The element name and the report label differ only for the general groups
// ("GRUPOS" against "GRUPOS GENERALES").
const std::array<FiltroXML, kFiltros>& FiltrosXML() {
  static const std::array<FiltroXML, kFiltros> kFiltrosXML = {{
      {"CBRESULTADOS", FilaFiltro::CBResultados, "CBRESULTADOS", true, ComponerCBResultadosXML, AplicarCBResultadosXML},
      {"GRUPOS", FilaFiltro::GruposGenerales, "GRUPOS GENERALES", true, ComponerGruposGeneralesXML, AplicarGruposGeneralesXML},
      {"CBGOLES", FilaFiltro::CBGoles, "CBGOLES", true, ComponerCBGolesXML, AplicarCBGolesXML},
      {"SUMAGOLES", FilaFiltro::SumaGoles, "SUMAGOLES", true, ComponerSumaGolesXML, AplicarSumaGolesXML},
      {"GRUPOSRESULTADOS", FilaFiltro::GruposResultados, "GRUPOSRESULTADOS", true, ComponerGruposResultadosXML,
       AplicarGruposResultadosXML},
      {"FIGURASRESULTADOS", FilaFiltro::Figuras, "FIGURASRESULTADOS", false, ComponerFigurasXML, AplicarFigurasXML},
      {"RANGOS", FilaFiltro::Rangos, "RANGOS", false, ComponerRangosXML, AplicarRangosXML},
      {"CR", FilaFiltro::CoeRentabilidad, "CR", false, ComponerCRXML, AplicarCRXML},
      {"PROBABILIDAD", FilaFiltro::Probabilidad, "PROBABILIDAD", false, ComponerProbabilidadXML, AplicarProbabilidadXML},
  }};
  return kFiltrosXML;
}

// Different lengths never match; otherwise each byte is upper-cased through std::toupper, so
// "grupo" matches "GRUPO". The cast to unsigned char keeps bytes above 127 a valid argument to
// std::toupper.
bool MismoNombre(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The first three characters are kept and a shorter item is padded with blanks: "1-20" gives
// "1-2", "X" gives "X" and two blanks, and an empty item gives three blanks.
std::string CeldaDeTres(std::string_view item) {
  std::string celda(item.substr(0, 3));
  celda.resize(3, ' ');
  return celda;
}

// A number that does not convert or lies outside 1..kBloquesFiltro yields nothing, so the callers
// skip that block; the cast is exact because the range fits in int.
std::optional<int> NumeroBloque(const pugi::xml_node& nodo, std::string& fallo) {
  const auto numero = EnteroEnRango(nodo.attribute("numero").value(), 1, kBloquesFiltro, fallo);
  if (!numero) return std::nullopt;
  return static_cast<int>(*numero);
}

// The bounds are the type's own, so a value that converts always fits the cast, and one that does
// not leaves destino as it was.
void LeerEntero16(const pugi::xml_node& nodo, const char* atributo, std::int16_t& destino, std::string& fallo) {
  if (const auto v = EnteroEnRango(nodo.attribute(atributo).value(), INT16_MIN, INT16_MAX, fallo)) {
    destino = static_cast<std::int16_t>(*v);
  }
}

void LeerEntero32(const pugi::xml_node& nodo, const char* atributo, std::int32_t& destino, std::string& fallo) {
  if (const auto v = EnteroEnRango(nodo.attribute(atributo).value(), INT32_MIN, INT32_MAX, fallo)) {
    destino = static_cast<std::int32_t>(*v);
  }
}

// Writes one empty `valor` per team 1..kEquipos, its kSignos percentages in sign order; team 3
// becomes numero "3" with its four percentages joined by ",".
void ComponerTablaPorcentajes(std::string_view nombre, const TablaPorcentajes& tabla, ComposicionXML& xml) {
  xml.Abrir(nombre);
  for (int equipo = 1; equipo <= kEquipos; ++equipo) {
    std::string cuatro;
    for (int signo = 0; signo < kSignos; ++signo) {
      if (signo > 0) cuatro += ',';
      cuatro += PorcentajeXML(tabla(equipo, signo));
    }
    const std::string numero = std::to_string(equipo);
    xml.Vacio("valor", {{"numero", numero}, {"porcentajes", cuatro}});
  }
  xml.Cerrar(nombre);
}

// Any child with a valid team number counts, whatever its element name; a bad number or a blank
// list skips that child. A short list sets only the first signs, and a team given twice takes its
// later values.
void AplicarTablaPorcentajes(const pugi::xml_node& nodo, TablaPorcentajes& tabla, std::string& fallo) {
  for (const pugi::xml_node& valor : nodo.children()) {
    const auto equipo = EnteroEnRango(valor.attribute("numero").value(), 1, kEquipos, fallo);
    if (!equipo) continue;
    const std::string_view lista = valor.attribute("porcentajes").value();
    if (EnBlanco(lista, kBlancosXml)) continue;
    const auto items = ItemsLista(lista);
    for (int signo = 0; signo < kSignos && signo < static_cast<int>(items.size()); ++signo) {
      if (const auto p = RealXML(items[signo], true, fallo)) tabla(static_cast<int>(*equipo), signo) = *p;
    }
  }
}

}  // namespace tanteo
