/*
 * Builds the ranges filter screen in three parts. A percentages block with a calculate button for
 * the winning column sits beside a PREMIO group of money boxes and calculation type, and a RANGOS
 * group with a multi-selection list of kRangosAcertantes rows. Edits and clicks go to logica_, and
 * most are followed by Refrescar, which writes the logic's state back only where it differs from
 * what is shown. The refrescando_ flag stops the list's selection signal from feeding Refrescar's
 * own changes back into the logic. An event filter on the three money boxes and the list rejects
 * non-decimal keys and reports loss of focus to the logic.
 */
#include "ui/frm_filtro_rangos_qt.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bloque_porcentajes_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/recursos.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// Right-aligned money box of fixed width, named so it can be found by object name.
QLineEdit* Caja(const QString& nombre, QWidget* padre) {
  auto* caja = new QLineEdit(padre);
  caja->setObjectName(nombre);
  caja->setAlignment(Qt::AlignRight);
  caja->setFixedWidth(110);
  return caja;
}

QLabel* Leyenda(const QString& texto, QWidget* padre) {
  auto* lbl = new QLabel(texto, padre);
  lbl->setProperty("titulo", true);
  lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return lbl;
}

// Writes only when the text differs, because setText moves the cursor and clears undo; a refresh
// run while the box is in use leaves an equal text alone.
void PonerTexto(QLineEdit* caja, const std::string& texto) {
  if (caja->text() != Q(texto)) caja->setText(Q(texto));
}

}  // namespace

