/*
 * Runs the main window's commands against one shared Combinacion. Questions and notices go through
 * Interaccion, while loading, importing, saving and the calculations are delegated to
 * ServiciosPrincipal. Arrancar must run first: it fills the selectors, empties the base, reads the
 * configuration file and sets the filter defaults, and Descargar writes the selectors back. The
 * type handlers treat guardadaXML as the test for unsaved work and record tipoAnterior, so that a
 * refused change can return to the imported type.
 */
#include "engine/comandos.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/comprobaciones.h"
#include "engine/configuracion.h"

namespace tanteo {

namespace {

std::string Mayusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
  return texto;
}

// The selected row of the filter list; -1 when none is.
std::optional<FilaFiltro> Seleccionada(int fila) {
  // Any row outside the list, including -1 for no selection, becomes nullopt for the list actions.
  if (fila < 0 || fila >= kFilasListaFiltros) return std::nullopt;
  return FilaDeIndice(fila);
}

}  // namespace

ComandosPrincipal::ComandosPrincipal(Combinacion& c, Interaccion& i, Plataforma& p, ServiciosPrincipal& s)
    : combinacion(c), interaccion(i), plataforma(p), servicios(s) {}

void ComandosPrincipal::Arrancar() {
  combinacion.guardadaXML = true;
  // While this flag is set, ElegirJornada and ElegirTemporada store the index but load nothing.
  combinacion.cargando = true;
  servicios.RellenarJornadas(estado.cboNumeroJornada);
  servicios.RellenarTemporadas(estado.cboTemporada);
  combinacion.base.Reiniciar();
  combinacion.Recontar();
  combinacion.ColumnaGanadora = {};
  estado.ficheroXML = kSinGuardar;
  // When the file sets the selectors successfully, this also loads the matchday's team names.
  LeerFicheroConfiguracion();
  combinacion.cargando = false;
  combinacion.cambiadaDesdeGeneracion = false;
  InicializarFiltros(combinacion.filtros, combinacion.reduccion);
  combinacion.lstFiltros = ListaFiltros();
  // Selected by the program itself: the type's action does not run.
  combinacion.tipo = TipoCombinacion::PronosticoManual;
  combinacion.tipoAnterior = TipoCombinacion::PronosticoManual;
}

void ComandosPrincipal::LeerFicheroConfiguracion() {
  const LecturaConfiguracion lectura = LeerConfiguracion(plataforma.CarpetaPrograma() / kFicheroConfiguracion);
  if (!lectura.existe) return;
  // A file that exists but cannot be read falls through to the first entries of both selectors.
  bool bien = lectura.legible;
  // A first key other than JORNADA leaves the matchday selector as it is without failing. A value
  // that JornadaDeConfiguracion rejects, or that the selector does not hold, fails the whole file.
  if (bien && Mayusculas(lectura.primera.clave) == "JORNADA") {
    const auto jornada = JornadaDeConfiguracion(lectura.primera.valor);
    bien = jornada && estado.cboNumeroJornada.PonerTexto(*jornada);
  }
  // The first key is compared without regard to case, but this one must read exactly TEMPORADA.
  if (bien && lectura.segunda.clave == "TEMPORADA") bien = estado.cboTemporada.PonerTexto(lectura.segunda.valor);
  // Any failure resets both selectors, even one that was already set, and no teams are loaded.
  if (!bien) {
    estado.cboNumeroJornada.SeleccionarPrimera();
    estado.cboTemporada.SeleccionarPrimera();
    return;
  }
  CargarPartidos();
}

void ComandosPrincipal::CargarPartidos() {
  if (!servicios.Disponible(Funcion::CargarPartidos)) return;
  servicios.CargarPartidosJornada(estado.cboNumeroJornada.Texto(), estado.cboTemporada.Texto(), estado.txtPartido);
}

