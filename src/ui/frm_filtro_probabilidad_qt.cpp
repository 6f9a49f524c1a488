/*
 * Builds the probability filter screen from two group boxes: a percentages block, and a grid of
 * limit, percentage and order controls. Each edit goes straight into logica_. Choices that change
 * what is enabled are followed by Refrescar, which copies the logic's state back onto the widgets.
 * The two position boxes are children of the "between limits" caption, so no layout places them.
 * ColocarLimites lays them over the caption's blanks, once in the constructor and again at each
 * show. Volver first asks the logic whether to close, then reloads the boxes' texts, refreshes,
 * and only then leaves.
 */
#include "ui/frm_filtro_probabilidad_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/bloque_porcentajes_qt.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/filtro_teclas_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroPROBABILIDADQt::FrmFiltroPROBABILIDADQt(FiltroProbabilidad& filtro, ListaFiltros& lista,
                                                 const std::array<std::string, kEquipos>& equipos,
                                                 const std::string& lblApuIniciales, Interaccion& interaccion,
                                                 FuentePorcentajesServicio& fuente, QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmFiltroPROBABILIDAD"), Q(FrmFiltroPROBABILIDAD::kTitulo), parent),
      logica_(filtro, lista, lblApuIniciales),
      interaccion_(interaccion),
      fuente_(fuente) {
  auto* porcentajes = new QGroupBox(this);
  auto* caja = new QVBoxLayout(porcentajes);
  bloque_ = new BloquePorcentajesQt(BloquePorcentajesQt::Equipos::EtiquetasConAyuda, equipos,
                                    FrmFiltroPROBABILIDAD::ItemsTipoPorcentajes(), true, QString(), porcentajes);
  caja->addWidget(bloque_);
  // Percentage edits pass the raw text to the logic, and no Refrescar follows here.
  connect(bloque_, &BloquePorcentajesQt::porcentajeEditado, this,
          [this](int equipo, int signo, const QString& texto) { logica_.EscribirPorcentaje(equipo, signo, texto.toStdString()); });
  // Choosing a type can pull figures through fuente_ and interaccion_, so Refrescar follows to
  // show the new values and the new type.
  connect(bloque_, &BloquePorcentajesQt::tipoElegido, this, [this](int indice) {
    logica_.ElegirTipoPorcentajes(indice, interaccion_, fuente_);
    Refrescar();
  });
  // Saving changes nothing shown here, so no refresh follows.
  connect(bloque_, &BloquePorcentajesQt::guardarPulsado, this, [this] { logica_.PulsarGuardarPorcentajes(interaccion_); });

  auto* limites = new QGroupBox(this);
  auto* rejilla = new QGridLayout(limites);
  rejilla->setHorizontalSpacing(8);
  rejilla->setVerticalSpacing(8);
  // Radio 0 is the interval of positions and radio 1 the percentage limit; the captions at the
  // interval and percentage rows click them. After the type is set, Refrescar enables either the
  // two boxes or the combo, as the logic reports.
  for (int i = 0; i < 2; ++i) {
    optTipoLimite_[i] = new QRadioButton(limites);
    optTipoLimite_[i]->setObjectName(QStringLiteral("optTipoLimite_") + QString::number(i));
    connect(optTipoLimite_[i], &QRadioButton::clicked, this, [this, i] {
      logica_.ElegirTipoLimite(i);
      Refrescar();
    });
  }
  auto* intervalo = new EtiquetaPulsable(Q(FrmFiltroPROBABILIDAD::kIntervalo), limites);
  intervalo->setObjectName(QStringLiteral("lblIntervaloApuestas"));
  intervalo->setToolTip(Q(logica_.TooltipIntervalo()));
  // Clicking the caption goes through QRadioButton::click, so it runs the same clicked handler as
  // the radio itself.
  connect(intervalo, &EtiquetaPulsable::pulsada, optTipoLimite_[0], &QRadioButton::click);
  lblIntervaloApuestas_ = intervalo;
  rejilla->addWidget(optTipoLimite_[0], 0, 0);
  rejilla->addWidget(lblIntervaloApuestas_, 0, 1, 1, 2);

  lblEntreLimites_ = new QLabel(Q(FrmFiltroPROBABILIDAD::kEntreLimites), limites);
  lblEntreLimites_->setObjectName(QStringLiteral("lblEntreLimites"));
  // Both boxes are parented to the caption label rather than added to the grid; their geometry
  // comes only from ColocarLimites.
  txtLimiteApuestasMINIMO_ = new QLineEdit(lblEntreLimites_);
  txtLimiteApuestasMINIMO_->setObjectName(QStringLiteral("txtLimiteApuestasMINIMO"));
  txtLimiteApuestasMAXIMO_ = new QLineEdit(lblEntreLimites_);
  txtLimiteApuestasMAXIMO_->setObjectName(QStringLiteral("txtLimiteApuestasMAXIMO"));
  for (QLineEdit* t : {txtLimiteApuestasMINIMO_, txtLimiteApuestasMAXIMO_}) {
    t->setAlignment(Qt::AlignRight);
    InstalarFiltroTeclas(t, ModoTeclas::Entero);
  }
  // Refrescar never writes these two boxes. Their text comes from the logic only here at
  // construction and in PulsarVolver, so typing is not overwritten.
  connect(txtLimiteApuestasMINIMO_, &QLineEdit::textEdited, this,
          [this](const QString& texto) { logica_.EscribirMinimo(texto.toStdString()); });
  connect(txtLimiteApuestasMAXIMO_, &QLineEdit::textEdited, this,
          [this](const QString& texto) { logica_.EscribirMaximo(texto.toStdString()); });
  rejilla->addWidget(lblEntreLimites_, 1, 1, 1, 2);

  auto* porcentaje = new EtiquetaPulsable(Q(FrmFiltroPROBABILIDAD::kLimitePorcentaje), limites);
  porcentaje->setObjectName(QStringLiteral("lblLimitePorcentaje"));
  connect(porcentaje, &EtiquetaPulsable::pulsada, optTipoLimite_[1], &QRadioButton::click);
  cboLimitePorcentaje_ = new QComboBox(limites);
  cboLimitePorcentaje_->setObjectName(QStringLiteral("cboLimitePorcentaje"));
  for (const std::string& e : logica_.ElementosLimitePorcentaje()) cboLimitePorcentaje_->addItem(Q(e));
  cboLimitePorcentaje_->setMaxVisibleItems(15);
  connect(cboLimitePorcentaje_, &QComboBox::activated, this, [this](int i) { logica_.ElegirLimitePorcentaje(i); });
  // Rows 2 and 4 hold no widgets and only keep a minimum gap. Column 2 takes the spare width and
  // row 6 the spare height.
  rejilla->setRowMinimumHeight(2, 6);
  rejilla->addWidget(optTipoLimite_[1], 3, 0);
  rejilla->addWidget(porcentaje, 3, 1);
  rejilla->addWidget(cboLimitePorcentaje_, 3, 2);

  auto* orden = new QLabel(Q(FrmFiltroPROBABILIDAD::kOrdenacion), limites);
  orden->setObjectName(QStringLiteral("lblOrdenacion"));
  orden->setProperty("titulo", true);
  cboTipoOrdenacion_ = new QComboBox(limites);
  cboTipoOrdenacion_->setObjectName(QStringLiteral("cboTipoOrdenacion"));
  for (std::string_view e : FrmFiltroPROBABILIDAD::kOrdenes) cboTipoOrdenacion_->addItem(Q(e));
  connect(cboTipoOrdenacion_, &QComboBox::activated, this, [this](int i) { logica_.ElegirTipoOrdenacion(i); });
  rejilla->setRowMinimumHeight(4, 10);
  rejilla->addWidget(orden, 5, 1);
  rejilla->addWidget(cboTipoOrdenacion_, 5, 2);
  rejilla->setColumnStretch(2, 1);
  rejilla->setRowStretch(6, 1);

  auto* cuerpo = new QHBoxLayout;
  cuerpo->setContentsMargins(10, 8, 10, 4);
  cuerpo->setSpacing(10);
  cuerpo->addWidget(porcentajes);
  cuerpo->addWidget(limites, 1);
  Montar(cuerpo);
  // Refrescar sets enabled states first, then the boxes get their starting text and their places.
  Refrescar();
  txtLimiteApuestasMINIMO_->setText(Q(logica_.txtLimiteApuestasMINIMO()));
  txtLimiteApuestasMAXIMO_->setText(Q(logica_.txtLimiteApuestasMAXIMO()));
  // This first placement may measure with a font that changes before showing, which is why
  // showEvent repeats it.
  ColocarLimites();
  cboTipoOrdenacion_->setFocus();
}

