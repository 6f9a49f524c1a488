// The decoding ways of TTO bet records (scalar, AVX2, AVX-512 where the processor has
// them). Every way must take the same records and give the same rows, and every record a
// way takes must give what deciphering it and splitting it at the commas gives.
//
// The first byte chooses how the rest is read: as records as they lie in a file, or as
// 17-character plain texts that are enciphered into records of the usual length first, so
// that the search reaches the texts the ways must tell apart.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "formats/decodificacion_tto.h"
#include "formats/encriptar_texto.h"
#include "fuzz/apuestas_fuzz.h"

using namespace tanteo;
using fuzz::Exigir;

namespace {

constexpr std::int32_t kMaximoRegistros = 4 * kApuestasBloqueVectorial + 7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  if (n == 0) return 0;
  const bool llanos = datos[0] & 1;
  ++datos, --n;
  std::string bytes;
  if (llanos) {
    for (std::size_t i = 0; i + kLongitudApuesta <= n; i += kLongitudApuesta) {
      bytes += std::string{static_cast<char>(kLongitudApuesta), '\0'};
      bytes += EncriptarTexto(std::string_view(reinterpret_cast<const char*>(datos) + i, kLongitudApuesta), kClaveTTO);
    }
  } else {
    bytes.assign(reinterpret_cast<const char*>(datos), n);
  }
  const auto registros = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size() / kBytesRegistroApuesta, kMaximoRegistros));
  // Exactly the records, so that a read beyond them is caught.
  const std::vector<char> entrada(bytes.begin(), bytes.begin() + registros * static_cast<std::ptrdiff_t>(kBytesRegistroApuesta));

  std::int32_t tomadosEscalar = -1;
  std::vector<std::uint8_t> filasEscalar;
  for (ViaDecodificacion via : {ViaDecodificacion::Escalar, ViaDecodificacion::AVX2, ViaDecodificacion::AVX512}) {
    if (!ViaDisponible(via)) continue;
    ElegirViaDecodificacion(via);
    std::vector<std::uint8_t> filas(static_cast<std::size_t>(registros) * kBytesApuesta + 2);
    const std::int32_t tomados = DecodificarApuestasTipicas(entrada.data(), registros, filas.data());
    Exigir(tomados >= 0 && tomados <= registros, "toma como mucho los registros dados");
    filas.resize(static_cast<std::size_t>(tomados) * kBytesApuesta);
    if (via == ViaDecodificacion::Escalar) {
      tomadosEscalar = tomados;
      filasEscalar = filas;
      for (std::int32_t i = 0; i < tomados; ++i) {
        const char* registro = entrada.data() + static_cast<std::size_t>(i) * kBytesRegistroApuesta;
        Exigir(registro[0] == kLongitudApuesta && registro[1] == 0, "solo registros de 17 bytes");
        const auto a = fuzz::ApuestaPorComas(EncriptarTexto(std::string_view(registro + 2, kLongitudApuesta), kClaveTTO));
        Exigir(a && std::memcmp(a->data(), filas.data() + static_cast<std::size_t>(i) * kBytesApuesta, kBytesApuesta) == 0,
               "la vía escalar lee lo que las comas separan");
      }
    } else {
      Exigir(tomados == tomadosEscalar, "todas las vías toman los mismos registros");
      Exigir(filas == filasEscalar, "todas las vías dan las mismas filas");
    }
  }
  ElegirViaDecodificacion(ViaDecodificacion::AVX512);
  return 0;
}
