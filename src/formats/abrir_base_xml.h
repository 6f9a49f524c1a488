// Opening an XML base file into the combination. The load is tolerant: every value that is
// missing, does not convert or lies outside its setting's range is skipped, one report line
// per element that had a failure, and the load never stops early.
#pragma once

#include <string>
#include <string_view>

#include "engine/comandos.h"

namespace tanteo {

inline constexpr std::string_view kTituloAbrirBaseXML = "Abrir una BASE de quinigol en XML";
inline constexpr std::string_view kCabeceraErroresBase = "ERRORES detectados al cargar la BASE:\r\n\r\n";

struct BaseAbierta {
  bool abierta = false;          // a file was chosen (the combination was reset and loaded)
  std::string ErroresCargaBase;  // "label : description" CR LF per failed element
  std::string BaseASCII;         // the imported text file the base came from, "" when none
};

// Loads the base file at `ruta` into the combination as the open command does after its
// question and dialog: title, reset, the three-level walk, the report and the warning.
BaseAbierta CargarBaseXML(ComandosPrincipal& comandos, const std::string& ruta);

// "Abrir Base en XML": the question when the combination is not saved, the dialog, then
// CargarBaseXML.
BaseAbierta AbrirBaseXML(ComandosPrincipal& comandos);

}  // namespace tanteo
