// General groups: up to 100 groups of matches, each accepting numbers of home wins, draws
// and away wins among its matches.
#pragma once

#include <array>
#include <cstdint>

#include "conditions/bloques_aditivos.h"
#include "engine/almacen_apuestas.h"
#include "engine/progreso.h"

namespace tanteo {

inline constexpr int kMaxPartidosGrupo = kPartidos;

struct GrupoGeneral {
  std::array<std::uint8_t, kPartidos + 1> partidosActivos{};  // match 1..6 (index 0 unused): 1 = belongs
  // [count 0..6] = 1: that many home wins / draws / away wins are accepted.
  std::array<std::uint8_t, kMaxPartidosGrupo + 1> victoriaslocales{};
  std::array<std::uint8_t, kMaxPartidosGrupo + 1> empates{};
  std::array<std::uint8_t, kMaxPartidosGrupo + 1> derrotaslocales{};

  // The number of matches that belong to the group.
  int Partidos() const;
  // Takes part in the evaluation: some match belongs.
  bool Participa() const { return Partidos() > 0; }
  // In use for the list's block count: some entry of the three count tables is 1.
  bool EnUso() const;
  // The group as a block of the additive engine: a member match scores 7 for a home win,
  // 1 for a draw and 0 for an away win, so the total 7v + e of a bet gives its home wins v,
  // draws e and away wins (members - v - e).
  BloqueAditivo Bloque() const;
};

struct FiltroGruposGenerales {
  std::array<GrupoGeneral, kBloquesFiltro + 1> grupo;  // group 1..100 (index 0 unused)

  GrupoGeneral& Grupo(int numero) { return grupo[numero]; }
  const GrupoGeneral& Grupo(int numero) const { return grupo[numero]; }
  int BloquesEnUso() const { return tanteo::BloquesEnUso(grupo); }
};

// Home win, draw or away win of a result; M counts as the highest sign.
enum class Desenlace { Victoria, Empate, Derrota };
constexpr Desenlace DesenlaceDe(int resultado) {
  const int local = SignoLocal(resultado), visitante = SignoVisitante(resultado);
  return local > visitante ? Desenlace::Victoria : local == visitante ? Desenlace::Empate : Desenlace::Derrota;
}

// Eliminates the kept rows of the system that fail group `numero` (1..100); the number marked.
std::int32_t EvaluarGruposGenerales(const FiltroGruposGenerales& filtro, int numero, AlmacenApuestas& apuestas,
                                    Progreso& progreso);
// The whole filter: the same marks and total as groups 1..100 one after another.
std::int32_t EvaluarFiltroGruposGenerales(const FiltroGruposGenerales& filtro, AlmacenApuestas& apuestas,
                                          Progreso& progreso);

}  // namespace tanteo
