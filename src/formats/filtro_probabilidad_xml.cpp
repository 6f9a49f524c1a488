// The probability filter in the XML base file: its limits, its order and its percentages.
#include "formats/filtros_xml.h"

namespace tanteo {

namespace {

// Only order types 0 and 1 have a text. Any other value is still written as its number, but with
// an empty descripcion.
std::string_view DescripcionOrden(int tipo) {
  if (tipo == 0) return "De mayor a menor %";
  if (tipo == 1) return "De menor a mayor %";
  return "";
}

}  // namespace

// Writes the minimum and maximum limits, the percentage limit, the activated limit type, the order
// type with its readable text, and then the percentage table.
void ComponerProbabilidadXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  const FiltroProbabilidad& p = filtros.probabilidad;
  xml.Vacio("LimiteApuestasProbabilidad",
            {{"valorminimo", std::to_string(p.valorminimo)}, {"valormaximo", std::to_string(p.valormaximo)}});
  xml.Vacio("LimitePorcentaje", {{"valor", std::to_string(p.LimitePorcentaje)}});
  xml.Vacio("TipoLimiteActivado", {{"valor", std::to_string(p.TipoLimiteActivado)}});
  xml.Vacio("TipoProbabilidad",
            {{"descripcion", DescripcionOrden(p.TipoProbabilidad)}, {"valor", std::to_string(p.TipoProbabilidad)}});
  ComponerTablaPorcentajes("Porcentajes", p.Porcentajes, xml);
}

void AplicarProbabilidadXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  FiltroProbabilidad& p = filtros.probabilidad;
  for (const pugi::xml_node& nodo : filtro.children()) {
    const std::string_view nombre = nodo.name();
    if (MismoNombre(nombre, "LimiteApuestasProbabilidad")) {
      // Both attributes are always tried, whatever happens to the first one.
      LeerEntero32(nodo, "valorminimo", p.valorminimo, fallo);
      LeerEntero32(nodo, "valormaximo", p.valormaximo, fallo);
    } else if (MismoNombre(nombre, "LimitePorcentaje")) {
      LeerEntero32(nodo, "valor", p.LimitePorcentaje, fallo);
    } else if (MismoNombre(nombre, "TipoLimiteActivado")) {
      // The two type fields are read as 16-bit values, the limits as 32-bit ones.
      LeerEntero16(nodo, "valor", p.TipoLimiteActivado, fallo);
    } else if (MismoNombre(nombre, "TipoProbabilidad")) {
      // Only valor sets the order type, and the descripcion written beside it is never read back.
      LeerEntero16(nodo, "valor", p.TipoProbabilidad, fallo);
    } else if (MismoNombre(nombre, "Porcentajes")) {
      AplicarTablaPorcentajes(nodo, p.Porcentajes, fallo);
    }
  }
}

}  // namespace tanteo
