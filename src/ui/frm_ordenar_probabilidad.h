// "UTILIDAD ORDENAR FICHERO POR PROBABILIDAD": a bets file loaded, a percentages table typed,
// loaded or fetched into the block, and the bets between two positions of the file's
// probability order saved as a TTO file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/interaccion.h"
#include "engine/vocabulario.h"
#include "ui/pantalla_utilidad.h"
#include "utilities/ordenar_probabilidad.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace tanteo {

class BloquePorcentajesQt;
class FuentePorcentajesServicio;

class FrmOrdenarProbabilidad : public PantallaUtilidad {
  Q_OBJECT

 public:
  // `equipos` are the main window's team names (the rows' tool tips); `nombreXML` is the
  // base file name of its caption, proposed for the save; `tipoProbabilidad` is the
  // combination's order of the probability filter, which a calculation sets; `fuente`
  // fills the block for the service's types of percentages.
  FrmOrdenarProbabilidad(const std::array<std::string, kEquipos>& equipos, std::string nombreXML,
                         std::int16_t& tipoProbabilidad, FuentePorcentajesServicio& fuente, Interaccion& interaccion,
                         QWidget* parent = nullptr);

  FrmOrdenarProbabilidadLogica& Logica() { return logica_; }
  void Refrescar() override;

 private:
  std::string nombreXML_;
  std::int16_t& tipoProbabilidad_;
  FuentePorcentajesServicio& fuente_;
  Interaccion& interaccion_;
  FrmOrdenarProbabilidadLogica logica_;

  QLineEdit* txtFicheroASCII_ = nullptr;
  QLabel* lblApuCargadas_ = nullptr;
  QComboBox* cboTipoOrdenacion_ = nullptr;
  QLineEdit* txtNumeroInicial_ = nullptr;
  QLineEdit* txtNumeroFinal_ = nullptr;
  QComboBox* cboTipoPorcentajes_ = nullptr;
  BloquePorcentajesQt* bloque_ = nullptr;
};

}  // namespace tanteo
