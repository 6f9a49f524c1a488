/*
 * Builds what the utility screens share. The constructor styles the dialog, removes the frame's
 * close command and creates the ProgresoPantalla that Barra hands to operations. A bar only moves
 * once CrearBarra has built picFondoProgressBar with lblProgressBar and given ProgresoPantalla the
 * ProgresoQt that draws it; before that, Avance does nothing and Texto returns at once. An
 * Ocupacion disables the listed controls that are enabled while it lives, and when it ends it
 * re-enables them, hides a non-fixed bar and calls Refrescar. Salir sets saliendo_, which
 * closeEvent checks before it lets a close through.
 */
#include "ui/pantalla_utilidad.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/progreso_qt.h"
#include "ui/recursos.h"

namespace tanteo {

// The Progreso an operation gets from Barra. Its barra_ stays empty until CrearBarra fills it, so
// any progress reported before then is dropped.
class PantallaUtilidad::ProgresoPantalla final : public Progreso {
 public:
  explicit ProgresoPantalla(PantallaUtilidad& pantalla) : pantalla_(pantalla) {}
  void Avance(std::int64_t hecho, std::int64_t total) override {
    if (barra_) barra_->Avance(hecho, total);
  }
  // The caption text is never shown. Any caption resets the fill to empty (0 of 1) and shows the
  // frame, which the end of the Ocupacion hides again unless the bar is fixed.
  void Texto(std::string_view) override {
    if (pantalla_.picFondoProgressBar_ == nullptr) return;
    Avance(0, 1);
    pantalla_.picFondoProgressBar_->show();
  }
  // Refrescar runs before processEvents, so the controls already show the current state when
  // pending events, repaints included, are handled.
  void Ceder() override {
    pantalla_.Refrescar();
    QCoreApplication::processEvents();
  }
  // Nothing on this screen can ask a running operation to stop.
  bool DetencionPedida() const override { return false; }

  std::unique_ptr<ProgresoQt> barra_;

