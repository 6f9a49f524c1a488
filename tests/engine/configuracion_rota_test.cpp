// Broken configuration files at start-up: nothing is ever shown; the selectors take the
// file's matchday and season when both are usable, and fall back to their first entries
// when the file cannot be read or holds what no list has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/comandos.h"
#include "engine/configuracion.h"
#include "fakes/ficheros_rotos.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/servicios_principal_falsos.h"

namespace tanteo {
namespace {

using pruebas::FicheroRoto;
using pruebas::Forma;

// Starts the program with the file in its folder: the selected matchday and season, and
// the matchday whose teams were loaded.
pruebas::Lectura Arrancar(const std::filesystem::path& ruta) {
  pruebas::PlataformaFalsa plataforma(ruta.parent_path());
  pruebas::ServiciosPrincipalFalsos servicios;  // the current season is 2024/2025
  pruebas::InteraccionGuionizada ui;
  Combinacion combinacion;
  ComandosPrincipal comandos(combinacion, ui, plataforma, servicios);
  comandos.Arrancar();
  std::string estado = comandos.estado.cboNumeroJornada.Texto() + "|" + comandos.estado.cboTemporada.Texto() + "|";
  for (const auto& [jornada, temporada] : servicios.cargas) estado += "carga " + jornada + " " + temporada;
  return {ui.Textos(), estado};
}

TEST(ConfiguracionRota, CadaFicheroDejaSusSelectores) {
  const std::string nombre(kFicheroConfiguracion);
  const std::string primeras = "1|1990/1991|";
  const std::vector<FicheroRoto> casos = {
      {nombre, "JORNADA=12\r\nTEMPORADA=2023/2024\r\n", {}, "12|2023/2024|carga 12 2023/2024"},
      {nombre, "jornada=07\rTEMPORADA=2023/2024", {}, "7|2023/2024|carga 7 2023/2024"},
      {nombre, "JORNADA=12\nTEMPORADA=2023/2024\n", {}, "12|2023/2024|carga 12 2023/2024"},
      {nombre, "JORNADA=7,5\r\nTEMPORADA=2023/2024\r\n", {}, "8|2023/2024|carga 8 2023/2024"},
      {nombre, "JORNADA=12\r\ntemporada=2023/2024\r\n", {}, "12|2024/2025|carga 12 2024/2025"},
      {nombre, "OTRA=12\r\nTEMPORADA=2023/2024\r\n", {}, "1|2023/2024|carga 1 2023/2024"},
      {nombre, "", {}, primeras},
      {nombre, "JORNADA=12\r\n", {}, primeras},
      {nombre, "JORNADA 12\r\nTEMPORADA=2023/2024\r\n", {}, primeras},
      {nombre, "JORNADA=12\n\rTEMPORADA=2023/2024\r\n", {}, primeras},
      {nombre, "JORNADA=100\r\nTEMPORADA=2023/2024\r\n", {}, primeras},
      {nombre, "JORNADA=-1\r\nTEMPORADA=2023/2024\r\n", {}, primeras},
      {nombre, "JORNADA=99999999999999999999\r\nTEMPORADA=2023/2024\r\n", {}, primeras},
      {nombre, "JORNADA=1e1\r\nTEMPORADA=2023/2024\r\n", {}, primeras},
      {nombre, "JORNADA=12\r\nTEMPORADA=1989/1990\r\n", {}, primeras},
      {nombre, "JORNADA=12\r\nTEMPORADA=2023/2024\xF1\r\n", {}, primeras},
      {nombre, std::string(16, '\0'), {}, primeras},
      {nombre, "", {}, primeras, Forma::Carpeta},
      {nombre, "JORNADA=12\r\nTEMPORADA=2023/2024\r\n", {}, primeras, Forma::SinPermiso},
  };
  pruebas::ComprobarFicherosRotos(casos, Arrancar);
}

}  // namespace
}  // namespace tanteo
