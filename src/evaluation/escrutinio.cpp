/*
 * Scores bets against a winning bet: a bet's hits are the number of its result bytes equal to the
 * winner's. The hits are stored per bet and tallied per number of hits. When the build has SSE2,
 * Escrutar handles groups of eight bets with vector compares and finishes the remainder with the
 * word comparison of AciertosEntre; without SSE2 it uses that comparison for every bet. The prize
 * listing reuses the same comparison block by block, and the text helpers turn the tallies into
 * the summary lines.
 */
#include "evaluation/escrutinio.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/texto_numeros.h"
#include "evaluation/aciertos.h"
#include "evaluation/informe_texto.h"

namespace tanteo {
namespace {

// The number of set bits of every six-bit value.
constexpr std::array<std::uint8_t, 64> kUnos6 = [] {
  // Built at compile time: entry v counts bits 0 to 5 of v, so for example 45 (101101) gives 4.
  std::array<std::uint8_t, 64> t{};
  for (int v = 0; v < 64; ++v) {
    for (int b = 0; b < 6; ++b) t[v] = static_cast<std::uint8_t>(t[v] + ((v >> b) & 1));
  }
  return t;
}();

}  // namespace

int AciertosApuesta(const std::uint8_t* apuesta, const Apuesta& ganador) {
  int h = 0;
  for (int k = 0; k < kPartidos; ++k) h += apuesta[k] == ganador[k];
  return h;
}

PremiosCategoria Escrutar(const TablaApuestas& apuestas, std::int32_t n, const Apuesta& ganador,
                          std::vector<std::uint8_t>& aciertos) {
  // Resizing first makes every index written below exist. With n = 0 no row is fetched, fila stays
  // null, and both loops are skipped.
  aciertos.resize(static_cast<std::size_t>(n));
  PremiosCategoria premios{};
  const std::uint8_t* fila = n > 0 ? apuestas.Fila(1) : nullptr;
  std::uint8_t* salida = aciertos.data();
  std::int32_t j = 0;
#if defined(__SSE2__)
  // Eight bets are 48 bytes, three vectors; the winner repeated every six bytes lines up
  // with them. The equal bytes become a 48-bit mask, six bits per bet.
  std::array<std::uint8_t, 48> repetido;
  // Byte i is ganador[i % kPartidos], so bet u of a group (bytes 6u to 6u+5) meets the winner
  // aligned across the three 16-byte vectors.
  for (int i = 0; i < 48; ++i) repetido[i] = ganador[i % kPartidos];
  const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(repetido.data()));
  const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(repetido.data() + 16));
  const __m128i p2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(repetido.data() + 32));
  // The tallies of a run of groups travel in the bytes of two words (one byte per number
  // of hits), emptied before a byte can overflow.
  constexpr int kGruposPorVaciado = 31;  // 31 x 8 / 2 = 124 bets per word, below 256
  std::uint64_t pares = 0;
  std::uint64_t impares = 0;
  // Adds byte h of both words to premios[h] for h = 0 to 6, then clears the words. It runs after
  // every 31 groups and once after the loop, so no byte passes 124.
  const auto vaciar = [&] {
    for (int h = 0; h <= kPartidos; ++h) {
      premios[h] += static_cast<std::int32_t>(((pares >> (8 * h)) & 0xFF) + ((impares >> (8 * h)) & 0xFF));
    }
    pares = impares = 0;
  };
  int grupos = 0;
  for (; j + 8 <= n; j += 8) {
    // Rows are packed kBytesApuesta apart, so bet j + 1 starts j * 6 bytes after row 1, and the
    // three loads cover exactly its group's 48 bytes.
    const std::uint8_t* p = fila + static_cast<std::size_t>(j) * kBytesApuesta;
    const auto m0 = static_cast<std::uint64_t>(static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), p0))));
    const auto m1 = static_cast<std::uint64_t>(static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)), p1))));
    const auto m2 = static_cast<std::uint64_t>(static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)), p2))));
    // Each movemask gives 16 bits, one per equal byte. Joined, bits 6u to 6u+5 belong to bet u of
    // the group.
    const std::uint64_t mascara = m0 | (m1 << 16) | (m2 << 32);
    // Even positions feed pares and odd ones impares, four bets per word per group, and a bet with
    // h hits adds 1 to byte h. For example, bits 110111 give h0 = 5 and add 1 << 40 to pares.
    for (int u = 0; u < 8; u += 2) {
      const std::uint8_t h0 = kUnos6[(mascara >> (6 * u)) & 63];
      const std::uint8_t h1 = kUnos6[(mascara >> (6 * u + 6)) & 63];
      salida[j + u] = h0;
      salida[j + u + 1] = h1;
      pares += std::uint64_t{1} << (8 * h0);
      impares += std::uint64_t{1} << (8 * h1);
    }
    if (++grupos == kGruposPorVaciado) {
      vaciar();
      grupos = 0;
    }
  }
  vaciar();
