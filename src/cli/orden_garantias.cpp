// tanteo-cli garantias --finales FICHERO (--base BASE.xml | --referencia FICHERO)
// [--informe SALIDA]: the guarantees of the bets of a file over the total system of a base
// file or over the bets of another file, as the summary text, and optionally the tabulated
// report.
#include <filesystem>
#include <optional>
#include <string>

#include "cli/apuestas_consola.h"
#include "cli/argumentos_orden.h"
#include "cli/orden.h"
#include "cli/plataforma_consola.h"
#include "engine/comandos.h"
#include "evaluation/garantias.h"
#include "evaluation/informe_texto.h"
#include "formats/abrir_base_xml.h"
#include "matchday/servicios_sin_ventana.h"

namespace tanteo::cli {

namespace {

// The total system of the base file at `ruta`, developed as the window develops it.
std::optional<ApuestasLeidas> SistemaDeBase(std::string_view ruta, InteraccionConsola& consola) {
  if (!std::filesystem::is_regular_file(std::string(ruta))) {
    consola.Error("ERROR AL ABRIR EL FICHERO (No existe el fichero o la carpeta)");
    return std::nullopt;
  }
  Combinacion combinacion;
  PlataformaConsola plataforma;
  ServiciosSinVentana servicios;
  ComandosPrincipal comandos(combinacion, consola, plataforma, servicios);
  comandos.Arrancar();
  if (CargarBaseXML(comandos, std::string(ruta)).ErroresCargaBase.starts_with("FICHERO : ")) return std::nullopt;
  ApuestasLeidas sistema;
  sistema.cuenta = combinacion.base.Recuento();
  sistema.tabla.Redimensionar(sistema.cuenta);
  DesarrollarBase(combinacion.base.ConstruirBase(), sistema.tabla, sistema.cuenta);
  return sistema;
}

}  // namespace

int OrdenGarantias(const std::vector<std::string_view>& argumentos) {
  const auto args = SepararArgumentos(argumentos, {"--finales", "--base", "--referencia", "--informe"});
  if (!args || !args->posicionales.empty() || !args->Opcion("--finales") ||
      args->Opcion("--base").has_value() == args->Opcion("--referencia").has_value()) {
    return ErrorUso(kUsoGarantias);
  }
  InteraccionConsola consola;
  const auto finales = LeerApuestasConsola(*args->Opcion("--finales"), consola);
  if (!finales) return kError;
  const auto referencia = args->Opcion("--base") ? SistemaDeBase(*args->Opcion("--base"), consola)
                                                 : LeerApuestasConsola(*args->Opcion("--referencia"), consola);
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
