/*
 * Holds the messages shared by the bets readers, a wrapper that turns a thrown exception into a
 * failed reading, and the accumulator that grows the destination table as bets arrive.
 */
#include "formats/lectura_apuestas.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tanteo {

std::string ErrorImportarFichero(std::string_view descripcion) {
  return "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (" + std::string(descripcion) + ")";
}

void AvisarLimite(const OpcionesLectura& opciones) {
  if (opciones.avisos != nullptr) opciones.avisos->Aviso(kAvisoLimiteApuestas);
}

// Shows at most one message: the error first, then the unknown characters, then zero bets.
bool InformarLectura(const ResultadoLectura& lectura, Interaccion& interaccion) {
  if (!lectura.ok) {
    interaccion.Error(ErrorImportarFichero(lectura.descripcion));
  } else if (lectura.caracteresDesconocidos) {
    interaccion.Aviso(kAvisoCaracteresDesconocidos);
  } else if (lectura.apuestas == 0) {
    interaccion.Aviso(kAvisoCeroApuestas);
  }
  return lectura.ok;
}

ResultadoLectura LecturaProtegida(TablaApuestas& destino, const std::function<void(ResultadoLectura&)>& leer) {
  ResultadoLectura r;
  try {
    leer(r);
  } catch (const std::exception& e) {
    r.ok = false;
    r.descripcion = e.what();
  }
  // Both a thrown exception and a failure reported by `leer` release destino and report zero bets.
  if (!r.ok) {
    destino.Liberar();
    r.apuestas = 0;
  }
  return r;
}

AcumuladorApuestas::AcumuladorApuestas(TablaApuestas& destino, std::int32_t reserva, const OpcionesLectura& opciones)
    : destino_(destino),
      opciones_(opciones),
      hastaAvance_(opciones.cada > 0 && opciones.avance ? opciones.cada : 0) {
  destino_.Redimensionar(std::clamp(reserva, 1, kEspacioApuestas));
}

// Grows first when the table is full but under the limit, then limits n to the free rows and to
// the bets left before progress. With 5000 counted, 8000 rows and 2000 to go, n = 10000 gives
// 2000.
std::int32_t AcumuladorApuestas::Cabida(std::int32_t n) {
  if (cuenta_ == destino_.Filas() && !Lleno()) Crecer();
  n = std::min(n, destino_.Filas() - cuenta_);
  return hastaAvance_ > 0 ? std::min(n, hastaAvance_) : n;
}

void AcumuladorApuestas::Crecer() {
  // Doubles in 64 bits and caps at kEspacioApuestas, so 10,000,000 rows become 16,777,216; only
  // the counted rows are copied.
  const std::int32_t filas = static_cast<std::int32_t>(std::min<std::int64_t>(2ll * destino_.Filas(), kEspacioApuestas));
  TablaApuestas mayor;
  mayor.Redimensionar(filas);
  std::memcpy(mayor.Datos(), destino_.Datos(), static_cast<std::size_t>(cuenta_) * kBytesApuesta);
  destino_ = std::move(mayor);
}

}  // namespace tanteo
