/*
 * A Qt group box that shows a grid of percentage boxes, one row per team and one column per sign.
 * It can add a team column, a fixed-pitch header and a footer with a type list and a save button.
 * The first constructor only builds widgets for a screen that drives them itself. The second ties
 * the block to a BloqueConTipos: edits are written to that logic, and choosing a type runs
 * `elegir` and then Refrescar, which shows the logic's type and boxes. CrearColumnaGanadora adds
 * another column of sign lists to a block that already exists.
 */
#include "ui/bloque_porcentajes_qt.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "ui/estilo_pantallas.h"
#include "ui/filtro_teclas_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {
namespace {

// Column 0 holds the match number and column 1 the team name, so the boxes start at column 2.
constexpr int kColumnaCajas = 2;
// The header puts its columns nine characters apart.
constexpr int kCaracteresColumna = 9;

}  // namespace

BloquePorcentajesQt::BloquePorcentajesQt(Equipos equipos, const std::array<std::string, kEquipos>& nombres,
                                         const std::vector<std::string_view>& tipos, bool filtrarTeclas,
                                         const QString& lado, QWidget* parent)
    : QGroupBox(parent) {
  // A part of the screen's own layout: no frame, no margins.
  setFlat(true);
  setStyleSheet(QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
  Construir(equipos, &nombres, tipos, filtrarTeclas, lado);
  // layout() exists only after Construir has created the QVBoxLayout on this widget.
  layout()->setContentsMargins(0, 0, 0, 0);
}

BloquePorcentajesQt::BloquePorcentajesQt(BloqueConTipos& logica, const QString& titulo, const QString& sufijo,
                                         const std::array<std::string, kEquipos>* equipos,
                                         std::function<void(int)> elegir, std::function<void()> guardar,
                                         QWidget* padre)
    : QGroupBox(titulo, padre), logica_(&logica) {
  // The list and the button carry the block's letter without the underscore of the boxes
  // (txtPorcentajes1_A_0, cboTipoPorcentajesA).
  const QString letra = QString(sufijo).remove(QLatin1Char('_'));
  Construir(equipos != nullptr ? Equipos::Cajas : Equipos::Ninguno, equipos, logica.Items(), true, letra);
  connect(this, &BloquePorcentajesQt::porcentajeEditado, this,
          [this](int equipo, int signo, const QString& texto) { logica_->Escribir(equipo, signo, texto.toStdString()); });
  connect(this, &BloquePorcentajesQt::tipoElegido, this, [this, elegir = std::move(elegir)](int indice) {
    elegir(indice);
    // Refrescar runs after `elegir`, so the boxes show what the newly chosen type loaded.
    Refrescar();
  });
  connect(this, &BloquePorcentajesQt::guardarPulsado, this, [guardar = std::move(guardar)] { guardar(); });
  Refrescar();
}

void BloquePorcentajesQt::Construir(Equipos equipos, const std::array<std::string, kEquipos>* nombres,
                                    const std::vector<std::string_view>& tipos, bool filtrarTeclas,
                                    const QString& lado) {
  // An empty `lado` gives names with no suffix. "A" gives "Label3_A_0" and "txtPorcentajes1_A_0".
  const QString sufijo = lado.isEmpty() ? QString() : QStringLiteral("_") + lado;
  auto* pila = new QVBoxLayout(this);
  pila->setSpacing(6);
  rejilla_ = new QGridLayout;
  rejilla_->setHorizontalSpacing(4);
  rejilla_->setVerticalSpacing(3);
  // The header keeps its spaces: a fixed-pitch label over the four box columns.
  cabecera_ = new QLabel(QStringLiteral("     %0       %1       %2       %M"), this);
  cabecera_->setObjectName(QStringLiteral("lblCabecera") + sufijo);
  cabecera_->setFont(FuenteFija());
  cabecera_->setProperty("titulo", true);
  // The header spans the kSignos box columns on row 0, and team rows start at row 1.
  rejilla_->addWidget(cabecera_, 0, kColumnaCajas, 1, kSignos);

  for (int t = 1; t <= kEquipos; ++t) {
    // Object names are 0-based while the labels are 1-based: team 1 is "lblPartido_0" with the
    // text "1.".
    const QString indice = QString::number(t - 1);
    const QString numero = QString::number(t) + QStringLiteral(".");
    if (equipos == Equipos::EtiquetasConAyuda) {
      auto* etiqueta = new QLabel(numero, this);
      etiqueta->setObjectName(QStringLiteral("lblPartido_") + indice);
      if (nombres != nullptr) etiqueta->setToolTip(Q((*nombres)[t - 1]));
      etiqueta->setProperty("titulo", true);
      etiqueta->setMinimumWidth(24);
      rejilla_->addWidget(etiqueta, t, 0);
    } else {
      auto* etiqueta = new QLabel(numero, this);
      etiqueta->setObjectName(QStringLiteral("Label3%1_%2").arg(sufijo, indice));
      etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      rejilla_->addWidget(etiqueta, t, 0);
    }
    if (equipos == Equipos::Cajas && nombres != nullptr) {
      auto* caja = new QLineEdit(Q((*nombres)[t - 1]), this);
      caja->setObjectName(QStringLiteral("txtPartido_") + indice);
      caja->setReadOnly(true);
      caja->setFocusPolicy(Qt::NoFocus);
      caja->setProperty("lectura", true);
      // The box shows the name read-only and never takes the focus.
      caja->setFixedSize(118, 22);
      caja->setCursorPosition(0);
      rejilla_->addWidget(caja, t, 1);
    }
    for (int s = 0; s < kSignos; ++s) {
      auto* caja = new QLineEdit(QStringLiteral("0"), this);
      caja->setObjectName(QStringLiteral("txtPorcentajes%1%2_%3").arg(s + 1).arg(sufijo, indice));
      // This width is replaced by AjustarCajasACabecera once the grid is built.
      caja->setFixedSize(52, 22);
      caja->setAlignment(Qt::AlignRight);
      if (filtrarTeclas) InstalarFiltroTeclas(caja, ModoTeclas::Decimal);
      caja->installEventFilter(this);
      // The signal carries the team from 1 and the sign from 0. Both are captured by value.
      connect(caja, &QLineEdit::textEdited, this, [this, t, s](const QString& texto) { emit porcentajeEditado(t, s, texto); });
      cajas_[t - 1][s] = caja;
      rejilla_->addWidget(caja, t, kColumnaCajas + s);
    }
  }
  pila->addLayout(rejilla_);
  // Box widths are fitted to the header's character columns.
  AjustarCajasACabecera(kCaracteresColumna);
  pila->addStretch();  // side by side, blocks keep their type lists on one line

  // Without types there is no footer, and PonerTipo handles a block without the list.
  if (!tipos.empty()) {
    auto* pie = new QHBoxLayout;
    pie->setSpacing(6);
    cboTipoPorcentajes_ = new QComboBox(this);
    cboTipoPorcentajes_->setObjectName(QStringLiteral("cboTipoPorcentajes") + lado);
    for (std::string_view tipo : tipos) cboTipoPorcentajes_->addItem(Q(tipo));
    // activated fires only on a user's choice, so setCurrentIndex in PonerTipo does not emit
    // tipoElegido again.
    connect(cboTipoPorcentajes_, &QComboBox::activated, this, &BloquePorcentajesQt::tipoElegido);
    auto* guardar = new QPushButton(QStringLiteral("Guardar Porcentajes"), this);
    guardar->setObjectName(QStringLiteral("cmdGuardarPorcentajes") + lado);
    // The button is not auto-default, so Enter in a box does not press it.
    guardar->setAutoDefault(false);
    connect(guardar, &QPushButton::clicked, this, &BloquePorcentajesQt::guardarPulsado);
    pie->addWidget(cboTipoPorcentajes_, 1);
    pie->addWidget(guardar);
    pila->addLayout(pie);
  }
}

void BloquePorcentajesQt::Mostrar(const BloquePorcentajes& bloque) {
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      QLineEdit* caja = cajas_[t - 1][s];
      const QString texto = Q(bloque(t, s));
      // Text is set only when it differs, so a box being edited keeps its cursor and selection.
      if (caja->text() != texto) caja->setText(texto);
    }
  }
}

