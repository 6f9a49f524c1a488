/*
 * Reads and writes the two-line configuration file. LeerConfiguracion accepts a regular file only
 * when each of its first two lines holds an '=', and it splits each line at that sign.
 * TextoConfiguracion writes the JORNADA and TEMPORADA pair with CR LF endings.
 * JornadaDeConfiguracion turns a matchday value into plain integer text.
 */
#include "engine/configuracion.h"

#include <cstdint>
#include <fstream>

#include "engine/texto_numeros.h"

namespace tanteo {

namespace {

// A text line as the program reads it: CR LF, a lone CR or a lone LF end it.
bool LeerLinea(std::istream& entrada, std::string& linea) {
  linea.clear();
  char c;
  bool alguno = false;
  while (entrada.get(c)) {
    alguno = true;
    if (c == '\n') return true;
    if (c == '\r') {
      // A CR followed by LF is taken as one ending, so "A\r\nB" gives "A" and then "B", with no
      // empty line between them.
      if (entrada.peek() == '\n') entrada.get();
      return true;
    }
    linea.push_back(c);
  }
  // A last line without an ending still counts when any character was read; only an exhausted
  // stream gives false.
  return alguno;
}

std::optional<LineaConfiguracion> Partir(const std::string& linea) {
  const auto igual = linea.find('=');
  if (igual == std::string::npos) return std::nullopt;
  // The split is at the first '=', so "A=B=C" gives the key "A" and the value "B=C".
  return LineaConfiguracion{linea.substr(0, igual), linea.substr(igual + 1)};
}

}  // namespace

LecturaConfiguracion LeerConfiguracion(const std::filesystem::path& fichero) {
  LecturaConfiguracion lectura;
  std::error_code ec;
  lectura.existe = std::filesystem::is_regular_file(fichero, ec);
  if (!lectura.existe) return lectura;
  std::ifstream entrada(fichero, std::ios::binary);
  std::string linea1, linea2;
  // With fewer than two lines, `existe` stays true and `legible` stays false.
  if (!entrada || !LeerLinea(entrada, linea1) || !LeerLinea(entrada, linea2)) return lectura;
  const auto primera = Partir(linea1);
  const auto segunda = Partir(linea2);
  if (!primera || !segunda) return lectura;
  lectura.legible = true;
  lectura.primera = *primera;
  lectura.segunda = *segunda;
  return lectura;
}

std::string TextoConfiguracion(std::string_view jornada, std::string_view temporada) {
  return "JORNADA=" + std::string(jornada) + "\r\nTEMPORADA=" + std::string(temporada) + "\r\n";
}

std::optional<std::string> JornadaDeConfiguracion(std::string_view valor) {
  const auto entero = LeerEntero16(valor);
  if (!entero) return std::nullopt;
  // The text is rebuilt from the parsed integer rather than kept as written.
  return std::to_string(*entero);
}

}  // namespace tanteo
