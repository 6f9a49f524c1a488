// tanteo-cli sistema PLANTILLA R1 R2 R3 R4 R5 R6 -o SALIDA: an own system (a TXT template)
// transplanted onto the results chosen for each match, each Ri a list of result codes
// joined by commas (10,11,21), saved as the own-systems screen saves it.
#include <optional>
#include <string>

#include "cli/interaccion_consola.h"
#include "cli/orden.h"
#include "utilities/sistemas_propios.h"

namespace tanteo::cli {

int OrdenSistema(const std::vector<std::string_view>& argumentos) {
  std::vector<std::string_view> libres;
  std::optional<std::string_view> salida;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    if (argumentos[i] != "-o") {
      libres.push_back(argumentos[i]);
    } else if (i + 1 < argumentos.size() && !salida) {
      salida = argumentos[++i];
    } else {
      return ErrorUso(kUsoSistema);
    }
  }
  if (!salida || libres.size() != 1 + kPartidos) return ErrorUso(kUsoSistema);
  FrmSistemasPropiosLogica sistema;
  for (int m = 1; m <= kPartidos; ++m) {
    std::string_view lista = libres[m];
    while (!lista.empty()) {
      const std::size_t coma = lista.find(',');
      const std::string_view codigo = lista.substr(0, coma);
      if (!EsCodigoResultado(codigo)) return ErrorUso(kUsoSistema);
      if (!sistema.Seleccionado(m, ResultadoDeCodigo(codigo))) sistema.Alternar(m, ResultadoDeCodigo(codigo));
      lista = coma == std::string_view::npos ? std::string_view{} : lista.substr(coma + 1);
    }
  }
  InteraccionConsola consola;
  ProgresoNulo progreso;
  if (!sistema.Cargar(std::string(libres[0]), consola, progreso)) return kError;
  return sistema.Guardar(std::string(*salida), consola, progreso) ? kExito : kError;
}

}  // namespace tanteo::cli
