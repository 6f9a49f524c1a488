/*
 * Builds the shared look of the modal screens: one style sheet whose rules select controls by
 * object name or by a dynamic property, and factory functions that set those names and properties
 * so the rules reach the controls they create. A screen calls PrepararPantalla first and
 * MontarConTitulo once its contents are built, because the strip's caption copies the window title
 * that PrepararPantalla sets. TeclaRechazada applies the same FiltroTeclasNumericas rule that the
 * key filter uses, for screens that handle keys in their own event filter.
 */
#include "ui/estilo_pantallas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/colores_qt.h"
#include "ui/etiqueta_pulsable.h"
#include "ui/recursos.h"

namespace tanteo {

// Each rule reaches only controls whose object name or property matches exactly. For example, a
// label counts as a number label only when its "numero" property is true, as NumeroPartido sets
// it.
QString EstiloPantallas() {
  return QStringLiteral(
      "QDialog { background:#EEF2F7; }"
      "QGroupBox { font-weight:bold; color:#1F3A5F; border:1px solid #B7C7DB; border-radius:6px;"
      "  margin-top:10px; padding:10px 8px 6px 8px; background:#F8FAFD; }"
      "QGroupBox::title { subcontrol-origin:margin; left:10px; padding:0 4px; }"
      "QFrame#tiraTitulo { background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #2F6BA8,stop:1 #1B4572);"
      "  border-bottom:2px solid #F2B632; }"
      "QLabel#lblCaption { color:white; font-weight:bold; font-size:11pt; }"
      "QPushButton[cabecera=\"true\"] { background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #3C6FA8,stop:1 #2A5282);"
      "  color:white; font-weight:bold; border:1px solid #1F3F66; border-radius:3px; padding:3px 6px; }"
      "QPushButton[cabecera=\"true\"]:hover { background:#4A7FB8; }"
      "QLabel[numero=\"true\"] { background:#2A5282; color:white; font-weight:bold; border-radius:3px; }"
      "QLabel[titulo=\"true\"] { color:#1F3A5F; font-weight:bold; }"
      "QFrame[borde=\"true\"] { border:2px solid #F2B632; border-radius:7px; background:rgba(242,182,50,40); }"
      "QLineEdit[lectura=\"true\"] { background:white; border:1px solid #8EA9C8; border-radius:2px; color:#102440; }");
}

void PrepararPantalla(QDialog& pantalla, const QString& nombre, const QString& titulo, const QString& estiloPropio) {
  pantalla.setObjectName(nombre);
  pantalla.setWindowTitle(titulo);
  pantalla.setWindowIcon(Icono(QStringLiteral("tanteo")));
  pantalla.setModal(true);
  // The screen's own rules come after the shared ones, so where both give a rule of equal weight
  // to the same control, the screen's rule wins.
  pantalla.setStyleSheet(EstiloPantallas() + estiloPropio);
}

void MontarConTitulo(QDialog& pantalla, QLayout* contenido) {
  auto* tira = new QFrame(&pantalla);
  tira->setObjectName(QStringLiteral("tiraTitulo"));
  auto* fila = new QHBoxLayout(tira);
  fila->setContentsMargins(14, 8, 14, 8);
  // The caption copies the title as it stands at this call. A later setWindowTitle changes the
  // frame but not the strip.
  auto* texto = new QLabel(pantalla.windowTitle(), tira);
  texto->setObjectName(QStringLiteral("lblCaption"));
  fila->addWidget(texto);
  fila->addStretch();
  // This becomes the dialog's top layout, so a screen is mounted only once, after all its contents
  // exist.
  auto* todo = new QVBoxLayout(&pantalla);
  todo->setContentsMargins(0, 0, 0, 0);
  todo->setSpacing(0);
  todo->addWidget(tira);
  todo->addLayout(contenido);
  // The dialog takes the layout's size hint and cannot be resized by hand. It grows or shrinks as
  // controls show or hide.
  todo->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* BotonCabecera(const QString& nombre, const QString& texto, QWidget* padre) {
  auto* boton = new QPushButton(texto, padre);
  boton->setObjectName(nombre);
  boton->setProperty("cabecera", true);
  return boton;
}

QLabel* NumeroPartido(const QString& nombre, int numero, QWidget* padre) {
  auto* lbl = new QLabel(QString::number(numero), padre);
  lbl->setObjectName(nombre);
  lbl->setProperty("numero", true);
  lbl->setAlignment(Qt::AlignCenter);
  // A fixed 22 by 24 keeps every number the same size, whether it has one digit or two.
  lbl->setFixedSize(22, 24);
  return lbl;
}

EtiquetaPulsable* Conmutador(const QString& leyenda, const QString& nombre, QSize tamano, QWidget* padre) {
  auto* lbl = new EtiquetaPulsable(leyenda, padre);
  lbl->setObjectName(nombre);
  lbl->setFixedSize(tamano);
  lbl->setAlignment(Qt::AlignCenter);
  // Toggles start unselected. Callers switch their look afterwards through AspectoConmutador.
  AspectoConmutador(lbl, false);
  return lbl;
}

void AspectoConmutador(QLabel* conmutador, bool seleccionado) {
  // A sheet set on the widget itself takes precedence over the screen-wide rules for that toggle.
  conmutador->setStyleSheet(EstiloConmutador(seleccionado));
}

QFont FuenteFija() {
  QFont fuente(QStringLiteral("Courier New"));
  fuente.setStyleHint(QFont::TypeWriter);
  // Columns built from spaces line up only when every character has the same width, hence the
  // fixed pitch and the typewriter hint.
  fuente.setFixedPitch(true);
  fuente.setPointSize(10);
  return fuente;
}

bool TeclaRechazada(QEvent* evento, const QString& texto, ModoTeclas modo) {
  // Anything other than a key press returns false, so the caller lets it through untouched.
  if (evento->type() != QEvent::KeyPress) return false;
  const QString tecla = static_cast<QKeyEvent*>(evento)->text();
  // Keys with no single printable character, such as Delete, the arrows or Ctrl+C, return false
  // and are never filtered.
  if (tecla.size() != 1 || !tecla.front().isPrint()) return false;
  // The filter judges the key against the box's text before the key is applied. True means the
  // character is accepted.
  if (FiltroTeclasNumericas(tecla.front().unicode(), texto.toStdString(), modo)) return false;
  QApplication::beep();
  return true;
}

void ConservarSitio(QWidget* control) {
  QSizePolicy sitio = control->sizePolicy();
  // The hidden control keeps its cell in the layout, so its neighbours do not move when it
  // appears.
  sitio.setRetainSizeWhenHidden(true);
  control->setSizePolicy(sitio);
}

}  // namespace tanteo
