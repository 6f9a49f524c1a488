// The screen side of the page editing every block filter shares: the team names at the
// left (six match rows of two teams, or twelve team rows), a column of cells per block of
// the page, the column-title buttons, the count rows with their modify buttons, "-"/"+"
// and the checked close. A derived screen makes the cells and shows them.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "conditions/pantalla_filtro.h"
#include "ui/frm_aciertos_qt.h"
#include "ui/pantalla_filtro_qt.h"

class QLineEdit;
class QPushButton;

namespace tanteo {

class PantallaBloquesQt : public PantallaFiltroQt {
  Q_OBJECT

 protected:
  // The title buttons over the columns: cmdTituloXX_<indice>, their caption and click.
  struct Cabeceras {
    QString nombre;  // "cmdTituloCB" or "cmdTituloGRUPO"
    QString ayuda;
    std::function<std::string(int indice)> texto;
    std::function<void(int indice)> pulsar;
  };
  // One row of count boxes (display only) with a modify button per column.
  struct FilaAciertos {
    QString titulo;      // "ACIERTOS :"
    QString caja;        // count box of column n: caja + n
    QString boton;       // modify button of column n: boton + "_" + (n - 1)
    QString textoBoton;  // "MODIFICAR" (under the box) or "M" (beside it)
    QString ayuda;
    std::function<std::string(int columna)> texto;
    std::function<void(int indice)> modificar;
  };

  PantallaBloquesQt(PantallaBloques& logica, Interaccion& interaccion, const QString& nombre, const QString& titulo,
                    QWidget* parent);

  // Lays the screen out; `crearCelda(columna, celda)` makes the control of a block's
  // cell (columns from 1, cells 1..6 for matches, 1..12 for teams), centred in its column
  // of `anchoColumna` pixels.
  void Construir(const std::array<std::string, kEquipos>& equipos, int columnas, bool porEquipo, int anchoColumna,
                 Cabeceras cabeceras, const std::function<QWidget*(int columna, int celda)>& crearCelda,
                 std::vector<FilaAciertos> filas);

  // The derived screen shows the logic's cells; `refrescando` is set meanwhile so that
  // the controls' change signals can be told from the player's edits.
  virtual void RefrescarCeldas() = 0;
  bool Refrescando() const { return refrescando_; }
  void Refrescar() final;
  void PulsarVolver() final;

  DialogoAciertosQt& Dialogo() { return dialogo_; }

 private:
  PantallaBloques& logica_;
  Interaccion& interaccion_;
  DialogoAciertosQt dialogo_{this};
  Cabeceras cabeceras_;
  std::vector<FilaAciertos> filas_;
  std::vector<QPushButton*> titulos_;
  std::vector<std::vector<QLineEdit*>> cajas_;  // [fila][columna - 1]
  QPushButton* cmdMASBloque_ = nullptr;
  QPushButton* cmdMENOSBloque_ = nullptr;
  bool refrescando_ = false;
};

}  // namespace tanteo
