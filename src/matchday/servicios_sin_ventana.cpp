/*
 * Fills the matchday and season lists through the shared selector functions, with seasons reckoned
 * from the current local time.
 */
#include "matchday/servicios_sin_ventana.h"

#include "engine/plataforma.h"
#include "matchday/selectores.h"

namespace tanteo {

void ServiciosSinVentana::RellenarJornadas(ListaDesplegable& lista) { tanteo::RellenarJornadas(lista); }
void ServiciosSinVentana::RellenarTemporadas(ListaDesplegable& lista) { tanteo::RellenarTemporadas(lista, AhoraLocal()); }

}  // namespace tanteo
