// The logic of the CR analysis (frmAnalisisCR): how the final or the conditioned bets are
// spread over the 500 coefficient ranges, and what share of them the selected rows hold.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/coeficiente_rentabilidad.h"
#include "engine/almacen_apuestas.h"
#include "engine/interaccion.h"
#include "engine/progreso.h"

namespace tanteo {

class FrmAnalisisCR {
 public:
  static constexpr std::string_view kTitulo = "Análisis Coeficiente de Rentabilidad";
  static constexpr std::string_view kCabecera = "LIMITE CR        APUESTAS        % APUESTAS        ";
  static constexpr std::array<std::string_view, 2> kTiposSistema = {"Reducido", "Condicionado"};

  // Opens on "Reducido" and analyses at once.
  FrmAnalisisCR(const FiltroCR& filtro, const AlmacenApuestas& apuestas, Interaccion& interaccion,
                Progreso& progreso);

  // 0 "Reducido" (the final bets), 1 "Condicionado" (the conditioned bets); a click
  // analyses again. A set with no bets shows kErrorSinApuestasCR and leaves the list empty.
  int cboTipoSistema() const { return tipo_; }
  void ElegirTipoSistema(int indice);

  // lstRangosCR: 500 rows, or none when there was nothing to analyse.
  const std::vector<std::string>& lstRangosCR() const { return filas_; }
  bool Seleccionado(int fila) const { return seleccion_[fila] != 0; }
  // A click on a row, selecting or clearing it: the summary follows.
  void ClicRango(int fila, bool seleccionado) { seleccion_[fila] = seleccionado ? 1 : 0; }

  std::string lblTotal() const;
  std::string lblResumenApuestas() const;
  std::int32_t Total() const { return total_; }
  std::int32_t Cuenta(int rango) const { return cuenta_[rango]; }

  // Row i: i / 10 ("0.0") padded to 11, the count ("#,#,0") padded to 12, and the count's
  // percentage of `total` rounded to 4 decimals.
  static std::string FilaAnalisis(int rango, std::int32_t cuenta, std::int32_t total);

 private:
  void Analizar();
  double Porcentaje(int rango) const;

  const FiltroCR& filtro_;
  const AlmacenApuestas& apuestas_;
  Interaccion& interaccion_;
  Progreso& progreso_;
  int tipo_ = 0;
  std::int32_t total_ = 0;
  std::array<std::int32_t, kRangosCR> cuenta_{};
  std::vector<std::string> filas_;
  std::array<std::uint8_t, kRangosCR> seleccion_{};
};

}  // namespace tanteo
