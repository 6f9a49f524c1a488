// Faults at every step of writing a user file: the temporary cannot be created (a folder
// without write permission, a missing folder), the disk fills up after so many bytes, the
// temporary cannot replace the old file. Each writer must show its own message with the
// failure's description, leave the old file byte for byte and leave no temporary behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ayudas_ficheros.h"
#include "conditions/porcentajes_fichero.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/proceso_aparte.h"
#include "formats/fichero_tto.h"

namespace tanteo {
namespace {

using pruebas::LeerBytes;

struct Escritor {
  std::string fichero;  // the name it writes in the folder
  std::string error;    // its message up to the description
  std::size_t bytes;    // how long the new file is
  // Writes the file at `ruta`; the messages shown, one per line.
  std::function<std::string(const std::filesystem::path&)> guardar;
};

std::string Mostrado(const pruebas::InteraccionGuionizada& ui) {
  std::string texto;
  for (const std::string& m : ui.Textos()) texto += m + "\n";
  return texto;
}

Escritor EscritorTTO() {
  static const TablaApuestas apuestas = [] {
    TablaApuestas t;
    t.Redimensionar(1000);
    for (std::int32_t i = 1; i <= t.Filas(); ++i) t.Poner(i, ApuestaDeNumero(i * 16'411));
    return t;
  }();
  return {"semana.tto", "ERROR AL GUARDAR EL FICHERO (", 2 + 12 + 2 + 4 + 1000 * 19, [](const std::filesystem::path& ruta) {
            pruebas::InteraccionGuionizada ui;
            GuardarFicheroApuestas(ruta, "4-4-2-1-16-3", apuestas, 1000, nullptr, ui);
            return Mostrado(ui);
          }};
}

Escritor EscritorPorcentajes() {
  return {"porcentajes.txt", "ERROR AL GUARDAR LOS PORCENTAJES (", 12 * std::string("0 0 0 0\r\n").size(),
          [](const std::filesystem::path& ruta) {
            pruebas::InteraccionGuionizada ui;
            ui.ElegirFichero(ruta.string());
            GuardarPorcentajes(BloquePorcentajes(), ui);
            return Mostrado(ui);
          }};
}

// What stays in the folder: the names of its entries.
std::vector<std::string> Contenido(const std::filesystem::path& carpeta) {
  std::vector<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(carpeta)) nombres.push_back(e.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

void ProbarFallos(const Escritor& escritor) {
  pruebas::CarpetaTemporal dir;
  const auto destino = dir / escritor.fichero;
  const std::string anterior = "lo que había\r\n";
  auto fallo = [&](const std::string& descripcion) { return escritor.error + descripcion + ")\n"; };
  auto comprobar = [&](const std::string& paso, const std::string& mostrado, const std::string& esperado) {
    EXPECT_EQ(mostrado, esperado) << paso;
    EXPECT_EQ(LeerBytes(destino), anterior) << paso;
    EXPECT_EQ(Contenido(dir.Ruta()), std::vector<std::string>{escritor.fichero}) << paso;
  };
  pruebas::EscribirBytes(destino, anterior);

  // The temporary cannot be created.
  ::chmod(dir.Ruta().c_str(), 0555);
  comprobar("carpeta sin permiso de escritura", pruebas::SinPrivilegios([&] { return escritor.guardar(destino); }),
            fallo("Permiso denegado"));
  ::chmod(dir.Ruta().c_str(), 0755);
  EXPECT_EQ(escritor.guardar(dir / "no-existe" / escritor.fichero), fallo("No existe el fichero o la carpeta"));

  // The disk fills up after `n` bytes of the new file.
  for (const std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{16}, escritor.bytes / 2, escritor.bytes - 1}) {
    comprobar("disco lleno tras " + std::to_string(n) + " bytes",
              pruebas::ConFicherosDeHasta(n, [&] { return escritor.guardar(destino); }), fallo("El fichero es demasiado grande"));
  }

  // The temporary cannot replace the old file: a sticky folder keeps another user's file.
  if (::geteuid() == 0) {
    ::chmod(dir.Ruta().c_str(), 01777);
    comprobar("otro dueño en carpeta con sticky bit", pruebas::SinPrivilegios([&] { return escritor.guardar(destino); }),
              fallo("Operación no permitida"));
    ::chmod(dir.Ruta().c_str(), 0755);
  }
  // Nor a folder of that name.
  pruebas::CarpetaTemporal otra;
  std::filesystem::create_directories(otra / escritor.fichero / "dentro");
  EXPECT_EQ(escritor.guardar(otra / escritor.fichero), fallo("Es una carpeta"));
  EXPECT_EQ(Contenido(otra.Ruta()), std::vector<std::string>{escritor.fichero});

  // With room for exactly the new file, it is written.
  EXPECT_EQ(pruebas::ConFicherosDeHasta(escritor.bytes, [&] { return escritor.guardar(destino); }), "");
  EXPECT_EQ(LeerBytes(destino).size(), escritor.bytes);
}

TEST(FallosEscritura, FicheroDeApuestas) { ProbarFallos(EscritorTTO()); }

TEST(FallosEscritura, FicheroDePorcentajes) { ProbarFallos(EscritorPorcentajes()); }

}  // namespace
}  // namespace tanteo
