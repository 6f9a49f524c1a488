// The screen side of what the utility screens share: modal, no close command in the frame
// and no close request from it honoured (they are left through imgVolver), Escape ignored,
// the progress bar picFondoProgressBar / lblProgressBar, and the controls disabled while a
// file is read or written.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

#include "engine/progreso.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tanteo {

class BotonImagen;

class PantallaUtilidad : public QDialog {
  Q_OBJECT

 protected:
  PantallaUtilidad(const QString& nombre, const QString& titulo, const QString& estiloPropio, QWidget* parent);
  ~PantallaUtilidad() override;

  // imgVolver, "Cerrar": leaves the screen.
  BotonImagen* CrearVolver();
  // A picture button of the screen (`icono` of data/icons).
  BotonImagen* CrearBoton(const QString& nombre, const QString& icono, const QString& ayuda, int lado = 36);
  // A small flat tool button showing `icono`.
  QToolButton* BotonIcono(const QString& nombre, const QString& icono, const QString& ayuda, int lado = 20);
  // picFondoProgressBar with lblProgressBar inside, `ancho` pixels at full width; hidden
  // but while a file is written, or always shown when `fija`.
  QFrame* CrearBarra(int ancho, bool fija = false);
  // A read-only box for a file name, its tool tip the full path.
  QLineEdit* CajaFichero(const QString& nombre);
  // The row of a screen that reads one bets file: "Abrir fichero :", cmdDesdeFichero,
  // txtFicheroASCII, "Apuestas :" (its label named `nombreApuestas`) and lblApuCargadas.
  struct FilaFichero {
    QHBoxLayout* fila;
    QToolButton* cmdDesdeFichero;
    QLineEdit* txtFicheroASCII;
    QLabel* lblApuCargadas;
  };
  FilaFichero CrearFilaFichero(const QString& nombreApuestas);
  // A bold caption label.
  QLabel* Titulo(const QString& texto, const QString& nombre = QString());

  // The bar's progress: a caption from the operation shows the bar (it is hidden again when
  // the Ocupacion ends); every yield first brings the screen up to date with Refrescar.
  Progreso& Barra();

  // The controls that are disabled while a file is read or written.
  void ControlesOcupacion(QList<QWidget*> controles) { ocupables_ = std::move(controles); }
  // While an Ocupacion lives those controls are disabled; afterwards Refrescar runs.
  class Ocupacion {
   public:
    explicit Ocupacion(PantallaUtilidad& pantalla);
    ~Ocupacion();

   private:
    PantallaUtilidad& pantalla_;
  };
  // Shows the logic's state in every control and sets the enabling rules.
  virtual void Refrescar() = 0;

  void Salir();

  void closeEvent(QCloseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

  QFrame* picFondoProgressBar_ = nullptr;
  QLabel* lblProgressBar_ = nullptr;

 private:
  class ProgresoPantalla;
  std::unique_ptr<ProgresoPantalla> barra_;
  QList<QPointer<QWidget>> ocupados_;
  QList<QWidget*> ocupables_;
  bool saliendo_ = false;
  bool barraFija_ = false;
};

}  // namespace tanteo
