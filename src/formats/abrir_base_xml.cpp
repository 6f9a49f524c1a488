/*
 * Loads an XML base file into the combination. CargarBaseXML first resets the combination, then
 * reads and parses the whole file and hands each element found three levels deep to a Carga. Carga
 * dispatches on the element name to the matchday selectors, team names, base, winning column,
 * reduction or filters. Failures add labelled lines to the report kept in BaseAbierta, which is
 * shown at the end, along with a warning when the base came from an imported text file. Whether
 * the combination is of a forecast type or the imported type decides which elements are read at
 * all.
 */
#include "formats/abrir_base_xml.h"

#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "formats/base_xml.h"
#include "formats/documento_xml.h"
#include "formats/filtros_xml.h"
#include "formats/nombres_fichero.h"
#include "formats/texto_xml.h"

namespace tanteo {

namespace {

constexpr std::string_view kErrorFichero =
    "Error al abrir el fichero.\r\nPuede que el fichero no este en formato TANTEO.";
constexpr std::string_view kNoEnLaLista = "El valor no está en la lista";
constexpr std::string_view kResultadoDesconocido = "El resultado no es válido";

// Adds a line such as "TEMPORADA : El valor no está en la lista" and CR LF. An empty failure adds
// nothing, so only elements that failed appear in the report.
void Informar(std::string& errores, std::string_view etiqueta, const std::string& fallo) {
  if (fallo.empty()) return;
  errores += std::string(etiqueta) + " : " + fallo + "\r\n";
}

class Carga {
 public:
  // pronostico_ is fixed here from the combination type, so for the imported type (DesdeArchivo)
  // the file never overwrites its team names, base or reduction.
  Carga(ComandosPrincipal& comandos, BaseAbierta& abierta)
      : c_(comandos.combinacion),
        estado_(comandos.estado),
        abierta_(abierta),
        pronostico_(comandos.combinacion.tipo != TipoCombinacion::DesdeArchivo) {}

  // Unknown names are ignored. Each branch reports through one local string that keeps only the
  // last message written, so an element with several bad values still gives a single line.
  void Elemento(const pugi::xml_node& nodo) {
    const std::string_view nombre = nodo.name();
    std::string fallo;
    if (MismoNombre(nombre, "NumeroJornada")) {
      Selector(nodo, estado_.cboNumeroJornada, fallo);
      Informar(abierta_.ErroresCargaBase, "NUMEROJORNADA", fallo);
    } else if (MismoNombre(nombre, "Temporada")) {
      Selector(nodo, estado_.cboTemporada, fallo);
      Informar(abierta_.ErroresCargaBase, "TEMPORADA", fallo);
    } else if (MismoNombre(nombre, "Partidos") && pronostico_) {
      Partidos(nodo, fallo);
      Informar(abierta_.ErroresCargaBase, "PARTIDOS", fallo);
    } else if (MismoNombre(nombre, "TipoBASE") && pronostico_) {
      TipoBase(nodo, fallo);
      Informar(abierta_.ErroresCargaBase, "TIPOBASE", fallo);
    } else if (MismoNombre(nombre, "ColumnaGanadora")) {
      Columna(nodo);
    } else if (MismoNombre(nombre, "BaseASCII")) {
      abierta_.BaseASCII = nodo.attribute("valor").value();
    } else if (MismoNombre(nombre, "Reduccion") && pronostico_) {
      Reducciones(nodo);
    } else if (MismoNombre(nombre, "Filtros")) {
      for (const pugi::xml_node& filtro : nodo.children()) Filtro(filtro);
    }
  }

 private:
  static void Selector(const pugi::xml_node& nodo, ListaDesplegable& lista, std::string& fallo) {
    const std::string_view valor = nodo.attribute("valor").value();
    // A blank value leaves the list as Reiniciar filled it and is no failure. A value the list
    // does not hold is reported.
    if (EnBlanco(valor, kBlancosXml)) return;
    if (!lista.PonerTexto(valor)) fallo = kNoEnLaLista;
  }

