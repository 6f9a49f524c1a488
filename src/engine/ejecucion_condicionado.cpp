/*
 * Runs the conditioning of a combination. Ejecucion locks the screen and prepares either the
 * developed base or the smallest system holding an imported file. It lets each active filter of
 * the chain mark rows in MarcasEliminacion, then gathers the unmarked rows into
 * ApuestasCondicionadas as local digits. These are either turned back into results and copied to
 * ApuestasFinales, or handed to the Reductor. Digitos maps a result byte to its 1-based place in
 * its match's result list and back. Every normal path ends in Terminar, and any exception is
 * routed through Fallar.
 */
#include "engine/ejecucion_condicionado.h"

#include <cstring>
#include <new>
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/texto_numeros.h"

namespace tanteo {

namespace {

// While survivors are collected, progress yields once every 10,000 system rows.
constexpr std::int32_t kFilasPorCesionRecogida = 10'000;

// Result <-> local digit + 1 of each match, as lookup tables (0 = not in the system).
struct Digitos {
  // For example, if match 1 lists results A then B, local[0][B] is 2 and resultado[0][2] is B. A
  // zero in either table means the value is not in that match's list.
  std::array<std::array<std::uint8_t, 256>, kPartidos> local{};      // [m-1][resultado]
  std::array<std::array<std::uint8_t, 256>, kPartidos> resultado{};  // [m-1][digito]

  explicit Digitos(const AlmacenApuestas& a) {
    for (int m = 1; m <= kPartidos; ++m) {
      for (int d = 1; d <= a.NumResultados[m]; ++d) {
        // ResultadosPartido is indexed [digit][match], both starting at 1.
        const std::uint8_t r = a.ResultadosPartido[d][m];
        local[m - 1][r] = static_cast<std::uint8_t>(d);
        resultado[m - 1][d] = r;
      }
    }
  }

  // Rows 1..filas of `tabla` from local digits back to results.
  void AResultados(TablaApuestas& tabla, std::int32_t filas) const {
    std::uint8_t* p = tabla.Datos();
    // Each row is kBytesApuesta bytes apart; only its first kPartidos bytes, one per match, are
    // converted.
    for (std::int64_t i = 0; i < filas; ++i, p += kBytesApuesta) {
      for (int m = 0; m < kPartidos; ++m) {
        const std::uint8_t r = resultado[m][p[m]];
        // A digit with no result, such as 0 or one beyond the match's list, throws; Ejecutar
        // catches it and calls Fallar.
        if (r == 0) throw std::logic_error("apuesta fuera del sistema desarrollado");
        p[m] = r;
      }
    }
  }
};

// Marks with 1 every result present in each match, so DesarrollarBase can rebuild the system from
// the result lists alone.
TablaBase BaseDeListas(const AlmacenApuestas& a) {
  TablaBase base{};
  for (int m = 1; m <= kPartidos; ++m) {
    for (int d = 1; d <= a.NumResultados[m]; ++d) base[m][a.ResultadosPartido[d][m]] = 1;
  }
  return base;
}

std::string Descripcion(const std::exception& fallo) {
  // Allocation failures get a fixed Spanish text; any other exception reports its own what().
  if (dynamic_cast<const std::bad_alloc*>(&fallo) != nullptr) return "Memoria insuficiente";
  return fallo.what();
}

class Ejecucion {
 public:
  Ejecucion(Combinacion& c, const EntornoEjecucion& e, const CadenaFiltros& cadena)
      : c_(c), a_(c.apuestas), e_(e), cadena_(cadena) {}

  void Ejecutar() {
    // With nothing to develop, only the error is shown; no flag changes and the screen is not
    // locked.
    if (a_.TotalApuestas == 0 && a_.TotalImportadas == 0) {
      e_.interaccion.Error(kErrorSistemaVacio);
      return;
    }
    c_.bloqueada = true;
    c_.ocupada = true;
    c_.indicacionProgreso = true;
    e_.pantalla.Bloquear();
    e_.pantalla.IniciarIndicacion();
    try {
      // Yields once before the heavy work so the lock and the counter indication can show.
      e_.progreso.Ceder();
      Condicionar();
    } catch (const std::exception& fallo) {
      Fallar(Descripcion(fallo));
    }
  }

