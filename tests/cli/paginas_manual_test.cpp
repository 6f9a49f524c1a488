// The two manual pages against `tanteo-cli --help`: each lists every line of the help as the
// heading of an entry, and no entry the help does not have. A subcommand added to tanteo-cli
// fails here until both pages describe it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace tanteo {
namespace {

std::vector<std::string> LineasAyuda() {
  FILE* tubo = popen("'" TANTEO_CLI "' --help", "r");
  std::string texto;
  char bloque[4096];
  for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, tubo)) > 0;) texto.append(bloque, n);
  EXPECT_EQ(pclose(tubo), 0);
  std::vector<std::string> usos;
  bool enOrdenes = false;
  for (std::size_t inicio = 0, fin; inicio < texto.size(); inicio = fin + 1) {
    fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string linea = texto.substr(inicio, fin - inicio);
    if (linea == "Órdenes:") {
      enOrdenes = true;
    } else if (enOrdenes && linea.starts_with("  ")) {
      usos.push_back(linea.substr(2));
    }
  }
  return usos;
}

// A line of the page as the reader sees it: without its macro and the font and dash escapes.
std::string TextoLlano(std::string linea) {
  if (linea.starts_with('.')) {
    const std::size_t espacio = linea.find(' ');
    linea = espacio == std::string::npos ? "" : linea.substr(espacio + 1);
  }
  std::string llano;
  for (std::size_t i = 0; i < linea.size(); ++i) {
    if (linea[i] != '\\' || i + 1 == linea.size()) {
      llano += linea[i];
    } else if (linea[i + 1] == 'f' && i + 2 < linea.size()) {
      i += 2;  // \fB, \fI, \fR, \fP
    } else if (linea[i + 1] == '&') {
      ++i;
    } else {
      llano += linea[++i];  // \- and "\ "
    }
  }
  return llano;
}

// The headings of the page's .TP entries that name a tanteo-cli command, without "tanteo-cli ".
std::set<std::string> OrdenesDescritas(const std::filesystem::path& pagina) {
  std::ifstream entrada(pagina);
  EXPECT_TRUE(entrada.is_open()) << pagina;
  std::set<std::string> ordenes;
  bool encabezado = false;
  for (std::string linea; std::getline(entrada, linea);) {
    const std::string llano = TextoLlano(linea);
    if (encabezado && llano.starts_with("tanteo-cli ")) ordenes.insert(llano.substr(11));
    encabezado = linea == ".TP";
  }
  return ordenes;
}

TEST(PaginasManual, LasDosPaginasSiguenLaAyuda) {
  const std::vector<std::string> ayuda = LineasAyuda();
  ASSERT_GE(ayuda.size(), 2u);  // some subcommand and --help
  const std::set<std::string> enAyuda(ayuda.begin(), ayuda.end());
  for (const char* nombre : {"tanteo.1.in", "tanteo-cli.1.in"}) {
    SCOPED_TRACE(nombre);
    const std::set<std::string> descritas = OrdenesDescritas(std::filesystem::path(TANTEO_PAGINAS_MANUAL) / nombre);
    for (const std::string& uso : ayuda) {
      EXPECT_TRUE(descritas.contains(uso)) << "falta la entrada «tanteo-cli " << uso << "»";
    }
    for (const std::string& uso : descritas) {
      EXPECT_TRUE(enAyuda.contains(uso)) << "«tanteo-cli " << uso << "» no está en tanteo-cli --help";
    }
  }
}

}  // namespace
}  // namespace tanteo
