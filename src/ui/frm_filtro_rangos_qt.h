// frmFiltroRANGOS on the screen: the percentage block with the winning column beside it,
// the money boxes, the list of the 101 ranges with the prize of each, and the figures of
// one column. The logic is FrmFiltroRANGOS.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_rangos.h"
#include "ui/pantalla_filtro_qt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tanteo {

class BloquePorcentajesQt;

class FrmFiltroRANGOSQt : public PantallaFiltroQt {
  Q_OBJECT

 public:
  FrmFiltroRANGOSQt(FiltroRangos& filtro, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                    Interaccion& interaccion, FuentePorcentajesServicio& servicio, QWidget* parent = nullptr);

 protected:
  void PulsarVolver() override;
  void Refrescar() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearImportes();
  QWidget* CrearRangos();

  FrmFiltroRANGOS logica_;
  BloquePorcentajesQt* bloque_ = nullptr;
  QLineEdit* txtRecaudacion_ = nullptr;
  QLineEdit* txtDestinado6_ = nullptr;
  QLineEdit* txtDestinado5_ = nullptr;
  QComboBox* cboTipoCalculoAcertantes_ = nullptr;
  QListWidget* lstRangos_ = nullptr;
  QLabel* lblNumeroRangos_ = nullptr;
  bool refrescando_ = false;
};

}  // namespace tanteo
