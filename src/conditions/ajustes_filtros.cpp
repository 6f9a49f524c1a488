/*
 * Resets a combination's filters and reduction settings, and builds the block-count text of a
 * block-filter row from the filter its key names.
 */
#include "conditions/ajustes_filtros.h"

namespace tanteo {

void InicializarFiltros(AjustesFiltros& filtros, Reduccion& reduccion) {
  filtros = AjustesFiltros{};
  reduccion = Reduccion{};
}

std::string TextoBloquesActivos(const AjustesFiltros& filtros, std::string_view clave) {
  int enUso = 0;
  if (clave == "CB RESULTADOS") {
    enUso = filtros.cbResultados.BloquesEnUso();
  } else if (clave == "GRUPOS GENERALES") {
    enUso = filtros.gruposGenerales.BloquesEnUso();
  } else if (clave == "CB GOLES") {
    enUso = filtros.cbGoles.BloquesEnUso();
  } else if (clave == "SUMAS GOLES") {
    enUso = filtros.sumaGoles.BloquesEnUso();
  } else if (clave != "GRUPOS RESULTADOS") {  // groups of results keep no settings yet
    return "";
  }
  return std::to_string(enUso) + " de " + std::to_string(kBloquesFiltro);
}

}  // namespace tanteo
