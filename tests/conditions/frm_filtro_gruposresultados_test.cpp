/*
 * Exercises FrmFiltroGRUPOSRESULTADOS, which shows one results group per page as a grid of sixteen
 * results for each match, together with the group's accepted hit counts. A scripted dialog stands
 * in for both the hits dialog and the ranks dialog. FuenteFija answers percentage requests with a
 * fixed block and logs which type was asked for. Grid clicks reach the stored group when the page
 * is left or the form closes, while a title click clears the stored results at once. Choosing by
 * rank selects results in one match or in all of them, ordered by the fetched percentages.
 */
#include "conditions/frm_filtro_gruposresultados.h"

#include <gtest/gtest.h>

#include <functional>

#include "conditions/fuente_porcentajes_servicio.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

// Clicks the ranks of `rangos` (1..16) in the ranks dialog and picks source `fuente`; in the
// hits dialog selects `aciertos`.
class DialogoGuionizado : public DialogoAciertos {
 public:
  std::vector<int> rangos;
  int fuente = 0;
  std::vector<int> aciertos;
  std::string titulo;
  // Stays -1 until the hits dialog's Mostrar records MaximoAcierto.
  int maximo = -1;
  std::string jornada;

  void Mostrar(FrmAciertos& frm) override {
    frm.Activar();
    titulo = frm.lblTitulo;
    maximo = frm.MaximoAcierto;
    // Clearing first makes aciertos the whole selection rather than toggles on top of what the
    // dialog opened with.
    frm.PulsarNinguno();
    for (int k : aciertos) frm.PulsarEtiqueta(k);
    frm.PulsarVolver();
  }
  void Mostrar(FrmAciertosPorcentajes& frm) override {
    titulo = frm.lblTitulo;
    jornada = frm.lblJornada();
    // rangos holds 1..16, while the labels take 0..15.
    for (int k : rangos) frm.PulsarEtiqueta(k - 1);
    frm.ElegirTipoPorcentajes(fuente);
    frm.PulsarVolver();
  }
};

// The service's answer: every home team 50/30/20/0, every away team 40/30/20/10.
class FuenteFija final : public FuentePorcentajesServicio {
 public:
  void RellenarPorcentajes(TipoPorcentajes tipo, BloquePorcentajes& bloque) override {
    // Logged so tests can check which source was asked for, and that none was when no rank is
    // chosen.
    pedidos.push_back(tipo);
    constexpr const char* kLocal[] = {"50", "30", "20", "0"};
    constexpr const char* kVisitante[] = {"40", "30", "20", "10"};
    for (int m = 1; m <= kPartidos; ++m) {
      for (int s = 0; s < kSignos; ++s) {
        // Rows 2m-1 and 2m are the home and away teams of match m, e.g. rows 3 and 4 for match 2.
        bloque(2 * m - 1, s) = kLocal[s];
        bloque(2 * m, s) = kVisitante[s];
      }
    }
  }
  std::vector<TipoPorcentajes> pedidos;
};

class FrmGruposResultados : public ::testing::Test {
 protected:
  AjustesFiltros filtros;
  ListaFiltros lista;
  DialogoGuionizado dialogo;
  FuenteFija fuente;
  GrupoResultados& G(int g) { return filtros.gruposResultados.Grupo(g); }
  // Lists the selected results of match m on the form's page, in increasing order.
  static std::vector<int> Seleccionadas(const FrmFiltroGRUPOSRESULTADOS& frm, int m) {
    std::vector<int> v;
    for (int r = 1; r <= kResultados; ++r) {
      if (frm.Seleccionada(m, r)) v.push_back(r);
    }
    return v;
  }
};

TEST_F(FrmGruposResultados, EtiquetasColumnasYPartidosActivan) {
  G(1).pronosticosPartido[3][16] = 1;
  FrmFiltroGRUPOSRESULTADOS frm(filtros, lista);
  EXPECT_TRUE(frm.Seleccionada(3, 16));
  EXPECT_FALSE(lista.Activa(FilaFiltro::GruposResultados));
  frm.PulsarColumna(15);  // M-M not selected in match 1: selected in all six
  for (int m = 1; m <= kPartidos; ++m) EXPECT_EQ(Seleccionadas(frm, m), std::vector<int>{16});
  EXPECT_TRUE(lista.Activa(FilaFiltro::GruposResultados));
  frm.PulsarColumna(15);
  for (int m = 1; m <= kPartidos; ++m) EXPECT_TRUE(Seleccionadas(frm, m).empty());
  frm.PulsarTodosPartido(1);
  // PulsarTodosPartido and PulsarNingunoPartido take the match from 0, so 1 is match 2, while
  // PulsarResultado and Seleccionada take both match and result from 1.
  EXPECT_EQ(Seleccionadas(frm, 2).size(), 16U);
  frm.PulsarResultado(2, 5);
  EXPECT_FALSE(frm.Seleccionada(2, 5));
  frm.PulsarNingunoPartido(1);
  EXPECT_TRUE(Seleccionadas(frm, 2).empty());

  lista.Desactivar(FilaFiltro::GruposResultados);
  frm.PulsarResultado(4, 2);
  frm.PulsarMas();  // written back on leaving the page
  EXPECT_EQ(G(1).pronosticosPartido[4][2], 1);
  // One group per page, so the next page is group 2.
  EXPECT_EQ(frm.cmdTituloGRUPO(), "GRUPO2");
  frm.PulsarMenos();
  // Deactivated so the check below shows the title click leaves the row inactive.
  lista.Desactivar(FilaFiltro::GruposResultados);
  frm.PulsarTituloGRUPO();  // clears the group's results, without activating
  EXPECT_FALSE(frm.Seleccionada(4, 2));
  EXPECT_EQ(G(1).pronosticosPartido[4][2], 0);
  EXPECT_FALSE(lista.Activa(FilaFiltro::GruposResultados));
}

