// The nine filters in the XML base file: for each, its name in the file, its row of the filter
// list, its report label, and the pair that writes its settings and reads them back.
#pragma once

#include <array>
#include <string>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "conditions/ajustes_filtros.h"
#include "conditions/lista_filtros.h"
#include "formats/texto_xml.h"

namespace tanteo {

struct FiltroXML {
  std::string_view nombre;    // attribute `nombre` of its `Filtro` element
  FilaFiltro fila;
  std::string_view etiqueta;  // label of its report line
  // Block filters rebuild their row from the settings read and then take `activado`;
  // the others take `activado` first.
  bool bloques;
  // The children of its `Filtro` element.
  void (*componer)(const AjustesFiltros& filtros, ComposicionXML& xml);
  // Applies the children of `filtro`; each value that cannot be applied is skipped and its
  // reason left in `fallo`.
  void (*aplicar)(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo);
};

// In the order of the filter list.
const std::array<FiltroXML, kFiltros>& FiltrosXML();

// Reading helpers shared by the filters.
// Element names compare without regard to case; attribute names exactly.
bool MismoNombre(std::string_view a, std::string_view b);
// Each item of the list attribute `atributo` of `nodo` converted within [minimo, maximo] and
// handed to `aplicar`; a blank list is skipped without a failure.
template <typename Aplicar>
void AplicarLista(const pugi::xml_node& nodo, const char* atributo, int minimo, int maximo, std::string& fallo,
                  Aplicar aplicar) {
  const std::string_view lista = nodo.attribute(atributo).value();
  if (EnBlanco(lista, kBlancosXml)) return;
  for (const std::string_view item : ItemsLista(lista)) {
    if (const auto valor = EnteroEnRango(item, minimo, maximo, fallo)) aplicar(static_cast<int>(*valor));
  }
}
// A forecast cell holds exactly three characters: the item cut or padded with blanks.
std::string CeldaDeTres(std::string_view item);
// The number of a block (`numero`, 1..100); empty with the reason in `fallo` otherwise.
std::optional<int> NumeroBloque(const pugi::xml_node& nodo, std::string& fallo);
// A 16-bit or 32-bit setting from the attribute `atributo`; kept when it does not convert.
void LeerEntero16(const pugi::xml_node& nodo, const char* atributo, std::int16_t& destino, std::string& fallo);
void LeerEntero32(const pugi::xml_node& nodo, const char* atributo, std::int32_t& destino, std::string& fallo);

// A percentages table: twelve `valor` children, `numero` the team and `porcentajes` its four
// percentages for 0, 1, 2 and M joined by ",", with "." for the decimal mark.
void ComponerTablaPorcentajes(std::string_view nombre, const TablaPorcentajes& tabla, ComposicionXML& xml);
void AplicarTablaPorcentajes(const pugi::xml_node& nodo, TablaPorcentajes& tabla, std::string& fallo);

}  // namespace tanteo
