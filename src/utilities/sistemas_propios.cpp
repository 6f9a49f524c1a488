/*
 * Builds a custom system by transplanting a template bets file onto the results picked on screen.
 * Cargar reads the template into plantilla_ and tallies frecuencias_[result][match] as rows
 * arrive. Forma reduces that tally to the number of distinct results per match, which is the
 * template's shape. The selection seleccion_ is edited through the header's toggles or filled by
 * AlAzar. Crear requires the selected counts per match to be a rearrangement of the shape before
 * it maps each template match and result onto the selection. CalculoDefinitivo and Guardar both go
 * through CrearYEscribir.
 */
#include "utilities/sistemas_propios.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

#include "formats/fichero_tto.h"
#include "formats/fichero_txt.h"
#include "formats/ficheros_apuestas.h"
#include "utilities/lectura_utilidad.h"
#include "utilities/base_al_azar.h"

namespace tanteo {
namespace {

// Rows read between progress callbacks while the template loads.
constexpr std::int32_t kAvanceCarga = 5000;

// Copies the int counts into the int32 array that TipoSistema takes, and returns its text in the
// dashed form shown in the header.
std::string Unir(const std::array<int, kPartidos>& cuentas) {
  std::array<std::int32_t, kPartidos> c{};
  std::copy(cuentas.begin(), cuentas.end(), c.begin());
  return TipoSistema(c);
}

}  // namespace

bool FrmSistemasPropiosLogica::Abrir(Interaccion& interaccion, Progreso& progreso) {
  DialogoFichero dialogo;
  dialogo.titulo = "Abrir Fichero";
  dialogo.filtro = kFiltroPlantilla;
  // Selects the TXT entry that kFiltroPlantilla lists first.
  dialogo.filtroInicial = 1;
  const auto ruta = interaccion.AbrirFichero(dialogo);
  return ruta && Cargar(*ruta, interaccion, progreso);
}

bool FrmSistemasPropiosLogica::Cargar(const std::filesystem::path& ruta, Interaccion& interaccion, Progreso& progreso) {
  txtFicheroASCII = NombreSinCarpeta(ruta.string());
  tooltipFicheroASCII = ruta.string();
  // X_ and frecuencias_ are cleared before reading, so tallies from a previous template never mix
  // with this one.
  X_ = 0;
  frecuencias_ = {};
  // The template's results are counted as its bets arrive, between the interface's turns,
  // so no pass over all of them follows the reading.
  std::int32_t contadas = 0;
  // contadas persists across calls, so each call tallies only the rows read since the last one.
  // Callbacks at 5000 and 10000 count rows 1..5000, then 5001..10000.
  auto contar = [&](std::int32_t hasta) {
    for (; contadas < hasta; ++contadas) {
      const std::uint8_t* apuesta = plantilla_.Fila(contadas + 1);
      // The result code of match m is the first index of frecuencias_ and the match the second,
      // both as used by Forma.
      for (int m = 1; m <= kPartidos; ++m) ++frecuencias_[apuesta[m - 1]][m];
    }
  };
  OpcionesLectura opciones = AvanceEnContador(kAvanceCarga, X_, progreso, &interaccion);
  // The tally runs before the default step, which updates the counter and yields. The lambda holds
  // contar by reference, so it is valid only during this call.
  opciones.avance = [&contar, siguiente = std::move(opciones.avance)](std::int32_t leidas) {
    contar(leidas);
    siguiente(leidas);
  };
  const ResultadoLectura lectura = LeerFicheroTXT(ruta, plantilla_, opciones);
  X_ = lectura.apuestas;
  if (lectura.ok) {
    // Rows after the last multiple of kAvanceCarga got no callback, so the remainder is counted
    // here. With 12000 rows, the callbacks cover 10000 and this call the last 2000.
    contar(X_);
  } else {
    // The partial tally from a failed read is discarded.
    frecuencias_ = {};
  }
  return InformarLectura(lectura, interaccion);
}

std::array<int, kPartidos> FrmSistemasPropiosLogica::Forma() const {
  std::array<int, kPartidos> t{};
  for (int m = 1; m <= kPartidos; ++m) {
    // A match's shape value is how many of the kResultados results appear at least once in it, not
    // how often they appear.
    for (int r = 1; r <= kResultados; ++r) t[m - 1] += frecuencias_[r][m] > 0;
  }
  return t;
}

std::string FrmSistemasPropiosLogica::txtTipoSistemaImportado() const { return X_ > 0 ? Unir(Forma()) : std::string(); }

std::string FrmSistemasPropiosLogica::lblTipoSistemaImportadoORDENADO() const {
  if (X_ == 0) return {};
  auto t = Forma();
  std::sort(t.begin(), t.end(), std::greater<>());
  return "(" + Unir(t) + ")";
}

int FrmSistemasPropiosLogica::lblApuestasPartido(int partido) const {
  // Counts the true flags in that match's row of the selection.
  return static_cast<int>(std::count(seleccion_[partido - 1].begin(), seleccion_[partido - 1].end(), true));
}

void FrmSistemasPropiosLogica::AlAzar(GeneradorAleatorio& generador, Plataforma& plataforma, Interaccion& interaccion) {
  if (X_ == 0) {
    interaccion.Error(kErrorCeroImportadas);
    return;
  }
  // The old selection is cleared, so each match ends with exactly as many results as its permuted
  // shape count.
  Todos(false);
  auto cuentas = Forma();
  for (int p = 0; p < kPartidos; ++p) {
    // Each position swaps with a random one, drawn 1..kPartidos and made 0-based. This permutes
    // the counts across matches while keeping the sorted multiset that Crear compares.
    std::swap(cuentas[p], cuentas[static_cast<std::size_t>(generador.Entre1Y(kPartidos) - 1)]);
  }
  for (int m = 1; m <= kPartidos; ++m) {
    // orden holds 1-based result numbers, and the first cuentas[m-1] of them are marked as chosen.
    const auto orden = BarajarResultados(generador, plataforma.SemillaReloj());
    for (int i = 0; i < cuentas[m - 1]; ++i) seleccion_[m - 1][orden[i] - 1] = true;
  }
}

std::string FrmSistemasPropiosLogica::Cabecera() const {
  std::array<int, kPartidos> s{};
  for (int m = 1; m <= kPartidos; ++m) s[m - 1] = lblApuestasPartido(m);
  return Unir(s);
}

std::optional<TablaApuestas> FrmSistemasPropiosLogica::Crear(Interaccion& interaccion) const {
  if (X_ == 0) {
    interaccion.Error(kErrorCeroImportadas);
    return std::nullopt;
  }
  const auto t = Forma();
  std::array<int, kPartidos> s{};
  for (int m = 1; m <= kPartidos; ++m) s[m - 1] = lblApuestasPartido(m);
  auto tOrdenada = t;
  auto sOrdenada = s;
  // Sorted copies are compared, so only the multiset of counts must agree. Shape 5-10-6-8-9-7
  // accepts a selection of 10-5-6-8-9-7.
  std::sort(tOrdenada.begin(), tOrdenada.end());
  std::sort(sOrdenada.begin(), sOrdenada.end());
  if (tOrdenada != sOrdenada) {
    interaccion.Error(kErrorSistemaDistinto);
    return std::nullopt;
  }
  // Per template match c and result r, the result it becomes in the screen match assigned
  // to c: the chosen result of the same rank in ascending order.
  std::array<int, kPartidos> destino{};
  std::array<bool, kPartidos> tomado{};
  // Each template match c takes the first screen match not yet taken that has the same count, so
  // equal counts pair up left to right. The multiset check above ensures a partner is always
  // found.
  for (int c = 0; c < kPartidos; ++c) {
    for (int p = 0; p < kPartidos; ++p) {
      if (!tomado[p] && s[p] == t[c]) {
        tomado[p] = true;
        destino[c] = p;
        break;
      }
    }
  }
  std::array<std::array<std::uint8_t, kResultados + 1>, kPartidos> nuevo{};
  for (int c = 0; c < kPartidos; ++c) {
    // The chosen results of the assigned screen match, in ascending order. There are exactly t[c]
    // of them.
    std::array<int, kResultados> elegidos{};
    int n = 0;
    for (int r = 1; r <= kResultados; ++r) {
      if (seleccion_[destino[c]][r - 1]) elegidos[n++] = r;
    }
    int digito = 0;
    for (int r = 1; r <= kResultados; ++r) {
      // The template results present in match c, ascending, are paired rank for rank with
      // elegidos. The counts are equal, so digito stays within n. Template results 2 and 5 with
      // chosen 1 and 4 map 2 to 1 and 5 to 4.
      if (frecuencias_[r][c + 1] > 0) nuevo[c][r] = static_cast<std::uint8_t>(elegidos[digito++]);
    }
  }
  TablaApuestas creadas;
  creadas.Redimensionar(X_);
  for (std::int32_t i = 1; i <= X_; ++i) {
    const std::uint8_t* origen = plantilla_.Fila(i);
    std::uint8_t* fila = creadas.Fila(i);
    // The new value is written to column destino[c], so matches are moved as well as results.
    for (int c = 0; c < kPartidos; ++c) fila[destino[c]] = nuevo[c][origen[c]];
  }
  return creadas;
}

bool FrmSistemasPropiosLogica::Escribir(const std::optional<std::string>& ruta, const TablaApuestas& creadas,
                                        Interaccion& interaccion, Progreso& progreso) const {
  // A cancelled dialog gives no path, and nothing is written.
  if (!ruta) return false;
  progreso.Texto(kTextoGuardando);
  // The file holds all X_ template rows under the header built from the selected counts.
  return GuardarFicheroApuestas(CambiarExtension(*ruta, ".TTO"), Cabecera(), creadas, X_, &progreso, interaccion);
}

bool FrmSistemasPropiosLogica::Guardar(const std::string& ruta, Interaccion& interaccion, Progreso& progreso) {
  return CrearYEscribir(interaccion, progreso, [&] { return std::optional<std::string>(ruta); });
}

bool FrmSistemasPropiosLogica::CalculoDefinitivo(std::string_view nombreXML, Interaccion& interaccion,
                                                 Progreso& progreso) {
  // The dialog comes after the checks: nothing is asked for a system that cannot be made.
  return CrearYEscribir(interaccion, progreso, [&] {
    return interaccion.GuardarFichero(DialogoGuardarApuestas(CambiarExtension(nombreXML, ".TTO")));
  });
}

bool FrmSistemasPropiosLogica::CrearYEscribir(Interaccion& interaccion, Progreso& progreso,
                                              const std::function<std::optional<std::string>()>& elegirRuta) {
  // Crear runs before elegirRuta, and the && skips the dialog when Crear fails. Exceptions from
  // creating or writing become a save error.
  try {
    const auto creadas = Crear(interaccion);
    return creadas && Escribir(elegirRuta(), *creadas, interaccion, progreso);
  } catch (const std::exception& e) {
    interaccion.Error("ERROR AL GUARDAR EL FICHERO (" + std::string(e.what()) + ")");
    return false;
  }
}

}  // namespace tanteo
