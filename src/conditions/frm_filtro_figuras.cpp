/*
 * Mirrors the eleven stored figures in check boxes; the constructor and clicks both go through
 * PonerFigura, and Descargar writes each box back as 1 or 0.
 */
#include "conditions/frm_filtro_figuras.h"

namespace tanteo {

FrmFiltroFIGURASRESULTADOS::FrmFiltroFIGURASRESULTADOS(AjustesFiltros& filtros, ListaFiltros& lista)
    : PantallaFiltro(lista, FilaFiltro::Figuras), filtro_(filtros.figurasResultados) {
  for (int k = 1; k <= kFiguras; ++k) PonerFigura(k, filtro_.FigurasResultados[k] != 0);
}

void FrmFiltroFIGURASRESULTADOS::PonerFigura(int figura, bool valor) {
  // A figure stored as 0 meets a cleared box and returns here, so on load only accepted figures
  // activate.
  if (chk_[figura] == valor) return;
  chk_[figura] = valor;
  ActivarFiltro();
}

void FrmFiltroFIGURASRESULTADOS::PulsarFigura(int figura) { PonerFigura(figura, !chk_[figura]); }

void FrmFiltroFIGURASRESULTADOS::Descargar() {
  for (int k = 1; k <= kFiguras; ++k) filtro_.FigurasResultados[k] = chk_[k] ? 1 : 0;
}

}  // namespace tanteo
