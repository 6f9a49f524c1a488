/*
 * Converts UTF-8 report text to Windows-1252 and writes it atomically; the combined step puts the
 * file in the program folder, opens it in the editor and reports either failure under one fixed
 * heading.
 */
#include "evaluation/informe_texto.h"

#include "formats/windows_1252.h"

namespace tanteo {

std::string ErrorGenerarInforme(std::string_view descripcion) {
  return std::string(kErrorGenerarInforme) + " (" + std::string(descripcion) + ")";
}

ResultadoEscritura EscribirInforme(const std::filesystem::path& fichero, std::string_view texto) {
  return EscribirFicheroAtomicamente(fichero, Utf8AWindows1252(texto));
}

bool EscribirYAbrirInforme(Plataforma& plataforma, Interaccion& interaccion, std::string_view nombre,
                           std::string_view texto) {
  const auto fichero = plataforma.CarpetaPrograma() / nombre;
  const ResultadoEscritura escrito = EscribirInforme(fichero, texto);
  // A failed write returns before the editor is asked, so the editor only ever opens a file this
  // call has just written.
  if (!escrito.ok) {
    interaccion.Error(ErrorGenerarInforme(escrito.descripcion));
    return false;
  }
  if (!plataforma.AbrirEnEditor(fichero)) {
    interaccion.Error(ErrorGenerarInforme("No se pudo abrir el editor de textos"));
    return false;
  }
  return true;
}

}  // namespace tanteo
