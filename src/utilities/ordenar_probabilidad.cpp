/*
 * Backs the sort-by-probability screen. Cargar reads a bets file into apuestas_ and leaves the row
 * count in lblApuCargadas. Calcular and CalcularEn both go through Ejecutar and differ only in how
 * the output path is obtained. Ejecutar checks the requested position range against that count,
 * then scores and sorts every loaded row with OrdenPorProbabilidad. It copies the rows at sorted
 * positions a..b into a new table and writes that table as a TTO file. lblApuCargadas is the state
 * the two halves share, so a Cargar must come before any Calcular.
 */
#include "utilities/ordenar_probabilidad.h"

#include <cstring>
#include <exception>

#include "conditions/porcentajes_tipos.h"
#include "conditions/porcentajes_validacion.h"
#include "conditions/quicksort.h"
#include "engine/redondeo.h"
#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"
#include "formats/fichero_tto.h"
#include "formats/ficheros_apuestas.h"
#include "utilities/lectura_utilidad.h"

namespace tanteo {
namespace {

// Rows read between progress callbacks while loading. Each callback copies the running count into
// lblApuCargadas and lets the interface run.
constexpr std::int32_t kAvanceCarga = 8000;
// Rows scored between yields in OrdenPorProbabilidad. It is independent of the loading interval.
constexpr std::int32_t kAvancePuntuacion = 6000;

}  // namespace

std::vector<std::uint32_t> OrdenPorProbabilidad(const TablaApuestas& apuestas, std::int32_t n,
                                                const PorcentajesResultado& porcentajes, int tipoProbabilidad,
                                                Progreso& progreso) {
  // prob and pos are parallel arrays indexed 0..n-1. The sort is given both, so pos comes back
  // holding the 1-based row numbers in probability order.
  std::vector<double> prob(static_cast<std::size_t>(n));
  std::vector<std::uint32_t> pos(static_cast<std::size_t>(n));
  // TablaApuestas rows are 1-based, so i runs 1..n and is stored at index i - 1.
  for (std::int32_t i = 1; i <= n; ++i) {
    if (i % kAvancePuntuacion == 0) progreso.Ceder();
    // Rounding to 14 decimals makes probabilities that differ only beyond that digit compare equal
    // in the sort.
    prob[i - 1] = RedondearDecimales(
        ProbabilidadApuesta(apuestas.Fila(i), porcentajes, ProductoProbabilidad::FactoresPositivos), 14);
    pos[i - 1] = static_cast<std::uint32_t>(i);
  }
  // A tipoProbabilidad of 0 sorts descending, so the most probable comes first; any other value
  // sorts ascending.
  OrdenarQuicksort(prob, pos, tipoProbabilidad == 0 ? SentidoOrden::Descendente : SentidoOrden::Ascendente);
  return pos;
}

// A cancelled dialog yields no path, so the && skips Cargar and false is returned.
bool FrmOrdenarProbabilidadLogica::Abrir(Interaccion& interaccion, Progreso& progreso) {
  const auto ruta = interaccion.AbrirFichero(DialogoAbrirApuestas());
  return ruta && Cargar(*ruta, interaccion, progreso);
}

bool FrmOrdenarProbabilidadLogica::Cargar(const std::filesystem::path& ruta, Interaccion& interaccion,
                                          Progreso& progreso) {
  // The name and path are set before reading, so they show the chosen file even when the read
  // fails.
  txtFicheroASCII = NombreSinCarpeta(ruta.string());
  tooltipFicheroASCII = ruta.string();
  // Zeroed first so that the counter shown during reading starts from nothing rather than from the
  // previous file's total.
  lblApuCargadas = 0;
  // The options capture lblApuCargadas and progreso by reference. They are used only by the read
  // below and must not outlive this call.
  const OpcionesLectura opciones = AvanceEnContador(kAvanceCarga, lblApuCargadas, progreso, &interaccion);
  const ResultadoLectura lectura = LeerFicheroApuestas(ruta, apuestas_, opciones);
  // The final count comes from the result, because the callback fires only every kAvanceCarga
  // rows. For example, with 20500 rows the last callback reports 16000 and this line sets 20500.
  lblApuCargadas = lectura.apuestas;
  return InformarLectura(lectura, interaccion);
}

void FrmOrdenarProbabilidadLogica::ElegirTipoPorcentajes(int indice, Interaccion& interaccion,
                                                         FuentePorcentajesServicio& servicio) {
  // The free function is namespace-qualified because the unqualified name would find this member
  // and call it again. The combo index is stored first, then cast to the percentages type.
  cboTipoPorcentajes = indice;
  tanteo::ElegirTipoPorcentajes(static_cast<TipoPorcentajes>(indice), bloque, interaccion, servicio, {});
}

bool FrmOrdenarProbabilidadLogica::Calcular(std::string_view nombreXML, std::int16_t& tipoProbabilidad,
                                            Interaccion& interaccion, Progreso& progreso) {
  // The path lambda runs only inside Ejecutar, after every check and the sort have succeeded, so
  // the save dialog never appears for invalid input.
  return Ejecutar(tipoProbabilidad, interaccion, progreso, [&] {
    return interaccion.GuardarFichero(DialogoGuardarApuestas(CambiarExtension(nombreXML, ".TTO")));
  });
}

bool FrmOrdenarProbabilidadLogica::CalcularEn(const std::string& ruta, std::int16_t& tipoProbabilidad,
                                              Interaccion& interaccion, Progreso& progreso) {
  // The path is fixed beforehand, and Ejecutar still replaces its extension with .TTO.
  return Ejecutar(tipoProbabilidad, interaccion, progreso, [&] { return std::optional<std::string>(ruta); });
}

bool FrmOrdenarProbabilidadLogica::Ejecutar(std::int16_t& tipoProbabilidad, Interaccion& interaccion,
                                            Progreso& progreso,
                                            const std::function<std::optional<std::string>()>& elegirRuta) {
  // N is the count left by the last Cargar. Zero means no file was loaded or the file was empty.
  const std::int32_t N = lblApuCargadas;
  if (N == 0) {
    interaccion.Error("ERROR : No hay cargado ningún fichero o el fichero cargado tiene 0 apuestas");
    return false;
  }
  // Blank fields are rewritten as "0" in the screen text. A blank start then fails the zero check,
  // and a blank end fails b < a.
  if (EnBlanco(txtNumeroInicial)) txtNumeroInicial = "0";
  if (EnBlanco(txtNumeroFinal)) txtNumeroFinal = "0";
  // Unparseable text reads as 0 through value_or, so an unparseable start is rejected as zero.
  const std::int64_t a = LeerEntero(txtNumeroInicial).value_or(0);
  const std::int64_t b = LeerEntero(txtNumeroFinal).value_or(0);
  if (a == 0) {
    interaccion.Error("ERROR : El número de apuestas iniciales no puede ser 0");
    return false;
  }
  // The checks run in this order, and the first failing one is the one reported. For example,
  // N=100, a=5, b=3 passes b > N and fails b < a.
  if (b > N) {
    interaccion.Error("ERROR : El número de apuestas finales es mayor que el número de apuestas del fichero cargado");
    return false;
  }
  if (b < a) {
    interaccion.Error("ERROR : El número de apuestas finales pedido es menor que el número de apuestas iniciales pedido");
    return false;
  }
  tipoProbabilidad = static_cast<std::int16_t>(cboTipoOrdenacion);
  if (!ValidarPorcentajes(bloque, interaccion)) return false;

  try {
    // Exceptions from the percentages, the scoring, the sort or the write all land in the catch
    // below and are reported as a save error.
    const PorcentajesResultado porcentajes = CalcularPorcentajesResultado(TablaDeBloque(bloque));
    // All N rows are scored, not just positions a..b, because a and b are positions in the full
    // sorted order.
    const std::vector<std::uint32_t> pos = OrdenPorProbabilidad(apuestas_, N, porcentajes, tipoProbabilidad, progreso);
    // The range is inclusive: a=3, b=7 gives C=5 bets, positions 3..7 of the order.
    const auto C = static_cast<std::int32_t>(b - a + 1);
    // The path is asked for only after the sort. A cancel returns false without writing anything.
    const auto ruta = elegirRuta();
    if (!ruta) return false;
    TablaApuestas guardar;
    guardar.Redimensionar(C);
    for (std::int32_t r = 0; r < C; ++r) {
      // Output row r+1 takes the bet at sorted position a+r, which is pos index a-1+r because pos
      // is 0-based. With a=3, r=0 reads pos[2], the third bet in the chosen order.
      std::memcpy(guardar.Fila(r + 1), apuestas_.Fila(static_cast<std::int32_t>(pos[a - 1 + r])), kBytesApuesta);
    }
    progreso.Texto(kTextoGuardando);
    // Whatever extension the chosen path had is replaced by .TTO.
    if (!GuardarFicheroApuestas(CambiarExtension(*ruta, ".TTO"), kCabecera, guardar, C, &progreso, interaccion)) {
      // On both failure paths, this one and the exception, progress is set back to empty.
      progreso.Avance(0, 1);
      return false;
    }
    interaccion.Aviso("AVISO : Se han guardado " + std::to_string(C) + " apuestas correctamente");
    return true;
  } catch (const std::exception& e) {
    progreso.Avance(0, 1);
    interaccion.Error("ERROR AL GUARDAR EL FICHERO (" + std::string(e.what()) + ")");
    return false;
  }
}

}  // namespace tanteo
