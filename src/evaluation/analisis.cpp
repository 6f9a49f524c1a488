/*
 * Counts how often each result appears in each match, and each sign in each team slot, over rows 1
 * to K of a bet table. It then lays these tallies out as a plain-text report whose cells show
 * either raw counts or percentages of K. AnalizarApuestas fills an Analisis once, and
 * FrmAnalisisLogica reads its stored copy for both the cells and the report. VerInforme writes
 * that report through the shared report writer.
 */
#include "evaluation/analisis.h"

#include "engine/redondeo.h"
#include "engine/texto_numeros.h"
#include "evaluation/informe_texto.h"

namespace tanteo {
namespace {

// `texto` followed by spaces up to `ancho` characters. A longer text (a count of eight
// digits in a sign column) keeps one space after it instead of breaking the report.
std::string Columna(const std::string& texto, std::size_t ancho) {
  // For "12" with ancho 9 this adds seven spaces; for a nine-character text with ancho 7 it adds
  // one, so the unsigned subtraction never wraps.
  return texto + std::string(texto.size() <= ancho ? ancho - texto.size() : 1, ' ');
}

}  // namespace

Analisis AnalizarApuestas(const TablaApuestas& apuestas, std::int32_t K) {
  Analisis a;
  a.K = K;
  // Rows are numbered from 1. Match m reads byte m - 1 of the row, and its two signs go to the
  // team slots 2m - 1 and 2m.
  for (std::int32_t i = 1; i <= K; ++i) {
    const std::uint8_t* fila = apuestas.Fila(i);
    for (int m = 1; m <= kPartidos; ++m) {
      const int r = fila[m - 1];
      ++a.ConteoResultados[m][r];
      ++a.ConteoSignos[2 * m - 1][SignoLocal(r)];
      ++a.ConteoSignos[2 * m][SignoVisitante(r)];
    }
  }
  return a;
}

std::string FrmAnalisisLogica::TextoCelda(std::int32_t cuenta) const {
  if (cuenta <= 0) return {};
  if (!porcentajes_) return std::to_string(cuenta);
  // For a count of 3 with K = 8, 3 * 100 / 8 = 37.5, rounded to two decimals before it is
  // formatted.
  return TextoReal(RedondearDecimales(static_cast<double>(cuenta) * 100.0 / analisis_.K, 2)) + "%";
}

std::string FrmAnalisisLogica::Informe() const {
  std::string t = "TANTEO ANALISIS: ";
  t += kFinLinea;
  t += kFinLinea;
  t += "Análisis por Resultados";
  t += kFinLinea;
  // Results 1 to 16 are printed as two tables of eight, each with its legend line and one row per
  // match.
  for (int primero : {1, 9}) {
    t += "   ";
    for (int r = primero; r < primero + 8; ++r) t += std::string(LeyendaResultado(r)) + "      ";
    t += kFinLinea;
    for (int m = 1; m <= kPartidos; ++m) {
      t += std::to_string(m) + ". ";
      for (int r = primero; r < primero + 8; ++r) {
        const std::int32_t cuenta = analisis_.ConteoResultados[m][r];
        t += Marcada(cuenta) ? Columna(TextoCelda(cuenta), 9) : "--       ";
      }
      t += kFinLinea;
    }
    t += kFinLinea;
  }
  t += "Análisis por Pronósticos";
  t += kFinLinea;
  t += "    0      1      2      M";
  t += kFinLinea;
  for (int e = 1; e <= kEquipos; ++e) {
    // Team numbers below 10 get an extra space so that the sign columns line up for one- and
    // two-digit teams.
    t += std::to_string(e) + (e < 10 ? ".  " : ". ");
    for (int s = 0; s < kSignos; ++s) t += Columna(TextoSigno(e, s), 7);
    t += kFinLinea;
  }
  return t;
}

bool FrmAnalisisLogica::VerInforme(Plataforma& plataforma, Interaccion& interaccion) const {
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroAnalisis, Informe() + std::string(kFinLinea));
}

}  // namespace tanteo
