// The text reports of the evaluation screens: written whole into the program's folder in
// Windows-1252 and opened in the text editor.
#pragma once

#include <string>
#include <string_view>

#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "formats/escritura_atomica.h"

namespace tanteo {

inline constexpr std::string_view kFinLinea = "\r\n";
inline constexpr std::string_view kErrorGenerarInforme = "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS";

// "ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (" + descripcion + ")".
std::string ErrorGenerarInforme(std::string_view descripcion);

// Writes `texto` (UTF-8) atomically to `fichero` in Windows-1252.
ResultadoEscritura EscribirInforme(const std::filesystem::path& fichero, std::string_view texto);

// Writes `texto` (UTF-8, lines already ending in CR LF) atomically as the file `nombre` of
// the program's folder and opens it in the editor. A failure of either is shown with
// ErrorGenerarInforme and gives false.
bool EscribirYAbrirInforme(Plataforma& plataforma, Interaccion& interaccion, std::string_view nombre,
                           std::string_view texto);

}  // namespace tanteo
