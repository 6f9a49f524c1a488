// The probability filter's evaluator: every kept bet scored with its probability, the bets
// sorted by it, and either a window of positions of that order kept or the leading bets
// whose probabilities add up to no more than the chosen percentage.
#pragma once

#include <cstdint>
#include <string>

#include "conditions/ajustes_probabilidad.h"
#include "engine/almacen_apuestas.h"
#include "engine/interaccion.h"
#include "engine/progreso.h"

namespace tanteo {

// Marks the rejected rows among the `restantes` kept rows (the run's count, which must be
// the number of unmarked rows) and returns how many it marked. Nothing happens at 100% in
// percentage mode, with a 0 bound or an inverted window in positions mode, or with no kept
// rows. The working lists take 12 bytes per kept row, allocated once.
std::int32_t EvaluarFiltroProbabilidad(const FiltroProbabilidad& filtro, std::int32_t restantes,
                                       AlmacenApuestas& apuestas, Progreso& progreso, Interaccion& interaccion);

// The warning of a percentage run that marked nothing; `cubierto` is the summed probability.
std::string AvisoProbabilidadNoCubierta(std::int32_t limitePorcentaje, double cubierto);

}  // namespace tanteo
