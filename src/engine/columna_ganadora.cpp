/*
 * Converts the winning column of twelve team signs to its six match results and to and from its
 * twelve-character text. Reading rejects a text of the wrong length or one with a character other
 * than 0, 1, 2, M or m.
 */
#include "engine/columna_ganadora.h"

namespace tanteo {

Apuesta ResultadoGanador(const SignosGanadores& columna) {
  Apuesta a{};
  for (int k = 1; k <= kPartidos; ++k) {
    // Teams 2k-1 and 2k are the two sides of match k, whose result is stored at index k-1.
    a[k - 1] = static_cast<std::uint8_t>(ResultadoDeSignos(columna[2 * k - 1], columna[2 * k]));
  }
  return a;
}

std::optional<SignosGanadores> LeerColumnaGanadora(std::string_view texto) {
  if (texto.size() != kEquipos) return std::nullopt;
  SignosGanadores columna{};
  for (int t = 1; t <= kEquipos; ++t) {
    switch (texto[t - 1]) {
      case '0': columna[t] = 0; break;
      case '1': columna[t] = 1; break;
      case '2': columna[t] = 2; break;
      case 'M':
      case 'm': columna[t] = 3; break;
      default: return std::nullopt;
    }
  }
  return columna;
}

std::string TextoColumnaGanadora(const SignosGanadores& columna) {
  std::string texto;
  for (int t = 1; t <= kEquipos; ++t) texto += TextoSigno(columna[t]);
  return texto;
}

}  // namespace tanteo
