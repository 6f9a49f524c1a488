/*
 * Formats and reads numbers in the program's fixed Spanish style. FormatoNumero reads its pattern
 * into a Patron and takes the fixed digits of the absolute value from FijoAbsoluto. It then trims
 * or pads the integer digits, groups them with "." through Agrupar, joins the decimals with ","
 * and adds "-" only when a nonzero digit is shown. TextoReal writes real numbers in a form that
 * LeerReal reads back, and LeerEntero and LeerEntero16 narrow what LeerReal returns.
 */
#include "engine/texto_numeros.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/texto_blancos.h"

namespace tanteo {
namespace {

struct Patron {
  bool agrupar = false;
  int enterosMinimos = 0;
  int decimales = 0;
};

// Only '0' and ',' count here, so "#,##0.00" gives grouping, one least integer digit and two
// decimals, and "000.000" gives three and three with no grouping.
Patron LeerPatron(std::string_view patron) {
  Patron p;
  const auto punto = patron.find('.');
  const std::string_view entera = patron.substr(0, punto);
  for (char c : entera) {
    if (c == ',') p.agrupar = true;
    if (c == '0') ++p.enterosMinimos;
  }
  if (punto != std::string_view::npos) {
    for (char c : patron.substr(punto + 1)) {
      if (c == '0') ++p.decimales;
    }
  }
  return p;
}

// Fixed text of |valor| with `decimales` decimals, halves away from zero on the exact
// binary value, "." as decimal point.
std::string FijoAbsoluto(double valor, int decimales) {
  valor = std::fabs(valor);
  std::array<char, 400> buffer{};
  auto [fin, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), valor,
                                 std::chars_format::fixed, decimales);
  // When to_chars fails, the range is empty and so is the text.
  std::string texto(buffer.data(), ec == std::errc{} ? fin : buffer.data());
  // to_chars breaks exact ties to even; the program's format breaks them away from zero.
  // A tie is a value whose exact expansion stops at one more digit, a 5.
  std::array<char, 1200> exacto{};
  // 1100 decimals is more than the 1074 that the exact expansion of any double can need, so this
  // text is exact and padded with zeros.
  auto [finExacto, ecExacto] = std::to_chars(exacto.data(), exacto.data() + exacto.size(), valor,
                                             std::chars_format::fixed, 1100);
  if (ecExacto == std::errc{}) {
    const std::string_view e(exacto.data(), static_cast<std::size_t>(finExacto - exacto.data()));
    const auto punto = e.find('.');
    // The digits past the kept decimals: for 0.125 with two decimals they are "5000…", a tie that
    // to_chars wrote as "0.12".
    const std::string_view cola = e.substr(punto + 1 + static_cast<std::size_t>(decimales));
    const bool empate = !cola.empty() && cola[0] == '5' &&
                        cola.find_first_not_of('0', 1) == std::string_view::npos;
    if (empate) {
      // Truncate and add one unit in the last place.
      std::string truncado(e.substr(0, decimales > 0 ? punto + 1 + static_cast<std::size_t>(decimales) : punto));
      int i = static_cast<int>(truncado.size()) - 1;
      // The carry runs right to left past the point, so "0.12" becomes "0.13".
      for (; i >= 0; --i) {
        if (truncado[i] == '.') continue;
        if (truncado[i] == '9') {
          truncado[i] = '0';
        } else {
          ++truncado[i];
          break;
        }
      }
      // Every digit was a 9: 99.5 with no decimals truncates to "99", becomes "00" and then "100".
      if (i < 0) truncado.insert(truncado.begin(), '1');
      texto = truncado;
    }
  }
  return texto;
}

std::string Agrupar(std::string_view enteros) {
  std::string texto;
  const int n = static_cast<int>(enteros.size());
  for (int i = 0; i < n; ++i) {
    // A '.' goes before each digit whose count of remaining digits is a multiple of three, so
    // "1234567" becomes "1.234.567".
    if (i > 0 && (n - i) % 3 == 0) texto += '.';
    texto += enteros[i];
  }
  return texto;
}

}  // namespace

std::string FormatoNumero(double valor, std::string_view patron) {
  const Patron p = LeerPatron(patron);
  const std::string fijo = FijoAbsoluto(valor, p.decimales);
  const auto punto = fijo.find('.');
  std::string enteros = fijo.substr(0, punto);
  std::string decimales = punto == std::string::npos ? std::string{} : fijo.substr(punto + 1);
  // Leading zeros beyond the pattern's minimum go ("#" prints nothing for a zero part).
  while (enteros.size() > 1 && enteros[0] == '0') enteros.erase(0, 1);
  // A pattern with no '0' before the point shows 0.5 as ",50".
  if (enteros == "0" && p.enterosMinimos == 0) enteros.clear();
  while (static_cast<int>(enteros.size()) < p.enterosMinimos) enteros.insert(enteros.begin(), '0');
  std::string texto = p.agrupar ? Agrupar(enteros) : enteros;
  if (!decimales.empty()) texto += ',' + decimales;
  // The sign is kept only if a nonzero digit shows, so -0.001 with "0.00" prints "0,00".
  const bool cero = texto.find_first_not_of("0,.") == std::string::npos;
  if (valor < 0 && !cero) texto.insert(texto.begin(), '-');
  return texto;
}

