// An Interaccion that answers every open dialog with one file and shows nothing: for tools
// that drive a reading from start to end without anyone there (pictures, benchmarks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/interaccion.h"

namespace tanteo::pruebas {

class InteraccionFichero final : public Interaccion {
 public:
  explicit InteraccionFichero(std::string ruta) : ruta_(std::move(ruta)) {}
  void Mensaje(Icono, std::string_view) override {}
  bool Pregunta(std::string_view) override { return false; }
  std::optional<std::string> AbrirFichero(const DialogoFichero&) override { return ruta_; }
  std::optional<std::string> GuardarFichero(const DialogoFichero&) override { return std::nullopt; }

 private:
  std::string ruta_;
};

}  // namespace tanteo::pruebas
