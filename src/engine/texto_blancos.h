// Blanks around a text. A box's text is blank when it holds only spaces; lines read from
// files also lose tabs, and the values of the XML base file any white space.
#pragma once

#include <string_view>

namespace tanteo {

inline constexpr std::string_view kEspacios = " ";
inline constexpr std::string_view kEspaciosYTabuladores = " \t";
inline constexpr std::string_view kBlancosXml = " \t\r\n";

inline std::string_view Recortar(std::string_view texto, std::string_view blancos = kEspacios) {
  const auto inicio = texto.find_first_not_of(blancos);
  if (inicio == std::string_view::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(blancos) - inicio + 1);
}

inline bool EnBlanco(std::string_view texto, std::string_view blancos = kEspacios) {
  return texto.find_first_not_of(blancos) == std::string_view::npos;
}

}  // namespace tanteo
