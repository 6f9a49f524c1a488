/*
 * Edits one group of results per page. The label flags, indexed from 1, are the working copy of
 * the page's pronosticosPartido: EscribirPagina stores them and RellenarPagina reloads them as
 * PantallaBloques changes page. Clicks flip single labels, whole matches or a result column, each
 * marking the filter active, while PulsarPorcentajes sets labels by the probability ranks that
 * ResultadosPorProbabilidad computes.
 */
#include "conditions/frm_filtro_gruposresultados.h"

#include <algorithm>

#include "conditions/fuente_porcentajes_servicio.h"
#include "conditions/quicksort.h"
#include "engine/texto_numeros.h"

namespace tanteo {

FrmFiltroGRUPOSRESULTADOS::FrmFiltroGRUPOSRESULTADOS(AjustesFiltros& filtros, ListaFiltros& lista)
    : PantallaBloques(lista, FilaFiltro::GruposResultados, filtros.BloqueGruposResultados, 1),
      filtro_(filtros.gruposResultados) {
  Cargar();
}

void FrmFiltroGRUPOSRESULTADOS::PulsarResultado(int partido, int resultado) {
  etiqueta_[partido][resultado] = !etiqueta_[partido][resultado];
  ActivarFiltro();
}

void FrmFiltroGRUPOSRESULTADOS::PulsarTodosPartido(int indice) {
  // indice is zero-based; fill also sets entry 0 of the match, which EscribirPagina never reads.
  etiqueta_[indice + 1].fill(true);
  ActivarFiltro();
}

void FrmFiltroGRUPOSRESULTADOS::PulsarNingunoPartido(int indice) {
  etiqueta_[indice + 1].fill(false);
  ActivarFiltro();
}

void FrmFiltroGRUPOSRESULTADOS::PulsarColumna(int indice) {
  const int r = indice + 1;
  // Match 1 decides the direction: if result 3 is selected in match 1, index 2 clears result 3 in
  // all six matches, whatever they held.
  const bool seleccionar = !etiqueta_[1][r];
  for (int m = 1; m <= kPartidos; ++m) etiqueta_[m][r] = seleccionar;
  ActivarFiltro();
}

void FrmFiltroGRUPOSRESULTADOS::PulsarTituloGRUPO() {
  // Clears the screen and the stored group together, without marking the filter active.
  for (auto& partido : etiqueta_) partido.fill(false);
  for (auto& partido : Grupo().pronosticosPartido) partido.fill(0);
}

std::string FrmFiltroGRUPOSRESULTADOS::txtAciertos() const { return TextoAciertos(filtro_.Grupo(Pagina()).aciertos); }

void FrmFiltroGRUPOSRESULTADOS::PulsarModificar(DialogoAciertos& dialogo) {
  // The labels stay as they are on the screen: modify writes back only the counts.
  ModificarAciertos(Grupo().aciertos, kPartidos, "ACIERTOS EN GRUPO" + std::to_string(Pagina()), dialogo);
}

void FrmFiltroGRUPOSRESULTADOS::PulsarPorcentajes(int partido, DialogoAciertos& dialogo,
                                                  FuentePorcentajesServicio& fuente, std::string_view jornada,
                                                  std::string_view temporada) {
  // Cleared first so a dialog closed without a choice returns at the check below instead of
  // reusing the previous ranks.
  rangos_.fill(0);
  FrmAciertosPorcentajes frm(rangos_, jornada, temporada);
  frm.lblTitulo = partido == 0 ? std::string(kTituloTodos) : std::string(kTituloPartido) + std::to_string(partido);
  dialogo.Mostrar(frm);
  bool alguno = false;
  for (int k = 0; k < FrmAciertosPorcentajes::kRangos; ++k) alguno = alguno || rangos_[k] == 1;
  if (!alguno) return;
  constexpr TipoPorcentajes kFuentes[] = {TipoPorcentajes::AnalisisEstadisto, TipoPorcentajes::JugadosEstadisto,
                                          TipoPorcentajes::LAE};
  // The dialog's source index is clamped to 0..2, so an out-of-range value falls to the nearest of
  // the three sources.
  fuente.RellenarPorcentajes(kFuentes[std::clamp<int>(frm.IDcboPorcentaje, 0, 2)], porcentajes_);
  const int desde = partido == 0 ? 1 : partido;
  const int hasta = partido == 0 ? kPartidos : partido;
  for (int m = desde; m <= hasta; ++m) {
    etiqueta_[m].fill(false);
    const std::array<int, kResultados> orden = ResultadosPorProbabilidad(porcentajes_, m);
    for (int k = 0; k < FrmAciertosPorcentajes::kRangos; ++k) {
      // Rank k picks the result in position k of the descending order: ranks 0 and 1 select the
      // two likeliest results, every other label of the match cleared.
      if (rangos_[k] == 1) etiqueta_[m][orden[k]] = true;
    }
  }
}

void FrmFiltroGRUPOSRESULTADOS::EscribirPagina() {
  GrupoResultados& g = Grupo();
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) g.pronosticosPartido[m][r] = etiqueta_[m][r] ? 1 : 0;
  }
}

void FrmFiltroGRUPOSRESULTADOS::RellenarPagina() {
  const GrupoResultados& g = Grupo();
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) etiqueta_[m][r] = g.pronosticosPartido[m][r] == 1;
  }
}

std::optional<std::string> FrmFiltroGRUPOSRESULTADOS::ErrorBloque(int bloque) const {
  const GrupoResultados& g = filtro_.Grupo(bloque);
  const std::string prefijo = "ERROR en GRUPO" + std::to_string(bloque);
  // Labels without counts and counts without labels are both refused; a group with neither passes.
  if (g.TieneResultados() && !g.EnUso()) return prefijo + " : Debe rellenar al menos un acierto en el grupo";
  if (g.EnUso() && !g.TieneResultados()) return prefijo + " : No ha rellenado ningún resultado en ningún partido";
  return std::nullopt;
}

std::array<int, kResultados> ResultadosPorProbabilidad(const BloquePorcentajes& porcentajes, int partido) {
  const auto caja = [&](int equipo, int signo) { return LeerReal(porcentajes(equipo, signo)).value_or(0.0); };
  std::array<double, kResultados> probabilidad{};
  std::array<std::uint32_t, kResultados> resultado{};
  for (int r = 1; r <= kResultados; ++r) {
    // Team 2m-1 is home and 2m away: home box 50 and away box 40 give 50 x 40 / 100 = 20 for that
    // result.
    probabilidad[r - 1] = caja(2 * partido - 1, SignoLocal(r)) * caja(2 * partido, SignoVisitante(r)) / 100;
    resultado[r - 1] = static_cast<std::uint32_t>(r);
  }
  OrdenarQuicksort(probabilidad, resultado, SentidoOrden::Descendente);
  std::array<int, kResultados> orden{};
  for (int k = 0; k < kResultados; ++k) orden[k] = static_cast<int>(resultado[k]);
  return orden;
}

}  // namespace tanteo
