/*
 * Loads a matchday's team names and sign percentages from the XML answer of a ServicioJornada.
 * Documento asks the service and parses the answer, showing any failure through Interaccion.
 * Recorrer hands each `partido` element to a callback as a Partido, which throws Partido::Fallo on
 * a missing or bad attribute. That ends the walk with the error shown, and values written for
 * earlier matches stay in place. Match n fills team 2n-1 (home) and team 2n (away). The mixed load
 * blends two kinds of percentages by weight and makes the last sign complete 100.
 */
#include "matchday/carga_jornada.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <functional>
#include <optional>
#include <string>

#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"
#include "formats/documento_xml.h"
#include "formats/windows_1252.h"

namespace tanteo {
namespace {

constexpr std::array<std::string_view, kSignos> kSufijosSigno = {"0", "1", "2", "M"};
constexpr std::array<std::string_view, 2> kLados = {"_local", "_visitante"};

// LAE leaves the switch and gets "ptl", as does any value outside the listed enumerators.
std::string_view Prefijo(ClasePorcentajes clase) {
  switch (clase) {
    case ClasePorcentajes::Analisis:
      return "pta";
    case ClasePorcentajes::Jugados:
      return "pt";
    case ClasePorcentajes::LAE:
      break;
  }
  return "ptl";
}

// "pta1_visitante": the attribute of one kind, sign and side (0 home, 1 away).
std::string NombreAtributo(std::string_view prefijo, int signo, int lado) {
  // For example "pt", sign 3, side 0 gives "ptM_local".
  return std::string(prefijo) + std::string(kSufijosSigno[signo]) + std::string(kLados[lado]);
}

bool EsPartido(const pugi::xml_node& nodo) {
  constexpr std::string_view kNombre = "partido";
  const std::string_view nombre = nodo.name();
  // Only elements match. The name is compared with ASCII-only lowering, so "Partido" and "PARTIDO"
  // both count.
  if (nodo.type() != pugi::node_element || nombre.size() != kNombre.size()) return false;
  for (std::size_t i = 0; i < nombre.size(); ++i) {
    const char c = nombre[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kNombre[i]) return false;
  }
  return true;
}

// What one `partido` element gives, attribute by attribute; a failure is thrown as its
// description and stops the walk.
class Partido {
 public:
  explicit Partido(const pugi::xml_node& nodo) : nodo_(nodo) {}

  // The returned view points into the parsed document and is valid only while that document lives.
  std::string_view Texto(const std::string& atributo) const {
    const pugi::xml_attribute a = nodo_.attribute(atributo.c_str());
    // Donde names the match only once Numero has succeeded on this element.
    if (!a) throw Fallo{"falta el atributo " + atributo + Donde()};
    return a.value();
  }

  // `num`, the match number 1..6.
  int Numero() {
    const std::string_view texto = Texto("num");
    const auto n = LeerEntero16(texto);
    if (!n) throw Fallo{"número de partido no válido: " + std::string(texto)};
    // Valid numbers are 1 to kPartidos. The number is kept so that later failures name the match.
    if (*n < 1 || *n > kPartidos) throw Fallo{"número de partido fuera de rango: " + std::to_string(*n)};
    numero_ = *n;
    return *n;
  }

