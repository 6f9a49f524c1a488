// Under the CR analysis list: the bets of each coefficient range as a bar, from 0,0 up to a
// little past the highest range that holds bets, with the selected ranges in gold, so the
// spread and the share kept are seen at a glance.
#pragma once

#include <QWidget>

#include "conditions/frm_analisis_cr.h"

namespace tanteo {

class GraficoRangosCR : public QWidget {
  Q_OBJECT

 public:
  explicit GraficoRangosCR(const FrmAnalisisCR& logica, QWidget* padre = nullptr);

  // The ranges drawn: 0 .. Tope() - 1.
  int Tope() const;
  // Where the bar of `rango` is drawn; empty when it holds no bets or lies past Tope().
  QRect Barra(int rango) const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  QRect Zona() const;

  const FrmAnalisisCR& logica_;
};

}  // namespace tanteo
