/*
 * Finds the data folder that ships with the program. It tries share/tanteo beside the executable's
 * folder first. Otherwise it walks up from that folder to the first CMakeCache.txt of this project
 * and uses the data folder of the source tree it names. If neither is found, it returns the
 * installed path. The executable's folder is read from the /proc/self/exe link.
 */
#include "engine/carpeta_datos.h"

#include <fstream>
#include <string>
#include <string_view>

namespace tanteo {
namespace {

// The source tree of the build folder `carpeta`, read from its CMakeCache.txt; empty when the
// folder holds no cache of this project.
std::filesystem::path FuentesDeCompilacion(const std::filesystem::path& carpeta) {
  std::ifstream cache(carpeta / "CMakeCache.txt");
  constexpr std::string_view kClave = "tanteo_SOURCE_DIR:STATIC=";
  for (std::string linea; std::getline(cache, linea);) {
    // A cache written with CRLF line endings would otherwise leave a carriage return at the end of
    // the path.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.starts_with(kClave)) return linea.substr(kClave.size());
  }
  return {};
}

}  // namespace

std::filesystem::path CarpetaDatos(const std::filesystem::path& carpetaEjecutable) {
  std::error_code ec;
  const std::filesystem::path instalada = (carpetaEjecutable / ".." / "share" / "tanteo").lexically_normal();
  if (std::filesystem::is_directory(instalada, ec)) return instalada;

  for (std::filesystem::path carpeta = carpetaEjecutable; !carpeta.empty(); carpeta = carpeta.parent_path()) {
    if (const std::filesystem::path fuentes = FuentesDeCompilacion(carpeta); !fuentes.empty()) {
      if (std::filesystem::is_directory(fuentes / "data", ec)) return fuentes / "data";
      // The nearest cache decides: when its source tree has no data folder, higher folders are not
      // searched.
      break;
    }
    // The parent of a root is the root itself, so without this test the loop would never end.
    if (carpeta == carpeta.root_path()) break;
  }
  return instalada;
}

std::filesystem::path CarpetaEjecutable() {
  std::error_code ec;
  const std::filesystem::path ejecutable = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : ejecutable.parent_path();
}

std::filesystem::path CarpetaDatos() { return CarpetaDatos(CarpetaEjecutable()); }

}  // namespace tanteo
