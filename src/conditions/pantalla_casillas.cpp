/*
 * Keeps a grid of check boxes per page column that mirrors the member tables of the page's groups.
 * RellenarPagina copies members into the boxes under the loading guard, and EscribirPagina copies
 * the boxes back. The modify and maximum paths write the page before reading members. Box changes
 * made outside loading activate the filter. Subclasses supply the member and count tables through
 * Miembros and AlgunAcierto.
 */
#include "conditions/pantalla_casillas.h"

#include <algorithm>

namespace tanteo {

PantallaCasillas::PantallaCasillas(ListaFiltros& lista, FilaFiltro fila, std::int16_t& pagina, int columnas, int casillas,
                                   int puntosPorMiembro)
    : PantallaBloques(lista, fila, pagina, columnas),
      columnas_(columnas),
      casillas_(casillas),
      puntos_(puntosPorMiembro),
      chk_(static_cast<std::size_t>(columnas) + 1, std::vector<bool>(static_cast<std::size_t>(casillas) + 1, false)) {}

void PantallaCasillas::PonerCasilla(int columna, int casilla, bool valor) {
  // An unchanged value returns early, so setting a box to its current state never activates the
  // filter.
  if (chk_[columna][casilla] == valor) return;
  chk_[columna][casilla] = valor;
  if (!cargando_) ActivarFiltro();
}

void PantallaCasillas::PulsarTituloGRUPO(int indice) {
  const int columna = indice + 1;
  for (int c = 1; c <= casillas_; ++c) PonerCasilla(columna, c, false);
  const auto miembros = Miembros(BloqueDe(columna));
  std::fill(miembros.begin(), miembros.end(), 0);
}

int PantallaCasillas::CalcularMaximoPartidosGrupo(int nuGrupo) {
  // Boxes are written first so the count includes unsaved clicks; 4 ticked boxes at 3 points each
  // give 12.
  EscribirPagina();
  const auto miembros = Miembros(BloqueDe(nuGrupo + 1));
  return puntos_ * static_cast<int>(std::count(miembros.begin() + 1, miembros.end(), 1));
}

void PantallaCasillas::Modificar(int indice, std::span<std::uint8_t> aciertos, const std::string& titulo,
                                 DialogoAciertos& dialogo, bool mostrarTodos) {
  const int maximo = CalcularMaximoPartidosGrupo(indice);
  ModificarAciertos(aciertos, maximo, titulo + std::to_string(BloqueDe(indice + 1)), dialogo, mostrarTodos, mostrarTodos);
}

void PantallaCasillas::EscribirPagina() {
  for (int columna = 1; columna <= columnas_; ++columna) {
    const auto miembros = Miembros(BloqueDe(columna));
    for (int c = 1; c <= casillas_; ++c) miembros[c] = chk_[columna][c] ? 1 : 0;
  }
}

void PantallaCasillas::RellenarPagina() {
  // The guard keeps filling the boxes from the stored tables from activating the filter.
  cargando_ = true;
  for (int columna = 1; columna <= columnas_; ++columna) {
    const auto miembros = Miembros(BloqueDe(columna));
    for (int c = 1; c <= casillas_; ++c) PonerCasilla(columna, c, miembros[c] == 1);
  }
  cargando_ = false;
}

std::optional<std::string> PantallaCasillas::ErrorBloque(int bloque) const {
  const auto miembros = Miembros(bloque);
  // A member is an entry equal to 1 from index 1 on; an error is returned only when members and
  // accepted counts disagree.
  const bool conMiembros = std::find(miembros.begin() + 1, miembros.end(), 1) != miembros.end();
  const bool conAciertos = AlgunAcierto(bloque);
  const std::string grupo = "ERROR en GRUPO" + std::to_string(bloque);
  if (conMiembros && !conAciertos) return grupo + " : Debe rellenar al menos un acierto";
  if (!conMiembros && conAciertos) return grupo + " : No ha marcado ningún partido y hay aciertos seleccionados";
  return std::nullopt;
}

}  // namespace tanteo
