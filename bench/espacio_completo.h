// The full developed space (16,777,216 bets, every result of every match), built once per
// run of tanteo_bench and shared by the filter benchmarks. Marks are left to each case.
#pragma once

#include "engine/almacen_apuestas.h"
#include "engine/base_pronostico.h"

namespace tanteo::bench {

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

}  // namespace tanteo::bench
