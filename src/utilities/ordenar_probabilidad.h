// "UTILIDAD ORDENAR FICHERO POR PROBABILIDAD": a bets file scored under a percentages table,
// sorted by probability with the shared quicksort, and the bets between two positions of
// that order saved as a TTO file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/porcentajes_bloque.h"
#include "conditions/porcentajes_resultado.h"
#include "engine/interaccion.h"
#include "engine/progreso.h"
#include "engine/tabla_apuestas.h"

namespace tanteo {

class FuentePorcentajesServicio;

// Pos(1..N) after scoring rows 1..n of `apuestas` (the positive-factor probability, rounded
// to 14 decimals) and sorting them with the shared quicksort, most probable first when
// `tipoProbabilidad` is 0, least probable first when 1. Every 6000 bets scored `progreso`
// gets its turn. The returned positions are 1-based rows of `apuestas`.
std::vector<std::uint32_t> OrdenPorProbabilidad(const TablaApuestas& apuestas, std::int32_t n,
                                                const PorcentajesResultado& porcentajes, int tipoProbabilidad,
                                                Progreso& progreso);

class FrmOrdenarProbabilidadLogica {
 public:
  static constexpr std::string_view kTitulo = "UTILIDAD ORDENAR FICHERO POR PROBABILIDAD";
  static constexpr std::string_view kCabecera = "probabilidad";

  std::string txtFicheroASCII;     // the file name without its folder
  std::string tooltipFicheroASCII;  // its full path
  std::int32_t lblApuCargadas = 0;
  int cboTipoOrdenacion = 0;        // 0 "De mayor a menor %", 1 "De menor a mayor %"
  std::string txtNumeroInicial = "1";
  std::string txtNumeroFinal = "1";
  BloquePorcentajes bloque;
  int cboTipoPorcentajes = 0;

  // cmdDesdeFichero: the open dialog, then Cargar.
  bool Abrir(Interaccion& interaccion, Progreso& progreso);
  // Reads the file (TTO by extension, TXT otherwise) in place of the bets held; every 8000
  // bets lblApuCargadas shows the count and `progreso` gets its turn.
  bool Cargar(const std::filesystem::path& ruta, Interaccion& interaccion, Progreso& progreso);

  // cboTipoPorcentajes: the block at zero, then filled from the type's source.
  void ElegirTipoPorcentajes(int indice, Interaccion& interaccion, FuentePorcentajesServicio& servicio);

  // imgCalcular: the checks in order (the chosen order is written to `tipoProbabilidad`, the
  // combination's, before the block is checked), the scoring and sort, the save dialog
  // proposing `nombreXML` with ".TTO", and the write. True when a file was written.
  bool Calcular(std::string_view nombreXML, std::int16_t& tipoProbabilidad, Interaccion& interaccion,
                Progreso& progreso);
  // The same with the file named beforehand (the command line).
  bool CalcularEn(const std::string& ruta, std::int16_t& tipoProbabilidad, Interaccion& interaccion,
                  Progreso& progreso);

 private:
  bool Ejecutar(std::int16_t& tipoProbabilidad, Interaccion& interaccion, Progreso& progreso,
                const std::function<std::optional<std::string>()>& elegirRuta);

  TablaApuestas apuestas_;
};

}  // namespace tanteo
