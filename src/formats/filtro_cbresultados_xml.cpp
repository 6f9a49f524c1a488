// CB by results in the XML base file: each CB with some allowed hit count, its six forecast
// cells and the allowed counts.
#include "formats/filtros_xml.h"

namespace tanteo {

// Only CBs in use are written. Each becomes a cb element with its number, a pronostico holding its
// six forecast cells joined by commas in match order, and the allowed hit counts from 0 to
// kMaxAciertosCB.
void ComponerCBResultadosXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  for (int k = 1; k <= kBloquesFiltro; ++k) {
    const ColumnaBaseResultados& cb = filtros.cbResultados.CB(k);
    if (!cb.EnUso()) continue;
    std::string celdas;
    for (int m = 1; m <= kPartidos; ++m) {
      if (m > 1) celdas += ',';
      celdas += cb.pronostico[m];
    }
    const std::string numero = std::to_string(k);
    xml.Abrir("cb", {{"numero", numero}});
    xml.Vacio("pronostico", {{"valores", celdas}});
    xml.Vacio("aciertos", {{"valores", ListaMarcadas(cb.aciertos, 0, kMaxAciertosCB)}});
    xml.Cerrar("cb");
  }
}

void AplicarCBResultadosXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  for (const pugi::xml_node& nodo : filtro.children()) {
    if (!MismoNombre(nodo.name(), "cb")) continue;
    // A cb whose number NumeroBloque does not accept is skipped whole, with fallo handed to that
    // call.
    const auto k = NumeroBloque(nodo, fallo);
    if (!k) continue;
    ColumnaBaseResultados& cb = filtros.cbResultados.CB(*k);
    for (const pugi::xml_node& hijo : nodo.children()) {
      if (MismoNombre(hijo.name(), "pronostico")) {
        const std::string_view lista = hijo.attribute("valores").value();
        // A blank list leaves the stored forecast as it was. Items beyond six are ignored, and a
        // shorter list changes only the first matches.
        if (EnBlanco(lista, kBlancosXml)) continue;
        const auto items = ItemsLista(lista);
        for (int m = 1; m <= kPartidos && m <= static_cast<int>(items.size()); ++m) {
          cb.pronostico[m] = CeldaDeTres(items[m - 1]);
        }
      } else if (MismoNombre(hijo.name(), "aciertos")) {
        // Counts are only ever marked, never cleared, so they add to the marks the CB already has.
        AplicarLista(hijo, "valores", 0, kMaxAciertosCB, fallo, [&cb](int h) { cb.aciertos[h] = 1; });
      }
    }
  }
}

}  // namespace tanteo
