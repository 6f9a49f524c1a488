/*
 * Splits a command's arguments into plain ones and known "--name VALUE" options. It also prints
 * report text on standard output, with each CR LF pair turned into a plain line end.
 */
#include "cli/argumentos_orden.h"

#include <algorithm>
#include <cstdio>

namespace tanteo::cli {

std::optional<ArgumentosOrden> SepararArgumentos(const std::vector<std::string_view>& argumentos,
                                                 const std::vector<std::string_view>& conocidas) {
  ArgumentosOrden separados;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string_view a = argumentos[i];
    if (!a.starts_with("--")) {
      separados.posicionales.push_back(a);
      continue;
    }
    // Fails on an unknown option, on an option that is the last argument, or on an option given
    // twice, because emplace returns false for a duplicate key. The next argument is taken as the
    // value even if it begins with "--".
    if (std::find(conocidas.begin(), conocidas.end(), a) == conocidas.end() || i + 1 >= argumentos.size() ||
        !separados.opciones.emplace(a, argumentos[i + 1]).second) {
      return std::nullopt;
    }
    ++i;
  }
  return separados;
}

bool ImprimirTexto(std::string_view texto) {
  std::string plano;
  plano.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // Only a CR that is followed by LF is dropped; a lone CR is kept.
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') continue;
    plano += texto[i];
  }
  // Empty text gains no newline, so nothing is written.
  if (!plano.empty() && plano.back() != '\n') plano += '\n';
  return std::fwrite(plano.data(), 1, plano.size(), stdout) == plano.size() && std::fflush(stdout) == 0;
}

}  // namespace tanteo::cli
