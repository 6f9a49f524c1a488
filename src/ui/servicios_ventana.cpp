/*
 * Carries out the main window's services. ServiciosVentana is built with the platform and the
 * interaction, and creates the matchday service itself. PonerVentana must then run: it stores the
 * window and registers the menu and button actions. Without it, Ventana throws logic_error, while
 * BaseAlAzar, Analisis, Garantias, Escrutinio and SistemasPropios simply return. The generator and
 * the percentage source are set separately. Actions and services that need them do nothing while
 * they are unset, except Calcular, which falls back to a local generator. Most screens run modally
 * with exec, built on the stack and parented to the window.
 */
#include "ui/servicios_ventana.h"

#include <QApplication>
#include <algorithm>
#include <stdexcept>

#include "evaluation/analisis.h"
#include "formats/abrir_base_xml.h"
#include "formats/base_xml.h"
#include "evaluation/informe_filtros.h"
#include "formats/escritura_atomica.h"
#include "formats/guardar_combinacion.h"
#include "formats/importar_apuestas.h"
#include "matchday/carga_jornada.h"
#include "matchday/selectores.h"
#include "matchday/servicio_predeterminado.h"
#include "ui/frm_alazar.h"
#include "ui/frm_algebra.h"
#include "ui/frm_visualizar.h"
#include "ui/frm_generador_aleatorias.h"
#include "ui/frm_ordenar_probabilidad.h"
#include "ui/frm_sistemas_propios.h"
#include "ui/frm_analisis.h"
#include "ui/frm_cargar_jornada.h"
#include "ui/frm_escrutar.h"
#include "ui/frm_garantias_total.h"
#include "ui/frm_principal.h"
#include "ui/progreso_qt.h"
#include "ui/reductor_ventana.h"

namespace tanteo {

namespace {

// The save's progress on the window: the waiting panel comes up when the writing starts,
// after the file dialog, and goes when the save has ended.
class ProgresoGuardado final : public Progreso {
 public:
  explicit ProgresoGuardado(FrmPrincipal& ventana) : ventana_(ventana) {}

  // Only the first caption brings up the panel; later captions are ignored, and no caption's text
  // is displayed.
  void Texto(std::string_view) override {
    if (mostrado_) return;
    mostrado_ = true;
    ventana_.MostrarEspera(true);
  }
  void Avance(std::int64_t hecho, std::int64_t total) override { ventana_.ProgresoEspera().Avance(hecho, total); }
  void Ceder() override { ventana_.ProgresoEspera().Ceder(); }
  bool DetencionPedida() const override { return false; }

  // The panel is hidden only if a caption showed it, so a save that ends before any writing began
  // leaves the window as it was.
  void Terminar() {
    if (mostrado_) ventana_.MostrarEspera(false);
  }

