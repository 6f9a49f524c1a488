/*
 * Edits the CR filter: the two percentage tables, apostados and reales, and the selection of CR
 * ranges. The constructor picks source 0 for both and shows the stored tables; any table source or
 * range change reactivates the filter through ActivarFiltro. Edits stay in the screen until
 * AlmacenarTablas validates and copies both tables, which every button runs first; the range
 * selection is copied back only by Volver.
 */
#include "conditions/frm_filtro_cr.h"

#include "conditions/porcentajes_validacion.h"
#include "engine/redondeo.h"
#include "engine/texto_numeros.h"

namespace tanteo {

FrmFiltroCR::FrmFiltroCR(FiltroCR& filtro, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                         Interaccion& interaccion, FuentePorcentajesServicio& servicio)
    : PantallaFiltro(lista, FilaFiltro::CoeRentabilidad),
      filtro_(filtro),
      interaccion_(interaccion),
      servicio_(servicio),
      equipos_(equipos),
      seleccion_(filtro.RangosCR) {
  ElegirTipoApostados(0);
  ElegirTipoReales(0);
  apostados_.Mostrar(BloqueDeTabla(filtro.PorcentajesApostados));
  reales_.Mostrar(BloqueDeTabla(filtro.PorcentajesReales));
}

void FrmFiltroCR::ElegirTipoApostados(int indice) {
  apostados_.Elegir(indice, interaccion_, servicio_, [this] { ActivarFiltro(); });
}

void FrmFiltroCR::ElegirTipoReales(int indice) {
  reales_.Elegir(indice, interaccion_, servicio_, [this] { ActivarFiltro(); });
}

std::string FrmFiltroCR::FilaCR(int rango) { return Formato1Decimal(rango / 10.0); }

void FrmFiltroCR::ClicCR(int rango, bool seleccionado) {
  seleccion_[rango] = seleccionado ? 1 : 0;
  ActivarFiltro();
}

bool FrmFiltroCR::AlmacenarTablas() {
  // Apostados is stored before reales is checked, so a failure on reales leaves apostados already
  // written.
  if (!ValidarPorcentajes(apostados_.Bloque(), interaccion_, PalabrasPorcentajes::Apostados)) return false;
  filtro_.PorcentajesApostados = TablaDeBloque(apostados_.Bloque());
  if (!ValidarPorcentajes(reales_.Bloque(), interaccion_, PalabrasPorcentajes::Reales)) return false;
  filtro_.PorcentajesReales = TablaDeBloque(reales_.Bloque());
  return true;
}

bool FrmFiltroCR::PulsarVolver() {
  if (!AlmacenarTablas()) return false;
  filtro_.RangosCR = seleccion_;
  return true;
}

std::string FrmFiltroCR::TextoColumna(const FiltroCR& filtro, const Apuesta& columna) {
  const double apostada = ProbabilidadCR(columna.data(), CalcularPorcentajesResultado(filtro.PorcentajesApostados));
  const double real = ProbabilidadCR(columna.data(), CalcularPorcentajesResultado(filtro.PorcentajesReales));
  constexpr std::string_view kTexto = "CR PARA LA COLUMNA ACTUAL: ";
  // The negated test also catches NaN, so 0 is shown whenever the bet probability is not positive.
  if (!(apostada > 0)) return std::string(kTexto) + "0";
  // Example: real 0.03 over apostada 0.01 shows 3.
  return std::string(kTexto) + TextoReal(RedondearDecimales(real / apostada, 1));
}

void FrmFiltroCR::PulsarCalcularColumnaGanadora() {
  // A failed validation shows no information at all.
  const Apuesta columna = ganadora_.Resultados();
  if (!AlmacenarTablas()) return;
  interaccion_.Informacion(TextoColumna(filtro_, columna));
}

bool FrmFiltroCR::PulsarVerAnalisis(const AlmacenApuestas& apuestas, std::string_view apuestasReduccion) {
  if (!AlmacenarTablas()) return false;
  // No system means neither developed nor imported bets.
  const bool sinSistema = apuestas.TotalApuestas == 0 && apuestas.TotalImportadas == 0;
  // No final bets means nothing imported and a reduction count given as the text "0".
  const bool sinFinales = apuestas.TotalImportadas == 0 && apuestasReduccion == "0";
  if (sinSistema || sinFinales) {
    interaccion_.Error(kErrorSinApuestasCR);
    return false;
  }
  // True only when both tables validated and some bets exist.
  return true;
}

}  // namespace tanteo
