/*
 * Shows a range analysis in a Qt dialog, with all of its state held in the FrmAnalisisCR object
 * `logica_`. The dialog has a system-type selector, a multi-select list of ranges, two total
 * labels and a chart. The constructor builds and wires the widgets, then calls Mostrar, which
 * copies the logic's current state into every widget. Choosing a system type refreshes everything
 * through Mostrar. Selecting ranges pushes each row's state into the logic and refreshes only the
 * bet summary and the chart. `mostrando_` keeps that selection handler quiet while Mostrar
 * rebuilds the list.
 */
#include "ui/frm_analisis_cr_qt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/grafico_rangos_cr.h"
#include "ui/texto_qt.h"

namespace tanteo {

FrmAnalisisCRQt::FrmAnalisisCRQt(const FiltroCR& filtro, const AlmacenApuestas& apuestas, Interaccion& interaccion,
                                 QWidget* parent)
    : QDialog(parent), logica_(filtro, apuestas, interaccion, progreso_) {
  PrepararPantalla(*this, QStringLiteral("frmAnalisisCR"), Q(FrmAnalisisCR::kTitulo));

  auto* sistema = new QHBoxLayout;
  auto* leyenda = new QLabel(QStringLiteral("Análisis sobre Sistema :"), this);
  leyenda->setProperty("titulo", true);
  cboTipoSistema_ = new QComboBox(this);
  cboTipoSistema_->setObjectName(QStringLiteral("cboTipoSistema"));
  for (std::string_view tipo : FrmAnalisisCR::kTiposSistema) cboTipoSistema_->addItem(Q(tipo));
  // Qt emits `activated` only on a user choice, so the `setCurrentIndex` inside Mostrar does not
  // feed back into ElegirTipoSistema.
  connect(cboTipoSistema_, &QComboBox::activated, this, [this](int indice) {
    logica_.ElegirTipoSistema(indice);
    Mostrar();
  });
  sistema->addWidget(leyenda);
  sistema->addWidget(cboTipoSistema_);
  sistema->addStretch();

  auto* cabecera = new QLabel(Q(FrmAnalisisCR::kCabecera), this);
  cabecera->setObjectName(QStringLiteral("lblCabecera"));
  cabecera->setFont(FuenteFija());
  cabecera->setProperty("titulo", true);
  lstRangosCR_ = new QListWidget(this);
  lstRangosCR_->setObjectName(QStringLiteral("lstRangosCR"));
  lstRangosCR_->setFont(FuenteFija());
  lstRangosCR_->setSelectionMode(QAbstractItemView::MultiSelection);
  lstRangosCR_->setMinimumSize(520, 280);
  connect(lstRangosCR_, &QListWidget::itemSelectionChanged, this, [this] {
    // Mostrar clears and refills the list, which can emit selection changes; without this guard
    // those rows would be reported to the logic as deselected.
    if (mostrando_) return;
    // Every row's state is sent, not just the changed one; clicking row 3 calls ClicRango for all
    // rows, so the logic always holds the full selection.
    for (int i = 0; i < lstRangosCR_->count(); ++i) logica_.ClicRango(i, lstRangosCR_->item(i)->isSelected());
    lblResumenApuestas_->setText(Q(logica_.lblResumenApuestas()));
    grafico_->update();
  });

  lblTotal_ = new QLabel(this);
  lblTotal_->setObjectName(QStringLiteral("lblTotal"));
  lblResumenApuestas_ = new QLabel(this);
  lblResumenApuestas_->setObjectName(QStringLiteral("lblResumenApuestas"));
  for (QLabel* lbl : {lblTotal_, lblResumenApuestas_}) lbl->setProperty("titulo", true);
  // The chart is given the logic itself and draws from it, so an `update()` is enough to repaint
  // it after any change.
  grafico_ = new GraficoRangosCR(logica_, this);

  auto* pie = new QHBoxLayout;
  auto* totales = new QVBoxLayout;
  totales->addWidget(lblTotal_);
  totales->addWidget(lblResumenApuestas_);
  pie->addLayout(totales, 1);
  auto* imgVolver = new BotonImagen(QStringLiteral("imgVolver"), QStringLiteral("volver"), QStringLiteral("Cerrar"), 32, this);
  connect(imgVolver, &EtiquetaPulsable::pulsada, this, &QDialog::close);
  pie->addWidget(imgVolver);

  auto* contenido = new QVBoxLayout;
  contenido->setContentsMargins(12, 8, 12, 10);
  contenido->setSpacing(6);
  contenido->addLayout(sistema);
  contenido->addWidget(cabecera);
  contenido->addWidget(lstRangosCR_);
  contenido->addWidget(grafico_);
  contenido->addLayout(pie);
  MontarConTitulo(*this, contenido);
  Mostrar();
}

void FrmAnalisisCRQt::Mostrar() {
  mostrando_ = true;
  cboTipoSistema_->setCurrentIndex(logica_.cboTipoSistema());
  // The rebuilt rows start unselected in the widget, whatever the logic may hold.
  lstRangosCR_->clear();
  for (const std::string& fila : logica_.lstRangosCR()) lstRangosCR_->addItem(Q(fila));
  lblTotal_->setText(Q(logica_.lblTotal()));
  lblResumenApuestas_->setText(Q(logica_.lblResumenApuestas()));
  mostrando_ = false;
  // Called after the flag is reset so the chart repaints from the state just shown.
  grafico_->update();
}

}  // namespace tanteo