 private:
  void Condicionar() {
    c_.filtros.EliminadasFiltro = {};
    a_.OrdenApuestas.clear();
    const std::int64_t candidatas = c_.tipo == TipoCombinacion::DesdeArchivo ? PrepararImportado() : PrepararDirecto();
    // m is the candidates minus the sum of the counts the filters report. A negative value means
    // the counts disagree and ends in Fallar.
    const std::int64_t m = candidatas - AplicarFiltros(candidatas);
    if (m < 0) throw std::logic_error("los filtros han eliminado más apuestas de las que había");
    c_.contadores.lblApuCondicionadas = FormatoCuenta(m);
    // The final counter mirrors the conditioned count until PonerFinales or TerminarSinFinales
    // sets it.
    c_.contadores.lblApuestasReduccion = c_.contadores.lblApuCondicionadas;
    if (m == 0) {
      e_.interaccion.Error(kErrorCeroCondicionadas);
      // With no survivors, both the conditioned table and the developed system are dropped;
      // ApuestasFinales keeps what it held.
      a_.ApuestasCondicionadas.Liberar();
      TerminarSinFinales();
      return;
    }
    // m is at most candidatas, and both preparations return an int32 count.
    const auto filas = static_cast<std::int32_t>(m);
    const Digitos digitos(a_);
    RecogerSupervivientes(filas, digitos);
    if (!HayQueReducir()) {
      CopiarAFinales(filas, digitos);
    } else if (c_.reduccion.ApuestasExactas == 1 && c_.reduccion.NuApuestas > filas) {
      e_.interaccion.Error(kErrorNumeroExacto);
      digitos.AResultados(a_.ApuestasCondicionadas, filas);
      TerminarSinFinales();
      return;
    } else {
      Reducir(filas, digitos);
    }
    // The order is only needed by the reduction, so it is released after a successful run.
    a_.OrdenApuestas = {};
    c_.cambiadaDesdeGeneracion = false;
    Terminar();
  }

  // The smallest system holding the imported bets, every row absent but theirs.
  std::int64_t PrepararImportado() {
    c_.contadores.lblApuestasReduccion = "0";
    sinFiltrar_ = false;
    // The frequencies of the imported bets decide each match's result list.
    DerivarResultadosPartido(a_.FrecuenciaResultados, a_.ResultadosPartido, a_.NumResultados);
    std::int64_t total = 1;
    // The size is the product of the per-match result counts. For example, counts of 3 and 2 with
    // 1 everywhere else give 6 rows.
    for (int m = 1; m <= kPartidos; ++m) total *= a_.NumResultados[m];
    a_.TotalApuestas = static_cast<std::int32_t>(total);
    a_.ApuestasSistema.Redimensionar(a_.TotalApuestas);
    DesarrollarBase(BaseDeListas(a_), a_.ApuestasSistema, a_.TotalApuestas);
    // Every row starts marked as removed (1); each imported bet then clears the mark on its own
    // row.
    a_.MarcasEliminacion.assign(static_cast<std::size_t>(a_.TotalApuestas), 1);

    if (a_.TotalImportadas > a_.ApuestasImportadas.Filas()) throw std::logic_error("faltan apuestas importadas");
    const Digitos digitos(a_);
    std::int32_t repetidas = 0;
    for (std::int32_t i = 1; i <= a_.TotalImportadas; ++i) {
      const std::uint8_t* apuesta = a_.ApuestasImportadas.Fila(i);
      std::int64_t posicion = 0;
      for (int m = 1; m <= kPartidos; ++m) {
        const int d = digitos.local[m - 1][apuesta[m - 1]];
        if (d == 0) throw std::logic_error("apuesta importada fuera de las frecuencias de la importación");
        // Builds a mixed-radix index with match 1 as the most significant digit. With counts 3 and
        // 2 (1 elsewhere), digits 2 and 1 give (0·3+1)·2+0 = 2.
        posicion = posicion * a_.NumResultados[m] + (d - 1);
      }
      std::uint8_t& marca = a_.MarcasEliminacion[static_cast<std::size_t>(posicion)];
      // Only the first copy of a bet clears its mark; any later copy is counted as repeated.
      if (marca == 1) {
        marca = 0;
      } else {
        ++repetidas;
      }
    }
    if (repetidas > 0) e_.interaccion.Aviso(std::string(kAvisoRepetidas) + std::to_string(repetidas));
    // The candidates are the distinct imported bets.
    return static_cast<std::int64_t>(a_.TotalImportadas) - repetidas;
  }

