// Tables of broken files: each row is a file put into a fresh folder (or a folder in its
// place, or a file the reader may not read), the exact messages the reader must show and
// the state it must leave, which the reader's test describes as a short text.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/interaccion.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/proceso_aparte.h"

namespace tanteo::pruebas {

enum class Forma { Fichero, Carpeta, SinPermiso };

struct FicheroRoto {
  std::string nombre;  // in the folder; accents and Windows-1252 bytes allowed
  std::string bytes;
  std::vector<std::string> mensajes;
  std::string estado;  // what the reader left, as the test's reading describes it
  Forma forma = Forma::Fichero;
};

// What a reading showed and left: the messages, one per line, then the state.
struct Lectura {
  std::vector<std::string> mensajes;
  std::string estado;
};

inline std::string Texto(const std::vector<std::string>& mensajes, const std::string& estado) {
  std::string t;
  for (const std::string& m : mensajes) t += m + "\n";
  return t + estado;
}

// Runs `leer` on every row's file and compares what it showed and left.
inline void ComprobarFicherosRotos(const std::vector<FicheroRoto>& casos,
                                   const std::function<Lectura(const std::filesystem::path&)>& leer) {
  CarpetaTemporal dir;
  ::chmod(dir.Ruta().c_str(), 0755);  // an unprivileged reader must reach its files
  for (std::size_t fila = 0; fila < casos.size(); ++fila) {
    const FicheroRoto& caso = casos[fila];
    const auto ruta = dir / caso.nombre;
    auto lectura = [&] {
      const Lectura l = leer(ruta);
      return Texto(l.mensajes, l.estado);
    };
    std::string salida;
    if (caso.forma == Forma::Carpeta) {
      std::filesystem::create_directory(ruta);
      salida = lectura();
    } else {
      std::ofstream(ruta, std::ios::binary) << caso.bytes;
      if (caso.forma == Forma::SinPermiso) {
        ::chmod(ruta.c_str(), 0);
        salida = SinPrivilegios(lectura);
      } else {
        salida = lectura();
      }
    }
    EXPECT_EQ(salida, Texto(caso.mensajes, caso.estado)) << "fila " << fila << ": " << caso.nombre;
    std::filesystem::remove_all(ruta);
  }
}

}  // namespace tanteo::pruebas
