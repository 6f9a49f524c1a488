/*
 * Builds the figures filter screen: a centred grid of kFiguras rows, each holding a number label,
 * a check box and a monospace caption. A click toggles that figure in logica_, and Refrescar then
 * re-reads every box from it. The done override stores the boxes through logica_.Descargar before
 * the dialog closes.
 */
#include "ui/frm_filtro_figuras_qt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroFIGURASRESULTADOSQt::FrmFiltroFIGURASRESULTADOSQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                                           QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmFiltroFIGURASRESULTADOS"), Q(FrmFiltroFIGURASRESULTADOS::kTitulo),
                       parent),
      logica_(filtros, lista) {
  auto* cuerpo = new QVBoxLayout;
  auto* titulo = new QLabel(QStringLiteral("FIGURAS POSIBLES"), this);
  titulo->setProperty("titulo", true);
  titulo->setAlignment(Qt::AlignCenter);
  cuerpo->addWidget(titulo);
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(10);
  rejilla->setVerticalSpacing(4);
  // Figures are numbered from 1, so chkFigura_ has kFiguras+1 slots and slot 0 stays null.
  for (int k = 1; k <= kFiguras; ++k) {
    auto* numero = new QLabel(QString::number(k) + QStringLiteral("."), this);
    numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    chkFigura_[k] = new QCheckBox(this);
    chkFigura_[k]->setObjectName(QStringLiteral("chkFigura_") + QString::number(k));
    // clicked is emitted for user clicks and not for setChecked, so Refrescar's updates do not
    // re-enter this lambda.
    connect(chkFigura_[k], &QCheckBox::clicked, this, [this, k] {
      if (refrescando_) return;
      logica_.PulsarFigura(k);
      Refrescar();
    });
    // Figure 11's caption is element 0 of the caption array.
    auto* leyenda = new QLabel(Q(kNombresFiguras[k]), this);
    // The name suffix is k mod kFiguras: figure 3 becomes lblTipoFigura_3, and the last figure,
    // 11, becomes lblTipoFigura_0.
    leyenda->setObjectName(QStringLiteral("lblTipoFigura_") + QString::number(k % kFiguras));
    leyenda->setStyleSheet(QStringLiteral("font-family:'Courier New', monospace; font-weight:bold;"));
    leyenda->setBuddy(chkFigura_[k]);
    rejilla->addWidget(numero, k, 0);
    rejilla->addWidget(chkFigura_[k], k, 1);
    rejilla->addWidget(leyenda, k, 2);
  }
  rejilla->setColumnStretch(3, 1);
  auto* centrada = new QHBoxLayout;
  centrada->addStretch();
  centrada->addLayout(rejilla);
  centrada->addStretch();
  cuerpo->addLayout(centrada);
  Montar(cuerpo);
  Refrescar();
}

void FrmFiltroFIGURASRESULTADOSQt::Refrescar() {
  refrescando_ = true;
  // Every box is set from logica_.chkFigura under refrescando_.
  for (int k = 1; k <= kFiguras; ++k) chkFigura_[k]->setChecked(logica_.chkFigura(k));
  refrescando_ = false;
  MostrarActivacion();
}

// Descargar runs before the base's done, so it stores the boxes however the dialog ends.
void FrmFiltroFIGURASRESULTADOSQt::done(int resultado) {
  logica_.Descargar();
  PantallaFiltroQt::done(resultado);
}

}  // namespace tanteo
