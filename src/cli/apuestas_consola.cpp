/*
 * Reads a bets file for a console command: the console gets the reader's warnings and the read
 * report, and the caller gets the table with its count, or nothing when the report marks a
 * failure.
 */
#include "cli/apuestas_consola.h"

#include <string>

#include "formats/ficheros_apuestas.h"

namespace tanteo::cli {

std::optional<ApuestasLeidas> LeerApuestasConsola(std::string_view ruta, InteraccionConsola& consola) {
  ApuestasLeidas leidas;
  OpcionesLectura opciones;
  opciones.avisos = &consola;
  const ResultadoLectura lectura = LeerFicheroApuestas(std::string(ruta), leidas.tabla, opciones);
  if (!InformarLectura(lectura, consola)) return std::nullopt;
  leidas.cuenta = lectura.apuestas;
  return leidas;
}

}  // namespace tanteo::cli
