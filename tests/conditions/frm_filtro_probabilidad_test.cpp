/*
 * Checks FrmFiltroPROBABILIDAD against a FiltroProbabilidad and a ListaFiltros: what it shows on
 * opening, which choices enable the limit controls and activate the row, and what PulsarVolver
 * accepts and stores. Numbers are shown with a decimal comma, and the third constructor argument
 * feeds the interval tooltip. A refused close leaves the filter exactly as it was.
 */
#include "conditions/frm_filtro_probabilidad.h"

#include <gtest/gtest.h>

#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::InteraccionGuionizada;

// Every team at 40/30/20/10: the block passes ValidarPorcentajes with no warning.
TablaPorcentajes TablaCompleta() {
  TablaPorcentajes t;
  for (int e = 1; e <= kEquipos; ++e) {
    // Signs 0..3 get 40, 30, 20 and 10, so each team sums to exactly 100.
    for (int s = 0; s < kSignos; ++s) t(e, s) = 40 - 10 * s;
  }
  return t;
}

TEST(FrmFiltroPROBABILIDAD, AbrirActivaYMuestraLoGuardado) {
  FiltroProbabilidad f;
  f.TipoLimiteActivado = 1;
  f.valorminimo = 3;
  f.valormaximo = 70;
  f.LimitePorcentaje = 85;
  f.TipoProbabilidad = 1;
  f.Porcentajes = TablaCompleta();
  f.Porcentajes(5, 2) = 12.5;
  ListaFiltros lista;
  const FrmFiltroPROBABILIDAD frm(f, lista, "1.048.576");
  EXPECT_TRUE(lista.Activa(FilaFiltro::Probabilidad));
  EXPECT_TRUE(frm.ImagenActiva());
  EXPECT_TRUE(frm.RechazaCierreDelMarco());
  EXPECT_EQ(frm.cboTipoPorcentajes(), 0);
  EXPECT_EQ(frm.ItemsTipoPorcentajes().size(), 5U);
  // The stored 12.5 comes back as text with a decimal comma.
  EXPECT_EQ(frm.Bloque()(5, 2), "12,5");
  EXPECT_EQ(frm.Bloque()(1, 0), "40");
  ASSERT_EQ(frm.ElementosLimitePorcentaje().size(), 100U);
  EXPECT_EQ(frm.ElementosLimitePorcentaje().front(), "Asegurar 100%");
  EXPECT_EQ(frm.ElementosLimitePorcentaje().back(), "Asegurar 1%");
  // Items run from "Asegurar 100%" at index 0 down to "Asegurar 1%" at 99, so a stored limit of 85
  // selects index 100 - 85 = 15.
  EXPECT_EQ(frm.cboLimitePorcentaje(), 15);
  EXPECT_EQ(frm.txtLimiteApuestasMINIMO(), "3");
  EXPECT_EQ(frm.txtLimiteApuestasMAXIMO(), "70");
  EXPECT_EQ(frm.optTipoLimite(), 1);
  // Limit type 1 disables the minimum and maximum boxes and enables the percentage combo; type 0,
  // in the next test, does the opposite.
  EXPECT_FALSE(frm.LimitesHabilitados());
  EXPECT_TRUE(frm.cboLimitePorcentajeHabilitado());
  EXPECT_EQ(frm.cboTipoOrdenacion(), 1);
  EXPECT_EQ(frm.TooltipIntervalo(), "Máxima cantidad de apuestas: 1.048.576");
}

TEST(FrmFiltroPROBABILIDAD, LasOpcionesHabilitanYActivan) {
  FiltroProbabilidad f;
  ListaFiltros lista;
  FrmFiltroPROBABILIDAD frm(f, lista, "0");
  EXPECT_EQ(frm.optTipoLimite(), 0);
  EXPECT_TRUE(frm.LimitesHabilitados());
  EXPECT_FALSE(frm.cboLimitePorcentajeHabilitado());
  // After PulsarActivar the row is inactive; choosing either limit type makes it active again,
  // while the percentage limit and the ordering do not.
  frm.PulsarActivar();
  EXPECT_FALSE(lista.Activa(FilaFiltro::Probabilidad));
  frm.ElegirTipoLimite(1);
  EXPECT_TRUE(lista.Activa(FilaFiltro::Probabilidad));
  EXPECT_FALSE(frm.LimitesHabilitados());
  EXPECT_TRUE(frm.cboLimitePorcentajeHabilitado());
  frm.PulsarActivar();
  frm.ElegirTipoLimite(0);
  EXPECT_TRUE(lista.Activa(FilaFiltro::Probabilidad));
  frm.PulsarActivar();
  frm.ElegirLimitePorcentaje(3);  // not an edit that activates
  frm.ElegirTipoOrdenacion(1);
  EXPECT_FALSE(lista.Activa(FilaFiltro::Probabilidad));
}

