// A percentage block on the screen: the row labels "1." .. "12.", optionally the team
// names, the four boxes of each team with the decimal key filter and their text selected on
// focus, the column header, the type list and "Guardar Porcentajes". The logic is
// BloqueConTipos; the screen that owns it decides what choosing a type and saving do.
#pragma once

#include <QGroupBox>
#include <array>
#include <functional>
#include <string>

#include "conditions/bloque_pantalla.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

namespace tanteo {

class BloquePorcentajesQt : public QGroupBox {
  Q_OBJECT

 public:
  // `sufijo` follows the boxes' names ("" or "_A" / "_R"; its letter alone follows the type
  // list's and the save button's); `equipos` are shown beside
  // the rows when given. `elegir` runs on a click on the type list, `guardar` on the save
  // button; then the boxes show the block again.
  BloquePorcentajesQt(BloqueConTipos& logica, const QString& titulo, const QString& sufijo,
                      const std::array<std::string, kEquipos>* equipos, std::function<void(int)> elegir,
                      std::function<void()> guardar, QWidget* padre);

  // Every box and the type list as the logic holds them.
  void Refrescar();
  // The grid of the rows (team t on row t), for controls the screen lines up beside them,
  // from column ColumnaLibre() on.
  QGridLayout* Rejilla() const { return rejilla_; }
  int ColumnaLibre() const { return 6; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  BloqueConTipos& logica_;
  QGridLayout* rejilla_ = nullptr;
  QComboBox* cboTipo_ = nullptr;
  std::array<std::array<QLineEdit*, kSignos>, kEquipos + 1> cajas_{};  // [equipo][signo]
};

// cboGanadora_0 .. cboGanadora_11 ("0", "1", "2", "M") under the header "R", beside the
// rows of `bloque`, kept in `columna`, and under them cmdCalcularColumnaGanadora ("?",
// tool tip `ayuda`), which is returned for the screen to connect.
QPushButton* CrearColumnaGanadora(ColumnaGanadoraPantalla& columna, BloquePorcentajesQt& bloque, const QString& ayuda);

}  // namespace tanteo
