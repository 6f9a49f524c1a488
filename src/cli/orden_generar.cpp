// tanteo-cli generar PORCENTAJES N -o SALIDA [--semilla S]: N bets drawn from a percentages
// file as the generator screen draws them (seeded from the clock unless told), the
// generated table on standard output (twelve lines, signs 0, 1, 2, M) and the bets saved as
// a TTO file.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/interaccion_consola.h"
#include "cli/orden.h"
#include "conditions/porcentajes_fichero.h"
#include "engine/texto_numeros.h"
#include "utilities/generador_apuestas.h"

namespace tanteo::cli {
namespace {

// The clock, or the seed given, for the one generation of the command.
class PlataformaSemilla final : public Plataforma {
 public:
  explicit PlataformaSemilla(std::optional<std::uint64_t> semilla) : semilla_(semilla) {}
  std::filesystem::path CarpetaPrograma() override { return CarpetaProgramaXDG(); }
  bool AbrirEnEditor(const std::filesystem::path&) override { return false; }
  bool AbrirDireccion(std::string_view) override { return false; }
  FechaHora Ahora() override { return AhoraLocal(); }
  std::uint64_t SemillaReloj() override { return semilla_ ? *semilla_ : SemillaDelReloj(); }

 private:
  std::optional<std::uint64_t> semilla_;
};

}  // namespace

int OrdenGenerar(const std::vector<std::string_view>& argumentos) {
  std::vector<std::string_view> libres;
  std::optional<std::string_view> salida;
  std::optional<std::uint64_t> semilla;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    if ((argumentos[i] == "-o" || argumentos[i] == "--semilla") && i + 1 < argumentos.size()) {
      if (argumentos[i] == "-o") {
        salida = argumentos[++i];
      } else {
        const auto valor = LeerEntero(argumentos[++i]);
        if (!valor || *valor < 0) return ErrorUso(kUsoGenerar);
        semilla = static_cast<std::uint64_t>(*valor);
      }
    } else {
      libres.push_back(argumentos[i]);
    }
  }
  if (!salida || libres.size() != 2) return ErrorUso(kUsoGenerar);
  InteraccionConsola consola;
  ProgresoNulo progreso;
  FrmGeneradorAleatoriasLogica generador;
  if (!LeerFicheroPorcentajes(std::string(libres[0]), generador.bloque, consola)) return kError;
  generador.txtApuestas = std::string(libres[1]);
  PlataformaSemilla plataforma(semilla);
  GeneradorAleatorio azar;
  if (!generador.Generar(azar, plataforma, consola, progreso)) return kError;
  std::string tabla;
  for (const auto& equipo : generador.lblPorcentajes) {
    for (int s = 0; s < kSignos; ++s) tabla += equipo[s] + (s + 1 < kSignos ? " " : "\n");
  }
  std::fputs(tabla.c_str(), stdout);
  return generador.Guardar(std::string(*salida), consola, progreso) ? kExito : kError;
}

}  // namespace tanteo::cli
