/*
 * End-to-end tests of the tanteo-cli program, run as a separate process through the shell in a
 * fresh temporary folder. Each test writes input files with Escribir and runs a command with
 * Ejecutar. It then compares the exit status, the captured output and error text, and often the
 * files written. The cases check that 0 is success, 1 a read or write failure and 2 a usage error.
 * One test also runs the same base through the core in process with fakes, so the program's output
 * can be compared with the core's result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/comandos.h"
#include "engine/ejecucion_condicionado.h"
#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/pantalla_registrada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/progreso_registrado.h"
#include "fakes/reductor_falso.h"
#include "fakes/servicios_principal_falsos.h"
#include "formats/abrir_base_xml.h"
#include "formats/encriptar_texto.h"

namespace tanteo {
namespace {

struct Salida {
  // -1 stands for a process that did not exit normally.
  int estado = -1;
  std::string salida;
  std::string errores;
};

std::string Leer(const std::filesystem::path& ruta) {
  // Binary mode keeps \r\n line ends, so expected file contents compare byte for byte.
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class OrdenesCli : public ::testing::Test {
 protected:
  // Runs tanteo-cli with the arguments (single-quoted) in the test's folder.
  Salida Ejecutar(const std::vector<std::string>& argumentos) {
    // Each argument is wrapped in single quotes so spaces and shell characters reach the program
    // literally. TANTEO_CLI is a string-literal macro joined to the command text.
    std::string orden = "cd '" + dir.Ruta().string() + "' && '" TANTEO_CLI "'";
    for (const auto& a : argumentos) orden += " '" + a + "'";
    // Output and errors go to files in the folder and are read back after the command ends.
    orden += " >salida.txt 2>errores.txt";
    const int estado = std::system(orden.c_str());
    // WEXITSTATUS has meaning only after a normal exit, hence the -1 fallback.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Leer(dir / "salida.txt"), Leer(dir / "errores.txt")};
  }
  void Escribir(const std::string& nombre, const std::string& bytes) { std::ofstream(dir / nombre, std::ios::binary) << bytes; }

  pruebas::CarpetaTemporal dir;
};

TEST_F(OrdenesCli, ListarUnTXTConAvisos) {
  // The four lines are comma-separated, plain, with invalid characters, and too short. The short
  // line is dropped, the x's become 0 and the lowercase m's come out as M. That gives three bets
  // and a single warning.
  Escribir("semana.txt", "00,01,02,M0,MM,11\r\n000102M0MM11\r\nxx01000000mm\r\ncorta\r\n");
  const Salida s = Ejecutar({"listar", "semana.txt"});
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.salida, "000102M0MM11\n000102M0MM11\n0001000000MM\n");
  EXPECT_EQ(s.errores,
            "AVISO : Se han detectado caracteres distintos de 0, 1, 2, M al importar algunas apuestas, \n"
            "dichos caracteres han sido sustituidos por el caracter 0.\n");
}

TEST_F(OrdenesCli, ConvertirYListarElTTO) {
  // Match 1 holds codes 10 and 00, match 6 holds MM and 11, and the others only 00, which gives
  // the 2-1-1-1-1-2 header.
  Escribir("semana.txt", "1000000000MM\r\n000000000011\r\n1000000000MM\r\n");
  Salida s = Ejecutar({"convertir", "semana.txt", "semana.tto"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.salida, "");
  // Header: the system type of the results in the file (two results in matches 1 and 6).
  const std::string bytes = Leer(dir / "semana.tto");
  const std::string cabecera = EncriptarTexto("2-1-1-1-1-2", kClaveTTO);
  // The file starts with a length byte and a zero byte, followed by the encrypted header.
  EXPECT_EQ(bytes.substr(0, 2 + cabecera.size()), (std::string{static_cast<char>(cabecera.size()), '\0'} + cabecera));

  s = Ejecutar({"listar", "semana.tto"});
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.salida, "1000000000MM\n000000000011\n1000000000MM\n");
  EXPECT_EQ(s.errores, "");

  // --cabecera replaces the header. "algebra" has 7 characters, hence the \x07 length byte.
  s = Ejecutar({"convertir", "--cabecera", "algebra", "semana.tto", "copia.TTO"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_TRUE(Leer(dir / "copia.TTO").starts_with(std::string("\x07\x00", 2) + EncriptarTexto("algebra", kClaveTTO)));
  EXPECT_EQ(Ejecutar({"listar", "copia.TTO"}).salida, "1000000000MM\n000000000011\n1000000000MM\n");
}

TEST_F(OrdenesCli, ErroresYUso) {
  // A truncated TTO file, whose reading must fail with the early-end error.
  Escribir("rota.tto", std::string("\x01\x00x\x02\x00", 5));
  // No line is long enough to be a bet, so listing succeeds with zero bets and a warning.
  Escribir("vacia.txt", "corta\r\n");
  // Checked at the end: the failed conversion must leave this existing output untouched.
  Escribir("anterior.tto", "anterior");
  struct Caso {
    std::vector<std::string> argumentos;
    int estado;
    std::string errores;
  };
  // A read failure exits with 1 and bad arguments with 2, while a file with zero bets is only a
  // warning with 0.
  const std::vector<Caso> casos = {
      {{"listar", "rota.tto"}, 1, "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (El fichero termina antes de lo esperado)\n"},
      {{"listar", "vacia.txt"}, 0, "AVISO : Se han importado 0 apuestas.\n"},
      {{"convertir", "rota.tto", "anterior.tto"}, 1,
       "ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (El fichero termina antes de lo esperado)\n"},
      {{"listar"}, 2, "Uso: tanteo-cli listar FICHERO\n"},
      {{"listar", "a", "b"}, 2, "Uso: tanteo-cli listar FICHERO\n"},
      {{"convertir", "vacia.txt"}, 2, "Uso: tanteo-cli convertir ENTRADA SALIDA [--cabecera TEXTO]\n"},
      {{"convertir", "vacia.txt", "x.tto", "--cabecera"}, 2, "Uso: tanteo-cli convertir ENTRADA SALIDA [--cabecera TEXTO]\n"},
  };
  for (const Caso& c : casos) {
    const Salida s = Ejecutar(c.argumentos);
    EXPECT_EQ(s.estado, c.estado) << c.argumentos[0] << " " << c.argumentos.size();
    EXPECT_EQ(s.errores, c.errores) << c.argumentos[0] << " " << c.argumentos.size();
  }
  EXPECT_EQ(Leer(dir / "anterior.tto"), "anterior");

  // A folder that does not exist makes the write fail with status 1. ends_with leaves room for the
  // zero-bets warning that reading vacia.txt gives first.
  const Salida escritura = Ejecutar({"convertir", "vacia.txt", "no-existe/x.tto"});
  EXPECT_EQ(escritura.estado, 1);
  EXPECT_TRUE(escritura.errores.ends_with("ERROR AL GUARDAR EL FICHERO (No existe el fichero o la carpeta)\n")) << escritura.errores;

  // An unknown command is a usage error whose text lists the commands. --help prints the same
  // usage to standard output with status 0.
  const Salida desconocida = Ejecutar({"borrar"});
  EXPECT_EQ(desconocida.estado, 2);
  EXPECT_NE(desconocida.errores.find("listar FICHERO"), std::string::npos);
  const Salida ayuda = Ejecutar({"--help"});
  EXPECT_EQ(ayuda.estado, 0);
  EXPECT_NE(ayuda.salida.find("convertir ENTRADA SALIDA [--cabecera TEXTO]"), std::string::npos);
}

// A 3-3-3-3-3-3 base with one CB that keeps at most one hit among matches 1 to 3.
constexpr std::string_view kBaseCalcular =
    "<XML><BASE><NumeroJornada valor='5' /><Temporada valor='2025/2026' />"
    "<TipoBASE descripcion='PorResultados' valor='1'><partido numero='1' resultados='0-0,1-0,1-1' />"
    "<partido numero='2' resultados='0-0,1-0,1-1' /><partido numero='3' resultados='0-0,1-0,1-1' />"
    "<partido numero='4' resultados='0-0,1-0,1-1' /><partido numero='5' resultados='0-0,1-0,1-1' />"
    "<partido numero='6' resultados='0-0,1-0,1-1' /></TipoBASE>"
    "<Filtros><Filtro nombre='CBRESULTADOS' activado='1'><cb numero='1'>"
    "<pronostico valores='1-0,1-0,1-0,---,---,---' /><aciertos valores='0,1' /></cb></Filtro></Filtros>"
    "</BASE></XML>";

// Three results in each of six matches give 3^6 = 729 bets before filtering. The CB filter must
// drop some but not all of them, hence 0 < finales < 729.
TEST_F(OrdenesCli, CalcularDaLoMismoQueElNucleo) {
  Escribir("base.xml", std::string(kBaseCalcular));
  // --json prints the counts as JSON, and -o writes the final bets, here as TXT.
  const Salida s = Ejecutar({"calcular", "base.xml", "--json", "-o", "finales.TXT"});
  ASSERT_EQ(s.estado, 0) << s.errores;

  // The same run through the core, as the window makes it.
  Combinacion c;
  pruebas::InteraccionGuionizada ui;
  pruebas::PlataformaFalsa plataforma{dir.Ruta()};
  pruebas::ServiciosPrincipalFalsos servicios;
  ComandosPrincipal comandos{c, ui, plataforma, servicios};
  comandos.Arrancar();
  CargarBaseXML(comandos, (dir / "base.xml").string());
  pruebas::ProgresoRegistrado progreso;
  pruebas::ReductorFalso reductor;
  pruebas::PantallaRegistrada pantalla;
  // Runs the filters on c through fakes for the interface, progress, reducer and screen.
  EjecutarCondicionado(c, {ui, progreso, reductor, pantalla});

  const std::int32_t finales = c.apuestas.TotalFinales;
  ASSERT_GT(finales, 0);
  ASSERT_LT(finales, 729);
  // Only the CB filter is active, so all removed bets fall in the first of nine filter slots. The
  // conditioned count equals the final count because nothing is reduced.
  EXPECT_EQ(s.salida, "{\"TotalApuestas\": 729, \"ApuestasCondicionadas\": " + std::to_string(finales) +
                          ", \"ApuestasFinales\": " + std::to_string(finales) + ", \"EliminadasFiltro\": [" +
                          std::to_string(729 - finales) + ", 0, 0, 0, 0, 0, 0, 0, 0]}\n");
  std::string esperado;
  // Each final bet is written as its match codes followed by CRLF.
  for (std::int32_t fila = 1; fila <= finales; ++fila) {
    const std::uint8_t* apuesta = c.apuestas.ApuestasFinales.Fila(fila);
    for (int m = 0; m < kPartidos; ++m) esperado += CodigoResultado(apuesta[m]);
    esperado += "\r\n";
  }
  EXPECT_EQ(Leer(dir / "finales.TXT"), esperado);

  // Without --json the summary is plain text with counts in FormatoCuenta form. The .tto name
  // makes the output a TTO file.
  const Salida texto = Ejecutar({"calcular", "base.xml", "-o", "finales.tto"});
  ASSERT_EQ(texto.estado, 0) << texto.errores;
  EXPECT_EQ(texto.salida, "Apuestas del sistema: 729\nApuestas condicionadas: " + FormatoCuenta(finales) +
                              "\nApuestas finales: " + FormatoCuenta(finales) + "\nEliminadas por CB por RESULTADOS: " +
                              FormatoCuenta(729 - finales) + "\n");
  // Listing prints 12 code characters and a newline per bet, so the size is 13 times the count.
  EXPECT_EQ(Ejecutar({"listar", "finales.tto"}).salida.size(), static_cast<std::size_t>(finales) * 13);
  // The run also leaves finales.xml in the folder, carrying the CB filter.
  EXPECT_NE(Leer(dir / "finales.xml").find("<cb numero=\"1\">"), std::string::npos);
}

TEST_F(OrdenesCli, CalcularConReduccionYFicherosRotos) {
  std::string base(kBaseCalcular);
  // A zero-length replace inserts the reduction section just before Filtros.
  base.replace(base.find("<Filtros>"), 0, "<Reduccion><Tipo valor='1' /><ActivarCiclos valor='1' /></Reduccion>");
  Escribir("reducida.xml", base);
  Salida s = Ejecutar({"calcular", "reducida.xml", "--ciclos", "3", "--json"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  // 19 is the length of the key text, and stoi stops at the comma after the number.
  const auto finales = std::stoi(s.salida.substr(s.salida.find("\"ApuestasFinales\": ") + 19));
  EXPECT_GT(finales, 0);
  EXPECT_LT(finales, 729 / 6);

  // Truncated XML must fail the load with status 1 and the base error text.
  Escribir("rota.xml", "<XML><BASE>");
  s = Ejecutar({"calcular", "rota.xml"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.errores,
            "ERRORES detectados al cargar la BASE:\n\nFICHERO : Error al abrir el fichero.\nPuede que el fichero no "
            "este en formato TANTEO.\n\n");
  // A missing base and zero cycles are both usage errors.
  EXPECT_EQ(Ejecutar({"calcular"}).estado, 2);
  EXPECT_EQ(Ejecutar({"calcular", "base.xml", "--ciclos", "0"}).estado, 2);
}

TEST_F(OrdenesCli, EscrutarUnFichero) {
  // Against 1-0, 0-0, 2-M, M-1, 0-2, 1-1: 6, 5, 0 hits and 13 bets of 4 (two blocks).
  std::string bets = "10002MM10211\r\n10002MM10212\r\n0111M2M02000\r\n";
  for (int i = 0; i < 13; ++i) bets += "10002MM1M000\r\n";
  Escribir("semana.txt", bets);
  // 16 bets make ceil(16/6) = 3 tickets.
  const std::string resumen =
      "Boletos(de 6 apu.): 3\nApuestas : 16\n\nDe 6 : 1\nDe 5 : 1\nDe 4 : 13\nDe 3 : 0\nDe 2 : 0\n--------\n"
      "De 1 : 0\nDe 0 : 1\n";
  // The winning column is also accepted in lowercase.
  Salida s = Ejecutar({"escrutar", "semana.txt", "--ganadora", "10002mm10211"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.salida, resumen);
  // Without --listado no prize file is written.
  EXPECT_FALSE(std::filesystem::exists(dir / "TANTEO_PREMIOS.txt"));

  // Options may come before the file. With --umbral 4 only block 1, bets 1..6, has a bet above 4
  // hits, so it is the only block listed.
  s = Ejecutar({"escrutar", "--umbral", "4", "--listado", "premios.txt", "semana.txt", "--ganadora", "10002MM10211"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.salida, resumen);
  EXPECT_EQ(Leer(dir / "premios.txt"),
            "LISTADO DE BLOQUES CON ALGUN PREMIO MAYOR DE 4\r\n*BLOQUE* 01 02 03 04 05 06 07 08 09 10 11 12\r\n"
            "       1  6  5 --  4  4  4  4  4  4  4  4  4 \r\n");

  const std::string uso =
      "Uso: tanteo-cli escrutar FICHERO --ganadora COLUMNA [--umbral 0..5] [--listado SALIDA]\n";
  // A missing --ganadora, an 11-character column, an invalid X, an umbral of 6, a repeated
  // --ganadora and a missing file each give the usage text with status 2.
  for (const std::vector<std::string>& malos :
       {std::vector<std::string>{"escrutar", "semana.txt"}, {"escrutar", "semana.txt", "--ganadora", "10002MM1021"},
        {"escrutar", "semana.txt", "--ganadora", "10002MM1021X"},
        {"escrutar", "semana.txt", "--ganadora", "10002MM10211", "--umbral", "6"},
        {"escrutar", "semana.txt", "--ganadora", "10002MM10211", "--ganadora", "10002MM10211"},
        {"escrutar", "--ganadora", "10002MM10211"}}) {
    s = Ejecutar(malos);
    EXPECT_EQ(s.estado, 2) << malos.size();
    EXPECT_EQ(s.errores, uso);
  }
  // A missing bets file is a read error with status 1.
  s = Ejecutar({"escrutar", "falta.txt", "--ganadora", "10002MM10211"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_TRUE(s.errores.starts_with("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (")) << s.errores;
  // An unwritable listing path fails with status 1 after the summary is computed.
  s = Ejecutar({"escrutar", "semana.txt", "--ganadora", "10002MM10211", "--listado", "no-existe/p.txt"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_TRUE(s.errores.starts_with("ERROR AL GENERAR EL FICHERO EN EL BLOC DE NOTAS (")) << s.errores;
}

TEST_F(OrdenesCli, GarantiasDeUnFicheroSobreOtro) {
  // Reference: four columns; final bets: the first one and a bet two matches away from it.
  // The fourth column is hit by no bet in any match.
  Escribir("referencia.txt", "000000000000\r\n100000000000\r\n000000000001\r\nMMMMMMMMMMMM\r\n");
  Escribir("finales.txt", "000000000000\r\n10000000000M\r\n");
  Salida s = Ejecutar({"garantias", "--finales", "finales.txt", "--referencia", "referencia.txt", "--informe", "g.txt"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  // The best hits per reference column are 6, 5, 5 and 0. So 1 of 4 columns (25%) reach 6, and 3
  // of 4 (75%) reach at least 5 and every lower count, down to all 4 at 0.
  EXPECT_EQ(s.salida,
            "025,000% al 6  1-1 de 6, 0-0 de 5, 1-1 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1\n"
            "075,000% al 5  1-2 de 5, 0-1 de 4, 0-0 de 3, 0-0 de 2, 0-0 de 1\n"
            "075,000% al 4\n075,000% al 3\n075,000% al 2\n075,000% al 1\n100,000% al 0\n");
  const std::string informe = Leer(dir / "g.txt");
  EXPECT_TRUE(informe.starts_with("         1   025,000% al 6"
                                  "1     -     1"
                                  "0     -     0"
                                  "1     -     1")) << informe;
  EXPECT_NE(informe.find("\r\n         2   075,000% al 5             1     -     20     -     1"), std::string::npos);
  EXPECT_TRUE(informe.ends_with("         1   100,000% al 0\r\n"));

  const std::string uso =
      "Uso: tanteo-cli garantias --finales FICHERO (--base BASE.xml | --referencia FICHERO) [--informe SALIDA]\n";
  // Each case is a usage error: no reference, no finals, both references given, or a stray
  // argument.
  for (const std::vector<std::string>& malos : {std::vector<std::string>{"garantias", "--finales", "finales.txt"},
                                                {"garantias", "--referencia", "referencia.txt"},
                                                {"garantias", "--finales", "finales.txt", "--referencia", "referencia.txt",
                                                 "--base", "base.xml"},
                                                {"garantias", "--finales", "finales.txt", "--referencia", "referencia.txt", "x"}}) {
    s = Ejecutar(malos);
    EXPECT_EQ(s.estado, 2);
    EXPECT_EQ(s.errores, uso);
  }
  // A missing finals file is a read error with status 1.
  s = Ejecutar({"garantias", "--finales", "falta.txt", "--referencia", "referencia.txt"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_TRUE(s.errores.starts_with("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (")) << s.errores;
}

TEST_F(OrdenesCli, GarantiasSobreElSistemaTotalDeUnaBase) {
  // The base's total system, 0-0, 1-0 and 1-1 in every match, written out as a bets file:
  // both references give the same guarantees.
  Escribir("base.xml", std::string(kBaseCalcular));
  std::string sistema;
  for (int n = 0; n < 729; ++n) {
    // n is read in base 3, one digit per match with the low digit first. The 729 lines therefore
    // cover every combination of 00, 10 and 11 exactly once.
    for (int m = 0, resto = n; m < kPartidos; ++m, resto /= 3) sistema += std::array{"00", "10", "11"}[resto % 3];
    sistema += "\r\n";
  }
  Escribir("sistema.txt", sistema);
  Escribir("finales.txt", "000000000000\r\n101010101010\r\n");
  const Salida base = Ejecutar({"garantias", "--finales", "finales.txt", "--base", "base.xml"});
  ASSERT_EQ(base.estado, 0) << base.errores;
  // Both finals, all 00 and all 10, are columns of the 729-bet system. That makes 2/729 = 0.274%
  // at 6.
  EXPECT_TRUE(base.salida.starts_with("000,274% al 6  1-1 de 6, 0-0 de 5, ")) << base.salida;
  // The base's system and the written-out system must give identical guarantee text.
  EXPECT_EQ(base.salida, Ejecutar({"garantias", "--finales", "finales.txt", "--referencia", "sistema.txt"}).salida);

  // A missing base file fails to open with status 1.
  const Salida falta = Ejecutar({"garantias", "--finales", "finales.txt", "--base", "falta.xml"});
  EXPECT_EQ(falta.estado, 1);
  EXPECT_EQ(falta.errores, "ERROR AL ABRIR EL FICHERO (No existe el fichero o la carpeta)\n");
}

}  // namespace
}  // namespace tanteo
