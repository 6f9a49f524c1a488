// The logic of the CR screen (frmFiltroCR): the played and the real percentage blocks, the
// 500 ranges, the coefficient of one winning column and the way into the CR analysis.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conditions/bloque_pantalla.h"
#include "conditions/coeficiente_rentabilidad.h"
#include "conditions/pantalla_filtro.h"

namespace tanteo {

inline constexpr std::string_view kErrorSinApuestasCR = "ERROR: No hay apuestas generadas para analizar el CR";

class FrmFiltroCR : public PantallaFiltro {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Coeficiente de Rentabilidad";

  // Opening: both type lists on "Manuales" (which marks the filter active), the stored
  // ranges selected, the winning column all "0", the stored tables shown.
  FrmFiltroCR(FiltroCR& filtro, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
              Interaccion& interaccion, FuentePorcentajesServicio& servicio);

  // The played (_A) and the real (_R) block.
  BloqueConTipos& Apostados() { return apostados_; }
  BloqueConTipos& Reales() { return reales_; }
  const BloqueConTipos& Apostados() const { return apostados_; }
  const BloqueConTipos& Reales() const { return reales_; }
  void ElegirTipoApostados(int indice);
  void ElegirTipoReales(int indice);
  void PulsarGuardarApostados() { apostados_.Guardar(interaccion_); }
  void PulsarGuardarReales() { reales_.Guardar(interaccion_); }
  const std::array<std::string, kEquipos>& txtPartido() const { return equipos_; }
  ColumnaGanadoraPantalla& cboGanadora() { return ganadora_; }
  const ColumnaGanadoraPantalla& cboGanadora() const { return ganadora_; }

  // lstCR row i: i / 10 as "0.0" (0,0 .. 49,9).
  static std::string FilaCR(int rango);
  bool Seleccionado(int rango) const { return seleccion_[rango] != 0; }
  // A click on a row marks the filter active.
  void ClicCR(int rango, bool seleccionado);

  // The screen is left only by accepting it, so a close from the window frame is refused.
  bool RechazaCierreDelMarco() const override { return true; }

  // imgVolver: both tables checked and stored, then the ranges; true when it may close.
  bool PulsarVolver();
  // cmdCalcularColumnaGanadora.
  void PulsarCalcularColumnaGanadora();
  // imgVerAnalisis: true when the analysis may open. `apuestasReduccion` is what the main
  // window's count of bets after the reduction shows.
  bool PulsarVerAnalisis(const AlmacenApuestas& apuestas, std::string_view apuestasReduccion);

  // "CR PARA LA COLUMNA ACTUAL: " and the column's coefficient.
  static std::string TextoColumna(const FiltroCR& filtro, const Apuesta& columna);

 private:
  // Each block checked with its own wording and stored when it passes; false at the first
  // failure, the failing block's table unchanged.
  bool AlmacenarTablas();

  FiltroCR& filtro_;
  Interaccion& interaccion_;
  FuentePorcentajesServicio& servicio_;
  std::array<std::string, kEquipos> equipos_;
  BloqueConTipos apostados_{ListaPorcentajes::CRApostados};
  BloqueConTipos reales_{ListaPorcentajes::CRReales};
  ColumnaGanadoraPantalla ganadora_;
  std::array<std::uint8_t, kRangosCR> seleccion_{};
};

}  // namespace tanteo
