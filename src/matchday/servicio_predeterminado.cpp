/*
 * Picks the matchday source: an HTTP service when TANTEO_SERVICIO holds a non-empty address,
 * otherwise a folder service over the sample folder.
 */
#include "matchday/servicio_predeterminado.h"

#include <cstdlib>

#include "engine/carpeta_datos.h"
#include "matchday/servicio_carpeta.h"
#include "matchday/servicio_http.h"

namespace tanteo {

std::unique_ptr<ServicioJornada> CrearServicioJornada() {
  // The variable is read on every call, and an empty value counts as unset.
  if (const char* direccion = std::getenv("TANTEO_SERVICIO"); direccion != nullptr && *direccion != '\0') {
    return std::make_unique<ServicioHTTP>(direccion);
  }
  return std::make_unique<ServicioCarpeta>(CarpetaServicioEjemplo());
}

std::filesystem::path CarpetaServicioEjemplo() { return CarpetaDatos() / "servicio"; }

}  // namespace tanteo
