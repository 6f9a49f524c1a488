#include "matchday/fuente_porcentajes_jornada.h"

#include <gtest/gtest.h>

#include "fakes/interaccion_guionizada.h"
#include "respuestas_prueba.h"

namespace tanteo {
namespace {

// Answers every request with six full matches and remembers what was asked.
class ServicioFijo final : public ServicioJornada {
 public:
  RespuestaServicio Consultar(std::string_view jornada, std::string_view temporada) override {
    pedidas.emplace_back(std::string(jornada) + " " + std::string(temporada));
    std::vector<std::string> partidos;
    for (int n = 1; n <= kPartidos; ++n) partidos.push_back(pruebas::PartidoPorcentajes(n));
    return {true, pruebas::Respuesta(partidos), ""};
  }
  std::vector<std::string> pedidas;
};

// The block gets the kind chosen, for the matchday the selectors show at that moment.
TEST(FuentePorcentajesJornada, RellenaElBloqueDeLaJornadaElegida) {
  ServicioFijo servicio;
  ListaDesplegable jornada{{"1", "2", "3"}, 1};
  ListaDesplegable temporada{{"2023/2024", "2024/2025"}, 0};
  pruebas::InteraccionGuionizada ui;
  FuentePorcentajesJornada fuente(servicio, jornada, temporada, ui);
  BloquePorcentajes bloque;
  fuente.RellenarPorcentajes(TipoPorcentajes::JugadosEstadisto, bloque);
  EXPECT_EQ(bloque(4, 1), "22,11");  // played (2), match 2, away team, sign 1
  EXPECT_EQ(bloque(1, 3), "21,03");
  jornada.indice = 2;
  temporada.indice = 1;
  fuente.RellenarPorcentajes(TipoPorcentajes::LAE, bloque);
  EXPECT_EQ(bloque(12, 0), "36,10");
  EXPECT_EQ(servicio.pedidas, (std::vector<std::string>{"2 2023/2024", "3 2024/2025"}));
  EXPECT_TRUE(ui.mensajes.empty());
}

}  // namespace
}  // namespace tanteo
