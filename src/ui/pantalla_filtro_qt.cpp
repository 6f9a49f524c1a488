/*
 * Base dialog of every filter screen: a modal window with no close command, an activate picture
 * and a return picture in the footer, hover frames around both, and helpers for the team-name
 * boxes and the page buttons. A derived screen builds its body and calls Montar, which adds the
 * footer, connects the two pictures and wraps the content with the title. MostrarActivacion
 * redraws the activate picture from the logic. Leaving goes through Salir, which sets saliendo_ so
 * that closeEvent lets the dialog close. Any other close is refused when the logic rejects it, and
 * Escape is swallowed.
 */
#include "ui/pantalla_filtro_qt.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/pantalla_filtro.h"
#include "ui/estilo_pantallas.h"
#include "ui/recursos.h"

namespace tanteo {

namespace {

constexpr QSize kTamanoActivar(72, 36);
constexpr QSize kTamanoVolver(40, 40);
constexpr int kMargenBorde = 4;  // room for the hover frame around a picture button

}  // namespace

PantallaFiltroQt::PantallaFiltroQt(PantallaFiltro& logica, const QString& nombre, const QString& titulo, QWidget* parent)
    : QDialog(parent), logica_(logica) {
  setObjectName(nombre);
  setWindowTitle(titulo);
  setModal(true);
  // No close command in the frame: the screen is left through imgVolver.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setStyleSheet(EstiloPantallas());
  setMouseTracking(true);

  // The two looks of imgActivar: the picture is the inactive one, the drag icon the active one.
  imgTEMP_ = new QLabel(this);
  imgTEMP_->setObjectName(QStringLiteral("imgTEMP"));
  imgTEMP_->setPixmap(Imagen(QStringLiteral("activar_no"), kTamanoActivar, devicePixelRatioF()));
  imgTEMP_->setProperty("DragIcon", Imagen(QStringLiteral("activar_si"), kTamanoActivar, devicePixelRatioF()));
  imgTEMP_->hide();
}

void PantallaFiltroQt::Montar(QBoxLayout* cuerpo, QWidget* centro) {
  auto* pie = new QHBoxLayout;
  pie->setContentsMargins(0, 0, 0, 0);
  // Frame index 1 belongs to imgActivar and 0 to imgVolver, the same mapping eventFilter uses.
  pie->addWidget(BotonImagen(1, QStringLiteral("imgActivar"), QStringLiteral("Activar/Desactivar condición"), imgActivar_));
  pie->addStretch();
  if (centro != nullptr) pie->addWidget(centro);
  pie->addStretch();
  pie->addWidget(BotonImagen(0, QStringLiteral("imgVolver"), QStringLiteral("Cerrar condición"), imgVolver_));
  imgVolver_->setIcon(Icono(QStringLiteral("volver")));
  imgVolver_->setIconSize(kTamanoVolver);
  imgActivar_->setIconSize(kTamanoActivar);
  // Activating only toggles the logic and redraws the picture; the rest of the screen is left as
  // it is.
  connect(imgActivar_, &QToolButton::clicked, this, [this] {
    logica_.PulsarActivar();
    MostrarActivacion();
  });
  connect(imgVolver_, &QToolButton::clicked, this, [this] { PulsarVolver(); });

  auto* contenido = new QVBoxLayout;
  contenido->setContentsMargins(14, 10, 14, 10);
  contenido->setSpacing(10);
  contenido->addLayout(cuerpo);
  contenido->addLayout(pie);

  MontarConTitulo(*this, contenido);
  MostrarActivacion();
}

// boton is an output parameter. The button sits inside a cell with a kMargenBorde margin, and the
// frame, a child of that cell outside the layout, covers the whole cell. eventFilter sizes the
// frame on each Resize, and the frame lets mouse events through to the button.
QWidget* PantallaFiltroQt::BotonImagen(int borde, const QString& nombre, const QString& ayuda, QToolButton*& boton) {
  auto* celda = new QWidget(this);
  auto* marco = new QHBoxLayout(celda);
  marco->setContentsMargins(kMargenBorde, kMargenBorde, kMargenBorde, kMargenBorde);
  boton = new QToolButton(celda);
  boton->setObjectName(nombre);
  boton->setToolTip(ayuda);
  boton->setAutoRaise(true);
  boton->setCursor(Qt::PointingHandCursor);
  boton->setStyleSheet(QStringLiteral("QToolButton { border:none; background:transparent; }"));
  boton->installEventFilter(this);
  marco->addWidget(boton);
  ShapeBorde_[borde] = new QFrame(celda);
  ShapeBorde_[borde]->setObjectName(QStringLiteral("ShapeBorde_") + QString::number(borde));
  ShapeBorde_[borde]->setProperty("borde", true);
  ShapeBorde_[borde]->setAttribute(Qt::WA_TransparentForMouseEvents);
  ShapeBorde_[borde]->hide();
  // The filter on the cell is what delivers its Resize events to eventFilter.
  celda->installEventFilter(this);
  return celda;
}

void PantallaFiltroQt::MostrarActivacion() {
  const bool activa = logica_.ImagenActiva();
  imgActivar_->setProperty("activa", activa);
  imgActivar_->setIcon(QIcon(activa ? imgTEMP_->property("DragIcon").value<QPixmap>() : imgTEMP_->pixmap()));
}

void PantallaFiltroQt::Salir() {
  saliendo_ = true;
  // accept closes the dialog through closeEvent, which lets it pass because saliendo_ is set.
  accept();
}

QWidget* PantallaFiltroQt::CrearBotonesPagina(PantallaBloques& logica) {
  auto* paginas = new QWidget(this);
  auto* botones = new QHBoxLayout(paginas);
  botones->setContentsMargins(0, 0, 0, 0);
  cmdMENOSBloque_ = new QPushButton(QStringLiteral("-"), paginas);
  cmdMENOSBloque_->setObjectName(QStringLiteral("cmdMENOSBloque"));
  cmdMASBloque_ = new QPushButton(QStringLiteral("+"), paginas);
  cmdMASBloque_->setObjectName(QStringLiteral("cmdMASBloque"));
  for (QPushButton* b : {cmdMENOSBloque_, cmdMASBloque_}) {
    b->setFixedSize(40, 30);
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("font-weight:bold; font-size:13pt;"));
    botones->addWidget(b);
  }
  // logica is captured by reference, so it must outlive these buttons.
  connect(cmdMENOSBloque_, &QPushButton::clicked, this, [this, &logica] {
    logica.PulsarMenos();
    Refrescar();
  });
  connect(cmdMASBloque_, &QPushButton::clicked, this, [this, &logica] {
    logica.PulsarMas();
    Refrescar();
  });
  return paginas;
}