 private:
  PantallaUtilidad& pantalla_;
};

PantallaUtilidad::PantallaUtilidad(const QString& nombre, const QString& titulo, const QString& estiloPropio,
                                   QWidget* parent)
    : QDialog(parent) {
  // The bar and caption rules come first and estiloPropio is appended after them, so a derived
  // screen's rules for the same selectors come later in the sheet and win over equal ones.
  PrepararPantalla(*this, nombre, titulo,
                   QStringLiteral("QFrame#picFondoProgressBar { background:#FFFFFF; border:1px solid #9DB4CF; }"
                                  "QLabel#lblProgressBar { background:#2A5282; }"
                                  "QLabel[titulo=\"true\"] { color:#1F3A5F; font-weight:bold; }") +
                       estiloPropio);
  // No close command in the frame: the screen is left through imgVolver.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // barra_ exists from construction, so Barra can be handed out before CrearBarra has run;
  // progress then goes nowhere.
  barra_ = std::make_unique<ProgresoPantalla>(*this);
}

PantallaUtilidad::~PantallaUtilidad() = default;

Progreso& PantallaUtilidad::Barra() { return *barra_; }

BotonImagen* PantallaUtilidad::CrearVolver() {
  // A 32-pixel button whose click goes to Salir. In this file Salir is the only place that sets
  // saliendo_.
  auto* imgVolver = CrearBoton(QStringLiteral("imgVolver"), QStringLiteral("volver"), QStringLiteral("Cerrar"), 32);
  connect(imgVolver, &EtiquetaPulsable::pulsada, this, &PantallaUtilidad::Salir);
  return imgVolver;
}

BotonImagen* PantallaUtilidad::CrearBoton(const QString& nombre, const QString& icono, const QString& ayuda, int lado) {
  return new BotonImagen(nombre, icono, ayuda, lado, this);
}

QToolButton* PantallaUtilidad::BotonIcono(const QString& nombre, const QString& icono, const QString& ayuda, int lado) {
  auto* boton = new QToolButton(this);
  boton->setObjectName(nombre);
  boton->setIcon(Icono(icono));
  boton->setIconSize(QSize(lado, lado));
  boton->setToolTip(ayuda);
  boton->setAutoRaise(true);
  return boton;
}

QFrame* PantallaUtilidad::CrearBarra(int ancho, bool fija) {
  barraFija_ = fija;
  picFondoProgressBar_ = new QFrame(this);
  picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
  // The frame is two pixels wider than `ancho` and 14 high, leaving a 1-pixel border around the
  // 12-pixel fill placed at (1,1). For example, ancho 300 gives a 302×14 frame.
  picFondoProgressBar_->setFixedSize(ancho + 2, 14);
  lblProgressBar_ = new QLabel(picFondoProgressBar_);
  lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
  lblProgressBar_->setGeometry(1, 1, 0, 12);
  lblProgressBar_->setFixedHeight(12);
  // The fill starts at zero width, and the ProgresoQt given `ancho` sizes it from there.
  lblProgressBar_->setFixedWidth(0);
  barra_->barra_ = std::make_unique<ProgresoQt>(lblProgressBar_, ancho, nullptr);
  // A non-fixed bar starts hidden and appears only when the operation sends a caption through
  // Texto.
  picFondoProgressBar_->setVisible(fija);
  return picFondoProgressBar_;
}

QLineEdit* PantallaUtilidad::CajaFichero(const QString& nombre) {
  auto* caja = new QLineEdit(this);
  caja->setObjectName(nombre);
  caja->setReadOnly(true);
  caja->setMinimumWidth(220);
  return caja;
}

PantallaUtilidad::FilaFichero PantallaUtilidad::CrearFilaFichero(const QString& nombreApuestas) {
  // The row's layout is created without a parent, so whichever layout the caller adds f.fila to
  // takes it over; its widgets are parented to the screen.
  FilaFichero f{new QHBoxLayout, nullptr, nullptr, nullptr};
  f.fila->addWidget(Titulo(QStringLiteral("Abrir fichero :"), QStringLiteral("lblTitAbrirFicheroASCII")));
  f.cmdDesdeFichero =
      BotonIcono(QStringLiteral("cmdDesdeFichero"), QStringLiteral("abrir"), QStringLiteral("Abrir una combinación"), 22);
  f.fila->addWidget(f.cmdDesdeFichero);
  f.txtFicheroASCII = CajaFichero(QStringLiteral("txtFicheroASCII"));
  // Stretch factor 1 gives the file box the row's spare width.
  f.fila->addWidget(f.txtFicheroASCII, 1);
  f.fila->addSpacing(10);
  f.fila->addWidget(Titulo(QStringLiteral("Apuestas :"), nombreApuestas));
  f.lblApuCargadas = new QLabel(QStringLiteral("0"), this);
  f.lblApuCargadas->setObjectName(QStringLiteral("lblApuCargadas"));
  f.lblApuCargadas->setMinimumWidth(70);
  f.fila->addWidget(f.lblApuCargadas);
  return f;
}

QLabel* PantallaUtilidad::Titulo(const QString& texto, const QString& nombre) {
  auto* lbl = new QLabel(texto, this);
  if (!nombre.isEmpty()) lbl->setObjectName(nombre);
  // This property is what the constructor's QLabel[titulo="true"] rule matches, giving the bold
  // dark caption.
  lbl->setProperty("titulo", true);
  return lbl;
}

// Only controls enabled at this moment are disabled and recorded, so a control the screen had
// already disabled stays disabled when the Ocupacion ends.
PantallaUtilidad::Ocupacion::Ocupacion(PantallaUtilidad& pantalla) : pantalla_(pantalla) {
  for (QWidget* w : pantalla_.ocupables_) {
    if (w->isEnabled()) {
      w->setEnabled(false);
      pantalla_.ocupados_.append(w);
    }
  }
}

PantallaUtilidad::Ocupacion::~Ocupacion() {
  // A QPointer becomes null if its control is destroyed during the operation, so that control is
  // skipped instead of being touched.
  for (const QPointer<QWidget>& w : pantalla_.ocupados_) {
    if (w) w->setEnabled(true);
  }
  pantalla_.ocupados_.clear();
  // A fixed bar stays on screen, showing its last progress.
  if (pantalla_.picFondoProgressBar_ != nullptr && !pantalla_.barraFija_) pantalla_.picFondoProgressBar_->hide();
  // Refrescar runs last, so the screen's own enabling rules override the blanket re-enable above.
  pantalla_.Refrescar();
}

void PantallaUtilidad::Salir() {
  saliendo_ = true;
  // saliendo_ is set first, so closeEvent honours any close request that arrives from now on.
  accept();
}

void PantallaUtilidad::closeEvent(QCloseEvent* evento) {
  if (!saliendo_) {
    // Close requests from the frame are refused until Salir has run.
    evento->ignore();
    return;
  }
  QDialog::closeEvent(evento);
}

void PantallaUtilidad::keyPressEvent(QKeyEvent* evento) {
  // Escape is no way out either: the screen has no cancel button.
  if (evento->key() == Qt::Key_Escape) {
    // The key is accepted here and not passed on to QDialog, whose default handling of Escape
    // would reject the dialog.
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace tanteo
