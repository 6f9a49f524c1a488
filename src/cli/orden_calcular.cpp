// tanteo-cli calcular BASE.xml: opens a base file as the window does and runs its
// "Cálculo de Prueba" without a window; the counters go to standard output and, with -o,
// the final bets to a file.
#include <cstdio>
#include <optional>
#include <string>

#include "cli/interaccion_consola.h"
#include "cli/orden.h"
#include "cli/plataforma_consola.h"
#include "engine/comandos.h"
#include "engine/ejecucion_condicionado.h"
#include "engine/generador_aleatorio.h"
#include "engine/reduccion_voraz.h"
#include "engine/texto_numeros.h"
#include "formats/abrir_base_xml.h"
#include "formats/base_xml.h"
#include "formats/escritura_atomica.h"
#include "formats/fichero_tto.h"
#include "formats/guardar_combinacion.h"
#include "formats/importar_apuestas.h"
#include "formats/nombres_fichero.h"
#include "matchday/servicios_sin_ventana.h"

namespace tanteo::cli {
namespace {

// An empty salida or importar means the option was not given. ciclos starts at 100.
struct Opciones {
  std::string base;
  std::string salida;
  std::string importar;
  std::int64_t ciclos = 100;
  bool json = false;
};

std::optional<Opciones> LeerOpciones(const std::vector<std::string_view>& argumentos) {
  Opciones o;
  for (std::size_t i = 0; i < argumentos.size(); ++i) {
    const std::string_view a = argumentos[i];
    // These three take the next argument as their value, so being the last argument is a usage
    // error.
    const bool conValor = a == "-o" || a == "--ciclos" || a == "--importar";
    if (conValor && i + 1 == argumentos.size()) return std::nullopt;
    if (a == "-o") {
      // Given twice, -o and --importar keep the last value.
      o.salida = argumentos[++i];
    } else if (a == "--importar") {
      o.importar = argumentos[++i];
    } else if (a == "--ciclos") {
      const auto n = LeerEntero(argumentos[++i]);
      // The cycle limit must be a whole number of at least 1.
      if (!n || *n < 1) return std::nullopt;
      o.ciclos = *n;
    } else if (a == "--json") {
      o.json = true;
    } else if (o.base.empty() && !a.starts_with("-")) {
      o.base = a;
    } else {
      return std::nullopt;
    }
  }
  if (o.base.empty()) return std::nullopt;
  return o;
}

// The console, except that the open dialog of the import answers with the file named on
// the command line.
class InteraccionImportar final : public Interaccion {
 public:
  InteraccionImportar(InteraccionConsola& consola, std::string fichero) : consola_(consola), fichero_(std::move(fichero)) {}
  void Mensaje(Icono icono, std::string_view texto) override { consola_.Mensaje(icono, texto); }
  bool Pregunta(std::string_view texto) override { return consola_.Pregunta(texto); }
  // Returns the same path to every open dialog, whatever the dialog asks for.
  std::optional<std::string> AbrirFichero(const DialogoFichero&) override { return fichero_; }
  std::optional<std::string> GuardarFichero(const DialogoFichero& d) override { return consola_.GuardarFichero(d); }

 private:
  InteraccionConsola& consola_;
  std::string fichero_;
};

// Only the import is there, from the file named on the command line.
class ServiciosConsola final : public ServiciosSinVentana {
 public:
  ServiciosConsola(Combinacion& c, Interaccion& importar) : c_(c), importar_(importar) {}
  // Every other function reports itself unavailable.
  bool Disponible(Funcion funcion) const override { return funcion == Funcion::Importacion; }
  // The outcome is kept in importado, which OrdenCalcular checks after choosing the from-file
  // type.
  void Importar() override { importado = ImportarFicheroApuestas(c_, importar_, progreso_).importado; }

  bool importado = false;

