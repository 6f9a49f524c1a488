// XML base file, opened as "Abrir Base en XML" opens it. What must hold: at most the load's
// error report and the imported-file warning are shown; and whatever was loaded, saved as a
// base file, opens again without any error and saves again to the same bytes.
#include <string>

#include "engine/comandos.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/servicios_principal_falsos.h"
#include "formats/abrir_base_xml.h"
#include "formats/base_xml.h"
#include "fuzz/ayudas_fuzz.h"

using namespace tanteo;
using fuzz::Exigir;

namespace {

struct Programa {
  Programa() : plataforma(fuzz::Carpeta()), comandos(combinacion, ui, plataforma, servicios) { comandos.Arrancar(); }
  pruebas::PlataformaFalsa plataforma;
  pruebas::ServiciosPrincipalFalsos servicios;
  fuzz::InteraccionRegistrada ui;
  Combinacion combinacion;
  ComandosPrincipal comandos;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const auto ruta = fuzz::Fichero("base.xml", datos, n);
  Programa primero;
  CargarBaseXML(primero.comandos, ruta.string());
  for (const auto& m : primero.ui.mensajes) {
    Exigir((m.icono == Icono::Error && m.texto.starts_with(kCabeceraErroresBase)) ||
               (m.icono == Icono::Aviso && m.texto.starts_with("AVISO : La Base fue importada")),
           "solo el informe de errores y el aviso del fichero importado");
  }

  const auto guardada = fuzz::Carpeta() / "guardada.xml";
  const auto otra = fuzz::Carpeta() / "otra.xml";
  Exigir(EscribirBaseXML(primero.comandos, guardada), "lo abierto se guarda");
  Programa segundo;
  const BaseAbierta abierta = CargarBaseXML(segundo.comandos, guardada.string());
  Exigir(abierta.ErroresCargaBase.empty(), "una base guardada se abre sin errores");
  Exigir(EscribirBaseXML(segundo.comandos, otra), "lo reabierto se guarda");
  Exigir(fuzz::LeerBytes(guardada) == fuzz::LeerBytes(otra), "guardada otra vez, los mismos bytes");
  return 0;
}
