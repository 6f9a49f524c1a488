// frmFiltroGRUPOS on the screen: four group columns of six match boxes beside the team
// names, three rows of count boxes with their "M" buttons. The logic is FrmFiltroGRUPOS.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_grupos.h"
#include "ui/pantalla_casillas_qt.h"

namespace tanteo {

class FrmFiltroGRUPOSQt : public PantallaCasillasQt {
  Q_OBJECT

 public:
  // Opens on the page of BloqueGruposGenerales with the main window's team names.
  FrmFiltroGRUPOSQt(AjustesFiltros& filtros, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                    Interaccion& interaccion, QWidget* parent = nullptr);

 private:
  FrmFiltroGRUPOS logica_;
};

}  // namespace tanteo
