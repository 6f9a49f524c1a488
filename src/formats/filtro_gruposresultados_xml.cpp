// Groups of results in the XML base file: each group with some allowed hit count, the
// selected results of each of the six matches and the allowed counts.
#include "formats/filtros_xml.h"

namespace tanteo {

// Only groups in use are written. Each is a grupo element with one pronosticosPartido per match,
// numbered 1 to kPartidos and listing results 1 to kResultados, plus the allowed hit counts from 0
// to kPartidos.
void ComponerGruposResultadosXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    const GrupoResultados& grupo = filtros.gruposResultados.Grupo(g);
    if (!grupo.EnUso()) continue;
    xml.Abrir("grupo", {{"numero", std::to_string(g)}});
    for (int m = 1; m <= kPartidos; ++m) {
      xml.Vacio("pronosticosPartido",
                {{"numero", std::to_string(m)}, {"valores", ListaMarcadas(grupo.pronosticosPartido[m], 1, kResultados)}});
    }
    xml.Vacio("aciertos", {{"valores", ListaMarcadas(grupo.aciertos, 0, kPartidos)}});
    xml.Cerrar("grupo");
  }
}

void AplicarGruposResultadosXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  for (const pugi::xml_node& nodo : filtro.children()) {
    if (!MismoNombre(nodo.name(), "grupo")) continue;
    const auto g = NumeroBloque(nodo, fallo);
    if (!g) continue;
    GrupoResultados& grupo = filtros.gruposResultados.Grupo(*g);
    for (const pugi::xml_node& hijo : nodo.children()) {
      if (MismoNombre(hijo.name(), "pronosticosPartido")) {
        // A match number outside 1..kPartidos drops that element, and its results are not applied.
        const auto m = EnteroEnRango(hijo.attribute("numero").value(), 1, kPartidos, fallo);
        if (!m) continue;
        // Matches are numbered from 1, so the number read indexes pronosticosPartido directly.
        auto& partido = grupo.pronosticosPartido[static_cast<std::size_t>(*m)];
        AplicarLista(hijo, "valores", 1, kResultados, fallo, [&partido](int r) { partido[r] = 1; });
      } else if (MismoNombre(hijo.name(), "aciertos")) {
        // Hit counts run from 0 to kPartidos, from no match right up to all six. Like the results,
        // they are only marked, so earlier marks in the group stay.
        AplicarLista(hijo, "valores", 0, kPartidos, fallo, [&grupo](int h) { grupo.aciertos[h] = 1; });
      }
    }
  }
}

}  // namespace tanteo
