/*
 * Counts the chosen bet set per CR range and builds one text row per range, plus the total and a
 * summary of the selected rows. The constructor and each change of set run Analizar, which clears
 * counts, selection and rows before recounting, so a set with no bets leaves everything zeroed.
 */
#include "conditions/frm_analisis_cr.h"

#include "conditions/frm_filtro_cr.h"
#include "engine/redondeo.h"
#include "engine/texto_numeros.h"

namespace tanteo {

namespace {

std::string Rellenar(std::string texto, std::size_t ancho) {
  // Longer text is kept whole, not cut.
  if (texto.size() < ancho) texto.append(ancho - texto.size(), ' ');
  return texto;
}

double PorcentajeDe(std::int32_t cuenta, std::int32_t total) {
  // Example: 25 of 400 gives 6.25.
  return RedondearDecimales(static_cast<double>(cuenta) * 100 / total, 4);
}

}  // namespace

FrmAnalisisCR::FrmAnalisisCR(const FiltroCR& filtro, const AlmacenApuestas& apuestas, Interaccion& interaccion,
                             Progreso& progreso)
    : filtro_(filtro), apuestas_(apuestas), interaccion_(interaccion), progreso_(progreso) {
  Analizar();
}

void FrmAnalisisCR::ElegirTipoSistema(int indice) {
  tipo_ = indice;
  Analizar();
}

std::string FrmAnalisisCR::FilaAnalisis(int rango, std::int32_t cuenta, std::int32_t total) {
  return Rellenar(Formato1Decimal(rango / 10.0), 11) + Rellenar(FormatoCuenta(cuenta), 12) +
         TextoReal(PorcentajeDe(cuenta, total));
}

void FrmAnalisisCR::Analizar() {
  const TablaApuestas& conjunto = tipo_ == 0 ? apuestas_.ApuestasFinales : apuestas_.ApuestasCondicionadas;
  // "Reducido" counts TotalFinales rows of ApuestasFinales; "Condicionado" counts every row of its
  // table.
  const std::int32_t filas = tipo_ == 0 ? apuestas_.TotalFinales : apuestas_.ApuestasCondicionadas.Filas();
  filas_.clear();
  // The selection is cleared on each analysis, so rows picked for one set do not carry over to the
  // other.
  seleccion_.fill(0);
  cuenta_.fill(0);
  total_ = 0;
  // With no bets every percentage would divide by 0.
  if (filas <= 0 || conjunto.Vacia()) {
    interaccion_.Error(kErrorSinApuestasCR);
    return;
  }
  cuenta_ = ContarRangosCR(filtro_, conjunto, filas, progreso_);
  total_ = filas;
  filas_.reserve(kRangosCR);
  for (int i = 0; i < kRangosCR; ++i) filas_.push_back(FilaAnalisis(i, cuenta_[i], total_));
}

double FrmAnalisisCR::Porcentaje(int rango) const { return PorcentajeDe(cuenta_[rango], total_); }

std::string FrmAnalisisCR::lblTotal() const { return "Total Apuestas analizadas: " + FormatoCuenta(total_); }

std::string FrmAnalisisCR::lblResumenApuestas() const {
  std::int64_t apuestas = 0;
  double porcentaje = 0;
  // Without an analysed total the summary stays at 0 bets and 0%.
  if (total_ > 0) {
    for (int i = 0; i < kRangosCR; ++i) {
      if (seleccion_[i] == 0) continue;
      apuestas += cuenta_[i];
      // The percentage is the sum of the rounded per-range values, not recomputed from the summed
      // count.
      porcentaje += Porcentaje(i);
    }
  }
  return "Apuestas Seleccionadas: " + FormatoCuenta(apuestas) + " (" + TextoReal(porcentaje) + "%)";
}

}  // namespace tanteo
