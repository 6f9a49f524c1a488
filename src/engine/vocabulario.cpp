/*
 * Converts between results, their text codes, goal signs, bets and bet numbers. A result 1..16 is
 * four times the home sign plus the away sign plus one, the same order as the code tables. A bet
 * number reads the six results as base-16 digits, match 1 most significant. A system position is
 * mixed-radix over each match's count of accepted results. Lines of bets files decode pair by pair
 * through the character table.
 */
#include "engine/vocabulario.h"


namespace tanteo {
namespace {

// Indexed by result - 1, the home sign first, so the index is 4 * local + visitante.
constexpr std::array<std::string_view, kResultados> kCodigos = {
    "00", "01", "02", "0M", "10", "11", "12", "1M", "20", "21", "22", "2M", "M0", "M1", "M2", "MM"};
constexpr std::array<std::string_view, kResultados> kNombres = {
    "0-0", "0-1", "0-2", "0-M", "1-0", "1-1", "1-2", "1-M",
    "2-0", "2-1", "2-2", "2-M", "M-0", "M-1", "M-2", "M-M"};
constexpr std::array<std::string_view, kResultados> kLeyendas = {
    "0 0", "0 1", "0 2", "0 M", "1 0", "1 1", "1 2", "1 M",
    "2 0", "2 1", "2 2", "2 M", "M 0", "M 1", "M 2", "M M"};

constexpr bool EnRango(int resultado) { return resultado >= 1 && resultado <= kResultados; }

// The goal sign a character of a code stands for ("M" in either case), or -1. A table, as
// every line of a text bets file passes through it.
constexpr std::array<std::int8_t, 256> kSignoDeCaracter = [] {
  std::array<std::int8_t, 256> signos{};
  // Every other byte, high bytes included through the unsigned char cast, stays -1 and makes a
  // code invalid.
  signos.fill(-1);
  signos['0'] = 0;
  signos['1'] = 1;
  signos['2'] = 2;
  signos['M'] = signos['m'] = 3;
  return signos;
}();

// Index of a code in either case, or -1: the codes run home sign by away sign.
int IndiceCodigo(std::string_view codigo) {
  if (codigo.size() != 2) return -1;
  const int local = kSignoDeCaracter[static_cast<unsigned char>(codigo[0])];
  const int visitante = kSignoDeCaracter[static_cast<unsigned char>(codigo[1])];
  // "1M" gives 4 * 1 + 3 = 7, which is result 8, and kCodigos[7] is "1M".
  return local < 0 || visitante < 0 ? -1 : kSignos * local + visitante;
}

}  // namespace

int ResultadoDeCodigo(std::string_view codigo) {
  const int i = IndiceCodigo(codigo);
  // Unknown codes become result 1 ("00"); EsCodigoResultado tells them apart.
  return i < 0 ? 1 : i + 1;
}

bool EsCodigoResultado(std::string_view codigo) { return IndiceCodigo(codigo) >= 0; }

std::string_view CodigoResultado(int resultado) {
  return EnRango(resultado) ? kCodigos[resultado - 1] : std::string_view{};
}

std::string_view NombreResultado(int resultado) {
  return EnRango(resultado) ? kNombres[resultado - 1] : kNombres[0];
}

std::string_view LeyendaResultado(int resultado) {
  return EnRango(resultado) ? kLeyendas[resultado - 1] : std::string_view{};
}

// The mask keeps any int inside the four characters: 5 gives '1'.
char TextoSigno(int signo) { return "012M"[signo & 3]; }

std::int32_t NumeroApuesta(const std::uint8_t* apuesta) {
  std::int32_t numero = 0;
  // All "00" gives 0 and all "MM" gives 16^6 - 1 = 16,777,215; results must be in 1..16.
  for (int m = 0; m < kPartidos; ++m) numero = numero * kResultados + (apuesta[m] - 1);
  return numero;
}

Apuesta ApuestaDeNumero(std::int32_t numero) {
  Apuesta a{};
  // Digits are taken from the least significant one, match 6, back to match 1.
  for (int m = kPartidos - 1; m >= 0; --m) {
    a[m] = static_cast<std::uint8_t>(numero % kResultados + 1);
    numero /= kResultados;
  }
  return a;
}

int DigitoLocal(int resultado, int partido, const TablaResultadosPartido& resultados,
                const TablaNumResultados& num) {
  for (int pos = 1; pos <= num[partido]; ++pos) {
    if (resultados[pos][partido] == resultado) return pos - 1;
  }
  return -1;
}

std::int32_t PosicionSistema(const std::uint8_t* apuesta, const TablaResultadosPartido& resultados,
                             const TablaNumResultados& num) {
  std::int32_t v = 0;
  for (int m = 1; m <= kPartidos; ++m) {
    // Each match adds its result's rank in base num[m]: with two accepted results everywhere, a
    // bet taking the second one only in match 6 has v = 1, position 2.
    v = v * num[m] + DigitoLocal(apuesta[m - 1], m, resultados, num);
  }
  return v + 1;
}

Apuesta ApuestaDePosicion(std::int32_t posicion, const TablaResultadosPartido& resultados,
                          const TablaNumResultados& num) {
  Apuesta a{};
  std::int32_t v = posicion - 1;
  // The inverse of PosicionSistema: position 1 gives every match its first accepted result.
  for (int m = kPartidos; m >= 1; --m) {
    const int d = static_cast<int>(v % num[m]);
    v /= num[m];
    a[m - 1] = resultados[d + 1][m];
  }
  return a;
}

std::string TipoSistema(const std::array<std::int32_t, kPartidos>& cuentas) {
  std::string texto;
  for (int m = 0; m < kPartidos; ++m) {
    if (m > 0) texto += '-';
    texto += std::to_string(cuentas[m]);
  }
  return texto;
}

std::string TipoSistemaDe(const TablaNumResultados& num) {
  return TipoSistema({num[1], num[2], num[3], num[4], num[5], num[6]});
}

bool TieneSeparadores(std::string_view texto) {
  return texto.find_first_of(", -") != std::string_view::npos;
}

std::string QuitarSeparadores(std::string_view texto) {
  std::string limpio;
  limpio.reserve(texto.size());
  for (char c : texto) {
    if (c != ',' && c != '-' && c != ' ') limpio += c;
  }
  return limpio;
}

LineaDecodificada DecodificarApuesta(std::string_view linea, bool quitarSeparadores) {
  LineaDecodificada d;
  // Length is checked before separators are removed.
  if (linea.size() < 12) return d;
  std::string limpio;
  if (quitarSeparadores) {
    limpio = QuitarSeparadores(linea);
    linea = limpio;
  }
  d.tieneApuesta = true;
  for (int m = 0; m < kPartidos; ++m) {
    // After removing separators the line may be shorter than twelve characters; the
    // missing characters count as an unknown pair.
    const std::string_view par = 2 * m + 2 <= static_cast<int>(linea.size())
                                     ? linea.substr(2 * m, 2)
                                     : std::string_view{};
    // A missing pair is empty, and IndiceCodigo rejects anything not two characters long.
    const int i = IndiceCodigo(par);
    if (i < 0) {
      ++d.desconocidos;
      // Bit m marks match m + 1.
      d.mascaraDesconocidos |= static_cast<std::uint8_t>(1u << m);
    }
    d.apuesta[m] = static_cast<std::uint8_t>(i < 0 ? 1 : i + 1);
  }
  return d;
}

std::string ApuestaCompacta(const std::uint8_t* apuesta) {
  std::string texto;
  texto.reserve(12);
  for (int m = 0; m < kPartidos; ++m) texto += CodigoResultado(apuesta[m]);
  return texto;
}

std::string ApuestaConComas(const std::uint8_t* apuesta) {
  std::string texto;
  texto.reserve(17);
  for (int m = 0; m < kPartidos; ++m) {
    if (m > 0) texto += ',';
    texto += CodigoResultado(apuesta[m]);
  }
  return texto;
}

}  // namespace tanteo
