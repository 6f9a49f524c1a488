/*
 * Tests the coefficient-of-return analysis form. Bets are grouped into 500 ranges one tenth wide,
 * and each list row shows the range, its bet count and that count as a percentage of the bets
 * analysed. Clicked ranges add up in the selection summary. Switching to a system type with no
 * bets shows the error and leaves an empty analysis.
 */
#include "conditions/frm_analisis_cr.h"

#include <gtest/gtest.h>

#include "conditions/frm_filtro_cr.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::InteraccionGuionizada;

// Played 25 % for every sign; the real chances differ only for the home team of match 1
// (25, 57,5, 12,5 and 5), so a bet's coefficient is 1,0, 2,3, 0,5 or 0,2 by its home goals
// in match 1.
FiltroCR Filtro() {
  // Played and real are 25 for every team and sign, so every factor is 1 except the one for match
  // 1's home team.
  FiltroCR f;
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) f.PorcentajesApostados(t, s) = f.PorcentajesReales(t, s) = 25;
  }
  f.PorcentajesReales(1, 1) = 57.5;
  f.PorcentajesReales(1, 2) = 12.5;
  f.PorcentajesReales(1, 3) = 5;
  return f;
}

TEST(FrmAnalisisCR, CuatroApuestas) {
  AlmacenApuestas a;
  // Positions are 1-based, and TotalFinales has to be set along with the stored bets.
  a.ApuestasFinales.Redimensionar(4);
  a.ApuestasFinales.Poner(1, {1, 1, 1, 1, 1, 1});   // 0-0: 1,0
  a.ApuestasFinales.Poner(2, {1, 2, 1, 1, 1, 1});   // 0-0: 1,0
  a.ApuestasFinales.Poner(3, {5, 1, 1, 1, 1, 1});   // 1-0: 2,3
  a.ApuestasFinales.Poner(4, {9, 1, 16, 1, 1, 1});  // 2-0: 0,5
  a.TotalFinales = 4;
  const FiltroCR filtro = Filtro();
  InteraccionGuionizada interaccion;
  ProgresoNulo progreso;
  // The form reads the filter and the bets when it is built, and system type 0 analyses these four
  // final bets.
  FrmAnalisisCR frm(filtro, a, interaccion, progreso);

  EXPECT_EQ(frm.cboTipoSistema(), 0);
  ASSERT_EQ(frm.lstRangosCR().size(), 500u);
  // The row index is the coefficient in tenths. Bets 1 and 2 differ only away from match 1's home
  // goals, so both fall in row 10: 2 of 4 bets, 50%.
  EXPECT_EQ(frm.lstRangosCR()[10], "1,0        2           50");
  EXPECT_EQ(frm.lstRangosCR()[23], "2,3        1           25");
  EXPECT_EQ(frm.lstRangosCR()[5], "0,5        1           25");
  EXPECT_EQ(frm.lstRangosCR()[0], "0,0        0           0");
  EXPECT_EQ(frm.lstRangosCR()[499], "49,9       0           0");
  EXPECT_EQ(frm.lblTotal(), "Total Apuestas analizadas: 4");
  EXPECT_EQ(frm.lblResumenApuestas(), "Apuestas Seleccionadas: 0 (0%)");
  // Rows 10 and 23 together hold 2 + 1 = 3 of the 4 bets, 75%.
  frm.ClicRango(10, true);
  frm.ClicRango(23, true);
  EXPECT_EQ(frm.lblResumenApuestas(), "Apuestas Seleccionadas: 3 (75%)");
  // Cuenta gives a range's count whether or not that range is selected.
  EXPECT_EQ(frm.Cuenta(5), 1);
  EXPECT_TRUE(interaccion.Textos().empty());

  // Nothing conditioned: the error, and an empty analysis instead of a division by 0.
  frm.ElegirTipoSistema(1);
  EXPECT_EQ(interaccion.Textos(), std::vector<std::string>{std::string(kErrorSinApuestasCR)});
  EXPECT_TRUE(frm.lstRangosCR().empty());
  EXPECT_EQ(frm.lblTotal(), "Total Apuestas analizadas: 0");
  EXPECT_EQ(frm.lblResumenApuestas(), "Apuestas Seleccionadas: 0 (0%)");
}

TEST(FrmAnalisisCR, FilaDeLaLista) {
  // Counts use a dot for thousands and percentages keep four decimals: 1234 / 9995 gives 12,3462
  // and 2 / 3 gives 66,6667. Tenths are shown with one decimal, so 102 is 10,2.
  EXPECT_EQ(FrmAnalisisCR::FilaAnalisis(15, 1234, 9995), "1,5        1.234       12,3462");
  EXPECT_EQ(FrmAnalisisCR::FilaAnalisis(102, 1, 3), "10,2       1           33,3333");
  EXPECT_EQ(FrmAnalisisCR::FilaAnalisis(7, 2, 3), "0,7        2           66,6667");
}

}  // namespace
}  // namespace tanteo