 private:
  FrmPrincipal& ventana_;
  bool mostrado_ = false;
};

}  // namespace

// The matchday service is created at construction, before any window is attached;
// CargarPartidosJornada and CargarJornada dereference it.
ServiciosVentana::ServiciosVentana(Plataforma& plataforma, Interaccion& interaccion)
    : plataforma_(plataforma), interaccion_(interaccion), servicioJornada_(CrearServicioJornada()) {}

// Nine functions report as available; any other Funcion value gives false.
bool ServiciosVentana::Disponible(Funcion funcion) const {
  return funcion == Funcion::CargarPartidos || funcion == Funcion::Calculo || funcion == Funcion::Importacion || funcion == Funcion::GuardarApuestas ||
         funcion == Funcion::BaseAlAzar || funcion == Funcion::Analisis || funcion == Funcion::Garantias ||
         funcion == Funcion::Escrutinio || funcion == Funcion::SistemasPropios;
}

void ServiciosVentana::PonerVentana(FrmPrincipal& ventana) {
  ventana_ = &ventana;
  ventana.PonerAccion(QStringLiteral("cmdCargarJornada"), [this] { CargarJornada(); });
  const auto abrir = [this] { AbrirBaseXML(Ventana().Comandos()); };
  const auto guardar = [this] { GuardarBaseXML(Ventana().Comandos()); };
  // Each command is bound to two controls, the menu label and the menu entry, which share one
  // lambda.
  for (const auto& [control, accion] : {std::pair{"lblMenu_1", abrir}, std::pair{"menuAbrirBaseXML", abrir}}) {
    ventana.PonerAccion(QString::fromLatin1(control), accion);
  }
  for (const auto& [control, accion] : {std::pair{"lblMenu_2", guardar}, std::pair{"menuGuardarBaseXML", guardar}}) {
    ventana.PonerAccion(QString::fromLatin1(control), accion);
  }
  ventana.PonerAccion(QStringLiteral("menuVerResumenFiltros"), [this] {
    const ComandosPrincipal& comandos = ventana_->Comandos();
    VerResumenFiltros(comandos.combinacion, comandos.estado, plataforma_, interaccion_);
  });
  ventana.PonerAccion(QStringLiteral("menuInformeApuestasEliminadas"),
                      [this] { VerInformeEliminadas(ventana_->Comandos().combinacion, plataforma_, interaccion_); });
  ventana.PonerAccion(QStringLiteral("menuAlgebra"), [this] {
    FrmAlgebra pantalla(interaccion_, ventana_);
    pantalla.exec();
  });
  ventana.PonerAccion(QStringLiteral("menuVisualizarArchivo"), [this] {
    FrmVisualizar pantalla(interaccion_, ventana_);
    pantalla.exec();
  });
  ventana.PonerAccion(QStringLiteral("menuGeneradorApuestas"), [this] {
    // The generator screen needs the program's generator; without one, the command does nothing.
    if (azar_ == nullptr) return;
    FrmGeneradorAleatorias pantalla(ventana_->Comandos().estado.ficheroXML, *azar_, plataforma_, interaccion_, ventana_);
    pantalla.exec();
  });
  ventana.PonerAccion(QStringLiteral("menuOrdenarFicheroProbabilidad"), [this] {
    // Sorting by probability needs the percentage source; without one, the command does nothing.
    if (porcentajes_ == nullptr) return;
    ComandosPrincipal& comandos = ventana_->Comandos();
    FrmOrdenarProbabilidad pantalla(comandos.estado.txtPartido, comandos.estado.ficheroXML,
                                    comandos.combinacion.filtros.probabilidad.TipoProbabilidad, *porcentajes_,
                                    interaccion_, ventana_);
    pantalla.exec();
  });
}

// Throws instead of returning null, so a service used before PonerVentana fails at once instead of
// dereferencing null.
FrmPrincipal& ServiciosVentana::Ventana() const {
  if (ventana_ == nullptr) throw std::logic_error("los servicios no tienen ventana");
  return *ventana_;
}

void ServiciosVentana::RellenarJornadas(ListaDesplegable& lista) { tanteo::RellenarJornadas(lista); }

void ServiciosVentana::RellenarTemporadas(ListaDesplegable& lista) {
  // The season list is filled using the platform's current time.
  tanteo::RellenarTemporadas(lista, plataforma_.Ahora());
}

void ServiciosVentana::CargarPartidosJornada(std::string_view jornada, std::string_view temporada,
                                             std::array<std::string, kEquipos>& equipos) {
  // Names written before a failure stay, as the load applies them one match at a time.
  NombresEquipos nombres;
  // NombresEquipos counts teams from 1 to kEquipos, while the array counts from 0, so team e sits
  // at equipos[e-1]. For example, the twelfth team is nombres.nombre[12] and equipos[11].
  for (int e = 1; e <= kEquipos; ++e) nombres.nombre[e] = equipos[e - 1];
  tanteo::CargarPartidosJornada(*servicioJornada_, jornada, temporada, nombres, interaccion_);
  // The copy back is unconditional: names the load did not touch come back as they went in.
  for (int e = 1; e <= kEquipos; ++e) equipos[e - 1] = nombres.nombre[e];
}

void ServiciosVentana::Calcular() {
  FrmPrincipal& ventana = Ventana();
  ComandosPrincipal& comandos = ventana.Comandos();
  GeneradorAleatorio propio;  // only when the program has not handed its own over
  ReductorVentana reductor(azar_ != nullptr ? *azar_ : propio, &ventana);
  // The calculation reports to the window's calculation progress and receives the window itself in
  // its environment.
  EjecutarCondicionado(comandos.combinacion,
                       EntornoEjecucion{comandos.interaccion, ventana.ProgresoCalculo(), reductor, ventana});
}

void ServiciosVentana::Importar() {
  FrmPrincipal& ventana = Ventana();
  ComandosPrincipal& comandos = ventana.Comandos();
  // The window stays locked for the whole import and is unlocked once ImportarFicheroApuestas
  // returns.
  ventana.Bloquear();
  ImportarFicheroApuestas(comandos.combinacion, comandos.interaccion, ventana.ProgresoCalculo(),
                          [&](const FicheroImportado& fichero) {
                            comandos.estado.txtFicheroASCII = fichero.nombre;
                            comandos.estado.tooltipFicheroASCII = fichero.ruta;
                            ventana.Refrescar();
                          });
  ventana.Desbloquear();
}

void ServiciosVentana::GuardarApuestas(std::int32_t finales) {
  FrmPrincipal& ventana = Ventana();
  ComandosPrincipal& comandos = ventana.Comandos();
  ProgresoGuardado progreso(ventana);
  // Writing the XML base goes through GuardarBaseXMLEn, at the path the save passes in, with the
  // same commands.
  GuardarApuestasCombinacion(comandos.combinacion, finales, comandos.estado.ficheroXML, comandos.interaccion, progreso,
                             [&comandos](const std::filesystem::path& rutaXML) { return GuardarBaseXMLEn(comandos, rutaXML); });
  // Hides the waiting panel if the save had shown it.
  progreso.Terminar();
}

void ServiciosVentana::BaseAlAzar() {
  if (ventana_ == nullptr || azar_ == nullptr) return;
  // The screen edits the combination's base and is handed a callback that refreshes the main
  // window.
  FrmAlazar pantalla(ventana_->Comandos().combinacion.base, *azar_, plataforma_, [this] { ventana_->Refrescar(); },
                     ventana_);
  pantalla.exec();
}

void ServiciosVentana::Analisis() {
  if (ventana_ == nullptr) return;
  ComandosPrincipal& comandos = ventana_->Comandos();
  const AlmacenApuestas& apuestas = comandos.combinacion.apuestas;
  // The final-bets counter gives K; the rows analysed never go past the rows there are.
  const std::int32_t K = std::clamp(apuestas.TotalFinales, std::int32_t{0}, apuestas.ApuestasFinales.Filas());
  FrmAnalisis pantalla(FrmAnalisisLogica(AnalizarApuestas(apuestas.ApuestasFinales, K)), comandos.estado.txtPartido,
                       comandos.plataforma, comandos.interaccion, ventana_);
  pantalla.exec();
}

void ServiciosVentana::Garantias() {
  if (ventana_ == nullptr) return;
  ComandosPrincipal& comandos = ventana_->Comandos();
  FrmGarantiasTotal pantalla(comandos.combinacion, comandos.combinacion.apuestas.TotalFinales, comandos.plataforma,
                             comandos.interaccion, ventana_);
  pantalla.exec();
}

void ServiciosVentana::Escrutinio(std::int32_t ApuestasAESCRUTAR) {
  if (ventana_ == nullptr || azar_ == nullptr) return;
  ComandosPrincipal& comandos = ventana_->Comandos();
  FrmEscrutar pantalla(comandos.combinacion, comandos.estado.txtPartido, ApuestasAESCRUTAR, *azar_, comandos.plataforma,
                       comandos.interaccion, [this] { CargarJornada(); }, ventana_);
  pantalla.exec();
  // The window is refreshed after the screen closes, picking up whatever the screen changed in the
  // shared combination and names.
  ventana_->Refrescar();
}

bool ServiciosVentana::EscribirFichero(const std::filesystem::path& fichero, std::string_view contenido) {
  // Only the success flag of the atomic write is returned; the rest of its result is dropped.
  return EscribirFicheroAtomicamente(fichero, contenido).ok;
}

// The screen works on its own copy of the main window's matchday controls; what it hands
// back replaces the window's names first and its selections second, as set by the program
// rather than picked, so no new fetch replaces the names just handed back.
void ServiciosVentana::CargarJornada() { CargarJornada(Ventana().Comandos().estado.txtPartido); }

void ServiciosVentana::CargarJornada(std::array<std::string, kEquipos>& nombres) {
  FrmPrincipal& ventana = Ventana();
  EstadoPrincipal& estado = ventana.Comandos().estado;
  // principal starts with copies of the window's selectors and empty names; the names are then
  // filled in, counted from 1.
  ControlesJornada principal{estado.cboNumeroJornada, estado.cboTemporada, {}};
  for (int e = 1; e <= kEquipos; ++e) principal.txtPartido.nombre[e] = nombres[e - 1];
  // When another modal screen is open, such as the own-systems screen calling back, the loader is
  // stacked over it; otherwise the window is its parent.
  FrmCargarJornada pantalla(principal, *servicioJornada_, plataforma_, interaccion_, QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : &ventana);
  // A screen that is not accepted changes neither the names nor the selections.
  if (pantalla.exec() != QDialog::Accepted) return;
  for (int e = 1; e <= kEquipos; ++e) nombres[e - 1] = principal.txtPartido.nombre[e];
  estado.cboNumeroJornada.indice = principal.cboNumeroJornada.indice;
  estado.cboTemporada.indice = principal.cboTemporada.indice;
}

void ServiciosVentana::SistemasPropios() {
  if (ventana_ == nullptr || azar_ == nullptr) return;
  EstadoPrincipal& estado = ventana_->Comandos().estado;
  // Loads started from this screen write their names into the array the screen passes, while the
  // selector indices still go to the window's state.
  FrmSistemasPropios pantalla(
      estado.txtPartido, estado.ficheroXML,
      [this](std::array<std::string, kEquipos>& nombres) { CargarJornada(nombres); }, *azar_, plataforma_,
      interaccion_, ventana_);
  pantalla.exec();
  // On return, the screen's names replace the window's, whether or not anything was loaded.
  estado.txtPartido = pantalla.Equipos();
}

}  // namespace tanteo
