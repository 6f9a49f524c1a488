/*
 * Imports a bets file chosen by the player into a combination. The stores and counters are cleared
 * first, then the file is read into the imported bets while the first counter shows progress, and
 * the bets are copied into the final and conditioned tables. After a successful reading, each
 * result found in any bet is selected in the base, and the three counters show the bet count.
 */
#include "formats/importar_apuestas.h"

#include <cstring>
#include <exception>

#include "engine/texto_numeros.h"
#include "formats/ficheros_apuestas.h"
#include "formats/nombres_fichero.h"

namespace tanteo {
namespace {

// Resizes destino to `cuenta` rows and copies them as one block from the start of origen, which
// must hold at least that many rows; with 0, only the resize happens.
void CopiarApuestas(const TablaApuestas& origen, std::int32_t cuenta, TablaApuestas& destino) {
  destino.Redimensionar(cuenta);
  if (cuenta > 0) std::memcpy(destino.Datos(), origen.Datos(), static_cast<std::size_t>(cuenta) * kBytesApuesta);
}

}  // namespace

FicheroImportado ImportarFicheroApuestas(Combinacion& combinacion, Interaccion& interaccion, Progreso& progreso,
                                         const std::function<void(const FicheroImportado&)>& mostrar) {
  FicheroImportado fichero;
  const auto elegido = interaccion.AbrirFichero(DialogoAbrirApuestas());
  if (!elegido) return fichero;
  fichero.elegido = true;
  fichero.ruta = *elegido;
  fichero.nombre = NombreSinCarpeta(*elegido);
  if (mostrar) mostrar(fichero);

  AlmacenApuestas& almacen = combinacion.apuestas;
  Contadores& contadores = combinacion.contadores;
  // Clearing before the reading means a failed import leaves nothing of an earlier one behind.
  contadores.Reiniciar();
  almacen.TotalApuestas = 0;
  almacen.TotalImportadas = 0;
  almacen.ApuestasImportadas.Liberar();
  almacen.FrecuenciaResultados = {};

  OpcionesLectura opciones;
  opciones.cada = kApuestasAvanceImportacion;
  opciones.avisos = &interaccion;
  // Called every kApuestasAvanceImportacion bets: the first counter shows the count read so far
  // and the interface gets a turn to repaint it.
  opciones.avance = [&](std::int32_t leidas) {
    contadores.lblApuIniciales = FormatoCuenta(leidas);
    progreso.Ceder();
  };
  ResultadoLectura lectura = LeerFicheroApuestas(fichero.ruta, almacen.ApuestasImportadas, opciones);
  if (lectura.ok) {
    try {
      // An exception while copying, such as a failed allocation, turns into a failed reading and
      // releases all three tables.
      CopiarApuestas(almacen.ApuestasImportadas, lectura.apuestas, almacen.ApuestasFinales);
      CopiarApuestas(almacen.ApuestasImportadas, lectura.apuestas, almacen.ApuestasCondicionadas);
    } catch (const std::exception& e) {
      lectura.ok = false;
      lectura.descripcion = e.what();
      almacen.ApuestasImportadas.Liberar();
      almacen.ApuestasFinales.Liberar();
      almacen.ApuestasCondicionadas.Liberar();
    }
  }
  // On failure the counters go back to zero, and the result keeps elegido true but importado
  // false.
  if (!InformarLectura(lectura, interaccion)) {
    contadores.Reiniciar();
    return fichero;
  }

  almacen.TotalImportadas = lectura.apuestas;
  almacen.TotalFinales = lectura.apuestas;
  ContarFrecuencias(almacen.ApuestasImportadas, lectura.apuestas, almacen.FrecuenciaResultados);
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) {
      // FrecuenciaResultados is indexed by result first and match second; a result is selected
      // only when at least one imported bet holds it.
      combinacion.base.PonerResultado(m, r, almacen.FrecuenciaResultados[r][m] > 0);
    }
  }
  contadores.lblApuIniciales = FormatoCuenta(lectura.apuestas);
  contadores.lblApuCondicionadas = contadores.lblApuIniciales;
  contadores.lblApuestasReduccion = contadores.lblApuIniciales;
  combinacion.cambiadaDesdeGeneracion = false;
  fichero.importado = true;
  return fichero;
}

}  // namespace tanteo
