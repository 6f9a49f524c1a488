// The logic of the general-groups screen (frmFiltroGRUPOS): four group columns of six match
// boxes per page, 25 pages, and three count rows (home wins, draws, away wins).
#pragma once

#include <string_view>

#include "conditions/ajustes_filtros.h"
#include "conditions/pantalla_casillas.h"

namespace tanteo {

class FrmFiltroGRUPOS : public PantallaCasillas {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Grupos Generales";
  static constexpr int kColumnas = 4;

  // The three count rows: cmdModificarV, cmdModificarE, cmdModificarD.
  enum class Categoria { Victorias, Empates, Derrotas };

  // Loads the page of BloqueGruposGenerales.
  FrmFiltroGRUPOS(AjustesFiltros& filtros, ListaFiltros& lista);

  // txtAciertosVICTORIAS_G<columna> / EMPATES / DERROTAS: the accepted counts.
  std::string txtAciertos(Categoria categoria, int columna) const;
  // cmdModificarV/E/D(indice): the hits dialog for the column's group and category.
  void PulsarModificar(Categoria categoria, int indice, DialogoAciertos& dialogo);

 protected:
  std::span<std::uint8_t> Miembros(int numero) override { return filtro_.Grupo(numero).partidosActivos; }
  std::span<const std::uint8_t> Miembros(int numero) const override { return filtro_.Grupo(numero).partidosActivos; }
  bool AlgunAcierto(int numero) const override { return filtro_.Grupo(numero).EnUso(); }

 private:
  FiltroGruposGenerales& filtro_;
};

}  // namespace tanteo
