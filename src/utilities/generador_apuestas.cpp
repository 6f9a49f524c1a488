/*
 * Draws random bets so that each team's goal signs come out close to the typed percentages, and
 * keeps them in `apuestas_` with their count in `n_`. Generar checks the block and the count,
 * seeds the generator from the clock, runs GenerarApuestas and turns its sign counts into
 * `lblPorcentajes`. Recolorear, the generated-percentages report and TipoSistemaGenerado read
 * those labels. ChequearRepetidas, Guardar and CalculoDefinitivo need a generation first: while
 * `n_` is 0 they only show an error.
 */
#include "utilities/generador_apuestas.h"

#include <cmath>
#include <exception>
#include <memory>

#include "engine/redondeo.h"
#include "engine/texto_blancos.h"
#include "engine/texto_numeros.h"
#include "evaluation/informe_texto.h"
#include "formats/fichero_tto.h"
#include "formats/ficheros_apuestas.h"

namespace tanteo {
namespace {

constexpr std::int32_t kAvanceGeneracion = 1000;
constexpr std::size_t kAnchoCampo = 7;

// Text that LeerReal cannot read counts as 0.
double Valor(const std::string& texto) { return LeerReal(texto).value_or(0.0); }

std::string ErrorBlanco(int equipo) { return "ERROR EN PARTIDO " + std::to_string(equipo) + ": ALGUN % ESTA EN BLANCO"; }

// A field of the reports: the text followed by spaces up to `ancho` characters.
std::string Campo(const std::string& texto, std::size_t ancho) {
  // Longer texts are kept whole, not cut. For example, "12,5" at width 7 gets three spaces.
  return texto + std::string(texto.size() < ancho ? ancho - texto.size() : 0, ' ');
}

}  // namespace

// A team with every box at zero makes the product 0. For example, a match whose home team has 2
// non-zero boxes and whose away team has 3 contributes a factor of 6.
std::int64_t MaximoApuestas(const TablaPorcentajes& tabla) {
  std::int64_t maximo = 1;
  for (int m = 1; m <= kPartidos; ++m) {
    std::int64_t local = 0, visitante = 0;
    for (int s = 0; s < kSignos; ++s) {
      local += tabla(2 * m - 1, s) != 0;
      visitante += tabla(2 * m, s) != 0;
    }
    maximo *= local * visitante;
  }
  return maximo;
}

// Binary search over [0, 2^24). Every u below `desde` draws at most `cota` and every u from
// `hasta` up draws above it, so they meet at the least such u. If no draw is above `cota`, the
// result is 2^24.
std::uint32_t UmbralSorteo(double cota) {
  std::uint32_t desde = 0, hasta = 1u << 24;
  while (desde < hasta) {
    const std::uint32_t medio = desde + (hasta - desde) / 2;
    // The product is taken in float, as the draw itself is, and only then widened, so the
    // threshold matches the single-precision comparison exactly.
    if (static_cast<double>(GeneradorAleatorio::Simple(medio) * 100.0f) > cota) {
      hasta = medio;
    } else {
      desde = medio + 1;
    }
  }
  return desde;
}

void GenerarApuestas(const TablaPorcentajes& tabla, std::int32_t n, GeneradorAleatorio& generador,
                     TablaApuestas& destino, CuentasSignos& cuentas, Progreso& progreso) {
  // The three cumulative bounds of each team as bounds on the draw's bits, worked out once.
  // With non-negative boxes they never decrease, so the sign is the number of bounds the
  // draw reaches.
  std::array<std::array<std::uint32_t, 3>, kEquipos> umbrales{};
  for (int t = 1; t <= kEquipos; ++t) {
    // Bounds on the cumulative sums. With p = 40, 30, 20, 10 they are 40, 70 and 90. A draw of 75%
    // reaches the first two bounds but not the third, giving sign 2; a draw of exactly 40% reaches
    // none, giving sign 0.
    umbrales[t - 1][0] = UmbralSorteo(tabla(t, 0));
    umbrales[t - 1][1] = UmbralSorteo(tabla(t, 0) + tabla(t, 1));
    umbrales[t - 1][2] = UmbralSorteo(tabla(t, 0) + tabla(t, 1) + tabla(t, 2));
  }
  // Each match's results are counted, six counts a bet instead of twelve, and the teams'
  // signs follow from them at the end.
  std::array<std::array<std::uint32_t, kResultados>, kPartidos> veces{};
  destino.Redimensionar(n);
  // A copy of the generator lives in registers through the pass: the rows' bytes may alias
  // anything, so writing them would otherwise reload and store its state at every draw.
  GeneradorAleatorio azar = generador;
  // Rows are numbered from 1.
  for (std::int32_t k = 1; k <= n; ++k) {
    // Every 1000 bets the progress bar moves and the interface gets a turn.
    if (k % kAvanceGeneracion == 0) {
      progreso.Avance(k, n);
      progreso.Ceder();
    }
    std::uint8_t* fila = destino.Fila(k);
    for (int m = 0; m < kPartidos; ++m) {
      int signos[2];
      for (int lado = 0; lado < 2; ++lado) {
        const auto& u = umbrales[2 * m + lado];
        // Each team takes its own 24-bit draw, home before away, in team order.
        const std::uint32_t bits = azar.SiguienteBits24();
        signos[lado] = (bits >= u[0]) + (bits >= u[1]) + (bits >= u[2]);
      }
      // Result 0..15 from the two signs. For example, home sign 2 and away sign 1 give 9, stored
      // as 10, because stored results run 1..16.
      const int resultado = 4 * signos[0] + signos[1];
      ++veces[m][resultado];
      fila[m] = static_cast<std::uint8_t>(resultado + 1);
    }
  }
  // The advanced state goes back to the caller, so the next generation continues from it.
  generador = azar;
  cuentas = {};
  for (int m = 0; m < kPartidos; ++m) {
    for (int r = 0; r < kResultados; ++r) {
      // The home sign is r / 4 and the away sign is r % 4. For example, r = 9 counts sign 2 for
      // the home team and sign 1 for the away team.
      cuentas[2 * m][r / kSignos] += veces[m][r];
      cuentas[2 * m + 1][r % kSignos] += veces[m][r];
    }
  }
}

std::int64_t ContarRepetidas(const TablaApuestas& apuestas, std::int32_t n) {
  // Zero-filled marks: a bet's first appearance adds 0 and each later one adds 1, so a bet read
  // three times counts 2.
  auto marcas = std::make_unique<std::uint8_t[]>(kEspacioApuestas);
  std::int64_t repetidas = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    std::uint8_t& marca = marcas[NumeroApuesta(apuestas.Fila(i))];
    repetidas += marca;
    marca = 1;
  }
  return repetidas;
}

