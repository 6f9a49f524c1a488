// tanteo-cli garantias --finales FICHERO --referencia FICHERO [--informe SALIDA]: the
// guarantees of the bets of one file over the bets of another, as the summary text, and
// optionally the tabulated report.
#include <string>

#include "cli/apuestas_consola.h"
#include "cli/argumentos_orden.h"
#include "cli/orden.h"
#include "evaluation/garantias.h"
#include "evaluation/informe_texto.h"

namespace tanteo::cli {

int OrdenGarantias(const std::vector<std::string_view>& argumentos) {
  const auto args = SepararArgumentos(argumentos, {"--finales", "--referencia", "--informe"});
  if (!args || !args->posicionales.empty() || !args->Opcion("--finales") || !args->Opcion("--referencia")) {
    return ErrorUso(kUsoGarantias);
  }
  InteraccionConsola consola;
  const auto finales = LeerApuestasConsola(*args->Opcion("--finales"), consola);
  if (!finales) return kError;
  const auto referencia = LeerApuestasConsola(*args->Opcion("--referencia"), consola);
  if (!referencia) return kError;

  ProgresoNulo progreso;
  ResultadosGarantias resultados;
  CalcularGarantias(referencia->tabla, referencia->cuenta, finales->tabla, finales->cuenta, progreso, resultados);
  if (const auto informe = args->Opcion("--informe")) {
    const ResultadoEscritura escrito =
        EscribirInforme(std::string(*informe), InformeGarantias(resultados) + std::string(kFinLinea));
    if (!escrito.ok) {
      consola.Error(ErrorGenerarInforme(escrito.descripcion));
      return kError;
    }
  }
  return ImprimirTexto(ResumenGarantias(resultados)) ? kExito : kError;
}

}  // namespace tanteo::cli
