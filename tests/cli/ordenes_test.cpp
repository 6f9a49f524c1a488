#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "fakes/carpeta_temporal.h"
#include "formats/encriptar_texto.h"

namespace tanteo {
namespace {

struct Salida {
  int estado = -1;
  std::string salida;
  std::string errores;
};

std::string Leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class OrdenesCli : public ::testing::Test {
 protected:
  // Runs tanteo-cli with the arguments (single-quoted) in the test's folder.
  Salida Ejecutar(const std::vector<std::string>& argumentos) {
    std::string orden = "cd '" + dir.Ruta().string() + "' && '" TANTEO_CLI "'";
    for (const auto& a : argumentos) orden += " '" + a + "'";
    orden += " >salida.txt 2>errores.txt";
    const int estado = std::system(orden.c_str());
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, Leer(dir / "salida.txt"), Leer(dir / "errores.txt")};
  }
  void Escribir(const std::string& nombre, const std::string& bytes) { std::ofstream(dir / nombre, std::ios::binary) << bytes; }

  pruebas::CarpetaTemporal dir;
};

TEST_F(OrdenesCli, ListarUnTXTConAvisos) {
  Escribir("semana.txt", "00,01,02,M0,MM,11\r\n000102M0MM11\r\nxx01000000mm\r\ncorta\r\n");
  const Salida s = Ejecutar({"listar", "semana.txt"});
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.salida, "000102M0MM11\n000102M0MM11\n0001000000MM\n");
  EXPECT_EQ(s.errores,
            "AVISO : Se han detectado caracteres distintos de 0, 1, 2, M al importar algunas apuestas, \n"
            "dichos caracteres han sido sustituidos por el caracter 0.\n");
}

