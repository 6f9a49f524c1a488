#include "matchday/fichero_partidos.h"

#include <string>
#include <vector>

#include "engine/texto_blancos.h"
#include "formats/lector_fichero.h"
#include "formats/windows_1252.h"

namespace tanteo {
namespace {

// The first `letras` characters of a UTF-8 text (continuation bytes do not count).
std::string_view PrimerasLetras(std::string_view utf8, int letras) {
  int vistas = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
    if (vistas == letras) return utf8.substr(0, i);
    ++vistas;
  }
  return utf8;
}

}  // namespace

bool CargarFicheroPartidos(DestinoEquipos& destino, Interaccion& interaccion) {
  DialogoFichero dialogo;
  dialogo.titulo = "Cargar partidos";
  dialogo.filtro = "Fichero de partidos (*.TXT)|*.TXT|Fichero de partidos (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|";
  const auto fichero = interaccion.AbrirFichero(dialogo);
  if (!fichero) return false;
  return LeerFicheroPartidos(*fichero, destino, interaccion);
}

bool LeerFicheroPartidos(const std::filesystem::path& fichero, DestinoEquipos& destino, Interaccion& interaccion) {
  // CR LF, a lone LF or a lone CR end a line: files from any system give their names.
  LectorFichero entrada(fichero);
  LectorLineas lector(entrada, true);
  std::vector<std::string> lineas;
  // The lines read, to tell the file's encoding; kept apart so that no character of the
  // test spans two names.
  std::string bytes;
  for (std::string linea; static_cast<int>(lineas.size()) < kEquipos && lector.Siguiente(linea);) {
    bytes += linea + '\n';
    lineas.push_back(std::move(linea));
  }
  if (!lineas.empty() && lineas.front().starts_with("\xEF\xBB\xBF")) lineas.front().erase(0, 3);
  const bool utf8 = EsUtf8Valido(bytes);
  for (std::size_t i = 0; i < lineas.size(); ++i) {
    const std::string texto = utf8 ? lineas[i] : Windows1252AUtf8(lineas[i]);
    destino.PonerEquipo(static_cast<int>(i) + 1, PrimerasLetras(Recortar(texto, kEspaciosYTabuladores), kLetrasNombreEquipo));
  }
  if (static_cast<int>(lineas.size()) < kEquipos || !entrada.Error().empty()) {
    interaccion.Error(kErrorFicheroPartidos);
    return false;
  }
  return true;
}

}  // namespace tanteo
