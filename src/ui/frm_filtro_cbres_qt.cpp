/*
 * Lays out the CBRES filter screen as one grid. Each match row holds its number and its two team
 * boxes, and each CB column holds a header button, one result list per match, a read-only hits box
 * and a MODIFICAR button; -/+ buttons below page through the blocks. Every user action calls the
 * matching logica_ method and then Refrescar, which copies logica_'s texts back into the widgets.
 * It does this while refrescando_ is set, so the list signals it triggers are not taken as user
 * choices. eventFilter reports a list taking the focus to logica_ as activation.
 */
#include "ui/frm_filtro_cbres_qt.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/colores_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// Fixed width shared by each CB column's header button, lists, hits box and MODIFICAR button, so
// the column lines up.
constexpr int kAnchoColumna = 84;
// Grid columns: match number, home team, away team, a gap, then the four CBs.
constexpr int kPrimeraColumnaCB = 4;

}  // namespace

FrmFiltroCBRESQt::FrmFiltroCBRESQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                   const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                   QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmFiltroCBRES"), Q(FrmFiltroCBRES::kTitulo), parent),
      logica_(filtros, lista),
      interaccion_(interaccion) {
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(4);
  auto* tituloEquipos = new QLabel(QStringLiteral("Equipos"), this);
  tituloEquipos->setProperty("titulo", true);
  rejilla->addWidget(tituloEquipos, 0, 1, 1, 2);
  // Grid column 3, between the away team and the first CB, holds nothing; its minimum width of 10
  // makes the gap.
  rejilla->setColumnMinimumWidth(kPrimeraColumnaCB - 1, 10);

  // One box per team, two per match, in match order.
  const std::array<QLineEdit*, kEquipos> txtPartido = CrearEquipos(equipos);
  for (int m = 1; m <= kPartidos; ++m) {
    rejilla->addWidget(NumeroPartido(QStringLiteral("lblNumero_") + QString::number(m - 1), m, this), m, 0);
    // Match m takes teams 2m-2 (home) and 2m-1 (away): match 1 takes boxes 0 and 1, and match 6
    // takes boxes 10 and 11.
    rejilla->addWidget(txtPartido[2 * m - 2], m, 1);
    rejilla->addWidget(txtPartido[2 * m - 1], m, 2);
  }

  QStringList elementos;
  for (std::string_view e : FrmFiltroCBRES::kElementos) elementos << Q(e);
  for (int n = 1; n <= kColumnas; ++n) {
    // CB n lands in grid column n+3, so CB 1 is in column 4 and CB 2 in column 5.
    const int columna = kPrimeraColumnaCB + n - 1;

    // The header starts without text; Refrescar fills it from logica_.cmdTituloCB.
    cmdTituloCB_[n - 1] = BotonCabecera(QStringLiteral("cmdTituloCB_") + QString::number(n - 1), QString(), this);
    cmdTituloCB_[n - 1]->setToolTip(QStringLiteral("Inicializa esta columna base (sólo los resultados)"));
    cmdTituloCB_[n - 1]->setFixedWidth(kAnchoColumna);
    cmdTituloCB_[n - 1]->setFocusPolicy(Qt::NoFocus);
    // n is captured by value, so each header resets its own column; the logic takes a 0-based
    // index here.
    connect(cmdTituloCB_[n - 1], &QPushButton::clicked, this, [this, n] {
      logica_.PulsarTituloCB(n - 1);
      Refrescar();
    });
    rejilla->addWidget(cmdTituloCB_[n - 1], 0, columna);

    for (int m = 1; m <= kPartidos; ++m) {
      auto* cbo = new QComboBox(this);
      cbo->setObjectName(QStringLiteral("cboCB_C%1_%2").arg(n).arg(m));
      cbo->addItems(elementos);
      cbo->setMaxVisibleItems(17);
      cbo->setFixedWidth(kAnchoColumna);
      // Routes this list's events through eventFilter below, which watches for FocusIn.
      cbo->installEventFilter(this);
      // setCurrentText inside Refrescar also fires this signal, so the refrescando_ check drops
      // those programmatic changes. The logic receives the 1-based column and match plus the
      // chosen text, not the index.
      connect(cbo, &QComboBox::currentIndexChanged, this, [this, n, m, cbo](int) {
        if (refrescando_) return;
        logica_.ElegirCB(n, m, cbo->currentText().toStdString());
        Refrescar();
      });
      // cboCB_ is indexed by the 1-based n and m, while cmdTituloCB_ uses n-1; Refrescar reads
      // both the same way.
      cboCB_[n][m] = cbo;
      rejilla->addWidget(cbo, m, columna);
    }

    // txtAciertos_ is also indexed by the 1-based n. It only shows logica_.txtAciertos and cannot
    // take the focus.
    txtAciertos_[n] = new QLineEdit(this);
    txtAciertos_[n]->setObjectName(QStringLiteral("txtAciertos_C") + QString::number(n));
    txtAciertos_[n]->setReadOnly(true);
    txtAciertos_[n]->setFocusPolicy(Qt::NoFocus);
    txtAciertos_[n]->setProperty("lectura", true);
    txtAciertos_[n]->setAlignment(Qt::AlignCenter);
    txtAciertos_[n]->setFixedWidth(kAnchoColumna);
    rejilla->addWidget(txtAciertos_[n], kPartidos + 1, columna);

    auto* cmdModificar = new QPushButton(QStringLiteral("MODIFICAR"), this);
    cmdModificar->setObjectName(QStringLiteral("cmdModificar_") + QString::number(n - 1));
    cmdModificar->setToolTip(QStringLiteral("Modifica los aciertos"));
    cmdModificar->setAutoDefault(false);
    cmdModificar->setFixedWidth(kAnchoColumna);
    connect(cmdModificar, &QPushButton::clicked, this, [this, n] {
      // The logic gets the 0-based column and dialogo_ to ask for the new hits.
      logica_.PulsarModificar(n - 1, dialogo_);
      Refrescar();
    });
    rejilla->addWidget(cmdModificar, kPartidos + 2, columna);
  }
  auto* tituloAciertos = new QLabel(QStringLiteral("ACIERTOS :"), this);
  tituloAciertos->setProperty("titulo", true);
  tituloAciertos->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The caption spans columns 0 to 3, sitting to the left of the hits boxes in the row after the
  // last match.
  rejilla->addWidget(tituloAciertos, kPartidos + 1, 0, 1, kPrimeraColumnaCB);
  rejilla->setRowMinimumHeight(kPartidos + 1, 30);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->addLayout(rejilla);

  auto* paginas = new QWidget(this);
  auto* botones = new QHBoxLayout(paginas);
  botones->setContentsMargins(0, 0, 0, 0);
  cmdMENOSBloque_ = new QPushButton(QStringLiteral("-"), paginas);
  cmdMENOSBloque_->setObjectName(QStringLiteral("cmdMENOSBloque"));
  cmdMASBloque_ = new QPushButton(QStringLiteral("+"), paginas);
  cmdMASBloque_->setObjectName(QStringLiteral("cmdMASBloque"));
  // Both paging buttons share size, no auto-default and bold text.
  for (QPushButton* b : {cmdMENOSBloque_, cmdMASBloque_}) {
    b->setFixedSize(40, 30);
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("font-weight:bold; font-size:13pt;"));
    botones->addWidget(b);
  }
  connect(cmdMENOSBloque_, &QPushButton::clicked, this, [this] {
    logica_.PulsarMenos();
    Refrescar();
  });
  connect(cmdMASBloque_, &QPushButton::clicked, this, [this] {
    logica_.PulsarMas();
    Refrescar();
  });
  // Montar places the grid as the body and the paging buttons as the extra widget.
  Montar(cuerpo, paginas);
  // Fills every widget from the logic before the screen is shown.
  Refrescar();
  // The first list must not take the focus on opening: that would activate the filter.
  cmdMASBloque_->setFocus();
}

