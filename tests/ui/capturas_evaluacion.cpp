// Pictures of the evaluation screens: the guarantees after a calculation, and the scrutiny
// of the combination's final bets and of a bets file.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <optional>
#include <string>

#include "capturas.h"
#include "fakes/interaccion_fichero.h"
#include "ui/frm_escrutar.h"
#include "ui/frm_garantias_total.h"

namespace tanteo::capturas {

using pruebas::InteraccionFichero;

// Builds a developed base with a quarter-like set of final bets, then photographs three screens in
// turn: the guarantees, the scrutiny of the final bets against a winning column, and the scrutiny
// of a bets file. Every Guardar runs before its `&& bien`, so a failed picture does not stop the
// later ones, and the result is true only if all three were written.
bool PantallasEvaluacion(Programa& programa, const QDir& carpeta) {
  Combinacion& combinacion = programa.combinacion;
  AlmacenApuestas& a = combinacion.apuestas;
  // A base of 1-0, 1-1, 2-1 and one more result per match developed, every fifth bet final,
  // as a reduction would leave them.
  combinacion.tipo = TipoCombinacion::PronosticoManual;
  combinacion.base.Reiniciar();
  for (int m = 1; m <= kPartidos; ++m) {
    // The fourth result is code 1 on odd matches and code 2 on even ones, so each match ends up
    // with four results.
    for (int r : {5, 6, 10, m % 2 == 1 ? 1 : 2}) combinacion.AlternarResultado(m, r);
  }
  combinacion.Desarrollar();
  // Integer division: four results in each of six matches give 4.096 bets, and so 819 final bets.
  const std::int32_t finales = a.TotalApuestas / 5;
  a.ApuestasFinales.Redimensionar(finales);
  // Final bet i is system bet 5·i, counting from 1: bets 5, 10, …, 4.095, all within the 4.096
  // developed.
  for (std::int32_t i = 1; i <= finales; ++i) a.ApuestasFinales.Poner(i, a.ApuestasSistema.ApuestaEn(5 * i));
  a.ApuestasCondicionadas.Redimensionar(a.TotalApuestas);
  // Each bet spans six values, so all system bets are copied as the conditioned ones.
  std::copy(a.ApuestasSistema.Datos(), a.ApuestasSistema.Datos() + std::size_t{6} * a.TotalApuestas,
            a.ApuestasCondicionadas.Datos());
  a.TotalFinales = finales;
  // The counters shown in the main window match the bets above: every bet conditioned and
  // `finales` left by the reduction.
  combinacion.contadores.lblApuCondicionadas = combinacion.contadores.lblApuIniciales;
  combinacion.contadores.lblApuestasReduccion = std::to_string(finales);
  programa.ventana.Refrescar();

  FrmGarantiasTotal garantias(combinacion, finales, programa.plataforma, programa.interaccion, &programa.ventana);
  garantias.show();
  // The guarantees are calculated before the picture is taken, so it shows results and not an
  // empty grid.
  QTest::mouseClick(garantias.findChild<QWidget*>(QStringLiteral("imgCalcularGarantias")), Qt::LeftButton);
  bool bien = Guardar(garantias, carpeta, QStringLiteral("garantias"));
  garantias.close();

  // Winning column 1-0, 1-1, 2-1, 0-0, 1-0, M-2: match 4 and 6 outside the base.
  combinacion.ColumnaGanadora = {0, 1, 0, 1, 1, 2, 1, 0, 0, 1, 0, 3, 2};
  FrmEscrutar actual(combinacion, programa.comandos.estado.txtPartido, finales, programa.azar, programa.plataforma,
                     programa.interaccion, {}, &programa.ventana);
  actual.show();
  QTest::mouseClick(actual.findChild<QWidget*>(QStringLiteral("imgAvanzar")), Qt::LeftButton);
  bien = Guardar(actual, carpeta, QStringLiteral("escrutar_actual")) && bien;
  actual.close();

  QTemporaryDir temporal;
  const std::string ruta = temporal.filePath(QStringLiteral("semana.txt")).toStdString();
  {
    std::ofstream fichero(ruta, std::ios::binary);
    // Thirty bets spread through the system, numbers 1, 98, … up to 1 + 97·29 = 2.814, each on its
    // own line ending in CR LF.
    for (int i = 0; i < 30; ++i) fichero << ApuestaCompacta(a.ApuestasSistema.ApuestaEn(1 + 97 * i)) << "\r\n";
  }
  InteraccionFichero dialogo(ruta);
  // Built with 0 final bets and with the dialog from `ruta`, so clicking cmdDesdeFichero loads the
  // file just written instead of asking anyone.
  FrmEscrutar nueva(combinacion, programa.comandos.estado.txtPartido, 0, programa.azar, programa.plataforma, dialogo, {},
                    &programa.ventana);
  nueva.show();
  QTest::mouseClick(nueva.findChild<QWidget*>(QStringLiteral("cmdDesdeFichero")), Qt::LeftButton);
  bien = Guardar(nueva, carpeta, QStringLiteral("escrutar_fichero")) && bien;
  nueva.close();
  return bien;
}

}  // namespace tanteo::capturas
