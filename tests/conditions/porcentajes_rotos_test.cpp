// Broken percentages files through "Cargar Porcentajes": the exact messages, and how many
// teams took the file's values (the rest must keep theirs, and every box read must read back
// as a number).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/porcentajes_fichero.h"
#include "engine/texto_numeros.h"
#include "fakes/ficheros_rotos.h"
#include "fakes/interaccion_guionizada.h"

namespace tanteo {
namespace {

using pruebas::FicheroRoto;
using pruebas::Forma;

// Filler written into every box before loading, so any box that still holds it was not written by
// the load.
constexpr const char* kAntes = "antes";

// The teams read, when they are teams 1..k and the others kept their boxes.
std::string Leidos(const BloquePorcentajes& bloque) {
  // k counts the leading teams whose first box changed; teams after k must keep the filler in all
  // four boxes, so a load that skips a team and writes a later one is reported.
  int k = 0;
  while (k < kEquipos && bloque(k + 1, 0) != kAntes) ++k;
  for (int t = k + 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      if (bloque(t, s) != kAntes) return "el equipo " + std::to_string(t) + " cambió fuera de orden";
    }
  }
  // Every box of the teams read must parse with LeerReal. This is what catches a value displayed
  // in a form that cannot be read back, such as the exponent case below.
  for (int t = 1; t <= k; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      if (!LeerReal(bloque(t, s))) return "la caja " + bloque(t, s) + " no se lee como número";
    }
  }
  // The summary a case expects, for example "12 leídos, el 1: 40 35,5 20 4,5", or just "0 leídos"
  // when no team changed.
  return std::to_string(k) + " leídos" + (k > 0 ? ", el 1: " + bloque(1, 0) + " " + bloque(1, 1) + " " + bloque(1, 2) + " " + bloque(1, 3) : "");
}

pruebas::Lectura Cargar(const std::filesystem::path& ruta) {
  // Every box starts as the filler, so Leidos can tell written boxes from untouched ones.
  BloquePorcentajes bloque;
  for (auto& equipo : bloque.texto) equipo.fill(kAntes);
  pruebas::InteraccionGuionizada ui;
  // The scripted interaction answers the file chooser with this path, and CargarPorcentajes then
  // reads that file.
  ui.ElegirFichero(ruta.string());
  CargarPorcentajes(bloque, ui);
  // Returns the messages the load showed together with the summary, which is the pair each
  // FicheroRoto case is compared against.
  return {ui.Textos(), Leidos(bloque)};
}

std::string Lineas(const std::string& linea, int n, const std::string& fin = "\r\n") {
  std::string texto;
  // Repeats the line n times, each with its terminator: CRLF by default, or a lone CR or LF for
  // the line-ending cases.
  for (int i = 0; i < n; ++i) texto += linea + fin;
  return texto;
}

TEST(PorcentajesRotos, CadaFicheroDaSuMensajeYDejaLosEquiposSinLeer) {
  // Every failing file shows this one message, so the cases tell failures apart only by how many
  // teams were read before it.
  const std::string error(kErrorCargarPorcentajes);
  const std::string bien = Lineas("40 35,5 20 4,5", kEquipos);
  const std::string doce = "12 leídos, el 1: 40 35,5 20 4,5";
  // A case lists the file name, its content, the expected messages, the summary and optionally a
  // Forma. A partly bad file keeps the teams read before the bad line: eleven lines read 11, and a
  // three-value fifth line stops at 4. An oversized first value is shown as 100 without a message.
  // First values adding past 100 bring the modified-percentages notice naming team 1 and leave 60
  // 0 0 0.
  const std::vector<FicheroRoto> casos = {
      {"bien.txt", bien, {}, doce},
      {"vacío.txt", "", {error}, "0 leídos"},
      {"once-líneas.txt", Lineas("40 35,5 20 4,5", 11), {error}, "11 leídos, el 1: 40 35,5 20 4,5"},
      {"sin-fin-de-línea.txt", bien.substr(0, bien.size() - 2), {}, doce},
      {"tres-valores.txt", Lineas("40 35,5 20 4,5", 4) + "10 20 30\r\n" + Lineas("1 2 3 4", 7), {error}, "4 leídos, el 1: 40 35,5 20 4,5"},
      {"línea-vacía.txt", Lineas("40 35,5 20 4,5", 2) + "\r\n" + Lineas("1 2 3 4", 9), {error}, "2 leídos, el 1: 40 35,5 20 4,5"},
      {"palabra.txt", "40 treinta 20 4,5\r\n" + Lineas("1 2 3 4", 11), {error}, "0 leídos"},
      {"eñe-en-1252.txt", "40 35\xF1 20 4,5\r\n" + Lineas("1 2 3 4", 11), {error}, "0 leídos"},
      {"nulos.txt", std::string(12, '\0') + "\r\n" + Lineas("1 2 3 4", 11), {error}, "0 leídos"},
      {"cr-solos.txt", Lineas("40 35,5 20 4,5", kEquipos, "\r"), {}, doce},
      {"lf-solos.txt", Lineas("40 35,5 20 4,5", kEquipos, "\n"), {}, doce},
      {"cr-lf-mezclados.txt", Lineas("40 35,5 20 4,5", 4, "\r") + Lineas("40 35,5 20 4,5", 4, "\n") + Lineas("40 35,5 20 4,5", 4), {}, doce},
      {"enorme.txt", "99999999999999999999999 0 0 0\r\n" + Lineas("1 2 3 4", 11), {}, "12 leídos, el 1: 100 0 0 0"},
      // Found by fuzzing: a tiny value is shown in exponent form, which must read back.
      {"exponente.txt", "25 ,000000000000000017405544 74 0\r\n" + Lineas("1 2 3 4", 11), {},
       "12 leídos, el 1: 25 1,7405544E-17 74 0"},
      {"sumas.txt", "60 50 10 0\r\n" + Lineas("1 2 3 4", 11), {std::string(kAvisoPorcentajesModificados) + "1 "},
       "12 leídos, el 1: 60 0 0 0"},
      {"porcentajes_año.txt", bien, {}, doce},
      {"porcentajes_a\xF1o.txt", bien, {}, doce},
      {"carpeta.txt", "", {error}, "0 leídos", Forma::Carpeta},
      {"sin-permiso.txt", bien, {error}, "0 leídos", Forma::SinPermiso},
  };
  // Each case is written out according to its Forma and loaded through Cargar.
  pruebas::ComprobarFicherosRotos(casos, Cargar);
}

}  // namespace
}  // namespace tanteo