FrmGeneradorAleatoriasLogica::FrmGeneradorAleatoriasLogica() {
  // Labels start as "0%" so that TipoSistemaGenerado and the reports have a value before any
  // generation.
  for (auto& equipo : lblPorcentajes) equipo.fill("0%");
}

void FrmGeneradorAleatoriasLogica::PonerTodos(std::string_view valor) {
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) bloque(t, s) = std::string(valor);
  }
}

bool FrmGeneradorAleatoriasLogica::Generar(GeneradorAleatorio& generador, Plataforma& plataforma,
                                           Interaccion& interaccion, Progreso& progreso) {
  std::string menores;
  // Teams are checked in order and the first blank or failing team stops the whole generation. A
  // sum below 100 only collects the team's number for the warning.
  for (int t = 1; t <= kEquipos; ++t) {
    double suma = 0;
    bool ceros = true;
    for (int s = 0; s < kSignos; ++s) {
      if (EnBlanco(bloque(t, s))) {
        interaccion.Error(ErrorBlanco(t));
        return false;
      }
      suma += Valor(bloque(t, s));
      ceros = ceros && Valor(bloque(t, s)) == 0;
    }
    if (ceros) {
      interaccion.Error("ERROR: NO SE PUEDEN GENERAR LAS APUESTAS PORQUE EL PARTIDO " + std::to_string(t) +
                        " TIENE TODOS SUS % A CERO");
      return false;
    }
    // Rounded so that, for example, 33.33 + 33.33 + 33.34 counts as exactly 100 despite the
    // doubles' error.
    suma = RedondearDecimales(suma, 2);
    if (suma > 100) {
      interaccion.Error("ERROR EN PARTIDO " + std::to_string(t) + ": LA SUMA DE LOS CUATRO % NO PUEDE EXCEDER DE 100");
      return false;
    }
    if (suma < 100) menores += std::to_string(t) + " ";
  }
  if (!menores.empty()) {
    interaccion.Aviso(
        "AVISO: HAY PARTIDOS QUE SU SUMA DE % ES MENOR DE 100 Y ESTO PUEDE PROVOCAR QUE LAS APUESTAS GENERADAS NO DEN "
        "LOS % PEDIDOS, PARTIDOS: " +
        menores);
  }
  // A blank or unreadable count, or one of 0 or less, is refused.
  const auto n = EnBlanco(txtApuestas) ? std::nullopt : LeerEntero(txtApuestas);
  if (!n || *n <= 0) {
    interaccion.Error("ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MAYOR QUE 0");
    return false;
  }
  // The labels stay empty if the maximum check fails or the generation throws, and Recolorear then
  // skips them.
  for (auto& equipo : lblPorcentajes) equipo.fill(std::string());
  const TablaPorcentajes tabla = TablaDeBloque(bloque);
  const std::int64_t maximo = MaximoApuestas(tabla);
  // The count may not exceed the number of distinct bets the table allows, although the draws
  // themselves can still repeat bets.
  if (*n > maximo) {
    progreso.Avance(0, 1);
    interaccion.Error(
        "ERROR: EL Nº DE APUESTAS A GENERAR HA DE SER MENOR O IGUAL QUE EL Nº DE APUESTAS MAXIMO DEL SISTEMA TOTAL EN "
        "BASE A LOS PORCENTAJES INICIALES (ES DE " +
        std::to_string(maximo) + " APUESTAS)");
    return false;
  }
  try {
    generador.Reiniciar();
    generador.Sembrar(plataforma.SemillaReloj());
    // The count is reset before generating, so a throw leaves no old bets counted as generated.
    n_ = 0;
    CuentasSignos cuentas{};
    GenerarApuestas(tabla, static_cast<std::int32_t>(*n), generador, apuestas_, cuentas, progreso);
    n_ = static_cast<std::int32_t>(*n);
    for (int t = 0; t < kEquipos; ++t) {
      // Each bet gives every team exactly one sign, so `total` equals the generated count, which
      // is above 0.
      const std::int64_t total = cuentas[t][0] + cuentas[t][1] + cuentas[t][2] + cuentas[t][3];
      for (int s = 0; s < kSignos; ++s) {
        const double porcentaje = static_cast<double>(cuentas[t][s]) / static_cast<double>(total) * 100;
        lblPorcentajes[t][s] = TextoReal(RedondearDecimales(porcentaje, 2)) + "%";
      }
    }
  } catch (const std::exception&) {
    apuestas_.Liberar();
    n_ = 0;
    progreso.Avance(0, 1);
    Recolorear(interaccion);
    interaccion.Error("ERROR AL GENERAR LAS APUESTAS");
    return false;
  }
  progreso.Avance(0, 1);
  Recolorear(interaccion);
  return true;
}

