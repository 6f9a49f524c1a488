// tanteo-cli ordenar APUESTAS PORCENTAJES mayor|menor INICIAL FINAL SALIDA: the bets of a
// file sorted by their probability under a percentages file, most probable first ("mayor")
// or least probable first ("menor"), and those at positions INICIAL..FINAL saved as a TTO
// file headed "probabilidad".
#include <string>

#include "cli/interaccion_consola.h"
#include "cli/orden.h"
#include "conditions/porcentajes_fichero.h"
#include "utilities/ordenar_probabilidad.h"

namespace tanteo::cli {

int OrdenOrdenar(const std::vector<std::string_view>& argumentos) {
  if (argumentos.size() != 6 || (argumentos[2] != "mayor" && argumentos[2] != "menor")) return ErrorUso(kUsoOrdenar);
  InteraccionConsola consola;
  ProgresoNulo progreso;
  FrmOrdenarProbabilidadLogica ordenar;
  if (!LeerFicheroPorcentajes(std::string(argumentos[1]), ordenar.bloque, consola)) return kError;
  if (!ordenar.Cargar(std::string(argumentos[0]), consola, progreso)) return kError;
  ordenar.cboTipoOrdenacion = argumentos[2] == "mayor" ? 0 : 1;
  ordenar.txtNumeroInicial = std::string(argumentos[3]);
  ordenar.txtNumeroFinal = std::string(argumentos[4]);
  std::int16_t tipoProbabilidad = 0;
  return ordenar.CalcularEn(std::string(argumentos[5]), tipoProbabilidad, consola, progreso) ? kExito : kError;
}

}  // namespace tanteo::cli