 private:
  Combinacion& c_;
  Interaccion& importar_;
  ProgresoNulo progreso_;
};

// Locking and the busy indication have nothing to show on the console, so they do nothing.
class PantallaConsola final : public PantallaEjecucion {
 public:
  void Bloquear() override {}
  void Desbloquear() override {}
  void IniciarIndicacion() override {}
  void DetenerIndicacion() override {}
};

// With cycles on, the reduction is stopped once `limite` cycles are complete, as the stop
// button would: it keeps the best result found.
class ProgresoCiclos final : public Progreso {
 public:
  explicit ProgresoCiclos(std::int64_t limite) : limite_(limite) {}
  void Avance(std::int64_t, std::int64_t) override {}
  void Texto(std::string_view) override {}
  void Ceder() override {}
  // Stop is asked for only once reduccion is set and its cycle count has reached the limit. With
  // --ciclos 100, cycle 100 complete makes this true.
  bool DetencionPedida() const override { return reduccion != nullptr && reduccion->Ciclos() >= limite_; }

  const ReduccionVoraz* reduccion = nullptr;

 private:
  std::int64_t limite_;
};

// Writes rows 1..cuenta as plain text through an atomic write. Each line is the kPartidos result
// codes of one bet, ended in CR LF.
bool EscribirTXT(const std::string& ruta, const TablaApuestas& apuestas, std::int32_t cuenta, Interaccion& consola) {
  const ResultadoEscritura r = EscribirAtomicamente(ruta, [&](SalidaFichero& salida) {
    std::string bloque;
    for (std::int32_t fila = 1; fila <= cuenta; ++fila) {
      const std::uint8_t* apuesta = apuestas.Fila(fila);
      for (int m = 0; m < kPartidos; ++m) bloque += CodigoResultado(apuesta[m]);
      bloque += "\r\n";
      // Flushed in blocks of about 64 KiB so the whole listing is never held at once; the last
      // partial block is written after the loop.
      if (bloque.size() >= (1u << 16)) {
        salida.Escribir(bloque);
        bloque.clear();
      }
    }
    salida.Escribir(bloque);
    return true;
  });
  // A failed write is reported on the console with the writer's description.
  if (!r.ok) consola.Error("ERROR AL GUARDAR EL FICHERO (" + r.descripcion + ")");
  return r.ok;
}

// True when the extension is "txt" in any letter case. OR with 0x20 lowers ASCII letters, so 'T'
// (0x54) becomes 't' (0x74).
bool TerminaEnTxt(std::string_view ruta) {
  const std::string_view extension = ExtensionDe(ruta);
  return extension.size() == 3 && (extension[0] | 0x20) == 't' && (extension[1] | 0x20) == 'x' &&
         (extension[2] | 0x20) == 't';
}

}  // namespace

int OrdenCalcular(const std::vector<std::string_view>& argumentos) {
  const auto opciones = LeerOpciones(argumentos);
  if (!opciones) return ErrorUso(kUsoCalcular);

  InteraccionConsola consola;
  InteraccionImportar importar(consola, opciones->importar);
  Combinacion combinacion;
  PlataformaConsola plataforma;
  ServiciosConsola servicios(combinacion, importar);
  ComandosPrincipal comandos(combinacion, consola, plataforma, servicios);
  // Started as the window starts, before any type is chosen or any base is loaded.
  comandos.Arrancar();

  // The import runs inside ElegirTipo through ServiciosConsola::Importar, whose open dialog
  // answers with the --importar path.
  if (!opciones->importar.empty()) {
    comandos.ElegirTipo(static_cast<int>(TipoCombinacion::DesdeArchivo));
    if (!servicios.importado) return kError;
  }
  // A missing base is reported with the open-error text and ends the command before any load.
  if (!std::filesystem::is_regular_file(opciones->base)) {
    consola.Error("ERROR AL ABRIR EL FICHERO (No existe el fichero o la carpeta)");
    return kError;
  }
  const BaseAbierta abierta = CargarBaseXML(comandos, opciones->base);
  // An error list beginning "FICHERO : " marks a base that could not be loaded; other load errors
  // leave the command running.
  if (abierta.ErroresCargaBase.starts_with("FICHERO : ")) return kError;

  ProgresoCiclos progreso(opciones->ciclos);
  VentanaProceso ventana(progreso);
  GeneradorAleatorio azar;
  // Seeded from the platform clock, so two runs of the same base can give different final bets.
  azar.Sembrar(plataforma.SemillaReloj());
  ReduccionVoraz reduccion(ventana, azar);
  // Set before the run so that ProgresoCiclos can read the cycle count and stop the reduction at
  // the limit.
  progreso.reduccion = &reduccion;
  PantallaConsola pantalla;
  EjecutarCondicionado(combinacion, {consola, progreso, reduccion, pantalla});

  const AlmacenApuestas& a = combinacion.apuestas;
  // With an imported file, the system total is the count of imported bets, not the total of the
  // base.
  const std::int64_t total = combinacion.tipo == TipoCombinacion::DesdeArchivo ? a.TotalImportadas : a.TotalApuestas;
  // The conditioned count is read back from its display text, and it becomes 0 when that text does
  // not parse.
  const std::int64_t condicionadas = LeerEntero(combinacion.contadores.lblApuCondicionadas).value_or(0);
  const std::int64_t finales = a.TotalFinales;
  std::string texto;
  if (opciones->json) {
    texto = "{\"TotalApuestas\": " + std::to_string(total) + ", \"ApuestasCondicionadas\": " +
            std::to_string(condicionadas) + ", \"ApuestasFinales\": " + std::to_string(finales) +
            ", \"EliminadasFiltro\": [";
    // The JSON lists the count removed by every filter from 1 to kFiltros, active or not. The
    // plain text lists only the active filters.
    for (int k = 1; k <= kFiltros; ++k) {
      texto += (k > 1 ? ", " : "") + std::to_string(combinacion.filtros.EliminadasFiltro[k]);
    }
    texto += "]}\n";
  } else {
    texto = "Apuestas del sistema: " + FormatoCuenta(total) + "\nApuestas condicionadas: " + FormatoCuenta(condicionadas) +
            "\nApuestas finales: " + FormatoCuenta(finales) + "\n";
    const CadenaFiltros cadena = CadenaDeFiltros(combinacion.filtros);
    for (int k = 1; k <= kFiltros; ++k) {
      // Filter k sits in list row FilaDeIndice(k - 1), which takes a zero-based index.
      if (!combinacion.lstFiltros.Activa(FilaDeIndice(k - 1))) continue;
      texto += "Eliminadas por " + std::string(cadena[k].leyenda) + ": " +
               FormatoCuenta(combinacion.filtros.EliminadasFiltro[k]) + "\n";
    }
  }
  std::fputs(texto.c_str(), stdout);

  // Nothing is saved when no bets survived.
  if (!opciones->salida.empty() && finales > 0) {
    const std::string& ruta = opciones->salida;
    const auto cuenta = static_cast<std::int32_t>(finales);
    // A .txt name gets the plain listing. Any other name gets a bets file, plus the base saved
    // beside it with the .xml extension, so "out.tto" also writes "out.xml".
    if (TerminaEnTxt(ruta)) {
      if (!EscribirTXT(ruta, a.ApuestasFinales, cuenta, consola)) return kError;
    } else {
      if (!GuardarFicheroApuestas(ruta, TipoSistemaVistaActiva(combinacion.base), a.ApuestasFinales, cuenta, nullptr,
                                  consola)) {
        return kError;
      }
      if (!GuardarBaseXMLEn(comandos, CambiarExtension(ruta, ".xml"))) return kError;
    }
  }
  // Success needs a good flush and at least one final bet. Zero final bets exits with kError even
  // though the counters were printed.
  return std::fflush(stdout) == 0 && finales > 0 ? kExito : kError;
}

}  // namespace tanteo::cli
