// The CR filter in the XML base file: the played and the real percentages and the chosen
// ranges.
#include "formats/filtros_xml.h"

namespace tanteo {

// Writes both percentage tables, then the chosen CR ranges as indices 0 to kRangosCR - 1.
void ComponerCRXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  const FiltroCR& cr = filtros.cr;
  ComponerTablaPorcentajes("PorcentajesApostados", cr.PorcentajesApostados, xml);
  ComponerTablaPorcentajes("PorcentajesReales", cr.PorcentajesReales, xml);
  xml.Vacio("RangosCR", {{"valores", ListaMarcadas(cr.RangosCR, 0, kRangosCR - 1)}});
}

// Child elements with other names are ignored. Listed ranges are marked while unlisted ones keep
// their previous marks, and a table missing from the file stays as it was.
void AplicarCRXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  FiltroCR& cr = filtros.cr;
  for (const pugi::xml_node& nodo : filtro.children()) {
    const std::string_view nombre = nodo.name();
    if (MismoNombre(nombre, "PorcentajesApostados")) {
      AplicarTablaPorcentajes(nodo, cr.PorcentajesApostados, fallo);
    } else if (MismoNombre(nombre, "PorcentajesReales")) {
      AplicarTablaPorcentajes(nodo, cr.PorcentajesReales, fallo);
    } else if (MismoNombre(nombre, "RangosCR")) {
      AplicarLista(nodo, "valores", 0, kRangosCR - 1, fallo, [&cr](int i) { cr.RangosCR[i] = 1; });
    }
  }
}

}  // namespace tanteo
