// The state and rules of the scrutiny screen: its two modes, the winning column and the
// random draw, the base coverage colours, the blocks of twelve bets with their navigation,
// the bets file of the new-combination mode and the prize listing. The Qt screen only
// shows this and routes its controls here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/columna_ganadora.h"
#include "engine/combinacion.h"
#include "engine/generador_aleatorio.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "engine/progreso.h"
#include "evaluation/escrutinio.h"

namespace tanteo {

inline constexpr std::string_view kAvisoTodosMarcados =
    "ESTAN TODOS LOS PARTIDOS MARCADOS, DESMARQUE ALGUNO O TODOS PARA PODER GENERAR UNA COLUMNA GANADORA AL AZAR";
inline constexpr std::string_view kErrorNumeroBloque = "ERROR: EL NUMERO DE BLOQUE DEBE ESTAR ENTRE 1 y ";
// Every 5000 bets read the new combination's count moves.
inline constexpr std::int32_t kApuestasAvanceEscrutinio = 5000;

enum class ModoEscrutinio { Actual = 0, Nueva = 1 };

// Hit boxes of the bets window: 0 or 1 hits, 2 or 3, 4 to 6.
enum class ColorAciertos { Gris, Amarillo, Verde };
ColorAciertos ColorDeAciertos(int aciertos);

// One column of the bets window.
struct ColumnaVentana {
  std::int32_t numero = 0;  // lblNuApuesta: the bet's number, filled or not
  bool llena = false;
  Apuesta apuesta{};
  int aciertos = 0;
};

class FrmEscrutarLogica {
 public:
  // `equipos`: the main window's team names (index team - 1), read on opening and by the
  // random draw. The screen works on the combination's winning column and final bets.
  FrmEscrutarLogica(Combinacion& combinacion, const std::array<std::string, kEquipos>& equipos);

  // The screen is shown: `ApuestasAESCRUTAR` as its opener set it.
  void Abrir(std::int32_t ApuestasAESCRUTAR, Interaccion& interaccion);

  // Clicking sign `signo` of team `equipo` (1..12); false when the team already had it
  // (nothing changes and the scrutiny does not run).
  bool PulsarSigno(int equipo, int signo);
  // cmdAlAzar; false when every match is ticked (the warning is shown).
  bool AlAzar(GeneradorAleatorio& azar, Interaccion& interaccion);
  std::array<bool, kPartidos> chkMarcado{};  // "Partido finalizado", index match - 1

  void ElegirModo(ModoEscrutinio modo, Interaccion& interaccion);
  // cmdDesdeFichero: the open dialog and the reading; false when nothing was chosen.
  // `progreso` gets a turn whenever the count shown moves.
  bool LeerFichero(Interaccion& interaccion, Progreso& progreso);

  // Navigation between blocks.
  void Primero() { MostrarBloque(1); }
  void Retroceder();
  void Avanzar();
  void Ultimo();
  // txtIrBoleto on Enter; the error when the number is not a block.
  bool IrABloque(std::string_view texto, Interaccion& interaccion);

  // cmdVerBoletosPremiados with the threshold `umbral` (index of cboTipoPremioaMostrar).
  bool VerBoletosPremiados(int umbral, Plataforma& plataforma, Interaccion& interaccion) const;

  // What the screen shows.
  ModoEscrutinio Modo() const { return modo_; }
  const SignosGanadores& ColumnaGanadora() const { return combinacion_.ColumnaGanadora; }
  std::array<std::string, kEquipos> txtPartido;  // edited on the screen, handed back on closing
  std::int32_t ApuestasAESCRUTAR() const { return aEscrutar_; }
  const std::string& lblApuCombinacionActual() const { return apuActual_; }
  const std::string& lblApuCombinacionNueva() const { return apuNueva_; }
  const std::string& txtFicheroASCII() const { return fichero_; }
  const std::string& tooltipFicheroASCII() const { return ruta_; }
  bool ModoActualHabilitado() const { return modoActualHabilitado_; }
  // Off after a copy failure on opening: only imgVolver stays usable.
  bool ControlesHabilitados() const { return controlesHabilitados_; }
  const std::string& txtPremios() const { return txtPremios_; }
  const PremiosCategoria& Premios() const { return premios_; }

  // lblF and lblColores: shown in the current-combination mode only; per match whether
  // the base accepts the winning result (green) or not (red).
  bool ColoresVisibles() const { return modo_ == ModoEscrutinio::Actual; }
  std::array<bool, kPartidos> Cubiertos() const;

  std::int32_t Bloque() const { return bloque_; }
  std::string lblNumeroBoleto() const { return "Bloque : " + std::to_string(bloque_); }
  ColumnaVentana Columna(int c) const;  // c = 0..11
  bool PrimeroHabilitado() const { return bloque_ > 1; }
  bool AvanzarHabilitado() const { return static_cast<std::int64_t>(bloque_) * kApuestasBloque < aEscrutar_; }
  std::int32_t UltimoBloqueEscrutinio() const { return UltimoBloque(aEscrutar_); }

 private:
  // Copies the bets of the mode into ApuestasEscrutinio; false (and the message) on failure.
  bool CopiarApuestas(Interaccion& interaccion);
  void EjecutarEscrutinio();
  void MostrarBloque(std::int32_t b) { bloque_ = b; }

  Combinacion& combinacion_;
  const std::array<std::string, kEquipos>& equipos_;
  ModoEscrutinio modo_ = ModoEscrutinio::Actual;
  std::int32_t aEscrutar_ = 0;
  std::string apuActual_ = "0";
  std::string apuNueva_ = "0";
  std::string fichero_;
  std::string ruta_;
  bool modoActualHabilitado_ = true;
  bool controlesHabilitados_ = true;

  TablaApuestas nuevas_;  // the file's bets, apart from the combination's
  std::int32_t cuentaNuevas_ = 0;
  TablaApuestas ApuestasEscrutinio_;
  std::vector<std::uint8_t> AciertosApuesta_;
  PremiosCategoria premios_{};
  std::string txtPremios_;
  std::int32_t bloque_ = 1;
};

}  // namespace tanteo
