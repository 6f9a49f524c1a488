/*
 * Puts the group check boxes on the block grid: one box per group column and per match or team,
 * wired to PantallaCasillas. ConstruirCasillas creates the boxes through the crearCelda callback
 * and hands the group title buttons and the given count rows to Construir. RefrescarCeldas copies
 * the logic's memberships into the boxes while the refresh flag is on.
 */
#include "ui/pantalla_casillas_qt.h"

#include <QCheckBox>

#include "ui/texto_qt.h"

namespace tanteo {

PantallaCasillasQt::PantallaCasillasQt(PantallaCasillas& logica, Interaccion& interaccion, const QString& nombre,
                                       const QString& titulo, QWidget* parent)
    : PantallaBloquesQt(logica, interaccion, nombre, titulo, parent), logica_(logica) {}

void PantallaCasillasQt::ConstruirCasillas(const std::array<std::string, kEquipos>& equipos, int casillas,
                                           int anchoColumna, std::vector<FilaAciertos> filas) {
  const int columnas = logica_.Columnas();
  // One extra slot in each dimension lets the one-based column and cell numbers that Construir
  // passes be used as indices directly.
  chkGRU_.assign(static_cast<std::size_t>(columnas) + 1,
                 std::vector<QCheckBox*>(static_cast<std::size_t>(casillas) + 1));
  auto crear = [this](int n, int c) -> QWidget* {
    auto* chk = new QCheckBox(this);
    chk->setObjectName(QStringLiteral("chkGRU_C%1_%2").arg(n).arg(c));
    connect(chk, &QCheckBox::toggled, this, [this, n, c](bool marcada) {
      // The screen filling its boxes is the logic's own doing; only the player's clicks go back.
      if (Refrescando()) return;
      logica_.PonerCasilla(n, c, marcada);
      Refrescar();
    });
    chkGRU_[n][c] = chk;
    return chk;
  };
  // casillas == kEquipos lays out one row per team; any other value gives one row per match.
  Construir(equipos, columnas, casillas == kEquipos, anchoColumna,
            {QStringLiteral("cmdTituloGRUPO"), QStringLiteral("Inicializa este Grupo (sólo los partidos)"),
             [this](int i) { return logica_.cmdTituloGRUPO(i); }, [this](int i) { logica_.PulsarTituloGRUPO(i); }},
            crear, std::move(filas));
}

void PantallaCasillasQt::RefrescarCeldas() {
  for (std::size_t n = 1; n < chkGRU_.size(); ++n) {
    for (std::size_t c = 1; c < chkGRU_[n].size(); ++c) {
      // setChecked emits toggled only when the state actually changes, and the handler then
      // returns early because Refrescando() is true.
      chkGRU_[n][c]->setChecked(logica_.chkGRU(static_cast<int>(n), static_cast<int>(c)));
    }
  }
}

}  // namespace tanteo
