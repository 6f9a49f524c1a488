/*
 * Tests the goal base-column form. Cells are trimmed when the settings are loaded, and any text
 * that is not an item shows as "---". Edits are written back padded to three characters when the
 * page changes. MODIFICAR opens the hit dialog capped at the number of filled matches, and each
 * Volver reports the first column that fails.
 */
#include "conditions/frm_filtro_cbgoles.h"

#include <gtest/gtest.h>

#include "fakes/dialogo_aciertos_guionizado.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::DialogoAciertosGuionizado;
using pruebas::InteraccionGuionizada;

class FrmFiltroCBGOLESPrueba : public ::testing::Test {
 protected:
  AjustesFiltros filtros;
  ListaFiltros lista;
  // Column c of the settings the form edits.
  ColumnaBaseGoles& CB(int c) { return filtros.cbGoles.CB(c); }
};

TEST_F(FrmFiltroCBGOLESPrueba, CeldasRecortadasAlCargarYRellenadasATresAlEscribir) {
  // Spaces on either side go on load: "M  " shows as "M" and " 1" as "1".
  CB(1).pronostico[12] = "M  ";
  CB(2).pronostico[1] = " 1";
  CB(3).pronostico[5] = "0-0";  // not an item
  FrmFiltroCBGOLES frm(filtros, lista);
  EXPECT_EQ(frm.cboCB(1, 12), "M");
  EXPECT_EQ(frm.cboCB(2, 1), "1");
  EXPECT_EQ(frm.cboCB(3, 5), "---");
  // Choosing a cell activates the filter row at once.
  frm.ElegirCB(4, 7, "2");
  frm.ElegirCB(4, 8, "1-0");  // not an item
  EXPECT_TRUE(lista.Activa(FilaFiltro::CBGoles));
  // Paging writes the page back: "2" is stored as "2  ", the unknown choice as "---", and the
  // loaded cells are padded again.
  frm.PulsarMas();
  EXPECT_EQ(CB(4).pronostico[7], "2  ");
  EXPECT_EQ(CB(4).pronostico[8], "---");
  EXPECT_EQ(CB(2).pronostico[1], "1  ");
  EXPECT_EQ(CB(3).pronostico[5], "---");
}

TEST_F(FrmFiltroCBGOLESPrueba, ModificarHastaLasCeldasElegidas) {
  FrmFiltroCBGOLES frm(filtros, lista);
  // All twelve cells of CB3 are filled, so the dialog's maximum is 12, as the checks inside it
  // show.
  for (int t = 1; t <= kEquipos; ++t) frm.ElegirCB(3, t, "0");
  DialogoAciertosGuionizado dialogo;
  dialogo.pulsaciones = [](FrmAciertos& d) {
    EXPECT_TRUE(d.Visible(15));
    EXPECT_FALSE(d.Habilitada(13));
    EXPECT_FALSE(d.Visible(16));
    d.PulsarEtiqueta(12);
  };
  // Index 2 on page 1 is CB3.
  frm.PulsarModificar(2, dialogo);
  EXPECT_EQ(dialogo.titulo, "ACIERTOS EN CB3");
  EXPECT_EQ(dialogo.maximo, 12);
  EXPECT_EQ(CB(3).aciertos[12], 1);
  EXPECT_EQ(frm.txtAciertos(3), "12");
}

TEST_F(FrmFiltroCBGOLESPrueba, CerrarConLosMensajesDeLasCB) {
  CB(88).pronostico[10] = "M  ";
  FrmFiltroCBGOLES frm(filtros, lista);
  // Clears CB1's cells before a count is set in the settings, leaving CB1 with counts but no
  // matches.
  frm.PulsarTituloCB(0);
  CB(1).aciertos[12] = 1;
  InteraccionGuionizada ui;
  // The first press reports CB1 alone. Filling one CB1 cell moves the failure on to CB88, which is
  // off the shown page but still checked.
  EXPECT_FALSE(frm.PulsarVolver(ui));
  frm.ElegirCB(1, 1, "0");
  EXPECT_FALSE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), (std::vector<std::string>{"ERROR en CB1 : No ha rellenado ningún partido",
                                                   "ERROR en CB88 : Debe rellenar al menos un acierto"}));
}

}  // namespace
}  // namespace tanteo
