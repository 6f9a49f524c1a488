// TTO bets file, read through the entry every screen uses. What must hold:
//  - the bets read are those of the records split at their commas, as the plain reading
//    of the format gives them, each result 1..16, never more than 16,777,216;
//  - a failed reading keeps nothing;
//  - bets that read back are written again and read the same, and writing those again
//    gives the same bytes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/texto_numeros.h"
#include "formats/encriptar_texto.h"
#include "formats/fichero_tto.h"
#include "fuzz/apuestas_fuzz.h"

using namespace tanteo;
using fuzz::Exigir;

namespace {

// The bets of the file as the format describes them, record by record; nothing when the
// reading must fail.
std::optional<std::vector<Apuesta>> LecturaLlana(std::string_view bytes, bool& limite) {
  auto registro = [&](std::string& texto) {
    if (bytes.size() < 2) return false;
    const std::size_t n = static_cast<std::uint8_t>(bytes[0]) | static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[1])) << 8;
    if (bytes.size() < 2 + n) return false;
    texto = EncriptarTexto(bytes.substr(2, n), kClaveTTO);
    bytes.remove_prefix(2 + n);
    return true;
  };
  std::string texto;
  if (!registro(texto) || !registro(texto)) return std::nullopt;
  const auto cuenta = LeerEntero(texto);
  if (!cuenta || *cuenta < 0) return std::nullopt;
  limite = *cuenta > kEspacioApuestas;
  std::vector<Apuesta> apuestas;
  for (std::int64_t i = 0; i < std::min<std::int64_t>(*cuenta, kEspacioApuestas); ++i) {
    if (!registro(texto)) return std::nullopt;
    const auto a = fuzz::ApuestaPorComas(texto);
    if (!a) return std::nullopt;
    apuestas.push_back(*a);
  }
  return apuestas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  TablaApuestas destino;
  const ResultadoLectura r = fuzz::LeerBytesComoFichero("apuestas.TTO", datos, n, destino);

  bool limite = false;
  const auto llana = LecturaLlana({reinterpret_cast<const char*>(datos), n}, limite);
  Exigir(r.limiteSuperado == limite, "aviso de más de 16.777.216 apuestas");
  Exigir(r.ok == llana.has_value(), "la lectura falla cuando el formato lo dice");
  if (!r.ok) {
    Exigir(r.apuestas == 0 && destino.Vacia() && !r.descripcion.empty(), "una lectura fallida no deja nada");
    return 0;
  }
  const std::vector<Apuesta> leidas = fuzz::ApuestasLeidas(r, destino);
  Exigir(leidas == *llana, "las apuestas de los registros partidos por las comas");

  const auto primera = fuzz::Carpeta() / "primera.tto";
  const auto segunda = fuzz::Carpeta() / "segunda.tto";
  Exigir(EscribirFicheroTTO(primera, "4-4-2-1-16-3", destino, r.apuestas, nullptr).ok, "se escribe lo leído");
  TablaApuestas releidas;
  const ResultadoLectura r2 = LeerFicheroTTO(primera, releidas);
  Exigir(r2.ok && fuzz::ApuestasLeidas(r2, releidas) == leidas, "lo escrito se lee igual");
  Exigir(EscribirFicheroTTO(segunda, "4-4-2-1-16-3", releidas, r2.apuestas, nullptr).ok, "se escribe lo releído");
  Exigir(fuzz::LeerBytes(primera) == fuzz::LeerBytes(segunda), "escrito otra vez, los mismos bytes");
  return 0;
}
