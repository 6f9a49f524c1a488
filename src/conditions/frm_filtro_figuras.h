// The logic of the figures screen (frmFiltroFIGURASRESULTADOS): eleven check boxes, one per
// figure; no blocks, no pages.
#pragma once

#include <array>
#include <string_view>

#include "conditions/ajustes_filtros.h"
#include "conditions/pantalla_filtro.h"

namespace tanteo {

class FrmFiltroFIGURASRESULTADOS : public PantallaFiltro {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Figuras de RESULTADOS";

  // On load the activation picture follows row 5, then each box takes its figure's value;
  // a box that changes value reports it as a click, so any accepted figure activates.
  FrmFiltroFIGURASRESULTADOS(AjustesFiltros& filtros, ListaFiltros& lista);

  // chkFigura(k), figure 1..11.
  bool chkFigura(int figura) const { return chk_[figura]; }
  // A click toggles the box and activates the filter.
  void PulsarFigura(int figura);
  // Any unload, by imgVolver or otherwise, first stores the boxes into the figures.
  void Descargar();

 private:
  void PonerFigura(int figura, bool valor);

  FiltroFigurasResultados& filtro_;
  std::array<bool, kFiguras + 1> chk_{};
};

}  // namespace tanteo
