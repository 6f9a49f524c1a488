// "ALGEBRA DE COMBINACIONES": two bets files held as presence tables indexed by the bet
// number, combined as sets in one pass over every bet number, the result saved as a TTO file
// in bet-number order.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/interaccion.h"
#include "engine/progreso.h"
#include "engine/tabla_apuestas.h"

namespace tanteo {

// Bet numbers 0..16,777,215 and one extra last position that is never set.
inline constexpr std::int32_t kPosicionesAlgebra = kEspacioApuestas + 1;

// The options of optOpcion, in their order on the screen.
enum class OperacionAlgebra { SumaConRepetidas = 0, SumaSinRepetidas, Interseccion, Ordenar, Resta };
inline constexpr int kOperacionesAlgebra = 5;

// The caption of each option (lblOpciones).
std::string_view TextoOperacionAlgebra(OperacionAlgebra operacion);

// Presence tables (0/1 per bet number) combined into `resultado` (0, 1 or 2 copies per bet
// number); returns how many bets the result holds. `f2` is not read when sorting.
std::int64_t OperarAlgebra(OperacionAlgebra operacion, const std::uint8_t* f1, const std::uint8_t* f2,
                           std::uint8_t* resultado);

// Rows 1..cuenta of `destino` := every bet number as many times as `resultado` says, from
// the lowest number up (or from the highest down). `cuenta` is what OperarAlgebra returned;
// the table gets two rows of slack beyond it.
void ListaResultadoAlgebra(const std::uint8_t* resultado, std::int32_t cuenta, bool descendente, TablaApuestas& destino);

// One slot of the screen: "Fichero 1" or "Fichero 2".
struct FicheroAlgebra {
  std::string txtFichero;         // the file name without its folder
  std::string tooltipFichero;     // its full path
  std::int32_t lblApuestas = 0;   // bets read, repeats included
  std::string txtSignosCombinacion;
  std::unique_ptr<std::uint8_t[]> tabla;  // TablaFichero, kPosicionesAlgebra bytes; empty when cleared
};

class FrmAlgebraLogica {
 public:
  std::array<FicheroAlgebra, 2> ficheros;
  OperacionAlgebra operacion = OperacionAlgebra::SumaConRepetidas;
  bool descendente = false;  // cboTipoOrdenacion: "Ascendente" (0) or "Descendente" (1)
  std::string txtVentanaResultados;

  // cmdAbrir(ranura - 1): the open dialog, then Cargar. False when cancelled or failed.
  bool Abrir(int ranura, Interaccion& interaccion, Progreso& progreso);
  // Reads a bets file into slot 1 or 2 as a set; every 5000 bets lblApuestas shows the count
  // and `progreso` gets its turn.
  bool Cargar(int ranura, const std::filesystem::path& ruta, Interaccion& interaccion, Progreso& progreso);
  // cmdBorrar(ranura - 1).
  void Borrar(int ranura);

  // imgCalculoDefinitivo: Operar, the save dialog (proposing the count + ".TTO") and Guardar.
  // True when a file was written.
  bool Calcular(Interaccion& interaccion, Progreso& progreso);

  // The checks and the pass: writes the two outcome lines and returns the result's count,
  // or nothing after an error or a result of 0 bets (both shown).
  std::optional<std::int32_t> Operar(Interaccion& interaccion);
  // The result of the last Operar written to `ruta` (its extension made ".TTO"), header
  // "algebra", with the writer's progress on `progreso`.
  bool Guardar(const std::string& ruta, Interaccion& interaccion, Progreso& progreso);

 private:
  std::unique_ptr<std::uint8_t[]> resultado_;  // TablaResultadoAlgebra
  std::int32_t cuenta_ = 0;
};

}  // namespace tanteo
