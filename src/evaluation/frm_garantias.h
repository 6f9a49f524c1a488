// The state and rules of the guarantees screen: the three reference sets with their
// counts and enabling, the base developed again in the imported mode, one calculation with
// its stop, what every label shows, and the tabulated report.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/combinacion.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "engine/progreso.h"
#include "evaluation/garantias.h"

namespace tanteo {

enum class ReferenciaGarantias { Total = 0, Importado = 1, Condicionado = 2 };

inline constexpr std::string_view kCalculandoGarantias = "Calculando garantías y porcentajes ...";
inline constexpr std::string_view kGarantiasDetenidas = "Proceso de cálculo de porcentajes/garantías detenido";
inline constexpr std::string_view kErrorSinGarantias = "ERROR: NO SE HAN CALCULADO LAS GARANTIAS NI LOS PORCENTAJES";
inline constexpr std::string_view kCabeceraDe =
    "   de 6         de 5         de 4         de 3        de 2         de 1";

class FrmGarantiasLogica {
 public:
  // The screen opens: in the imported mode the base shown is developed again into the
  // system table (a failure is reported and leaves the total set empty); the total option
  // is selected. K is the final-bets count the opener checked.
  FrmGarantiasLogica(Combinacion& combinacion, std::int32_t K, Interaccion& interaccion);

  std::string lblTitulo(ReferenciaGarantias opcion) const;
  bool OpcionHabilitada(ReferenciaGarantias opcion) const;
  ReferenciaGarantias Opcion() const { return opcion_; }
  // optTipoGarantias: another reference set, the results cleared.
  void Elegir(ReferenciaGarantias opcion);
  std::string lblTituloApuestas() const;

  // imgCalcularGarantias; false when stopped. `progreso` shows the bar and yields; the stop
  // of cmdStop (Detener, called while the calculation yields) ends it.
  bool Calcular(Progreso& progreso, MetodoGarantias metodo = MetodoGarantias::Automatico);
  void Detener();

  // What the labels show: empty until a calculation has finished.
  bool Calculada() const { return calculada_; }
  std::string lblApu(int L) const;
  std::string lblPor(int L) const;
  std::string lblDe(int L, int j) const;  // the same text is its tool tip
  const std::string& txtResumen() const { return txtResumen_; }
  const ResultadosGarantias& Resultados() const { return resultados_; }

  // imgVerInformeTabulado.
  bool VerInforme(Plataforma& plataforma, Interaccion& interaccion) const;

 private:
  const TablaApuestas& Referencia(ReferenciaGarantias opcion) const;
  std::int32_t Columnas(ReferenciaGarantias opcion) const;
  void Limpiar();

  Combinacion& combinacion_;
  std::int32_t K_;
  bool importado_;
  std::int32_t totalSistema_ = 0;
  ReferenciaGarantias opcion_ = ReferenciaGarantias::Total;
  ResultadosGarantias resultados_;
  bool calculada_ = false;
  bool detener_ = false;
  std::string txtResumen_;
};

}  // namespace tanteo
