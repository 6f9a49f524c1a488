/*
 * Puts the reduction options on screen and keeps every control in step with the FrmReduccion logic
 * object. Each handler passes the user's choice to logica_ and then calls Refrescar, which rereads
 * every check, index, enabled flag and visibility from it, so the widgets hold no state of their
 * own. The number-of-bets box sends its text on each edit but is not rewritten by Refrescar.
 * eventFilter screens that box's keys before the base class sees them, and PulsarVolver copies the
 * logic's result into the caller's Reduccion before leaving.
 */
#include "ui/frm_reduccion_qt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "conditions/filtro_teclas_numericas.h"
#include "ui/estilo_pantallas.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// The caption beside a control: a label of its own, which clicks do not reach the control through.
QLabel* Leyenda(const char* nombre, const QString& texto, QWidget* padre) {
  auto* lbl = new QLabel(texto, padre);
  lbl->setObjectName(QString::fromLatin1(nombre));
  return lbl;
}

}  // namespace

// reduccion_ is written only in PulsarVolver; logica_ is built over the same Reduccion and filter
// list and carries all edits until then.
FrmReduccionQt::FrmReduccionQt(Reduccion& reduccion, ListaFiltros& lista, QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmReduccion"), Q(FrmReduccion::kTitulo), parent),
      reduccion_(reduccion),
      logica_(reduccion, lista) {
  auto* opciones = new QGroupBox(Q(FrmReduccion::kTituloOpciones), this);
  auto* rejilla = new QGridLayout(opciones);
  rejilla->setHorizontalSpacing(10);
  rejilla->setVerticalSpacing(8);

  cboTipoReduccion_ = new QComboBox(opciones);
  cboTipoReduccion_->setObjectName(QStringLiteral("cboTipoReduccion"));
  // One entry per FrmReduccion::kTiposReduccion, in order, so the combo index is the same index
  // the logic receives and returns from cboTipoReduccion().
  for (std::string_view tipo : FrmReduccion::kTiposReduccion) cboTipoReduccion_->addItem(Q(tipo));
  // activated fires only on a user choice, not on the setCurrentIndex calls in Refrescar, so
  // refreshing never feeds back into the logic.
  connect(cboTipoReduccion_, &QComboBox::activated, this, [this](int i) {
    logica_.ElegirTipoReduccion(i);
    Refrescar();
  });
  rejilla->addWidget(cboTipoReduccion_, 0, 0, 1, 3);

  // Index 0 is the number-of-bets option and 1 the percentage; i is captured by value so each
  // handler reports its own index. Refrescar indexes optTipo_ with logica_.optTipo(), so that
  // value must stay 0 or 1.
  for (int i = 0; i < 2; ++i) {
    optTipo_[i] = new QRadioButton(opciones);
    optTipo_[i]->setObjectName(QStringLiteral("optTipo_") + QString::number(i));
    connect(optTipo_[i], &QRadioButton::clicked, this, [this, i] {
      logica_.ElegirOptTipo(i);
      Refrescar();
    });
  }
  // Button 0 gets no text; Label2 is placed right after it in the same row as its caption.
  Label2_ = Leyenda("Label2", QStringLiteral("Nº de Apuestas"), opciones);
  optTipo_[1]->setText(QStringLiteral("Porcentaje"));

  txtNColumnas_ = new QLineEdit(opciones);
  txtNColumnas_->setObjectName(QStringLiteral("txtNColumnas"));
  txtNColumnas_->setFixedWidth(110);
  txtNColumnas_->setAlignment(Qt::AlignRight);
  // Digits only, also when pasted; typed keys go through the program's key filter.
  txtNColumnas_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtNColumnas_));
  txtNColumnas_->installEventFilter(this);
  // The box keeps its place when Refrescar hides it, so the grid does not reflow between the two
  // options.
  QSizePolicy reservar = txtNColumnas_->sizePolicy();
  reservar.setRetainSizeWhenHidden(true);
  txtNColumnas_->setSizePolicy(reservar);
  // textEdited fires only for user edits, so the setText at the end of the constructor is not sent
  // back. There is no Refrescar here, so typing never resets the text or the cursor.
  connect(txtNColumnas_, &QLineEdit::textEdited, this,
          [this](const QString& texto) { logica_.EscribirNColumnas(texto.toStdString()); });

  cboPorcentaje_ = new QComboBox(opciones);
  cboPorcentaje_->setObjectName(QStringLiteral("cboPorcentaje"));
  // The items come from the logic, so index i in the handler matches ElementosPorcentaje(); the
  // popup shows at most 15 at a time.
  for (const std::string& elemento : logica_.ElementosPorcentaje()) cboPorcentaje_->addItem(Q(elemento));
  cboPorcentaje_->setMaxVisibleItems(15);
  connect(cboPorcentaje_, &QComboBox::activated, this, [this](int i) {
    logica_.ElegirPorcentaje(i);
    Refrescar();
  });

  auto* numero = new QHBoxLayout;
  numero->setSpacing(4);
  numero->addWidget(optTipo_[0]);
  numero->addWidget(Label2_);
  rejilla->addLayout(numero, 1, 0);
  rejilla->addWidget(txtNColumnas_, 1, 1, Qt::AlignLeft);
  rejilla->addWidget(optTipo_[1], 2, 0);
  rejilla->addWidget(cboPorcentaje_, 2, 1, 1, 2);

  auto* exactas = new QHBoxLayout;
  exactas->setSpacing(4);
  // Label4_ is filled through the reference parameter and kept as a member because Refrescar
  // enables and disables it together with its box.
  chkApuestasExactas_ =
      CasillaConEtiqueta("chkApuestasExactas", "Label4", QStringLiteral("Generar Número de Apuestas Exactas"), Label4_);
  connect(chkApuestasExactas_, &QCheckBox::clicked, this, [this](bool marcado) {
    logica_.PulsarApuestasExactas(marcado);
    Refrescar();
  });
  exactas->addSpacing(20);
  exactas->addWidget(chkApuestasExactas_);
  exactas->addWidget(Label4_);
  exactas->addStretch();
  rejilla->addLayout(exactas, 3, 0, 1, 3);

  // These two captions stay local because Refrescar never touches them; CasillaConEtiqueta assigns
  // them.
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  chkActivarCiclos_ = CasillaConEtiqueta("chkActivarCiclos", "Label1", QStringLiteral("Ciclos"), Label1);
  chkActivarCiclos_->setToolTip(QStringLiteral("Activa y desactiva los ciclos en la reducción"));
  connect(chkActivarCiclos_, &QCheckBox::clicked, this, [this](bool marcado) {
    logica_.PulsarActivarCiclos(marcado);
    Refrescar();
  });
  chkAleatorio_ = CasillaConEtiqueta("chkAleatorio", "Label3", QStringLiteral("Aleatorio"), Label3);
  chkAleatorio_->setToolTip(QStringLiteral("Activa y desactiva el modo aleatorio de reducción"));
  connect(chkAleatorio_, &QCheckBox::clicked, this, [this](bool marcado) {
    logica_.PulsarAleatorio(marcado);
    Refrescar();
  });
  auto* modos = new QHBoxLayout;
  modos->setSpacing(4);
  // Tooltips are set before this loop so each caption can copy its box's text; hovering either the
  // box or its caption shows the same help.
  for (auto [casilla, lbl] : {std::pair{chkActivarCiclos_, Label1}, std::pair{chkAleatorio_, Label3}}) {
    lbl->setToolTip(casilla->toolTip());
    modos->addWidget(casilla);
    modos->addWidget(lbl);
    modos->addSpacing(24);
  }
  modos->addStretch();
  rejilla->addLayout(modos, 4, 0, 1, 3);
  // Column 2 takes the spare width, so columns 0 and 1 keep their natural size.
  rejilla->setColumnStretch(2, 1);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->addWidget(opciones);
  opciones->setMinimumWidth(400);
  // Montar installs the body first; Refrescar then brings every control in line with the logic.
  Montar(cuerpo);
  Refrescar();
  // The number box is set once, here, because Refrescar never writes its text; setText does not
  // emit textEdited.
  txtNColumnas_->setText(Q(logica_.txtNColumnas()));
}

