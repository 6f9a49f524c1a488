// "ESCRUTAR": the winning column with its random draw and the base coverage colours, the two
// modes (the combination's final bets or a bets file), the bets twelve at a time with their
// hits, the prize summary and the listing of the blocks with prizes. It closes through
// imgVolver only, handing the team names back to the main window.
#pragma once

#include <array>
#include <functional>

#include "engine/generador_aleatorio.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "evaluation/frm_escrutar.h"
#include "ui/dialogo_sin_cierre.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tanteo {

class BotonImagen;
class EtiquetaPulsable;

class FrmEscrutar final : public DialogoSinCierre {
 public:
  // `equipos`: the main window's team names, read on opening and written back on closing.
  // `cargarJornada` runs the load-matchday screen for the "J" button.
  FrmEscrutar(Combinacion& combinacion, std::array<std::string, kEquipos>& equipos, std::int32_t ApuestasAESCRUTAR,
              GeneradorAleatorio& azar, Plataforma& plataforma, Interaccion& interaccion,
              std::function<void()> cargarJornada, QWidget* parent = nullptr);

  FrmEscrutarLogica& Logica() { return logica_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QWidget* CrearColumnaGanadora();
  QWidget* CrearModos();
  QWidget* CrearVentanaApuestas();
  QWidget* CrearPremios();
  void LeerFichero();
  void Mostrar();
  void Volver();

  FrmEscrutarLogica logica_;
  std::array<std::string, kEquipos>& equipos_;
  GeneradorAleatorio& azar_;
  Plataforma& plataforma_;
  Interaccion& interaccion_;
  std::function<void()> cargarJornada_;

  std::array<QLineEdit*, kEquipos> txtPartido_{};
  std::array<std::array<EtiquetaPulsable*, kSignos>, kEquipos> lblResultado_{};  // [equipo - 1][signo]
  std::array<QCheckBox*, kPartidos> chkMarcado_{};
  std::array<QLabel*, kPartidos> lblColores_{};
  QLabel* lblF_ = nullptr;
  QPushButton* cmdAlAzar_ = nullptr;
  QPushButton* cmdCargarJornada_ = nullptr;
  std::array<QRadioButton*, 2> optModo_{};
  QLabel* lblApuCombinacionActual_ = nullptr;
  QLabel* lblApuCombinacionNueva_ = nullptr;
  BotonImagen* cmdDesdeFichero_ = nullptr;
  QLineEdit* txtFicheroASCII_ = nullptr;
  std::array<QLabel*, 12> lblNuApuesta_{};
  std::array<QLabel*, 144> lblColumna_{};
  std::array<QLabel*, 12> lblAciertos_{};
  QLabel* lblNumeroBoleto_ = nullptr;
  BotonImagen* imgPrimero_ = nullptr;
  BotonImagen* imgRetroceder_ = nullptr;
  BotonImagen* imgAvanzar_ = nullptr;
  BotonImagen* imgUltimo_ = nullptr;
  QLineEdit* txtIrBoleto_ = nullptr;
  QPlainTextEdit* txtPremios_ = nullptr;
  QComboBox* cboTipoPremioaMostrar_ = nullptr;
  BotonImagen* cmdVerBoletosPremiados_ = nullptr;
  BotonImagen* imgVolver_ = nullptr;
};

}  // namespace tanteo
