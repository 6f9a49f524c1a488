// The two column-base screens on the screen (frmFiltroCBRES, frmFiltroCBGOLES): a drop-down
// list per block and cell, "---" standing out from the chosen cells, the focus of a list
// activating the filter. The logic is PantallaColumnasBase.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "conditions/pantalla_columnas_base.h"
#include "ui/pantalla_bloques_qt.h"

class QComboBox;

namespace tanteo {

class PantallaColumnasBaseQt : public PantallaBloquesQt {
  Q_OBJECT

 protected:
  PantallaColumnasBaseQt(PantallaColumnasBase& logica, Interaccion& interaccion, const QString& nombre,
                         const QString& titulo, QWidget* parent);

  // Builds the screen: `celdas` lists per column (6 matches or 12 teams) with `elementos`.
  void ConstruirColumnas(const std::array<std::string, kEquipos>& equipos, int celdas,
                         std::span<const std::string_view> elementos, int anchoColumna);
  void RefrescarCeldas() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  PantallaColumnasBase& logica_;
  std::vector<std::vector<QComboBox*>> cboCB_;  // [columna 1..4][celda 1..], index 0 unused
};

}  // namespace tanteo
