/*
 * Checks a block of percentages team by team: every sign box must hold a number, and a team's sum
 * must not exceed 100. The first failure shows an error and stops. Sums under 100 are collected
 * and shown once, as a warning, after every team has passed. The wording of the three messages
 * depends on the kind of percentage the block holds.
 */
#include "conditions/porcentajes_validacion.h"

#include <string>
#include <string_view>

#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"

namespace tanteo {
namespace {

struct Textos {
  std::string_view enBlanco;
  std::string_view excede;
  std::string_view menor;
};

// Equipo, or any value outside the two named cases, breaks out to the plain wording.
Textos TextosDe(PalabrasPorcentajes palabras) {
  switch (palabras) {
    case PalabrasPorcentajes::Apostados:
      return {": ALGUN % APOSTADO ESTA EN BLANCO", ": LA SUMA DE LOS CUATRO % APOSTADOS NO PUEDE EXCEDER DE 100",
              "AVISO: HAY EQUIPOS QUE SU SUMA DE % APOSTADOS ES MENOR DE 100 Y ESTO PUEDE PROVOCAR QUE EL CALCULO NO "
              "SEA CORRECTO, % EN EQUIPOS: "};
    case PalabrasPorcentajes::Reales:
      return {": ALGUN % REAL ESTA EN BLANCO", ": LA SUMA DE LOS CUATRO % REALES NO PUEDE EXCEDER DE 100",
              "AVISO: HAY EQUIPOS QUE SU SUMA DE % REALES ES MENOR DE 100 Y ESTO PUEDE PROVOCAR QUE EL CALCULO NO "
              "SEA CORRECTO, % EN EQUIPOS: "};
    case PalabrasPorcentajes::Equipo:
      break;
  }
  return {": ALGUN % ESTA EN BLANCO", ": LA SUMA DE LOS CUATRO % NO PUEDE EXCEDER DE 100",
          "AVISO: HAY EQUIPOS QUE SU SUMA DE % ES MENOR DE 100 Y ESTO PUEDE PROVOCAR QUE EL CALCULO NO SEA "
          "CORRECTO, % EN EQUIPOS: "};
}

}  // namespace

bool ValidarPorcentajes(const BloquePorcentajes& bloque, Interaccion& interaccion, PalabrasPorcentajes palabras) {
  const Textos textos = TextosDe(palabras);
  std::string menores;
  for (int t = 1; t <= kEquipos; ++t) {
    const std::string equipo = "ERROR EN EQUIPO " + std::to_string(t);
    double suma = 0;
    for (int s = 0; s < kSignos; ++s) {
      const std::string_view caja = Recortar(bloque(t, s));
      // A blank box, or text LeerReal cannot read, counts as blank and stops the validation.
      const auto valor = caja.empty() ? std::nullopt : LeerReal(caja);
      if (!valor) {
        interaccion.Error(equipo + std::string(textos.enBlanco));
        return false;
      }
      suma += *valor;
    }
    if (suma > 100) {
      interaccion.Error(equipo + std::string(textos.excede));
      return false;
    }
    // Each short team adds its number with its sum in parentheses and a comma, such as team 3 at
    // 95.
    if (suma < 100) menores += std::to_string(t) + "(" + TextoReal(suma) + "), ";
  }
  if (!menores.empty()) {
    // Trimming removes the trailing blank, so pop_back then removes the comma.
    std::string lista(Recortar(menores));
    lista.pop_back();  // the final comma
    interaccion.Aviso(std::string(textos.menor) + lista);
  }
  return true;
}

}  // namespace tanteo
