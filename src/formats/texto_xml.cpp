/*
 * Escapes text for XML, composes an XML document as a string, and reads list, whole and real
 * attribute values. ComposicionXML collects everything in texto_. Abrir, Vacio and Envolver all go
 * through Etiqueta, which escapes each attribute value inside single quotes and ends the line with
 * CR LF. Callers pair each Abrir with its own Cerrar. The readers never throw: they put the reason
 * in `fallo` and return an empty optional.
 */
#include "formats/texto_xml.h"

#include <charconv>
#include <cmath>

#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"

namespace tanteo {

std::string EscaparTextoXML(std::string_view texto) {
  std::string escapado;
  escapado.reserve(texto.size());
  for (const char c : texto) {
    switch (c) {
      // One pass over the input, so the "&" of a reference written here is never escaped a second
      // time.
      case '&': escapado += "&#38;"; break;
      case '<': escapado += "&#60;"; break;
      case '>': escapado += "&#62;"; break;
      case '\'': escapado += "&#39;"; break;
      case '"': escapado += "&#34;"; break;
      default: escapado += c;
    }
  }
  return escapado;
}

// `final` closes the tag (">" or " />"). Single quotes are safe as delimiters because a quote
// inside a value is already written as "&#39;".
void ComposicionXML::Etiqueta(std::string_view nombre, AtributosXML atributos, std::string_view final) {
  texto_ += '<';
  texto_ += nombre;
  for (const auto& [clave, valor] : atributos) {
    texto_ += ' ';
    texto_ += clave;
    texto_ += "='";
    texto_ += EscaparTextoXML(valor);
    texto_ += '\'';
  }
  texto_ += final;
  texto_ += "\r\n";
}

void ComposicionXML::Abrir(std::string_view nombre, AtributosXML atributos) { Etiqueta(nombre, atributos, ">"); }

void ComposicionXML::Cerrar(std::string_view nombre) {
  texto_ += "</";
  texto_ += nombre;
  texto_ += ">\r\n";
}

void ComposicionXML::Vacio(std::string_view nombre, AtributosXML atributos) { Etiqueta(nombre, atributos, " />"); }

void ComposicionXML::Envolver(std::string_view nombre, AtributosXML atributos, std::string_view contenido) {
  // Empty content gives the self-closed "<n a='v' />" instead of an open and close pair with
  // nothing between them.
  if (contenido.empty()) {
    Vacio(nombre, atributos);
    return;
  }
  Abrir(nombre, atributos);
  // The content is not escaped. It should be composed lines that already end in CR LF, so that the
  // closing tag starts its own line.
  texto_ += contenido;
  Cerrar(nombre);
}

// TextoReal may use a comma as the decimal mark, for example "12,5" becomes "12.5".
std::string PorcentajeXML(double valor) {
  std::string texto = TextoReal(valor);
  for (char& c : texto) {
    if (c == ',') c = '.';
  }
  return texto;
}

std::vector<std::string_view> ItemsLista(std::string_view lista) {
  std::vector<std::string_view> items;
  for (std::size_t inicio = 0;;) {
    const std::size_t coma = lista.find(',', inicio);
    // Empty items are kept: "1,,3," gives "1", "", "3" and "". Empty input gives one empty item.
    // The items view `lista`, so it must outlive them.
    items.push_back(lista.substr(inicio, coma == std::string_view::npos ? std::string_view::npos : coma - inicio));
    if (coma == std::string_view::npos) return items;
    inicio = coma + 1;
  }
}

std::optional<std::int64_t> EnteroEnRango(std::string_view texto, std::int64_t minimo, std::int64_t maximo,
                                          std::string& fallo) {
  texto = Recortar(texto, kBlancosXml);
  if (texto.empty()) {
    fallo = kFaltaValor;
    return std::nullopt;
  }
  // from_chars does not accept a leading "+", so it is dropped: "+5" reads as 5.
  if (texto.front() == '+') texto.remove_prefix(1);
  std::int64_t valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  // A number too large for int64 is reported as out of range, not as non-numeric.
  if (error == std::errc::result_out_of_range) {
    fallo = kFueraDeRango;
    return std::nullopt;
  }
  // Trailing characters such as "12a" or "1.5" make the whole value non-numeric.
  if (error != std::errc{} || fin != texto.data() + texto.size()) {
    fallo = kNoNumerico;
    return std::nullopt;
  }
  // Both bounds are inclusive.
  if (valor < minimo || valor > maximo) {
    fallo = kFueraDeRango;
    return std::nullopt;
  }
  return valor;
}

std::optional<double> RealXML(std::string_view texto, bool punto, std::string& fallo) {
  if (EnBlanco(texto, kBlancosXml)) {
    fallo = kFaltaValor;
    return std::nullopt;
  }
  // LeerReal is given a comma as the decimal mark. With `punto`, "3.25" is read as "3,25". Without
  // it, the text passes unchanged.
  std::string comoComa(texto);
  if (punto) {
    for (char& c : comoComa) {
      if (c == '.') c = ',';
    }
  }
  const auto valor = LeerReal(comoComa);
  // NaN and infinities are rejected as non-numeric.
  if (!valor || !std::isfinite(*valor)) {
    fallo = kNoNumerico;
    return std::nullopt;
  }
  return valor;
}

}  // namespace tanteo