void FrmGeneradorAleatoriasLogica::Recolorear(Interaccion& interaccion) {
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      if (EnBlanco(bloque(t, s))) {
        interaccion.Error(ErrorBlanco(t));
        return;
      }
    }
  }
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      const std::string& etiqueta = lblPorcentajes[t - 1][s];
      if (etiqueta.empty()) continue;
      // The trailing "%" is dropped before the label is read as a number.
      const double generado = Valor(etiqueta.substr(0, etiqueta.size() - 1));
      // Both sides hold at most a few decimals: the difference is judged to 10 decimals so
      // that a difference of exactly D is not taken for more by the doubles' last bit.
      const double diferencia = RedondearDecimales(std::fabs(Valor(bloque(t, s)) - generado), 10);
      // A label turns red only when it differs from the requested value by more than the margin D.
      rojo[t - 1][s] = diferencia > cboDiferencia;
    }
  }
}

void FrmGeneradorAleatoriasLogica::ChequearRepetidas(Interaccion& interaccion) {
  if (n_ == 0) {
    interaccion.Error("ERROR: AUN NO HA GENERADO APUESTAS");
    return;
  }
  lblApuestasRepetidas = "Nº Repetidas : " + std::to_string(ContarRepetidas(apuestas_, n_));
}

bool FrmGeneradorAleatoriasLogica::VerPorcentajesIniciales(Plataforma& plataforma, Interaccion& interaccion) const {
  std::string informe;
  for (int t = 1; t <= kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      // A value wider than its column is refused rather than cut.
      if (bloque(t, s).size() > kAnchoCampo) {
        interaccion.Error(ErrorGenerarInforme("El porcentaje " + bloque(t, s) + " no cabe en su columna"));
        return false;
      }
      informe += Campo(bloque(t, s), kAnchoCampo);
    }
    informe += "\r\n";
  }
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroPorcentajesIniciales, informe + "\r\n");
}

