// The two reports on the filters: the summary of the combination (size, price, base and the
// settings of every active filter) and the bets each active filter eliminated in the last
// run. Both go to "TANTEO_RESUMEN.txt" and open in the text editor.
#pragma once

#include <string>
#include <string_view>

#include "conditions/tabla_porcentajes.h"
#include "engine/combinacion.h"
#include "engine/estado_principal.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"

namespace tanteo {

inline constexpr std::string_view kFicheroResumen = "TANTEO_RESUMEN.txt";
inline constexpr std::string_view kPreguntaVerInforme = "¿ DESEA VER EL INFORME DE TODAS FORMAS ?";

// The summary's text, CR LF line ends (without the file's final CR LF).
std::string ResumenFiltros(const Combinacion& combinacion, const EstadoPrincipal& estado);
// The eliminated-bets report's text.
std::string InformeEliminadas(const Combinacion& combinacion);

// A percentage table of the summary: header, twelve team lines and an empty line.
std::string TablaPorcentajesInforme(const TablaPorcentajes& tabla);

// menuVerResumenFiltros: asks first when the combination changed since the last run (No
// writes nothing); false when nothing was written.
bool VerResumenFiltros(const Combinacion& combinacion, const EstadoPrincipal& estado, Plataforma& plataforma,
                       Interaccion& interaccion);
// menuInformeApuestasEliminadas.
bool VerInformeEliminadas(const Combinacion& combinacion, Plataforma& plataforma, Interaccion& interaccion);

}  // namespace tanteo