FrmFiltroRANGOSQt::FrmFiltroRANGOSQt(FiltroRangos& filtro, ListaFiltros& lista,
                                     const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                     FuentePorcentajesServicio& servicio, QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmFiltroRANGOS"), Q(FrmFiltroRANGOS::kTitulo), parent),
      logica_(filtro, lista, equipos, interaccion, servicio) {
  // A type choice here only updates activation, not the whole screen; saving triggers no refresh.
  bloque_ = new BloquePorcentajesQt(
      logica_.Porcentajes(), QStringLiteral("% APOSTADO POR SIGNO"), QString(), &logica_.txtPartido(),
      [this](int indice) {
        logica_.ElegirTipoPorcentajes(indice);
        MostrarActivacion();
      },
      [this] { logica_.PulsarGuardarPorcentajes(); }, this);
  // The calculate button belongs to the winning-column selector built beside the block; its result
  // reaches the list and labels through Refrescar.
  QPushButton* cmdCalcular =
      CrearColumnaGanadora(logica_.cboGanadora(), *bloque_, QStringLiteral("Calcula el número de acertantes para esta columna ganadora"));
  connect(cmdCalcular, &QPushButton::clicked, this, [this] {
    logica_.PulsarCalcularColumnaGanadora();
    Refrescar();
  });

  auto* derecha = new QVBoxLayout;
  derecha->setSpacing(8);
  derecha->addWidget(CrearImportes());
  derecha->addWidget(CrearRangos(), 1);

  auto* cuerpo = new QHBoxLayout;
  cuerpo->setSpacing(12);
  cuerpo->addWidget(bloque_, 0, Qt::AlignTop);
  cuerpo->addLayout(derecha);
  Montar(cuerpo);
  Refrescar();
  cmdCalcular->setFocus();
}

QWidget* FrmFiltroRANGOSQt::CrearImportes() {
  auto* caja = new QGroupBox(QStringLiteral("PREMIO"), this);
  auto* rejilla = new QGridLayout(caja);
  rejilla->setHorizontalSpacing(8);
  rejilla->setVerticalSpacing(4);
  txtRecaudacion_ = Caja(QStringLiteral("txtRecaudacion"), caja);
  auto* lblPrecioApuesta = new QLabel(Q(logica_.lblPrecioApuesta()), caja);
  lblPrecioApuesta->setObjectName(QStringLiteral("lblPrecioApuesta"));
  lblPrecioApuesta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtDestinado6_ = Caja(QStringLiteral("txtDestinado6"), caja);
  txtDestinado5_ = Caja(QStringLiteral("txtDestinado5"), caja);
  cboTipoCalculoAcertantes_ = new QComboBox(caja);
  cboTipoCalculoAcertantes_->setObjectName(QStringLiteral("cboTipoCalculoAcertantes"));
  // Items are added in kTiposCalculo order, so the combo index is the index ElegirTipoCalculo
  // receives.
  for (std::string_view tipo : FrmFiltroRANGOS::kTiposCalculo) cboTipoCalculoAcertantes_->addItem(Q(tipo));
  cboTipoCalculoAcertantes_->setFixedWidth(110);

  // Each legend and control pair fills one grid row, since fila is incremented after placing the
  // control.
  const std::pair<const char*, QWidget*> filas[] = {
      {"RECAUDACION :", txtRecaudacion_}, {"PRECIO APUESTA :", lblPrecioApuesta}, {"% PARA EL 6 :", txtDestinado6_},
      {"% PARA EL 5 :", txtDestinado5_},  {"CALCULO :", cboTipoCalculoAcertantes_},
  };
  int fila = 0;
  for (const auto& [texto, control] : filas) {
    rejilla->addWidget(Leyenda(QString::fromUtf8(texto), caja), fila, 0);
    rejilla->addWidget(control, fila++, 1);
  }

  // The filter lets eventFilter screen these boxes' keys and catch their focus-out.
  for (QLineEdit* importe : {txtRecaudacion_, txtDestinado6_, txtDestinado5_}) importe->installEventFilter(this);
  // Each keystroke reaches the logic without a refresh; the receipts box is refreshed only on
  // focus-out.
  connect(txtRecaudacion_, &QLineEdit::textEdited, this,
          [this](const QString& t) { logica_.EscribirRecaudacion(t.toStdString()); });
  connect(txtDestinado6_, &QLineEdit::textEdited, this,
          [this](const QString& t) { logica_.EscribirDestinado6(t.toStdString()); });
  connect(txtDestinado5_, &QLineEdit::textEdited, this,
          [this](const QString& t) { logica_.EscribirDestinado5(t.toStdString()); });
  connect(cboTipoCalculoAcertantes_, &QComboBox::activated, this, [this](int indice) {
    logica_.ElegirTipoCalculo(indice);
    Refrescar();
  });
  return caja;
}

QWidget* FrmFiltroRANGOSQt::CrearRangos() {
  auto* caja = new QGroupBox(QStringLiteral("RANGOS"), this);
  auto* pila = new QVBoxLayout(caja);
  pila->setSpacing(4);
  auto* cmdRecalcular = new QPushButton(QStringLiteral("Recalcular Rangos"), caja);
  cmdRecalcular->setObjectName(QStringLiteral("cmdRecalcularRangos"));
  cmdRecalcular->setAutoDefault(false);
  connect(cmdRecalcular, &QPushButton::clicked, this, [this] {
    logica_.PulsarRecalcularRangos();
    Refrescar();
  });
  pila->addWidget(cmdRecalcular);

  auto* cabecera = new QLabel(Q(FrmFiltroRANGOS::kCabeceraRangos), caja);
  cabecera->setObjectName(QStringLiteral("lblCabeceraRangos"));
  cabecera->setFont(FuenteFija());
  cabecera->setProperty("titulo", true);
  pila->addWidget(cabecera);

  lstRangos_ = new QListWidget(caja);
  lstRangos_->setObjectName(QStringLiteral("lstRangos"));
  lstRangos_->setFont(FuenteFija());
  lstRangos_->setSelectionMode(QAbstractItemView::MultiSelection);
  lstRangos_->setFixedSize(300, 260);
  // The rows are created empty once; Refrescar supplies their texts, so the logic's list must have
  // kRangosAcertantes entries.
  for (int k = 0; k < kRangosAcertantes; ++k) lstRangos_->addItem(QString());
  lstRangos_->installEventFilter(this);
  // The list's selection is compared row by row with the logic, and ClicRango is called only for
  // rows that differ. For example, clicking row 7 selects it while Seleccionado(7) is false, so
  // only ClicRango(7, true) is called. Refrescar then shows any other rows the logic changed.
  connect(lstRangos_, &QListWidget::itemSelectionChanged, this, [this] {
    if (refrescando_) return;
    for (int k = 0; k < kRangosAcertantes; ++k) {
      const bool marcado = lstRangos_->item(k)->isSelected();
      if (marcado != logica_.Seleccionado(k)) logica_.ClicRango(k, marcado);
    }
    Refrescar();
  });
  pila->addWidget(lstRangos_);

  auto* pie = new QHBoxLayout;
  lblNumeroRangos_ = new QLabel(caja);
  lblNumeroRangos_->setObjectName(QStringLiteral("lblNumeroRangos"));
  pie->addWidget(lblNumeroRangos_, 1);
  // Each entry is an object name, icon, tool tip and a member of the logic; the lambda calls it
  // through the member pointer, then refreshes.
  const std::tuple<const char*, const char*, const char*, void (FrmFiltroRANGOS::*)()> botones[] = {
      {"cmdAllRangos", "seleccionar_todo", "Marca todos los rangos", &FrmFiltroRANGOS::PulsarAllRangos},
      {"cmdINIRangos", "inicializar", "Desmarcar todos los rangos", &FrmFiltroRANGOS::PulsarINIRangos},
  };
  for (const auto& [nombre, icono, ayuda, accion] : botones) {
    auto* boton = new QPushButton(caja);
    boton->setObjectName(QString::fromLatin1(nombre));
    boton->setIcon(Icono(QString::fromLatin1(icono)));
    boton->setIconSize(QSize(20, 20));
    boton->setToolTip(QString::fromUtf8(ayuda));
    boton->setAutoDefault(false);
    connect(boton, &QPushButton::clicked, this, [this, accion] {
      (logica_.*accion)();
      Refrescar();
    });
    pie->addWidget(boton);
  }
  pila->addLayout(pie);
  return caja;
}

// setSelected below emits itemSelectionChanged, which the refrescando_ flag turns away; the flag
// is cleared before activation is shown.
void FrmFiltroRANGOSQt::Refrescar() {
  refrescando_ = true;
  bloque_->Refrescar();
  PonerTexto(txtRecaudacion_, logica_.txtRecaudacion());
  PonerTexto(txtDestinado6_, logica_.txtDestinado6());
  PonerTexto(txtDestinado5_, logica_.txtDestinado5());
  cboTipoCalculoAcertantes_->setCurrentIndex(logica_.cboTipoCalculoAcertantes());
  for (int k = 0; k < kRangosAcertantes; ++k) {
    QListWidgetItem* fila = lstRangos_->item(k);
    const QString texto = Q(logica_.lstRangos()[k]);
    if (fila->text() != texto) fila->setText(texto);
    if (fila->isSelected() != logica_.Seleccionado(k)) fila->setSelected(logica_.Seleccionado(k));
  }
  lblNumeroRangos_->setText(Q(logica_.lblNumeroRangos()));
  refrescando_ = false;
  MostrarActivacion();
}

// Refreshes whether or not the logic lets the screen close, and leaves only when it returns true.
void FrmFiltroRANGOSQt::PulsarVolver() {
  const bool cerrar = logica_.PulsarVolver();
  Refrescar();
  if (cerrar) Salir();
}

// Only the QLineEdit objects are screened for keys; a rejected key returns true and goes no
// further. On focus-out, receipts call SalirRecaudacion and refresh, while the list calls
// SalirRangos without a refresh. Everything else passes to the base filter.
bool FrmFiltroRANGOSQt::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja != nullptr && TeclaRechazada(evento, caja->text(), ModoTeclas::Decimal)) return true;
  if (evento->type() == QEvent::FocusOut) {
    if (objeto == txtRecaudacion_) {
      logica_.SalirRecaudacion();
      Refrescar();
    } else if (objeto == lstRangos_) {
      logica_.SalirRangos();
    }
  }
  return PantallaFiltroQt::eventFilter(objeto, evento);
}

}  // namespace tanteo
