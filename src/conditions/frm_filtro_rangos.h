// The logic of the ranges screen (frmFiltroRANGOS): the percentage block, the money boxes,
// the list of the 101 ranges with the prize each number of winners would get, and the
// figures of one winning column.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conditions/bloque_pantalla.h"
#include "conditions/pantalla_filtro.h"
#include "conditions/rangos.h"

namespace tanteo {

class FrmFiltroRANGOS : public PantallaFiltro {
 public:
  static constexpr std::string_view kTitulo = "FILTRO RANGOS";
  static constexpr std::string_view kCabeceraRangos = "Nº ACERTANTES   PREMIO ESPERADO";
  static constexpr std::array<std::string_view, 2> kTiposCalculo = {"De 6", "De 5"};

  // Opening: the stored settings shown, the type list on "Manuales" (which marks the
  // filter active), the winning column all "0", the list built.
  FrmFiltroRANGOS(FiltroRangos& filtro, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                  Interaccion& interaccion, FuentePorcentajesServicio& servicio);

  BloqueConTipos& Porcentajes() { return bloque_; }
  const BloqueConTipos& Porcentajes() const { return bloque_; }
  // cboTipoPorcentajes clicked.
  void ElegirTipoPorcentajes(int indice);
  // cmdGuardarPorcentajes.
  void PulsarGuardarPorcentajes() { bloque_.Guardar(interaccion_); }
  const std::array<std::string, kEquipos>& txtPartido() const { return equipos_; }
  ColumnaGanadoraPantalla& cboGanadora() { return ganadora_; }
  const ColumnaGanadoraPantalla& cboGanadora() const { return ganadora_; }

  const std::string& txtRecaudacion() const { return recaudacion_; }
  const std::string& txtDestinado6() const { return destinado6_; }
  const std::string& txtDestinado5() const { return destinado5_; }
  std::string lblPrecioApuesta() const;
  void EscribirRecaudacion(std::string texto) { recaudacion_ = std::move(texto); }
  void EscribirDestinado6(std::string texto) { destinado6_ = std::move(texto); }
  void EscribirDestinado5(std::string texto) { destinado5_ = std::move(texto); }
  // Leaving txtRecaudacion: "0,00" when empty or not a number, else the number shown as
  // "#,##0.00"; the list is rebuilt.
  void SalirRecaudacion();

  // 0 "De 6", 1 "De 5"; a click rebuilds the list.
  int cboTipoCalculoAcertantes() const { return tipoCalculo_; }
  void ElegirTipoCalculo(int indice);
  // cmdRecalcularRangos.
  void PulsarRecalcularRangos() { ReconstruirRangos(); }

  // lstRangos: the 101 rows and which are selected.
  const std::array<std::string, kRangosAcertantes>& lstRangos() const { return filas_; }
  bool Seleccionado(int fila) const { return seleccion_[fila] != 0; }
  std::string lblNumeroRangos() const;
  // A click on a row, selecting or clearing it: the count follows and the filter is active.
  void ClicRango(int fila, bool seleccionado);
  // Leaving the list: the selection becomes the filter's ranges.
  void SalirRangos() { filtro_.Rangos = seleccion_; }
  // cmdAllRangos / cmdINIRangos: every row selected / cleared; the filter is active.
  void PulsarAllRangos();
  void PulsarINIRangos();

  // The screen is left only by accepting it, so a close from the window frame is refused.
  bool RechazaCierreDelMarco() const override { return true; }

  // imgVolver: true when the settings are stored and the screen may close.
  bool PulsarVolver() { return Aceptar(); }
  // cmdCalcularColumnaGanadora: accepts, then shows the figures of the typed column.
  void PulsarCalcularColumnaGanadora();

  // The row of `k` winners with the prize `premio` (F / k).
  static std::string FilaRango(int k, double premio);
  // The information box of one column.
  static std::string TextoColumna(const FiltroRangos& filtro, const PorcentajesApuesta& e);

 private:
  void ReconstruirRangos();
  // The money boxes blank after trimming become "0" and the settings take their values.
  void TomarImportes();
  bool Aceptar();

  FiltroRangos& filtro_;
  Interaccion& interaccion_;
  FuentePorcentajesServicio& servicio_;
  std::array<std::string, kEquipos> equipos_;
  BloqueConTipos bloque_{ListaPorcentajes::Rangos};
  ColumnaGanadoraPantalla ganadora_;
  std::string recaudacion_;
  std::string destinado6_;
  std::string destinado5_;
  int tipoCalculo_ = 0;
  std::array<std::string, kRangosAcertantes> filas_;
  std::array<std::uint8_t, kRangosAcertantes> seleccion_{};
};

}  // namespace tanteo
