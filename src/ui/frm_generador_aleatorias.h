// "GENERADOR DE APUESTAS ALEATORIAS": the requested percentages typed or loaded in the block,
// the bets drawn with the bar moving, the generated percentages beside the requested ones
// in red where they differ by more than cboDiferencia, the repeats, the two reports and the
// save of the bets.
#pragma once

#include <array>
#include <string>

#include "engine/generador_aleatorio.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "ui/pantalla_utilidad.h"
#include "utilities/generador_apuestas.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tanteo {

class BloquePorcentajesQt;

class FrmGeneradorAleatorias : public PantallaUtilidad {
  Q_OBJECT

 public:
  // `azar` is the program's generator, seeded from the clock of `plataforma` at every
  // generation; `nombreXML` is the base file name of the main window's caption, proposed
  // for the save.
  FrmGeneradorAleatorias(std::string nombreXML, GeneradorAleatorio& azar, Plataforma& plataforma,
                         Interaccion& interaccion, QWidget* parent = nullptr);

  FrmGeneradorAleatoriasLogica& Logica() { return logica_; }
  void Refrescar() override;

 private:
  std::string nombreXML_;
  GeneradorAleatorio& azar_;
  Plataforma& plataforma_;
  Interaccion& interaccion_;
  FrmGeneradorAleatoriasLogica logica_;

  BloquePorcentajesQt* bloque_ = nullptr;
  std::array<std::array<QLabel*, kSignos>, kEquipos> lblPorcentajes_{};
  QComboBox* cboDiferencia_ = nullptr;
  QLineEdit* txtApuestas_ = nullptr;
  QLabel* lblApuestasRepetidas_ = nullptr;
};

}  // namespace tanteo
