// frmFiltroGRUPOSRESULTADOS on the screen: the group's 96 result labels with the all / none /
// column pictures and the pick-by-rank pictures, the percentage boxes with the team names,
// the accepted counts with MODIFICAR, paging, activation and the checked close. The logic
// is FrmFiltroGRUPOSRESULTADOS.
#pragma once

#include <array>
#include <string>

#include "conditions/frm_filtro_gruposresultados.h"
#include "engine/lista_desplegable.h"
#include "ui/frm_aciertos_qt.h"
#include "ui/pantalla_filtro_qt.h"

class QLineEdit;
class QPushButton;

namespace tanteo {

class BloquePorcentajesQt;
class EtiquetaPulsable;
class FuentePorcentajesServicio;

class FrmFiltroGRUPOSRESULTADOSQt : public PantallaFiltroQt {
  Q_OBJECT

 public:
  // Opens on the group of BloqueGruposResultados with the main window's team names; the
  // ranks come from `fuente` for the matchday and season of the two selectors.
  FrmFiltroGRUPOSRESULTADOSQt(AjustesFiltros& filtros, ListaFiltros& lista,
                              const std::array<std::string, kEquipos>& equipos, const ListaDesplegable& jornada,
                              const ListaDesplegable& temporada, Interaccion& interaccion,
                              FuentePorcentajesServicio& fuente, QWidget* parent = nullptr);

 protected:
  void PulsarVolver() override;
  void Refrescar() override;

 private:
  void ElegirPorRango(int partido);

  FrmFiltroGRUPOSRESULTADOS logica_;
  const ListaDesplegable& jornada_;
  const ListaDesplegable& temporada_;
  Interaccion& interaccion_;
  FuentePorcentajesServicio& fuente_;
  DialogoAciertosQt dialogo_{this};
  // [partido 0..5][resultado 0..15]
  std::array<std::array<EtiquetaPulsable*, kResultados>, kPartidos> lblPartido_{};
  BloquePorcentajesQt* porcentajes_ = nullptr;
  QPushButton* cmdTituloGRUPO_ = nullptr;
  QLineEdit* txtAciertos_ = nullptr;
};

}  // namespace tanteo