#endif
  // The remainder starts where the vector loop stopped (a multiple of 8, or 0 without SSE2).
  // CargarApuesta reads eight bytes, the last two being spare bytes that AciertosEntre masks off.
  const std::uint64_t patron = PalabraApuesta(ganador);
  for (; j < n; ++j) {
    const int h = AciertosEntre(CargarApuesta(fila + static_cast<std::size_t>(j) * kBytesApuesta), patron);
    salida[j] = static_cast<std::uint8_t>(h);
    ++premios[h];
  }
  return premios;
}

std::string TextoPremios(std::int32_t apuestas, const PremiosCategoria& premios) {
  // Tickets round up: 13 bets at six per ticket give (13 + 5) / 6 = 3. The sum is done in 64 bits
  // so that it cannot overflow.
  const std::int64_t boletos = (static_cast<std::int64_t>(apuestas) + kApuestasBoleto - 1) / kApuestasBoleto;
  std::string t = "Boletos(de 6 apu.): " + std::to_string(boletos) + std::string(kFinLinea);
  t += "Apuestas : " + FormatoCuenta(apuestas) + std::string(kFinLinea);
  t += kFinLinea;
  // Categories 6 down to 2 go above the dashed line, and 1 and 0 go below it.
  for (int h = 6; h >= 2; --h) t += "De " + std::to_string(h) + " : " + std::to_string(premios[h]) + std::string(kFinLinea);
  t += "--------";
  t += kFinLinea;
  for (int h = 1; h >= 0; --h) t += "De " + std::to_string(h) + " : " + std::to_string(premios[h]) + std::string(kFinLinea);
  return t;
}

std::int32_t UltimoBloque(std::int32_t n) {
  // The same rounding up, for blocks of 12: n = 25 gives 3 and n = 0 gives 0.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(n) + kApuestasBloque - 1) / kApuestasBloque);
}

std::string ListadoPremios(const TablaApuestas& apuestas, std::int32_t n, const Apuesta& ganador, int umbral) {
  std::string t = "LISTADO DE BLOQUES CON ALGUN PREMIO MAYOR DE " + std::to_string(umbral) + std::string(kFinLinea);
  t += "*BLOQUE* 01 02 03 04 05 06 07 08 09 10 11 12";
  t += kFinLinea;
  const std::uint64_t patron = PalabraApuesta(ganador);
  const std::int32_t bloques = UltimoBloque(n);
  for (std::int32_t b = 1; b <= bloques; ++b) {
    // Block b covers bets (b-1)*12+1 to b*12, cut at n. With n = 25, block 3 holds only bet 25.
    const std::int32_t primera = (b - 1) * kApuestasBloque + 1;
    const std::int32_t ultima = std::min<std::int64_t>(static_cast<std::int64_t>(b) * kApuestasBloque, n);
    std::string entradas;
    bool premiado = false;
    for (std::int32_t j = primera; j <= ultima; ++j) {
      const int h = AciertosEntre(CargarApuesta(apuestas.Fila(j)), patron);
      // Each bet takes a three-character cell under the 01..12 header: its hit count, or dashes
      // when it has none. A block is printed only if some bet has more than umbral hits.
      entradas += h >= 1 ? " " + std::to_string(h) + " " : std::string("-- ");
      premiado = premiado || h > umbral;
    }
    if (!premiado) continue;
    const std::string numero = std::to_string(b);
    // The block number is right-aligned in eight characters under *BLOQUE*.
    t += std::string(numero.size() < 8 ? 8 - numero.size() : 0, ' ') + numero + " " + entradas;
    t += kFinLinea;
  }
  return t;
}

}  // namespace tanteo
