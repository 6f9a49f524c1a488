// Broken XML base files through "Abrir Base en XML": the exact report, and the matchday the
// combination is left on (a file that does not parse leaves the reset combination).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/ficheros_rotos.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/servicios_principal_falsos.h"
#include "formats/abrir_base_xml.h"

namespace tanteo {
namespace {

using pruebas::FicheroRoto;
using pruebas::Forma;

// Opens the file as the main window does. It uses a fresh command set over a fake platform whose
// program folder sits beside the file, starts it and moves the matchday to 5 before loading. The
// reported matchday then shows whether the file was read (9) or the load reset the combination
// (1).
pruebas::Lectura Abrir(const std::filesystem::path& ruta) {
  pruebas::PlataformaFalsa plataforma(ruta.parent_path() / "programa");
  pruebas::ServiciosPrincipalFalsos servicios;
  pruebas::InteraccionGuionizada ui;
  Combinacion combinacion;
  ComandosPrincipal comandos(combinacion, ui, plataforma, servicios);
  comandos.Arrancar();
  comandos.estado.cboNumeroJornada.PonerTexto("5");
  CargarBaseXML(comandos, ruta.string());
  return {ui.Textos(), "jornada " + comandos.estado.cboNumeroJornada.Texto()};
}

TEST(BaseXMLRota, CadaFicheroDaSuInforme) {
  // Every unreadable case gives this single message: the errors header followed by the FICHERO
  // line.
  const std::string noAbre = std::string(kCabeceraErroresBase) +
                             "FICHERO : Error al abrir el fichero.\r\nPuede que el fichero no este en formato TANTEO.\r\n";
  const std::string buena = "<XML><BASE><NumeroJornada valor='9' /></BASE></XML>";
  // Mixed CR and LF line ends and both accented names still parse. Empty, cut and null-filled
  // files, a folder and an unreadable file all leave matchday 1.
  const std::vector<FicheroRoto> casos = {
      {"buena.xml", buena, {}, "jornada 9"},
      {"vacía.xml", "", {noAbre}, "jornada 1"},
      {"cortada.xml", buena.substr(0, 30), {noAbre}, "jornada 1"},
      {"nulos.xml", std::string(10, '\0'), {noAbre}, "jornada 1"},
      {"cr-lf-mezclados.xml", "<XML>\r<BASE>\n<NumeroJornada valor='9' />\r\n</BASE></XML>", {}, "jornada 9"},
      {"base_año.xml", buena, {}, "jornada 9"},
      {"base_a\xF1o.xml", buena, {}, "jornada 9"},
      {"carpeta.xml", "", {noAbre}, "jornada 1", Forma::Carpeta},
      {"sin-permiso.xml", buena, {noAbre}, "jornada 1", Forma::SinPermiso},
  };
  pruebas::ComprobarFicherosRotos(casos, Abrir);
}

}  // namespace
}  // namespace tanteo
