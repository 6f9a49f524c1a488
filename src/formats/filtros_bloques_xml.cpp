// General groups, CB by goals, sum of goals and figures in the XML base file.
#include "formats/filtros_xml.h"

namespace tanteo {

namespace {

// `valores` of every count table of a block.
template <typename Tabla>
void ComponerLista(std::string_view nombre, const Tabla& tabla, int desde, ComposicionXML& xml) {
  // Writes the indices from `desde` to the table's last one as one list in `valores`; with desde
  // 1, index 0 of the table never appears in the file.
  xml.Vacio(nombre, {{"valores", ListaMarcadas(tabla, desde, static_cast<int>(tabla.size()) - 1)}});
}

// Sets to 1 each index listed in `valores` that lies between `desde` and the table's last index.
// Items outside that range are skipped with their reason in fallo, and entries not listed keep
// what they held.
template <typename Tabla>
void AplicarMarcas(const pugi::xml_node& nodo, Tabla& tabla, int desde, std::string& fallo) {
  AplicarLista(nodo, "valores", desde, static_cast<int>(tabla.size()) - 1, fallo, [&tabla](int i) { tabla[i] = 1; });
}

// Each child `nombre` of the file's block element (case-insensitive) whose block number
// is valid, handed to `aplicar` with its block.
template <typename Aplicar>
void PorBloque(const pugi::xml_node& filtro, std::string_view nombre, std::string& fallo, Aplicar aplicar) {
  // The numero of each matching child is checked before `aplicar` runs, so a block outside
  // 1..kBloquesFiltro never reaches the tables. Two children with the same number are both
  // applied.
  for (const pugi::xml_node& nodo : filtro.children()) {
    if (!MismoNombre(nodo.name(), nombre)) continue;
    if (const auto k = NumeroBloque(nodo, fallo)) aplicar(nodo, *k);
  }
}

}  // namespace

// Only participating groups are written, each as a `grupo` element numbered 1..kBloquesFiltro. A
// group that does not participate leaves no trace, so it keeps its settings when the file is read
// back.
void ComponerGruposGeneralesXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    const GrupoGeneral& grupo = filtros.gruposGenerales.Grupo(g);
    if (!grupo.Participa()) continue;
    xml.Abrir("grupo", {{"numero", std::to_string(g)}});
    // Matches are listed from 1, while the counts of home wins, draws and away losses start at 0,
    // so a count of 0 can be chosen.
    ComponerLista("partidosActivos", grupo.partidosActivos, 1, xml);
    ComponerLista("victoriaslocales", grupo.victoriaslocales, 0, xml);
    ComponerLista("empates", grupo.empates, 0, xml);
    ComponerLista("derrotaslocales", grupo.derrotaslocales, 0, xml);
    xml.Cerrar("grupo");
  }
}

void AplicarGruposGeneralesXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  PorBloque(filtro, "grupo", fallo, [&](const pugi::xml_node& nodo, int g) {
    GrupoGeneral& grupo = filtros.gruposGenerales.Grupo(g);
    // Each child is compared against all four names; children with any other name are passed over.
    for (const pugi::xml_node& hijo : nodo.children()) {
      if (MismoNombre(hijo.name(), "partidosActivos")) AplicarMarcas(hijo, grupo.partidosActivos, 1, fallo);
      if (MismoNombre(hijo.name(), "victoriaslocales")) AplicarMarcas(hijo, grupo.victoriaslocales, 0, fallo);
      if (MismoNombre(hijo.name(), "empates")) AplicarMarcas(hijo, grupo.empates, 0, fallo);
      if (MismoNombre(hijo.name(), "derrotaslocales")) AplicarMarcas(hijo, grupo.derrotaslocales, 0, fallo);
    }
  });
}

