// The data folder found from the executable's folder, in folders laid out like an installed
// program and like a build folder.
#include "engine/carpeta_datos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fakes/carpeta_temporal.h"

namespace tanteo {
namespace {

struct Disposicion {
  const char* caso;
  std::vector<std::string> carpetas;
  // CMakeCache.txt files: folder and the source tree they name ("" for another project's cache).
  std::vector<std::pair<std::string, std::string>> caches;
  std::string ejecutable;
  std::string esperada;
};

const Disposicion kDisposiciones[] = {
    {"instalado", {"usr/bin", "usr/share/tanteo/servicio"}, {}, "usr/bin", "usr/share/tanteo"},
    {"compilado",
     {"fuentes/data/servicio", "fuentes/build/default/src/cli"},
     {{"fuentes/build/default", "fuentes"}},
     "fuentes/build/default/src/cli",
     "fuentes/data"},
    {"instalado dentro de una compilación",
     {"fuentes/data/servicio", "fuentes/build/default/prefijo/bin", "fuentes/build/default/prefijo/share/tanteo"},
     {{"fuentes/build/default", "fuentes"}},
     "fuentes/build/default/prefijo/bin",
     "fuentes/build/default/prefijo/share/tanteo"},
    {"la caché más cercana manda",
     {"fuentes/data", "viejas/data", "fuentes/build/src/app"},
     {{"fuentes/build", "fuentes"}, {"fuentes", "viejas"}},
     "fuentes/build/src/app",
     "fuentes/data"},
    {"caché de otro proyecto", {"otro/data", "otro/build/bin"}, {{"otro/build", ""}}, "otro/build/bin", "otro/build/share/tanteo"},
    {"fuentes sin datos", {"fuentes/build/bin"}, {{"fuentes/build", "fuentes"}}, "fuentes/build/bin", "fuentes/build/share/tanteo"},
    {"suelto", {"suelto/bin"}, {}, "suelto/bin", "suelto/share/tanteo"},
};

TEST(CarpetaDatos, InstaladaOCompilada) {
  for (const Disposicion& d : kDisposiciones) {
    SCOPED_TRACE(d.caso);
    pruebas::CarpetaTemporal raiz;
    for (const std::string& carpeta : d.carpetas) std::filesystem::create_directories(raiz / carpeta);
    for (const auto& [carpeta, fuentes] : d.caches) {
      std::ofstream cache(raiz / carpeta / "CMakeCache.txt");
      cache << "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo\n";
      if (fuentes.empty()) {
        cache << "otro_SOURCE_DIR:STATIC=" << (raiz / "otro").string() << "\n";
      } else {
        cache << "tanteo_SOURCE_DIR:STATIC=" << (raiz / fuentes).string() << "\n";
      }
    }
    EXPECT_EQ(CarpetaDatos(raiz / d.ejecutable), raiz / d.esperada);
  }
}

TEST(CarpetaDatos, DeEstePrograma) {
  // The tests run from the build folder: the source tree's data, holding the sample answers.
  EXPECT_TRUE(std::filesystem::is_directory(CarpetaDatos() / "servicio")) << CarpetaDatos();
  EXPECT_TRUE(std::filesystem::exists(CarpetaEjecutable() / "tanteo_pruebas_engine")) << CarpetaEjecutable();
}

}  // namespace
}  // namespace tanteo
