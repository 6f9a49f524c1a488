#include "ui/bloque_porcentajes_qt.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "ui/filtro_teclas_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {
namespace {

constexpr int kAnchoCaja = 52;
constexpr int kColumnaCajas = 2;

}  // namespace

BloquePorcentajesQt::BloquePorcentajesQt(Equipos equipos, const std::array<std::string, kEquipos>& nombres,
                                         const std::vector<std::string_view>& tipos, bool filtrarTeclas,
                                         const QString& lado, QWidget* parent)
    : QWidget(parent) {
  const QString sufijoCajas = lado.isEmpty() ? QString() : QStringLiteral("_") + lado;
  auto* rejilla = new QGridLayout(this);
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->setHorizontalSpacing(4);
  rejilla->setVerticalSpacing(3);

  auto* cabecera = new QLabel(QStringLiteral("     %0       %1       %2       %M"), this);
  cabecera->setProperty("titulo", true);
  rejilla->addWidget(cabecera, 0, kColumnaCajas, 1, kSignos);

  for (int t = 1; t <= kEquipos; ++t) {
    const QString indice = QString::number(t - 1);
    const QString numero = QString::number(t) + QStringLiteral(".");
    if (equipos == Equipos::Cajas) {
      auto* etiqueta = new QLabel(numero, this);
      etiqueta->setObjectName(QStringLiteral("Label3_") + indice);
      rejilla->addWidget(etiqueta, t, 0);
      auto* caja = new QLineEdit(Q(nombres[t - 1]), this);
      caja->setObjectName(QStringLiteral("txtPartido_") + indice);
      caja->setReadOnly(true);
      caja->setFocusPolicy(Qt::NoFocus);
      caja->setProperty("lectura", true);
      caja->setFixedSize(128, 24);
      caja->setCursorPosition(0);
      rejilla->addWidget(caja, t, 1);
    } else {
      auto* etiqueta = new QLabel(numero, this);
      etiqueta->setObjectName(QStringLiteral("lblPartido_") + indice);
      etiqueta->setToolTip(Q(nombres[t - 1]));
      etiqueta->setProperty("titulo", true);
      etiqueta->setMinimumWidth(24);
      rejilla->addWidget(etiqueta, t, 0);
    }
    for (int s = 0; s < kSignos; ++s) {
      auto* caja = new QLineEdit(QStringLiteral("0"), this);
      caja->setObjectName(QStringLiteral("txtPorcentajes%1%2_%3").arg(s + 1).arg(sufijoCajas, indice));
      caja->setFixedWidth(kAnchoCaja);
      caja->setAlignment(Qt::AlignRight);
      if (filtrarTeclas) InstalarFiltroTeclas(caja, ModoTeclas::Decimal);
      caja->installEventFilter(this);
      connect(caja, &QLineEdit::textEdited, this, [this, t, s](const QString& texto) { emit porcentajeEditado(t, s, texto); });
      cajas_[t - 1][s] = caja;
      rejilla->addWidget(caja, t, kColumnaCajas + s);
    }
  }

  if (!tipos.empty()) {
    auto* pie = new QHBoxLayout;
    pie->setSpacing(6);
    cboTipoPorcentajes_ = new QComboBox(this);
    cboTipoPorcentajes_->setObjectName(QStringLiteral("cboTipoPorcentajes") + lado);
    for (std::string_view tipo : tipos) cboTipoPorcentajes_->addItem(Q(tipo));
    connect(cboTipoPorcentajes_, &QComboBox::activated, this, &BloquePorcentajesQt::tipoElegido);
    auto* guardar = new QPushButton(QStringLiteral("Guardar Porcentajes"), this);
    guardar->setObjectName(QStringLiteral("cmdGuardarPorcentajes") + lado);
    guardar->setAutoDefault(false);
    connect(guardar, &QPushButton::clicked, this, &BloquePorcentajesQt::guardarPulsado);
    pie->addWidget(cboTipoPorcentajes_, 1);
    pie->addWidget(guardar);
    rejilla->setRowMinimumHeight(kEquipos + 1, 6);
    rejilla->addLayout(pie, kEquipos + 2, 0, 1, kColumnaCajas + kSignos);
  }
}

void BloquePorcentajesQt::Mostrar(const BloquePorcentajes& bloque) {
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      QLineEdit* caja = cajas_[t - 1][s];
      const QString texto = Q(bloque(t, s));
      if (caja->text() != texto) caja->setText(texto);
    }
  }
}

void BloquePorcentajesQt::PonerTipo(int indice) {
  if (cboTipoPorcentajes_ != nullptr) cboTipoPorcentajes_->setCurrentIndex(indice);
}

bool BloquePorcentajesQt::eventFilter(QObject* objeto, QEvent* evento) {
  // A box that gets the focus has its whole text selected (after the click that gave it
  // the focus has placed the cursor).
  if (evento->type() == QEvent::FocusIn) {
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace tanteo
