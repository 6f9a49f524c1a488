/*
 * Holds the state behind the scrutiny screen and scores the bets again whenever its inputs change.
 * Bets reach ApuestasEscrutinio_ either copied from the combination's final bets in the current
 * mode or moved from the table read from a file in the new mode. EjecutarEscrutinio then
 * recomputes the hits per bet, the prize tallies and the summary, and resets the view to block 1.
 * Sign clicks and the random draw change the combination's winning column in place. Navigation
 * only moves bloque_, and Columna reads the stored hits of the block's bets.
 */
#include "evaluation/frm_escrutar.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "engine/comprobaciones.h"
#include "engine/texto_numeros.h"
#include "evaluation/informe_texto.h"
#include "formats/ficheros_apuestas.h"
#include "formats/nombres_fichero.h"

namespace tanteo {

ColorAciertos ColorDeAciertos(int aciertos) {
  // 0 or 1 hits are grey, 2 or 3 yellow, and 4 or more green.
  if (aciertos <= 1) return ColorAciertos::Gris;
  return aciertos <= 3 ? ColorAciertos::Amarillo : ColorAciertos::Verde;
}

FrmEscrutarLogica::FrmEscrutarLogica(Combinacion& combinacion, const std::array<std::string, kEquipos>& equipos)
    : txtPartido(equipos), combinacion_(combinacion), equipos_(equipos) {}

void FrmEscrutarLogica::Abrir(std::int32_t ApuestasAESCRUTAR, Interaccion& interaccion) {
  txtPartido = equipos_;
  // With no bets to scrutinise, or when the screen was last in the new mode, the current mode is
  // disabled and the screen starts in the new mode with an empty set.
  if (ApuestasAESCRUTAR < 1 || modo_ == ModoEscrutinio::Nueva) {
    modoActualHabilitado_ = false;
    ElegirModo(ModoEscrutinio::Nueva, interaccion);
    return;
  }
  // The opening count is kept as text; ElegirModo reads it back with CuentaDeContador when the
  // user returns to the current mode.
  apuActual_ = FormatoCuenta(ApuestasAESCRUTAR);
  aEscrutar_ = ApuestasAESCRUTAR;
  controlesHabilitados_ = CopiarApuestas(interaccion);
  EjecutarEscrutinio();
}

bool FrmEscrutarLogica::CopiarApuestas(Interaccion& interaccion) {
  if (modo_ == ModoEscrutinio::Nueva) {
    // The file's bets move over whole: nothing else holds them.
    ApuestasEscrutinio_ = std::move(nuevas_);
    // Resetting after the move leaves nuevas_ as an empty table, whatever state a moved-from table
    // has.
    nuevas_ = TablaApuestas();
    return true;
  }
  const TablaApuestas& finales = combinacion_.apuestas.ApuestasFinales;
  try {
    // Asking for more bets than the final table holds becomes an error instead of a copy past its
    // rows.
    if (aEscrutar_ > finales.Filas()) {
      throw std::runtime_error("La combinación actual tiene " + FormatoCuenta(finales.Filas()) + " apuestas, no " +
                               FormatoCuenta(aEscrutar_));
    }
    ApuestasEscrutinio_.Redimensionar(aEscrutar_);
    if (aEscrutar_ > 0) {
      // The first aEscrutar_ rows are contiguous, so one copy of aEscrutar_ * kBytesApuesta bytes
      // from row 1 moves them.
      std::memcpy(ApuestasEscrutinio_.Datos(), finales.Datos(), static_cast<std::size_t>(aEscrutar_) * kBytesApuesta);
    }
    return true;
  } catch (const std::exception& e) {
    // Nothing half-copied is ever scrutinised.
    ApuestasEscrutinio_.Liberar();
    aEscrutar_ = 0;
    interaccion.Error(std::string("ERROR: ") + e.what());
    return false;
  }
}

void FrmEscrutarLogica::EjecutarEscrutinio() {
  // The winning column is converted through ResultadoGanador on every run, so sign clicks and
  // draws take effect at once.
  premios_ = Escrutar(ApuestasEscrutinio_, aEscrutar_, ResultadoGanador(combinacion_.ColumnaGanadora), AciertosApuesta_);
  txtPremios_ = TextoPremios(aEscrutar_, premios_);
  MostrarBloque(1);
}

bool FrmEscrutarLogica::PulsarSigno(int equipo, int signo) {
  std::uint8_t& actual = combinacion_.ColumnaGanadora[equipo];
  if (actual == signo) return false;
  actual = static_cast<std::uint8_t>(signo);
  EjecutarEscrutinio();
  return true;
}

bool FrmEscrutarLogica::AlAzar(GeneradorAleatorio& azar, Interaccion& interaccion) {
  if (std::all_of(chkMarcado.begin(), chkMarcado.end(), [](bool marcado) { return marcado; })) {
    interaccion.Aviso(kAvisoTodosMarcados);
    return false;
  }
  for (int t = 1; t <= kEquipos; ++t) {
    // Team t belongs to match (t - 1) / 2 + 1, so teams 1 and 2 form match 1 and a ticked match
    // keeps both of its teams' signs. The other teams get a sign from 0 to kSignos - 1.
    if (chkMarcado[(t - 1) / 2]) continue;
    combinacion_.ColumnaGanadora[t] = static_cast<std::uint8_t>(azar.Entre1Y(kSignos) - 1);
  }
  // The team names revert to the main window's, dropping edits made on the screen.
  txtPartido = equipos_;
  EjecutarEscrutinio();
  return true;
}

void FrmEscrutarLogica::ElegirModo(ModoEscrutinio modo, Interaccion& interaccion) {
  modo_ = modo;
  apuNueva_ = "0";
  nuevas_.Liberar();
  if (modo == ModoEscrutinio::Actual) {
    fichero_.clear();
    ruta_.clear();
    // Returning to the current mode restores the count recorded on opening and copies again. A
    // failed copy leaves an empty set and shows the error.
    aEscrutar_ = CuentaDeContador(apuActual_);
    CopiarApuestas(interaccion);
  } else {
    aEscrutar_ = 0;
    ApuestasEscrutinio_.Liberar();
  }
  EjecutarEscrutinio();
}

bool FrmEscrutarLogica::LeerFichero(Interaccion& interaccion, Progreso& progreso) {
  const auto elegido = interaccion.AbrirFichero(DialogoAbrirApuestas());
  if (!elegido) return false;
  // Controls stay off during the read and come back on afterwards, whether or not it succeeded.
  controlesHabilitados_ = false;
  fichero_ = NombreSinCarpeta(*elegido);
  ruta_ = *elegido;
  progreso.Ceder();

  OpcionesLectura opciones;
  opciones.cada = kApuestasAvanceEscrutinio;
  opciones.avance = [&](std::int32_t leidas) {
    apuNueva_ = FormatoCuenta(leidas);
    progreso.Ceder();
  };
  const ResultadoLectura lectura = LeerFicheroApuestas(ruta_, nuevas_, opciones);
  // A failed read shows 0. When the read is not accepted, both tables are freed so that no partial
  // read is scrutinised.
  apuNueva_ = FormatoCuenta(lectura.ok ? lectura.apuestas : 0);
  if (InformarLectura(lectura, interaccion)) {
    aEscrutar_ = lectura.apuestas;
    CopiarApuestas(interaccion);
  } else {
    nuevas_.Liberar();
    ApuestasEscrutinio_.Liberar();
    aEscrutar_ = 0;
  }
  EjecutarEscrutinio();
  controlesHabilitados_ = true;
  return true;
}

void FrmEscrutarLogica::Retroceder() {
  if (bloque_ > 1) MostrarBloque(bloque_ - 1);
}

void FrmEscrutarLogica::Avanzar() {
  if (AvanzarHabilitado()) MostrarBloque(bloque_ + 1);
}

// With no bets UltimoBloque gives 0, so max keeps the view on block 1.
void FrmEscrutarLogica::Ultimo() { MostrarBloque(std::max<std::int32_t>(1, UltimoBloque(aEscrutar_))); }

bool FrmEscrutarLogica::IrABloque(std::string_view texto, Interaccion& interaccion) {
  // The value of the leading digits, as the box holds only digits; large numbers stop
  // growing once they are past any block.
  std::int64_t valor = 0;
  for (const char c : texto) {
    if (c < '0' || c > '9') break;
    // Capping at 2^40 keeps valor * 10 far from int64 overflow for any number of digits, while
    // staying above any int32 block count. Text without a leading digit gives 0, which triggers
    // the error.
    valor = std::min<std::int64_t>(valor * 10 + (c - '0'), std::int64_t{1} << 40);
  }
  const std::int32_t ultimo = UltimoBloque(aEscrutar_);
  // With no bets ultimo is 0, so every number fails this check.
  if (valor < 1 || valor > ultimo) {
    interaccion.Error(std::string(kErrorNumeroBloque) + std::to_string(ultimo));
    return false;
  }
  MostrarBloque(static_cast<std::int32_t>(valor));
  return true;
}

bool FrmEscrutarLogica::VerBoletosPremiados(int umbral, Plataforma& plataforma, Interaccion& interaccion) const {
  return EscribirYAbrirInforme(
      plataforma, interaccion, kFicheroPremios,
      ListadoPremios(ApuestasEscrutinio_, aEscrutar_, ResultadoGanador(combinacion_.ColumnaGanadora), umbral));
}

std::array<bool, kPartidos> FrmEscrutarLogica::Cubiertos() const {
  const Apuesta ganador = ResultadoGanador(combinacion_.ColumnaGanadora);
  const BasePronostico& base = combinacion_.base;
  std::array<bool, kPartidos> cubiertos{};
  for (int k = 1; k <= kPartidos; ++k) {
    const int r = ganador[k - 1];
    // In the results view a match is covered when the base selects the winner's result. Otherwise
    // it needs both the result's SignoLocal for team 2k - 1 and its SignoVisitante for team 2k.
    cubiertos[k - 1] = base.VistaActiva() == Vista::PorResultados
                           ? base.ResultadoSeleccionado(k, r)
                           : base.SignoSeleccionado(2 * k - 1, SignoLocal(r)) && base.SignoSeleccionado(2 * k, SignoVisitante(r));
  }
  return cubiertos;
}

ColumnaVentana FrmEscrutarLogica::Columna(int c) const {
  ColumnaVentana columna;
  // Column c of block b is bet (b-1)*12 + 1 + c, so block 2 with c = 0 is bet 13. Columns past
  // aEscrutar_ keep their number but stay empty.
  columna.numero = (bloque_ - 1) * kApuestasBloque + 1 + c;
  if (columna.numero <= aEscrutar_) {
    columna.llena = true;
    columna.apuesta = ApuestasEscrutinio_.ApuestaEn(columna.numero);
    columna.aciertos = AciertosApuesta_[static_cast<std::size_t>(columna.numero - 1)];
  }
  return columna;
}

}  // namespace tanteo
