// The logic the two group screens with membership check boxes share (general groups:
// matches; sum of goals: teams): a column of boxes per group of the page, the loading guard,
// the title buttons, CalcularMaximoPartidosGrupo and the close check.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "conditions/pantalla_filtro.h"

namespace tanteo {

class PantallaCasillas : public PantallaBloques {
 public:
  int Columnas() const { return columnas_; }

  // chkGRU_C<columna>(casilla): column 1..Columnas(), box 1..kCasillas.
  bool chkGRU(int columna, int casilla) const { return chk_[columna][casilla]; }
  // A box takes a new value (a click, or the screen filling it): a change activates the
  // filter unless the screen is filling the boxes.
  void PonerCasilla(int columna, int casilla, bool valor);
  void PulsarCasilla(int columna, int casilla) { PonerCasilla(columna, casilla, !chk_[columna][casilla]); }

  // cmdTituloGRUPO(indice): "GRUPO" + the column's group number.
  std::string cmdTituloGRUPO(int indice) const { return "GRUPO" + std::to_string(BloqueDe(indice + 1)); }
  // Unticks the column's boxes (unguarded: unticking a ticked box activates the filter)
  // and clears the group's members.
  void PulsarTituloGRUPO(int indice);

  // Writes the page's boxes into the groups and returns the highest total group
  // nuGrupo + 1 of the page can reach: its members times the screen's points per member.
  int CalcularMaximoPartidosGrupo(int nuGrupo);

 protected:
  PantallaCasillas(ListaFiltros& lista, FilaFiltro fila, std::int16_t& pagina, int columnas, int casillas,
                   int puntosPorMiembro);

  // The members (1..kCasillas, index 0 unused) of group `numero`, and whether any of its
  // accepted counts is 1.
  virtual std::span<std::uint8_t> Miembros(int numero) = 0;
  virtual std::span<const std::uint8_t> Miembros(int numero) const = 0;
  virtual bool AlgunAcierto(int numero) const = 0;

  // The modify pattern on the count table `aciertos` of the column's group.
  void Modificar(int indice, std::span<std::uint8_t> aciertos, const std::string& titulo, DialogoAciertos& dialogo,
                 bool mostrarTodos = false);

  void EscribirPagina() override;
  void RellenarPagina() override;
  std::optional<std::string> ErrorBloque(int bloque) const override;

 private:
  int columnas_;
  int casillas_;
  int puntos_;
  bool cargando_ = false;
  std::vector<std::vector<bool>> chk_;  // [columna 1..][casilla 1..]
};

}  // namespace tanteo
