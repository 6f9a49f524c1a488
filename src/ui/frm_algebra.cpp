/*
 * Builds the "ALGEBRA DE COMBINACIONES" screen over a FrmAlgebraLogica held inside it. The option
 * buttons and the ordering list write the user's choice straight into logica_'s fields (operacion,
 * descendente). The open, clear and calculate actions call the logic with interaccion_ and the
 * progress bar. Refrescar copies each slot's file name, tool tip, bet count and signs, plus the
 * result text, back into the widgets. The slots are 0-based in the widget arrays, while the logic
 * is called with slot numbers 1 and 2.
 */
#include "ui/frm_algebra.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/texto_numeros.h"
#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/recursos.h"
#include "ui/texto_qt.h"

namespace tanteo {

FrmAlgebra::FrmAlgebra(Interaccion& interaccion, QWidget* parent)
    : PantallaUtilidad(QStringLiteral("frmAlgebra"), QStringLiteral("ALGEBRA DE COMBINACIONES"),
                       QStringLiteral("QLabel[cuenta=\"true\"] { background:#FFFFFF; border:1px solid #9DB4CF; "
                                      "padding:2px 6px; min-width:90px; }"
                                      "QPlainTextEdit#txtVentanaResultados { background:#FFFFF0; font-family:monospace; }"),
                       parent),
      interaccion_(interaccion) {
  auto* ficheros = new QGroupBox(QStringLiteral("Ficheros"), this);
  // Row 0 holds the column titles over columns 4 and 5. Rows 1 and 2 hold slots 0 and 1: caption,
  // open, file name, clear, bet count and signs.
  auto* rejilla = new QGridLayout(ficheros);
  rejilla->setHorizontalSpacing(8);
  rejilla->addWidget(Titulo(QStringLiteral("Apuestas")), 0, 4);
  rejilla->addWidget(Titulo(QStringLiteral("Resultados por partido")), 0, 5);
  for (int s = 0; s < 2; ++s) {
    auto* etiqueta = Titulo(s == 0 ? QStringLiteral("Fichero 1 : ") : QStringLiteral("Fichero 2 : "),
                            QStringLiteral("Label12_%1").arg(s));
    cmdAbrir_[s] = BotonIcono(QStringLiteral("cmdAbrir_%1").arg(s), QStringLiteral("abrir"),
                                QStringLiteral("Abrir una combinación"), 22);
    cmdBorrar_[s] = BotonIcono(QStringLiteral("cmdBorrar_%1").arg(s), QStringLiteral("inicializar"),
                                 QStringLiteral("Borrar el fichero %1").arg(s + 1), 22);
    txtFichero_[s] = CajaFichero(QStringLiteral("txtFichero_%1").arg(s));
    lblApuestas_[s] = new QLabel(QStringLiteral("0"), this);
    lblApuestas_[s]->setObjectName(QStringLiteral("lblApuestas_%1").arg(s));
    lblApuestas_[s]->setProperty("cuenta", true);
    lblApuestas_[s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtSignosCombinacion_[s] = CajaFichero(QStringLiteral("txtSignosCombinacion_%1").arg(s));
    txtSignosCombinacion_[s]->setMinimumWidth(130);
    txtSignosCombinacion_[s]->setAlignment(Qt::AlignCenter);
    rejilla->addWidget(etiqueta, s + 1, 0);
    rejilla->addWidget(cmdAbrir_[s], s + 1, 1);
    rejilla->addWidget(txtFichero_[s], s + 1, 2);
    rejilla->addWidget(cmdBorrar_[s], s + 1, 3);
    rejilla->addWidget(lblApuestas_[s], s + 1, 4);
    rejilla->addWidget(txtSignosCombinacion_[s], s + 1, 5);
    // Widget slot s is logic slot s + 1, so the first row's button opens slot 1.
    connect(cmdAbrir_[s], &QToolButton::clicked, this, [this, s] { Abrir(s + 1); });
    connect(cmdBorrar_[s], &QToolButton::clicked, this, [this, s] {
      // Clearing refreshes at once, so the emptied slot's name, count and signs disappear.
      logica_.Borrar(s + 1);
      Refrescar();
    });
  }

  auto* opciones = new QGroupBox(QStringLiteral("Operación"), this);
  auto* pilaOpciones = new QGridLayout(opciones);
  pilaOpciones->setVerticalSpacing(4);
  for (int i = 0; i < kOperacionesAlgebra; ++i) {
    optOpcion_[i] = new QRadioButton(opciones);
    optOpcion_[i]->setObjectName(QStringLiteral("optOpcion_%1").arg(i));
    // The caption comes from the operation whose value is i, so the radio rows follow the
    // OperacionAlgebra order.
    auto* etiqueta = new EtiquetaPulsable(Q(TextoOperacionAlgebra(static_cast<OperacionAlgebra>(i))), opciones);
    etiqueta->setObjectName(QStringLiteral("lblOpciones_%1").arg(i));
    // Clicking a caption checks its radio only while that radio is enabled. A disabled operation
    // cannot be chosen through its caption.
    connect(etiqueta, &EtiquetaPulsable::pulsada, optOpcion_[i], [boton = optOpcion_[i]] {
      if (boton->isEnabled()) boton->setChecked(true);
    });
    connect(optOpcion_[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
      // Only the newly checked radio writes. The one it replaces also emits toggled(false), which
      // is ignored.
      if (marcado) logica_.operacion = static_cast<OperacionAlgebra>(i);
    });
    pilaOpciones->addWidget(optOpcion_[i], i, 0);
    pilaOpciones->addWidget(etiqueta, i, 1);
  }
  // This runs after the toggled connections exist, so it also sets logica_.operacion to operation
  // 0.
  optOpcion_[0]->setChecked(true);
  cboTipoOrdenacion_ = new QComboBox(opciones);
  cboTipoOrdenacion_->setObjectName(QStringLiteral("cboTipoOrdenacion"));
  cboTipoOrdenacion_->addItems({QStringLiteral("Ascendente"), QStringLiteral("Descendente")});
  // The list already stands at index 0 and its connection is made after this, so
  // logica_.descendente keeps the logic's own value until the user picks.
  cboTipoOrdenacion_->setCurrentIndex(0);
  connect(cboTipoOrdenacion_, &QComboBox::currentIndexChanged, this, [this](int i) { logica_.descendente = i == 1; });
  // The ordering list sits in column 2 on the Ordenar operation's row, beside that option.
  pilaOpciones->addWidget(cboTipoOrdenacion_, static_cast<int>(OperacionAlgebra::Ordenar), 2);
  pilaOpciones->setColumnStretch(3, 1);

  txtVentanaResultados_ = new QPlainTextEdit(this);
  txtVentanaResultados_->setObjectName(QStringLiteral("txtVentanaResultados"));
  txtVentanaResultados_->setReadOnly(true);
  txtVentanaResultados_->setFixedHeight(64);

  auto* imgCalculoDefinitivo = CrearBoton(QStringLiteral("imgCalculoDefinitivo"), QStringLiteral("definitivo"),
                                          QStringLiteral("Cálculo con grabación de apuestas"), 36);
  connect(imgCalculoDefinitivo, &EtiquetaPulsable::pulsada, this, &FrmAlgebra::Calcular);
  auto* imgVolver = CrearVolver();
  QFrame* barra = CrearBarra(300);

  auto* pie = new QHBoxLayout;
  pie->addWidget(imgCalculoDefinitivo);
  pie->addSpacing(10);
  pie->addWidget(barra);
  pie->addStretch();
  pie->addWidget(imgVolver);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->setContentsMargins(12, 8, 12, 10);
  cuerpo->setSpacing(8);
  cuerpo->addWidget(ficheros);
  cuerpo->addWidget(opciones);
  cuerpo->addWidget(txtVentanaResultados_);
  cuerpo->addLayout(pie);
  MontarConTitulo(*this, cuerpo);

  // Every option radio is appended to these buttons and the ordering list. The text boxes and the
  // result box are not passed.
  QList<QWidget*> ocupables = {cmdAbrir_[0], cmdAbrir_[1], cmdBorrar_[0], cmdBorrar_[1], imgCalculoDefinitivo, imgVolver,
                               cboTipoOrdenacion_};
  for (QRadioButton* o : optOpcion_) ocupables.append(o);
  ControlesOcupacion(ocupables);
  // The first refresh shows the logic's starting state once the widgets exist.
  Refrescar();
}

void FrmAlgebra::Refrescar() {
  for (int s = 0; s < 2; ++s) {
    const FicheroAlgebra& f = logica_.ficheros[s];
    txtFichero_[s]->setText(Q(f.txtFichero));
    txtFichero_[s]->setToolTip(Q(f.tooltipFichero));
    lblApuestas_[s]->setText(Q(FormatoCuenta(f.lblApuestas)));
    txtSignosCombinacion_[s]->setText(Q(f.txtSignosCombinacion));
  }
  // Any "\r\n" pair in the logic's text becomes a single "\n" before it is shown.
  txtVentanaResultados_->setPlainText(Q(logica_.txtVentanaResultados).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FrmAlgebra::Abrir(int ranura) {
  // The Ocupacion object lives until the logic call returns, so it spans the whole open.
  Ocupacion ocupacion(*this);
  logica_.Abrir(ranura, interaccion_, Barra());
}

void FrmAlgebra::Calcular() {
  Ocupacion ocupacion(*this);
  // The result box is not refreshed here; only the slot-clearing action calls Refrescar itself.
  logica_.Calcular(interaccion_, Barra());
}

}  // namespace tanteo
