// What the ranges and CR screens share beside the activation: a percentage block with its
// type list and save button, and the winning column typed in the twelve cboGanadora lists.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "conditions/porcentajes_bloque.h"
#include "conditions/porcentajes_tipos.h"
#include "engine/interaccion.h"
#include "engine/vocabulario.h"

namespace tanteo {

class FuentePorcentajesServicio;

// txtPorcentajes1..4 of the twelve teams, with cboTipoPorcentajes and cmdGuardarPorcentajes.
class BloqueConTipos {
 public:
  explicit BloqueConTipos(ListaPorcentajes lista) : lista_(lista) {}

  const BloquePorcentajes& Bloque() const { return bloque_; }
  // What the boxes show: the stored table when the screen opens.
  void Mostrar(const BloquePorcentajes& bloque) { bloque_ = bloque; }
  // A box typed into (the screen's key filter has passed every key).
  void Escribir(int equipo, int signo, std::string texto) { bloque_(equipo, signo) = std::move(texto); }

  std::vector<std::string_view> Items() const { return ItemsTipoPorcentajes(lista_); }
  int Tipo() const { return tipo_; }
  // A click on an item: the block is zeroed and filled from the item's source, then
  // `activar` marks the filter active.
  void Elegir(int indice, Interaccion& interaccion, FuentePorcentajesServicio& servicio,
              const std::function<void()>& activar);
  // "Guardar Porcentajes".
  void Guardar(Interaccion& interaccion) const;

 private:
  ListaPorcentajes lista_;
  BloquePorcentajes bloque_;
  int tipo_ = 0;
};

// cboGanadora(0..11): a goal sign per team, the items "0", "1", "2", "M"; team 2k-2 and
// 2k-1 (0-based) give the result of match k.
class ColumnaGanadoraPantalla {
 public:
  static constexpr std::array<std::string_view, kSignos> kItems = {"0", "1", "2", "M"};

  int Signo(int indice) const { return signo_[indice]; }
  void Elegir(int indice, int signo) { signo_[indice] = signo; }
  // Every list to "0".
  void Reiniciar() { signo_.fill(0); }
  // The result of each match, index match - 1: the code of its two texts.
  Apuesta Resultados() const;

 private:
  std::array<int, kEquipos> signo_{};
};

}  // namespace tanteo
