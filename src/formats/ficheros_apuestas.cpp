/*
 * Builds the open and save dialog descriptions for bets files. Each read goes to the TTO or TXT
 * reader according to the path's extension.
 */
#include "formats/ficheros_apuestas.h"

#include <cctype>
#include <utility>

#include "formats/fichero_tto.h"
#include "formats/fichero_txt.h"

namespace tanteo {

DialogoFichero DialogoAbrirApuestas() {
  DialogoFichero d;
  d.titulo = "Abrir Fichero";
  d.filtro = kFiltroAbrirApuestas;
  // The value 2 selects the TTO entry, which is the second of the three pairs in
  // kFiltroAbrirApuestas.
  d.filtroInicial = 2;
  return d;
}

DialogoFichero DialogoGuardarApuestas(std::string nombreInicial) {
  DialogoFichero d;
  d.titulo = "Guardar Combinación";
  d.filtro = kFiltroGuardarApuestas;
  // The value 1 selects the TTO entry, which comes first in kFiltroGuardarApuestas.
  d.filtroInicial = 1;
  d.nombreInicial = std::move(nombreInicial);
  d.confirmarSobrescritura = true;
  return d;
}

bool EsFicheroTTO(std::string_view ruta) {
  const std::string_view extension = ExtensionDe(ruta);
  return extension.size() == 3 && std::toupper(static_cast<unsigned char>(extension[0])) == 'T' &&
         std::toupper(static_cast<unsigned char>(extension[1])) == 'T' &&
         std::toupper(static_cast<unsigned char>(extension[2])) == 'O';
}

ResultadoLectura LeerFicheroApuestas(const std::filesystem::path& ruta, TablaApuestas& destino,
                                     const OpcionesLectura& opciones) {
  // Any other extension, including none, goes to the TXT reader.
  return EsFicheroTTO(ruta.string()) ? LeerFicheroTTO(ruta, destino, opciones) : LeerFicheroTXT(ruta, destino, opciones);
}

}  // namespace tanteo