QCheckBox* FrmReduccionQt::CasillaConEtiqueta(const char* nombre, const char* etiqueta, const QString& texto,
                                             QLabel*& lbl) {
  auto* casilla = new QCheckBox(this);
  casilla->setObjectName(QString::fromLatin1(nombre));
  lbl = Leyenda(etiqueta, texto, this);
  return casilla;
}

// Checking one radio button clears the other, since both share the group box as parent and radio
// buttons are auto-exclusive.
void FrmReduccionQt::Refrescar() {
  cboTipoReduccion_->setCurrentIndex(logica_.cboTipoReduccion());
  cboPorcentaje_->setCurrentIndex(logica_.cboPorcentaje());
  cboPorcentaje_->setEnabled(logica_.cboPorcentajeHabilitado());
  optTipo_[logica_.optTipo()]->setChecked(true);
  txtNColumnas_->setVisible(logica_.txtNColumnasVisible());
  txtNColumnas_->setEnabled(logica_.txtNColumnasHabilitado());
  chkApuestasExactas_->setChecked(logica_.chkApuestasExactas());
  chkApuestasExactas_->setEnabled(logica_.chkApuestasExactasHabilitado());
  Label4_->setEnabled(logica_.chkApuestasExactasHabilitado());
  chkActivarCiclos_->setChecked(logica_.chkActivarCiclos());
  chkAleatorio_->setChecked(logica_.chkAleatorio());
  MostrarActivacion();
}

// The logic's result replaces the caller's Reduccion before the screen leaves; any other way out
// leaves it untouched.
void FrmReduccionQt::PulsarVolver() {
  reduccion_ = logica_.PulsarVolver();
  Salir();
}

bool FrmReduccionQt::eventFilter(QObject* objeto, QEvent* evento) {
  // The number of bets takes the keys of the program's integer boxes; others are refused.
  if (objeto == txtNColumnas_ && TeclaRechazada(evento, txtNColumnas_->text(), ModoTeclas::Entero)) return true;
  // Returning true above swallows a refused key; every other event goes on to the base filter.
  return PantallaFiltroQt::eventFilter(objeto, evento);
}

}  // namespace tanteo
