#include "ui/frm_filtro_cbres_qt.h"

#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroCBRESQt::FrmFiltroCBRESQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                   const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                   QWidget* parent)
    : PantallaColumnasBaseQt(logica_, interaccion, QStringLiteral("frmFiltroCBRES"), Q(FrmFiltroCBRES::kTitulo),
                             parent),
      logica_(filtros, lista) {
  ConstruirColumnas(equipos, kPartidos, FrmFiltroCBRES::kElementos, 84);
}

}  // namespace tanteo
