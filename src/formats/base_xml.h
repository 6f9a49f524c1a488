// The XML base file: the whole combination (matchday, teams, base, winning column, imported
// file, reduction and the nine filters) as an XML document, saved and opened again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/comandos.h"
#include "engine/plataforma.h"
#include "formats/escritura_atomica.h"

namespace tanteo {

inline constexpr std::string_view kFiltroBaseXML = "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
inline constexpr std::string_view kErrorGuardarBaseXML = "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO";

// The document text: one element per line, CR LF, values in single quotes.
std::string ComponerBaseXML(const Combinacion& combinacion, const EstadoPrincipal& estado, const FechaHora& ahora);

// Parses `texto` and writes the library's serialisation of that tree (UTF-8, no declaration)
// atomically to `destino`. A text that does not parse writes nothing.
ResultadoEscritura GuardarDocumentoXML(const std::filesystem::path& destino, std::string_view texto);

// The name a base file is saved under: when the last six characters of the file name hold
// a ".", the name is cut before its last "."; then ".xml" is appended.
std::string NombreBaseXML(std::string_view elegido);

// The combination's base file at `destino` (the one beside a bets file); false when it
// could not be written.
bool EscribirBaseXML(const ComandosPrincipal& comandos, const std::filesystem::path& destino);
// The same, telling the player "ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO" when it fails.
bool GuardarBaseXMLEn(const ComandosPrincipal& comandos, const std::filesystem::path& destino);

// "Guardar Base en XML": asks for the name, writes the file, names it in the title and marks
// the combination saved; false when cancelled or when writing failed (title and flag stay).
bool GuardarBaseXML(ComandosPrincipal& comandos);

}  // namespace tanteo
