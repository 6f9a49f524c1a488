// A folder of a benchmark's own under the system's temporary folder, removed at the end.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace tanteo::medidas {

struct CarpetaBench {
  explicit CarpetaBench(const std::string& nombre)
      : ruta(std::filesystem::temp_directory_path() / (nombre + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(ruta);
  }
  ~CarpetaBench() {
    std::error_code ec;
    std::filesystem::remove_all(ruta, ec);
  }
  std::filesystem::path ruta;
};

}  // namespace tanteo::medidas
