// TXT bets file, read through the entry every screen uses (the reader chosen by extension).
// The bets read must be the bet lines of the file, each result 1..16, and a failed reading
// keeps nothing.
#include <string>
#include <vector>

#include "fuzz/apuestas_fuzz.h"

using namespace tanteo;
using fuzz::Exigir;

namespace {

// The lines as the reader must cut them: CR LF and a lone CR end a line, a lone LF stays.
std::vector<std::string> Lineas(std::string_view bytes) {
  std::vector<std::string> lineas;
  while (!bytes.empty()) {
    const std::size_t cr = bytes.find('\r');
    lineas.emplace_back(bytes.substr(0, cr));
    if (cr == std::string_view::npos) break;
    bytes.remove_prefix(cr + 1);
    if (!bytes.empty() && bytes.front() == '\n') bytes.remove_prefix(1);
  }
  return lineas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  TablaApuestas destino;
  const ResultadoLectura r = fuzz::LeerBytesComoFichero("apuestas.txt", datos, n, destino);
  Exigir(r.ok, "un fichero legible se lee");

  std::vector<Apuesta> esperadas;
  bool desconocidos = false;
  bool separada = false;
  const std::vector<std::string> lineas = Lineas({reinterpret_cast<const char*>(datos), n});
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    if (i == 0) separada = TieneSeparadores(lineas[i]);
    const LineaDecodificada d = DecodificarApuesta(lineas[i], separada);
    if (!d.tieneApuesta) continue;
    desconocidos |= d.desconocidos > 0;
    esperadas.push_back(d.apuesta);
  }
  Exigir(fuzz::ApuestasLeidas(r, destino) == esperadas, "una apuesta por línea de apuesta, la de su línea");
  Exigir(r.caracteresDesconocidos == desconocidos, "aviso de caracteres desconocidos");
  return 0;
}
