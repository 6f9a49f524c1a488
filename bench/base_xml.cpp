// The XML base file of a combination with every block of its block filters in use:
// composing and saving it, and opening it again. A base file is small; these cases are here
// so that nothing in either path grows faster than the file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/comandos.h"
#include "formats/abrir_base_xml.h"
#include "formats/base_xml.h"
#include "matchday/servicios_sin_ventana.h"

namespace {

using namespace tanteo;

// Interaction with no window: messages are dropped, every question is answered yes, and every open
// or save dialog comes back cancelled, so the commands never wait on a person.
class Silencio final : public Interaccion {
 public:
  void Mensaje(Icono, std::string_view) override {}
  bool Pregunta(std::string_view) override { return true; }
  std::optional<std::string> AbrirFichero(const DialogoFichero&) override { return std::nullopt; }
  std::optional<std::string> GuardarFichero(const DialogoFichero&) override { return std::nullopt; }
};

// Fixed platform: the program folder is the system's temporary folder, opening an editor or an
// address reports failure, and the clock and seed are constant, so every run composes the same
// file.
class PlataformaFija final : public Plataforma {
 public:
  std::filesystem::path CarpetaPrograma() override { return std::filesystem::temp_directory_path(); }
  bool AbrirEnEditor(const std::filesystem::path&) override { return false; }
  bool AbrirDireccion(std::string_view) override { return false; }
  FechaHora Ahora() override { return {2026, 12, 12, 12, 0, 0}; }
  std::uint64_t SemillaReloj() override { return 1; }
};

// Shared setup: it selects every result of the base, recounts, and puts every block of the block
// filters in use, so both cases handle a full file.
struct Entorno {
  Entorno() {
    comandos.Arrancar();
    c.base.SeleccionarTodo();
    c.Recontar();
    for (int k = 1; k <= kBloquesFiltro; ++k) {
      ColumnaBaseResultados& cb = c.filtros.cbResultados.CB(k);
      // Cell m of CB k holds result (7k + 3m) mod 16 + 1; for example k = 1, m = 1 gives result
      // 11. Every hit count is accepted.
      for (int m = 1; m <= kPartidos; ++m) cb.pronostico[m] = std::string(NombreResultado((7 * k + 3 * m) % 16 + 1));
      cb.aciertos.fill(1);
    }
    for (int t = 1; t <= kEquipos; ++t) {
      // Each percentage is 12.5 + team + sign; team 1, sign 0 gives 13.5.
      for (int s = 0; s < kSignos; ++s) c.filtros.probabilidad.Porcentajes(t, s) = 12.5 + t + s;
    }
  }
  Combinacion c;
  Silencio ui;
  PlataformaFija plataforma;
  ServiciosSinVentana servicios;
  // Declared after the objects it takes by reference, so they are built first. Moving it above
  // them would hand it objects not yet constructed.
  ComandosPrincipal comandos{c, ui, plataforma, servicios};
  // Both cases use this one name, so each writes over the other's file.
  std::filesystem::path ruta = std::filesystem::temp_directory_path() / "tanteo_bench_base.xml";
};

void BM_ComponerYGuardarBaseXML(benchmark::State& estado) {
  Entorno e;
  for (auto _ : estado) {
    // Each iteration composes the file and writes it whole again.
    if (!EscribirBaseXML(e.comandos, e.ruta)) estado.SkipWithError("no se pudo guardar");
  }
  // The size of the file from the last write.
  estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(e.ruta));
}
BENCHMARK(BM_ComponerYGuardarBaseXML)->Unit(benchmark::kMicrosecond);

void BM_AbrirBaseXML(benchmark::State& estado) {
  Entorno e;
  // Written once before the loop, so only the opening is timed.
  EscribirBaseXML(e.comandos, e.ruta);
  for (auto _ : estado) {
    const BaseAbierta abierta = CargarBaseXML(e.comandos, e.ruta.string());
    if (!abierta.ErroresCargaBase.empty()) estado.SkipWithError("errores al abrir");
  }
}
BENCHMARK(BM_AbrirBaseXML)->Unit(benchmark::kMicrosecond);

}  // namespace
