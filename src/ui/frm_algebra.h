// "ALGEBRA DE COMBINACIONES": two file slots, the five operations, the outcome box and the
// save of the result.
#pragma once

#include <array>

#include "engine/interaccion.h"
#include "ui/pantalla_utilidad.h"
#include "utilities/algebra_combinaciones.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;

namespace tanteo {

class FrmAlgebra : public PantallaUtilidad {
  Q_OBJECT

 public:
  FrmAlgebra(Interaccion& interaccion, QWidget* parent = nullptr);

  FrmAlgebraLogica& Logica() { return logica_; }
  void Refrescar() override;

 private:
  void Abrir(int ranura);
  void Calcular();

  Interaccion& interaccion_;
  FrmAlgebraLogica logica_;

  std::array<QToolButton*, 2> cmdAbrir_{};
  std::array<QToolButton*, 2> cmdBorrar_{};
  std::array<QLineEdit*, 2> txtFichero_{};
  std::array<QLabel*, 2> lblApuestas_{};
  std::array<QLineEdit*, 2> txtSignosCombinacion_{};
  std::array<QRadioButton*, kOperacionesAlgebra> optOpcion_{};
  QComboBox* cboTipoOrdenacion_ = nullptr;
  QPlainTextEdit* txtVentanaResultados_ = nullptr;
};

}  // namespace tanteo
