/*
 * Scores each general group as an additive block whose total encodes the bet's home wins, draws
 * and away wins among the member matches, then evaluates one group or every participating group
 * with the shared additive engine. Bloque builds the points per match and result and the set of
 * accepted totals from the three count tables.
 */
#include "conditions/grupos_generales.h"

#include <algorithm>

namespace tanteo {

namespace {

// Scans entries 0..hasta inclusive, so hasta must not exceed kMaxPartidosGrupo.
bool AlgunoEsUno(const auto& tabla, int hasta) {
  return std::any_of(tabla.begin(), tabla.begin() + hasta + 1, [](std::uint8_t v) { return v == 1; });
}

}  // namespace

// Index 0 is unused; only entries equal to exactly 1 count as members.
int GrupoGeneral::Partidos() const { return static_cast<int>(std::count(partidosActivos.begin() + 1, partidosActivos.end(), 1)); }

bool GrupoGeneral::EnUso() const {
  return AlgunoEsUno(victoriaslocales, kMaxPartidosGrupo) || AlgunoEsUno(empates, kMaxPartidosGrupo) ||
         AlgunoEsUno(derrotaslocales, kMaxPartidosGrupo);
}

BloqueAditivo GrupoGeneral::Bloque() const {
  BloqueAditivo bloque;
  int ultimo = 0;
  // ultimo ends as the highest member match number; non-member matches keep all-zero points and
  // add nothing.
  for (int m = 1; m <= kPartidos; ++m) {
    if (partidosActivos[m] != 1) continue;
    ultimo = m;
    for (int r = 1; r <= kResultados; ++r) {
      const Desenlace d = DesenlaceDe(r);
      // At most 6 members give e <= 6 < 7, so 7v + e is unique per (v, e): 2 wins and 3 draws give
      // 17.
      bloque.puntos[m][r] = d == Desenlace::Victoria ? 7 : d == Desenlace::Empate ? 1 : 0;
    }
  }
  // A category constrains the bet only when one of its entries up to the number of the
  // group's highest match is 1; an entry that is not 0 accepts its count.
  const bool conV = AlgunoEsUno(victoriaslocales, ultimo);
  const bool conE = AlgunoEsUno(empates, ultimo);
  const bool conD = AlgunoEsUno(derrotaslocales, ultimo);
  const int n = Partidos();
  // Every split v + e + d = n is tried; with n = 3 and only victoriaslocales[1] = 1, v = 1 and e =
  // 0..2 accept totals 7, 8 and 9.
  for (int v = 0; v <= n; ++v) {
    for (int e = 0; v + e <= n; ++e) {
      const int d = n - v - e;
      if ((!conV || victoriaslocales[v] != 0) && (!conE || empates[e] != 0) && (!conD || derrotaslocales[d] != 0)) {
        bloque.Aceptar(7 * v + e);
      }
    }
  }
  return bloque;
}

std::int32_t EvaluarGruposGenerales(const FiltroGruposGenerales& filtro, int numero, AlmacenApuestas& apuestas,
                                    Progreso& progreso) {
  return EvaluarUnBloque(filtro.Grupo(numero), apuestas, progreso);
}

std::int32_t EvaluarFiltroGruposGenerales(const FiltroGruposGenerales& filtro, AlmacenApuestas& apuestas,
                                          Progreso& progreso) {
  return EvaluarBloquesAditivos(BloquesQueParticipan(filtro.grupo), apuestas, progreso);
}

}  // namespace tanteo
