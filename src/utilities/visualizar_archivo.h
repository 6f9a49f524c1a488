// "VISUALIZAR ARCHIVO DE APUESTAS": a bets file shown one ticket (six bets) at a time.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/interaccion.h"
#include "engine/progreso.h"
#include "engine/tabla_apuestas.h"

namespace tanteo {

inline constexpr int kColumnasBoleto = 6;

class FrmVisualizarLogica {
 public:
  std::string txtFicheroASCII;     // the file name without its folder
  std::string tooltipFicheroASCII;  // its full path
  std::int32_t lblApuCargadas = 0;  // N
  std::int32_t BoletoVisualizado = 0;

  // cmdDesdeFichero: the open dialog, then Leer. False when cancelled or failed.
  bool Abrir(Interaccion& interaccion, Progreso& progreso);
  // Reads the file (TTO by extension, TXT otherwise) with the program's warnings and shows
  // ticket 1, or no ticket when nothing was read.
  bool Leer(const std::filesystem::path& ruta, Interaccion& interaccion, Progreso& progreso);

  // T = ceil(N / 6).
  std::int32_t Boletos() const { return (lblApuCargadas + kColumnasBoleto - 1) / kColumnasBoleto; }
  // "Boleto : t/T".
  std::string lblNumeroBoleto() const;
  // lblColumna(c x 12 + 2(k - 1)) and (+ 1): the home and away sign texts of the bet in
  // column c (0..5) for match k; empty where the ticket has no bet.
  std::array<std::string, kColumnasBoleto * 12> lblColumna() const;

  // The enabling rules of the four pictures and txtIrBoleto.
  bool HayBoletos() const { return BoletoVisualizado > 0; }
  bool PuedeAvanzar() const { return HayBoletos() && BoletoVisualizado * kColumnasBoleto < lblApuCargadas; }
  bool PuedeRetroceder() const { return BoletoVisualizado > 1; }

  void Primero() { Mostrar(1); }
  void Ultimo() { Mostrar(Boletos()); }
  void Avanzar() {
    if (PuedeAvanzar()) Mostrar(BoletoVisualizado + 1);
  }
  void Retroceder() {
    if (PuedeRetroceder()) Mostrar(BoletoVisualizado - 1);
  }
  // txtIrBoleto on Enter: 1..T shows that ticket; anything else is an error.
  void IrBoleto(std::string_view texto, Interaccion& interaccion);

 private:
  void Mostrar(std::int32_t boleto);

  TablaApuestas apuestas_;
};

}  // namespace tanteo
