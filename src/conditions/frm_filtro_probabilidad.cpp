/*
 * Edits a copy of the probability settings and writes it back only from PulsarVolver. The
 * constructor shows the stored block, limit, positions and order; the type list and limit option
 * mark the filter active.
 */
#include "conditions/frm_filtro_probabilidad.h"

#include <algorithm>
#include <limits>

#include "conditions/porcentajes_fichero.h"
#include "conditions/porcentajes_validacion.h"
#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"

namespace tanteo {
namespace {

// A position box's value, rounded to an integer with halves to even. The boxes take digits
// only; a value beyond the 32-bit range stands for the largest position.
std::int32_t LeerPosicion(const std::string& texto) {
  const auto valor = LeerReal(texto);
  if (!valor) return 0;
  // A box that is not a number reads 0. The first clamp keeps rounding within 64 bits and the
  // second saturates, so "5000000000" becomes 2147483647.
  const std::int64_t entero = RedondearEnteroPar(std::clamp(*valor, -3e9, 3e9));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(entero, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

FrmFiltroPROBABILIDAD::FrmFiltroPROBABILIDAD(FiltroProbabilidad& filtro, ListaFiltros& lista,
                                             std::string lblApuIniciales)
    : PantallaFiltro(lista, FilaFiltro::Probabilidad), filtro_(filtro), lblApuIniciales_(std::move(lblApuIniciales)) {
  // Item 0, "Manuales", asks nothing of the user or the service.
  bloque_.PonerACero();
  ActivarFiltro();
  for (int n = 100; n >= 1; --n) limites_.push_back("Asegurar " + std::to_string(n) + "%");
  // The stored table overwrites the zeroed block while the list stays on item 0.
  bloque_ = BloqueDeTabla(filtro.Porcentajes);
  // Item i stands for 100 - i percent: a stored 80 selects item 20; above 100 lands on item 0,
  // below 1 on item 99.
  limite_ = std::clamp(100 - filtro.LimitePorcentaje, 0, 99);
  minimo_ = TextoReal(filtro.valorminimo);
  maximo_ = TextoReal(filtro.valormaximo);
  ElegirTipoLimite(filtro.TipoLimiteActivado == 1 ? 1 : 0);
  orden_ = filtro.TipoProbabilidad == 1 ? 1 : 0;
}

std::vector<std::string_view> FrmFiltroPROBABILIDAD::ItemsTipoPorcentajes() {
  return tanteo::ItemsTipoPorcentajes(ListaPorcentajes::Probabilidad);
}

void FrmFiltroPROBABILIDAD::ElegirTipoPorcentajes(int indice, Interaccion& interaccion,
                                                  FuentePorcentajesServicio& servicio) {
  tipo_ = indice;
  tanteo::ElegirTipoPorcentajes(static_cast<TipoPorcentajes>(indice), bloque_, interaccion, servicio,
                                [this] { ActivarFiltro(); });
}

void FrmFiltroPROBABILIDAD::PulsarGuardarPorcentajes(Interaccion& interaccion) const {
  GuardarPorcentajes(bloque_, interaccion);
}

void FrmFiltroPROBABILIDAD::ElegirTipoLimite(int opcion) {
  opcion_ = opcion;
  ActivarFiltro();
}

bool FrmFiltroPROBABILIDAD::PulsarVolver(Interaccion& interaccion) {
  FiltroProbabilidad nuevo = filtro_;
  nuevo.TipoProbabilidad = static_cast<std::int16_t>(orden_);
  // Blank boxes are rewritten on screen as "0" and stay so even when a later check fails.
  if (EnBlanco(minimo_)) minimo_ = "0";
  if (EnBlanco(maximo_)) maximo_ = "0";
  nuevo.valorminimo = LeerPosicion(minimo_);
  nuevo.valormaximo = LeerPosicion(maximo_);
  nuevo.LimitePorcentaje = 100 - limite_;
  nuevo.TipoLimiteActivado = static_cast<std::int16_t>(opcion_);
  // The window checks apply only in positions mode; in percentage mode any window is accepted.
  if (opcion_ == 0) {
    if (nuevo.valorminimo == 0 && nuevo.valormaximo > 0) {
      interaccion.Error(kErrorMinimoCero);
      return false;
    }
    if (nuevo.valormaximo < nuevo.valorminimo) {
      interaccion.Error(kErrorMinimoMayor);
      return false;
    }
  }
  if (!ValidarPorcentajes(bloque_, interaccion, PalabrasPorcentajes::Equipo)) return false;
  nuevo.Porcentajes = TablaDeBloque(bloque_);
  // The stored settings change only here, after the block passes, so any failure leaves them
  // untouched.
  filtro_ = nuevo;
  return true;
}

}  // namespace tanteo
