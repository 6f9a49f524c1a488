// The logic the two column-base screens share (CB by results, CB by goals): four CB columns
// per page of drop-down cells, each cell "---" or an item of the screen's list, the count
// boxes, MODIFICAR, the title buttons and the close check.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/pantalla_filtro.h"

namespace tanteo {

class PantallaColumnasBase : public PantallaBloques {
 public:
  static constexpr int kColumnas = 4;

  // cboCB_C<columna>(celda): column 1..4, cell 1..kCeldas (a match or a team).
  const std::string& cboCB(int columna, int celda) const { return cbo_[columna][celda]; }
  // Choosing an item (the list has the focus, which activates the filter). Texts that are
  // not items are ignored.
  void ElegirCB(int columna, int celda, std::string_view elemento);
  // A cell list receives the focus.
  void FocoCB() { ActivarFiltro(); }

  // txtAciertos_C<columna>: the accepted counts of the column's CB.
  std::string txtAciertos(int columna) const;
  // cmdTituloCB(indice), indice 0..3: "CB" + the column's CB number.
  std::string cmdTituloCB(int indice) const { return "CB" + std::to_string(BloqueDe(indice + 1)); }
  // Clears the column's lists and cells to "---"; the accepted counts stay.
  void PulsarTituloCB(int indice);
  // cmdModificar(indice): the hits dialog for the column's CB, counts up to its chosen cells.
  void PulsarModificar(int indice, DialogoAciertos& dialogo);

 protected:
  // `elementos`: the items of every cell list, "---" first; a cell is written back as the
  // item padded with blanks to `ancho` characters.
  PantallaColumnasBase(ListaFiltros& lista, FilaFiltro fila, std::int16_t& pagina, int celdas,
                       std::span<const std::string_view> elementos, std::size_t ancho);

  // The cells (1..kCeldas, index 0 unused) and accepted counts of CB `numero`.
  virtual std::span<std::string> Celdas(int numero) = 0;
  virtual std::span<const std::string> Celdas(int numero) const = 0;
  virtual std::span<std::uint8_t> Aciertos(int numero) = 0;
  virtual std::span<const std::uint8_t> Aciertos(int numero) const = 0;

  void EscribirPagina() override;
  void RellenarPagina() override;
  std::optional<std::string> ErrorBloque(int bloque) const override;

 private:
  bool EsElemento(std::string_view texto) const;
  int Elegidas(int numero) const;

  int celdas_;
  std::span<const std::string_view> elementos_;
  std::size_t ancho_;
  // [columna 1..4][celda 1..kCeldas]: the item each list shows.
  std::vector<std::vector<std::string>> cbo_;
};

// A column-base screen over a filter table whose CBs hold `pronostico` and `aciertos`.
template <class Filtro>
class PantallaColumnasBaseDe : public PantallaColumnasBase {
 protected:
  PantallaColumnasBaseDe(Filtro& filtro, ListaFiltros& lista, FilaFiltro fila, std::int16_t& pagina, int celdas,
                         std::span<const std::string_view> elementos, std::size_t ancho)
      : PantallaColumnasBase(lista, fila, pagina, celdas, elementos, ancho), filtro_(filtro) {}

  std::span<std::string> Celdas(int numero) override { return filtro_.CB(numero).pronostico; }
  std::span<const std::string> Celdas(int numero) const override { return filtro_.CB(numero).pronostico; }
  std::span<std::uint8_t> Aciertos(int numero) override { return filtro_.CB(numero).aciertos; }
  std::span<const std::uint8_t> Aciertos(int numero) const override { return filtro_.CB(numero).aciertos; }

 private:
  Filtro& filtro_;
};

}  // namespace tanteo
