// The look the modal screens share with the main window: light panels, blue title strip and
// column-title buttons, gold hover frames.
#pragma once

#include <QDialog>
#include <QSize>
#include <QFont>
#include <QString>

#include "conditions/filtro_teclas_numericas.h"

class QEvent;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

namespace tanteo {

class EtiquetaPulsable;

// The style sheet of a modal screen.
QString EstiloPantallas();

// Names the screen, titles it, makes it modal and gives it the shared look followed by
// `estiloPropio` (style sheet rules of the screen's own controls).
void PrepararPantalla(QDialog& pantalla, const QString& nombre, const QString& titulo,
                      const QString& estiloPropio = QString());

// Lays the screen out as the blue strip with its caption across the top and `contenido`
// under it, at the size they need.
void MontarConTitulo(QDialog& pantalla, QLayout* contenido);

// A column-title button in the blue of the main window's titles.
QPushButton* BotonCabecera(const QString& nombre, const QString& texto, QWidget* padre);

// A round-cornered number label, as the main window numbers its matches.
QLabel* NumeroPartido(const QString& nombre, int numero, QWidget* padre);

// A result or sign toggle of `tamano`, unselected.
EtiquetaPulsable* Conmutador(const QString& leyenda, const QString& nombre, QSize tamano, QWidget* padre);
// The toggle's look, selected or not (EstiloConmutador).
void AspectoConmutador(QLabel* conmutador, bool seleccionado);
// The fixed-pitch font of the lists whose columns are made of spaces.
QFont FuenteFija();

// The program's key filter on a numeric box: true when `evento` is a character key the box
// holding `texto` refuses (the beep has sounded and the key must be discarded). Editing and
// shortcut keys are no characters and go through.
bool TeclaRechazada(QEvent* evento, const QString& texto, ModoTeclas modo);

// A control that comes and goes keeps its room, so the screen does not jump when it shows.
void ConservarSitio(QWidget* control);

}  // namespace tanteo
