#include "ui/frm_aciertos_qt.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/colores_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/etiqueta_pulsable.h"

namespace tanteo {

namespace {

constexpr int kPorFila = 16;  // hits 0..15 on the first row, 16..31 on the second, 32..36 below

// Converts the logic's std::string texts for the widgets.
QString Q(const std::string& texto) { return QString::fromStdString(texto); }

}  // namespace

DialogoSeleccionQt::DialogoSeleccionQt(const QString& nombre, const QString& titulo, QWidget* parent) : QDialog(parent) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  setModal(true);
  // The shared sheet is followed by rules for this screen's title, round label and sign labels.
  setStyleSheet(EstiloPantallas() +
                QStringLiteral("QLabel#lblTitulo { color:#1F3A5F; font-weight:bold; font-size:11pt; }"
                               "QLabel#lblJornada { color:#2A5282; }"
                               "QLabel[signo=\"true\"] { color:#1F3A5F; font-weight:bold; font-size:13pt; }"));
}

EtiquetaPulsable* DialogoSeleccionQt::CrearEtiqueta(int k, const QString& texto) {
  auto* lbl = new EtiquetaPulsable(texto, this);
  // The object name carries the index k, not the shown text. The percentage screen labels its
  // items k + 1 but still names and reports them by k.
  lbl->setObjectName(QStringLiteral("lblAciertos_") + QString::number(k));
  lbl->setAlignment(Qt::AlignCenter);
  lbl->setFixedSize(30, 26);
  lbl->setCursor(Qt::PointingHandCursor);
  // k is captured by value, so each label reports its own index. Refrescar runs after Pulsar so
  // that the new state is painted.
  connect(lbl, &EtiquetaPulsable::pulsada, this, [this, k] {
    Pulsar(k);
    Refrescar();
  });
  return lbl;
}

QHBoxLayout* DialogoSeleccionQt::CrearBotones(const QString& ayudaTodos, const QString& ayudaNinguno) {
  auto* fila = new QHBoxLayout;
  // Each button is paired with a member-function pointer, so one loop can create, wire and lay out
  // all three.
  const struct {
    const char* nombre;
    QString texto;
    QString ayuda;
    void (DialogoSeleccionQt::*accion)();
  } botones[] = {
      {"cmdTodos", QStringLiteral("&TODOS"), ayudaTodos, &DialogoSeleccionQt::Todos},
      {"cmdNinguno", QStringLiteral("&NINGUNO"), ayudaNinguno, &DialogoSeleccionQt::Ninguno},
      {"cmdVolver", QStringLiteral("&VOLVER"), QStringLiteral("Vuelve al Menú anterior"), &DialogoSeleccionQt::Volver},
  };
  for (const auto& b : botones) {
    auto* cmd = new QPushButton(b.texto, this);
    cmd->setObjectName(QString::fromLatin1(b.nombre));
    cmd->setToolTip(b.ayuda);
    // Without auto-default, Enter in the dialog does not click whichever of these buttons has
    // focus.
    cmd->setAutoDefault(false);
    cmd->setMinimumWidth(96);
    connect(cmd, &QPushButton::clicked, this, [this, accion = b.accion] {
      (this->*accion)();
      Refrescar();
    });
    if (b.accion == &DialogoSeleccionQt::Volver) fila->addStretch();
    fila->addWidget(cmd);
  }
  return fila;
}

QLabel* DialogoSeleccionQt::CrearTitulo(const std::string& texto) {
  auto* lbl = new QLabel(Q(texto), this);
  lbl->setObjectName(QStringLiteral("lblTitulo"));
  lbl->setAlignment(Qt::AlignCenter);
  return lbl;
}

void DialogoSeleccionQt::Montar(QLayout* cuerpo) {
  // Margins are set on the body only. MontarConTitulo zeroes the outer margins, so the title strip
  // spans the full width.
  cuerpo->setContentsMargins(16, 12, 16, 14);
  MontarConTitulo(*this, cuerpo);
}

void DialogoSeleccionQt::Pintar(QLabel* etiqueta, const EtiquetaSeleccion& aspecto) {
  // A disabled label is drawn faded whatever its colours.
  const QString estilo =
      etiqueta->isEnabled()
          ? QStringLiteral("background:%1; color:%2; border:1px solid #7F8C99; font-weight:bold;")
                .arg(NombreColor(aspecto.ColorFondo()), NombreColor(aspecto.ColorTexto()))
          : QStringLiteral("background:#F1F3F6; color:#B4BCC6; border:1px solid #D3D9E0; font-weight:bold;");
  // Setting a style sheet re-polishes the label. Skipping an unchanged sheet avoids that work on
  // each refresh.
  if (etiqueta->styleSheet() != estilo) etiqueta->setStyleSheet(estilo);
}

// ---------------------------------------------------------------- frmAciertos

