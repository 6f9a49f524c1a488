// The answer of the matchday service, applied by the four loads that read it (team names,
// the three kinds of percentages, the 80/20 mix). What must hold for each load:
//  - success shows nothing; failure shows one error under the load's own title;
//  - an answer that does not parse writes nothing, and neither does one that is not a
//    single document element (several top-level elements, text outside it);
//  - names go to teams 1..12 in UTF-8, percentages to teams 1..12 and signs 0..3;
//  - the mix writes all 48 boxes or none.
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "formats/windows_1252.h"
#include "fuzz/ayudas_fuzz.h"
#include "matchday/carga_jornada.h"

using namespace tanteo;
using fuzz::Exigir;

namespace {

class ServicioFijo final : public ServicioJornada {
 public:
  explicit ServicioFijo(std::string texto) : texto_(std::move(texto)) {}
  RespuestaServicio Consultar(std::string_view, std::string_view) override { return {true, texto_, {}}; }

 private:
  std::string texto_;
};

struct Registro final : DestinoEquipos, DestinoPorcentajes {
  int escritos = 0;
  void PonerEquipo(int equipo, std::string_view nombre) override {
    Exigir(equipo >= 1 && equipo <= kEquipos, "equipo 1..12");
    Exigir(EsUtf8Valido(nombre), "nombre en UTF-8");
    ++escritos;
  }
  void PonerPorcentaje(int equipo, int signo, std::string_view) override {
    Exigir(equipo >= 1 && equipo <= kEquipos && signo >= 0 && signo < kSignos, "caja de equipo 1..12 y signo 0..3");
    ++escritos;
  }
};

// A single document element and nothing but blanks, comments and declarations around it.
// An ordinary parse drops text outside the element; read as a fragment, it stays.
bool DocumentoSencillo(const std::string& texto) {
  pugi::xml_document d;
  pugi::xml_document fragmento;
  if (!d.load_buffer(texto.data(), texto.size()) ||
      !fragmento.load_buffer(texto.data(), texto.size(), pugi::parse_default | pugi::parse_fragment)) {
    return false;
  }
  int elementos = 0;
  for (const pugi::xml_node& nodo : fragmento.children()) {
    if (nodo.type() == pugi::node_element) ++elementos;
    if (nodo.type() == pugi::node_pcdata || nodo.type() == pugi::node_cdata) return false;
  }
  return elementos == 1;
}

// The parse failure's message: "<title> (<status>)" and the advice on its own line. Other
// failures may quote the answer's own text, advice included, so the shape decides.
bool ErrorDeAnalisis(std::string_view mensaje, std::string_view titulo) {
  const std::string inicio = std::string(titulo) + " (";
  if (!mensaje.starts_with(inicio)) return false;
  mensaje.remove_prefix(inicio.size());
  const std::size_t cifras = mensaje.find_first_not_of("0123456789");
  return cifras > 0 && cifras != std::string_view::npos &&
         mensaje.substr(cifras).starts_with(")\r\nPUEDE QUE EL FICHERO NO ESTE DISPONIBLE");
}

void Comprobar(bool ok, const fuzz::InteraccionRegistrada& ui, const Registro& registro, std::string_view titulo,
               bool sencillo) {
  if (ok) {
    Exigir(ui.mensajes.empty(), "una carga buena no muestra nada");
    Exigir(sencillo, "solo se aplica un documento de un elemento");
    return;
  }
  Exigir(ui.mensajes.size() == 1 && ui.mensajes[0].icono == Icono::Error, "una carga fallida muestra un error");
  Exigir(ui.mensajes[0].texto.starts_with(std::string(titulo) + " ("), "el error lleva el título de la carga");
  if (ErrorDeAnalisis(ui.mensajes[0].texto, titulo)) {
    Exigir(registro.escritos == 0, "una respuesta que no se analiza no escribe nada");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  const std::string texto(reinterpret_cast<const char*>(datos), n);
  const bool sencillo = DocumentoSencillo(texto);
  ServicioFijo servicio(texto);
  {
    Registro registro;
    fuzz::InteraccionRegistrada ui;
    const bool ok = CargarPartidosJornada(servicio, "7", "2024/2025", registro, ui);
    Comprobar(ok, ui, registro, kErrorJornada, sencillo);
  }
  for (ClasePorcentajes clase : {ClasePorcentajes::Analisis, ClasePorcentajes::Jugados, ClasePorcentajes::LAE}) {
    Registro registro;
    fuzz::InteraccionRegistrada ui;
    const bool ok = CargarPorcentajesJornada(servicio, "7", "2024/2025", registro, clase, ui);
    Comprobar(ok, ui, registro, kErrorPorcentajes, sencillo);
  }
  Registro registro;
  fuzz::InteraccionRegistrada ui;
  const bool ok = CargarPorcentajesMixtos(servicio, "7", "2024/2025", registro, 80, 20, ui);
  Comprobar(ok, ui, registro, kErrorPorcentajes, sencillo);
  Exigir(registro.escritos == (ok ? kEquipos * kSignos : 0), "la mezcla escribe las 48 cajas o ninguna");
  return 0;
}
