// frmAnalisisCR on the screen: the system analysed, the 500 ranges with their bets and
// share, the totals, and a bar chart of the spread. The logic is FrmAnalisisCR.
#pragma once

#include <QDialog>

#include "conditions/frm_analisis_cr.h"
#include "ui/progreso_qt.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace tanteo {

class GraficoRangosCR;

class FrmAnalisisCRQt : public QDialog {
  Q_OBJECT

 public:
  // Analyses the final bets at once (the error, if there are none, shows before the screen).
  FrmAnalisisCRQt(const FiltroCR& filtro, const AlmacenApuestas& apuestas, Interaccion& interaccion,
                  QWidget* parent = nullptr);

 private:
  void Mostrar();

  ProgresoQt progreso_{nullptr, 0, nullptr};  // the interface's turn every 5000 bets
  FrmAnalisisCR logica_;
  QComboBox* cboTipoSistema_ = nullptr;
  QListWidget* lstRangosCR_ = nullptr;
  QLabel* lblTotal_ = nullptr;
  QLabel* lblResumenApuestas_ = nullptr;
  GraficoRangosCR* grafico_ = nullptr;
  bool mostrando_ = false;
};

}  // namespace tanteo