  // Match n names teams 2n-1 and 2n, stored at txtPartido indices 2n-2 and 2n-1; for n = 3 that is
  // 4 and 5. A bad match number skips the whole match, while a missing team attribute is reported
  // and the other team is still set.
  void Partidos(const pugi::xml_node& nodo, std::string& fallo) {
    for (const pugi::xml_node& partido : nodo.children()) {
      const auto n = EnteroEnRango(partido.attribute("numero").value(), 1, kPartidos, fallo);
      if (!n) continue;
      for (const auto& [atributo, equipo] : {std::pair{"equipo1", 2 * *n - 1}, std::pair{"equipo2", 2 * *n}}) {
        const pugi::xml_attribute nombre = partido.attribute(atributo);
        if (nombre.empty()) {
          fallo = kFaltaValor;
          continue;
        }
        estado_.txtPartido[equipo - 1] = nombre.value();
      }
    }
  }

  void TipoBase(const pugi::xml_node& nodo, std::string& fallo) {
    c_.apuestas.TotalApuestas = 0;
    c_.apuestas.TotalImportadas = 0;
    std::string sinUso;
    // Only the value 2 selects the forecast view. "1", a missing value or any other text falls to
    // the results view, and that failure goes to the discarded sinUso, so it is never reported.
    const auto valor = EnteroEnRango(nodo.attribute("valor").value(), 2, 2, sinUso);
    const Vista vista = valor ? Vista::PorPronostico : Vista::PorResultados;
    c_.base.MostrarVista(vista);
    for (const pugi::xml_node& partido : nodo.children()) {
      const auto n = EnteroEnRango(partido.attribute("numero").value(), 1, kPartidos, fallo);
      if (!n) continue;
      const int m = static_cast<int>(*n);
      if (vista == Vista::PorPronostico) {
        SignosEquipo(partido.attribute("equipo1").value(), 2 * m - 1, fallo);
        SignosEquipo(partido.attribute("equipo2").value(), 2 * m, fallo);
      } else {
        ResultadosPartido(partido.attribute("resultados").value(), m, fallo);
      }
    }
    c_.Recontar();
  }

  // Signs are only ever added: an already selected sign is left alone, so a repeated item does not
  // toggle it off again. An item that is not one sign character ('m' counts as sign 3) is reported
  // as out of range, and the rest of the list still applies.
  void SignosEquipo(std::string_view lista, int equipo, std::string& fallo) {
    if (EnBlanco(lista, kBlancosXml)) return;
    for (const std::string_view item : ItemsLista(lista)) {
      int signo = -1;
      if (item.size() == 1) {
        for (int s = 0; s < kSignos; ++s) {
          if (item[0] == TextoSigno(s) || (s == 3 && item[0] == 'm')) signo = s;
        }
      }
      if (signo < 0) {
        fallo = kFueraDeRango;
      } else if (!c_.base.SignoSeleccionado(equipo, signo)) {
        c_.base.AlternarSigno(equipo, signo);
      }
    }
  }

  // A result is read from the first and third characters of its name ("1-M" is "1M").
  void ResultadosPartido(std::string_view lista, int partido, std::string& fallo) {
    if (EnBlanco(lista, kBlancosXml)) return;
    for (const std::string_view item : ItemsLista(lista)) {
      const std::string codigo = item.size() >= 3 ? std::string{item[0], item[2]} : std::string{};
      if (!EsCodigoResultado(codigo)) {
        fallo = kResultadoDesconocido;
        continue;
      }
      c_.base.PonerResultado(partido, ResultadoDeCodigo(codigo), true);
    }
  }

  // Character t of the value sets ColumnaGanadora[t] (1-based). Missing positions and any
  // character outside '0'..'3' become 0, so "3x" gives 3 and 0, then zeros. Entry 0 is not written
  // here.
  void Columna(const pugi::xml_node& nodo) {
    const std::string_view valor = nodo.attribute("valor").value();
    for (int t = 1; t <= kEquipos; ++t) {
      const char c = t <= static_cast<int>(valor.size()) ? valor[t - 1] : ' ';
      c_.ColumnaGanadora[t] = c >= '0' && c <= '3' ? static_cast<std::uint8_t>(c - '0') : 0;
    }
  }