bool FrmGeneradorAleatoriasLogica::VerPorcentajesGenerados(Plataforma& plataforma, Interaccion& interaccion) const {
  std::string informe;
  for (const auto& equipo : lblPorcentajes) {
    // Each label without its "%", padded to the width of the whole label's 7: 6 characters.
    for (const std::string& etiqueta : equipo) {
      // Empty labels, left after a failed generation, give blank fields.
      informe += Campo(etiqueta.empty() ? etiqueta : etiqueta.substr(0, etiqueta.size() - 1), kAnchoCampo - 1);
    }
    informe += "\r\n";
  }
  return EscribirYAbrirInforme(plataforma, interaccion, kFicheroPorcentajesGenerados, informe + "\r\n");
}

std::string FrmGeneradorAleatoriasLogica::TipoSistemaGenerado() const {
  std::array<std::int32_t, kPartidos> cuentas{};
  for (int m = 1; m <= kPartidos; ++m) {
    int local = 0, visitante = 0;
    for (int s = 0; s < kSignos; ++s) {
      // A sign counts as present unless its label is exactly "0%".
      local += lblPorcentajes[2 * m - 2][s] != "0%";
      visitante += lblPorcentajes[2 * m - 1][s] != "0%";
    }
    cuentas[m - 1] = local * visitante;
  }
  return TipoSistema(cuentas);
}

bool FrmGeneradorAleatoriasLogica::Guardar(const std::string& ruta, Interaccion& interaccion, Progreso& progreso) {
  if (n_ == 0) {
    interaccion.Error("ERROR: AUN NO HA GENERADO APUESTAS");
    return false;
  }
  progreso.Texto(kTextoGuardando);
  const bool escrito =
      GuardarFicheroApuestas(CambiarExtension(ruta, ".TTO"), TipoSistemaGenerado(), apuestas_, n_, &progreso, interaccion);
  // After a failed write the bar goes back to zero; after a successful one the writer's progress
  // is left as it stands.
  if (!escrito) progreso.Avance(0, 1);
  return escrito;
}

bool FrmGeneradorAleatoriasLogica::CalculoDefinitivo(std::string_view nombreXML, Interaccion& interaccion,
                                                     Progreso& progreso) {
  if (n_ == 0) {
    interaccion.Error("ERROR: AUN NO HA GENERADO APUESTAS");
    return false;
  }
  // A cancelled dialog returns false without writing anything.
  const auto ruta = interaccion.GuardarFichero(DialogoGuardarApuestas(CambiarExtension(nombreXML, ".TTO")));
  return ruta && Guardar(*ruta, interaccion, progreso);
}

}  // namespace tanteo
