// "Cálculo de Garantías y de Porcentajes": the reference set, the calculation with its
// progress panel and stop button, the counts, percentages and least-most labels, the
// summary to copy and the tabulated report. It closes through imgVolver only.
#pragma once

#include <array>

#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "evaluation/frm_garantias.h"
#include "ui/dialogo_sin_cierre.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tanteo {

class BotonImagen;

class FrmGarantiasTotal final : public DialogoSinCierre {
 public:
  FrmGarantiasTotal(Combinacion& combinacion, std::int32_t K, Plataforma& plataforma, Interaccion& interaccion,
                    QWidget* parent = nullptr);

  FrmGarantiasLogica& Logica() { return logica_; }

 private:
  QWidget* CrearResultados();
  void Calcular();
  void Mostrar();
  void Habilitar(bool si);

  FrmGarantiasLogica logica_;
  Plataforma& plataforma_;
  Interaccion& interaccion_;
  std::array<QRadioButton*, 3> optTipoGarantias_{};
  std::array<QLabel*, 3> lblTitulo_{};
  std::array<QLabel*, kPartidos + 1> lblApu_{};
  std::array<QLabel*, kPartidos + 1> lblPor_{};
  std::array<std::array<QLabel*, kPartidos + 1>, kPartidos + 1> lblde_{};  // [L][j]
  QPlainTextEdit* txtResumen_ = nullptr;
  BotonImagen* imgCalcularGarantias_ = nullptr;
  BotonImagen* imgVerInformeTabulado_ = nullptr;
  BotonImagen* imgVolver_ = nullptr;
  QFrame* picVentanaGarantias_ = nullptr;
  QLabel* lbltituloProgress_ = nullptr;
  QLabel* lblProgressBar_ = nullptr;
  QPushButton* cmdStop_ = nullptr;
};

}  // namespace tanteo
