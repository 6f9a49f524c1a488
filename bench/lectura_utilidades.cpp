// A file of all 16,777,216 bets, in a scattered order, read by the main window's import and
// by each utility that opens bets files, in both formats (argument 0: TTO, 1: TXT):
// - BM_ImportarFichero_16M: the "Desde Archivo" import (reading, frequencies, selection,
//   the copies to the final and conditioned bets), the yardstick of the utilities;
// - BM_LeerFicheroUtilidad_16M: the viewer, the sort by probability and the algebra's slot
//   (second argument 0, 1, 2), and own systems' template (3, TXT only).
// Besides the time, every case counts how often the reading gave the interface its turn
// ("cesiones") and the longest stretch without one ("hueco_max_ms"): the window answers no
// click and repaints nothing for that long.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "carpeta_bench.h"
#include "engine/combinacion.h"
#include "fakes/interaccion_fichero.h"
#include "formats/fichero_tto.h"
#include "formats/importar_apuestas.h"
#include "utilities/algebra_combinaciones.h"
#include "utilities/ordenar_probabilidad.h"
#include "utilities/sistemas_propios.h"
#include "utilities/visualizar_archivo.h"

namespace {

using namespace tanteo;
using Reloj = std::chrono::steady_clock;

constexpr std::int32_t kApuestas = 16'777'216;

const medidas::CarpetaBench& Temporal() {
  static const medidas::CarpetaBench carpeta("tanteo-bench-lectura");
  return carpeta;
}

// Bet number i x 2,654,435,761 mod 2^24 at row i + 1: every bet once, scattered.
std::int32_t NumeroEnFila(std::int32_t i) {
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(i) * 2'654'435'761ull) % kEspacioApuestas);
}

// The two files, written once before any timing.
const std::filesystem::path& Fichero(int formato) {
  static const std::filesystem::path tto = [] {
    TablaApuestas t;
    t.Redimensionar(kApuestas);
    for (std::int32_t i = 0; i < kApuestas; ++i) t.Poner(i + 1, ApuestaDeNumero(NumeroEnFila(i)));
    const auto r = Temporal().ruta / "todas.tto";
    EscribirFicheroTTO(r, "16-16-16-16-16-16", t, kApuestas, nullptr);
    return r;
  }();
  static const std::filesystem::path txt = [] {
    const auto r = Temporal().ruta / "todas.txt";
    std::FILE* f = std::fopen(r.c_str(), "wb");
    std::string linea;
    for (std::int32_t i = 0; i < kApuestas; ++i) {
      linea.clear();
      for (std::uint8_t resultado : ApuestaDeNumero(NumeroEnFila(i))) linea += CodigoResultado(resultado);
      linea += "\r\n";
      std::fwrite(linea.data(), 1, linea.size(), f);
    }
    std::fclose(f);
    return r;
  }();
  return formato == 0 ? tto : txt;
}

// Counts the turns the interface gets and the longest time between two of them.
class ProgresoCesiones final : public Progreso {
 public:
  void Avance(std::int64_t, std::int64_t) override {}
  void Texto(std::string_view) override {}
  void Ceder() override {
    const auto ahora = Reloj::now();
    hueco_ = std::max(hueco_, ahora - ultima_);
    ultima_ = ahora;
    ++cesiones_;
  }
  bool DetencionPedida() const override { return false; }

  void Empezar() { ultima_ = Reloj::now(); }
  void Terminar() { Ceder(), --cesiones_; }
  void Informar(benchmark::State& estado) const {
    estado.counters["cesiones"] = static_cast<double>(cesiones_);
    estado.counters["hueco_max_ms"] = std::chrono::duration<double, std::milli>(hueco_).count();
  }

 private:
  Reloj::time_point ultima_;
  Reloj::duration hueco_{};
  std::int64_t cesiones_ = 0;
};

// Times `leer` over the file of `formato`, checking it read every bet.
void Medir(benchmark::State& estado, int formato, const std::function<std::int32_t(pruebas::InteraccionFichero&, Progreso&)>& leer) {
  const std::filesystem::path& ruta = Fichero(formato);
  pruebas::InteraccionFichero interaccion(ruta.string());
  ProgresoCesiones progreso;
  for (auto _ : estado) {
    progreso = ProgresoCesiones{};
    progreso.Empezar();
    const std::int32_t leidas = leer(interaccion, progreso);
    progreso.Terminar();
    if (leidas != kApuestas) estado.SkipWithError("no se leyeron todas las apuestas");
  }
  progreso.Informar(estado);
}

void BM_ImportarFichero_16M(benchmark::State& estado) {
  auto combinacion = std::make_unique<Combinacion>();
  Medir(estado, static_cast<int>(estado.range(0)), [&](pruebas::InteraccionFichero& interaccion, Progreso& progreso) {
    ImportarFicheroApuestas(*combinacion, interaccion, progreso);
    return combinacion->apuestas.TotalImportadas;
  });
}
BENCHMARK(BM_ImportarFichero_16M)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LeerFicheroUtilidad_16M(benchmark::State& estado) {
  const int formato = static_cast<int>(estado.range(0));
  switch (estado.range(1)) {
    case 0: {
      FrmVisualizarLogica visor;
      Medir(estado, formato, [&](pruebas::InteraccionFichero& interaccion, Progreso& progreso) {
        visor.Abrir(interaccion, progreso);
        return visor.lblApuCargadas;
      });
      break;
    }
    case 1: {
      FrmOrdenarProbabilidadLogica ordenar;
      Medir(estado, formato, [&](pruebas::InteraccionFichero& interaccion, Progreso& progreso) {
        ordenar.Abrir(interaccion, progreso);
        return ordenar.lblApuCargadas;
      });
      break;
    }
    case 2: {
      auto algebra = std::make_unique<FrmAlgebraLogica>();
      Medir(estado, formato, [&](pruebas::InteraccionFichero& interaccion, Progreso& progreso) {
        algebra->Abrir(1, interaccion, progreso);
        return algebra->ficheros[0].lblApuestas;
      });
      break;
    }
    default: {
      FrmSistemasPropiosLogica sistemas;
      Medir(estado, formato, [&](pruebas::InteraccionFichero& interaccion, Progreso& progreso) {
        sistemas.Abrir(interaccion, progreso);
        return sistemas.lblApuCargadas();
      });
      break;
    }
  }
}
BENCHMARK(BM_LeerFicheroUtilidad_16M)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
