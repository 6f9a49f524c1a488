// Broken matchday text files and broken answers of the matchday service: the exact
// messages, and the team names each leaves (names read before a failure stay, the others
// keep what they had).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ficheros_rotos.h"
#include "fakes/interaccion_guionizada.h"
#include "matchday/carga_jornada.h"
#include "matchday/fichero_partidos.h"
#include "respuestas_prueba.h"

namespace tanteo {
namespace {

using pruebas::FicheroRoto;
using pruebas::Forma;

// The twelve names joined by "|", "-" for a team that kept its old name.
std::string Nombres(const NombresEquipos& equipos) {
  std::string texto;
  for (int t = 1; t <= kEquipos; ++t) texto += (t > 1 ? "|" : "") + (equipos.nombre[t] == "antes" ? "-" : equipos.nombre[t]);
  return texto;
}

// Every slot starts as "antes", so Nombres can show which teams a load wrote and which kept their
// old name.
NombresEquipos Antes() {
  NombresEquipos equipos;
  equipos.nombre.fill("antes");
  return equipos;
}

// Every name, the last one too, is followed by `fin`, so these files end with a line break unless
// a case cuts it off.
std::string Lineas(const std::vector<std::string>& nombres, const std::string& fin) {
  std::string texto;
  for (const std::string& n : nombres) texto += n + fin;
  return texto;
}

// Goes through the dialog path with the scripted file choice; the return value is not kept,
// because the messages and the names already show the outcome.
pruebas::Lectura CargarFichero(const std::filesystem::path& ruta) {
  NombresEquipos equipos = Antes();
  pruebas::InteraccionGuionizada ui;
  ui.ElegirFichero(ruta.string());
  CargarFicheroPartidos(equipos, ui);
  return {ui.Textos(), Nombres(equipos)};
}

TEST(JornadaRota, FicheroDePartidos) {
  const std::string error(kErrorFicheroPartidos);
  const std::vector<std::string> doce = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
  const std::string todos = "A|B|C|D|E|F|G|H|I|J|K|L";
  // Worked cut: twelve one-letter lines with CR LF take 36 bytes, so substr(0, 34) drops only the
  // last CR LF and "L" still counts as team 12. Each read failure (empty, eleven lines, a folder,
  // a file without permission) shows one error. Empty leading lines load as empty names, a
  // thirteenth line is ignored, and a tab or spaces are trimmed before the cut to 16 characters
  // ("Atlético de Madr").
  const std::vector<FicheroRoto> casos = {
      {"bien.txt", Lineas(doce, "\r\n"), {}, todos},
      {"vacío.txt", "", {error}, "-|-|-|-|-|-|-|-|-|-|-|-"},
      {"once.txt", Lineas({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"}, "\r\n"), {error}, "A|B|C|D|E|F|G|H|I|J|K|-"},
      {"sin-fin-de-línea.txt", Lineas(doce, "\r\n") .substr(0, 34), {}, todos},
      {"trece.txt", Lineas(doce, "\r\n") + "M\r\n", {}, todos},
      {"líneas-vacías.txt", "\r\n\r\n" + Lineas({"C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, "\r\n"), {},
       "||C|D|E|F|G|H|I|J|K|L"},
      {"lf-solos.txt", Lineas(doce, "\n"), {}, todos},
      {"cr-solos.txt", Lineas(doce, "\r"), {}, todos},
      {"cr-lf-mezclados.txt", Lineas({"A", "B", "C", "D"}, "\r") + Lineas({"E", "F", "G", "H"}, "\n") +
                                  Lineas({"I", "J", "K", "L"}, "\r\n"), {}, todos},
      {"largos.txt", "  Real Sociedad de Fútbol  \r\n\tAtlético de Madrid\r\n" + Lineas({"C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, "\r\n"),
       {}, "Real Sociedad de|Atlético de Madr|C|D|E|F|G|H|I|J|K|L"},
      {"windows-1252.txt", "C\xE1" "diz\r\nLegan\xE9s\r\n" + Lineas({"C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, "\r\n"), {},
       "Cádiz|Leganés|C|D|E|F|G|H|I|J|K|L"},
      // Found by fuzzing: bytes that are UTF-8 only across a line break are Windows-1252.
      {"utf-8-partido.txt", "i\xEF\r\n\xBB\xBFOB\r\n" + Lineas({"C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, "\r\n"), {},
       "iï|»¿OB|C|D|E|F|G|H|I|J|K|L"},
      {"bom.txt", "\xEF\xBB\xBF" + Lineas(doce, "\r\n"), {}, todos},
      {"partidos_año.txt", Lineas(doce, "\r\n"), {}, todos},
      {"partidos_a\xF1o.txt", Lineas(doce, "\r\n"), {}, todos},
      {"carpeta.txt", "", {error}, "-|-|-|-|-|-|-|-|-|-|-|-", Forma::Carpeta},
      {"sin-permiso.txt", Lineas(doce, "\r\n"), {error}, "-|-|-|-|-|-|-|-|-|-|-|-", Forma::SinPermiso},
  };
  pruebas::ComprobarFicherosRotos(casos, CargarFichero);
}

// Hands back `texto` as a successful answer whatever matchday and season are asked, so every
// failure below comes from reading the body.
class ServicioFijo final : public ServicioJornada {
 public:
  std::string texto;
  RespuestaServicio Consultar(std::string_view, std::string_view) override { return {true, texto, {}}; }
};

TEST(JornadaRota, RespuestasDelServicio) {
  using pruebas::PartidoEquipos;
  using pruebas::Respuesta;
  const std::string buena = Respuesta({PartidoEquipos(1, "A", "B"), PartidoEquipos(2, "C", "D")});
  // When the answer cannot be read as a document, kErrorJornada carries a short code in
  // parentheses followed by this advice. When one match inside it is wrong, it carries the reason
  // and no advice.
  const std::string consulte = "\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + std::string(kDireccionBoletia);
  auto error = [](const std::string& que) { return std::string(kErrorJornada) + " (" + que + ")"; };
  const std::string nada = "-|-|-|-|-|-|-|-|-|-|-|-";
  struct Caso {
    std::string nombre;
    std::string respuesta;
    std::vector<std::string> mensajes;
    std::string nombres;
  };
  // Reading stops at the first bad match. With matches 1 and 7, match 1 has already set teams 1
  // and 2 before 7 is rejected. Match m fills teams 2m-1 and 2m, so match 3 without equipo2 has
  // already stored X as team 5. An answer that cannot be parsed changes no name. The eleven-digit
  // number is reported as not valid, while -1 is read and reported as out of range.
  const std::vector<Caso> casos = {
      {"buena", buena, {}, "A|B|C|D|-|-|-|-|-|-|-|-"},
      {"vacía", "", {error("16") + consulte}, nada},
      {"cortada en un elemento", buena.substr(0, buena.find("equipo2", buena.find("num=\"2\""))), {error("11") + consulte}, nada},
      {"cortada antes del cierre", buena.substr(0, buena.rfind("</")), {error("14") + consulte}, nada},
      {"nulos", std::string(8, '\0'), {error("16") + consulte}, nada},
      {"dos elementos raíz", buena + "<quinigol/>", {error("11") + consulte}, nada},
      {"texto tras la raíz", buena + "sobra", {error("10") + consulte}, nada},
      {"número fuera de rango", Respuesta({PartidoEquipos(1, "A", "B"), PartidoEquipos(7, "X", "Y")}),
       {error("número de partido fuera de rango: 7")}, "A|B|-|-|-|-|-|-|-|-|-|-"},
      {"número enorme", Respuesta({"<partido num=\"99999999999\" equipo1=\"X\" equipo2=\"Y\"/>"}),
       {error("número de partido no válido: 99999999999")}, nada},
      {"número negativo", Respuesta({"<partido num=\"-1\" equipo1=\"X\" equipo2=\"Y\"/>"}),
       {error("número de partido fuera de rango: -1")}, nada},
      {"sin equipo2", Respuesta({"<partido num=\"3\" equipo1=\"X\"/>"}), {error("falta el atributo equipo2 del partido 3")},
       "-|-|-|-|X|-|-|-|-|-|-|-"},
      {"nombres en 1252", "<q>" + PartidoEquipos(1, "C\xE1" "diz", "Legan\xE9s") + "</q>", {},
       "Cádiz|Leganés|-|-|-|-|-|-|-|-|-|-"},
  };
  for (const Caso& caso : casos) {
    ServicioFijo servicio;
    servicio.texto = caso.respuesta;
    NombresEquipos equipos = Antes();
    pruebas::InteraccionGuionizada ui;
    // The load returns true exactly in the cases that expect no message; the good answer has two
    // matches, so it only changes teams 1 to 4.
    EXPECT_EQ(CargarPartidosJornada(servicio, "7", "2024/2025", equipos, ui), caso.mensajes.empty()) << caso.nombre;
    EXPECT_EQ(ui.Textos(), caso.mensajes) << caso.nombre;
    EXPECT_EQ(Nombres(equipos), caso.nombres) << caso.nombre;
  }
}

}  // namespace
}  // namespace tanteo
