// A percentage block on a screen: twelve rows, one per team, with the row label "1." ..
// "12." (Label3_i), the team (a read-only name box txtPartido_i, or the row label
// lblPartido_i carrying the name as its tool tip, or nothing), the four boxes
// txtPorcentajes1_i .. txtPorcentajes4_i under the column header, and below them
// cboTipoPorcentajes and cmdGuardarPorcentajes. A second block on the same screen takes a
// side letter: txtPorcentajes1_A_i, cboTipoPorcentajesA...
//
// The block either reports what is typed and chosen through its signals (the screen keeps
// the values and shows them with Mostrar / PonerTipo), or is bound to a BloqueConTipos that
// holds them (typing goes into it, Refrescar shows it).
#pragma once

#include <QGroupBox>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/bloque_pantalla.h"
#include "conditions/porcentajes_bloque.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tanteo {

class BloquePorcentajesQt : public QGroupBox {
  Q_OBJECT

 public:
  enum class Equipos { Ninguno, Cajas, EtiquetasConAyuda };

  // `tipos`: the items of the type list; none leaves out the list and the save button.
  // `filtrarTeclas`: the boxes take the decimal key filter. `lado`: the side letter ("" or
  // "A"). The block has no title and no frame of its own.
  BloquePorcentajesQt(Equipos equipos, const std::array<std::string, kEquipos>& nombres,
                      const std::vector<std::string_view>& tipos, bool filtrarTeclas, const QString& lado,
                      QWidget* parent);

  // Bound to `logica`, framed under `titulo`. `sufijo` follows the boxes' names ("" or "_A"
  // / "_R"; its letter alone follows the type list's and the save button's); `equipos` are
  // shown beside the rows when given. `elegir` runs on a click on the type list, `guardar`
  // on the save button; then the boxes show the block again.
  BloquePorcentajesQt(BloqueConTipos& logica, const QString& titulo, const QString& sufijo,
                      const std::array<std::string, kEquipos>* equipos, std::function<void(int)> elegir,
                      std::function<void()> guardar, QWidget* padre);

  // The boxes show the block (typing is reported, not echoed back).
  void Mostrar(const BloquePorcentajes& bloque);
  void PonerTipo(int indice);
  // Bound blocks: every box and the type list as the logic holds them.
  void Refrescar();
  QLineEdit* Caja(int equipo, int signo) const { return cajas_[equipo - 1][signo]; }
  // The column header over the boxes (a screen may word and name it its own way).
  QLabel* Cabecera() const { return cabecera_; }
  // Boxes as wide as `caracteres` characters of the header's fixed font, less the gap
  // between them, so that the columns lie under a header whose columns are that far apart
  // (nine for the block's own header). Returns the width.
  int AjustarCajasACabecera(int caracteres);
  // The grid of the rows (team t on row t), for controls the screen lines up beside them,
  // from column ColumnaLibre() on.
  QGridLayout* Rejilla() const { return rejilla_; }
  int ColumnaLibre() const { return 6; }

 signals:
  void porcentajeEditado(int equipo, int signo, const QString& texto);
  void tipoElegido(int indice);
  void guardarPulsado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void Construir(Equipos equipos, const std::array<std::string, kEquipos>* nombres,
                 const std::vector<std::string_view>& tipos, bool filtrarTeclas, const QString& lado);

  BloqueConTipos* logica_ = nullptr;
  QGridLayout* rejilla_ = nullptr;
  QComboBox* cboTipoPorcentajes_ = nullptr;
  QLabel* cabecera_ = nullptr;
  std::array<std::array<QLineEdit*, kSignos>, kEquipos> cajas_{};
};

// cboGanadora_0 .. cboGanadora_11 ("0", "1", "2", "M") under the header "R", beside the
// rows of `bloque`, kept in `columna`, and under them cmdCalcularColumnaGanadora ("?",
// tool tip `ayuda`), which is returned for the screen to connect.
QPushButton* CrearColumnaGanadora(ColumnaGanadoraPantalla& columna, BloquePorcentajesQt& bloque, const QString& ayuda);

}  // namespace tanteo