FrmAciertosQt::FrmAciertosQt(FrmAciertos& logica, QWidget* parent)
    : DialogoSobreLogica(logica, QStringLiteral("frmAciertos"), QStringLiteral("ACIERTOS"), parent) {
  auto* pila = new QVBoxLayout;
  pila->setSpacing(12);
  pila->addWidget(CrearTitulo(logica_.lblTitulo));
  auto* rejilla = new QGridLayout;
  rejilla->setSpacing(4);
  for (int k = 0; k < kEtiquetasAciertos; ++k) {
    lblAciertos_[k] = CrearEtiqueta(k, QString::number(k));
    // With 16 per row, label 20 lands at row 1, column 4 (20 / 16 = 1, 20 % 16 = 4).
    rejilla->addWidget(lblAciertos_[k], k / kPorFila, k % kPorFila);
  }
  pila->addLayout(rejilla);
  pila->addLayout(CrearBotones(QStringLiteral("Selecciona TODOS los aciertos"), QStringLiteral("Borra TODOS los aciertos")));
  Montar(pila);
}

void FrmAciertosQt::showEvent(QShowEvent* evento) {
  // The logic's Activar runs each time the screen is shown. It runs before the refresh, and the
  // base call comes after both, so the first paint already reflects it.
  logica_.Activar();
  Refrescar();
  DialogoSeleccionQt::showEvent(evento);
}

void FrmAciertosQt::Refrescar() {
  for (int k = 0; k < kEtiquetasAciertos; ++k) {
    lblAciertos_[k]->setVisible(logica_.Visible(k));
    // Pintar must follow setEnabled, because it picks the faded style from isEnabled().
    lblAciertos_[k]->setEnabled(logica_.Habilitada(k));
    Pintar(lblAciertos_[k], logica_.lblAciertos(k));
  }
}

// ---------------------------------------------------------------- frmAciertosPorcentajes

FrmAciertosPorcentajesQt::FrmAciertosPorcentajesQt(FrmAciertosPorcentajes& logica, QWidget* parent)
    : DialogoSobreLogica(logica, QStringLiteral("frmAciertosPorcentajes"), QStringLiteral("SELECCIONE RESULTADOS"),
                         parent) {
  auto* pila = new QVBoxLayout;
  pila->setSpacing(12);
  pila->addWidget(CrearTitulo(logica_.lblTitulo));
  auto* lblJornada = new QLabel(Q(logica_.lblJornada()), this);
  lblJornada->setObjectName(QStringLiteral("lblJornada"));
  lblJornada->setAlignment(Qt::AlignCenter);
  pila->addWidget(lblJornada);

  auto* rangos = new QHBoxLayout;
  rangos->setSpacing(4);
  // The "+" label goes before the range labels and the "-" label after them, so the row reads "+ 1
  // .. kRangos -".
  for (int s = 0; s < 2; ++s) {
    auto* lblSigno = new QLabel(s == 0 ? QStringLiteral("+") : QStringLiteral("-"), this);
    lblSigno->setObjectName(QStringLiteral("lblSigno_") + QString::number(s));
    lblSigno->setProperty("signo", true);
    lblSigno->setFixedWidth(18);
    lblSigno->setAlignment(Qt::AlignCenter);
    if (s == 0) {
      rangos->addWidget(lblSigno);
      for (int k = 0; k < FrmAciertosPorcentajes::kRangos; ++k) {
        lblAciertos_[k] = CrearEtiqueta(k, QString::number(k + 1));
        rangos->addWidget(lblAciertos_[k]);
      }
    } else {
      rangos->addWidget(lblSigno);
    }
  }
  pila->addLayout(rangos);

  auto* origen = new QHBoxLayout;
  cboTipoPorcentajes_ = new QComboBox(this);
  cboTipoPorcentajes_->setObjectName(QStringLiteral("cboTipoPorcentajes"));
  for (std::string_view tipo : FrmAciertosPorcentajes::kTiposPorcentajes) {
    cboTipoPorcentajes_->addItem(QString::fromUtf8(tipo.data(), static_cast<qsizetype>(tipo.size())));
  }
  // The index is set before the connection exists, so showing the logic's own choice does not call
  // ElegirTipoPorcentajes back.
  cboTipoPorcentajes_->setCurrentIndex(logica_.cboTipoPorcentajes());
  cboTipoPorcentajes_->setMinimumWidth(200);
  connect(cboTipoPorcentajes_, &QComboBox::currentIndexChanged, this,
          [this](int indice) { logica_.ElegirTipoPorcentajes(indice); });
  origen->addStretch();
  origen->addWidget(cboTipoPorcentajes_);
  origen->addStretch();
  pila->addLayout(origen);
  pila->addLayout(CrearBotones(QStringLiteral("Selecciona TODOS"), QStringLiteral("Borra TODOS")));
  Montar(pila);
  // This screen paints once at construction, whereas the hit-count screen refreshes on every show.
  Refrescar();
}

void FrmAciertosPorcentajesQt::Refrescar() {
  for (int k = 0; k < FrmAciertosPorcentajes::kRangos; ++k) Pintar(lblAciertos_[k], logica_.lblAciertos(k));
}

// ---------------------------------------------------------------- shown by the filter screens

void DialogoAciertosQt::Mostrar(FrmAciertos& dialogo) {
  FrmAciertosQt pantalla(dialogo, padre_);
  // exec() blocks until the screen closes, and the screen is then destroyed. The caller reads the
  // outcome from the logic object it passed in.
  pantalla.exec();
}

void DialogoAciertosQt::Mostrar(FrmAciertosPorcentajes& dialogo) {
  FrmAciertosPorcentajesQt pantalla(dialogo, padre_);
  pantalla.exec();
}

}  // namespace tanteo
