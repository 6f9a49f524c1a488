// "SISTEMAS PROPIOS": a template loaded from a TXT file, the results chosen per match on
// sixteen toggles, the random choice with the template's shape, and the save of the system
// transplanted onto the choice.
#pragma once

#include <QLineEdit>
#include <array>
#include <functional>
#include <string>

#include "engine/generador_aleatorio.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "ui/pantalla_utilidad.h"
#include "utilities/sistemas_propios.h"

class QLabel;
class QToolButton;

namespace tanteo {

class EtiquetaPulsable;

class FrmSistemasPropios : public PantallaUtilidad {
  Q_OBJECT

 public:
  // `equipos` are the main window's names, copied in; `cargarJornada` runs the
  // load-matchday screen over the names given; `nombreXML` is the base file name of the
  // window caption, proposed for the save.
  FrmSistemasPropios(const std::array<std::string, kEquipos>& equipos, std::string nombreXML,
                     std::function<void(std::array<std::string, kEquipos>&)> cargarJornada, GeneradorAleatorio& azar,
                     Plataforma& plataforma, Interaccion& interaccion, QWidget* parent = nullptr);

  FrmSistemasPropiosLogica& Logica() { return logica_; }
  // The twelve names as the screen leaves them (imgVolver hands them back).
  const std::array<std::string, kEquipos>& Equipos() const { return logica_.txtPartido; }
  void Refrescar() override;

 private:
  std::string nombreXML_;
  std::function<void(std::array<std::string, kEquipos>&)> cargarJornada_;
  GeneradorAleatorio& azar_;
  Plataforma& plataforma_;
  Interaccion& interaccion_;
  FrmSistemasPropiosLogica logica_;

  QLineEdit* txtFicheroASCII_ = nullptr;
  QLabel* lblApuCargadas_ = nullptr;
  QLineEdit* txtTipoSistemaImportado_ = nullptr;
  QLabel* lblTipoSistemaImportadoORDENADO_ = nullptr;
  std::array<std::array<EtiquetaPulsable*, kResultados>, kPartidos> lblPartido_{};
  std::array<QLabel*, kPartidos> lblApuestasPartido_{};
  std::array<QLineEdit*, kEquipos> txtPartido_{};
};

}  // namespace tanteo