std::string FormatoCuenta(std::int64_t cuenta) {
  // The sign is written apart so that only the digits are grouped: -1234 becomes "-1.234".
  const std::string digitos = std::to_string(cuenta < 0 ? -cuenta : cuenta);
  return (cuenta < 0 ? "-" : "") + Agrupar(digitos);
}

std::string FormatoMiles2(double valor) { return FormatoNumero(valor, "#,##0.00"); }
std::string Formato1Decimal(double valor) { return FormatoNumero(valor, "0.0"); }
std::string Formato2Decimales(double valor) { return FormatoNumero(valor, "0.00"); }
std::string Formato000_000(double valor) { return FormatoNumero(valor, "000.000"); }

std::string TextoReal(double valor) {
  // -0.0 also compares equal to zero, so it prints "0" and not "-0".
  if (valor == 0) return "0";
  std::array<char, 64> buffer{};
  // %G switches to the exponent form for exponents below -4 or from 15 up, with a signed exponent
  // of at least two digits: 1e15 becomes "1E+15".
  std::snprintf(buffer.data(), buffer.size(), "%.15G", valor);
  std::string t(buffer.data());
  const auto e = t.find('E');
  std::string mantisa = t.substr(0, e);
  std::string exponente = e == std::string::npos ? std::string{} : t.substr(e);
  if (mantisa.find('.') != std::string::npos) {
    while (mantisa.back() == '0') mantisa.pop_back();
    if (mantisa.back() == '.') mantisa.pop_back();
  }
  for (char& c : mantisa) {
    // The program's decimal mark.
    if (c == '.') c = ',';
  }
  return mantisa + exponente;
}

std::optional<double> LeerReal(std::string_view texto) {
  texto = Recortar(texto, kEspaciosYTabuladores);
  // The exponent form TextoReal gives beyond 15 digits ("1,7E-17", "1E+15") reads back.
  std::string_view exponente;
  // The exponent must have a sign and at least one digit, so "1E5" is not a number.
  if (const std::size_t e = texto.find('E'); e != std::string_view::npos) {
    exponente = texto.substr(e + 1);
    texto = texto.substr(0, e);
    if (exponente.size() < 2 || (exponente[0] != '+' && exponente[0] != '-') ||
        exponente.find_first_not_of("0123456789", 1) != std::string_view::npos) {
      return std::nullopt;
    }
  }
  std::string limpio;
  bool hayDigitos = false;
  bool hayComa = false;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    // A sign counts only in first place; a '+' is dropped.
    if ((c == '-' || c == '+') && i == 0) {
      if (c == '-') limpio += c;
    } else if (c >= '0' && c <= '9') {
      limpio += c;
      hayDigitos = true;
    } else if (c == '.' && !hayComa) {
      // group separator of the integer part
    } else if (c == ',' && !hayComa) {
      // Only the first ',' becomes from_chars' '.': "1.234,5" becomes "1234.5", and a later ',' or
      // '.' ends at the final branch.
      limpio += '.';
      hayComa = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone sign or comma is rejected.
  if (!hayDigitos) return std::nullopt;
  // "1,7E-17" reaches from_chars as "1.7e-17".
  if (!exponente.empty()) limpio += "e" + std::string(exponente);
  double valor = 0;
  const char* ini = limpio.data();
  const char* fin = limpio.data() + limpio.size();
  auto [p, ec] = std::from_chars(ini, fin, valor);
  if (ec != std::errc{} || p != fin) return std::nullopt;
  return valor;
}

std::optional<std::int64_t> LeerEntero(std::string_view texto) {
  const auto valor = LeerReal(texto);
  // Only whole values are accepted ("2,5" is rejected), and 9e18 lies below the int64 limit of
  // about 9.22e18, so the cast cannot overflow.
  if (!valor || *valor != std::trunc(*valor) || std::fabs(*valor) > 9.0e18) return std::nullopt;
  return static_cast<std::int64_t>(*valor);
}

std::optional<std::int16_t> LeerEntero16(std::string_view texto) {
  const auto numero = LeerReal(texto);
  // Far outside 16 bits before rounding too, so that the conversion never overflows.
  if (!numero || !(*numero > -40000.0 && *numero < 40000.0)) return std::nullopt;
  // "2,5" gives 2 and "3,5" gives 4; "32767,6" rounds to 32768 and is then rejected.
  const std::int64_t entero = RedondearEnteroPar(*numero);
  if (entero < std::numeric_limits<std::int16_t>::min() || entero > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(entero);
}

// nearbyint rounds in the current floating-point rounding mode, whose default, round to nearest,
// sends halves to even.
std::int64_t RedondearEnteroPar(double valor) { return static_cast<std::int64_t>(std::nearbyint(valor)); }

}  // namespace tanteo
