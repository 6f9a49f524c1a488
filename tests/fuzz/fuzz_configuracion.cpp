// The configuration file, read by the program's start-up. What must hold: the selectors
// end on one of their entries; the team names are loaded at most once, for the entries
// they show; without a load both selectors are on their first entries.
#include <string>

#include "engine/comandos.h"
#include "engine/configuracion.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/servicios_principal_falsos.h"
#include "fuzz/ayudas_fuzz.h"

using namespace tanteo;
using fuzz::Exigir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  fuzz::Fichero(std::string(kFicheroConfiguracion), datos, n);
  pruebas::PlataformaFalsa plataforma(fuzz::Carpeta());
  pruebas::ServiciosPrincipalFalsos servicios;
  fuzz::InteraccionRegistrada ui;
  Combinacion combinacion;
  ComandosPrincipal comandos(combinacion, ui, plataforma, servicios);
  comandos.Arrancar();

  const ListaDesplegable& jornada = comandos.estado.cboNumeroJornada;
  const ListaDesplegable& temporada = comandos.estado.cboTemporada;
  Exigir(jornada.indice >= 0 && jornada.indice < static_cast<int>(jornada.entradas.size()), "una jornada de la lista");
  Exigir(temporada.indice >= 0 && temporada.indice < static_cast<int>(temporada.entradas.size()), "una temporada de la lista");
  Exigir(servicios.cargas.size() <= 1, "los equipos se cargan una vez como mucho");
  if (!servicios.cargas.empty()) {
    Exigir(servicios.cargas[0] == std::pair(jornada.Texto(), temporada.Texto()), "se cargan los equipos de lo que se ve");
  } else {
    Exigir(jornada.indice == 0 && temporada.indice == 0, "sin carga, las primeras entradas");
  }
  Exigir(ui.mensajes.empty(), "la lectura de la configuración no muestra nada");
  return 0;
}
