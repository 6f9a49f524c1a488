#include "ui/bloque_porcentajes_qt.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/estilo_pantallas.h"
#include "ui/texto_qt.h"

namespace tanteo {

BloquePorcentajesQt::BloquePorcentajesQt(BloqueConTipos& logica, const QString& titulo, const QString& sufijo,
                                         const std::array<std::string, kEquipos>* equipos,
                                         std::function<void(int)> elegir, std::function<void()> guardar,
                                         QWidget* padre)
    : QGroupBox(titulo, padre), logica_(logica) {
  auto* pila = new QVBoxLayout(this);
  pila->setSpacing(6);
  rejilla_ = new QGridLayout;
  rejilla_->setHorizontalSpacing(4);
  rejilla_->setVerticalSpacing(2);
  // The header keeps its spaces: a fixed-pitch label over the four box columns.
  auto* cabecera = new QLabel(QStringLiteral("     %0       %1       %2       %M"), this);
  cabecera->setObjectName(QStringLiteral("lblCabecera") + sufijo);
  cabecera->setFont(FuenteFija());
  cabecera->setProperty("titulo", true);
  rejilla_->addWidget(cabecera, 0, 2, 1, 4);
  for (int t = 1; t <= kEquipos; ++t) {
    auto* numero = new QLabel(QStringLiteral("%1.").arg(t), this);
    numero->setObjectName(QStringLiteral("Label3%1_%2").arg(sufijo).arg(t - 1));
    numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rejilla_->addWidget(numero, t, 0);
    if (equipos != nullptr) {
      auto* equipo = new QLineEdit(Q((*equipos)[t - 1]), this);
      equipo->setObjectName(QStringLiteral("txtPartido_") + QString::number(t - 1));
      equipo->setReadOnly(true);
      equipo->setFocusPolicy(Qt::NoFocus);
      equipo->setProperty("lectura", true);
      equipo->setFixedSize(118, 22);
      equipo->setCursorPosition(0);
      rejilla_->addWidget(equipo, t, 1);
    }
    for (int s = 0; s < kSignos; ++s) {
      auto* caja = new QLineEdit(this);
      caja->setObjectName(QStringLiteral("txtPorcentajes%1%2_%3").arg(s + 1).arg(sufijo).arg(t - 1));
      caja->setFixedSize(52, 22);
      caja->setAlignment(Qt::AlignRight);
      caja->installEventFilter(this);
      connect(caja, &QLineEdit::textEdited, this,
              [this, t, s](const QString& texto) { logica_.Escribir(t, s, texto.toStdString()); });
      cajas_[t][s] = caja;
      rejilla_->addWidget(caja, t, 2 + s);
    }
  }
  pila->addLayout(rejilla_);
  pila->addStretch();  // side by side, blocks keep their type lists on one line

  auto* pie = new QHBoxLayout;
  cboTipo_ = new QComboBox(this);
  // The list and the button carry the block's letter without the underscore of the boxes
  // (txtPorcentajes1_A_0, cboTipoPorcentajesA).
  const QString letra = QString(sufijo).remove(QLatin1Char('_'));
  cboTipo_->setObjectName(QStringLiteral("cboTipoPorcentajes") + letra);
  for (std::string_view item : logica_.Items()) cboTipo_->addItem(Q(item));
  connect(cboTipo_, &QComboBox::activated, this, [this, elegir = std::move(elegir)](int indice) {
    elegir(indice);
    Refrescar();
  });
  auto* cmdGuardar = new QPushButton(QStringLiteral("Guardar Porcentajes"), this);
  cmdGuardar->setObjectName(QStringLiteral("cmdGuardarPorcentajes") + letra);
  cmdGuardar->setAutoDefault(false);
  connect(cmdGuardar, &QPushButton::clicked, this, [guardar = std::move(guardar)] { guardar(); });
  pie->addWidget(cboTipo_, 1);
  pie->addWidget(cmdGuardar);
  pila->addLayout(pie);
  Refrescar();
}

void BloquePorcentajesQt::Refrescar() {
  cboTipo_->setCurrentIndex(logica_.Tipo());
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      const QString texto = Q(logica_.Bloque()(t, s));
      if (cajas_[t][s]->text() != texto) cajas_[t][s]->setText(texto);
    }
  }
}

bool BloquePorcentajesQt::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja != nullptr) {
    if (TeclaRechazada(evento, caja->text(), ModoTeclas::Decimal)) return true;
    // The whole text is selected when the box gets the focus (after the click that gave it).
    if (evento->type() == QEvent::FocusIn) QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  }
  return QGroupBox::eventFilter(objeto, evento);
}

QPushButton* CrearColumnaGanadora(ColumnaGanadoraPantalla& columna, BloquePorcentajesQt& bloque, const QString& ayuda) {
  QGridLayout* rejilla = bloque.Rejilla();
  const int c = bloque.ColumnaLibre();
  rejilla->setColumnMinimumWidth(c, 54);
  auto* cabecera = new QLabel(QStringLiteral("R"), &bloque);
  cabecera->setObjectName(QStringLiteral("lblGanadora"));
  cabecera->setAlignment(Qt::AlignCenter);
  cabecera->setProperty("titulo", true);
  rejilla->addWidget(cabecera, 0, c);
  for (int i = 0; i < kEquipos; ++i) {
    auto* cbo = new QComboBox(&bloque);
    cbo->setObjectName(QStringLiteral("cboGanadora_") + QString::number(i));
    for (std::string_view item : ColumnaGanadoraPantalla::kItems) cbo->addItem(Q(item));
    cbo->setCurrentIndex(columna.Signo(i));
    cbo->setFixedWidth(50);
    QObject::connect(cbo, &QComboBox::activated, &bloque, [&columna, i](int signo) { columna.Elegir(i, signo); });
    rejilla->addWidget(cbo, i + 1, c);
  }
  auto* cmdCalcular = new QPushButton(QStringLiteral("?"), &bloque);
  cmdCalcular->setObjectName(QStringLiteral("cmdCalcularColumnaGanadora"));
  cmdCalcular->setToolTip(ayuda);
  cmdCalcular->setFixedSize(50, 26);
  cmdCalcular->setAutoDefault(false);
  cmdCalcular->setStyleSheet(QStringLiteral("font-weight:bold; font-size:12pt;"));
  rejilla->addWidget(cmdCalcular, kEquipos + 1, c);
  return cmdCalcular;
}

}  // namespace tanteo
