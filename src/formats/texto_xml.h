// The text pieces of the XML base file: escaping, the one-element-per-line composer, the
// number lists and the tolerant reading of attribute values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/texto_blancos.h"

namespace tanteo {

// "&" → "&#38;" (first), then "<", ">", "'" and the double quote as "&#60;", "&#62;", "&#39;", "&#34;".
std::string EscaparTextoXML(std::string_view texto);

using AtributosXML = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Composes the document one element per line, CR LF after each, values in single quotes.
class ComposicionXML {
 public:
  // "<nombre a='v'>" / "</nombre>" / "<nombre a='v' />".
  void Abrir(std::string_view nombre, AtributosXML atributos = {});
  void Cerrar(std::string_view nombre);
  void Vacio(std::string_view nombre, AtributosXML atributos = {});
  // `contenido` (already composed lines) inside the element, or the element closed in its own
  // tag when there is none.
  void Envolver(std::string_view nombre, AtributosXML atributos, std::string_view contenido);

  const std::string& Texto() const { return texto_; }

 private:
  void Etiqueta(std::string_view nombre, AtributosXML atributos, std::string_view final);
  std::string texto_;
};

// Whole numbers ascending joined by ",", "" when there are none: the i for which marcas[i]
// is not 0, from `desde`.
template <typename Marcas>
std::string ListaMarcadas(const Marcas& marcas, int desde, int hasta) {
  std::string lista;
  for (int i = desde; i <= hasta; ++i) {
    if (marcas[i] == 0) continue;
    if (!lista.empty()) lista += ',';
    lista += std::to_string(i);
  }
  return lista;
}

// A percentage as the file writes it: its shortest text with "." for the decimal mark.
std::string PorcentajeXML(double valor);

// The items of a list attribute, split at ",".
std::vector<std::string_view> ItemsLista(std::string_view lista);

// Why a value was not applied; the load reports the last one of each element.
inline constexpr std::string_view kFaltaValor = "Falta el valor";
inline constexpr std::string_view kNoNumerico = "El valor no es numérico";
inline constexpr std::string_view kFueraDeRango = "El valor está fuera de rango";

// A whole number within [minimo, maximo] (surrounding blanks allowed); otherwise `fallo`
// receives the reason and the result is empty.
std::optional<std::int64_t> EnteroEnRango(std::string_view texto, std::int64_t minimo, std::int64_t maximo,
                                          std::string& fallo);
// A real with "," (or, with `punto`, ".") as the decimal mark.
std::optional<double> RealXML(std::string_view texto, bool punto, std::string& fallo);

}  // namespace tanteo
