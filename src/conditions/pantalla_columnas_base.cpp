/*
 * Holds the item each drop-down cell of the page's four columns shows and moves it to and from the
 * CB tables. RellenarPagina reads the stored cells into the lists, and EscribirPagina writes the
 * lists back padded to the screen's width. Counting chosen cells, the modify dialog and the close
 * check all read the stored cells, so PulsarModificar writes the page first. Subclasses supply the
 * cell and count tables.
 */
#include "conditions/pantalla_columnas_base.h"

#include <algorithm>

#include "conditions/cb_resultados.h"
#include "engine/texto_blancos.h"

namespace tanteo {

PantallaColumnasBase::PantallaColumnasBase(ListaFiltros& lista, FilaFiltro fila, std::int16_t& pagina, int celdas,
                                           std::span<const std::string_view> elementos, std::size_t ancho)
    : PantallaBloques(lista, fila, pagina, kColumnas),
      celdas_(celdas),
      elementos_(elementos),
      ancho_(ancho),
      cbo_(kColumnas + 1, std::vector<std::string>(static_cast<std::size_t>(celdas) + 1, std::string(kSinResultado))) {}

bool PantallaColumnasBase::EsElemento(std::string_view texto) const {
  return std::find(elementos_.begin(), elementos_.end(), texto) != elementos_.end();
}

int PantallaColumnasBase::Elegidas(int numero) const {
  const auto celdas = Celdas(numero);
  // Counts the stored cells other than kSinResultado, skipping the unused index 0.
  return static_cast<int>(std::count_if(celdas.begin() + 1, celdas.end(), [](const std::string& c) { return c != kSinResultado; }));
}

void PantallaColumnasBase::ElegirCB(int columna, int celda, std::string_view elemento) {
  FocoCB();
  // The focus activates the filter even when the text is rejected and the cell keeps its item.
  if (EsElemento(elemento)) cbo_[columna][celda] = std::string(elemento);
}

std::string PantallaColumnasBase::txtAciertos(int columna) const { return TextoAciertos(Aciertos(BloqueDe(columna))); }

void PantallaColumnasBase::PulsarTituloCB(int indice) {
  const int columna = indice + 1;
  const auto celdas = Celdas(BloqueDe(columna));
  for (int c = 1; c <= celdas_; ++c) {
    cbo_[columna][c] = std::string(kSinResultado);
    // Both the list and the stored cell are reset, so the clear holds without a later
    // EscribirPagina.
    celdas[c] = std::string(kSinResultado);
  }
}

void PantallaColumnasBase::PulsarModificar(int indice, DialogoAciertos& dialogo) {
  // Writing first makes the highest count, the number of chosen cells, include unsaved choices; 3
  // chosen cells allow counts up to 3.
  EscribirPagina();
  const int numero = BloqueDe(indice + 1);
  ModificarAciertos(Aciertos(numero), Elegidas(numero), "ACIERTOS EN CB" + std::to_string(numero), dialogo);
}

void PantallaColumnasBase::EscribirPagina() {
  for (int columna = 1; columna <= kColumnas; ++columna) {
    const auto celdas = Celdas(BloqueDe(columna));
    for (int c = 1; c <= celdas_; ++c) {
      std::string texto(Recortar(cbo_[columna][c]));
      // Trimmed text shorter than ancho_ gets trailing blanks; longer text is kept whole, not cut.
      if (texto.size() < ancho_) texto.resize(ancho_, ' ');
      celdas[c] = std::move(texto);
    }
  }
}

void PantallaColumnasBase::RellenarPagina() {
  for (int columna = 1; columna <= kColumnas; ++columna) {
    const auto celdas = Celdas(BloqueDe(columna));
    for (int c = 1; c <= celdas_; ++c) {
      // A cell that is not an item of the list leaves it at "---".
      cbo_[columna][c] = std::string(kSinResultado);
      // Trimming first lets a stored padded item match the list's unpadded item.
      const std::string_view texto = Recortar(celdas[c]);
      if (EsElemento(texto)) cbo_[columna][c] = std::string(texto);
    }
  }
}

std::optional<std::string> PantallaColumnasBase::ErrorBloque(int bloque) const {
  const auto aciertos = Aciertos(bloque);
  const bool elegidas = Elegidas(bloque) > 0;
  // The scan starts at index 0, because an accepted count of 0 also puts the CB in use.
  const bool enUso = std::find(aciertos.begin(), aciertos.end(), 1) != aciertos.end();
  if (elegidas && !enUso) return "ERROR en CB" + std::to_string(bloque) + " : Debe rellenar al menos un acierto";
  if (!elegidas && enUso) return "ERROR en CB" + std::to_string(bloque) + " : No ha rellenado ningún partido";
  return std::nullopt;
}

}  // namespace tanteo