  std::int64_t PrepararDirecto() {
    // sinFiltrar_ is cleared as soon as any filter runs. Until then, ReduccionVoraz::Miembro
    // treats every row as a member without reading the marks.
    sinFiltrar_ = true;
    a_.TotalApuestas = c_.base.Recuento();
    c_.Desarrollar();
    ContarFrecuencias(a_.ApuestasSistema, a_.TotalApuestas, a_.FrecuenciaResultados);
    c_.contadores.lblApuestasReduccion = "0";
    DerivarResultadosPartido(a_.FrecuenciaResultados, a_.ResultadosPartido, a_.NumResultados);
    // In the direct type every developed row starts as kept (0).
    a_.MarcasEliminacion.assign(static_cast<std::size_t>(a_.TotalApuestas), 0);
    return a_.TotalApuestas;
  }

  // The active filters in list order; the sum of their counters.
  std::int64_t AplicarFiltros(std::int64_t candidatas) {
    std::int64_t eliminadas = 0;
    // Chain slot k belongs to list row k-1.
    for (int ranura = 1; ranura <= kFiltros; ++ranura) {
      const FilaFiltro fila = FilaDeIndice(ranura - 1);
      if (!c_.lstFiltros.Activa(fila)) continue;
      // The filters still to run see only the candidates that earlier filters have not removed.
      const auto restantes = static_cast<std::int32_t>(candidatas - eliminadas);
      if (fila == FilaFiltro::Probabilidad && !ProbabilidadSeEvalua(c_.filtros.probabilidad, restantes)) continue;
      const EslabonFiltro& eslabon = cadena_[ranura];
      c_.contadores.lblApuCondicionadas = std::string(eslabon.leyenda);
      e_.progreso.Texto(eslabon.leyenda);
      // A slot with no evaluar counts 0, but it still clears sinFiltrar_ and guardadaXML.
      const std::int32_t marcadas = eslabon.evaluar ? eslabon.evaluar(EntradaFiltro{a_, e_.progreso, restantes, e_.interaccion}) : 0;
      // RecogerSupervivientes later checks these reported counts against the marks it actually
      // finds.
      c_.filtros.EliminadasFiltro[ranura] = marcadas;
      eliminadas += marcadas;
      sinFiltrar_ = false;
      c_.guardadaXML = false;
    }
    return eliminadas;
  }

  // The unmarked rows in system order, as local digits + 1.
  void RecogerSupervivientes(std::int32_t filas, const Digitos& digitos) {
    a_.ApuestasCondicionadas.Redimensionar(filas);
    std::uint8_t* destino = a_.ApuestasCondicionadas.Datos();
    const std::uint8_t* origen = a_.ApuestasSistema.Datos();
    std::int32_t recogidas = 0;
    for (std::int32_t i = 1; i <= a_.TotalApuestas; ++i, origen += kBytesApuesta) {
      if (i % kFilasPorCesionRecogida == 0) e_.progreso.Ceder();
      if (a_.MarcasEliminacion[static_cast<std::size_t>(i - 1)] != 0) continue;
      // Finding more unmarked rows than m means the filters reported more removals than they
      // marked.
      if (recogidas == filas) throw std::logic_error("los filtros han contado menos apuestas de las que han marcado");
      // Survivors are stored as local digits, the form the reduction works on.
      for (int m = 0; m < kPartidos; ++m) destino[m] = digitos.local[m][origen[m]];
      destino += kBytesApuesta;
      ++recogidas;
    }
    if (recogidas != filas) throw std::logic_error("los filtros han contado más apuestas de las que han marcado");
  }

  bool HayQueReducir() const {
    const Reduccion& r = c_.reduccion;
    if (!c_.lstFiltros.Activa(FilaFiltro::Reduccion)) return false;
    // A reduction set to type 0, 100% and no bet count is treated as no reduction: the survivors
    // are simply copied.
    return !(r.Tipo == 0 && r.Porcentaje == 100 && r.ActivarNumeroApuestas == 0);
  }

  void CopiarAFinales(std::int32_t filas, const Digitos& digitos) {
    digitos.AResultados(a_.ApuestasCondicionadas, filas);
    // The flag is set before ApuestasFinales is touched, so Fallar releases a half-written table.
    finalesTocadas_ = true;
    a_.ApuestasFinales.Redimensionar(filas);
    std::memcpy(a_.ApuestasFinales.Datos(), a_.ApuestasCondicionadas.Datos(),
                static_cast<std::size_t>(filas) * kBytesApuesta);
    PonerFinales(filas, "");
  }

