/*
 * Derives the bets file's header from the view the player has active, asks for the file name and
 * writes the final bets to it. It then has the XML base written beside it, under the same name
 * with ".xml". The returned record shows how far the save got.
 */
#include "formats/guardar_combinacion.h"

#include <exception>

#include "formats/fichero_tto.h"
#include "formats/nombres_fichero.h"

namespace tanteo {

std::string TipoSistemaVistaActiva(const BasePronostico& base) {
  std::array<std::int32_t, kPartidos> cuentas{};
  // Per match, the results view counts its accepted results, while the forecast view multiplies
  // the signs chosen for slot 2m - 1 by those for slot 2m; 2 and 3 give 6.
  for (int m = 1; m <= kPartidos; ++m) {
    cuentas[m - 1] = base.VistaActiva() == Vista::PorResultados
                         ? base.AceptadosPartido(m)
                         : base.CuentaSignos(2 * m - 1) * base.CuentaSignos(2 * m);
  }
  return TipoSistema(cuentas);
}

CombinacionGuardada GuardarApuestasCombinacion(Combinacion& combinacion, std::int32_t cuenta, std::string_view ficheroXML,
                                               Interaccion& interaccion, Progreso& progreso,
                                               const EscritorBaseXML& escribirXML) {
  CombinacionGuardada guardada;
  const std::string cabecera = TipoSistemaVistaActiva(combinacion.base);

  DialogoFichero dialogo;
  dialogo.titulo = "Guardar Combinación";
  dialogo.filtro = kFiltroGuardarCombinacion;
  dialogo.filtroInicial = 1;
  dialogo.nombreInicial = CambiarExtension(ficheroXML, ".TTO");
  dialogo.confirmarSobrescritura = true;
  const auto elegido = interaccion.GuardarFichero(dialogo);
  // A cancelled dialog returns with every flag false and nothing written.
  if (!elegido) return guardada;
  guardada.elegido = true;
  guardada.rutaTTO = CambiarExtension(*elegido, ".TTO");

  // Anything thrown by either writer ends here, after the dialog. If the bets writer threw,
  // apuestasEscritas stays false and the XML base is not attempted.
  try {
    progreso.Texto(kTextoGuardando);
    guardada.apuestasEscritas = GuardarFicheroApuestas(guardada.rutaTTO, cabecera, combinacion.apuestas.ApuestasFinales,
                                                       cuenta, &progreso, interaccion);
    // The XML base goes beside the bets file whatever the writer reported. Only a base
    // actually written counts as saved: without a writer the leaving question stays.
    if (escribirXML && escribirXML(CambiarExtension(guardada.rutaTTO, ".xml"))) combinacion.guardadaXML = true;
  } catch (const std::exception& e) {
    interaccion.Error("ERROR AL GUARDAR EL FICHERO CON LA REDUCCION (" + std::string(e.what()) + ")");
  }
  return guardada;
}

}  // namespace tanteo
