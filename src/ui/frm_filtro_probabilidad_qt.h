// frmFiltroPROBABILIDAD on the screen: the percentages block beside the limits (positions
// or percentage), the order, activation and the checked close. The logic is
// FrmFiltroPROBABILIDAD.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_probabilidad.h"
#include "ui/pantalla_filtro_qt.h"

class QComboBox;
class QLabel;
class QRadioButton;

namespace tanteo {

class BloquePorcentajesQt;
class FuentePorcentajesServicio;

class FrmFiltroPROBABILIDADQt : public PantallaFiltroQt {
  Q_OBJECT

 public:
  // `lblApuIniciales`: the main window's count of bets of the base, for the positions'
  // tool tip; the service-based types come from `fuente`.
  FrmFiltroPROBABILIDADQt(FiltroProbabilidad& filtro, ListaFiltros& lista,
                          const std::array<std::string, kEquipos>& equipos, const std::string& lblApuIniciales,
                          Interaccion& interaccion, FuentePorcentajesServicio& fuente, QWidget* parent = nullptr);

 protected:
  void PulsarVolver() override;
  void Refrescar() override;
  void showEvent(QShowEvent* evento) override;

 private:
  // The two position boxes sit in the blanks of the "De ... a ... + probables" caption.
  void ColocarLimites();

  FrmFiltroPROBABILIDAD logica_;
  Interaccion& interaccion_;
  FuentePorcentajesServicio& fuente_;
  BloquePorcentajesQt* bloque_ = nullptr;
  std::array<QRadioButton*, 2> optTipoLimite_{};
  QLabel* lblIntervaloApuestas_ = nullptr;
  QLabel* lblEntreLimites_ = nullptr;
  QLineEdit* txtLimiteApuestasMINIMO_ = nullptr;
  QLineEdit* txtLimiteApuestasMAXIMO_ = nullptr;
  QComboBox* cboLimitePorcentaje_ = nullptr;
  QComboBox* cboTipoOrdenacion_ = nullptr;
};

}  // namespace tanteo
