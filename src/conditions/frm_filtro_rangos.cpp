/*
 * Edits the ranges filter. The money boxes give the prize pool, ReconstruirRangos turns it into
 * the 101 rows of prize per number of winners and reloads the selection from the stored ranges,
 * and Aceptar stores the rest once the percentage block passes. The money amounts reach the stored
 * settings on every rebuild, before any acceptance.
 */
#include "conditions/frm_filtro_rangos.h"

#include "conditions/porcentajes_validacion.h"
#include "engine/redondeo.h"
#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"

namespace tanteo {

namespace {

double Valor(const std::string& texto) { return LeerReal(texto).value_or(0); }

}  // namespace

FrmFiltroRANGOS::FrmFiltroRANGOS(FiltroRangos& filtro, ListaFiltros& lista,
                                 const std::array<std::string, kEquipos>& equipos, Interaccion& interaccion,
                                 FuentePorcentajesServicio& servicio)
    : PantallaFiltro(lista, FilaFiltro::Rangos),
      filtro_(filtro),
      interaccion_(interaccion),
      servicio_(servicio),
      equipos_(equipos),
      recaudacion_(TextoReal(filtro.Recaudacion)),
      destinado6_(TextoReal(filtro.Destinado6)),
      destinado5_(TextoReal(filtro.Destinado5)) {
  // A stored type of 6 selects "De 6", anything else "De 5"; this first rebuild runs before the
  // block is shown.
  ElegirTipoCalculo(filtro.TipoCalculoAcertantes == 6 ? 0 : 1);
  ElegirTipoPorcentajes(0);
  bloque_.Mostrar(BloqueDeTabla(filtro.Porcentajes));
  ReconstruirRangos();
}

void FrmFiltroRANGOS::ElegirTipoPorcentajes(int indice) {
  bloque_.Elegir(indice, interaccion_, servicio_, [this] { ActivarFiltro(); });
}

std::string FrmFiltroRANGOS::lblPrecioApuesta() const { return FormatoMiles2(1); }

void FrmFiltroRANGOS::SalirRecaudacion() {
  // A blank box counts as no number, so blank and text both end as "0,00" and a pool of 0.
  const auto valor = EnBlanco(recaudacion_) ? std::nullopt : LeerReal(recaudacion_);
  recaudacion_ = valor ? FormatoMiles2(*valor) : "0,00";
  filtro_.Recaudacion = valor.value_or(0);
  ReconstruirRangos();
}

void FrmFiltroRANGOS::ElegirTipoCalculo(int indice) {
  tipoCalculo_ = indice;
  ReconstruirRangos();
}

std::string FrmFiltroRANGOS::lblNumeroRangos() const {
  int n = 0;
  for (std::uint8_t s : seleccion_) n += s;
  return std::to_string(n) + " Rangos seleccionados";
}

void FrmFiltroRANGOS::ClicRango(int fila, bool seleccionado) {
  seleccion_[fila] = seleccionado ? 1 : 0;
  ActivarFiltro();
}

void FrmFiltroRANGOS::PulsarAllRangos() {
  seleccion_.fill(1);
  ActivarFiltro();
}

void FrmFiltroRANGOS::PulsarINIRangos() {
  seleccion_.fill(0);
  ActivarFiltro();
}

std::string FrmFiltroRANGOS::FilaRango(int k, double premio) {
  std::string fila;
  if (k == 0) {
    fila = "000           ";
  } else if (k == kTopeAcertantes) {
    fila = "100+          ";
  } else {
    // Numbers pad to three digits: 7 gives "007", 42 gives "042"; 0 and kTopeAcertantes have their
    // own labels.
    fila = (k < 10 ? "00" : "0") + std::to_string(k) + "           ";
  }
  return fila + FormatoNumero(RedondearDecimales(premio, 2), "#,#,0");
}

void FrmFiltroRANGOS::TomarImportes() {
  for (std::string* caja : {&recaudacion_, &destinado6_, &destinado5_}) {
    if (EnBlanco(*caja)) *caja = "0";
  }
  filtro_.Recaudacion = Valor(recaudacion_);
  filtro_.Destinado6 = Valor(destinado6_);
  filtro_.Destinado5 = Valor(destinado5_);
}

void FrmFiltroRANGOS::ReconstruirRangos() {
  TomarImportes();
  const double destinado = tipoCalculo_ == 0 ? filtro_.Destinado6 : filtro_.Destinado5;
  // The pool is the chosen share of the takings: 40 percent of 10000 gives 4000, so row 4 shows
  // 1000 and row 0 the whole pool.
  const double premio = destinado * filtro_.Recaudacion / 100;
  filas_[0] = FilaRango(0, premio);
  for (int k = 1; k <= kTopeAcertantes; ++k) filas_[k] = FilaRango(k, premio / k);
  // Every rebuild replaces the on-screen selection with the stored ranges, so clicks not yet
  // stored by SalirRangos or Aceptar are lost.
  seleccion_ = filtro_.Rangos;
}

bool FrmFiltroRANGOS::Aceptar() {
  TomarImportes();
  filtro_.TipoCalculoAcertantes = tipoCalculo_ == 0 ? 6 : 5;
  if (!ValidarPorcentajes(bloque_.Bloque(), interaccion_)) return false;
  // Selection and table are stored only after the block passes; the amounts and calculation type
  // are already stored even when it fails.
  filtro_.Rangos = seleccion_;
  filtro_.Porcentajes = TablaDeBloque(bloque_.Bloque());
  return true;
}

std::string FrmFiltroRANGOS::TextoColumna(const FiltroRangos& filtro, const PorcentajesApuesta& e) {
  const double n6 = EstimacionAcertantes(e, kConjuntoDe6, filtro.Recaudacion);
  double premio6 = filtro.Destinado6 / 100 * filtro.Recaudacion;
  // With no estimated winners the prize stays the whole share instead of being divided by zero.
  if (n6 != 0) premio6 /= n6;
  double suma5 = 0;
  for (const auto& conjunto : kConjuntosDe5) suma5 += EstimacionAcertantes(e, conjunto, filtro.Recaudacion);
  // The five-hit estimate is summed over the sets and rounded to a whole count before dividing;
  // the six-hit one is not rounded.
  const double n5 = RedondearDecimales(suma5, 0);
  double premio5 = filtro.Destinado5 / 100 * filtro.Recaudacion;
  if (n5 != 0) premio5 /= n5;
  return "DATOS PARA LA COLUMNA ACTUAL\r\n\r\nNº Acertantes de 6: " + FormatoNumero(n6, "#,#,0") +
         "\r\nPremio de 6 (euros) : " + FormatoMiles2(RedondearDecimales(premio6, 2)) +
         "\r\nNº Acertantes de 5: " + FormatoNumero(n5, "#,#,0") +
         "\r\nPremio de 5 (euros) : " + FormatoMiles2(RedondearDecimales(premio5, 2));
}

void FrmFiltroRANGOS::PulsarCalcularColumnaGanadora() {
  // The figures use the stored percentages, so a block that fails the check shows nothing.
  if (!Aceptar()) return;
  const Apuesta columna = ganadora_.Resultados();
  const PorcentajesApuesta e = PorcentajesDeApuesta(columna.data(), CalcularPorcentajesResultado(filtro_.Porcentajes));
  interaccion_.Informacion(TextoColumna(filtro_, e));
}

}  // namespace tanteo
