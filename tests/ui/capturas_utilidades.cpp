// Pictures of the utility screens with data loaded: files written to a temporary folder,
// read and worked on through each screen's logic, the screen shown as the player sees it.
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <fstream>
#include <optional>

#include "capturas.h"
#include "engine/generador_aleatorio.h"
#include "conditions/porcentajes_bloque.h"
#include "ui/frm_algebra.h"
#include "ui/frm_generador_aleatorias.h"
#include "ui/frm_ordenar_probabilidad.h"
#include "ui/frm_sistemas_propios.h"
#include "ui/frm_visualizar.h"

namespace tanteo::capturas {
namespace {

// Messages are dropped; file dialogs take the paths queued, in order.
class InteraccionCapturas final : public Interaccion {
 public:
  void Mensaje(Icono, std::string_view) override {}
  bool Pregunta(std::string_view) override { return false; }
  std::optional<std::string> AbrirFichero(const DialogoFichero&) override { return Siguiente(); }
  std::optional<std::string> GuardarFichero(const DialogoFichero&) override { return Siguiente(); }
  std::deque<std::string> rutas;

 private:
  std::optional<std::string> Siguiente() {
    if (rutas.empty()) return std::nullopt;
    std::string r = rutas.front();
    rutas.pop_front();
    return r;
  }
};

// A TXT file of `n` bets drawn from a few results per match.
std::string FicheroMuestra(const QTemporaryDir& dir, const char* nombre, int n, std::uint64_t semilla) {
  GeneradorAleatorio azar;
  azar.Sembrar(semilla);
  const std::string ruta = dir.filePath(QString::fromLatin1(nombre)).toStdString();
  std::ofstream f(ruta, std::ios::binary);
  const char* codigos[] = {"10", "11", "21", "00", "01", "22", "12", "M1"};
  for (int i = 0; i < n; ++i) {
    for (int m = 0; m < kPartidos; ++m) f << codigos[azar.Entre1Y(3 + m % 3) - 1];
    f << "\r\n";
  }
  return ruta;
}

// A matchday's percentages as players type them: home teams favoured, few goals.
BloquePorcentajes PorcentajesMuestra() {
  const double filas[kEquipos][kSignos] = {
      {22.5, 38.5, 25, 14},   {31, 40.25, 20.75, 8}, {18, 35, 30, 17},    {35.5, 39.5, 17, 8},
      {25, 37, 24, 14},       {28, 41, 22, 9},       {20.5, 36.5, 27, 16}, {33, 38, 20, 9},
      {24, 36, 26, 14},       {30, 39, 21, 10},      {19, 34, 29, 18},    {36, 40, 17, 7}};
  TablaPorcentajes tabla;
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) tabla(t, s) = filas[t - 1][s];
  }
  return BloqueDeTabla(tabla);
}

}  // namespace

void Pulsar(QWidget& pantalla, const QString& control) {
  QTest::mouseClick(pantalla.findChild<QWidget*>(control), Qt::LeftButton);
}

bool PantallasUtilidades(Programa& programa, const QDir& carpeta) {
  QTemporaryDir dir;
  InteraccionCapturas ui;
  bool bien = true;

  // Algebra: the sum without repeats of two weeks' files.
  {
    FrmAlgebra algebra(ui, &programa.ventana);
    algebra.show();
    ui.rutas = {FicheroMuestra(dir, "semana_12.txt", 900, 1), FicheroMuestra(dir, "semana_13.txt", 700, 2),
                dir.filePath(QStringLiteral("suma")).toStdString()};
    Pulsar(algebra, QStringLiteral("cmdAbrir_0"));
    Pulsar(algebra, QStringLiteral("cmdAbrir_1"));
    Pulsar(algebra, QStringLiteral("lblOpciones_1"));
    Pulsar(algebra, QStringLiteral("imgCalculoDefinitivo"));
    bien = Guardar(algebra, carpeta, QStringLiteral("algebra")) && bien;
    algebra.close();
  }

  // Viewer: a file of 40 bets on its second ticket.
  {
    FrmVisualizar visor(ui, &programa.ventana);
    visor.show();
    ui.rutas = {FicheroMuestra(dir, "columnas.txt", 40, 3)};
    Pulsar(visor, QStringLiteral("cmdDesdeFichero"));
    Pulsar(visor, QStringLiteral("imgAvanzar"));
    bien = Guardar(visor, carpeta, QStringLiteral("visualizar")) && bien;
    visor.close();
  }

  // Own systems: a template of shape 3-3-2-2-2-1, a random choice with its shape, the
  // matchday's names.
  {
    PlataformaFija fija;
    GeneradorAleatorio azar;
    FrmSistemasPropios sistemas(programa.comandos.estado.txtPartido, "Sin guardar.xml", {}, azar, fija, ui,
                                &programa.ventana);
    sistemas.show();
    const QString ruta = dir.filePath(QStringLiteral("reducida.txt"));
    std::ofstream(ruta.toStdString(), std::ios::binary)
        << "000000000000\r\n111111110000\r\n222200111100\r\n001122001100\r\n220011000000\r\n";
    ui.rutas = {ruta.toStdString()};
    Pulsar(sistemas, QStringLiteral("cmdDesdeFichero"));
    Pulsar(sistemas, QStringLiteral("cmdAlAzar"));
    bien = Guardar(sistemas, carpeta, QStringLiteral("sistemas_propios")) && bien;
    sistemas.close();
  }

  // Generator: 3.000 bets from a matchday's percentages, a margin of 1 marking in red the
  // percentages that came out further off, the repeats counted.
  {
    PlataformaFija fija;
    GeneradorAleatorio azar;
    FrmGeneradorAleatorias generador("Sin guardar.xml", azar, fija, ui, &programa.ventana);
    generador.Logica().bloque = PorcentajesMuestra();
    generador.Logica().txtApuestas = "3000";
    generador.Refrescar();
    generador.show();
    Pulsar(generador, QStringLiteral("imgGenerar"));
    generador.findChild<QComboBox*>(QStringLiteral("cboDiferencia"))->setCurrentIndex(0);
    Pulsar(generador, QStringLiteral("cmdChequearRepetidas"));
    bien = Guardar(generador, carpeta, QStringLiteral("generador_aleatorias")) && bien;
    generador.close();
  }

  // Sort by probability: a file of 900 bets loaded, the matchday's percentages typed, the
  // 100 least probable bets asked for.
  {
    std::int16_t tipoProbabilidad = 0;
    FrmOrdenarProbabilidad ordenar(programa.comandos.estado.txtPartido, "Sin guardar.xml", tipoProbabilidad,
                                   programa.porcentajes, ui, &programa.ventana);
    ordenar.show();
    ui.rutas = {FicheroMuestra(dir, "semana_14.txt", 900, 4)};
    Pulsar(ordenar, QStringLiteral("cmdDesdeFichero"));
    FrmOrdenarProbabilidadLogica& logica = ordenar.Logica();
    logica.bloque = PorcentajesMuestra();
    logica.cboTipoOrdenacion = 1;
    logica.txtNumeroFinal = "100";
    ordenar.Refrescar();
    bien = Guardar(ordenar, carpeta, QStringLiteral("ordenar_probabilidad")) && bien;
    ordenar.close();
  }
  return bien;
}

}  // namespace tanteo::capturas
