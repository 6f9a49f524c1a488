/*
 * Writes a report to the program's folder and opens it in the text editor, reporting each failure
 * with its own description.
 */
#include "formats/informe_editor.h"

#include <string>

#include "formats/escritura_atomica.h"
#include "formats/windows_1252.h"

namespace tanteo {

void ErrorInforme(std::string_view descripcion, Interaccion& interaccion) {
  interaccion.Error("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (" + std::string(descripcion) + ")");
}

bool VerInformeEnEditor(std::string_view nombre, std::string_view contenido, Plataforma& plataforma,
                        Interaccion& interaccion) {
  const auto fichero = plataforma.CarpetaPrograma() / std::string(nombre);
  // The content is converted from UTF-8 to Windows-1252 and written atomically, replacing any
  // report of the same name.
  const ResultadoEscritura escrito = EscribirFicheroAtomicamente(fichero, Utf8AWindows1252(contenido));
  if (!escrito.ok) {
    ErrorInforme(escrito.descripcion, interaccion);
    return false;
  }
  if (!plataforma.AbrirEnEditor(fichero)) {
    ErrorInforme("No se pudo abrir el editor de textos", interaccion);
    return false;
  }
  return true;
}

}  // namespace tanteo
