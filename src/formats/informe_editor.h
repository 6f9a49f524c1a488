// The text reports: written to the program's folder in Windows-1252 and opened in the text
// editor, any failure shown as "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (...)".
#pragma once

#include <string_view>

#include "engine/interaccion.h"
#include "engine/plataforma.h"

namespace tanteo {

// `contenido` is UTF-8 with its CR LF line ends. False when it could not be written or opened.
bool VerInformeEnEditor(std::string_view nombre, std::string_view contenido, Plataforma& plataforma,
                        Interaccion& interaccion);

// The error of a report that could not be written, for failures found before writing.
void ErrorInforme(std::string_view descripcion, Interaccion& interaccion);

}  // namespace tanteo
