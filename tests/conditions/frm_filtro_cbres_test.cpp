/*
 * Tests the result base-column form, which shows four of the 100 columns per page across 25 pages,
 * each with six match lists and a hit text. Lists load trimmed from the settings, and unknown
 * texts show as "---". Edits reach the settings when the page changes, and the page number is kept
 * in BloqueCBResultados. MODIFICAR caps the hit dialog at the filled matches and activates the
 * filter. Volver checks every column and reports the first failure on each press.
 */
#include "conditions/frm_filtro_cbres.h"

#include <gtest/gtest.h>

#include "fakes/dialogo_aciertos_guionizado.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::InteraccionGuionizada;
using DialogoGuionizado = pruebas::DialogoAciertosGuionizado;

class FrmFiltroCBRESPrueba : public ::testing::Test {
 protected:
  AjustesFiltros filtros;
  ListaFiltros lista;
  // Column c of the settings the form edits.
  ColumnaBaseResultados& CB(int c) { return filtros.cbResultados.CB(c); }
};

TEST_F(FrmFiltroCBRESPrueba, CargaLaPaginaDesdeLosAjustes) {
  CB(2).pronostico[1] = "1-0";
  // Spaces around a known item are trimmed on load.
  CB(2).pronostico[6] = " M-2 ";
  CB(3).pronostico[4] = "xyz";  // not an item: the list stays at "---"
  CB(2).aciertos[1] = 1;
  CB(2).aciertos[5] = 1;
  FrmFiltroCBRES frm(filtros, lista);
  EXPECT_EQ(frm.cboCB(2, 1), "1-0");
  EXPECT_EQ(frm.cboCB(2, 6), "M-2");
  EXPECT_EQ(frm.cboCB(3, 4), "---");
  // The hit text joins the selected counts with commas: entries 1 and 5 give "1,5", and no
  // selection gives an empty text.
  EXPECT_EQ(frm.txtAciertos(2), "1,5");
  EXPECT_EQ(frm.txtAciertos(1), "");
  EXPECT_EQ(frm.cmdTituloCB(0), "CB1");
  EXPECT_EQ(frm.cmdTituloCB(3), "CB4");
  // On page 1 only Mas is enabled. The active image is off because nothing has been chosen yet.
  EXPECT_FALSE(frm.MenosHabilitado());
  EXPECT_TRUE(frm.MasHabilitado());
  EXPECT_FALSE(frm.ImagenActiva());
}

TEST_F(FrmFiltroCBRESPrueba, PaginasEscribenLoEditadoYHabilitanLosBotones) {
  FrmFiltroCBRES frm(filtros, lista);
  frm.ElegirCB(4, 3, "2-1");
  // Mas stores the shown page before moving on, so CB4's choice survives while page 2 shows
  // CB5..CB8 empty.
  frm.PulsarMas();
  EXPECT_EQ(CB(4).pronostico[3], "2-1");
  EXPECT_EQ(frm.Pagina(), 2);
  EXPECT_EQ(filtros.BloqueCBResultados, 2);
  EXPECT_EQ(frm.cmdTituloCB(0), "CB5");
  EXPECT_EQ(frm.cboCB(4, 3), "---");
  EXPECT_TRUE(frm.MasHabilitado());
  EXPECT_TRUE(frm.MenosHabilitado());
  while (frm.MasHabilitado()) frm.PulsarMas();
  EXPECT_EQ(frm.Pagina(), 25);
  EXPECT_EQ(frm.cmdTituloCB(3), "CB100");
  EXPECT_TRUE(frm.MenosHabilitado());
  frm.PulsarMas();  // disabled: nothing happens
  EXPECT_EQ(frm.Pagina(), 25);
  while (frm.MenosHabilitado()) frm.PulsarMenos();
  EXPECT_EQ(frm.Pagina(), 1);
  EXPECT_TRUE(frm.MasHabilitado());
  // Coming back reloads CB4 from the settings, which now hold "2-1".
  EXPECT_EQ(frm.cboCB(4, 3), "2-1");
}