TEST_F(FrmGruposResultados, ModificarYCerrarConSusDosErrores) {
  // The form opens on the stored page, group 3.
  filtros.BloqueGruposResultados = 3;
  FrmFiltroGRUPOSRESULTADOS frm(filtros, lista);
  frm.PulsarResultado(1, 5);
  dialogo.aciertos = {2, 6};
  frm.PulsarModificar(dialogo);
  EXPECT_EQ(dialogo.titulo, "ACIERTOS EN GRUPO3");
  // The dialog's maximum is 6 with only one result ticked, so it does not follow the ticks.
  EXPECT_EQ(dialogo.maximo, 6);
  EXPECT_EQ(frm.txtAciertos(), "2,6");
  EXPECT_EQ(G(3).pronosticosPartido[1][5], 0);  // modify writes back the counts only

  G(7).pronosticosPartido[2][2] = 1;
  G(9).aciertos[0] = 1;
  pruebas::InteraccionGuionizada ui;
  // Group 7 has results but no counts, and group 9 has counts but no results; each failed close
  // adds the message of the first group still failing.
  EXPECT_FALSE(frm.PulsarVolver(ui));
  G(7).aciertos[1] = 1;
  EXPECT_FALSE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), (std::vector<std::string>{
                             "ERROR en GRUPO7 : Debe rellenar al menos un acierto en el grupo",
                             "ERROR en GRUPO9 : No ha rellenado ningún resultado en ningún partido"}));
  // Without counts group 9 no longer takes part, so the close is accepted and writes the page's
  // pending result to group 3.
  G(9).aciertos[0] = 0;
  EXPECT_TRUE(frm.PulsarVolver(ui));
  EXPECT_EQ(G(3).pronosticosPartido[1][5], 1);
}

// With every box 0 all sixteen probabilities are equal and the quicksort's order decides.
TEST_F(FrmGruposResultados, OrdenDeResultadosConProbabilidadesIguales) {
  EXPECT_EQ(ResultadosPorProbabilidad(BloquePorcentajes{}, 4),
            (std::array<int, 16>{11, 12, 9, 10, 15, 16, 13, 14, 3, 4, 1, 2, 7, 8, 5, 6}));
}

TEST_F(FrmGruposResultados, ElegirPorRango) {
  FrmFiltroGRUPOSRESULTADOS frm(filtros, lista);
  frm.PulsarResultado(1, 16);
  frm.PulsarResultado(2, 16);
  lista.Desactivar(FilaFiltro::GruposResultados);

  // No rank chosen: nothing asked, nothing changed.
  frm.PulsarPorcentajes(0, dialogo, fuente, "7", "2026/2027");
  // Match 0 means every match, both in the title and in where ranks apply; the jornada label is
  // built from the two strings passed.
  EXPECT_EQ(dialogo.titulo, "DE MAS A MENOS PROBABLES EN TODOS");
  EXPECT_EQ(dialogo.jornada, "J: 7 ; T: 2026/2027");
  EXPECT_TRUE(fuente.pedidos.empty());
  EXPECT_EQ(Seleccionadas(frm, 1), std::vector<int>{16});

  // Ranks 1 and 3 of match 2 from "LAE": 0-0 (50 x 40 / 100 = 20) and 1-0 (12), 0-1 (15)
  // being rank 2.
  dialogo.rangos = {1, 3};
  dialogo.fuente = 2;
  frm.PulsarPorcentajes(2, dialogo, fuente, "7", "2026/2027");
  EXPECT_EQ(dialogo.titulo, "DE MAS A MENOS PROBABLES EN P2");
  EXPECT_EQ(fuente.pedidos, std::vector<TipoPorcentajes>{TipoPorcentajes::LAE});
  // The fetched block stays on the form: row 3, the home team of match 2, holds FuenteFija's 50.
  EXPECT_EQ(frm.Porcentajes()(3, 0), "50");
  EXPECT_EQ(Seleccionadas(frm, 2), (std::vector<int>{1, 5}));
  EXPECT_EQ(Seleccionadas(frm, 1), std::vector<int>{16});     // other matches untouched
  // Choosing by rank neither activates the row nor writes the stored group.
  EXPECT_FALSE(lista.Activa(FilaFiltro::GruposResultados));
  EXPECT_EQ(G(1).pronosticosPartido[2][1], 0);  // until the next write-back

  dialogo.rangos = {1};
  dialogo.fuente = 0;
  frm.PulsarPorcentajes(0, dialogo, fuente, "7", "2026/2027");
  EXPECT_EQ(fuente.pedidos.back(), TipoPorcentajes::AnalisisEstadisto);
  // Every match has the same percentages, so rank 1 is result 1 in all six, and it replaces match
  // 1's earlier 16 instead of adding to it.
  for (int m = 1; m <= kPartidos; ++m) EXPECT_EQ(Seleccionadas(frm, m), std::vector<int>{1});
}

}  // namespace
}  // namespace tanteo
