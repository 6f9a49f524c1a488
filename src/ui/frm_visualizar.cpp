/*
 * Shows a bets file one ticket at a time; logica_ holds the loaded file, the current ticket and
 * the cell texts, and the screen only draws them. The navigation buttons and Enter in the go-to
 * box call a step on logica_ and then Refrescar. The open button reads the file under an Ocupacion
 * guard with leyendo_ set, and Refrescar keeps navigation disabled whenever leyendo_ is set or
 * there are no tickets.
 */
#include "ui/frm_visualizar.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/recursos.h"
#include "ui/texto_qt.h"

namespace tanteo {

FrmVisualizar::FrmVisualizar(Interaccion& interaccion, QWidget* parent)
    : PantallaUtilidad(QStringLiteral("frmVisualizar"), QStringLiteral("VISUALIZAR ARCHIVO DE APUESTAS"),
                       QStringLiteral("QLabel[signo=\"true\"] { background:#FFFFFF; color:#1F3A5F; font-weight:bold; "
                                      "border:1px solid #C9D9EA; }"
                                      "QLabel[numero=\"true\"] { background:#2A5282; color:white; font-weight:bold; "
                                      "border-radius:3px; }"
                                      "QLabel#lblNumeroBoleto { color:#1F3A5F; font-weight:bold; font-size:11pt; }"),
                       parent),
      interaccion_(interaccion) {
  // CrearFilaFichero supplies the open button, the file box and the count label; its layout is
  // added to the body below.
  const FilaFichero fila = CrearFilaFichero(QStringLiteral("Label1"));
  cmdDesdeFichero_ = fila.cmdDesdeFichero;
  txtFicheroASCII_ = fila.txtFicheroASCII;
  lblApuCargadas_ = fila.lblApuCargadas;

  auto* ventana = new QGroupBox(QStringLiteral("Ventana de Apuestas"), this);
  ventana->setObjectName(QStringLiteral("frameVentanaApuestas"));
  auto* rejilla = new QGridLayout(ventana);
  rejilla->setHorizontalSpacing(2);
  rejilla->setVerticalSpacing(3);
  // Each ticket column spans two grid columns starting at 1 + 3c, and grid column 3c (for c > 0)
  // is a 10-pixel gap: column 0 uses 1 and 2, column 1 uses 4 and 5.
  for (int c = 0; c < kColumnasBoleto; ++c) {
    // The header shows c + 1 padded to two digits, so the first column reads "01".
    QPushButton* cabecera = BotonCabecera(QStringLiteral("cmdCabecera_%1").arg(c), QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0')), ventana);
    cabecera->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(cabecera, 0, 1 + 3 * c, 1, 2);
    if (c > 0) rejilla->setColumnMinimumWidth(3 * c, 10);
  }
  for (int k = 1; k <= kPartidos; ++k) {
    QLabel* numero = NumeroPartido(QStringLiteral("lblPartido_%1").arg(k - 1), k, ventana);
    numero->setFixedSize(26, 24);
    rejilla->addWidget(numero, k, 0);
    for (int c = 0; c < kColumnasBoleto; ++c) {
      for (int lado = 0; lado < 2; ++lado) {
        // Cells are numbered 12 per ticket column, two per match: column 1, match 2, second cell
        // gives 12 + 2 + 1 = 15. Refrescar writes lblColumna() entries by this same index.
        const int i = c * 12 + 2 * (k - 1) + lado;
        lblColumna_[i] = new QLabel(ventana);
        lblColumna_[i]->setObjectName(QStringLiteral("lblColumna_%1").arg(i));
        lblColumna_[i]->setProperty("signo", true);
        lblColumna_[i]->setAlignment(Qt::AlignCenter);
        lblColumna_[i]->setFixedSize(26, 24);
        rejilla->addWidget(lblColumna_[i], k, 1 + 3 * c + lado);
      }
    }
  }

  imgPrimero_ = CrearBoton(QStringLiteral("imgPrimero"), QStringLiteral("primero"), QStringLiteral("Boleto primero"), 26);
  imgRetroceder_ =
      CrearBoton(QStringLiteral("imgRetroceder"), QStringLiteral("retroceder"), QStringLiteral("Retroceder boleto"), 26);
  imgAvanzar_ = CrearBoton(QStringLiteral("imgAvanzar"), QStringLiteral("avanzar"), QStringLiteral("Avanzar boleto"), 26);
  imgUltimo_ = CrearBoton(QStringLiteral("imgUltimo"), QStringLiteral("ultimo"), QStringLiteral("Boleto último"), 26);
  lblNumeroBoleto_ = new QLabel(QStringLiteral("Boleto : 0/0"), this);
  lblNumeroBoleto_->setObjectName(QStringLiteral("lblNumeroBoleto"));
  lblNumeroBoleto_->setAlignment(Qt::AlignCenter);
  lblNumeroBoleto_->setMinimumWidth(150);
  txtIrBoleto_ = new QLineEdit(QStringLiteral("1"), this);
  txtIrBoleto_->setObjectName(QStringLiteral("txtIrBoleto"));
  // Digits only, empty allowed; IrBoleto receives the raw text and reports through interaccion_.
  txtIrBoleto_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtIrBoleto_));
  txtIrBoleto_->setFixedWidth(70);
  txtIrBoleto_->setAlignment(Qt::AlignRight);
  imgVolver_ = CrearVolver();