TEST_F(FrmFiltroCBRESPrueba, ElegirOEnfocarUnaListaActivaElFiltro) {
  FrmFiltroCBRES frm(filtros, lista);
  // Giving focus to a list is enough to activate the filter.
  frm.FocoCB();
  EXPECT_TRUE(lista.Activa(FilaFiltro::CBResultados));
  EXPECT_TRUE(frm.ImagenActiva());
  // Activar toggles the row, here from on to off.
  frm.PulsarActivar();
  EXPECT_FALSE(lista.Activa(FilaFiltro::CBResultados));
  frm.ElegirCB(1, 1, "0-0");
  EXPECT_TRUE(frm.ImagenActiva());
  frm.ElegirCB(1, 2, "3-1");  // not an item
  EXPECT_EQ(frm.cboCB(1, 2), "---");
}

TEST_F(FrmFiltroCBRESPrueba, ModificarLimitaAlosResultadosElegidosYActiva) {
  // Counts 1 and 5 are preset before three matches are filled, which makes the maximum 3.
  CB(2).aciertos[1] = 1;
  CB(2).aciertos[5] = 1;
  FrmFiltroCBRES frm(filtros, lista);
  frm.ElegirCB(2, 1, "1-0");
  frm.ElegirCB(2, 3, "0-M");
  frm.ElegirCB(2, 6, "2-2");
  frm.PulsarActivar();  // off again: MODIFICAR must activate by itself
  DialogoGuionizado dialogo;
  dialogo.pulsaciones = [](FrmAciertos& d) {
    d.PulsarEtiqueta(0);
    d.PulsarEtiqueta(4);  // beyond three results: disabled
  };
  frm.PulsarModificar(1, dialogo);
  EXPECT_EQ(dialogo.titulo, "ACIERTOS EN CB2");
  EXPECT_EQ(dialogo.maximo, 3);
  EXPECT_EQ(dialogo.Seleccionadas(), std::vector<int>{1});
  // Count 5 lies above the maximum of 3 and ends cleared. Count 0 was added by the click and count
  // 1 is kept, giving "0,1".
  EXPECT_EQ(CB(2).aciertos, (std::array<std::uint8_t, 7>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(frm.txtAciertos(2), "0,1");
  EXPECT_EQ(CB(2).pronostico[3], "0-M");
  EXPECT_TRUE(lista.Activa(FilaFiltro::CBResultados));
}

TEST_F(FrmFiltroCBRESPrueba, CerrarInformaDelPrimerCBQueFalla) {
  CB(30).pronostico[2] = "1-1";  // choices without counts
  CB(57).aciertos[0] = 1;        // counts without choices
  FrmFiltroCBRES frm(filtros, lista);
  EXPECT_TRUE(frm.RechazaCierreDelMarco());  // only imgVolver and its check close it
  // Page 2 shows neither CB30 nor CB57, yet Volver still checks them and the form stays on page 2.
  frm.PulsarMas();
  InteraccionGuionizada ui;
  // CB30 fails first. Once it has a count, CB57 fails, and once that has a match, Volver succeeds.
  // Each message carries the error icon.
  EXPECT_FALSE(frm.PulsarVolver(ui));
  CB(30).aciertos[1] = 1;
  EXPECT_FALSE(frm.PulsarVolver(ui));
  CB(57).pronostico[6] = "0-0";
  EXPECT_TRUE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), (std::vector<std::string>{"ERROR en CB30 : Debe rellenar al menos un acierto",
                                                   "ERROR en CB57 : No ha rellenado ningún partido"}));
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Error);
  EXPECT_EQ(frm.Pagina(), 2);
}

TEST_F(FrmFiltroCBRESPrueba, ElTituloBorraLosResultadosPeroNoLosAciertos) {
  CB(3).pronostico[1] = "1-0";
  CB(3).pronostico[5] = "0-1";
  CB(3).aciertos[2] = 1;
  FrmFiltroCBRES frm(filtros, lista);
  // Title index 2 is CB3. Its six lists and stored results are reset, but its hit count 2 stays,
  // so Volver then reports that no match is filled.
  frm.PulsarTituloCB(2);
  for (int m = 1; m <= kPartidos; ++m) {
    EXPECT_EQ(frm.cboCB(3, m), "---");
    EXPECT_EQ(CB(3).pronostico[m], "---");
  }
  EXPECT_EQ(frm.txtAciertos(3), "2");
  InteraccionGuionizada ui;
  EXPECT_FALSE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{"ERROR en CB3 : No ha rellenado ningún partido"});
}

}  // namespace
}  // namespace tanteo