bool ComandosPrincipal::PedirCierre() {
  // Closing is refused while the combination is busy or the screen is locked, before any question
  // is asked.
  if (combinacion.ocupada || estado.bloqueada) return false;
  return combinacion.guardadaXML || interaccion.Pregunta(kPreguntaSalir);
}

// Unlike PedirCierre, this does not check for a busy combination or a locked screen.
bool ComandosPrincipal::Salir() { return combinacion.guardadaXML || interaccion.Pregunta(kPreguntaSalir); }

void ComandosPrincipal::Descargar() {
  AlmacenApuestas& a = combinacion.apuestas;
  a.ApuestasSistema.Liberar();
  a.ApuestasCondicionadas.Liberar();
  a.ApuestasFinales.Liberar();
  a.ApuestasImportadas.Liberar();
  a.MarcasEliminacion = {};
  a.OrdenApuestas = {};
  // The selectors' current texts are written, so that the next Arrancar can restore them.
  servicios.EscribirFichero(plataforma.CarpetaPrograma() / kFicheroConfiguracion,
                            TextoConfiguracion(estado.cboNumeroJornada.Texto(), estado.cboTemporada.Texto()));
}

void ComandosPrincipal::ElegirJornada(int indice) {
  estado.cboNumeroJornada.indice = indice;
  if (combinacion.cargando || !servicios.Disponible(Funcion::CargarPartidos)) return;
  // The old team names are cleared first, so a failed load leaves no names from the previous
  // matchday.
  estado.txtPartido.fill("");
  CargarPartidos();
}

void ComandosPrincipal::ElegirTemporada(int indice) {
  estado.cboTemporada.indice = indice;
  if (combinacion.cargando || !servicios.Disponible(Funcion::CargarPartidos)) return;
  estado.txtPartido.fill("");
  CargarPartidos();
}

void ComandosPrincipal::ElegirTipo(int indice) {
  // A calculation at work owns the combination; the list is locked then anyway.
  if (combinacion.ocupada || indice < 0 || indice > 2) return;
  // The type is set before its handler runs, so a handler that refuses must put back the old type
  // itself.
  combinacion.tipo = static_cast<TipoCombinacion>(indice);
  switch (combinacion.tipo) {
    case TipoCombinacion::PronosticoManual: TipoManual(); break;
    case TipoCombinacion::PronosticoAleatorio: TipoAleatorio(); break;
    case TipoCombinacion::DesdeArchivo: TipoDesdeArchivo(); break;
  }
}

void ComandosPrincipal::TipoManual() {
  // On a No, the type returns only to an import; otherwise it stays manual while the combination
  // is left untouched.
  if (!combinacion.guardadaXML && !interaccion.Pregunta(kPreguntaManual)) {
    // Back to the imported type as it stands: the file is not imported again.
    if (combinacion.tipoAnterior == TipoCombinacion::DesdeArchivo) combinacion.tipo = TipoCombinacion::DesdeArchivo;
    return;
  }
  estado.cmdCuadroApuDirecto = kApuestasEnDirecto;
  // New keeps its own question; a No there leaves the combination but not the type.
  Nuevo();
  estado.txtFicheroASCIIVisible = false;
  estado.cmdSwitchHabilitado = estado.vistaResultadosHabilitada = estado.vistaPronosticoHabilitada = true;
  // Manual is recorded as the previous type even when the player refused New.
  combinacion.tipoAnterior = TipoCombinacion::PronosticoManual;
  estado.imagenesPronosticoVisibles = true;
}