  void Reducciones(const pugi::xml_node& nodo) {
    Reduccion& r = c_.reduccion;
    for (const pugi::xml_node& hijo : nodo.children()) {
      const std::string_view nombre = hijo.name();
      const char* valor = hijo.attribute("valor").value();
      // Each child has its own failure string, so every bad reduction setting adds its own
      // REDUCCION line. A rejected value leaves its field unchanged.
      std::string fallo;
      const auto ajuste = [&](std::int16_t& destino, int minimo, int maximo) {
        if (const auto v = EnteroEnRango(valor, minimo, maximo, fallo)) destino = static_cast<std::int16_t>(*v);
      };
      if (MismoNombre(nombre, "Tipo")) {
        ajuste(r.Tipo, 0, 4);
        // The row is switched off and rebuilt for the type now held (the old one if the value was
        // rejected), then switched on only for a nonzero type, so type 0 leaves it inactive.
        c_.lstFiltros.Desactivar(FilaFiltro::Reduccion);
        c_.lstFiltros.ReconstruirReduccion(r.Tipo);
        if (r.Tipo != 0) c_.lstFiltros.Activar(FilaFiltro::Reduccion);
      } else if (MismoNombre(nombre, "Porcentaje")) {
        ajuste(r.Porcentaje, 1, 100);
      } else if (MismoNombre(nombre, "ActivarNumeroApuestas")) {
        ajuste(r.ActivarNumeroApuestas, 0, 1);
      } else if (MismoNombre(nombre, "NuApuestas")) {
        if (const auto v = EnteroEnRango(valor, 1, kEspacioApuestas, fallo)) r.NuApuestas = static_cast<std::int32_t>(*v);
      } else if (MismoNombre(nombre, "ApuestasExactas")) {
        ajuste(r.ApuestasExactas, 0, 1);
      } else if (MismoNombre(nombre, "ActivarCiclos")) {
        ajuste(r.ActivarCiclos, 0, 1);
      } else if (MismoNombre(nombre, "Aleatorio")) {
        ajuste(r.Aleatorio, 0, 1);
      }
      Informar(abierta_.ErroresCargaBase, "REDUCCION", fallo);
    }
  }

  void Filtro(const pugi::xml_node& nodo) {
    std::string nombre = nodo.attribute("nombre").value();
    // The name is upper-cased before it is compared with the table, and a name that matches no
    // entry is skipped without a report.
    for (char& ch : nombre) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const FiltroXML& filtro : FiltrosXML()) {
      if (filtro.nombre != nombre) continue;
      std::string fallo;
      // Any integer is accepted here, but only exactly 1 activates the filter. A non-integer is
      // reported and does not activate it.
      const auto activado = EnteroEnRango(nodo.attribute("activado").value(), INT32_MIN, INT32_MAX, fallo);
      const bool activar = activado && *activado == 1;
      // A block filter needs its values before its row can be rebuilt from them, so it is applied
      // first and activated last. Other filters are activated before their values are applied.
      if (filtro.bloques) {
        filtro.aplicar(nodo, c_.filtros, fallo);
        c_.lstFiltros.Desactivar(filtro.fila);
        c_.lstFiltros.ReconstruirBloques(filtro.fila, c_.filtros);
        if (activar) c_.lstFiltros.Activar(filtro.fila);
      } else {
        if (activar) c_.lstFiltros.Activar(filtro.fila);
        filtro.aplicar(nodo, c_.filtros, fallo);
      }
      Informar(abierta_.ErroresCargaBase, filtro.etiqueta, fallo);
    }
  }

