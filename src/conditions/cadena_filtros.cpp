/*
 * Builds the nine-slot filter chain: each slot gets its progress caption and a lambda that calls
 * its filter's evaluator on the settings captured by reference. Because the lambdas hold a
 * reference, the AjustesFiltros passed in must outlive the chain, and what it holds when a slot
 * runs is what that slot evaluates.
 */
#include "conditions/cadena_filtros.h"

#include "conditions/filtro_probabilidad.h"

namespace tanteo {

CadenaFiltros CadenaDeFiltros(const AjustesFiltros& filtros) {
  CadenaFiltros cadena;
  // Index 0 is empty so that caption k lines up with slot k.
  constexpr std::array<std::string_view, kFiltros + 1> kLeyendas = {
      "", "CB por RESULTADOS", "GRUPOS GENERALES", "CB por GOLES", "SUMA GOLES", "GRUPOS RESULTADOS",
      "FIGURAS RESULTADOS", "RANGOS", "CR", "PROBABILIDAD",
  };
  for (int k = 1; k <= kFiltros; ++k) cadena[k].leyenda = kLeyendas[k];
  cadena[1].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiltroCBResultados(filtros.cbResultados, e.apuestas, e.progreso);
  };
  cadena[2].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiltroGruposGenerales(filtros.gruposGenerales, e.apuestas, e.progreso);
  };
  cadena[3].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiltroCBGoles(filtros.cbGoles, e.apuestas, e.progreso);
  };
  cadena[4].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiltroSumaGoles(filtros.sumaGoles, e.apuestas, e.progreso);
  };
  cadena[5].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiltroGruposResultados(filtros.gruposResultados, e.apuestas, e.progreso);
  };
  cadena[6].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiguras(filtros.figurasResultados, e.apuestas, e.progreso);
  };
  cadena[7].evaluar = [&filtros](const EntradaFiltro& e) { return EvaluarRangos(filtros.rangos, e.apuestas, e.progreso); };
  cadena[8].evaluar = [&filtros](const EntradaFiltro& e) { return EvaluarCR(filtros.cr, e.apuestas, e.progreso); };
  // Only this slot reads the count of rows still kept and the interaction, besides the store and
  // progress every slot uses.
  cadena[9].evaluar = [&filtros](const EntradaFiltro& e) {
    return EvaluarFiltroProbabilidad(filtros.probabilidad, e.restantes, e.apuestas, e.progreso, e.interaccion);
  };
  return cadena;
}

}  // namespace tanteo
