// "VISUALIZAR ARCHIVO DE APUESTAS": a bets file read and shown one ticket of six columns at
// a time, with the four navigation pictures and the go-to box.
#pragma once

#include <array>

#include "engine/interaccion.h"
#include "ui/pantalla_utilidad.h"
#include "utilities/visualizar_archivo.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace tanteo {

class FrmVisualizar : public PantallaUtilidad {
  Q_OBJECT

 public:
  FrmVisualizar(Interaccion& interaccion, QWidget* parent = nullptr);

  void Refrescar() override;

 private:
  Interaccion& interaccion_;
  FrmVisualizarLogica logica_;
  bool leyendo_ = false;

  QToolButton* cmdDesdeFichero_ = nullptr;
  QLineEdit* txtFicheroASCII_ = nullptr;
  QLabel* lblApuCargadas_ = nullptr;
  std::array<QLabel*, kColumnasBoleto * 12> lblColumna_{};
  QLabel* lblNumeroBoleto_ = nullptr;
  QWidget* imgPrimero_ = nullptr;
  QWidget* imgRetroceder_ = nullptr;
  QWidget* imgAvanzar_ = nullptr;
  QWidget* imgUltimo_ = nullptr;
  QLineEdit* txtIrBoleto_ = nullptr;
  QWidget* imgVolver_ = nullptr;
};

}  // namespace tanteo
