// How the utility screens follow the reading of a bets file: every `cada` bets the screen's
// counter takes the count so far and the interface gets its turn; the limit warning goes to
// `avisos` when given.
#pragma once

#include <cstdint>

#include "engine/progreso.h"
#include "formats/lectura_apuestas.h"

namespace tanteo {

inline OpcionesLectura AvanceEnContador(std::int32_t cada, std::int32_t& contador, Progreso& progreso,
                                        Interaccion* avisos) {
  OpcionesLectura opciones;
  opciones.avisos = avisos;
  opciones.cada = cada;
  opciones.avance = [&contador, &progreso](std::int32_t leidas) {
    contador = leidas;
    progreso.Ceder();
  };
  return opciones;
}

}  // namespace tanteo