// The first 'a' is taken as the separator, which holds because "De" has none. The caption must
// contain both 'a' and '+'. Suppose 'a' sat at index 8 and '+' at 15. MINIMO would span from the
// advance of "De" plus 3 to the advance of the first 8 characters minus 3. MAXIMO would span from
// the advance of the first 9 characters plus 3 to the advance of the first 15 minus 3.
void FrmFiltroPROBABILIDADQt::ColocarLimites() {
  // The caption is "De", blanks, "a", blanks, "+ probables": each box fills the blanks
  // after a word, measured in the caption's own font.
  lblEntreLimites_->ensurePolished();
  const QFontMetrics fm(lblEntreLimites_->font());
  const QString texto = lblEntreLimites_->text();
  const int a = static_cast<int>(texto.indexOf(QLatin1Char('a')));
  const int mas = static_cast<int>(texto.indexOf(QLatin1Char('+')));
  // The boxes are one text line plus 8 pixels high, and the caption is held at least that tall so
  // they are not clipped.
  const int alto = fm.height() + 8;
  lblEntreLimites_->setMinimumHeight(alto);
  const auto colocar = [&](QLineEdit* caja, int desde, int hasta) {
    const int x0 = fm.horizontalAdvance(texto.left(desde)) + 3;
    const int x1 = fm.horizontalAdvance(texto.left(hasta)) - 3;
    caja->setGeometry(x0, 0, x1 - x0, alto);
  };
  colocar(txtLimiteApuestasMINIMO_, 2, a);
  colocar(txtLimiteApuestasMAXIMO_, a + 1, mas);
}

