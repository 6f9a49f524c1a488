// Helpers of the utility tests: bets files written from compact bets, and a TTO file read
// back as its header, its count record and its bets.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "formats/ayudas_ficheros.h"
#include "formats/encriptar_texto.h"
#include "formats/fichero_tto.h"

namespace tanteo::pruebas {

// A TXT bets file of these lines, each ended by CR LF.
inline std::filesystem::path FicheroTexto(const std::filesystem::path& ruta, const std::vector<std::string>& lineas) {
  std::string bytes;
  for (const auto& l : lineas) bytes += l + "\r\n";
  EscribirBytes(ruta, bytes);
  return ruta;
}

// The first two plain records of a TTO file.
inline std::vector<std::string> RegistrosCabecera(const std::filesystem::path& ruta) {
  const std::string bytes = LeerBytes(ruta);
  std::vector<std::string> registros;
  std::size_t p = 0;
  while (registros.size() < 2 && p + 2 <= bytes.size()) {
    const std::size_t n = static_cast<unsigned char>(bytes[p]) | static_cast<unsigned char>(bytes[p + 1]) << 8;
    registros.push_back(EncriptarTexto(bytes.substr(p + 2, n), kClaveTTO));
    p += 2 + n;
  }
  return registros;
}

// The bets of a TTO file, compact, in file order.
inline std::vector<std::string> ApuestasTTO(const std::filesystem::path& ruta) {
  TablaApuestas t;
  const ResultadoLectura r = LeerFicheroTTO(ruta, t);
  return r.ok ? Compactas(t, r.apuestas) : std::vector<std::string>{"<no se pudo leer>"};
}

}  // namespace tanteo::pruebas
