// The full developed space (16,777,216 bets, every result of every match) shared by the
// filter benchmarks, built once outside any timed loop, and the timing of one filter pass
// over it with the marks cleared between iterations.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/almacen_apuestas.h"
#include "engine/base_pronostico.h"
#include "engine/progreso.h"

namespace tanteo::medidas {

inline AlmacenApuestas& EspacioCompleto() {
  static AlmacenApuestas apuestas = [] {
    AlmacenApuestas a;
    BasePronostico base;
    base.SeleccionarTodo();
    a.TotalApuestas = base.Recuento();
    a.ApuestasSistema.Redimensionar(a.TotalApuestas);
    DesarrollarBase(base.ConstruirBase(), a.ApuestasSistema, a.TotalApuestas);
    ContarFrecuencias(a.ApuestasSistema, a.TotalApuestas, a.FrecuenciaResultados);
    DerivarResultadosPartido(a.FrecuenciaResultados, a.ResultadosPartido, a.NumResultados);
    return a;
  }();
  return apuestas;
}

// Times `evaluar(apuestas, progreso)` (the whole filter) on the full space; the counter
// "eliminadas" is what one pass marked.
template <class Evaluar>
void MedirFiltro(benchmark::State& estado, Evaluar evaluar) {
  AlmacenApuestas& a = EspacioCompleto();
  ProgresoNulo progreso;
  std::int32_t eliminadas = 0;
  for (auto _ : estado) {
    estado.PauseTiming();
    a.MarcasEliminacion.assign(static_cast<std::size_t>(a.TotalApuestas), 0);
    estado.ResumeTiming();
    eliminadas = evaluar(a, progreso);
    benchmark::DoNotOptimize(eliminadas);
    benchmark::ClobberMemory();
  }
  estado.counters["eliminadas"] = static_cast<double>(eliminadas);
}

}  // namespace tanteo::medidas
