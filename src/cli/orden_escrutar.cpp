// tanteo-cli escrutar FICHERO --ganadora COLUMNA [--umbral T] [--listado SALIDA]: the
// scrutiny summary of a bets file against a winning column, and optionally the listing of
// the blocks with a bet of more than T hits.
#include <string>

#include "cli/apuestas_consola.h"
#include "cli/argumentos_orden.h"
#include "cli/orden.h"
#include "engine/columna_ganadora.h"
#include "evaluation/escrutinio.h"
#include "evaluation/informe_texto.h"

namespace tanteo::cli {

int OrdenEscrutar(const std::vector<std::string_view>& argumentos) {
  const auto args = SepararArgumentos(argumentos, {"--ganadora", "--umbral", "--listado"});
  if (!args || args->posicionales.size() != 1 || !args->Opcion("--ganadora")) return ErrorUso(kUsoEscrutar);
  const auto columna = LeerColumnaGanadora(*args->Opcion("--ganadora"));
  if (!columna) return ErrorUso(kUsoEscrutar);
  int umbral = 0;
  if (const auto texto = args->Opcion("--umbral")) {
    if (texto->size() != 1 || (*texto)[0] < '0' || (*texto)[0] > '5') return ErrorUso(kUsoEscrutar);
    umbral = (*texto)[0] - '0';
  }

  InteraccionConsola consola;
  const auto leidas = LeerApuestasConsola(args->posicionales[0], consola);
  if (!leidas) return kError;
  const Apuesta ganador = ResultadoGanador(*columna);
  std::vector<std::uint8_t> aciertos;
  const PremiosCategoria premios = Escrutar(leidas->tabla, leidas->cuenta, ganador, aciertos);
  if (const auto listado = args->Opcion("--listado")) {
    const ResultadoEscritura escrito =
        EscribirInforme(std::string(*listado), ListadoPremios(leidas->tabla, leidas->cuenta, ganador, umbral));
    if (!escrito.ok) {
      consola.Error(ErrorGenerarInforme(escrito.descripcion));
      return kError;
    }
  }
  return ImprimirTexto(TextoPremios(leidas->cuenta, premios)) ? kExito : kError;
}

}  // namespace tanteo::cli
