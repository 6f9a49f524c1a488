#include "utilities/algebra_combinaciones.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#include "formats/fichero_tto.h"
#include "formats/ficheros_apuestas.h"
#include "formats/nombres_fichero.h"

namespace tanteo {
namespace {

constexpr std::int32_t kAvanceCarga = 5000;
constexpr std::string_view kAvisoLimiteTexto = "SOLO SE PUEDEN IMPORTAR 16777216 APUESTAS";
constexpr std::string_view kAvisoErroresImportar =
    "AVISO : Se han detectado errores al importar, algunas apuestas no han sido importadas.";

constexpr std::array<std::string_view, kOperacionesAlgebra> kTextos = {
    "Sumar Ficheros (sin quitar repetidas)", "Sumar Ficheros (quita apuestas repetidas)",
    "Intersección Ficheros (apuestas comunes)", "Ordenar Apuestas", "Restar Ficheros (Fichero 1 - Fichero 2)"};

// One loop per operation so that each is a plain byte-wise pass the compiler vectorises.
template <typename Funcion>
std::int64_t Pasada(const std::uint8_t* f1, const std::uint8_t* f2, std::uint8_t* resultado, Funcion f) {
  std::uint64_t cuenta = 0;
  for (std::int32_t i = 0; i < kPosicionesAlgebra; ++i) {
    const std::uint8_t r = f(f1[i], f2[i]);
    resultado[i] = r;
    cuenta += r;
  }
  return static_cast<std::int64_t>(cuenta);
}

std::string LineasResultado(OperacionAlgebra operacion, bool descendente, std::int64_t cuenta) {
  std::string primera;
  std::string segunda = "Nº Apuestas Totales: ";
  switch (operacion) {
    case OperacionAlgebra::SumaConRepetidas:
      primera = "Proceso de SUMA de sistemas terminado CORRECTAMENTE";
      break;
    case OperacionAlgebra::SumaSinRepetidas:
      primera = "Proceso de SUMA de sistemas (quitando repetidas) terminado CORRECTAMENTE";
      break;
    case OperacionAlgebra::Interseccion:
      primera = "Proceso de INTERSECCION de sistemas (coger comunes) terminado CORRECTAMENTE";
      segunda = "Nº Apuestas COMUNES: ";
      break;
    case OperacionAlgebra::Ordenar:
      primera = std::string("Proceso de ORDENACION (") + (descendente ? "DESCENDENTE" : "ASCENDENTE") +
                ") terminado CORRECTAMENTE";
      segunda = "Nº Apuestas Ordenadas: ";
      break;
    case OperacionAlgebra::Resta:
      primera = "Proceso de RESTA de ficheros (fichero 1 - fichero 2) terminado CORRECTAMENTE";
      break;
  }
  return primera + "\r\n" + segunda + std::to_string(cuenta) + "\r\n";
}

// How many of rows 1..n hold `resultado` in match `partido`.
std::int32_t ContarResultado(const TablaApuestas& apuestas, std::int32_t n, int partido, int resultado) {
  std::int32_t veces = 0;
  for (std::int32_t i = 1; i <= n; ++i) veces += apuestas(i, partido) == resultado;
  return veces;
}

}  // namespace

std::string_view TextoOperacionAlgebra(OperacionAlgebra operacion) { return kTextos[static_cast<int>(operacion)]; }

std::int64_t OperarAlgebra(OperacionAlgebra operacion, const std::uint8_t* f1, const std::uint8_t* f2,
                           std::uint8_t* resultado) {
  switch (operacion) {
    case OperacionAlgebra::SumaConRepetidas:
      return Pasada(f1, f2, resultado, [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + b); });
    case OperacionAlgebra::SumaSinRepetidas:
      return Pasada(f1, f2, resultado, [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a | b); });
    case OperacionAlgebra::Interseccion:
      return Pasada(f1, f2, resultado, [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a & b); });
    case OperacionAlgebra::Ordenar:
      return Pasada(f1, f1, resultado, [](std::uint8_t a, std::uint8_t) { return a; });
    case OperacionAlgebra::Resta:
      return Pasada(f1, f2, resultado, [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a & ~b & 1); });
  }
  return 0;
}

