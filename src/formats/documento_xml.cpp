#include "formats/documento_xml.h"

namespace tanteo {
namespace {

pugi::xml_parse_result Rechazo(pugi::xml_document& documento, pugi::xml_parse_status estado) {
  documento.reset();
  pugi::xml_parse_result resultado;
  resultado.status = estado;
  return resultado;
}

}  // namespace

pugi::xml_parse_result CargarDocumentoXML(pugi::xml_document& documento, std::string_view texto) {
  pugi::xml_parse_result resultado = documento.load_buffer(texto.data(), texto.size());
  if (!resultado) return resultado;
  int elementos = 0;
  for (const pugi::xml_node& nodo : documento.children()) {
    if (nodo.type() == pugi::node_element && ++elementos > 1) return Rechazo(documento, pugi::status_bad_start_element);
    if (nodo.type() == pugi::node_cdata) return Rechazo(documento, pugi::status_bad_pcdata);
  }
  // Text at the top level is dropped by an ordinary parse and kept, when it is more than
  // blanks, by a fragment parse.
  pugi::xml_document fragmento;
  if (fragmento.load_buffer(texto.data(), texto.size(), pugi::parse_default | pugi::parse_fragment)) {
    for (const pugi::xml_node& nodo : fragmento.children()) {
      if (nodo.type() == pugi::node_pcdata) return Rechazo(documento, pugi::status_bad_pcdata);
    }
  }
  return resultado;
}

}  // namespace tanteo