  Combinacion& c_;
  EstadoPrincipal& estado_;
  BaseAbierta& abierta_;
  const bool pronostico_;
};

// What every open resets before the file is read. With a forecast type the matchday
// selectors, the counters and both bases too; the imported type keeps its names, its base
// and its reduction.
void Reiniciar(ComandosPrincipal& comandos) {
  Combinacion& c = comandos.combinacion;
  const bool pronostico = c.tipo != TipoCombinacion::DesdeArchivo;
  if (pronostico) {
    c.cargando = true;  // the selectors change without fetching a matchday
    comandos.servicios.RellenarJornadas(comandos.estado.cboNumeroJornada);
    comandos.servicios.RellenarTemporadas(comandos.estado.cboTemporada);
    c.cargando = false;
    c.contadores.Reiniciar();
    c.base.Reiniciar();
    c.apuestas.TotalImportadas = 0;
    c.Recontar();
  }
  // The reduction is copied before InicializarFiltros, which receives it by reference, and is put
  // back for the imported type, so that type keeps its own reduction.
  const Reduccion reduccion = c.reduccion;
  InicializarFiltros(c.filtros, c.reduccion);
  if (!pronostico) c.reduccion = reduccion;
  c.lstFiltros.ReiniciarTrasNuevo(c.filtros);
  c.lstFiltros.ReconstruirReduccion(c.reduccion.Tipo);
  // Cleared whole, entry 0 included, because Columna writes only the team entries and the file may
  // lack the element.
  c.ColumnaGanadora.fill(0);
}

}  // namespace

BaseAbierta CargarBaseXML(ComandosPrincipal& comandos, const std::string& ruta) {
  BaseAbierta abierta;
  // Set before anything is read, so a file that fails to parse still comes back as opened, with
  // the combination already reset and its name already in the title.
  abierta.abierta = true;
  comandos.estado.ficheroXML = NombreSinCarpeta(ruta);
  Reiniciar(comandos);

  pugi::xml_document documento;
  std::ifstream fichero(ruta, std::ios::binary);
  std::ostringstream texto;
  if (fichero) texto << fichero.rdbuf();
  // A file that cannot be read gives no text, which does not parse either; nor does a
  // second root element or text after the root.
  if (CargarDocumentoXML(documento, texto.str())) {
    Carga carga(comandos, abierta);
    // Only third-level elements are applied, the XML/BASE/setting layout that ComponerBaseXML
    // writes. Comments and text nodes at that level are skipped.
    for (const pugi::xml_node& primero : documento.children()) {
      for (const pugi::xml_node& segundo : primero.children()) {
        for (const pugi::xml_node& tercero : segundo.children()) {
          if (tercero.type() == pugi::node_element) carga.Elemento(tercero);
        }
      }
    }
  } else {
    Informar(abierta.ErroresCargaBase, "FICHERO", std::string(kErrorFichero));
  }

  Interaccion& interaccion = comandos.interaccion;
  if (!abierta.ErroresCargaBase.empty()) {
    interaccion.Error(std::string(kCabeceraErroresBase) + abierta.ErroresCargaBase);
  }
  if (!EnBlanco(abierta.BaseASCII, kBlancosXml)) {
    interaccion.Aviso("AVISO : La Base fue importada desde el fichero en ASCII: (" + abierta.BaseASCII +
                      ")\r\nDebe importarlo de nuevo con la opción 'Desde Archivo' si quiere que su Combinación parta "
                      "de dicho fichero.");
  }
  comandos.combinacion.guardadaXML = true;
  // The combination counts as saved even after load errors, but it is marked unchanged since
  // generation only when nothing failed.
  if (abierta.ErroresCargaBase.empty()) comandos.combinacion.cambiadaDesdeGeneracion = false;
  return abierta;
}

BaseAbierta AbrirBaseXML(ComandosPrincipal& comandos) {
  // The question comes only when the combination is unsaved. Declining it, cancelling the dialog
  // or choosing no name returns a BaseAbierta with abierta false, before anything is reset.
  if (!comandos.combinacion.guardadaXML && !comandos.interaccion.Pregunta(kPreguntaManual)) return {};
  DialogoFichero dialogo;
  dialogo.titulo = kTituloAbrirBaseXML;
  dialogo.filtro = kFiltroBaseXML;
  dialogo.filtroInicial = 1;
  const auto elegido = comandos.interaccion.AbrirFichero(dialogo);
  if (!elegido || elegido->empty()) return {};
  return CargarBaseXML(comandos, *elegido);
}

}  // namespace tanteo
