// What the fuzz targets share: a file of the input's bytes in a private folder, an
// Interaccion that records what the program would show, and the check that aborts (so
// libFuzzer keeps the input as a finding) when something that must hold does not.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/interaccion.h"

namespace tanteo::fuzz {

inline void Exigir(bool condicion, std::string_view que) {
  if (condicion) return;
  std::fprintf(stderr, "No se cumple: %.*s\n", static_cast<int>(que.size()), que.data());
  std::abort();
}

// A folder of this process, in memory when the system has one, removed at exit.
inline const std::filesystem::path& Carpeta() {
  static const std::filesystem::path carpeta = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path c = base / ("tanteo-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(c);
    return c;
  }();
  static const struct Limpieza {
    ~Limpieza() {
      std::error_code ec;
      std::filesystem::remove_all(carpeta, ec);
    }
  } limpieza;
  return carpeta;
}

// Writes the bytes to `nombre` in the folder and returns its path.
inline std::filesystem::path Fichero(const std::string& nombre, const std::uint8_t* datos, std::size_t n) {
  const std::filesystem::path ruta = Carpeta() / nombre;
  std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(n));
  return ruta;
}

inline std::string LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Records every message; questions are answered No and dialogs cancelled.
class InteraccionRegistrada final : public Interaccion {
 public:
  struct Mostrado {
    Icono icono;
    std::string texto;
  };
  std::vector<Mostrado> mensajes;

  void Mensaje(Icono icono, std::string_view texto) override { mensajes.push_back({icono, std::string(texto)}); }
  bool Pregunta(std::string_view) override { return false; }
  std::optional<std::string> AbrirFichero(const DialogoFichero&) override { return std::nullopt; }
  std::optional<std::string> GuardarFichero(const DialogoFichero&) override { return std::nullopt; }
};

}  // namespace tanteo::fuzz