namespace {

// Bet numbers run with match 6 fastest, so a block of sixteen numbers shares the results of
// matches 1..5. Every bet of the block is one eight-byte store of that prefix and its last
// result, made twice (at the row and at the next one) whatever its copies, and the row
// pointer then moves by the copies: a store not kept is overwritten by the next bet, so the
// loop has no branch on the data. The two slack rows take the stores after the last bet.
template <bool kDescendente>
void Lista(const std::uint8_t* resultado, std::uint8_t* p) {
  constexpr std::int32_t kBloques = kEspacioApuestas / kResultados;
  for (std::int32_t b = 0; b < kBloques; ++b) {
    const std::int32_t bloque = kDescendente ? kBloques - 1 - b : b;
    const std::uint8_t* r = resultado + static_cast<std::ptrdiff_t>(bloque) * kResultados;
    std::uint64_t mitad1, mitad2;
    std::memcpy(&mitad1, r, 8);
    std::memcpy(&mitad2, r + 8, 8);
    if ((mitad1 | mitad2) == 0) continue;
    std::uint64_t prefijo = 0;
    for (int m = 0; m < kPartidos - 1; ++m) {
      const auto digito = static_cast<std::uint64_t>((bloque >> (4 * (kPartidos - 2 - m))) & 15);
      prefijo |= (digito + 1) << (8 * m);
    }
    for (int k = 0; k < kResultados; ++k) {
      const int j = kDescendente ? kResultados - 1 - k : k;
      const std::uint64_t fila = prefijo | (static_cast<std::uint64_t>(j + 1) << 40);
      std::memcpy(p, &fila, 8);
      std::memcpy(p + kBytesApuesta, &fila, 8);
      p += kBytesApuesta * r[j];
    }
  }
}

}  // namespace

void ListaResultadoAlgebra(const std::uint8_t* resultado, std::int32_t cuenta, bool descendente, TablaApuestas& destino) {
  destino.Redimensionar(cuenta + 2);
  if (descendente) {
    Lista<true>(resultado, destino.Datos());
  } else {
    Lista<false>(resultado, destino.Datos());
  }
}

bool FrmAlgebraLogica::Abrir(int ranura, Interaccion& interaccion, Progreso& progreso) {
  const auto ruta = interaccion.AbrirFichero(DialogoAbrirApuestas());
  if (!ruta) return false;
  return Cargar(ranura, *ruta, interaccion, progreso);
}

bool FrmAlgebraLogica::Cargar(int ranura, const std::filesystem::path& ruta, Interaccion& interaccion,
                              Progreso& progreso) {
  FicheroAlgebra& f = ficheros[ranura - 1];
  f.txtFichero = NombreSinCarpeta(ruta.string());
  f.tooltipFichero = ruta.string();
  f.lblApuestas = 0;
  f.txtSignosCombinacion.clear();
  f.tabla.reset();
  txtVentanaResultados.clear();
  resultado_.reset();

  // The bets are marked in the slot's table and counted per match as they arrive, a few
  // thousand at a time between the interface's turns, so the window keeps answering through
  // the whole load and no second pass over the file's bets is needed.
  // Bit r of presentes[m]: result r occurs in match m + 1.
  std::array<std::uint32_t, kPartidos> presentes{};
  std::array<std::int32_t, kPartidos> desconocidos{};  // pairs stored as "00" that were no code
  TablaApuestas apuestas;
  std::int32_t marcadas = 0;
  auto marcar = [&](std::int32_t hasta) {
    if (marcadas >= hasta) return;
    // Pointers and counters held in locals: the table's byte stores may alias anything, and
    // would otherwise reload them at every bet.
    std::uint8_t* const tabla = f.tabla.get();
    const std::uint8_t* apuesta = apuestas.Fila(marcadas + 1);
    auto bits = presentes;
    // A few dozen bets at a time: their places in the table are asked for first and marked
    // after, so the cache misses of the scattered marks overlap instead of queueing.
    constexpr std::int32_t kLote = 64;
    std::array<std::int32_t, kLote> numeros;
    for (std::int32_t i = marcadas; i < hasta; i += kLote) {
      const std::int32_t lote = std::min(kLote, hasta - i);
      for (std::int32_t j = 0; j < lote; ++j, apuesta += kBytesApuesta) {
        std::int32_t numero = 0;
        for (int m = 0; m < kPartidos; ++m) {
          numero = numero * kResultados + (apuesta[m] - 1);
          bits[m] |= 1u << apuesta[m];
        }
        numeros[j] = numero;
        __builtin_prefetch(tabla + numero, 1);
      }
      for (std::int32_t j = 0; j < lote; ++j) tabla[numeros[j]] = 1;
    }
    presentes = bits;
    marcadas = hasta;
  };
  // Its own limit warning, after the reading. Pairs that are no result code read as "00" but
  // add nothing to the file's frequencies.
  OpcionesLectura opciones;
  opciones.cada = kAvanceCarga;
  opciones.avance = [&](std::int32_t leidas) {
    marcar(leidas);
    f.lblApuestas = leidas;
    progreso.Ceder();
  };
  opciones.desconocidos = [&](std::int32_t, std::uint8_t partidos) {
    for (int m = 1; m <= kPartidos; ++m) {
      if (partidos & (1u << (m - 1))) ++desconocidos[m - 1];
    }
  };

  ResultadoLectura lectura;
  try {
    f.tabla = std::make_unique<std::uint8_t[]>(kPosicionesAlgebra);
    lectura = LeerFicheroApuestas(ruta, apuestas, opciones);
  } catch (const std::exception& e) {
    lectura.ok = false;
    lectura.descripcion = e.what();
  }
  if (lectura.limiteSuperado) interaccion.Aviso(EsFicheroTTO(ruta.string()) ? kAvisoLimiteApuestas : kAvisoLimiteTexto);
  if (lectura.ok) {
    marcar(lectura.apuestas);
    std::array<std::int32_t, kPartidos> distintos{};
    for (int m = 0; m < kPartidos; ++m) {
      // A "00" counts only when some bet really has it, not just pairs read as one.
      if (desconocidos[m] > 0 && ContarResultado(apuestas, lectura.apuestas, m + 1, 1) == desconocidos[m]) {
        presentes[m] &= ~(1u << 1);
      }
      distintos[m] = std::popcount(presentes[m]);
    }
    f.txtSignosCombinacion = TipoSistema(distintos);
    f.lblApuestas = lectura.apuestas;
  }
  if (!lectura.ok) {
    f.tabla.reset();
    f.lblApuestas = 0;
    f.txtSignosCombinacion.clear();
    interaccion.Error(ErrorImportarFichero(lectura.descripcion));
    return false;
  }
  if (lectura.lineasOmitidas > 0) {
    interaccion.Aviso(kAvisoErroresImportar);
  } else if (lectura.apuestas == 0) {
    interaccion.Aviso(kAvisoCeroApuestas);
  }
  return true;
}