// The base show runs first, so the caption's final font is in place when the boxes are measured
// again.
void FrmFiltroPROBABILIDADQt::showEvent(QShowEvent* evento) {
  PantallaFiltroQt::showEvent(evento);
  ColocarLimites();
}

// Mirrors the logic onto every control except the two position boxes. optTipoLimite() must be 0 or
// 1, since it indexes the two-element array.
void FrmFiltroPROBABILIDADQt::Refrescar() {
  bloque_->Mostrar(logica_.Bloque());
  bloque_->PonerTipo(logica_.cboTipoPorcentajes());
  // Checking one radio unchecks its auto-exclusive sibling in the same group box; setChecked does
  // not emit clicked, so no handler runs.
  optTipoLimite_[logica_.optTipoLimite()]->setChecked(true);
  txtLimiteApuestasMINIMO_->setEnabled(logica_.LimitesHabilitados());
  txtLimiteApuestasMAXIMO_->setEnabled(logica_.LimitesHabilitados());
  cboLimitePorcentaje_->setEnabled(logica_.cboLimitePorcentajeHabilitado());
  // setCurrentIndex does not emit activated, so refreshing the combos does not call back into the
  // logic.
  cboLimitePorcentaje_->setCurrentIndex(logica_.cboLimitePorcentaje());
  cboTipoOrdenacion_->setCurrentIndex(logica_.cboTipoOrdenacion());
  MostrarActivacion();
}

// The boxes are reloaded from the logic after its check whether or not the screen closes, then
// everything is refreshed; Salir runs only when the logic returns true.
void FrmFiltroPROBABILIDADQt::PulsarVolver() {
  const bool cerrar = logica_.PulsarVolver(interaccion_);
  txtLimiteApuestasMINIMO_->setText(Q(logica_.txtLimiteApuestasMINIMO()));
  txtLimiteApuestasMAXIMO_->setText(Q(logica_.txtLimiteApuestasMAXIMO()));
  Refrescar();
  if (cerrar) Salir();
}

}  // namespace tanteo
