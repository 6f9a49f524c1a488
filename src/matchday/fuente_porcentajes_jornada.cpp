/*
 * Fills a percentages block from the matchday service for the chosen type. An adapter writes each
 * loaded box into the block, and the type's integer value is the index the load's switch expects.
 */
#include "matchday/fuente_porcentajes_jornada.h"

#include "matchday/carga_jornada.h"

namespace tanteo {
namespace {

// The load's boxes are the block's boxes.
class CajasDeBloque final : public DestinoPorcentajes {
 public:
  explicit CajasDeBloque(BloquePorcentajes& bloque) : bloque_(bloque) {}
  void PonerPorcentaje(int equipo, int signo, std::string_view texto) override { bloque_(equipo, signo) = texto; }

 private:
  BloquePorcentajes& bloque_;
};

}  // namespace

void FuentePorcentajesJornada::RellenarPorcentajes(TipoPorcentajes tipo, BloquePorcentajes& bloque) {
  CajasDeBloque cajas(bloque);
  // The result is not used. A failure has already been shown through interaccion_. Matchday and
  // season are read from the selectors at call time.
  CargarTipoPorcentajesServicio(static_cast<int>(tipo), servicio_, jornada_.Texto(), temporada_.Texto(), cajas,
                                interaccion_);
}

}  // namespace tanteo
