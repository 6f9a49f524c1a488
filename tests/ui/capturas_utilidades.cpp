// Pictures of the utility screens with data loaded: files written to a temporary folder,
// read and worked on through each screen's logic, the screen shown as the player sees it.
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <fstream>
#include <optional>

#include "capturas.h"
#include "engine/generador_aleatorio.h"
#include "ui/frm_algebra.h"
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
  return bien;
}

}  // namespace tanteo::capturas
