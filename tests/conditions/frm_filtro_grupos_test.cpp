/*
 * Drives FrmFiltroGRUPOS over a fresh AjustesFiltros and ListaFiltros: each test seeds stored
 * groups, builds the form, clicks it and checks both the page it shows and what reaches the stored
 * groups. A page holds four groups. chkGRU, txtAciertos and PulsarCasilla count the column from 1,
 * while cmdTituloGRUPO, PulsarTituloGRUPO, PulsarModificar and CalcularMaximoPartidosGrupo count
 * it from 0. Ticks reach the stored group when the page is left, but a title click clears the
 * group's matches at once. Each refused close adds one error message, naming the first group still
 * failing.
 */
#include "conditions/frm_filtro_grupos.h"

#include <gtest/gtest.h>

#include "fakes/dialogo_aciertos_guionizado.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::DialogoAciertosGuionizado;
using pruebas::InteraccionGuionizada;
using Categoria = FrmFiltroGRUPOS::Categoria;

// Grupo(g) edits stored group g directly, behind the form, so edits made after construction only
// matter to steps that reread the stored groups, such as closing.
class FrmFiltroGRUPOSPrueba : public ::testing::Test {
 protected:
  AjustesFiltros filtros;
  ListaFiltros lista;
  GrupoGeneral& Grupo(int g) { return filtros.gruposGenerales.Grupo(g); }
  bool Activa() const { return lista.Activa(FilaFiltro::GruposGenerales); }
};

TEST_F(FrmFiltroGRUPOSPrueba, CargarYPaginarNoActivan) {
  // Seeded before construction so the first page shows them; group 6 only appears after one
  // PulsarMas.
  Grupo(2).partidosActivos[3] = 1;
  Grupo(6).partidosActivos[1] = 1;
  Grupo(2).empates[0] = Grupo(2).empates[2] = 1;
  FrmFiltroGRUPOS frm(filtros, lista);
  EXPECT_TRUE(frm.chkGRU(2, 3));
  EXPECT_FALSE(frm.chkGRU(2, 4));
  EXPECT_EQ(frm.txtAciertos(Categoria::Empates, 2), "0,2");
  EXPECT_EQ(frm.txtAciertos(Categoria::Victorias, 2), "");
  EXPECT_EQ(frm.cmdTituloGRUPO(3), "GRUPO4");
  frm.PulsarMas();
  // After PulsarMas, column 0 is group 5, so group 6's match 1 shows in column 2 counted from 1.
  EXPECT_EQ(frm.cmdTituloGRUPO(0), "GRUPO5");
  EXPECT_TRUE(frm.chkGRU(2, 1));
  frm.PulsarMenos();
  // Loading and both paging buttons leave the row inactive.
  EXPECT_FALSE(Activa());
  EXPECT_FALSE(frm.ImagenActiva());
}

TEST_F(FrmFiltroGRUPOSPrueba, UnClicActivaYElTituloSoloSiDesmarca) {
  Grupo(1).partidosActivos[2] = 1;
  Grupo(1).victoriaslocales[1] = 1;
  FrmFiltroGRUPOS frm(filtros, lista);
  frm.PulsarTituloGRUPO(1);  // nothing ticked in column 2
  EXPECT_FALSE(Activa());
  frm.PulsarTituloGRUPO(0);
  EXPECT_TRUE(Activa());
  EXPECT_FALSE(frm.chkGRU(1, 2));
  // The title click writes the cleared matches to the stored group immediately, unlike a plain
  // tick, which waits for the page to change.
  EXPECT_EQ(Grupo(1).partidosActivos[2], 0);
  EXPECT_EQ(Grupo(1).victoriaslocales[1], 1);  // counts stay
  frm.PulsarActivar();
  frm.PulsarCasilla(4, 6);
  EXPECT_TRUE(Activa());
  EXPECT_EQ(Grupo(4).partidosActivos[6], 0);  // written back only with the page
  frm.PulsarMas();
  EXPECT_EQ(Grupo(4).partidosActivos[6], 1);
}

