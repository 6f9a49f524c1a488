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
  for (const char c : texto) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// `texto` followed by blanks up to `ancho`; a longer text is written whole and the columns
// after it follow it directly.
std::string Rellenar(std::string texto, std::size_t ancho) {
  const std::size_t largo = LargoVisible(texto);
  if (largo < ancho) texto.append(ancho - largo, ' ');
  return texto;
}

void Linea(std::string& t, std::string_view texto = {}) {
  t += texto;
  t += kFinLinea;
}

// Numbers joined by ",", ascending, those whose flag is set in `marcas` from index `desde`.
template <class Marcas>
std::string Aceptados(const Marcas& marcas, std::size_t desde = 0) {
  std::string lista;
  for (std::size_t i = desde; i < marcas.size(); ++i) {
    if (marcas[i] == 0) continue;
    if (!lista.empty()) lista += ",";
    lista += std::to_string(i);
  }
  return lista;
}

void Base(std::string& t, const Combinacion& c, const EstadoPrincipal& estado) {
  const BasePronostico& base = c.base;
  const bool porResultados = base.VistaActiva() == Vista::PorResultados;
  Linea(t, porResultados ? "PRONOSTICO (por Resultados): " : "PRONOSTICO (por Pronóstico): ");
  Linea(t);
  for (int equipo = 1; equipo <= kEquipos; ++equipo) {
    const int partido = (equipo + 1) / 2;
    const bool local = equipo % 2 == 1;
    std::string linea = local ? std::to_string(partido) + " " : "  ";
    linea += Rellenar(estado.txtPartido[equipo - 1], 22) + " - ";
    if (porResultados) {
      for (int r = 1; r <= kResultados; ++r) {
        if (!base.ResultadoSeleccionado(partido, r)) continue;
        linea += TextoSigno(local ? SignoLocal(r) : SignoVisitante(r));
        linea += ' ';
      }
    } else {
      std::string signos;
      for (int s = 0; s < kSignos; ++s) signos += base.SignoSeleccionado(equipo, s) ? std::string{TextoSigno(s), ' '} : "  ";
      signos.pop_back();
      linea += signos;
    }
    Linea(t, linea);
    if (!local) Linea(t);
  }
}

// A section: its title, an underline as long as the title, and the body.
void Seccion(std::string& t, std::string_view titulo) {
  Linea(t, titulo);
  Linea(t, std::string(LargoVisible(titulo), '-'));
}

void CBResultados(std::string& t, const FiltroCBResultados& filtro) {
  for (int n = 1; n <= kBloquesFiltro; ++n) {
    const ColumnaBaseResultados& cb = filtro.CB(n);
    if (!cb.Participa()) continue;
    std::string cabecera = "CB" + Rellenar(std::to_string(n), 8);
    std::string celdas(10, ' ');
    for (int i = 1; i <= kPartidos; ++i) {
      cabecera += Rellenar(std::to_string(i), 4);
      celdas += cb.pronostico[i] + " ";
    }
    Linea(t, cabecera);
    Linea(t, celdas);
    Linea(t, "Aciertos: " + Aceptados(cb.aciertos));
    Linea(t);
  }
}

void Probabilidad(std::string& t, const FiltroProbabilidad& filtro) {
  if (filtro.TipoLimiteActivado != 0) {
    Linea(t, "Límite % al 6 Pedido ..: " + std::to_string(filtro.LimitePorcentaje) + "%");
  } else {
    Linea(t, "Límite Apuestas Pedido (MINIMO - MAXIMO): " + std::to_string(filtro.valorminimo) + " - " +
                 std::to_string(filtro.valormaximo));
  }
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
  Linea(t, std::string("Tipo de cálculo elegido : Por acertantes de ") + (filtro.TipoCalculoAcertantes == 6 ? "6" : "5"));
  Linea(t, "Porcentajes");
  t += TablaPorcentajesInforme(filtro.Porcentajes);
  std::string rangos;
  for (int k = 0; k < kTopeAcertantes; ++k) {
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
    if (filtro.RangosCR[b] == 1) rangos += Formato1Decimal(b / 10.0) + " ";
  }
  if (!rangos.empty()) rangos.pop_back();
  Linea(t, "CR seleccionados : " + rangos);
  Linea(t);
}