// A CB in use becomes a `cb` element whose `pronostico` joins its kEquipos cells, from team 1 on,
// with ","; the `aciertos` list follows.
void ComponerCBGolesXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  for (int k = 1; k <= kBloquesFiltro; ++k) {
    const ColumnaBaseGoles& cb = filtros.cbGoles.CB(k);
    if (!cb.EnUso()) continue;
    std::string celdas;
    for (int t = 1; t <= kEquipos; ++t) {
      if (t > 1) celdas += ',';
      celdas += cb.pronostico[t];
    }
    xml.Abrir("cb", {{"numero", std::to_string(k)}});
    xml.Vacio("pronostico", {{"valores", celdas}});
    ComponerLista("aciertos", cb.aciertos, 0, xml);
    xml.Cerrar("cb");
  }
}

void AplicarCBGolesXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  PorBloque(filtro, "cb", fallo, [&](const pugi::xml_node& nodo, int k) {
    ColumnaBaseGoles& cb = filtros.cbGoles.CB(k);
    for (const pugi::xml_node& hijo : nodo.children()) {
      if (MismoNombre(hijo.name(), "pronostico")) {
        const std::string_view lista = hijo.attribute("valores").value();
        // A blank list leaves the forecast as it was, without a failure.
        if (EnBlanco(lista, kBlancosXml)) continue;
        const auto items = ItemsLista(lista);
        // Item 1 goes to team 1 and so on. A shorter list fills only the first teams and extra
        // items are dropped, neither with a failure. Each item is cut or padded to three
        // characters, so "1" becomes "1" and two blanks.
        for (int t = 1; t <= kEquipos && t <= static_cast<int>(items.size()); ++t) cb.pronostico[t] = CeldaDeTres(items[t - 1]);
      } else if (MismoNombre(hijo.name(), "aciertos")) {
        AplicarMarcas(hijo, cb.aciertos, 0, fallo);
      }
    }
  });
}

// Written like the general groups: only participating groups, with their active matches from 1 and
// the goal sums from 0.
void ComponerSumaGolesXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    const GrupoSumaGoles& grupo = filtros.sumaGoles.Grupo(g);
    if (!grupo.Participa()) continue;
    xml.Abrir("grupo", {{"numero", std::to_string(g)}});
    ComponerLista("partidosActivos", grupo.partidosActivos, 1, xml);
    ComponerLista("sumagoles", grupo.sumagoles, 0, xml);
    xml.Cerrar("grupo");
  }
}

void AplicarSumaGolesXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  PorBloque(filtro, "grupo", fallo, [&](const pugi::xml_node& nodo, int g) {
    GrupoSumaGoles& grupo = filtros.sumaGoles.Grupo(g);
    for (const pugi::xml_node& hijo : nodo.children()) {
      if (MismoNombre(hijo.name(), "partidosActivos")) AplicarMarcas(hijo, grupo.partidosActivos, 1, fallo);
      if (MismoNombre(hijo.name(), "sumagoles")) AplicarMarcas(hijo, grupo.sumagoles, 0, fallo);
    }
  });
}

// All kFiguras values are written, joined by "," from figure 1 on, whether or not any is set.
void ComponerFigurasXML(const AjustesFiltros& filtros, ComposicionXML& xml) {
  std::string valores;
  for (int f = 1; f <= kFiguras; ++f) {
    if (f > 1) valores += ',';
    valores += std::to_string(filtros.figurasResultados.FigurasResultados[f]);
  }
  xml.Vacio("FigurasResultados", {{"valores", valores}});
}

void AplicarFigurasXML(const pugi::xml_node& filtro, AjustesFiltros& filtros, std::string& fallo) {
  for (const pugi::xml_node& nodo : filtro.children()) {
    if (!MismoNombre(nodo.name(), "FigurasResultados")) continue;
    const std::string_view lista = nodo.attribute("valores").value();
    if (EnBlanco(lista, kBlancosXml)) continue;
    const auto items = ItemsLista(lista);
    // Item i goes to figure i + 1. A value outside 0..255 is skipped with its reason in fallo, so
    // the byte cast cannot wrap, and items beyond kFiguras are dropped.
    for (int i = 0; i < kFiguras && i < static_cast<int>(items.size()); ++i) {
      if (const auto v = EnteroEnRango(items[i], 0, 255, fallo)) {
        filtros.figurasResultados.FigurasResultados[i + 1] = static_cast<std::uint8_t>(*v);
      }
    }
  }
}

}  // namespace tanteo
