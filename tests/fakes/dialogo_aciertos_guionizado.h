// Shows the hits dialog as a player would: records what it shows, then clicks as told and
// leaves through cmdVolver.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "conditions/frm_aciertos.h"

namespace tanteo::pruebas {

class DialogoAciertosGuionizado : public DialogoAciertos {
 public:
  std::function<void(FrmAciertos&)> pulsaciones = [](FrmAciertos&) {};
  std::string titulo;
  int maximo = -1;
  bool mostrar31 = false;
  bool mostrar32a36 = false;
  std::vector<bool> oscuras;  // labels 0..36 as shown

  void Mostrar(FrmAciertos& frm) override {
    frm.Activar();
    titulo = frm.lblTitulo;
    maximo = frm.MaximoAcierto;
    mostrar31 = frm.Mostrar31aciertos;
    mostrar32a36 = frm.Mostrar32a36aciertos;
    oscuras.clear();
    for (int k = 0; k < kEtiquetasAciertos; ++k) oscuras.push_back(frm.lblAciertos(k).Oscura());
    pulsaciones(frm);
    frm.PulsarVolver();
  }
  void Mostrar(FrmAciertosPorcentajes&) override { ADD_FAILURE() << "diálogo equivocado"; }

  // The labels shown selected, as counts.
  std::vector<int> Seleccionadas() const {
    std::vector<int> v;
    for (int k = 0; k < static_cast<int>(oscuras.size()); ++k) {
      if (oscuras[k]) v.push_back(k);
    }
    return v;
  }
};

}  // namespace tanteo::pruebas
