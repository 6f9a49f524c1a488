/*
 * Tests FrmFiltroSUMAGOLES, which pages through 100 goal-sum groups two at a time over
 * AjustesFiltros and ListaFiltros. Paging tracks BloqueSumaGoles without activating the row. The
 * hits dialog offers totals up to three per ticked team. Each refused close names the first group
 * still failing.
 */
#include "conditions/frm_filtro_sumagoles.h"

#include <gtest/gtest.h>

#include "fakes/dialogo_aciertos_guionizado.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::DialogoAciertosGuionizado;
using pruebas::InteraccionGuionizada;

class FrmFiltroSUMAGOLESPrueba : public ::testing::Test {
 protected:
  AjustesFiltros filtros;
  ListaFiltros lista;
  GrupoSumaGoles& Grupo(int g) { return filtros.sumaGoles.Grupo(g); }
};

TEST_F(FrmFiltroSUMAGOLESPrueba, CincuentaPaginasDeDosGrupos) {
  Grupo(100).partidosActivos[12] = 1;
  FrmFiltroSUMAGOLES frm(filtros, lista);
  EXPECT_EQ(frm.cmdTituloGRUPO(1), "GRUPO2");
  while (frm.MasHabilitado()) frm.PulsarMas();
  EXPECT_EQ(frm.Pagina(), 50);
  EXPECT_EQ(filtros.BloqueSumaGoles, 50);
  EXPECT_EQ(frm.cmdTituloGRUPO(0), "GRUPO99");
  EXPECT_TRUE(frm.chkGRU(2, 12));
  EXPECT_FALSE(lista.Activa(FilaFiltro::SumaGoles));
}

TEST_F(FrmFiltroSUMAGOLESPrueba, ModificarMuestraLos37TotalesHastaTresPorEquipo) {
  Grupo(2).sumagoles[15] = Grupo(2).sumagoles[16] = Grupo(2).sumagoles[36] = 1;
  FrmFiltroSUMAGOLES frm(filtros, lista);
  // Five teams ticked in group 2 give a maximum of 5 × 3 = 15, so 15 is enabled and 16 is not,
  // while all 37 totals 0..36 stay visible.
  for (int t : {1, 4, 7, 8, 11}) frm.PulsarCasilla(2, t);
  lista.Desactivar(FilaFiltro::SumaGoles);
  DialogoAciertosGuionizado dialogo;
  dialogo.pulsaciones = [](FrmAciertos& d) {
    EXPECT_TRUE(d.Visible(36));
    EXPECT_TRUE(d.Habilitada(15));
    EXPECT_FALSE(d.Habilitada(16));
    d.PulsarEtiqueta(0);
    d.PulsarEtiqueta(20);  // visible, disabled
  };
  frm.PulsarModificar(1, dialogo);
  EXPECT_EQ(dialogo.titulo, "NUMERO GOLES EN GRUPO 2");
  EXPECT_EQ(dialogo.maximo, 15);
  EXPECT_TRUE(dialogo.mostrar31);
  EXPECT_TRUE(dialogo.mostrar32a36);
  EXPECT_EQ(dialogo.Seleccionadas(), std::vector<int>{15});
  // The click on 0 adds it, the disabled click on 20 changes nothing, and the stored 16 and 36,
  // above the maximum, come back cleared.
  EXPECT_EQ(frm.txtAciertos(2), "0,15");
  EXPECT_TRUE(lista.Activa(FilaFiltro::SumaGoles));
}

TEST_F(FrmFiltroSUMAGOLESPrueba, CerrarInformaDelPrimerGrupoQueFalla) {
  Grupo(3).sumagoles[4] = 1;
  Grupo(9).partidosActivos[2] = 1;
  FrmFiltroSUMAGOLES frm(filtros, lista);
  InteraccionGuionizada ui;
  EXPECT_FALSE(frm.PulsarVolver(ui));
  // Page 2 holds groups 3 and 4; the tick counts at the next close without leaving the page.
  frm.PulsarMas();
  frm.PulsarCasilla(1, 5);  // group 3 gets a team
  EXPECT_FALSE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), (std::vector<std::string>{"ERROR en GRUPO3 : No ha marcado ningún partido y hay aciertos seleccionados",
                                                   "ERROR en GRUPO9 : Debe rellenar al menos un acierto"}));
}

}  // namespace
}  // namespace tanteo
