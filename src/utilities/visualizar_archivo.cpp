/*
 * Drives the file viewer screen. Leer loads a bets file into apuestas_ and shows ticket 1.
 * BoletoVisualizado then picks which group of kColumnasBoleto bets lblColumna renders. A value of
 * 0 means nothing is shown, and HayBoletos turns every navigation rule off. The navigation methods
 * and IrBoleto all change the ticket through Mostrar.
 */
#include "utilities/visualizar_archivo.h"

#include <algorithm>

#include "engine/texto_numeros.h"
#include "formats/ficheros_apuestas.h"
#include "utilities/lectura_utilidad.h"

namespace tanteo {
namespace {

// Rows read between progress callbacks.
constexpr std::int32_t kAvanceLectura = 5000;

}  // namespace

bool FrmVisualizarLogica::Abrir(Interaccion& interaccion, Progreso& progreso) {
  const auto ruta = interaccion.AbrirFichero(DialogoAbrirApuestas());
  return ruta && Leer(*ruta, interaccion, progreso);
}

bool FrmVisualizarLogica::Leer(const std::filesystem::path& ruta, Interaccion& interaccion, Progreso& progreso) {
  txtFicheroASCII = NombreSinCarpeta(ruta.string());
  tooltipFicheroASCII = ruta.string();
  lblApuCargadas = 0;
  // Cleared before reading, so a failed or empty read leaves no ticket shown.
  BoletoVisualizado = 0;
  const OpcionesLectura opciones = AvanceEnContador(kAvanceLectura, lblApuCargadas, progreso, &interaccion);
  const ResultadoLectura lectura = LeerFicheroApuestas(ruta, apuestas_, opciones);
  lblApuCargadas = lectura.apuestas;
  // Ticket 1 is shown only after a successful read that produced rows.
  if (lectura.ok && lectura.apuestas > 0) Mostrar(1);
  return InformarLectura(lectura, interaccion);
}

std::string FrmVisualizarLogica::lblNumeroBoleto() const {
  return "Boleto : " + std::to_string(BoletoVisualizado) + "/" + std::to_string(HayBoletos() ? Boletos() : 0);
}

std::array<std::string, kColumnasBoleto * 12> FrmVisualizarLogica::lblColumna() const {
  std::array<std::string, kColumnasBoleto * 12> celdas;
  if (!HayBoletos()) return celdas;
  // Ticket t starts at row (t-1)*6+1, and the last ticket may be partial. With N=14 and t=3, the
  // first row is 13 and min(6, 2) gives 2 columns; the other cells stay empty.
  const std::int32_t primera = (BoletoVisualizado - 1) * kColumnasBoleto + 1;
  const std::int32_t columnas = std::min(kColumnasBoleto, lblApuCargadas - primera + 1);
  for (int c = 0; c < columnas; ++c) {
    const std::uint8_t* apuesta = apuestas_.Fila(primera + c);
    for (int k = 1; k <= kPartidos; ++k) {
      // Each bet fills 12 cells, two per match: the home sign, then the away sign.
      celdas[c * 12 + 2 * (k - 1)] = std::string(1, TextoSigno(SignoLocal(apuesta[k - 1])));
      celdas[c * 12 + 2 * (k - 1) + 1] = std::string(1, TextoSigno(SignoVisitante(apuesta[k - 1])));
    }
  }
  return celdas;
}

void FrmVisualizarLogica::IrBoleto(std::string_view texto, Interaccion& interaccion) {
  const auto boleto = LeerEntero(texto);
  // Rejects non-numbers, zero, negatives and values past the last ticket. It also rejects
  // everything while no ticket is shown.
  if (HayBoletos() && boleto && *boleto > 0 && *boleto <= Boletos()) {
    Mostrar(static_cast<std::int32_t>(*boleto));
    return;
  }
  interaccion.Error("ERROR: EL NUMERO DE BOLETO DEBE ESTAR ENTRE 1 y " + std::to_string(HayBoletos() ? Boletos() : 0));
}

void FrmVisualizarLogica::Mostrar(std::int32_t boleto) { BoletoVisualizado = boleto; }

}  // namespace tanteo
