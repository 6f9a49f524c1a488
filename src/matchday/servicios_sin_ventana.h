// ServiciosPrincipal for the program without its window (the command line, the
// benchmarks): the matchday selectors filled as the window fills them, no matchday fetched,
// and no screen to open.
#pragma once

#include "engine/servicios_principal.h"

namespace tanteo {

class ServiciosSinVentana : public ServiciosPrincipal {
 public:
  bool Disponible(Funcion) const override { return false; }
  void RellenarJornadas(ListaDesplegable& lista) override;
  void RellenarTemporadas(ListaDesplegable& lista) override;
  void CargarPartidosJornada(std::string_view, std::string_view, std::array<std::string, kEquipos>&) override {}
  void Calcular() override {}
  void Importar() override {}
  void GuardarApuestas(std::int32_t) override {}
  void BaseAlAzar() override {}
  void Analisis() override {}
  void Garantias() override {}
  void Escrutinio(std::int32_t) override {}
  void SistemasPropios() override {}
  bool EscribirFichero(const std::filesystem::path&, std::string_view) override { return false; }
};

}  // namespace tanteo
