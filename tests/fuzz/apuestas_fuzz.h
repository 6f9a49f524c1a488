// What the fuzz targets of the bets files share: the plain decoding of a bet record's text
// and the bets a reading left in its table, checked on the way out.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/tabla_apuestas.h"
#include "engine/vocabulario.h"
#include "formats/ficheros_apuestas.h"
#include "formats/lectura_apuestas.h"
#include "fuzz/ayudas_fuzz.h"

namespace tanteo::fuzz {

// The text split at every ",", elements 1..6 converted; nothing when there are fewer.
inline std::optional<Apuesta> ApuestaPorComas(std::string_view texto) {
  Apuesta a{};
  for (int m = 0; m < kPartidos; ++m) {
    const std::size_t coma = texto.find(',');
    if (coma == std::string_view::npos && m < kPartidos - 1) return std::nullopt;
    a[m] = static_cast<std::uint8_t>(ResultadoDeCodigo(texto.substr(0, coma)));
    texto.remove_prefix(coma == std::string_view::npos ? texto.size() : coma + 1);
  }
  return a;
}

// The bytes as a file of that name (its extension chooses the reader), read through the
// entry every screen uses into a table that held rows before.
inline ResultadoLectura LeerBytesComoFichero(const std::string& nombre, const std::uint8_t* datos, std::size_t n,
                                             TablaApuestas& destino) {
  destino.Redimensionar(3);
  return LeerFicheroApuestas(Fichero(nombre, datos, n), destino);
}

// Rows 1..r.apuestas of `tabla`, each result 1..16 and never more than the table holds.
inline std::vector<Apuesta> ApuestasLeidas(const ResultadoLectura& r, const TablaApuestas& tabla) {
  Exigir(r.apuestas >= 0 && r.apuestas <= kEspacioApuestas && r.apuestas <= tabla.Filas(), "cuenta dentro de la tabla");
  std::vector<Apuesta> v;
  for (std::int32_t i = 1; i <= r.apuestas; ++i) {
    v.push_back(tabla.ApuestaEn(i));
    for (std::uint8_t x : v.back()) Exigir(x >= 1 && x <= kResultados, "resultado 1..16");
  }
  return v;
}

}  // namespace tanteo::fuzz