TEST_F(FrmFiltroGRUPOSPrueba, ModificarCadaCategoriaHastaLosPartidosDelGrupo) {
  Grupo(7).victoriaslocales = {1, 0, 1, 1, 0, 0, 1};
  FrmFiltroGRUPOS frm(filtros, lista);
  frm.PulsarMas();
  frm.PulsarCasilla(3, 2);
  frm.PulsarCasilla(3, 5);
  // Page 2 shows groups 5 to 8, so column 2 counted from 0 is group 7 with two ticked matches; by
  // the time the maximum is read, those ticks are already in the stored group.
  EXPECT_EQ(frm.CalcularMaximoPartidosGrupo(2), 2);
  EXPECT_EQ(Grupo(7).partidosActivos[5], 1);
  frm.PulsarActivar();
  const struct {
    Categoria categoria;
    const char* titulo;
    std::array<std::uint8_t, 7> GrupoGeneral::*tabla;
  } casos[] = {
      {Categoria::Victorias, "NUMERO VICTORIAS EN GRUPO 7", &GrupoGeneral::victoriaslocales},
      {Categoria::Empates, "NUMERO EMPATES EN GRUPO 7", &GrupoGeneral::empates},
      {Categoria::Derrotas, "NUMERO DERROTAS EN GRUPO 7", &GrupoGeneral::derrotaslocales},
  };
  for (const auto& caso : casos) {
    // Deactivated before each category so the check below shows that every modify activates the
    // row on its own.
    lista.Desactivar(FilaFiltro::GruposGenerales);
    DialogoAciertosGuionizado dialogo;
    dialogo.pulsaciones = [](FrmAciertos& d) {
      d.PulsarEtiqueta(1);
      d.PulsarEtiqueta(3);  // beyond two matches: disabled
    };
    frm.PulsarModificar(caso.categoria, 2, dialogo);
    EXPECT_EQ(dialogo.titulo, caso.titulo);
    EXPECT_EQ(dialogo.maximo, 2);
    EXPECT_FALSE(dialogo.mostrar31);
    EXPECT_TRUE(Activa());
  }
  // Victories started as {1,0,1,1,0,0,1}: the click on 1 adds it, and 3 and 6, both above the
  // two-match maximum, come back cleared.
  EXPECT_EQ(Grupo(7).victoriaslocales, (std::array<std::uint8_t, 7>{1, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Grupo(7).empates, (std::array<std::uint8_t, 7>{0, 1, 0, 0, 0, 0, 0}));
  // Column 3 counted from 1 is group 7 again; the derrotas dialog got the same clicks, leaving
  // only 1.
  EXPECT_EQ(frm.txtAciertos(Categoria::Derrotas, 3), "1");
}

TEST_F(FrmFiltroGRUPOSPrueba, CerrarInformaDelPrimerGrupoQueFalla) {
  Grupo(12).partidosActivos[1] = 1;  // matches without counts
  Grupo(40).empates[6] = 1;          // counts without matches
  FrmFiltroGRUPOS frm(filtros, lista);
  EXPECT_TRUE(frm.RechazaCierreDelMarco());
  InteraccionGuionizada ui;
  // Each failing close appends one message for the first group failing at that moment, and stored
  // groups edited afterwards are reread by the next close.
  EXPECT_FALSE(frm.PulsarVolver(ui));
  Grupo(12).derrotaslocales[0] = 1;
  EXPECT_FALSE(frm.PulsarVolver(ui));
  Grupo(40).partidosActivos[6] = 1;
  EXPECT_TRUE(frm.PulsarVolver(ui));
  EXPECT_EQ(ui.Textos(), (std::vector<std::string>{"ERROR en GRUPO12 : Debe rellenar al menos un acierto",
                                                   "ERROR en GRUPO40 : No ha marcado ningún partido y hay aciertos seleccionados"}));
  EXPECT_EQ(ui.mensajes[1].icono, Icono::Error);
}

}  // namespace
}  // namespace tanteo