void PantallaFiltroQt::MostrarBotonesPagina(const PantallaBloques& logica, bool enfocar) {
  cmdMASBloque_->setEnabled(logica.MasHabilitado());
  cmdMENOSBloque_->setEnabled(logica.MenosHabilitado());
  // Focusing "+" keeps the first cell from taking focus, as Construir does for its own buttons.
  if (enfocar) cmdMASBloque_->setFocus();
}

std::array<QLineEdit*, kEquipos> PantallaFiltroQt::CrearEquipos(const std::array<std::string, kEquipos>& nombres) {
  std::array<QLineEdit*, kEquipos> cajas{};
  for (int t = 0; t < kEquipos; ++t) {
    cajas[t] = new QLineEdit(QString::fromStdString(nombres[t]), this);
    cajas[t]->setObjectName(QStringLiteral("txtPartido_") + QString::number(t));
    cajas[t]->setReadOnly(true);
    cajas[t]->setFocusPolicy(Qt::NoFocus);
    cajas[t]->setProperty("lectura", true);
    cajas[t]->setFixedSize(128, 24);
    cajas[t]->setCursorPosition(0);
  }
  return cajas;
}

void PantallaFiltroQt::closeEvent(QCloseEvent* evento) {
  // A close that does not come from Salir, such as one from the system, is vetoed when the logic
  // refuses it.
  if (!saliendo_ && logica_.RechazaCierreDelMarco()) {
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

void PantallaFiltroQt::keyPressEvent(QKeyEvent* evento) {
  // Escape is no way out of a filter screen: it has no cancel button.
  if (evento->key() == Qt::Key_Escape) {
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void PantallaFiltroQt::MostrarBorde(int indice) {
  // -1 hides both frames; 0 or 1 shows only that one.
  for (int i = 0; i < static_cast<int>(ShapeBorde_.size()); ++i) ShapeBorde_[i]->setVisible(i == indice);
}

// The dialog tracks the mouse, set in the constructor, so moving over any spot outside the
// pictures clears the hover frame even with no button pressed.
void PantallaFiltroQt::mouseMoveEvent(QMouseEvent* evento) {
  MostrarBorde(-1);
  QDialog::mouseMoveEvent(evento);
}

bool PantallaFiltroQt::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type tipo = evento->type();
  const int borde = objeto == imgVolver_ ? 0 : objeto == imgActivar_ ? 1 : -1;
  if (borde >= 0 && (tipo == QEvent::Enter || tipo == QEvent::MouseMove)) MostrarBorde(borde);
  if (borde >= 0 && tipo == QEvent::Leave) MostrarBorde(-1);
  // The frame follows the cell that holds the button.
  if (tipo == QEvent::Resize) {
    for (QFrame* marco : ShapeBorde_) {
      // Only the frame whose cell was resized follows it, filling the cell including its margin.
      if (marco != nullptr && objeto == marco->parent()) marco->setGeometry(static_cast<QWidget*>(objeto)->rect());
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace tanteo
