/*
 * Builds the plain-text reports on a combination's filters by appending CR LF-terminated lines to
 * one string. ResumenFiltros writes the name, bet count, price and base forecast, then walks
 * kFilas in table order, and for each filter that lstFiltros marks active writes an underlined
 * section title and calls that row's body function. InformeEliminadas uses the same table for its
 * per-filter elimination counts. Character widths are measured in UTF-8 characters, not bytes, so
 * padded columns line up with accented text. The two Ver functions add a final line end and pass
 * the text to EscribirYAbrirInforme.
 */
#include "evaluation/informe_filtros.h"

#include <array>

#include "engine/comprobaciones.h"
#include "engine/texto_numeros.h"
#include "evaluation/informe_texto.h"

namespace tanteo {
namespace {

// Characters of a UTF-8 text (each is one byte in the report's code page).
std::size_t LargoVisible(std::string_view texto) {
  std::size_t n = 0;
  // Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "Nº" is three bytes but two
  // characters.
  for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// `texto` followed by blanks up to `ancho`; a longer text is written whole and the columns
// after it follow it directly.
std::string Rellenar(std::string texto, std::size_t ancho) {
  const std::size_t largo = LargoVisible(texto);
  // Padding uses visible characters: "Pérez" is six bytes but five characters, so at width 22 it
  // gets 17 blanks.
  if (largo < ancho) texto.append(ancho - largo, ' ');
  return texto;
}

// With the default empty text this appends just a line end, which is a blank line.
void Linea(std::string& t, std::string_view texto = {}) {
  t += texto;
  t += kFinLinea;
}

// The indices whose flag is set in `marcas`, from index `desde`, ascending, joined by
// `separador`.
template <class Marcas>
std::string Aceptados(const Marcas& marcas, std::size_t desde = 0, std::string_view separador = ",") {
  std::string lista;
  for (std::size_t i = desde; i < marcas.size(); ++i) {
    // Any nonzero flag counts as set: flags {0,1,0,1} from index 0 give "1,3".
    if (marcas[i] == 0) continue;
    if (!lista.empty()) lista += separador;
    lista += std::to_string(i);
  }
  return lista;
}

// A caption followed by a list, only when the list has something.
void LineaSiHay(std::string& t, std::string_view titulo, const std::string& lista) {
  // An empty list writes nothing, not even the caption.
  if (!lista.empty()) Linea(t, std::string(titulo) + lista);
}

void Base(std::string& t, const Combinacion& c, const EstadoPrincipal& estado) {
  const BasePronostico& base = c.base;
  const bool porResultados = base.VistaActiva() == Vista::PorResultados;
  Linea(t, porResultados ? "PRONOSTICO (por Resultados): " : "PRONOSTICO (por Pronóstico): ");
  Linea(t);
  for (int equipo = 1; equipo <= kEquipos; ++equipo) {
    // Teams come in pairs: teams 1 and 2 are match 1, teams 3 and 4 are match 2. The odd team is
    // the local side, and only its line carries the match number. The visitor's line starts with
    // two blanks to stay aligned.
    const int partido = (equipo + 1) / 2;
    const bool local = equipo % 2 == 1;
    std::string linea = local ? std::to_string(partido) + " " : "  ";
    linea += Rellenar(estado.txtPartido[equipo - 1], 22) + " - ";
    if (porResultados) {
      for (int r = 1; r <= kResultados; ++r) {
        // Each selected result is shown as the sign it gives the side this line describes.
        if (!base.ResultadoSeleccionado(partido, r)) continue;
        linea += TextoSigno(local ? SignoLocal(r) : SignoVisitante(r));
        linea += ' ';
      }
    } else {
      std::string signos;
      // Every sign takes two columns, either its letter and a blank or two blanks, so unselected
      // signs keep their place. The pop_back below removes the last trailing blank.
      for (int s = 0; s < kSignos; ++s) signos += base.SignoSeleccionado(equipo, s) ? std::string{TextoSigno(s), ' '} : "  ";
      signos.pop_back();
      linea += signos;
    }
    Linea(t, linea);
    // A blank line follows each visitor, separating matches.
    if (!local) Linea(t);
  }
}

// A section: its title, an underline as long as the title, and the body.
void Seccion(std::string& t, std::string_view titulo) {
  Linea(t, titulo);
  // The underline counts visible characters, so an accented title gets an underline of the same
  // length.
  Linea(t, std::string(LargoVisible(titulo), '-'));
}

// The CB entries of both CB filters: a header of the cell numbers, the cells as stored and
// the accepted counts, for every CB with a chosen cell.
template <class FiltroCB>
void ColumnasBase(std::string& t, const FiltroCB& filtro, int celdas) {
  for (int n = 1; n <= kBloquesFiltro; ++n) {
    const auto& cb = filtro.CB(n);
    if (!cb.Participa()) continue;
    // "CB" plus the number padded to 8 makes the cell numbers start at column 10, where the ten
    // blanks of the row below end.
    std::string cabecera = "CB" + Rellenar(std::to_string(n), 8);
    std::string fila(10, ' ');
    for (int i = 1; i <= celdas; ++i) {
      cabecera += Rellenar(std::to_string(i), 4);
      fila += cb.pronostico[i] + " ";
    }
    Linea(t, cabecera);
    Linea(t, fila);
    Linea(t, "Aciertos: " + Aceptados(cb.aciertos));
    Linea(t);
  }
}

// The group entries of general groups and sum of goals: for every group with a member (a match
// or a team), its number and members, the lines of its accepted counts and an empty line.
template <class FiltroGrupos, class Cuentas>
void EntradasGrupo(std::string& t, const FiltroGrupos& filtro, Cuentas cuentas) {
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    const auto& grupo = filtro.Grupo(g);
    if (!grupo.Participa()) continue;
    // Members start at index 1 and are separated by blanks.
    const std::string miembros = Aceptados(grupo.partidosActivos, 1, " ");
    // The leading blank is added only when there are members, so an empty list pads to plain
    // blanks.
    Linea(t, "GRUPO " + Rellenar(std::to_string(g), 4) + " Partidos del grupo:" +
                 Rellenar(miembros.empty() ? miembros : " " + miembros, 37));
    cuentas(grupo);
    Linea(t);
  }
}

void GruposGenerales(std::string& t, const FiltroGruposGenerales& filtro) {
  EntradasGrupo(t, filtro, [&t](const GrupoGeneral& grupo) {
    LineaSiHay(t, "           Nº Victorias locales: ", Aceptados(grupo.victoriaslocales));
    LineaSiHay(t, "           Nº Empates: ", Aceptados(grupo.empates));
    LineaSiHay(t, "           Nº Derrotas locales: ", Aceptados(grupo.derrotaslocales));
  });
}

void SumaGoles(std::string& t, const FiltroSumaGoles& filtro) {
  EntradasGrupo(t, filtro, [&t](const GrupoSumaGoles& grupo) {
    LineaSiHay(t, "           Suma de goles: ", Aceptados(grupo.sumagoles));
  });
}

void GruposResultados(std::string& t, const FiltroGruposResultados& filtro) {
  for (int g = 1; g <= kBloquesFiltro; ++g) {
    const GrupoResultados& grupo = filtro.Grupo(g);
    if (!grupo.Participa()) continue;
    Linea(t, "GRUPO " + std::to_string(g));
    for (int m = 1; m <= kPartidos; ++m) {
      std::string nombres;
      for (int r = 1; r <= kResultados; ++r) {
        // A line is written for every match, even when it has no selected result.
        if (grupo.pronosticosPartido[m][r] == 0) continue;
        if (!nombres.empty()) nombres += ",";
        nombres += NombreResultado(r);
      }
      Linea(t, "Resultados Partido " + std::to_string(m) + ": " + nombres);
    }
    Linea(t, "Partidos acertados en el grupo: " + Aceptados(grupo.aciertos));
    Linea(t);
  }
}

void Figuras(std::string& t, const FiltroFigurasResultados& filtro) {
  std::string lista;
  for (int f = 1; f <= kFiguras; ++f) {
    // Names are joined with a trailing comma, which is removed below when the list is not empty.
    if (filtro.Acepta(f)) lista += std::string(kNombresFiguras[f]) + ",";
  }
  if (!lista.empty()) lista.pop_back();
  Linea(t, "Figuras jugadas: " + lista);
  Linea(t);
}

void Probabilidad(std::string& t, const FiltroProbabilidad& filtro) {
  // Any nonzero TipoLimiteActivado reports the percentage limit; zero reports the minimum and
  // maximum bets.
  if (filtro.TipoLimiteActivado != 0) {
    Linea(t, "Límite % al 6 Pedido ..: " + std::to_string(filtro.LimitePorcentaje) + "%");
  } else {
    Linea(t, "Límite Apuestas Pedido (MINIMO - MAXIMO): " + std::to_string(filtro.valorminimo) + " - " +
                 std::to_string(filtro.valormaximo));
  }
  // Values other than 0 and 1 print an empty type.
  const std::string_view tipo = filtro.TipoProbabilidad == 0   ? "De mayor a menor %"
                                : filtro.TipoProbabilidad == 1 ? "De menor a mayor %"
                                                               : "";
  Linea(t, "Tipo de Probabilidad ..: " + std::string(tipo));
  Linea(t, "Porcentajes");
  t += TablaPorcentajesInforme(filtro.Porcentajes);
}

void Rangos(std::string& t, const FiltroRangos& filtro) {
  Linea(t, "Recaudación estimada (euros) ....: " + TextoReal(filtro.Recaudacion));
  Linea(t, "% destinado para acertantes de 6 : " + TextoReal(filtro.Destinado6));
  Linea(t, "% destinado para acertantes de 5 : " + TextoReal(filtro.Destinado5));
  // Any value other than 6 prints "5".
  Linea(t, std::string("Tipo de cálculo elegido : Por acertantes de ") + (filtro.TipoCalculoAcertantes == 6 ? "6" : "5"));
  Linea(t, "Porcentajes");
  t += TablaPorcentajesInforme(filtro.Porcentajes);
  std::string rangos;
  for (int k = 0; k < kTopeAcertantes; ++k) {
    // Slots 0 to kTopeAcertantes-1 are listed by their number; slot kTopeAcertantes is written as
    // "100+". Only the value exactly 1 selects a slot.
    if (filtro.Rangos[k] == 1) rangos += std::to_string(k) + ",";
  }
  if (filtro.Rangos[kTopeAcertantes] == 1) rangos += "100+,";
  if (!rangos.empty()) rangos.pop_back();
  Linea(t, "Rangos seleccionados (NºAcertantes): " + rangos);
  Linea(t);
}

void CoeficienteRentabilidad(std::string& t, const FiltroCR& filtro) {
  Linea(t, "Porcentajes Probabilidad Apostada:");
  t += TablaPorcentajesInforme(filtro.PorcentajesApostados);
  Linea(t, "Porcentajes Probabilidad Real:");
  t += TablaPorcentajesInforme(filtro.PorcentajesReales);
  std::string rangos;
  for (int b = 0; b < kRangosCR; ++b) {
    // Slot b stands for the coefficient b/10, so slot 15 is printed as 1.5 with one decimal.
    if (filtro.RangosCR[b] == 1) rangos += Formato1Decimal(b / 10.0) + " ";
  }
  if (!rangos.empty()) rangos.pop_back();
  Linea(t, "CR seleccionados : " + rangos);
  Linea(t);
}

// One report row ties a filter to its section title, its label in the eliminated-bets report, and
// the function that writes its settings.
struct FilaInforme {
  FilaFiltro fila;
  std::string_view titulo;
  std::string_view etiquetaEliminadas;
  void (*cuerpo)(std::string&, const AjustesFiltros&);
};

// The order of this table is the order of the sections in both reports, whatever the order of the
// filter list.
constexpr std::array<FilaInforme, kFiltros> kFilas = {{
    {FilaFiltro::CBResultados, "Filtro CB por RESULTADOS", "FILTRO CBS POR RESULTADOS: ",
     [](std::string& t, const AjustesFiltros& f) { ColumnasBase(t, f.cbResultados, kPartidos); }},
    {FilaFiltro::GruposGenerales, "Filtro GRUPOS GENERALES", "FILTRO GRUPOS GENERALES: ",
     [](std::string& t, const AjustesFiltros& f) { GruposGenerales(t, f.gruposGenerales); }},
    {FilaFiltro::CBGoles, "Filtro CB por GOLES", "FILTRO CBS POR GOLES: ",
     [](std::string& t, const AjustesFiltros& f) { ColumnasBase(t, f.cbGoles, kEquipos); }},
    {FilaFiltro::SumaGoles, "Filtro SUMA de GOLES", "FILTRO SUMA DE GOLES: ",
     [](std::string& t, const AjustesFiltros& f) { SumaGoles(t, f.sumaGoles); }},
    {FilaFiltro::GruposResultados, "Filtro GRUPOS DE RESULTADOS", "FILTRO GRUPOS DE RESULTADOS: ",
     [](std::string& t, const AjustesFiltros& f) { GruposResultados(t, f.gruposResultados); }},
    {FilaFiltro::Figuras, "Filtro FIGURAS DE RESULTADOS", "FILTRO FIGURAS DE RESULTADOS: ",
     [](std::string& t, const AjustesFiltros& f) { Figuras(t, f.figurasResultados); }},
    {FilaFiltro::Rangos, "Filtro RANGOS", "FILTRO RANGOS: ",
     [](std::string& t, const AjustesFiltros& f) { Rangos(t, f.rangos); }},
    {FilaFiltro::CoeRentabilidad, "Filtro COEFICIENTE RENTABILIDAD", "FILTRO COEFICIENTE RENTABILIDAD: ",
     [](std::string& t, const AjustesFiltros& f) { CoeficienteRentabilidad(t, f.cr); }},
    {FilaFiltro::Probabilidad, "Filtro PROBABILIDAD", "FILTRO PROBABILIDAD: ",
     [](std::string& t, const AjustesFiltros& f) { Probabilidad(t, f.probabilidad); }},
}};

}  // namespace

std::string TablaPorcentajesInforme(const TablaPorcentajes& tabla) {
  std::string t;
  Linea(t, "    %0     %1     %2      %M");
  for (int equipo = 1; equipo <= kEquipos; ++equipo) {
    const std::string numero = std::to_string(equipo);
    // One-digit team numbers get a leading blank so the dots line up: " 9. " and "10. ".
    std::string linea = (numero.size() < 2 ? " " : "") + numero + ". ";
    for (int s = 0; s < kSignos; ++s) {
      const std::string valor = TextoReal(tabla(equipo, s));
      // Signs 2 and M keep one blank after the number whatever its length.
      linea += s < 2 ? Rellenar(valor, 7) : valor + " " + std::string(valor.size() < 7 ? 7 - valor.size() : 0, ' ');
    }
    Linea(t, linea);
  }
  Linea(t);
  return t;
}

std::string ResumenFiltros(const Combinacion& c, const EstadoPrincipal& estado) {
  // N is the count shown on the reduction counter. Only when nothing was imported and that count
  // is zero or negative does the total of generated bets take its place.
  const std::int32_t F = CuentaDeContador(c.contadores.lblApuestasReduccion);
  const std::int32_t N = c.apuestas.TotalImportadas == 0 && F <= 0 ? c.apuestas.TotalApuestas : F;
  const std::string titulo = estado.Titulo();
  // The name is the text after ": " in the title. With no colon, or a colon as the last character,
  // the name is empty.
  const std::size_t dosPuntos = titulo.find(':');
  const std::string nombre = dosPuntos == std::string::npos || dosPuntos + 2 > titulo.size() ? std::string()
                                                                                             : titulo.substr(dosPuntos + 2);
  std::string t;
  Linea(t, "RESUMEN: ");
  Linea(t, "Nombre combinación : " + nombre);
  Linea(t, "Nº de Apuestas     : " + FormatoCuenta(N));
  // The price line prints the same number as the bet count.
  Linea(t, "Precio             : " + FormatoCuenta(N) + " Euros");
  Linea(t);
  Base(t, c, estado);
  // Combinations built from a file also show that file's tooltip text.
  if (c.tipo == TipoCombinacion::DesdeArchivo) {
    Linea(t, "Base desde Archivo : " + estado.tooltipFicheroASCII);
    Linea(t);
  }
  for (const FilaInforme& fila : kFilas) {
    if (!c.lstFiltros.Activa(fila.fila)) continue;
    Seccion(t, fila.titulo);
    fila.cuerpo(t, c.filtros);
  }
  return t;
}

std::string InformeEliminadas(const Combinacion& c) {
  std::int64_t total = 0;
  // The total adds slots 1 to kFiltros whether or not their filter is active, while the lines
  // below list only the active filters.
  for (int ranura = 1; ranura <= kFiltros; ++ranura) total += c.filtros.EliminadasFiltro[ranura];
  std::string t;
  Linea(t, "TOTAL Apuestas Eliminadas: " + FormatoCuenta(total));
  Linea(t);
  for (const FilaInforme& fila : kFilas) {
    if (!c.lstFiltros.Activa(fila.fila)) continue;
    // RanuraContador gives the counter slot of this filter row.
    Linea(t, std::string(fila.etiquetaEliminadas) + FormatoCuenta(c.filtros.EliminadasFiltro[RanuraContador(fila.fila)]));
  }
  return t;
}

bool VerResumenFiltros(const Combinacion& c, const EstadoPrincipal& estado, Plataforma& plataforma,
                       Interaccion& interaccion) {
  // When the combination changed since the last generation and the user declines, nothing is
  // written and the result is false.
  if (c.cambiadaDesdeGeneracion && !interaccion.Pregunta(PreguntaCambios(kPreguntaVerInforme))) return false;
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroResumen, ResumenFiltros(c, estado) + std::string(kFinLinea));
}

bool VerInformeEliminadas(const Combinacion& c, Plataforma& plataforma, Interaccion& interaccion) {
  // This writes to the same file name as the summary.
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroResumen, InformeEliminadas(c) + std::string(kFinLinea));
}

}  // namespace tanteo