void FrmAlgebraLogica::Borrar(int ranura) {
  FicheroAlgebra& f = ficheros[ranura - 1];
  f = FicheroAlgebra{};
  resultado_.reset();
  txtVentanaResultados.clear();
}

std::optional<std::int32_t> FrmAlgebraLogica::Operar(Interaccion& interaccion) {
  resultado_.reset();
  cuenta_ = 0;
  txtVentanaResultados.clear();
  if (ficheros[0].lblApuestas == 0 || !ficheros[0].tabla) {
    interaccion.Error("ERROR: No ha cargado el fichero 1");
    return std::nullopt;
  }
  const bool ordenar = operacion == OperacionAlgebra::Ordenar;
  if (!ordenar && (ficheros[1].lblApuestas == 0 || !ficheros[1].tabla)) {
    interaccion.Error("ERROR: No ha cargado el fichero 2");
    return std::nullopt;
  }
  resultado_ = std::make_unique_for_overwrite<std::uint8_t[]>(kPosicionesAlgebra);
  const std::int64_t cuenta = OperarAlgebra(operacion, ficheros[0].tabla.get(),
                                            ordenar ? ficheros[0].tabla.get() : ficheros[1].tabla.get(), resultado_.get());
  txtVentanaResultados = LineasResultado(operacion, descendente, cuenta);
  if (cuenta == 0) {
    resultado_.reset();
    interaccion.Error("AVISO: Se han generado 0 apuestas, no se puede guardar el fichero final");
    return std::nullopt;
  }
  cuenta_ = static_cast<std::int32_t>(cuenta);
  return cuenta_;
}

bool FrmAlgebraLogica::Guardar(const std::string& ruta, Interaccion& interaccion, Progreso& progreso) {
  if (!resultado_) return false;
  bool escrito = false;
  try {
    TablaApuestas lista;
    ListaResultadoAlgebra(resultado_.get(), cuenta_,
                          operacion == OperacionAlgebra::Ordenar && descendente, lista);
    progreso.Texto(kTextoGuardando);
    escrito = GuardarFicheroApuestas(CambiarExtension(ruta, ".TTO"), "algebra", lista, cuenta_, &progreso, interaccion);
  } catch (const std::exception& e) {
    interaccion.Error("ERROR AL GUARDAR EL FICHERO CON LA REDUCCION (" + std::string(e.what()) + ")");
  }
  return escrito;
}

bool FrmAlgebraLogica::Calcular(Interaccion& interaccion, Progreso& progreso) {
  const auto cuenta = Operar(interaccion);
  if (!cuenta) return false;
  auto dialogo = DialogoGuardarApuestas(std::to_string(*cuenta) + ".TTO");
  const auto ruta = interaccion.GuardarFichero(dialogo);
  const bool escrito = ruta && Guardar(*ruta, interaccion, progreso);
  resultado_.reset();
  return escrito;
}

}  // namespace tanteo
