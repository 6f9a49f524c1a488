// The logic of the probability filter's screen (frmFiltroPROBABILIDAD): the percentages
// block with its type list, positions or percentage mode, the order, and the checks of
// imgVolver. The settings are written only when the screen is accepted.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/ajustes_probabilidad.h"
#include "conditions/pantalla_filtro.h"
#include "conditions/porcentajes_bloque.h"
#include "conditions/porcentajes_tipos.h"

namespace tanteo {

class FuentePorcentajesServicio;

class FrmFiltroPROBABILIDAD : public PantallaFiltro {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Probabilidad";
  static constexpr std::string_view kIntervalo = "Intervalo de Apuestas a coger :";
  static constexpr std::string_view kLimitePorcentaje = "Límite % al 6 ..:";
  static constexpr std::string_view kEntreLimites = "De                   a                    + probables";
  static constexpr std::string_view kOrdenacion = "Ordenación :";
  static constexpr std::array<std::string_view, 2> kOrdenes = {"De mayor a menor %", "De menor a mayor %"};
  static constexpr std::string_view kErrorMinimoCero = "ERROR: El límite de apuestas Minimo no puede ser 0";
  static constexpr std::string_view kErrorMinimoMayor =
      "ERROR: El límite de apuestas Minimo no puede ser mayor que el límite Máximo";

  // Opening: type item 0 (block at zero, filter active), then the stored settings shown;
  // choosing the stored option activates the filter too. `lblApuIniciales` is the caption of
  // the main window's count of bets of the base.
  FrmFiltroPROBABILIDAD(FiltroProbabilidad& filtro, ListaFiltros& lista, std::string lblApuIniciales);

  // The percentages block and its type list.
  const BloquePorcentajes& Bloque() const { return bloque_; }
  void EscribirPorcentaje(int equipo, int signo, std::string texto) { bloque_(equipo, signo) = std::move(texto); }
  static std::vector<std::string_view> ItemsTipoPorcentajes();
  int cboTipoPorcentajes() const { return tipo_; }
  void ElegirTipoPorcentajes(int indice, Interaccion& interaccion, FuentePorcentajesServicio& servicio);
  // cmdGuardarPorcentajes.
  void PulsarGuardarPorcentajes(Interaccion& interaccion) const;

  // optTipoLimite(0) positions, (1) percentage; choosing either activates the filter.
  int optTipoLimite() const { return opcion_; }
  void ElegirTipoLimite(int opcion);
  bool LimitesHabilitados() const { return opcion_ == 0; }
  bool cboLimitePorcentajeHabilitado() const { return opcion_ == 1; }

  const std::string& txtLimiteApuestasMINIMO() const { return minimo_; }
  const std::string& txtLimiteApuestasMAXIMO() const { return maximo_; }
  void EscribirMinimo(std::string texto) { minimo_ = std::move(texto); }
  void EscribirMaximo(std::string texto) { maximo_ = std::move(texto); }

  // "Asegurar 100%" .. "Asegurar 1%": item i stands for 100 - i percent.
  const std::vector<std::string>& ElementosLimitePorcentaje() const { return limites_; }
  int cboLimitePorcentaje() const { return limite_; }
  void ElegirLimitePorcentaje(int indice) { limite_ = indice; }

  int cboTipoOrdenacion() const { return orden_; }
  void ElegirTipoOrdenacion(int indice) { orden_ = indice; }

  // The tool tip of lblIntervaloApuestas.
  std::string TooltipIntervalo() const { return "Máxima cantidad de apuestas: " + lblApuIniciales_; }

  // imgVolver: blank limits become "0", the window is checked in positions mode, then the
  // block; the first failure is shown and keeps the screen open (false). On success the
  // settings are stored and the screen may unload.
  bool PulsarVolver(Interaccion& interaccion);

  bool RechazaCierreDelMarco() const override { return true; }

 private:
  FiltroProbabilidad& filtro_;
  std::string lblApuIniciales_;
  BloquePorcentajes bloque_;
  int tipo_ = 0;
  int opcion_ = 0;
  std::string minimo_;
  std::string maximo_;
  std::vector<std::string> limites_;
  int limite_ = 0;
  int orden_ = 0;
};

}  // namespace tanteo
