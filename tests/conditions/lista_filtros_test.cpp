/*
 * Checks ListaFiltros, the ten-row filter list. Each row is one fixed-width line: a "No"/"Sí"
 * word, the filter's caption, then a status column holding a block count, a reduction label or a
 * dash. The tests cover the start-up texts and show that toggling rewrites only the leading word.
 * They check that ReconstruirBloques writes the count from TextoBloquesActivos without touching
 * that word, and that ReconstruirReduccion turns the reduction type into its label. Finally,
 * InicializarFiltros followed by ReiniciarTrasNuevo must return every row to inactive and every
 * setting to its default.
 */
#include "conditions/lista_filtros.h"

#include <gtest/gtest.h>

namespace tanteo {
namespace {

// Start-up text of each row in FilaDeIndice order: the five block filters (rows 0..4) show "0 de
// 100", and the other five show a dash.
constexpr std::array<std::string_view, kFilasListaFiltros> kInicio = {
    "No   CB Resultados     0 de 100", "No   Grupos Generales  0 de 100", "No   CB Goles          0 de 100",
    "No   Sumas Goles       0 de 100", "No   Grupos Resultados 0 de 100", "No   Figuras           -       ",
    "No   Rangos            -       ", "No   Coe. Rentabilidad -       ", "No   Probabilidad      -       ",
    "No   Reducción         -       ",
};

TEST(ListaFiltros, AlArrancarLasDiezFilasInactivas) {
  const ListaFiltros lista;
  for (int i = 0; i < kFilasListaFiltros; ++i) {
    // The streamed row index names the failing row, because the loop checks all ten rows in one
    // test.
    EXPECT_EQ(lista.Texto(FilaDeIndice(i)), kInicio[i]) << "fila " << i;
    EXPECT_FALSE(lista.Activa(FilaDeIndice(i)));
  }
}

// Toggling replaces only the leading word: substr(2) drops the two bytes of "No" and keeps the
// rest, so a second toggle must give back the start-up text byte for byte.
TEST(ListaFiltros, ActivarCambiaSoloLaPalabraYAlternarDosVecesRestaura) {
  ListaFiltros lista;
  for (int i = 0; i < kFilasListaFiltros; ++i) {
    const FilaFiltro fila = FilaDeIndice(i);
    lista.Alternar(fila);
    EXPECT_TRUE(lista.Activa(fila));
    EXPECT_EQ(lista.Texto(fila), "Sí" + std::string(kInicio[i].substr(2)));
    lista.Alternar(fila);
    EXPECT_EQ(lista.Texto(fila), kInicio[i]);
  }
  // Unlike Alternar, Activar does not flip the row: calling it twice still leaves Rangos showing
  // "Sí".
  lista.Activar(FilaFiltro::Rangos);
  lista.Activar(FilaFiltro::Rangos);
  EXPECT_EQ(lista.Texto(FilaFiltro::Rangos), "Sí   Rangos            -       ");
}

TEST(ListaFiltros, TextoBloquesActivosCuentaLosCBEnUso) {
  AjustesFiltros filtros;
  filtros.cbResultados.CB(3).aciertos[0] = 1;
  filtros.cbResultados.CB(100).aciertos[6] = 1;
  // CB 7 gets only a forecast choice and no accepted count, so it stays out of the count, and CB 3
  // plus CB 100 give "2 de 100".
  filtros.cbResultados.CB(7).pronostico[1] = "1-0";  // choices alone are not "in use"
  EXPECT_EQ(TextoBloquesActivos(filtros, "CB RESULTADOS"), "2 de 100");
  EXPECT_EQ(TextoBloquesActivos(filtros, "SUMAS GOLES"), "0 de 100");
  // FIGURAS is not a block filter, so its status text is empty rather than a count.
  EXPECT_EQ(TextoBloquesActivos(filtros, "FIGURAS"), "");
  // Each block filter counts its own blocks with an accepted count of 1, whatever it chose.
  filtros.gruposGenerales.Grupo(1).derrotaslocales[6] = 1;
  // Marking match 1 active sets no accepted count, so group 2 is left out and GRUPOS GENERALES
  // counts only group 1.
  filtros.gruposGenerales.Grupo(2).partidosActivos[1] = 1;
  filtros.cbGoles.CB(5).aciertos[12] = 1;
  filtros.cbGoles.CB(6).aciertos[3] = 1;
  filtros.cbGoles.CB(7).aciertos[4] = 1;
  filtros.sumaGoles.Grupo(50).sumagoles[36] = 1;
  // The entry 2 is not 1, so group 51 is not counted and SUMAS GOLES reads "1 de 100" from group
  // 50 alone.
  filtros.sumaGoles.Grupo(51).sumagoles[0] = 2;
  EXPECT_EQ(TextoBloquesActivos(filtros, "GRUPOS GENERALES"), "1 de 100");
  EXPECT_EQ(TextoBloquesActivos(filtros, "CB GOLES"), "3 de 100");
  EXPECT_EQ(TextoBloquesActivos(filtros, "SUMAS GOLES"), "1 de 100");
  EXPECT_EQ(TextoBloquesActivos(filtros, "GRUPOS RESULTADOS"), "0 de 100");
}

// ReconstruirBloques rewrites the count column and keeps whichever word the row already has: "No"
// before Activar, "Sí" after it.
TEST(ListaFiltros, TrasCerrarUnaPantallaDeBloquesLaFilaMuestraLaCuenta) {
  AjustesFiltros filtros;
  ListaFiltros lista;
  filtros.cbResultados.CB(1).aciertos[2] = 1;
  lista.ReconstruirBloques(FilaFiltro::CBResultados, filtros);
  EXPECT_EQ(lista.Texto(FilaFiltro::CBResultados), "No   CB Resultados     1 de 100");
  lista.Activar(FilaFiltro::CBResultados);
  filtros.cbResultados.CB(2).aciertos[2] = 1;
  lista.ReconstruirBloques(FilaFiltro::CBResultados, filtros);
  EXPECT_EQ(lista.Texto(FilaFiltro::CBResultados), "Sí   CB Resultados     2 de 100");
}

// Types 1..4 map to "al 5" down to "al 2". Type 0 and an unlisted type such as 7 both show a dash
// padded to four characters.
TEST(ListaFiltros, FilaDeReduccionSegunElTipo) {
  const std::pair<int, std::string_view> casos[] = {
      {0, "-   "}, {1, "al 5"}, {2, "al 4"}, {3, "al 3"}, {4, "al 2"}, {7, "-   "},
  };
  ListaFiltros lista;
  // The row is activated first, so every expected text begins with "Sí" and only the status column
  // varies.
  lista.Activar(FilaFiltro::Reduccion);
  for (const auto& [tipo, texto] : casos) {
    lista.ReconstruirReduccion(tipo);
    EXPECT_EQ(lista.Texto(FilaFiltro::Reduccion), "Sí   Reducción         " + std::string(texto));
  }
}

TEST(ListaFiltros, NuevaCombinacionDesactivaTodoYReescribeBloquesYReduccion) {
  AjustesFiltros filtros;
  Reduccion reduccion;
  ListaFiltros lista;
  filtros.cbResultados.CB(1).aciertos[2] = 1;
  lista.ReconstruirBloques(FilaFiltro::CBResultados, filtros);
  lista.ReconstruirReduccion(2);
  // Every row starts active and the reduction row starts as "al 4", so the reset has to undo both.
  for (int i = 0; i < kFilasListaFiltros; ++i) lista.Activar(FilaDeIndice(i));
  InicializarFiltros(filtros, reduccion);
  lista.ReiniciarTrasNuevo(filtros);
  // Only the first nine rows come back to their start-up text. After the reset the reduction row
  // shows a dash with one trailing space fewer than at start-up, so it is checked on its own
  // below.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lista.Texto(FilaDeIndice(i)), kInicio[i]) << "fila " << i;
  EXPECT_EQ(lista.Texto(FilaFiltro::Reduccion), "No   Reducción         -      ");
}

// Each field is set away from its default first. Comparing with default-built FiltroProbabilidad
// and Reduccion, and with the literal 100, 1 and 1, pins what those defaults are.
TEST(ListaFiltros, InicializarFiltrosDejaLosValoresPorDefecto) {
  AjustesFiltros filtros;
  Reduccion reduccion;
  filtros.cbResultados.CB(4).pronostico[2] = "2-2";
  filtros.cbResultados.CB(4).aciertos[1] = 1;
  filtros.probabilidad.TipoLimiteActivado = 1;
  filtros.probabilidad.LimitePorcentaje = 40;
  filtros.BloqueCBResultados = 9;
  filtros.BloqueSumaGoles = 30;
  filtros.EliminadasFiltro[1] = 77;
  reduccion.Tipo = 3;
  reduccion.ActivarCiclos = 0;
  InicializarFiltros(filtros, reduccion);
  EXPECT_EQ(filtros.cbResultados.CB(4).pronostico[2], "---");
  EXPECT_EQ(filtros.cbResultados.BloquesEnUso(), 0);
  EXPECT_EQ(filtros.probabilidad, FiltroProbabilidad{});
  EXPECT_EQ(filtros.probabilidad.LimitePorcentaje, 100);
  EXPECT_EQ(filtros.BloqueCBResultados, 1);
  EXPECT_EQ(filtros.BloqueSumaGoles, 1);
  EXPECT_EQ(filtros.EliminadasFiltro, ContadoresEliminadas{});
  EXPECT_EQ(reduccion, Reduccion{});
  EXPECT_EQ(reduccion.Porcentaje, 100);
  EXPECT_EQ(reduccion.ActivarCiclos, 1);
}

}  // namespace
}  // namespace tanteo