// Sets refrescando_ for the whole copy so that the combo signals it causes do not write back into
// logica_.
void FrmFiltroCBRESQt::Refrescar() {
  refrescando_ = true;
  for (int n = 1; n <= kColumnas; ++n) {
    cmdTituloCB_[n - 1]->setText(Q(logica_.cmdTituloCB(n - 1)));
    for (int m = 1; m <= kPartidos; ++m) {
      QComboBox* cbo = cboCB_[n][m];
      cbo->setCurrentText(Q(logica_.cboCB(n, m)));
      // A chosen result stands out from the cells left at "---".
      const bool elegida = cbo->currentIndex() > 0;
      // The "elegida" property remembers the last state, so setStyleSheet runs only when a cell
      // flips between index 0 and a chosen result.
      if (cbo->property("elegida").toBool() != elegida) {
        cbo->setProperty("elegida", elegida);
        cbo->setStyleSheet(elegida ? QStringLiteral("QComboBox { background:%1; font-weight:bold; }").arg(NombreColor(kColorSeleccionFondo))
                                   : QString());
      }
    }
    txtAciertos_[n]->setText(Q(logica_.txtAciertos(n)));
  }
  // Cleared before the button and activation updates, which emit no list signals.
  refrescando_ = false;
  cmdMASBloque_->setEnabled(logica_.MasHabilitado());
  cmdMENOSBloque_->setEnabled(logica_.MenosHabilitado());
  MostrarActivacion();
}

void FrmFiltroCBRESQt::PulsarVolver() {
  // The logic decides, possibly asking through interaccion_, whether the screen may close.
  // Refrescar runs in either case so that any change made before a refusal is shown.
  const bool cerrar = logica_.PulsarVolver(interaccion_);
  Refrescar();
  if (cerrar) Salir();
}

// Only combo boxes matter here. Every event, including those it acts on, still goes on to the base
// filter.
bool FrmFiltroCBRESQt::eventFilter(QObject* objeto, QEvent* evento) {
  // A cell list receiving the focus activates the filter; getting it back when the screen
  // or the list's own popup closes is no new focus.
  if (evento->type() == QEvent::FocusIn && qobject_cast<QComboBox*>(objeto) != nullptr) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    // Focus coming back when the window is reactivated or a popup closes is ignored, so only a
    // real move into a list counts as activation.
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
      logica_.FocoCB();
      MostrarActivacion();
    }
  }
  return PantallaFiltroQt::eventFilter(objeto, evento);
}

}  // namespace tanteo
