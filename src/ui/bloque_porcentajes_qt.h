// The percentages block on a screen: twelve rows, one per team, with the row label, the
// team (a read-only name box txtPartido_i, or the row label lblPartido_i carrying the name as
// its tool tip), the four boxes txtPorcentajes1_i .. txtPorcentajes4_i under the column
// header, and below them cboTipoPorcentajes and cmdGuardarPorcentajes. A second block on
// the same screen takes a side letter: txtPorcentajes1_A_i, cboTipoPorcentajesA...
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/porcentajes_bloque.h"

class QComboBox;
class QLineEdit;

namespace tanteo {

class BloquePorcentajesQt : public QWidget {
  Q_OBJECT

 public:
  enum class Equipos { Cajas, EtiquetasConAyuda };

  // `tipos`: the items of the type list; none leaves out the list and the save button.
  // `filtrarTeclas`: the boxes take the decimal key filter.
  BloquePorcentajesQt(Equipos equipos, const std::array<std::string, kEquipos>& nombres,
                      const std::vector<std::string_view>& tipos, bool filtrarTeclas, const QString& lado,
                      QWidget* parent);

  // The boxes show the block (typing is reported, not echoed back).
  void Mostrar(const BloquePorcentajes& bloque);
  void PonerTipo(int indice);
  QLineEdit* Caja(int equipo, int signo) const { return cajas_[equipo - 1][signo]; }

 signals:
  void porcentajeEditado(int equipo, int signo, const QString& texto);
  void tipoElegido(int indice);
  void guardarPulsado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::array<std::array<QLineEdit*, kSignos>, kEquipos> cajas_{};
  QComboBox* cboTipoPorcentajes_ = nullptr;
};

}  // namespace tanteo
