// frmFiltroCR on the screen: the played and the real percentage blocks, the winning column,
// the 500 coefficient ranges, the coefficient of one column and the way into the CR
// analysis. The logic is FrmFiltroCR.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_cr.h"
#include "ui/pantalla_filtro_qt.h"

class QListWidget;

namespace tanteo {

class BloquePorcentajesQt;

class FrmFiltroCRQt : public PantallaFiltroQt {
  Q_OBJECT

 public:
  // `apuestas` and `apuestasReduccion` (the main window's count after the reduction) tell
  // whether there is anything to analyse.
  FrmFiltroCRQt(FiltroCR& filtro, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                const AlmacenApuestas& apuestas, const std::string& apuestasReduccion, Interaccion& interaccion,
                FuentePorcentajesServicio& servicio, QWidget* parent = nullptr);

 protected:
  void PulsarVolver() override;
  void Refrescar() override;

 private:
  FrmFiltroCR logica_;
  const FiltroCR& filtro_;
  const AlmacenApuestas& apuestas_;
  const std::string& apuestasReduccion_;
  Interaccion& interaccion_;
  BloquePorcentajesQt* apostados_ = nullptr;
  BloquePorcentajesQt* reales_ = nullptr;
  QListWidget* lstCR_ = nullptr;
  bool refrescando_ = false;
};

}  // namespace tanteo
