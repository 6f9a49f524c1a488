// Broken bets files through the import of the "Desde Archivo" type: each row is a file put
// in a folder, the exact messages the player sees, and the bets read. A failed import must
// leave the combination's final and conditioned bets and its base as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ayudas_ficheros.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/ficheros_rotos.h"
#include "fakes/progreso_registrado.h"
#include "formats/importar_apuestas.h"
#include "formats/lectura_apuestas.h"

namespace tanteo {
namespace {

using pruebas::FicheroRoto;
using pruebas::FicheroTTO;
using pruebas::Forma;
using pruebas::RegistroTTO;
using Textos = std::vector<std::string>;

std::string Fallo(std::string_view descripcion) { return ErrorImportarFichero(descripcion); }
const std::string kTruncado = Fallo("El fichero termina antes de lo esperado");
const std::string kCuentaNoValida = Fallo("El número de apuestas del fichero no es válido");
const std::string kSinSeis = Fallo("La apuesta 1 del fichero no tiene seis resultados");
const std::string kCero(kAvisoCeroApuestas);
const std::string kIntacta = "intacta";
// The bets imported and the first of them.
std::string Importadas(int n, const std::string& primera = "") {
  return "importadas " + std::to_string(n) + (n > 0 ? ", la 1: " + primera : "");
}

// A combination with final bets and a base of its own, to tell whether an import touched it.
struct Anterior {
  Anterior() {
    c.AlternarResultado(2, 7);
    c.apuestas.ApuestasFinales = pruebas::TablaDe({"111111111111", "222222222222"});
    c.apuestas.ApuestasCondicionadas = pruebas::TablaDe({"111111111111"});
    c.apuestas.TotalFinales = 2;
  }
  bool Intacta() const {
    const AlmacenApuestas& a = c.apuestas;
    return a.TotalFinales == 2 && pruebas::Compactas(a.ApuestasFinales, 2) == Textos{"111111111111", "222222222222"} &&
           a.ApuestasCondicionadas.Filas() == 1 && pruebas::Compactas(a.ApuestasCondicionadas, 1) == Textos{"111111111111"} &&
           c.base.ResultadoSeleccionado(2, 7) && !c.base.ResultadoSeleccionado(1, 1) && a.ApuestasImportadas.Vacia() &&
           a.TotalImportadas == 0 && c.contadores.lblApuIniciales == "0";
  }
  Combinacion c;
};

// Imports the file into a combination that has bets of its own: the messages shown, and
// the bets imported or whether the combination stayed as it was.
pruebas::Lectura Importar(const std::filesystem::path& ruta) {
  Anterior anterior;
  pruebas::InteraccionGuionizada ui;
  ui.ElegirFichero(ruta.string());
  pruebas::ProgresoRegistrado progreso;
  const FicheroImportado f = ImportarFicheroApuestas(anterior.c, ui, progreso);
  const AlmacenApuestas& a = anterior.c.apuestas;
  if (f.importado) return {ui.Textos(), Importadas(a.TotalImportadas, a.TotalImportadas > 0 ? ApuestaCompacta(a.ApuestasFinales.Fila(1)) : "")};
  return {ui.Textos(), anterior.Intacta() ? kIntacta : "tocada"};
}

TEST(FicherosApuestasRotos, TTO) {
  const std::string cabecera = RegistroTTO("4-4-2-1-16-3");
  const std::string buena = FicheroTTO({"4-4-2-1-16-3", "3", "00,01,02,M0,MM,11", "11,11,11,11,11,11", "MM,MM,MM,MM,MM,MM"});
  std::vector<FicheroRoto> casos = {
      {"bien.tto", buena, {}, Importadas(3, "000102M0MM11")},
      {"vacío.tto", "", {kTruncado}, kIntacta},
      {"cuenta-cero.tto", FicheroTTO({"x", "0"}), {kCero}, Importadas(0)},
      {"cuenta-negativa.tto", FicheroTTO({"x", "-3", "00,01,02,M0,MM,11"}), {kCuentaNoValida}, kIntacta},
      {"cuenta-de-mas-de-32-bits.tto", FicheroTTO({"x", "4294967299", "00,01,02,M0,MM,11"}),
       {std::string(kAvisoLimiteApuestas), kTruncado}, kIntacta},
      {"cuenta-de-mas-de-64-bits.tto", FicheroTTO({"x", "99999999999999999999999", "00,01,02,M0,MM,11"}), {kCuentaNoValida}, kIntacta},
      {"cuenta-que-miente.tto", FicheroTTO({"x", "5", "00,01,02,M0,MM,11", "00,01,02,M0,MM,11"}), {kTruncado}, kIntacta},
      // An empty record deciphers as "0", as every empty text does.
      {"cuenta-vacía.tto", cabecera + std::string(2, '\0'), {kCero}, Importadas(0)},
      {"apuesta-vacía.tto", FicheroTTO({"x", "1"}) + std::string(2, '\0'), {kSinSeis}, kIntacta},
      {"longitud-que-miente.tto", FicheroTTO({"x", "1"}) + "\xFF\xFF" + EncriptarTexto("00,01,02,M0,MM,11", kClaveTTO), {kTruncado}, kIntacta},
      {"longitud-corta.tto", FicheroTTO({"x", "1"}) + "\x05" + std::string(1, '\0') + EncriptarTexto("00,01,02,M0,MM,11", kClaveTTO),
       {kSinSeis}, kIntacta},
      // Found by fuzzing: commas beside the fixed ones split the record where they stand.
      {"comas-en-los-códigos.tto", FicheroTTO({"x", "1", ",0,01,02,M0,MM,11"}), {}, Importadas(1, "00000102M0MM")},
      {"saltos-de-línea.tto", FicheroTTO({"x\r\n", "1\r\n", "00,01,02,M0,MM,11\r\n"}), {kCuentaNoValida}, kIntacta},
      {"combinación.tto", buena, {}, Importadas(3, "000102M0MM11")},
      {"combinaci\xF3n-1252.tto", buena, {}, Importadas(3, "000102M0MM11")},
      {"carpeta.tto", "", {Fallo("Es una carpeta")}, kIntacta, Forma::Carpeta},
      {"sin-permiso.tto", buena, {Fallo("Permiso denegado")}, kIntacta, Forma::SinPermiso},
  };
  // Cut at every byte, record boundaries included: always short of the count.
  for (std::size_t n = 1; n < buena.size(); ++n) casos.push_back({"cortado-" + std::to_string(n) + ".tto", buena.substr(0, n), {kTruncado}, kIntacta});
  pruebas::ComprobarFicherosRotos(casos, Importar);
}

TEST(FicherosApuestasRotos, TXT) {
  const std::string desconocidos(kAvisoCaracteresDesconocidos);
  const std::vector<FicheroRoto> casos = {
      {"bien.txt", "000102M0MM11\r\nmmmmmmmmmmmm\r\n", {}, Importadas(2, "000102M0MM11")},
      {"separada.txt", "0-0 0-1 0-2 M-0 M-M 1-1\r\n000102M0MM11\r\n", {}, Importadas(2, "000102M0MM11")},
      {"vacío.txt", "", {kCero}, Importadas(0)},
      {"líneas-vacías.txt", "\r\n\r\n\r\n000102M0MM11\r\n\r\n", {}, Importadas(1, "000102M0MM11")},
      {"once-caracteres.txt", "000102M0MM1\r\n", {kCero}, Importadas(0)},
      {"sin-fin-de-línea.txt", "000102M0MM11\r\n111111111111", {}, Importadas(2, "000102M0MM11")},
      {"cr-solos.txt", "000102M0MM11\r111111111111\r", {}, Importadas(2, "000102M0MM11")},
      // A lone LF is part of the line: the second bet is beyond its twelfth character.
      {"lf-solos.txt", "000102M0MM11\n111111111111\n", {}, Importadas(1, "000102M0MM11")},
      {"cr-lf-mezclados.txt", "000102M0MM11\n\r\r\n111111111111\r\n222222222222\n", {}, Importadas(3, "000102M0MM11")},
      {"caracteres-desconocidos.txt", "0X0102M0MM11\r\n", {desconocidos}, Importadas(1, "000102M0MM11")},
      {"nulos.txt", std::string(40, '\0'), {desconocidos}, Importadas(1, "000000000000")},
      {"latin-1.txt", "\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\xF1\r\n", {desconocidos}, Importadas(1, "000000000000")},
      {"apuestas_año.txt", "000102M0MM11\r\n", {}, Importadas(1, "000102M0MM11")},
      {"apuestas_a\xF1o.txt", "000102M0MM11\r\n", {}, Importadas(1, "000102M0MM11")},
      {"apuestas.dat", "000102M0MM11\r\n", {}, Importadas(1, "000102M0MM11")},
      {"carpeta.txt", "", {Fallo("Es una carpeta")}, kIntacta, Forma::Carpeta},
      {"sin-permiso.txt", "000102M0MM11\r\n", {Fallo("Permiso denegado")}, kIntacta, Forma::SinPermiso},
  };
  pruebas::ComprobarFicherosRotos(casos, Importar);
}

}  // namespace
}  // namespace tanteo