int BloquePorcentajesQt::AjustarCajasACabecera(int caracteres) {
  // The width of nine spaces in the header font minus the grid gap, so each box plus its gap fills
  // one header column. For example, 63 px - 4 = 59 px.
  const int ancho = QFontMetrics(cabecera_->font()).horizontalAdvance(QString(caracteres, QLatin1Char(' '))) -
                    rejilla_->horizontalSpacing();
  for (auto& fila : cajas_) {
    for (QLineEdit* caja : fila) caja->setFixedWidth(ancho);
  }
  return ancho;
}

void BloquePorcentajesQt::PonerTipo(int indice) {
  if (cboTipoPorcentajes_ != nullptr) cboTipoPorcentajes_->setCurrentIndex(indice);
}

void BloquePorcentajesQt::Refrescar() {
  // A block built without logic has nothing to show.
  if (logica_ == nullptr) return;
  PonerTipo(logica_->Tipo());
  Mostrar(logica_->Bloque());
}

bool BloquePorcentajesQt::eventFilter(QObject* objeto, QEvent* evento) {
  // A box that gets the focus has its whole text selected (after the click that gave it
  // the focus has placed the cursor).
  if (evento->type() == QEvent::FocusIn) {
    // A zero-delay timer runs selectAll after the mouse press has placed the cursor.
    if (auto* caja = qobject_cast<QLineEdit*>(objeto)) QTimer::singleShot(0, caja, &QLineEdit::selectAll);
  }
  return QGroupBox::eventFilter(objeto, evento);
}

QPushButton* CrearColumnaGanadora(ColumnaGanadoraPantalla& columna, BloquePorcentajesQt& bloque, const QString& ayuda) {
  QGridLayout* rejilla = bloque.Rejilla();
  // The new column is placed at the block's free column, with the header label on row 0.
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
    // The list starts at the column's current sign, and each item's index is passed on as the
    // sign.
    cbo->setCurrentIndex(columna.Signo(i));
    cbo->setFixedWidth(50);
    // `columna` is captured by reference, so it must outlive the lists.
    QObject::connect(cbo, &QComboBox::activated, &bloque, [&columna, i](int signo) { columna.Elegir(i, signo); });
    rejilla->addWidget(cbo, i + 1, c);
  }
  auto* cmdCalcular = new QPushButton(QStringLiteral("?"), &bloque);
  cmdCalcular->setObjectName(QStringLiteral("cmdCalcularColumnaGanadora"));
  cmdCalcular->setToolTip(ayuda);
  cmdCalcular->setFixedSize(50, 26);
  cmdCalcular->setAutoDefault(false);
  cmdCalcular->setStyleSheet(QStringLiteral("font-weight:bold; font-size:12pt;"));
  // The button goes on the row below the last team.
  rejilla->addWidget(cmdCalcular, kEquipos + 1, c);
  return cmdCalcular;
}

}  // namespace tanteo
