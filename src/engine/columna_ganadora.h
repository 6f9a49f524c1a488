// The winning column: the goal sign of each of the twelve teams, and the six results it
// makes. It belongs to the combination and is saved with the base.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/vocabulario.h"

namespace tanteo {

// Index team 1..12 (index 0 unused), each a Signo 0..3 (3 = M); all 0 when none has been set.
using SignosGanadores = std::array<std::uint8_t, kEquipos + 1>;

// Match k = 4 x sign(team 2k-1) + sign(team 2k) + 1.
Apuesta ResultadoGanador(const SignosGanadores& columna);

// Twelve sign characters 0, 1, 2, M (any case), team 1 first, as a compact bet writes
// them ("100102M0MM11"); nothing when the text is not exactly that.
std::optional<SignosGanadores> LeerColumnaGanadora(std::string_view texto);
std::string TextoColumnaGanadora(const SignosGanadores& columna);

}  // namespace tanteo
