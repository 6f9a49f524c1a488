/*
 * Reads a plain-text bets file line by line into the bets table through an accumulator that
 * reserves rows by file size. Each line is decoded with a separator setting taken from the first
 * line. Lines without a bet are skipped. Reading stops at the table's limit. The result reports
 * the count, whether any character was unknown, and the reader's error.
 */
#include "formats/fichero_txt.h"

#include <algorithm>

#include "formats/lector_fichero.h"

namespace tanteo {
namespace {

// A bet line takes at least 14 bytes with its CR LF.
constexpr std::int64_t kBytesMinimosLinea = 14;

}  // namespace

ResultadoLectura LeerFicheroTXT(const std::filesystem::path& ruta, TablaApuestas& destino,
                                const OpcionesLectura& opciones) {
  return LecturaProtegida(destino, [&](ResultadoLectura& r) {
    LectorFichero fichero(ruta);
    if (!fichero.Abierto()) {
      r.descripcion = fichero.Error();
      return;
    }
    // The reserve bounds rows by file size: a 1400-byte file gives 1400/14 + 2 = 102 rows, capped
    // at kEspacioApuestas.
    const auto reserva = std::min<std::int64_t>(fichero.Tamano() / kBytesMinimosLinea + 2, kEspacioApuestas);
    AcumuladorApuestas acumulador(destino, static_cast<std::int32_t>(reserva), opciones);
    LectorLineas lineas(fichero, false);
    std::string linea;
    bool primera = true;
    bool separada = false;
    while (lineas.Siguiente(linea)) {
      // Only the first line decides whether separators split the bets, and every later line is
      // decoded the same way.
      if (primera) separada = TieneSeparadores(linea);
      primera = false;
      const LineaDecodificada d = DecodificarApuesta(linea, separada);
      if (!d.tieneApuesta) continue;
      // The limit is checked only once a line really holds a bet, so lines without one after a
      // full table do not count as exceeding it.
      if (acumulador.Lleno()) {
        r.limiteSuperado = true;
        AvisarLimite(opciones);
        break;
      }
      if (d.desconocidos > 0) r.caracteresDesconocidos = true;
      acumulador.Anadir(d.apuesta.data());
    }
    r.apuestas = acumulador.Cuenta();
    r.descripcion = fichero.Error();
    r.ok = r.descripcion.empty();
  });
}

}  // namespace tanteo
