// The logic of the sum-of-goals screen (frmFiltroSUMAGOLES): two group columns of twelve
// team boxes per page, 50 pages.
#pragma once

#include <string_view>

#include "conditions/ajustes_filtros.h"
#include "conditions/pantalla_casillas.h"

namespace tanteo {

class FrmFiltroSUMAGOLES : public PantallaCasillas {
 public:
  static constexpr std::string_view kTitulo = "FILTRO Suma de GOLES";
  static constexpr int kColumnas = 2;

  // Loads the page of BloqueSumaGoles.
  FrmFiltroSUMAGOLES(AjustesFiltros& filtros, ListaFiltros& lista);

  // txtAciertos_G<columna>: the accepted totals.
  std::string txtAciertos(int columna) const { return TextoAciertos(filtro_.Grupo(BloqueDe(columna)).sumagoles); }
  // cmdModificar(indice): the hits dialog with all 37 totals shown, up to 3 per team.
  void PulsarModificar(int indice, DialogoAciertos& dialogo);

 protected:
  std::span<std::uint8_t> Miembros(int numero) override { return filtro_.Grupo(numero).partidosActivos; }
  std::span<const std::uint8_t> Miembros(int numero) const override { return filtro_.Grupo(numero).partidosActivos; }
  bool AlgunAcierto(int numero) const override { return filtro_.Grupo(numero).EnUso(); }

 private:
  FiltroSumaGoles& filtro_;
};

}  // namespace tanteo
