// "GENERADOR DE APUESTAS ALEATORIAS": bets drawn so that each team's goal signs come out with
// the typed percentages, the percentages obtained beside them, the repeats counted, the two
// tables as reports, and the bets saved as a TTO file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "conditions/porcentajes_bloque.h"
#include "engine/generador_aleatorio.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "engine/progreso.h"
#include "engine/tabla_apuestas.h"

namespace tanteo {

inline constexpr std::string_view kFicheroPorcentajesIniciales = "TANTEO_PORCENTAJES_INICIALES.txt";
inline constexpr std::string_view kFicheroPorcentajesGenerados = "TANTEO_PORCENTAJES_GENERADOS.txt";

// C(t, s): bets of a generation in which team t got sign s; index team - 1.
using CuentasSignos = std::array<std::array<std::int64_t, kSignos>, kEquipos>;

// The number of different bets the table allows: per match the non-zero boxes of the home
// team times those of the away team, multiplied over the six matches.
std::int64_t MaximoApuestas(const TablaPorcentajes& tabla);

// The least 24 random bits u whose draw, GeneradorAleatorio::Simple(u) x 100 in single
// precision, is above `cota`, or 2^24 when no draw is. That percentage never decreases as u
// grows, so "the draw is above cota" is exactly "u >= UmbralSorteo(cota)".
std::uint32_t UmbralSorteo(double cota);

// Rows 1..n of `destino` := n bets drawn from `tabla` with `generador` (12 single-precision
// draws per bet, team 1 first: sign 0 up to p0, 1 up to p0 + p1, 2 up to p0 + p1 + p2, M
// beyond), counting every team's signs. Every 1000 bets `progreso` advances and yields.
void GenerarApuestas(const TablaPorcentajes& tabla, std::int32_t n, GeneradorAleatorio& generador,
                     TablaApuestas& destino, CuentasSignos& cuentas, Progreso& progreso);

// How many of the first n rows repeat an earlier row: one byte per bet number.
std::int64_t ContarRepetidas(const TablaApuestas& apuestas, std::int32_t n);

class FrmGeneradorAleatoriasLogica {
 public:
  static constexpr int kDiferenciaMinima = 1;
  static constexpr int kDiferenciaMaxima = 20;

  BloquePorcentajes bloque;    // the requested table, txtPorcentajes1..4
  std::string txtApuestas = "1";
  int cboDiferencia = 5;       // the margin D, 1..20
  // lblPorcentajes1..4 of each team: the generated table, "0%" before any generation,
  // "24,87%" after one; index [team - 1][sign].
  std::array<std::array<std::string, kSignos>, kEquipos> lblPorcentajes;
  std::array<std::array<bool, kSignos>, kEquipos> rojo{};  // the label's text colour is red
  std::string lblApuestasRepetidas = "Nº Repetidas : 00000000";

  FrmGeneradorAleatoriasLogica();

  // cmd25 ("25") and cmdINIa0 ("0"): every box of the block holds `valor`. The generated
  // table and the bets stay as they are.
  void PonerTodos(std::string_view valor);

  // imgGenerar: the checks, then a generation seeded from the clock of `plataforma`.
  // False when a check failed (its message shown) or nothing was generated.
  bool Generar(GeneradorAleatorio& generador, Plataforma& plataforma, Interaccion& interaccion, Progreso& progreso);
  // On every change of cboDiferencia and after each generation.
  void Recolorear(Interaccion& interaccion);
  // cmdChequearRepetidas.
  void ChequearRepetidas(Interaccion& interaccion);
  // The two reports.
  bool VerPorcentajesIniciales(Plataforma& plataforma, Interaccion& interaccion) const;
  bool VerPorcentajesGenerados(Plataforma& plataforma, Interaccion& interaccion) const;

  // imgCalculoDefinitivo: the save dialog proposing `nombreXML` with ".TTO", then Guardar.
  bool CalculoDefinitivo(std::string_view nombreXML, Interaccion& interaccion, Progreso& progreso);
  // The generated bets to `ruta` (its extension made ".TTO"), headed by TipoSistemaGenerado.
  bool Guardar(const std::string& ruta, Interaccion& interaccion, Progreso& progreso);
  // Per match, the home team's signs whose generated label is not "0%" times the away
  // team's, joined by "-".
  std::string TipoSistemaGenerado() const;

  std::int32_t Generadas() const { return n_; }
  const TablaApuestas& Apuestas() const { return apuestas_; }

 private:
  TablaApuestas apuestas_;  // ApuestasGeneradas, rows 1..n_
  std::int32_t n_ = 0;
};

}  // namespace tanteo
