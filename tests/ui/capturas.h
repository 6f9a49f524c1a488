// The pieces of the screenshot tool (tanteo_capturas) shared by its sources.
#pragma once

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "ui/plataforma_qt.h"
#include "ui/programa.h"

namespace tanteo::capturas {

// The same dots and draws on every run, so the pictures change only when the screens do.
class PlataformaFija : public PlataformaQt {
 public:
  std::uint64_t SemillaReloj() override { return semilla_++; }

 private:
  std::uint64_t semilla_ = 20240714;
};

// Writes `ventana` as CARPETA/nombre.png and says so; false when it could not be written.
inline bool Guardar(QWidget& ventana, const QDir& carpeta, const QString& nombre) {
  QApplication::processEvents();
  const QString ruta = carpeta.filePath(nombre + QStringLiteral(".png"));
  const bool ok = ventana.grab().save(ruta);
  std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "escrita" : "no se pudo escribir", qPrintable(ruta));
  return ok;
}

// Shows `pantalla` and writes it as CARPETA/nombre.png.
inline bool Mostrada(QWidget& pantalla, const QDir& carpeta, const QString& nombre) {
  pantalla.show();
  if (!QTest::qWaitForWindowExposed(&pantalla)) return false;
  return Guardar(pantalla, carpeta, nombre);
}

// The CB by results screen, the two selection dialogs, the reduction and probability screens.
bool PantallasFiltros(Programa& programa, const QDir& carpeta);

// The calculation window during a reduction, stopped by its button, and what it leaves.
bool VentanaCalculo(Programa& programa, const QDir& carpeta);

// "Cargar Jornada" fetching matchday 2 of 2026/2027 from the sample source, and loaded.
bool PantallaJornada(Programa& programa, const QDir& carpeta);

// The ranges and CR screens and the CR analysis.
bool PantallasRangosCR(Programa& programa, const QDir& carpeta);

// The main window after opening a base file written from a combination with active filters.
bool BaseXMLAbierta(Programa& programa, const QDir& carpeta);

// The guarantees after a calculation, and the scrutiny of the final bets and of a file.
bool PantallasEvaluacion(Programa& programa, const QDir& carpeta);

// The utility screens with files loaded and worked on.
bool PantallasUtilidades(Programa& programa, const QDir& carpeta);

}  // namespace tanteo::capturas
