/*
 * Tests the figure filter form. Loading activates the filter row when any figure is accepted and
 * leaves an already active row on, and each checkbox mirrors the stored table. Clicks activate the
 * row at once but reach the settings only through Descargar.
 */
#include "conditions/frm_filtro_figuras.h"

#include <gtest/gtest.h>

namespace tanteo {
namespace {

TEST(FrmFiltroFIGURAS, AlCargarUnaFiguraAceptadaActivaLaFila) {
  const struct {
    std::vector<int> figuras;
    bool activaAntes;
    bool activaDespues;
  } casos[] = {
      {{2, 6}, false, true},
      {{}, false, false},
      {{}, true, true},
      {{11}, true, true},
  };
  for (const auto& caso : casos) {
    AjustesFiltros filtros;
    ListaFiltros lista;
    // The table is indexed by figure number 1..kFiguras.
    for (int f : caso.figuras) filtros.figurasResultados.FigurasResultados[f] = 1;
    if (caso.activaAntes) lista.Activar(FilaFiltro::Figuras);
    FrmFiltroFIGURASRESULTADOS frm(filtros, lista);
    EXPECT_EQ(lista.Activa(FilaFiltro::Figuras), caso.activaDespues);
    // The active image follows the row's state after loading.
    EXPECT_EQ(frm.ImagenActiva(), caso.activaDespues);
    for (int f = 1; f <= kFiguras; ++f) {
      EXPECT_EQ(frm.chkFigura(f), std::find(caso.figuras.begin(), caso.figuras.end(), f) != caso.figuras.end());
    }
  }
}

TEST(FrmFiltroFIGURAS, UnClicActivaYSeGuardaAlDescargar) {
  AjustesFiltros filtros;
  ListaFiltros lista;
  filtros.figurasResultados.FigurasResultados[4] = 1;
  FrmFiltroFIGURASRESULTADOS frm(filtros, lista);
  // Unlike the CR and result base-column forms, this one lets the frame close it.
  EXPECT_FALSE(frm.RechazaCierreDelMarco());
  frm.PulsarActivar();
  // Unticks the loaded figure 4 and ticks 9. Whatever Activar left, these clicks leave the row
  // active.
  frm.PulsarFigura(4);
  frm.PulsarFigura(9);
  EXPECT_TRUE(lista.Activa(FilaFiltro::Figuras));
  EXPECT_EQ(filtros.figurasResultados.FigurasResultados[9], 0);  // stored only on unload
  frm.Descargar();
  std::array<std::uint8_t, kFiguras + 1> esperadas{};
  esperadas[9] = 1;
  EXPECT_EQ(filtros.figurasResultados.FigurasResultados, esperadas);
}

}  // namespace
}  // namespace tanteo
