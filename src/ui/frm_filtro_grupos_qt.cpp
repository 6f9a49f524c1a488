/*
 * Builds the GRUPOS filter screen on PantallaCasillasQt. It describes three count rows (home wins,
 * draws, home losses), each with a title, box and button object names, an "M" caption and tooltip,
 * and two callbacks into logica_. ConstruirCasillas then receives these rows with kPartidos
 * matches and a width of 96.
 */
#include "ui/frm_filtro_grupos_qt.h"

#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroGRUPOSQt::FrmFiltroGRUPOSQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                     const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                     QWidget* parent)
    : PantallaCasillasQt(logica_, interaccion, QStringLiteral("frmFiltroGRUPOS"), Q(FrmFiltroGRUPOS::kTitulo), parent),
      logica_(filtros, lista) {
  using Categoria = FrmFiltroGRUPOS::Categoria;
  std::vector<FilaAciertos> filas;
  // The table is local to the constructor; only the strings converted below outlive it.
  const struct {
    Categoria categoria;
    const char* titulo;
    const char* caja;
    const char* boton;
  } kFilas[] = {
      {Categoria::Victorias, "VICTORIAS LOCALES :", "txtAciertosVICTORIAS_G", "cmdModificarV"},
      {Categoria::Empates, "EMPATES :", "txtAciertosEMPATES_G", "cmdModificarE"},
      {Categoria::Derrotas, "DERROTAS LOCALES :", "txtAciertosDERROTAS_G", "cmdModificarD"},
  };
  for (const auto& f : kFilas) {
    // The category is copied into a local so that the lambdas capture its value and not the table
    // row, which ends with the constructor.
    const Categoria categoria = f.categoria;
    filas.push_back({QString::fromUtf8(f.titulo), QString::fromUtf8(f.caja), QString::fromUtf8(f.boton),
                     QStringLiteral("M"), QStringLiteral("Modifica el número"),
                     [this, categoria](int n) { return logica_.txtAciertos(categoria, n); },
                     [this, categoria](int i) { logica_.PulsarModificar(categoria, i, Dialogo()); }});
  }
  // The rows are moved in, so the base owns the callbacks that later read and change logica_.
  ConstruirCasillas(equipos, kPartidos, 96, std::move(filas));
}

}  // namespace tanteo
