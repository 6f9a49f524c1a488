// The ranges filter in the XML base file: the money settings, the estimate type, the
// percentages and the chosen ranges.
#include "engine/texto_numeros.h"
#include "formats/filtros_xml.h"

namespace tanteo {

namespace {

// The money settings in the number text of the screens (10,5; 100000).
void LeerImporte(const pugi::xml_node& nodo, double& destino, std::string& fallo) {
  // Only text that converts replaces destino; otherwise the setting keeps the value it held.
  if (const auto v = RealXML(nodo.attribute("valor").value(), false, fallo)) destino = *v;
}

}  // namespace

// Each money setting and the estimate type go out as an empty element holding `valor`. The
// percentages become a table with one child per team, and the ranges become one list of the marked
// indices between 0 and kRangosAcertantes - 1.
void ComponerRangosXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  const FiltroRangos& r = filtros.rangos;
  xml.Vacio("Recaudacion", {{"valor", TextoReal(r.Recaudacion)}});
  xml.Vacio("Destinado6", {{"valor", TextoReal(r.Destinado6)}});
  xml.Vacio("Destinado5", {{"valor", TextoReal(r.Destinado5)}});
  xml.Vacio("TipoCalculoAcertantes", {{"valor", std::to_string(r.TipoCalculoAcertantes)}});
  ComponerTablaPorcentajes("Porcentajes", r.Porcentajes, xml);
  xml.Vacio("Rangos", {{"valores", ListaMarcadas(r.Rangos, 0, kRangosAcertantes - 1)}});
}

// Children are matched by name without regard to case and in any order. Names not listed here are
// passed over, and a repeated element is applied again, so its later value wins.
void AplicarRangosXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  FiltroRangos& r = filtros.rangos;
  for (const pugi::xml_node& nodo : filtro.children()) {
    const std::string_view nombre = nodo.name();
    if (MismoNombre(nombre, "Recaudacion")) {
      LeerImporte(nodo, r.Recaudacion, fallo);
    } else if (MismoNombre(nombre, "Destinado6")) {
      LeerImporte(nodo, r.Destinado6, fallo);
    } else if (MismoNombre(nombre, "Destinado5")) {
      LeerImporte(nodo, r.Destinado5, fallo);
    } else if (MismoNombre(nombre, "TipoCalculoAcertantes")) {
      LeerEntero16(nodo, "valor", r.TipoCalculoAcertantes, fallo);
    } else if (MismoNombre(nombre, "Porcentajes")) {
      AplicarTablaPorcentajes(nodo, r.Porcentajes, fallo);
    } else if (MismoNombre(nombre, "Rangos")) {
      // Each listed range is set to 1 but none is cleared, so a range marked before reading stays
      // marked even when the list leaves it out.
      AplicarLista(nodo, "valores", 0, kRangosAcertantes - 1, fallo, [&r](int k) { r.Rangos[k] = 1; });
    }
  }
}

}  // namespace tanteo
