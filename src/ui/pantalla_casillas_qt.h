// The two group screens with membership check boxes on the screen (frmFiltroGRUPOS,
// frmFiltroSUMAGOLES): a box per group and match or team, the group title buttons. The
// logic is PantallaCasillas.
#pragma once

#include <vector>

#include "conditions/pantalla_casillas.h"
#include "ui/pantalla_bloques_qt.h"

class QCheckBox;

namespace tanteo {

class PantallaCasillasQt : public PantallaBloquesQt {
  Q_OBJECT

 protected:
  PantallaCasillasQt(PantallaCasillas& logica, Interaccion& interaccion, const QString& nombre, const QString& titulo,
                     QWidget* parent);

  // Builds the screen: `casillas` boxes per column (6 matches or 12 teams), then `filas`.
  void ConstruirCasillas(const std::array<std::string, kEquipos>& equipos, int casillas, int anchoColumna,
                         std::vector<FilaAciertos> filas);
  void RefrescarCeldas() override;

 private:
  PantallaCasillas& logica_;
  std::vector<std::vector<QCheckBox*>> chkGRU_;  // [columna][casilla], index 0 unused
};

}  // namespace tanteo