struct FilaInforme {
  FilaFiltro fila;
  std::string_view titulo;
  std::string_view etiquetaEliminadas;
  void (*cuerpo)(std::string&, const AjustesFiltros&);  // nullptr: the filter has no settings in this build
};

constexpr std::array<FilaInforme, kFiltros> kFilas = {{
    {FilaFiltro::CBResultados, "Filtro CB por RESULTADOS", "FILTRO CBS POR RESULTADOS: ",
     [](std::string& t, const AjustesFiltros& f) { CBResultados(t, f.cbResultados); }},
    {FilaFiltro::GruposGenerales, "Filtro GRUPOS GENERALES", "FILTRO GRUPOS GENERALES: ", nullptr},
    {FilaFiltro::CBGoles, "Filtro CB por GOLES", "FILTRO CBS POR GOLES: ", nullptr},
    {FilaFiltro::SumaGoles, "Filtro SUMA de GOLES", "FILTRO SUMA DE GOLES: ", nullptr},
    {FilaFiltro::GruposResultados, "Filtro GRUPOS DE RESULTADOS", "FILTRO GRUPOS DE RESULTADOS: ", nullptr},
    {FilaFiltro::Figuras, "Filtro FIGURAS DE RESULTADOS", "FILTRO FIGURAS DE RESULTADOS: ", nullptr},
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
  const std::int32_t F = CuentaDeContador(c.contadores.lblApuestasReduccion);
  const std::int32_t N = c.apuestas.TotalImportadas == 0 && F <= 0 ? c.apuestas.TotalApuestas : F;
  const std::string titulo = estado.Titulo();
  const std::size_t dosPuntos = titulo.find(':');
  const std::string nombre = dosPuntos == std::string::npos || dosPuntos + 2 > titulo.size() ? std::string()
                                                                                             : titulo.substr(dosPuntos + 2);
  std::string t;
  Linea(t, "RESUMEN: ");
  Linea(t, "Nombre combinación : " + nombre);
  Linea(t, "Nº de Apuestas     : " + FormatoCuenta(N));
  Linea(t, "Precio             : " + FormatoCuenta(N) + " Euros");
  Linea(t);
  Base(t, c, estado);
  if (c.tipo == TipoCombinacion::DesdeArchivo) {
    Linea(t, "Base desde Archivo : " + estado.tooltipFicheroASCII);
    Linea(t);
  }
  for (const FilaInforme& fila : kFilas) {
    if (!c.lstFiltros.Activa(fila.fila)) continue;
    Seccion(t, fila.titulo);
    if (fila.cuerpo != nullptr) fila.cuerpo(t, c.filtros);
  }
  return t;
}

std::string InformeEliminadas(const Combinacion& c) {
  std::int64_t total = 0;
  for (int ranura = 1; ranura <= kFiltros; ++ranura) total += c.filtros.EliminadasFiltro[ranura];
  std::string t;
  Linea(t, "TOTAL Apuestas Eliminadas: " + FormatoCuenta(total));
  Linea(t);
  for (const FilaInforme& fila : kFilas) {
    if (!c.lstFiltros.Activa(fila.fila)) continue;
    Linea(t, std::string(fila.etiquetaEliminadas) + FormatoCuenta(c.filtros.EliminadasFiltro[RanuraContador(fila.fila)]));
  }
  return t;
}

bool VerResumenFiltros(const Combinacion& c, const EstadoPrincipal& estado, Plataforma& plataforma,
                       Interaccion& interaccion) {
  if (c.cambiadaDesdeGeneracion && !interaccion.Pregunta(PreguntaCambios(kPreguntaVerInforme))) return false;
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroResumen, ResumenFiltros(c, estado) + std::string(kFinLinea));
}

bool VerInformeEliminadas(const Combinacion& c, Plataforma& plataforma, Interaccion& interaccion) {
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroResumen, InformeEliminadas(c) + std::string(kFinLinea));
}

}  // namespace tanteo
