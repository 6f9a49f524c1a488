#include "formats/decodificacion_tto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ayudas_ficheros.h"
#include "fakes/carpeta_temporal.h"
#include "formats/encriptar_texto.h"
#include "formats/fichero_tto.h"

namespace tanteo {
namespace {

constexpr std::size_t kBytesBloque = kApuestasBloqueVectorial * kBytesRegistroApuesta;

// Leaves the readers on the way chosen, and back on the usual one at the end.
class Via {
 public:
  explicit Via(ViaDecodificacion via) { ElegirViaDecodificacion(via); }
  ~Via() { ElegirViaDecodificacion(ViaDecodificacion::AVX512); }
};

// The ways this processor has.
std::vector<ViaDecodificacion> Vias() {
  std::vector<ViaDecodificacion> vias;
  for (ViaDecodificacion via : {ViaDecodificacion::Escalar, ViaDecodificacion::AVX2, ViaDecodificacion::AVX512}) {
    if (ViaDisponible(via)) vias.push_back(via);
  }
  return vias;
}

const char* Nombre(ViaDecodificacion via) {
  switch (via) {
    case ViaDecodificacion::Escalar: return "escalar";
    case ViaDecodificacion::AVX2: return "AVX2";
    case ViaDecodificacion::AVX512: return "AVX-512";
  }
  return "?";
}

// A code character: the writer's own, or with odds `rareza` one it never writes ('m', no
// code at all).
char CaracterAleatorio(std::mt19937& azar, double rareza) {
  static constexpr std::string_view kPropios = "012M";
  static constexpr std::string_view kRaros = "m3x-, \x80\xFF";
  const std::string_view juego = std::bernoulli_distribution(rareza)(azar) ? kRaros : kPropios;
  return juego[std::uniform_int_distribution<std::size_t>(0, juego.size() - 1)(azar)];
}

// `n` bet records of the usual shape with random code characters.
std::string RegistrosAleatorios(std::mt19937& azar, std::int32_t n, double rareza) {
  std::string registros;
  for (std::int32_t i = 0; i < n; ++i) {
    std::string texto = "xx,xx,xx,xx,xx,xx";
    for (int m = 0; m < kPartidos; ++m) {
      texto[3 * m] = CaracterAleatorio(azar, rareza);
      texto[3 * m + 1] = CaracterAleatorio(azar, rareza);
    }
    registros += std::string("\x11\x00", 2) + EncriptarTextoTTO(texto);
  }
  return registros;
}

// The row a record stands for by the reading rule itself: decipher, split at ",", convert
// elements 1..6 (the records here have at least six).
Apuesta ApuestaDeRegistro(const char* registro) {
  const std::string texto = EncriptarTextoTTO(std::string_view(registro + 2, kLongitudApuesta));
  std::vector<std::string> elementos(1);
  for (char c : texto) {
    if (c == ',') {
      elementos.emplace_back();
    } else {
      elementos.back() += c;
    }
  }
  Apuesta a;
  for (int m = 0; m < kPartidos; ++m) a[m] = static_cast<std::uint8_t>(ResultadoDeCodigo(elementos.at(m)));
  return a;
}

// Length 17 and its commas exactly at the five fixed places.
bool FormaUsual(const char* registro) {
  if (registro[0] != static_cast<char>(kLongitudApuesta) || registro[1] != 0) return false;
  const std::string texto = EncriptarTextoTTO(std::string_view(registro + 2, kLongitudApuesta));
  for (std::size_t q = 0; q < kLongitudApuesta; ++q) {
    const bool fija = std::find(kComasApuesta.begin(), kComasApuesta.end(), q) != kComasApuesta.end();
    if ((texto[q] == ',') != fija) return false;
  }
  return true;
}

// The byte of the records at `byte` that deciphers to `c` (length bytes are not enciphered).
char Cifrado(std::size_t byte, char c) {
  const std::size_t q = byte % kBytesRegistroApuesta;
  return q < 2 ? c : static_cast<char>(c ^ kFlujoClaveTTO[q - 2]);
}

// Decodes `registros` by every way: each stops at the first record not of the usual shape
// and gives, before it, the rows that splitting the records gives.
void ComprobarVias(const std::string& registros, const std::string& caso) {
  const auto n = static_cast<std::int32_t>(registros.size() / kBytesRegistroApuesta);
  std::int32_t esperadas = 0;
  std::vector<std::uint8_t> esperado;
  for (; esperadas < n && FormaUsual(registros.data() + esperadas * kBytesRegistroApuesta); ++esperadas) {
    const Apuesta a = ApuestaDeRegistro(registros.data() + esperadas * kBytesRegistroApuesta);
    esperado.insert(esperado.end(), a.begin(), a.end());
  }
  for (ViaDecodificacion via : Vias()) {
    Via elegida(via);
    std::vector<std::uint8_t> filas(n * kBytesApuesta + 2);
    ASSERT_EQ(DecodificarApuestasTipicas(registros.data(), n, filas.data()), esperadas) << Nombre(via) << ", " << caso;
    filas.resize(esperado.size());
    ASSERT_EQ(filas, esperado) << Nombre(via) << ", " << caso;
  }
}

// Two of the largest blocks and a tail of records; every byte of both blocks in turn replaced,
// by any byte or by a code character, a comma among them.
TEST(DecodificacionTTO, CadaByteDeUnBloqueCambiadoDaLoMismoPorCadaVia) {
  std::mt19937 azar(20240601);
  constexpr std::int32_t n = 2 * kApuestasBloqueVectorial + 11;
  const std::string registros = RegistrosAleatorios(azar, n, 0);
  for (std::size_t byte = 0; byte < 2 * kBytesBloque; ++byte) {
    std::string cambiados = registros;
    cambiados[byte] = std::bernoulli_distribution(0.5)(azar)
                          ? static_cast<char>(cambiados[byte] ^ std::uniform_int_distribution<int>(1, 255)(azar))
                          : Cifrado(byte, CaracterAleatorio(azar, 0.5));
    ComprobarVias(cambiados, "byte " + std::to_string(byte));
  }
}

// Records of seventeen characters whose commas are not only the five fixed ones, amid
// records of the usual shape: read whole, every way gives the rows of splitting at ",".
TEST(DecodificacionTTO, ComasFueraDeSuSitioSeLeenPartiendoPorCadaVia) {
  const struct {
    const char* texto;
    Apuesta apuesta;
  } casos[] = {
      {",0,01,02,M0,MM,11", {1, 1, 2, 3, 13, 16}},
      {"0,,01,02,M0,MM,11", {1, 1, 2, 3, 13, 16}},
      {"00,0,,02,M0,MM,11", {1, 1, 1, 3, 13, 16}},
      {"00,01,02,M0,M,,11", {1, 2, 3, 13, 1, 1}},
      {",,,,,,,,,,,,,,,,,", {1, 1, 1, 1, 1, 1}},
  };
  pruebas::CarpetaTemporal dir;
  constexpr std::int32_t n = 3 * kApuestasBloqueVectorial;
  for (const auto& caso : casos) {
    const auto ruta = dir / (std::to_string(&caso - casos) + ".tto");
    std::string bytes = pruebas::RegistroTTO("cabecera") + pruebas::RegistroTTO(std::to_string(n));
    for (std::int32_t i = 0; i < n; ++i) bytes += pruebas::RegistroTTO(i == 70 ? caso.texto : "00,01,02,M0,MM,11");
    pruebas::EscribirBytes(ruta, bytes);
    for (ViaDecodificacion via : Vias()) {
      Via elegida(via);
      TablaApuestas leidas;
      const ResultadoLectura r = LeerFicheroTTO(ruta, leidas, {});
      ASSERT_TRUE(r.ok) << Nombre(via) << ", " << caso.texto;
      ASSERT_EQ(r.apuestas, n);
      for (std::int32_t i = 0; i < n; ++i) {
        const Apuesta esperada = i == 70 ? caso.apuesta : Apuesta{1, 2, 3, 13, 16, 6};
        ASSERT_EQ(leidas.ApuestaEn(i + 1), esperada) << Nombre(via) << ", " << caso.texto << ", apuesta " << i + 1;
      }
    }
  }
}

// Any number of records, now and then a code character the writer never writes.
TEST(DecodificacionTTO, RegistrosAleatoriosDanLoMismoPorCadaVia) {
  std::mt19937 azar(7);
  for (int caso = 0; caso < 100; ++caso) {
    const auto n = std::uniform_int_distribution<std::int32_t>(0, 5 * kApuestasBloqueVectorial)(azar);
    ComprobarVias(RegistrosAleatorios(azar, n, caso % 3 == 0 ? 0.0 : 0.002), "caso " + std::to_string(caso));
  }
}

// Whole files, each read by every way: the same result, rows and progress calls. Some
// records have another shape, some bytes are changed anywhere, some files are cut short.
TEST(DecodificacionTTO, FicherosAleatoriosSeLeenIgualPorCadaVia) {
  std::mt19937 azar(99);
  pruebas::CarpetaTemporal dir;
  for (int caso = 0; caso < 200; ++caso) {
    const auto ruta = dir / ("azar" + std::to_string(caso) + ".tto");  // new files: no flush on truncation
    const auto n = std::uniform_int_distribution<std::int32_t>(0, 4 * kApuestasBloqueVectorial)(azar);
    std::string bytes = pruebas::RegistroTTO("cabecera") + pruebas::RegistroTTO(std::to_string(n));
    for (std::int32_t i = 0; i < n; ++i) {
      bytes += std::bernoulli_distribution(0.01)(azar) ? pruebas::RegistroTTO("0-0,1,02,M0,MM,11,x")
                                                         : RegistrosAleatorios(azar, 1, 0.001);
    }
    const int cambios = std::uniform_int_distribution<int>(0, 3)(azar);
    for (int c = 0; c < cambios; ++c) {
      bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(azar)] ^=
          static_cast<char>(std::uniform_int_distribution<int>(1, 255)(azar));
    }
    if (std::bernoulli_distribution(0.1)(azar)) bytes.resize(std::uniform_int_distribution<std::size_t>(0, bytes.size())(azar));
    pruebas::EscribirBytes(ruta, bytes);

    const std::int32_t cada = std::uniform_int_distribution<std::int32_t>(0, 100)(azar);
    std::vector<ResultadoLectura> resultados;
    std::vector<std::vector<std::string>> filas;
    std::vector<std::vector<std::int32_t>> avances;
    for (ViaDecodificacion via : Vias()) {
      Via elegida(via);
      avances.emplace_back();
      TablaApuestas leidas;
      resultados.push_back(LeerFicheroTTO(ruta, leidas, {cada, [&](std::int32_t k) { avances.back().push_back(k); }}));
      filas.push_back(pruebas::Compactas(leidas, resultados.back().apuestas));
    }
    for (std::size_t v = 1; v < resultados.size(); ++v) {
      EXPECT_EQ(resultados[v].ok, resultados[0].ok) << "caso " << caso;
      EXPECT_EQ(resultados[v].descripcion, resultados[0].descripcion) << "caso " << caso;
      EXPECT_EQ(resultados[v].limiteSuperado, resultados[0].limiteSuperado) << "caso " << caso;
      EXPECT_EQ(filas[v], filas[0]) << "caso " << caso;
      EXPECT_EQ(avances[v], avances[0]) << "caso " << caso;
    }
  }
}

}  // namespace
}  // namespace tanteo