  void Reducir(std::int32_t filas, const Digitos& digitos) {
    a_.OrdenApuestas.resize(static_cast<std::size_t>(filas));
    // The reductor starts from the identity order 1..filas.
    std::iota(a_.OrdenApuestas.begin(), a_.OrdenApuestas.end(), 1);
    // The counter recolouring stops before the reduction takes over.
    c_.indicacionProgreso = false;
    e_.pantalla.DetenerIndicacion();
    finalesTocadas_ = true;
    const ResultadoReduccion resultado = e_.reductor.Reducir(PeticionReduccion{
        a_, filas, sinFiltrar_, c_.reduccion, c_.contadores.lblApuIniciales, c_.contadores.lblApuCondicionadas});
    // A result of fewer than 1 bet leaves ApuestasFinales released and the counter at 0.
    if (resultado.apuestas < 1) {
      a_.ApuestasFinales.Liberar();
      PonerFinales(0, "");
    } else {
      const std::int32_t k = resultado.apuestas;
      // The reductor must have written at least k rows; any extra rows are cut off by
      // RecortarFinales.
      if (k > a_.ApuestasFinales.Filas()) throw std::logic_error("la reducción ha dado más apuestas de las que ha escrito");
      if (k < a_.ApuestasFinales.Filas()) RecortarFinales(k);
      digitos.AResultados(a_.ApuestasFinales, k);
      PonerFinales(k, resultado.tooltip);
    }
    // Whatever the reduction gave, ApuestasCondicionadas goes back to results.
    digitos.AResultados(a_.ApuestasCondicionadas, filas);
  }

  // ApuestasFinales holds exactly its K rows, so no reader meets rows left in digit form.
  void RecortarFinales(std::int32_t k) {
    TablaApuestas recortada;
    recortada.Redimensionar(k);
    std::memcpy(recortada.Datos(), a_.ApuestasFinales.Datos(), static_cast<std::size_t>(k) * kBytesApuesta);
    a_.ApuestasFinales = std::move(recortada);
  }

  void PonerFinales(std::int32_t k, std::string tooltip) {
    a_.TotalFinales = k;
    c_.contadores.lblApuestasReduccion = FormatoCuenta(k);
    c_.contadores.tooltipApuestasReduccion = std::move(tooltip);
  }

  // The two errors after the filters: the final counter at "0" and the developed system
  // discarded; ApuestasFinales is left as it was.
  void TerminarSinFinales() {
    c_.contadores.lblApuestasReduccion = "0";
    c_.contadores.tooltipApuestasReduccion.clear();
    a_.TotalFinales = 0;
    DescartarSistema();
    Terminar();
  }

  void DescartarSistema() {
    a_.ApuestasSistema.Liberar();
    a_.MarcasEliminacion = {};
    a_.OrdenApuestas = {};
  }

  void Terminar() {
    c_.bloqueada = false;
    e_.pantalla.Desbloquear();
    c_.indicacionProgreso = false;
    e_.pantalla.DetenerIndicacion();
    c_.ocupada = false;
  }

  // Whatever failed mid-run: nothing half-converted is left behind, the settings are intact.
  void Fallar(const std::string& descripcion) {
    c_.contadores.lblApuCondicionadas = "0";
    c_.contadores.lblApuestasReduccion = "0";
    c_.contadores.tooltipApuestasReduccion.clear();
    a_.TotalFinales = 0;
    DescartarSistema();
    a_.ApuestasCondicionadas.Liberar();
    // If the run failed before writing finals, the previous ApuestasFinales survive.
    if (finalesTocadas_) a_.ApuestasFinales.Liberar();
    Terminar();
    e_.interaccion.Error(std::string(kPrefijoErrorEjecucion) + descripcion);
  }

  Combinacion& c_;
  AlmacenApuestas& a_;
  const EntornoEjecucion& e_;
  const CadenaFiltros& cadena_;
  bool sinFiltrar_ = false;
  bool finalesTocadas_ = false;
};

}  // namespace

void EjecutarCondicionado(Combinacion& combinacion, const EntornoEjecucion& entorno, const CadenaFiltros& cadena) {
  // A fresh Ejecucion is created for each run, so sinFiltrar_ and finalesTocadas_ always start
  // false.
  Ejecucion(combinacion, entorno, cadena).Ejecutar();
}

void EjecutarCondicionado(Combinacion& combinacion, const EntornoEjecucion& entorno) {
  // The chain is built from the combination's own filter settings.
  EjecutarCondicionado(combinacion, entorno, CadenaDeFiltros(combinacion.filtros));
}

}  // namespace tanteo
