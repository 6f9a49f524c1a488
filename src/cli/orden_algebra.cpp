// tanteo-cli algebra OPERACION FICHERO1 [FICHERO2] -o SALIDA [--descendente]: two bets files
// combined as sets as the algebra screen does; the outcome lines on standard output and the
// result saved as a TTO file headed "algebra".
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/interaccion_consola.h"
#include "cli/orden.h"
#include "utilities/algebra_combinaciones.h"

namespace tanteo::cli {
namespace {

// Pairs the command-line name of an operation with the operation it selects.
struct NombreOperacion {
  std::string_view nombre;
  OperacionAlgebra operacion;
};
// One entry per accepted name; any other first argument is a usage error.
constexpr std::array<NombreOperacion, kOperacionesAlgebra> kOperaciones = {{
    {"suma", OperacionAlgebra::SumaConRepetidas},
    {"suma-sin-repetidas", OperacionAlgebra::SumaSinRepetidas},
    {"interseccion", OperacionAlgebra::Interseccion},
    {"ordenar", OperacionAlgebra::Ordenar},
    {"resta", OperacionAlgebra::Resta},
}};

// Terminal lines end in LF.
std::string SinCR(const std::string& texto) {
  std::string s;
  for (char c : texto) {
    if (c != '\r') s += c;
  }
  return s;
}

}  // namespace

int OrdenAlgebra(const std::vector<std::string_view>& argumentos) {
  std::vector<std::string_view> libres;
  std::optional<std::string_view> salida;
  bool descendente = false;
  // -o and --descendente may appear anywhere. Every other argument is kept in order: the operation
  // name first, then the file names.
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    if (argumentos[i] == "--descendente") {
      descendente = true;
    } else if (argumentos[i] == "-o") {
      // -o needs a value and may be given only once.
      if (i + 1 >= argumentos.size() || salida) return ErrorUso(kUsoAlgebra);
      salida = argumentos[++i];
    } else {
      libres.push_back(argumentos[i]);
    }
  }
  if (!salida || libres.empty()) return ErrorUso(kUsoAlgebra);
  const NombreOperacion* elegida = nullptr;
  for (const NombreOperacion& o : kOperaciones) {
    if (o.nombre == libres[0]) elegida = &o;
  }
  if (elegida == nullptr) return ErrorUso(kUsoAlgebra);
  const bool ordenar = elegida->operacion == OperacionAlgebra::Ordenar;
  // ordenar takes one file and the other operations take two; --descendente is accepted only with
  // ordenar. For example, "resta a b -o c" gives libres = {resta, a, b}, size 3.
  if (libres.size() != (ordenar ? 2u : 3u) || (descendente && !ordenar)) return ErrorUso(kUsoAlgebra);

  InteraccionConsola consola;
  ProgresoNulo progreso;
  FrmAlgebraLogica algebra;
  algebra.operacion = elegida->operacion;
  algebra.descendente = descendente;
  for (std::size_t f = 1; f < libres.size(); ++f) {
    // Files load as operands 1 and 2 in the order given, and the first one that fails ends the
    // command.
    if (!algebra.Cargar(static_cast<int>(f), std::string(libres[f]), consola, progreso)) return kError;
  }
  const auto cuenta = algebra.Operar(consola);
  // The results text is printed even when the operation failed, with its CR characters removed.
  std::fputs(SinCR(algebra.txtVentanaResultados).c_str(), stdout);
  if (!cuenta) return kError;
  return algebra.Guardar(std::string(*salida), consola, progreso) ? kExito : kError;
}

}  // namespace tanteo::cli
