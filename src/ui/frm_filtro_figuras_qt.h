// frmFiltroFIGURASRESULTADOS on the screen: under "FIGURAS POSIBLES" the eleven figures
// numbered "1.".."11.", each with its check box chkFigura_k and caption lblTipoFigura. The
// logic is FrmFiltroFIGURASRESULTADOS.
#pragma once

#include <array>

#include "conditions/frm_filtro_figuras.h"
#include "ui/pantalla_filtro_qt.h"

class QCheckBox;

namespace tanteo {

class FrmFiltroFIGURASRESULTADOSQt : public PantallaFiltroQt {
  Q_OBJECT

 public:
  FrmFiltroFIGURASRESULTADOSQt(AjustesFiltros& filtros, ListaFiltros& lista, QWidget* parent = nullptr);

  // Every unload (imgVolver, the frame, the program) stores the boxes first.
  void done(int resultado) override;

 protected:
  void PulsarVolver() override { Salir(); }
  void Refrescar() override;

 private:
  FrmFiltroFIGURASRESULTADOS logica_;
  std::array<QCheckBox*, kFiguras + 1> chkFigura_{};
  bool refrescando_ = false;
};

}  // namespace tanteo
