// Plataforma for the command line: the program's folder and clock, and no editor or browser
// to open.
#pragma once

#include "engine/plataforma.h"

namespace tanteo::cli {

class PlataformaConsola final : public Plataforma {
 public:
  std::filesystem::path CarpetaPrograma() override { return CarpetaProgramaXDG(); }
  bool AbrirEnEditor(const std::filesystem::path&) override { return false; }
  bool AbrirDireccion(std::string_view) override { return false; }
  FechaHora Ahora() override { return AhoraLocal(); }
  std::uint64_t SemillaReloj() override { return SemillaDelReloj(); }
};

}  // namespace tanteo::cli
