// Percentages file, read as "Cargar Porcentajes" reads it. What must hold: the teams read
// are 1..k in order and hold numbers 0..100 whose sum, rounded, is at most 100; the others
// keep what they had; a failure shows exactly the reading's error, a success at most the
// warning about modified teams.
#include <string>

#include "conditions/porcentajes_fichero.h"
#include "engine/texto_numeros.h"
#include "fuzz/ayudas_fuzz.h"

using namespace tanteo;
using fuzz::Exigir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const auto ruta = fuzz::Fichero("porcentajes.txt", datos, n);
  BloquePorcentajes bloque;
  for (auto& equipo : bloque.texto) equipo.fill("antes");
  fuzz::InteraccionRegistrada ui;
  const bool ok = LeerFicheroPorcentajes(ruta, bloque, ui);

  int leidos = 0;
  while (leidos < kEquipos && bloque(leidos + 1, 0) != "antes") ++leidos;
  for (int t = 1; t <= kEquipos; ++t) {
    double suma = 0;
    for (int s = 0; s < kSignos; ++s) {
      if (t > leidos) {
        Exigir(bloque(t, s) == "antes", "los equipos sin leer conservan sus valores");
        continue;
      }
      const auto valor = LeerReal(bloque(t, s));
      Exigir(valor && *valor >= 0 && *valor <= 100, "cada porcentaje es un número de 0 a 100");
      suma += *valor;
    }
    Exigir(RedondearEnteroPar(suma) <= 100, "la suma de un equipo no pasa de 100");
  }
  if (ok) {
    Exigir(leidos == kEquipos, "una lectura buena llena los doce equipos");
    Exigir(ui.mensajes.empty() || (ui.mensajes.size() == 1 && ui.mensajes[0].icono == Icono::Aviso &&
                                   ui.mensajes[0].texto.starts_with(kAvisoPorcentajesModificados)),
           "a lo sumo el aviso de equipos modificados");
  } else {
    Exigir(ui.mensajes.size() == 1 && ui.mensajes[0].icono == Icono::Error && ui.mensajes[0].texto == kErrorCargarPorcentajes,
           "el error de la lectura, solo");
  }
  return 0;
}
