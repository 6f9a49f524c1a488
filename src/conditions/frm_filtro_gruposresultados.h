// The logic of the groups-of-results screen (frmFiltroGRUPOSRESULTADOS): one group per page,
// its 96 result labels (the selected look is the selection), the accepted counts, and the
// picking of results by probability rank from the percentage boxes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conditions/ajustes_filtros.h"
#include "conditions/pantalla_filtro.h"
#include "conditions/porcentajes_bloque.h"

namespace tanteo {

class FuentePorcentajesServicio;

class FrmFiltroGRUPOSRESULTADOS : public PantallaBloques {
 public:
  static constexpr std::string_view kTitulo = "Filtro Grupos de RESULTADOS";
  static constexpr std::string_view kTituloAciertos = "Partidos acertados en el grupo : ";
  static constexpr std::string_view kTituloTodos = "DE MAS A MENOS PROBABLES EN TODOS";
  static constexpr std::string_view kTituloPartido = "DE MAS A MENOS PROBABLES EN P";

  // Loads the group of BloqueGruposResultados; every percentage box "0".
  FrmFiltroGRUPOSRESULTADOS(AjustesFiltros& filtros, ListaFiltros& lista);

  // lblPartido<partido>(resultado - 1): whether it has the selected look.
  bool Seleccionada(int partido, int resultado) const { return etiqueta_[partido][resultado]; }
  // A click toggles the label and activates the filter.
  void PulsarResultado(int partido, int resultado);
  // imgALLPartido(n) / imgINIPartido(n), n = 0..5: every label of match n+1 selected / not.
  void PulsarTodosPartido(int indice);
  void PulsarNingunoPartido(int indice);
  // imgALLColumna(k), k = 0..15: result k+1 selected in all six matches when match 1 does
  // not have it selected, otherwise unselected in all six.
  void PulsarColumna(int indice);

  // cmdTituloGRUPO: "GRUPO" + the group; clicking clears the labels and the group's results.
  std::string cmdTituloGRUPO() const { return "GRUPO" + std::to_string(Pagina()); }
  void PulsarTituloGRUPO();
  // txtAciertos and cmdModificar ("ACIERTOS EN GRUPO" + g, counts 0..6).
  std::string txtAciertos() const;
  void PulsarModificar(DialogoAciertos& dialogo);

  // The 48 percentage boxes, which take any text.
  const BloquePorcentajes& Porcentajes() const { return porcentajes_; }
  void EscribirPorcentaje(int equipo, int signo, std::string texto) { porcentajes_(equipo, signo) = std::move(texto); }
  // imgPorcentajesTODOS (partido 0) or imgPorcentajes(partido - 1): the ranks dialog, then,
  // when a rank was chosen, the boxes from the chosen source and the labels of the match(es)
  // set to the chosen ranks of their results by descending probability. No activation and
  // no write-back until the next one.
  void PulsarPorcentajes(int partido, DialogoAciertos& dialogo, FuentePorcentajesServicio& fuente,
                         std::string_view jornada, std::string_view temporada);

 protected:
  void EscribirPagina() override;
  void RellenarPagina() override;
  std::optional<std::string> ErrorBloque(int bloque) const override;

 private:
  GrupoResultados& Grupo() { return filtro_.Grupo(Pagina()); }

  FiltroGruposResultados& filtro_;
  // [partido 1..6][resultado 1..16]: the label has the selected look.
  std::array<std::array<bool, kResultados + 1>, kPartidos + 1> etiqueta_{};
  BloquePorcentajes porcentajes_;
  SeleccionAciertos rangos_{};
};

// The sixteen results of a match ranked by descending probability with the program's
// quicksort (entering in result order 1..16): entry k - 1 is the result at rank k. The
// probability of result (h, a) is box(2m-1, h) x box(2m, a) / 100, a box that is not a
// number counting 0.
std::array<int, kResultados> ResultadosPorProbabilidad(const BloquePorcentajes& porcentajes, int partido);

}  // namespace tanteo
