/*
 * Backs the guarantees screen. It picks one of three reference bet tables kept in the combination,
 * runs CalcularGarantias of that table against the final bets, and formats the stored results for
 * the labels, the summary and the report. The constructor fixes K and, for a combination imported
 * from a file, rebuilds the system table from the base. Elegir and Calcular clear earlier results,
 * and the label methods return empty text until a finished calculation sets calculada_. A stop
 * reaches the calculation through detener_, which the wrapping progress object reports.
 */
#include "evaluation/frm_garantias.h"

#include <algorithm>
#include <exception>

#include "engine/comprobaciones.h"
#include "engine/texto_numeros.h"
#include "evaluation/informe_texto.h"

namespace tanteo {
namespace {

// The screen's progress: the caller's bar and turns, stopped also by cmdStop.
class ProgresoConParada final : public Progreso {
 public:
  // Forwards every call to the caller's progress; only DetencionPedida adds the screen's flag.
  // Because it holds a reference to the flag, a Detener made while the calculation yields is seen
  // at the next check.
  ProgresoConParada(Progreso& progreso, const bool& detener) : progreso_(progreso), detener_(detener) {}
  void Avance(std::int64_t hecho, std::int64_t total) override { progreso_.Avance(hecho, total); }
  void Texto(std::string_view texto) override { progreso_.Texto(texto); }
  void Ceder() override { progreso_.Ceder(); }
  bool DetencionPedida() const override { return detener_ || progreso_.DetencionPedida(); }

 private:
  Progreso& progreso_;
  const bool& detener_;
};

}  // namespace

FrmGarantiasLogica::FrmGarantiasLogica(Combinacion& combinacion, std::int32_t K, Interaccion& interaccion)
    : combinacion_(combinacion),
      K_(std::clamp(K, std::int32_t{0}, combinacion.apuestas.ApuestasFinales.Filas())),
      importado_(combinacion.tipo == TipoCombinacion::DesdeArchivo) {
  AlmacenApuestas& a = combinacion.apuestas;
  // Outside the imported mode the system total is the stored TotalApuestas and no table is
  // rebuilt.
  if (!importado_) {
    totalSistema_ = a.TotalApuestas;
    return;
  }
  try {
    // The base's count sizes the table before DesarrollarBase fills its T rows. On an exception
    // the table is freed and totalSistema_ stays 0, so the total option shows 0 bets.
    const std::int32_t T = combinacion.base.Recuento();
    a.ApuestasSistema.Redimensionar(T);
    DesarrollarBase(combinacion.base.ConstruirBase(), a.ApuestasSistema, T);
    totalSistema_ = T;
  } catch (const std::exception& e) {
    a.ApuestasSistema.Liberar();
    interaccion.Error(std::string("ERROR: ") + e.what());
  }
}

const TablaApuestas& FrmGarantiasLogica::Referencia(ReferenciaGarantias opcion) const {
  const AlmacenApuestas& a = combinacion_.apuestas;
  switch (opcion) {
    case ReferenciaGarantias::Importado: return a.ApuestasImportadas;
    case ReferenciaGarantias::Condicionado: return a.ApuestasCondicionadas;
    case ReferenciaGarantias::Total: break;
  }
  return a.ApuestasSistema;
}

std::int32_t FrmGarantiasLogica::Columnas(ReferenciaGarantias opcion) const {
  const AlmacenApuestas& a = combinacion_.apuestas;
  switch (opcion) {
    case ReferenciaGarantias::Importado: return a.TotalImportadas;
    // This count comes from the counter's text, not from the table's rows; Calcular caps it at the
    // rows the table has.
    case ReferenciaGarantias::Condicionado: return CuentaDeContador(combinacion_.contadores.lblApuCondicionadas);
    case ReferenciaGarantias::Total: break;
  }
  return totalSistema_;
}

std::string FrmGarantiasLogica::lblTitulo(ReferenciaGarantias opcion) const {
  static constexpr std::array<std::string_view, 3> kTitulos = {
      "Garantías sobre el SISTEMA TOTAL", "Garantías sobre el SISTEMA IMPORTADO", "Garantías sobre el SISTEMA CONDICIONADO"};
  // The titles are indexed by the enum's value: Total 0, Importado 1, Condicionado 2.
  return std::string(kTitulos[static_cast<int>(opcion)]) + " (" + FormatoCuenta(Columnas(opcion)) + " Apu.)";
}

bool FrmGarantiasLogica::OpcionHabilitada(ReferenciaGarantias opcion) const {
  switch (opcion) {
    case ReferenciaGarantias::Importado: return importado_;
    // The imported option opens only for imported combinations. The conditioned option is always
    // open for other combinations, and for imported ones only with at least one conditioned bet.
    case ReferenciaGarantias::Condicionado: return !importado_ || Columnas(opcion) >= 1;
    case ReferenciaGarantias::Total: break;
  }
  return true;
}

void FrmGarantiasLogica::Elegir(ReferenciaGarantias opcion) {
  opcion_ = opcion;
  Limpiar();
  txtResumen_.clear();
}

std::string FrmGarantiasLogica::lblTituloApuestas() const { return "Apuestas actuales : " + FormatoCuenta(K_); }

void FrmGarantiasLogica::Limpiar() {
  resultados_.Limpiar();
  calculada_ = false;
}

bool FrmGarantiasLogica::Calcular(Progreso& progreso, MetodoGarantias metodo) {
  progreso.Texto(kCalculandoGarantias);
  Limpiar();
  txtResumen_.clear();
  // Clearing the flag first keeps a stop from an earlier calculation from ending this one.
  detener_ = false;
  progreso.Avance(0, 1);
  const TablaApuestas& referencia = Referencia(opcion_);
  // The rows there are: a counter never makes the calculation read past its table.
  const std::int32_t T = std::min(Columnas(opcion_), referencia.Filas());
  ProgresoConParada conParada(progreso, detener_);
  // When this returns false, the partial results are cleared and calculada_ stays false, so the
  // labels remain empty.
  if (!CalcularGarantias(referencia, T, combinacion_.apuestas.ApuestasFinales, K_, conParada, resultados_, metodo)) {
    resultados_.Limpiar();
    return false;
  }
  calculada_ = true;
  txtResumen_ = ResumenGarantias(resultados_);
  return true;
}

void FrmGarantiasLogica::Detener() {
  detener_ = true;
  // Calcular empties the summary first, so during a run the stop message is shown. After a
  // finished run, the existing summary is kept.
  if (txtResumen_.empty()) txtResumen_ = kGarantiasDetenidas;
}

std::string FrmGarantiasLogica::lblApu(int L) const {
  return calculada_ ? std::to_string(resultados_.cuenta[L]) : std::string();
}

std::string FrmGarantiasLogica::lblPor(int L) const {
  return calculada_ ? TextoPorcentaje(resultados_, L) : std::string();
}

std::string FrmGarantiasLogica::lblDe(int L, int j) const {
  return calculada_ ? TextoDe(resultados_, L, j) : std::string();
}

bool FrmGarantiasLogica::VerInforme(Plataforma& plataforma, Interaccion& interaccion) const {
  // The report is refused until a calculation has finished.
  if (!calculada_) {
    interaccion.Error(kErrorSinGarantias);
    return false;
  }
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroGarantias,
                               InformeGarantias(resultados_) + std::string(kFinLinea));
}

}  // namespace tanteo
