// Matchday text file, read as "Cargar partidos" reads it. What must hold: team names go to
// teams 1..12 in order, each valid UTF-8, not starting with a blank and at most 16
// characters long; fewer than twelve lines show exactly the error.
#include <string>
#include <vector>

#include "formats/windows_1252.h"
#include "fuzz/ayudas_fuzz.h"
#include "matchday/fichero_partidos.h"

using namespace tanteo;
using fuzz::Exigir;

namespace {

struct EquiposRegistrados final : DestinoEquipos {
  std::vector<std::pair<int, std::string>> puestos;
  void PonerEquipo(int equipo, std::string_view nombre) override { puestos.emplace_back(equipo, nombre); }
};

int Caracteres(std::string_view utf8) {
  int n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const auto ruta = fuzz::Fichero("partidos.txt", datos, n);
  EquiposRegistrados equipos;
  fuzz::InteraccionRegistrada ui;
  const bool ok = LeerFicheroPartidos(ruta, equipos, ui);

  Exigir(equipos.puestos.size() <= kEquipos, "como mucho doce nombres");
  for (std::size_t i = 0; i < equipos.puestos.size(); ++i) {
    const auto& [equipo, nombre] = equipos.puestos[i];
    Exigir(equipo == static_cast<int>(i) + 1, "los equipos en orden");
    Exigir(EsUtf8Valido(nombre), "nombre en UTF-8");
    Exigir(Caracteres(nombre) <= kLetrasNombreEquipo, "nombre de 16 caracteres como mucho");
    // Trimmed before it is cut, so only its start is sure to be no blank.
    Exigir(nombre.empty() || (nombre.front() != ' ' && nombre.front() != '\t'), "nombre sin blancos al principio");
  }
  if (ok) {
    Exigir(equipos.puestos.size() == kEquipos && ui.mensajes.empty(), "un fichero bueno da los doce nombres");
  } else {
    Exigir(ui.mensajes.size() == 1 && ui.mensajes[0].icono == Icono::Error && ui.mensajes[0].texto == kErrorFicheroPartidos,
           "el error de la lectura, solo");
  }
  return 0;
}