  // The image buttons from CrearBoton are cast to EtiquetaPulsable to reach their pulsada signal;
  // paso is the logic step each one runs before the refresh.
  auto navegar = [this](QWidget* imagen, void (FrmVisualizarLogica::*paso)()) {
    connect(static_cast<EtiquetaPulsable*>(imagen), &EtiquetaPulsable::pulsada, this, [this, paso] {
      (logica_.*paso)();
      Refrescar();
    });
  };
  navegar(imgPrimero_, &FrmVisualizarLogica::Primero);
  navegar(imgRetroceder_, &FrmVisualizarLogica::Retroceder);
  navegar(imgAvanzar_, &FrmVisualizarLogica::Avanzar);
  navegar(imgUltimo_, &FrmVisualizarLogica::Ultimo);
  connect(txtIrBoleto_, &QLineEdit::returnPressed, this, [this] {
    logica_.IrBoleto(txtIrBoleto_->text().toStdString(), interaccion_);
    Refrescar();
  });
  // leyendo_ is set only for the span of the read, under the same busy guard.
  connect(cmdDesdeFichero_, &QToolButton::clicked, this, [this] {
    Ocupacion ocupacion(*this);
    leyendo_ = true;
    logica_.Abrir(interaccion_, Barra());
    leyendo_ = false;
  });

  auto* pie = new QHBoxLayout;
  pie->addWidget(imgPrimero_);
  pie->addWidget(imgRetroceder_);
  pie->addWidget(lblNumeroBoleto_);
  pie->addWidget(imgAvanzar_);
  pie->addWidget(imgUltimo_);
  pie->addSpacing(14);
  pie->addWidget(Titulo(QStringLiteral("Ir a boleto :")));
  pie->addWidget(txtIrBoleto_);
  pie->addStretch();
  pie->addWidget(imgVolver_);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->setContentsMargins(12, 8, 12, 10);
  cuerpo->setSpacing(8);
  cuerpo->addLayout(fila.fila);
  cuerpo->addWidget(ventana);
  cuerpo->addLayout(pie);
  MontarConTitulo(*this, cuerpo);
  // Only the open and back buttons are handed to the busy guard; navigation is handled through
  // leyendo_.
  ControlesOcupacion({cmdDesdeFichero_, imgVolver_});
  Refrescar();
}

void FrmVisualizar::Refrescar() {
  txtFicheroASCII_->setText(Q(logica_.txtFicheroASCII));
  txtFicheroASCII_->setToolTip(Q(logica_.tooltipFicheroASCII));
  lblApuCargadas_->setText(QString::number(logica_.lblApuCargadas));
  lblNumeroBoleto_->setText(Q(logica_.lblNumeroBoleto()));
  const auto celdas = logica_.lblColumna();
  // The loop runs over the logic's cells, so lblColumna() must never return more entries than
  // there are labels.
  for (std::size_t i = 0; i < celdas.size(); ++i) lblColumna_[i]->setText(Q(celdas[i]));
  // First, last and go-to need tickets and no read in progress; forward and back also depend on
  // the current position.
  const bool navegable = !leyendo_ && logica_.HayBoletos();
  imgPrimero_->setEnabled(navegable);
  imgUltimo_->setEnabled(navegable);
  txtIrBoleto_->setEnabled(navegable);
  imgAvanzar_->setEnabled(navegable && logica_.PuedeAvanzar());
  imgRetroceder_->setEnabled(navegable && logica_.PuedeRetroceder());
}

}  // namespace tanteo
