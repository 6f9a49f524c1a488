// The arguments of a command: its plain arguments and its "--name VALUE" options.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tanteo::cli {

struct ArgumentosOrden {
  std::vector<std::string_view> posicionales;
  std::map<std::string_view, std::string_view, std::less<>> opciones;

  std::optional<std::string_view> Opcion(std::string_view nombre) const {
    const auto it = opciones.find(nombre);
    return it == opciones.end() ? std::nullopt : std::optional<std::string_view>(it->second);
  }
};

// Every argument that begins "--" must be one of `conocidas`, given once and followed by its
// value; nothing when that fails.
std::optional<ArgumentosOrden> SepararArgumentos(const std::vector<std::string_view>& argumentos,
                                                 const std::vector<std::string_view>& conocidas);

// A report text with CR LF line ends, on standard output with plain line ends; false when
// the output failed.
bool ImprimirTexto(std::string_view texto);

}  // namespace tanteo::cli
