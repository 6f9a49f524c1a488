// Build tool: draws the program's SVG icon as a square PNG of the given size, for the icon
// theme of the installed program (dibujar_icono ENTRADA.svg TAMAÑO SALIDA.png).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("Uso: dibujar_icono ENTRADA.svg TAMAÑO SALIDA.png\n", stderr);
    return 2;
  }
  // No window system at build time.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  const int lado = QByteArray(argv[2]).toInt();
  if (!svg.isValid() || lado <= 0) {
    std::fprintf(stderr, "No se puede dibujar %s a %s px\n", argv[1], argv[2]);
    return 1;
  }
  QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  svg.render(&pintor);
  pintor.end();
  if (!imagen.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "No se puede escribir %s\n", argv[3]);
    return 1;
  }
  return 0;
}
