// The main window after opening a base file: its name in the title, the filters it
// activates in the list and its base on the board.
#include <QTemporaryDir>

#include "capturas.h"
#include "formats/abrir_base_xml.h"
#include "formats/base_xml.h"

namespace tanteo::capturas {

bool BaseXMLAbierta(Programa& programa, const QDir& carpeta) {
  Combinacion& c = programa.combinacion;
  ComandosPrincipal& comandos = programa.comandos;
  QTemporaryDir temporal;
  const std::string ruta = temporal.filePath(QStringLiteral("jornada 12.xml")).toStdString();

  // A base by results with CB by results and the probability filter active and a reduction to 4 hits.
  c.tipo = TipoCombinacion::PronosticoManual;
  c.base.Reiniciar();
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r : {1, 5, 6, 10}) c.base.PonerResultado(m, r, true);
  }
  ColumnaBaseResultados& cb = c.filtros.cbResultados.CB(1);
  for (int m = 1; m <= kPartidos; ++m) cb.pronostico[m] = "1-0";
  for (int h : {1, 2, 3}) cb.aciertos[h] = 1;
  c.lstFiltros.ReconstruirBloques(FilaFiltro::CBResultados, c.filtros);
  c.lstFiltros.Activar(FilaFiltro::CBResultados);
  c.lstFiltros.Activar(FilaFiltro::Probabilidad);
  c.reduccion.Tipo = 2;
  if (!EscribirBaseXML(comandos, ruta)) return false;

  c.guardadaXML = true;
  comandos.Nuevo();
  CargarBaseXML(comandos, ruta);
  programa.ventana.Refrescar();
  return Guardar(programa.ventana, carpeta, QStringLiteral("principal_base_xml_abierta"));
}

}  // namespace tanteo::capturas