  // A percentage written with a decimal point.
  double Real(const std::string& atributo) const {
    // from_chars reads "." regardless of locale, so "45.5" is accepted. "45,5" stops at the comma
    // and throws.
    const std::string_view texto = Recortar(Texto(atributo));
    double valor = 0;
    const auto [fin, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (texto.empty() || ec != std::errc{} || fin != texto.data() + texto.size()) {
      throw Fallo{"valor no numérico en " + atributo + Donde() + ": " + std::string(texto)};
    }
    return valor;
  }

  struct Fallo {
    std::string descripcion;
  };

 private:
  std::string Donde() const { return numero_ > 0 ? " del partido " + std::to_string(numero_) : ""; }

  pugi::xml_node nodo_;
  int numero_ = 0;
};

// Asks for the answer and parses it; shows the failure under `titulo` and gives nothing
// when there is no document.
std::optional<pugi::xml_document> Documento(ServicioJornada& servicio, std::string_view jornada,
                                            std::string_view temporada, std::string_view titulo,
                                            Interaccion& interaccion) {
  // A failed request shows `titulo` followed by the service's own description.
  const RespuestaServicio respuesta = servicio.Consultar(jornada, temporada);
  if (!respuesta.ok) {
    interaccion.Error(std::string(titulo) + " (" + respuesta.descripcion + ")");
    return std::nullopt;
  }
  // The document is built in place inside the optional, as pugi::xml_document cannot be copied.
  std::optional<pugi::xml_document> documento(std::in_place);
  const pugi::xml_parse_result analisis = CargarDocumentoXML(*documento, respuesta.texto);
  if (!analisis) {
    // The parse status is shown as its numeric enumerator value.
    interaccion.Error(std::string(titulo) + " (" + std::to_string(static_cast<int>(analisis.status)) + ")\r\n" +
                      "PUEDE QUE EL FICHERO NO ESTE DISPONIBLE, CONSULTE EN " + std::string(kDireccionBoletia));
    return std::nullopt;
  }
  return documento;
}

// Every `partido` of every top-level element that has children, in document order.
bool Recorrer(const pugi::xml_document& documento, std::string_view titulo, Interaccion& interaccion,
              const std::function<void(Partido&)>& aplicar) {
  // The first Fallo ends the whole walk. Matches already handed to `aplicar` have already written
  // their values.
  try {
    for (const pugi::xml_node& superior : documento.children()) {
      // Only direct children of top-level elements are examined, so a `partido` nested deeper is
      // not found.
      if (!superior.first_child()) continue;
      for (const pugi::xml_node& hijo : superior.children()) {
        if (!EsPartido(hijo)) continue;
        Partido partido(hijo);
        aplicar(partido);
      }
    }
  } catch (const Partido::Fallo& fallo) {
    interaccion.Error(std::string(titulo) + " (" + fallo.descripcion + ")");
    return false;
  }
  return true;
}

// Match 1 gives teams 1 and 2; match 6 gives teams 11 and 12.
constexpr int EquipoLocal(int partido) { return 2 * partido - 1; }

}  // namespace

bool CargarPartidosJornada(ServicioJornada& servicio, std::string_view jornada, std::string_view temporada,
                           DestinoEquipos& destino, Interaccion& interaccion) {
  const auto documento = Documento(servicio, jornada, temporada, kErrorJornada, interaccion);
  if (!documento) return false;
  return Recorrer(*documento, kErrorJornada, interaccion, [&](Partido& partido) {
    // Numero runs first, so errors on the team attributes name the match.
    const int local = EquipoLocal(partido.Numero());
    // Answers without an encoding declaration may come in the old single-byte code page.
    destino.PonerEquipo(local, TextoLeidoAUtf8(partido.Texto("equipo1")));
    destino.PonerEquipo(local + 1, TextoLeidoAUtf8(partido.Texto("equipo2")));
  });
}

bool CargarPorcentajesJornada(ServicioJornada& servicio, std::string_view jornada, std::string_view temporada,
                              DestinoPorcentajes& destino, ClasePorcentajes clase, Interaccion& interaccion) {
  const auto documento = Documento(servicio, jornada, temporada, kErrorPorcentajes, interaccion);
  if (!documento) return false;
  const std::string_view prefijo = Prefijo(clase);
  return Recorrer(*documento, kErrorPorcentajes, interaccion, [&](Partido& partido) {
    const int local = EquipoLocal(partido.Numero());
    for (int lado = 0; lado < 2; ++lado) {
      for (int signo = 0; signo < kSignos; ++signo) {
        // The box text uses a comma as the decimal mark, so "33.5" becomes "33,5". The text is
        // passed on without checking that it is a number.
        std::string texto(partido.Texto(NombreAtributo(prefijo, signo, lado)));
        for (char& c : texto) {
          if (c == '.') c = ',';
        }
        destino.PonerPorcentaje(local + lado, signo, texto);
      }
    }
  });
}

bool CargarPorcentajesMixtos(ServicioJornada& servicio, std::string_view jornada, std::string_view temporada,
                             DestinoPorcentajes& destino, double pesoLAE, double pesoJugados,
                             Interaccion& interaccion) {
  const auto documento = Documento(servicio, jornada, temporada, kErrorPorcentajes, interaccion);
  if (!documento) return false;
  using Tabla = std::array<std::array<double, kSignos>, kEquipos + 1>;  // [equipo][signo]
  Tabla lae{};
  Tabla jugados{};
  // Unlike the single-kind load, Real throws on a non-numeric value.
  const bool completo = Recorrer(*documento, kErrorPorcentajes, interaccion, [&](Partido& partido) {
    const int local = EquipoLocal(partido.Numero());
    for (int lado = 0; lado < 2; ++lado) {
      for (int signo = 0; signo < kSignos; ++signo) {
        lae[local + lado][signo] = partido.Real(NombreAtributo(Prefijo(ClasePorcentajes::LAE), signo, lado));
      }
      for (int signo = 0; signo < kSignos; ++signo) {
        jugados[local + lado][signo] = partido.Real(NombreAtributo(Prefijo(ClasePorcentajes::Jugados), signo, lado));
      }
    }
  });
  // After any failure no box is written at all, unlike the single-kind load.
  if (!completo) return false;
  // A team that no `partido` covers keeps zeros in both tables, so its boxes show 0 and M shows
  // 100.
  for (int equipo = 1; equipo <= kEquipos; ++equipo) {
    double mostrado = 0;
    for (int signo = 0; signo < kSignos - 1; ++signo) {
      // For example, with weights 80 and 20, LAE 50 and played 40: 80*50/100 + 20*40/100 = 40 + 8
      // = 48.
      const double valor = pesoLAE * lae[equipo][signo] / 100 + pesoJugados * jugados[equipo][signo] / 100;
      const std::string texto = TextoReal(valor);
      destino.PonerPorcentaje(equipo, signo, texto);
      // M completes what the boxes show; exponent forms of tiny values read as computed.
      mostrado += LeerReal(texto).value_or(valor);
    }
    // Only signs 0 to kSignos-2 are summed. For example, shown values 48, 30 and 12 give M = 10,
    // written with two decimals.
    destino.PonerPorcentaje(equipo, kSignos - 1, Formato2Decimales(100 - mostrado));
  }
  return true;
}

// Indices 2 to 5 are exactly the cases the switch below loads.
bool EsTipoPorcentajesServicio(int indiceTipo) { return indiceTipo >= 2 && indiceTipo <= 5; }

bool CargarTipoPorcentajesServicio(int indiceTipo, ServicioJornada& servicio, std::string_view jornada,
                                   std::string_view temporada, DestinoPorcentajes& destino,
                                   Interaccion& interaccion) {
  switch (indiceTipo) {
    case 2:
      return CargarPorcentajesJornada(servicio, jornada, temporada, destino, ClasePorcentajes::Analisis, interaccion);
    case 3:
      return CargarPorcentajesJornada(servicio, jornada, temporada, destino, ClasePorcentajes::Jugados, interaccion);
    case 4:
      return CargarPorcentajesJornada(servicio, jornada, temporada, destino, ClasePorcentajes::LAE, interaccion);
    case 5:
      // Index 5 mixes 80% LAE percentages with 20% played percentages.
      return CargarPorcentajesMixtos(servicio, jornada, temporada, destino, 80, 20, interaccion);
    default:
      // Any other index returns false without showing a message.
      return false;
  }
}

}  // namespace tanteo