TEST_F(OrdenesCli, ConvertirYListarElTTO) {
  Escribir("semana.txt", "1000000000MM\r\n000000000011\r\n1000000000MM\r\n");
  Salida s = Ejecutar({"convertir", "semana.txt", "semana.tto"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.salida, "");
  // Header: the system type of the results in the file (two results in matches 1 and 6).
  const std::string bytes = Leer(dir / "semana.tto");
  const std::string cabecera = EncriptarTexto("2-1-1-1-1-2", kClaveTTO);
  EXPECT_EQ(bytes.substr(0, 2 + cabecera.size()), (std::string{static_cast<char>(cabecera.size()), '\0'} + cabecera));

  s = Ejecutar({"listar", "semana.tto"});
  EXPECT_EQ(s.estado, 0);
  EXPECT_EQ(s.salida, "1000000000MM\n000000000011\n1000000000MM\n");
  EXPECT_EQ(s.errores, "");

  s = Ejecutar({"convertir", "--cabecera", "algebra", "semana.tto", "copia.TTO"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_TRUE(Leer(dir / "copia.TTO").starts_with(std::string("\x07\x00", 2) + EncriptarTexto("algebra", kClaveTTO)));
  EXPECT_EQ(Ejecutar({"listar", "copia.TTO"}).salida, "1000000000MM\n000000000011\n1000000000MM\n");
}

TEST_F(OrdenesCli, ErroresYUso) {
  Escribir("rota.tto", std::string("\x01\x00x\x02\x00", 5));
  Escribir("vacia.txt", "corta\r\n");
  Escribir("anterior.tto", "anterior");
  struct Caso {
    std::vector<std::string> argumentos;
    int estado;
    std::string errores;
  };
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

  const Salida escritura = Ejecutar({"convertir", "vacia.txt", "no-existe/x.tto"});
  EXPECT_EQ(escritura.estado, 1);
  EXPECT_TRUE(escritura.errores.ends_with("ERROR AL GUARDAR EL FICHERO (No existe el fichero o la carpeta)\n")) << escritura.errores;

  const Salida desconocida = Ejecutar({"borrar"});
  EXPECT_EQ(desconocida.estado, 2);
  EXPECT_NE(desconocida.errores.find("listar FICHERO"), std::string::npos);
  const Salida ayuda = Ejecutar({"--help"});
  EXPECT_EQ(ayuda.estado, 0);
  EXPECT_NE(ayuda.salida.find("convertir ENTRADA SALIDA [--cabecera TEXTO]"), std::string::npos);
}

TEST_F(OrdenesCli, Algebra) {
  Escribir("uno.txt", "000000000001\r\n000000000102\r\n000000000102\r\n");
  Escribir("dos.txt", "000000000102\r\nMM0000000000\r\n");
  Salida s = Ejecutar({"algebra", "resta", "uno.txt", "dos.txt", "-o", "res.final.tto"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.salida,
            "Proceso de RESTA de ficheros (fichero 1 - fichero 2) terminado CORRECTAMENTE\nNº Apuestas Totales: 1\n");
  EXPECT_EQ(Ejecutar({"listar", "res.final.TTO"}).salida, "000000000001\n");

  s = Ejecutar({"algebra", "ordenar", "uno.txt", "-o", "orden", "--descendente"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(Ejecutar({"listar", "orden.TTO"}).salida, "000000000102\n000000000001\n");

  s = Ejecutar({"algebra", "interseccion", "uno.txt", "nada.txt", "-o", "x"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.errores.rfind("ERROR AL IMPORTAR EL FICHERO, FICHERO NO IMPORTADO (", 0), 0u) << s.errores;
  Escribir("otro.txt", "222222222222\r\n");
  s = Ejecutar({"algebra", "interseccion", "uno.txt", "otro.txt", "-o", "x"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.errores, "AVISO: Se han generado 0 apuestas, no se puede guardar el fichero final\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "x.TTO"));

  for (const std::vector<std::string>& uso : std::vector<std::vector<std::string>>{
           {"algebra", "suma", "uno.txt", "-o", "x"},
           {"algebra", "ordenar", "uno.txt", "dos.txt", "-o", "x"},
           {"algebra", "multiplicar", "uno.txt", "dos.txt", "-o", "x"},
           {"algebra", "suma", "uno.txt", "dos.txt"},
           {"algebra", "suma", "uno.txt", "dos.txt", "-o", "x", "--descendente"}}) {
    EXPECT_EQ(Ejecutar(uso).estado, 2) << uso[1] << " " << uso.size();
  }
}

TEST_F(OrdenesCli, Sistema) {
  Escribir("plantilla.txt", "000000000000\r\n110000000000\r\n000000000000\r\n");
  Salida s = Ejecutar({"sistema", "plantilla.txt", "10", "01", "22,10", "MM", "00", "21", "-o", "propio"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(Ejecutar({"listar", "propio.TTO"}).salida, "100110MM0021\n100122MM0021\n100110MM0021\n");
  s = Ejecutar({"sistema", "plantilla.txt", "10", "01", "22", "MM", "00", "21", "-o", "x"});
  EXPECT_EQ(s.estado, 1);
  EXPECT_EQ(s.errores, "ERROR: El Sistema creado NO coincide con el sistema importado\n");
  EXPECT_EQ(Ejecutar({"sistema", "plantilla.txt", "10", "01", "2-2", "MM", "00", "21", "-o", "x"}).estado, 2);
  EXPECT_EQ(Ejecutar({"sistema", "plantilla.txt", "10", "01", "22", "MM", "00", "-o", "x"}).estado, 2);
}

TEST_F(OrdenesCli, GenerarYOrdenar) {
  std::string porcentajes;
  for (int t = 0; t < 12; ++t) porcentajes += t == 0 ? "0 100 0 0\r\n" : "40 30 20 10\r\n";
  Escribir("porcentajes.txt", porcentajes);
  Salida s = Ejecutar({"generar", "porcentajes.txt", "500", "-o", "azar", "--semilla", "7"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.salida.substr(0, s.salida.find('\n')), "0% 100% 0% 0%");
  const std::string primera = Leer(dir / "azar.TTO");
  ASSERT_EQ(Ejecutar({"generar", "porcentajes.txt", "500", "-o", "otra", "--semilla", "7"}).estado, 0);
  EXPECT_EQ(Leer(dir / "otra.TTO"), primera);
  EXPECT_EQ(Ejecutar({"generar", "porcentajes.txt", "0", "-o", "x"}).errores,
            "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0\n");

  Escribir("tres.txt", "111111111111\r\n000000000000\r\nMMMMMMMMMMMM\r\n");
  s = Ejecutar({"ordenar", "tres.txt", "porcentajes.txt", "menor", "1", "2", "orden"});
  ASSERT_EQ(s.estado, 0) << s.errores;
  EXPECT_EQ(s.errores, "AVISO : Se han guardado 2 apuestas correctamente\n");
  EXPECT_EQ(Ejecutar({"listar", "orden.TTO"}).salida, "MMMMMMMMMMMM\n111111111111\n");
  EXPECT_EQ(Ejecutar({"ordenar", "tres.txt", "porcentajes.txt", "menor", "2", "4", "x"}).estado, 1);
  EXPECT_EQ(Ejecutar({"ordenar", "tres.txt", "porcentajes.txt", "medio", "1", "2", "x"}).estado, 2);
}

}  // namespace
}  // namespace tanteo
