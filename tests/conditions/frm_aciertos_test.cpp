/*
 * Tests the hit-count dialogs. FrmAciertos shows label k as usable up to MaximoAcierto, as
 * disabled up to 15 and as hidden beyond that, unless the Mostrar31aciertos or
 * Mostrar32a36aciertos flags show more. Its clicks write straight into the SeleccionAciertos
 * buffer it was given. FrmAciertosPorcentajes, built with a round and a season text, shows its 16
 * ranges unselected and takes the chosen percentage type only when Volver is pressed.
 */
#include "conditions/frm_aciertos.h"

#include <gtest/gtest.h>

namespace tanteo {
namespace {

// The three ways a label can appear, from Visible and Habilitada together.
enum class Estado { Usable, Deshabilitada, Oculta };

// Hidden wins: Habilitada is only read for a visible label.
Estado EstadoDe(const FrmAciertos& frm, int k) {
  if (!frm.Visible(k)) return Estado::Oculta;
  return frm.Habilitada(k) ? Estado::Usable : Estado::Deshabilitada;
}

TEST(FrmAciertos, MaximoTresSinBanderas) {
  SeleccionAciertos seleccion{};
  FrmAciertos frm(seleccion);
  frm.MaximoAcierto = 3;
  frm.Activar();
  for (int k = 0; k < kEtiquetasAciertos; ++k) {
    // Maximum 3 with no flags: labels 0..3 are usable, 4..15 are shown but disabled, and 16 upward
    // are hidden.
    const Estado esperado = k <= 3 ? Estado::Usable : k <= 15 ? Estado::Deshabilitada : Estado::Oculta;
    EXPECT_EQ(EstadoDe(frm, k), esperado) << "etiqueta " << k;
  }
}

TEST(FrmAciertos, LasBanderasMuestranSusEtiquetasYVolverLasApaga) {
  SeleccionAciertos seleccion{};
  FrmAciertos frm(seleccion);
  frm.MaximoAcierto = 36;
  frm.Mostrar31aciertos = true;
  frm.Activar();
  EXPECT_TRUE(frm.Visible(16));
  EXPECT_TRUE(frm.Visible(31));
  EXPECT_FALSE(frm.Visible(32));
  // The flag takes effect after Activar without a second call: 36 becomes visible.
  frm.Mostrar32a36aciertos = true;
  EXPECT_TRUE(frm.Visible(36));
  // Volver closes the form and clears both flags, so the next opening starts without them.
  frm.PulsarVolver();
  EXPECT_TRUE(frm.Cerrado());
  EXPECT_FALSE(frm.Mostrar31aciertos);
  EXPECT_FALSE(frm.Mostrar32a36aciertos);
}

TEST(FrmAciertos, MuestraElBufferYLasPulsacionesLoEscriben) {
  SeleccionAciertos seleccion{};
  seleccion[1] = 1;
  seleccion[5] = 1;  // above the maximum: neither shown nor touched
  FrmAciertos frm(seleccion);
  frm.MaximoAcierto = 3;
  frm.Activar();
  // A selected label is dark, with a grey background and white text. An unselected one has a white
  // background and black text.
  EXPECT_TRUE(frm.lblAciertos(1).Oscura());
  EXPECT_EQ(frm.lblAciertos(1).ColorFondo(), (ColorRGB{128, 128, 128}));
  EXPECT_EQ(frm.lblAciertos(1).ColorTexto(), (ColorRGB{255, 255, 255}));
  EXPECT_EQ(frm.lblAciertos(0).ColorFondo(), (ColorRGB{255, 255, 255}));
  EXPECT_EQ(frm.lblAciertos(0).ColorTexto(), (ColorRGB{0, 0, 0}));
  EXPECT_FALSE(frm.lblAciertos(5).Oscura());

  // A click toggles the entry: 1 goes back to 0 and 2 becomes 1. Clicks on disabled or hidden
  // labels leave the buffer as it was.
  frm.PulsarEtiqueta(1);
  frm.PulsarEtiqueta(2);
  frm.PulsarEtiqueta(4);   // disabled
  frm.PulsarEtiqueta(20);  // hidden
  EXPECT_EQ(seleccion[1], 0);
  EXPECT_EQ(seleccion[2], 1);
  EXPECT_EQ(seleccion[4], 0);
  EXPECT_EQ(seleccion[20], 0);

  frm.PulsarTodos();
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(seleccion[k], 1);
  EXPECT_EQ(seleccion[4], 0);
  EXPECT_EQ(seleccion[5], 1);
  frm.PulsarNinguno();
  for (int k = 0; k <= 3; ++k) EXPECT_FALSE(frm.lblAciertos(k).Oscura());
  EXPECT_EQ(seleccion[5], 1);
}

TEST(FrmAciertosPorcentajes, EmpiezaSinSeleccionYGuardaElOrigen) {
  SeleccionAciertos seleccion{};
  seleccion[3] = 1;
  // Entry 3 of the buffer is 1, yet every label starts light.
  FrmAciertosPorcentajes frm(seleccion, "12", "2023/2024");
  EXPECT_EQ(frm.lblJornada(), "J: 12 ; T: 2023/2024");
  EXPECT_EQ(frm.cboTipoPorcentajes(), 0);
  for (int k = 0; k < FrmAciertosPorcentajes::kRangos; ++k) EXPECT_FALSE(frm.lblAciertos(k).Oscura());

  frm.PulsarEtiqueta(0);
  EXPECT_EQ(seleccion[0], 1);
  frm.PulsarTodos();
  for (int k = 0; k < 16; ++k) EXPECT_EQ(seleccion[k], 1);
  EXPECT_EQ(seleccion[16], 0);
  frm.PulsarEtiqueta(15);
  EXPECT_EQ(seleccion[15], 0);
  frm.PulsarNinguno();
  for (int k = 0; k < 16; ++k) EXPECT_EQ(seleccion[k], 0);

  // The choice reaches IDcboPorcentaje only when Volver is pressed.
  frm.ElegirTipoPorcentajes(2);
  EXPECT_EQ(frm.IDcboPorcentaje, 0);
  frm.PulsarVolver();
  EXPECT_EQ(frm.IDcboPorcentaje, 2);
}

}  // namespace
}  // namespace tanteo
