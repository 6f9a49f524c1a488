// Loading an XML text as one well-formed document. pugixml takes a second top-level element
// or text outside the root element without complaint; a document must have exactly one
// root and nothing but markup and blanks around it, so those are refused here with the
// status the parser gives for the same construct elsewhere.
#pragma once

#include <pugixml.hpp>

#include <string_view>

namespace tanteo {

// The parser's result, with status_bad_start_element for a second top-level element and
// status_bad_pcdata for text or CDATA outside the root element.
pugi::xml_parse_result CargarDocumentoXML(pugi::xml_document& documento, std::string_view texto);

}  // namespace tanteo