TEST(FrmFiltroPROBABILIDAD, AceptarComprueba) {
  // Type 0 validates the bet limits and type 1 stores them unchecked, as the pairs of cases with 5
  // over 3 and with a zero minimum show.
  struct Caso {
    int opcion;
    std::string minimo, maximo;
    std::string error;  // empty: accepted
    std::int32_t guardadoMin, guardadoMax;
  } casos[] = {
      {0, "5", "3", std::string(FrmFiltroPROBABILIDAD::kErrorMinimoMayor), 0, 0},
      {0, "0", "7", std::string(FrmFiltroPROBABILIDAD::kErrorMinimoCero), 0, 0},
      {1, "5", "3", "", 5, 3},
      {1, "0", "7", "", 0, 7},
      {0, "  ", "", "", 0, 0},
      {0, "1", "10", "", 1, 10},
      {0, "2,5", "3,5", "", 2, 4},
      {0, "1", "99999999999", "", 1, 2147483647},
  };
  // Stored values show 2,5 becoming 2 and 3,5 becoming 4, i.e. halves round to the even neighbour;
  // a maximum past the 32-bit range is clamped to 2147483647, and blank boxes pass as 0.
  for (const auto& c : casos) {
    FiltroProbabilidad f;
    f.Porcentajes = TablaCompleta();
    const FiltroProbabilidad antes = f;
    ListaFiltros lista;
    InteraccionGuionizada ui;
    FrmFiltroPROBABILIDAD frm(f, lista, "0");
    frm.ElegirTipoLimite(c.opcion);
    frm.EscribirMinimo(c.minimo);
    frm.EscribirMaximo(c.maximo);
    // Index 10 is stored as a limit of 100 - 10 = 90, and ordering 1 as TipoProbabilidad 1.
    frm.ElegirLimitePorcentaje(10);
    frm.ElegirTipoOrdenacion(1);
    const bool aceptado = frm.PulsarVolver(ui);
    EXPECT_EQ(aceptado, c.error.empty()) << c.minimo << " " << c.maximo;
    if (!aceptado) {
      EXPECT_EQ(ui.Textos(), std::vector<std::string>{c.error});
      EXPECT_EQ(ui.mensajes[0].icono, Icono::Error);
      // A refused close stores nothing, not even the choices made before it.
      EXPECT_EQ(f, antes);
      continue;
    }
    EXPECT_TRUE(ui.mensajes.empty());
    EXPECT_EQ(f.TipoLimiteActivado, c.opcion);
    EXPECT_EQ(f.valorminimo, c.guardadoMin);
    EXPECT_EQ(f.valormaximo, c.guardadoMax);
    EXPECT_EQ(f.LimitePorcentaje, 90);
    EXPECT_EQ(f.TipoProbabilidad, 1);
  }
  // Blank boxes come back as "0".
  FiltroProbabilidad f;
  f.Porcentajes = TablaCompleta();
  ListaFiltros lista;
  InteraccionGuionizada ui;
  FrmFiltroPROBABILIDAD frm(f, lista, "0");
  frm.EscribirMinimo(" ");
  ASSERT_TRUE(frm.PulsarVolver(ui));
  // The accepted blank minimum is rewritten as "0" in its box.
  EXPECT_EQ(frm.txtLimiteApuestasMINIMO(), "0");
}

TEST(FrmFiltroPROBABILIDAD, ElBloqueSeCompruebaYSeGuardaAlAceptar) {
  FiltroProbabilidad f;
  ListaFiltros lista;
  InteraccionGuionizada ui;
  FrmFiltroPROBABILIDAD frm(f, lista, "0");
  frm.EscribirPorcentaje(1, 0, "60");
  frm.EscribirPorcentaje(1, 1, "40,5");
  // Team 1 sums 60 + 40.5 = 100.5, over 100; the error names the team and the filter keeps its
  // default values.
  EXPECT_FALSE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{"ERROR EN EQUIPO 1: LA SUMA DE LOS CUATRO % NO PUEDE EXCEDER DE 100"});
  EXPECT_EQ(f, FiltroProbabilidad{});

  frm.EscribirPorcentaje(1, 1, "39,5");
  ui.mensajes.clear();
  EXPECT_TRUE(frm.PulsarVolver(ui));  // teams 2..12 sum 0: warned, accepted
  ASSERT_EQ(ui.mensajes.size(), 1U);
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Aviso);
  // Accepting with a warning still stores the block, with "39,5" read as 39.5.
  EXPECT_EQ(f.Porcentajes(1, 0), 60);
  EXPECT_EQ(f.Porcentajes(1, 1), 39.5);
}

}  // namespace
}  // namespace tanteo
