// Not a test: CI's package step runs it beside the installed program under Xvfb.
// tanteo_ventana_x11 TITULO CAPTURA.png [SEGUNDOS] waits for a shown window whose title begins
// with TITULO, saves a picture of it, and closes it as the window's close button does
// (WM_DELETE_WINDOW), so the program goes through its own shut-down.
// Exit 0 when the window was found and asked to close, 1 otherwise, 2 on a usage error.
// Qt before Xlib: Xlib's macros (None, Bool, Status) break Qt's headers.
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The first shown top-level window whose WM_NAME begins with `titulo` (0 if none).
Window BuscarVentana(Display* pantalla, const std::string& titulo) {
  Window raiz = 0, padre = 0, *hijas = nullptr;
  unsigned int cuantas = 0;
  Window encontrada = 0;
  if (XQueryTree(pantalla, DefaultRootWindow(pantalla), &raiz, &padre, &hijas, &cuantas) == 0) return 0;
  for (unsigned int i = 0; i < cuantas && encontrada == 0; ++i) {
    XWindowAttributes atributos;
    char* nombre = nullptr;
    if (XGetWindowAttributes(pantalla, hijas[i], &atributos) != 0 && atributos.map_state == IsViewable &&
        XFetchName(pantalla, hijas[i], &nombre) != 0 && nombre != nullptr) {
      if (std::strncmp(nombre, titulo.c_str(), titulo.size()) == 0) encontrada = hijas[i];
    }
    if (nombre != nullptr) XFree(nombre);
  }
  if (hijas != nullptr) XFree(hijas);
  return encontrada;
}

bool GuardarCaptura(Display* pantalla, Window ventana, const char* fichero) {
  XWindowAttributes atributos;
  if (XGetWindowAttributes(pantalla, ventana, &atributos) == 0) return false;
  XImage* imagen = XGetImage(pantalla, ventana, 0, 0, static_cast<unsigned>(atributos.width),
                             static_cast<unsigned>(atributos.height), AllPlanes, ZPixmap);
  if (imagen == nullptr) return false;
  QImage copia(atributos.width, atributos.height, QImage::Format_RGB32);
  for (int y = 0; y < atributos.height; ++y) {
    for (int x = 0; x < atributos.width; ++x) {
      const unsigned long pixel = XGetPixel(imagen, x, y);
      copia.setPixel(x, y, static_cast<QRgb>(0xFF000000u | (pixel & 0xFFFFFFu)));
    }
  }
  XDestroyImage(imagen);
  return copia.save(QString::fromLocal8Bit(fichero), "PNG");
}

void PedirCierre(Display* pantalla, Window ventana) {
  XEvent evento{};
  evento.xclient.type = ClientMessage;
  evento.xclient.window = ventana;
  evento.xclient.message_type = XInternAtom(pantalla, "WM_PROTOCOLS", False);
  evento.xclient.format = 32;
  evento.xclient.data.l[0] = static_cast<long>(XInternAtom(pantalla, "WM_DELETE_WINDOW", False));
  evento.xclient.data.l[1] = CurrentTime;
  XSendEvent(pantalla, ventana, False, NoEventMask, &evento);
  XFlush(pantalla);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3 || argc > 4) {
    std::fputs("Uso: tanteo_ventana_x11 TITULO CAPTURA.png [SEGUNDOS]\n", stderr);
    return 2;
  }
  const std::string titulo = argv[1];
  const int segundos = argc == 4 ? std::atoi(argv[3]) : 30;
  Display* pantalla = XOpenDisplay(nullptr);
  if (pantalla == nullptr) {
    std::fputs("No hay pantalla X (DISPLAY)\n", stderr);
    return 1;
  }
  using Reloj = std::chrono::steady_clock;
  const auto limite = Reloj::now() + std::chrono::seconds(segundos);
  Window ventana = 0;
  while ((ventana = BuscarVentana(pantalla, titulo)) == 0 && Reloj::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (ventana == 0) {
    std::fprintf(stderr, "No se ha mostrado ninguna ventana «%s» en %d s\n", titulo.c_str(), segundos);
    XCloseDisplay(pantalla);
    return 1;
  }
  // The start-up fills the window after it is mapped; give it time to paint.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const bool captura = GuardarCaptura(pantalla, ventana, argv[2]);
  if (!captura) std::fprintf(stderr, "No se ha podido guardar %s\n", argv[2]);
  PedirCierre(pantalla, ventana);
  XCloseDisplay(pantalla);
  return captura ? 0 : 1;
}