void ComandosPrincipal::TipoAleatorio() {
  // Random generation works only in the results view. In the prediction view only a notice appears
  // and the base is unchanged, though the prediction images are still shown.
  if (combinacion.base.VistaActiva() == Vista::PorResultados) {
    estado.cmdCuadroApuDirecto = kApuestasEnDirecto;
    estado.txtFicheroASCIIVisible = false;
    estado.cmdSwitchHabilitado = estado.vistaResultadosHabilitada = estado.vistaPronosticoHabilitada = true;
    servicios.BaseAlAzar();
    // The bets of an earlier import belong to a base that is gone.
    combinacion.apuestas.TotalImportadas = 0;
    // Recounting after the random base keeps TotalApuestas and the counters in step with it.
    combinacion.Recontar();
    combinacion.MarcarCambiada();
    // Recorded as manual rather than random, so TipoManual's return to an import does not apply
    // after this.
    combinacion.tipoAnterior = TipoCombinacion::PronosticoManual;
  } else {
    interaccion.Aviso(kAvisoAleatorioEnPronostico);
  }
  estado.imagenesPronosticoVisibles = true;
}

void ComandosPrincipal::TipoDesdeArchivo() {
  estado.cmdCuadroApuDirecto = kApuestasImportadas;
  estado.txtFicheroASCIIVisible = true;
  estado.cmdSwitchHabilitado = estado.vistaResultadosHabilitada = estado.vistaPronosticoHabilitada = false;
  // Counters and totals go with the views, so that a cancelled import leaves no bets of
  // the old base to save.
  LimpiarAmbasVistas();
  // tipoAnterior becomes DesdeArchivo whatever the import does, so a later refused manual change
  // returns here.
  servicios.Importar();
  combinacion.tipoAnterior = TipoCombinacion::DesdeArchivo;
  estado.imagenesPronosticoVisibles = false;
}

// Both views empty and the results view the visible one, as at start-up.
void ComandosPrincipal::LimpiarAmbasVistas() {
  combinacion.base.Reiniciar();
  combinacion.base.MostrarVista(Vista::PorResultados);
  combinacion.contadores.Reiniciar();
  combinacion.apuestas.TotalApuestas = 0;
  combinacion.apuestas.TotalImportadas = 0;
}

bool ComandosPrincipal::Nuevo() {
  // A No returns false with nothing cleared.
  if (!combinacion.guardadaXML && !interaccion.Pregunta(kPreguntaNuevo)) return false;
  LimpiarAmbasVistas();
  combinacion.ReiniciarFiltros();
  combinacion.ColumnaGanadora = {};
  estado.ficheroXML = kSinGuardar;
  combinacion.Recontar();
  estado.txtFicheroASCII.clear();
  estado.tooltipFicheroASCII.clear();
  // The emptied combination counts as saved, so the next New, type change or close does not ask.
  combinacion.guardadaXML = true;
  return true;
}

void ComandosPrincipal::AlternarFiltro(int fila) { PulsarDerechoListaFiltros(combinacion, Seleccionada(fila)); }

void ComandosPrincipal::DobleClicFiltros(int fila, PantallasFiltros& pantallas) {
  DobleClicListaFiltros(combinacion, Seleccionada(fila), pantallas);
}

// Unlike the other calculations, the test calculation runs with no checks.
void ComandosPrincipal::CalculoPrueba() { servicios.Calcular(); }

void ComandosPrincipal::Analisis() {
  if (ComprobacionesA(combinacion, interaccion, kPreguntaVerAnalisis)) servicios.Analisis();
}

void ComandosPrincipal::CalculoDefinitivo() {
  // ComprobacionesB has just set TotalFinales from the reduction counter, and that count is what
  // is saved.
  if (ComprobacionesB(combinacion, interaccion)) servicios.GuardarApuestas(combinacion.apuestas.TotalFinales);
}

void ComandosPrincipal::Garantias() {
  if (ComprobacionesA(combinacion, interaccion, kPreguntaVerGarantias)) servicios.Garantias();
}

void ComandosPrincipal::Escrutinio() {
  // The checks pass without a question when there are no final bets, so the scrutiny can open with
  // a count of 0.
  if (ComprobacionesC(combinacion, interaccion)) servicios.Escrutinio(combinacion.apuestas.TotalFinales);
}

void ComandosPrincipal::SistemasPropios() { servicios.SistemasPropios(); }

}  // namespace tanteo
