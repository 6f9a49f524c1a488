/*
 * Tests of EjecutarCondicionado, which takes the combination's system (from the ticked results or
 * from an imported file) and runs the active filters over it in chain order. It may then hand the
 * survivors to the reducer, and it fills the conditioned and final tables and the counters. The
 * fixture wires one Combinacion to scripted interaction, recorded progress and screen, and a fake
 * reducer through EntornoEjecucion. Several tests take the chain from CadenaDeFiltros and replace
 * one slot's evaluar to see what that filter receives. Most results are checked against a recount
 * done bet by bet in the test itself.
 */
#include "engine/ejecucion_condicionado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

#include "engine/texto_numeros.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/pantalla_registrada.h"
#include "fakes/progreso_registrado.h"
#include "fakes/reductor_falso.h"

namespace tanteo {
namespace {

using pruebas::InteraccionGuionizada;
using pruebas::PantallaRegistrada;
using pruebas::ProgresoRegistrado;
using pruebas::ReductorFalso;

// Rows are 1-based, so this reads rows 1..n in table order; the tests compare tables as vectors of
// bets this way.
std::vector<Apuesta> Filas(const TablaApuestas& t, std::int32_t n) {
  std::vector<Apuesta> v;
  for (std::int32_t i = 1; i <= n; ++i) v.push_back(t.ApuestaEn(i));
  return v;
}

// Matches in which a bet has the result of `celdas` (0: no result).
int Aciertos(const Apuesta& a, const std::array<int, 6>& celdas) {
  // Compares position by position over the kPartidos matches, e.g. a = {1, 2, 5, 1, 1, 1} against
  // {1, 2, 0, 0, 0, 0} gives 2.
  int h = 0;
  for (int m = 0; m < kPartidos; ++m) h += a[m] == celdas[m] ? 1 : 0;
  return h;
}

// Each test gets a fresh combination and fresh fakes; the fakes record what the run did to them.
class Ejecucion : public ::testing::Test {
 protected:
  Combinacion c;
  InteraccionGuionizada ui;
  ProgresoRegistrado progreso;
  ReductorFalso reductor;
  PantallaRegistrada pantalla;
  // Declared after the four fakes it binds, so they are constructed before it takes references to
  // them.
  EntornoEjecucion entorno{ui, progreso, reductor, pantalla};

  // Results 1..16 accepted per match, through the results view as the player ticks them.
  void Base(const std::vector<std::vector<int>>& aceptados) {
    // aceptados needs one list per match; the system is the product of the list sizes, e.g. {{1,
    // 16}, {2, 5, 9}, {1}, {3}, {4, 7}, {12}} gives 2 x 3 x 1 x 1 x 2 x 1 = 12 bets.
    for (int m = 1; m <= kPartidos; ++m) {
      for (int r : aceptados[m - 1]) c.AlternarResultado(m, r);
    }
  }
  // What an import leaves: the bets in file order, their frequencies, the type.
  void Importar(const std::vector<Apuesta>& apuestas) {
    // Duplicates and file order are kept in the imported table; the run is left to build the
    // system and drop repeats.
    c.tipo = TipoCombinacion::DesdeArchivo;
    c.apuestas.TotalImportadas = static_cast<std::int32_t>(apuestas.size());
    c.apuestas.ApuestasImportadas.Redimensionar(c.apuestas.TotalImportadas);
    for (std::size_t i = 0; i < apuestas.size(); ++i) c.apuestas.ApuestasImportadas.Poner(static_cast<std::int32_t>(i) + 1, apuestas[i]);
    ContarFrecuencias(c.apuestas.ApuestasImportadas, c.apuestas.TotalImportadas, c.apuestas.FrecuenciaResultados);
  }
  // Writes block `numero` of CB by results: one prediction string per match ("---" for none) and a
  // 1 for each accepted hit count, then turns the CB by results row on.
  void CB(int numero, std::array<std::string_view, 6> celdas, std::initializer_list<int> aceptados) {
    auto& cb = c.filtros.cbResultados.CB(numero);
    for (int m = 1; m <= kPartidos; ++m) cb.pronostico[m] = std::string(celdas[m - 1]);
    for (int h : aceptados) cb.aciertos[h] = 1;
    c.lstFiltros.Activar(FilaFiltro::CBResultados);
  }
  // The first form lets the run build its default chain; the second passes a chain whose slots a
  // test has replaced.
  void Ejecutar() { EjecutarCondicionado(c, entorno); }
  void Ejecutar(const CadenaFiltros& cadena) { EjecutarCondicionado(c, entorno, cadena); }

  // After any run that got past the empty-system check: all three flags cleared, the screen locked
  // first, unlocked at some point, and the progress indication stopped last.
  void EsperarDesbloqueada() {
    EXPECT_FALSE(c.ocupada);
    EXPECT_FALSE(c.bloqueada);
    EXPECT_FALSE(c.indicacionProgreso);
    ASSERT_FALSE(pantalla.llamadas.empty());
    EXPECT_EQ(pantalla.llamadas.front(), "Bloquear");
    EXPECT_NE(std::find(pantalla.llamadas.begin(), pantalla.llamadas.end(), "Desbloquear"), pantalla.llamadas.end());
    EXPECT_EQ(pantalla.llamadas.back(), "DetenerIndicacion");
  }
};

// With no results ticked the system is empty: the run stops with an error before touching the
// screen, so the preset conditioned counter stays "7".
TEST_F(Ejecucion, SinApuestasNoHaceNada) {
  c.contadores.lblApuCondicionadas = "7";
  Ejecutar();
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{"ERROR: Apuestas del sistema TOTAL igual a 0."});
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Error);
  EXPECT_TRUE(pantalla.llamadas.empty());
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "7");
}

// 12 bets and no active row: conditioned and final tables equal the system, the reducer is never
// called and the bet order stays empty.
TEST_F(Ejecucion, SinFiltrosNiReduccionLasFinalesSonElSistema) {
  Base({{1, 16}, {2, 5, 9}, {1}, {3}, {4, 7}, {12}});
  c.guardadaXML = true;
  Ejecutar();
  EXPECT_GE(progreso.cesiones, 1);
  EXPECT_TRUE(ui.mensajes.empty());
  EXPECT_EQ(c.contadores.lblApuIniciales, "12");
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "12");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "12");
  EXPECT_EQ(c.apuestas.TotalFinales, 12);
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, 12), Filas(c.apuestas.ApuestasSistema, 12));
  EXPECT_EQ(Filas(c.apuestas.ApuestasCondicionadas, 12), Filas(c.apuestas.ApuestasSistema, 12));
  EXPECT_EQ(reductor.llamadas, 0);
  EXPECT_FALSE(c.cambiadaDesdeGeneracion);
  EXPECT_TRUE(c.guardadaXML);  // no filter ran
  EXPECT_TRUE(c.apuestas.OrdenApuestas.empty());
  EXPECT_EQ(pantalla.llamadas, (std::vector<std::string>{"Bloquear", "IniciarIndicacion", "Desbloquear", "DetenerIndicacion"}));
  EsperarDesbloqueada();
}

// 4 x 4 x 2 x 1 x 1 x 3 = 96 bets. CB 1 drops match 1 at 0-0 with match 2 at 0-1 (1 x 1 x 2 x 1 x
// 1 x 3 = 6), CB 2 drops match 3 at 0-1 with match 6 at 0-2 (4 x 4 = 16), one bet is both: 21. The
// replaced groups filter then counts the 24 bets with match 1 at 0-0 less the 9 already gone, 15,
// leaving 60.
TEST_F(Ejecucion, FiltrosEnOrdenCuentanSoloLoQueQuedaba) {
  Base({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2}, {5}, {6}, {1, 2, 3}});
  c.guardadaXML = true;
  CB(1, {"0-0", "0-1", "---", "---", "---", "---"}, {0, 1});  // kills bets with both
  CB(2, {"---", "---", "0-1", "---", "---", "0-2"}, {0, 1});  // kills bets with both
  c.lstFiltros.Activar(FilaFiltro::GruposGenerales);
  // A second filter whose condition overlaps the first: match 1 must not be 0-0.
  CadenaFiltros cadena = CadenaDeFiltros(c.filtros);
  // Filled from inside the filter, to prove the combination is busy, locked and showing progress
  // while filters run.
  std::array<bool, 3> estadoDurante{};
  cadena[2].evaluar = [&](const EntradaFiltro& e) {
    estadoDurante = {c.ocupada, c.bloqueada, c.indicacionProgreso};
    std::int32_t n = 0;
    for (std::int32_t i = 1; i <= e.apuestas.TotalApuestas; ++i) {
      // Skips rows an earlier filter marked, so a bet is charged to the first filter that removes
      // it; ApuestasSistema(i, 1) is row i, match 1.
      if (e.apuestas.MarcasEliminacion[i - 1] == 0 && e.apuestas.ApuestasSistema(i, 1) == 1) {
        e.apuestas.MarcasEliminacion[i - 1] = 1;
        ++n;
      }
    }
    return n;
  };
  Ejecutar(cadena);

  std::int32_t porCB = 0, porGrupos = 0;
  std::vector<Apuesta> quedan;
  for (std::int32_t i = 1; i <= c.apuestas.TotalApuestas; ++i) {
    const Apuesta a = c.apuestas.ApuestasSistema.ApuestaEn(i);
    // The reference encodes 0-0 as 1, 0-1 as 2 and 0-2 as 3, the same results the CB cells name,
    // and classifies each bet by the first filter that removes it.
    if (Aciertos(a, {1, 2, 0, 0, 0, 0}) == 2 || Aciertos(a, {0, 0, 2, 0, 0, 3}) == 2) {
      ++porCB;
    } else if (a[0] == 1) {
      ++porGrupos;
    } else {
      quedan.push_back(a);
    }
  }
  ASSERT_EQ(c.apuestas.TotalApuestas, 96);
  EXPECT_EQ(porCB, 6 + 16 - 1);
  EXPECT_EQ(c.filtros.EliminadasFiltro[1], porCB);
  EXPECT_EQ(c.filtros.EliminadasFiltro[2], porGrupos);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, std::to_string(quedan.size()));
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, c.apuestas.TotalFinales), quedan);
  // Only the active rows report progress, in chain order.
  EXPECT_EQ(progreso.textos, (std::vector<std::string>{"CB por RESULTADOS", "GRUPOS GENERALES"}));
  EXPECT_EQ(estadoDurante, (std::array<bool, 3>{true, true, true}));
  EXPECT_FALSE(c.guardadaXML);
  EsperarDesbloqueada();
}

// Five file lines, three distinct bets: two repeats reported.
TEST_F(Ejecucion, ImportadoConUnaApuestaTresVecesYEnOrdenInverso) {
  const Apuesta a{1, 1, 1, 1, 1, 1}, d{16, 1, 1, 1, 1, 1}, e{16, 1, 1, 1, 1, 6};
  // The smallest system holding them is 2 x 1 x 1 x 1 x 1 x 2: a, (1,...,6), d, e.
  Importar({e, a, d, a, a});
  Ejecutar();
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{
                             "AVISO: El sistema importado tiene apuestas repetidas y serán eliminadas\r\n"
                             "TOTAL apuestas repetidas: 2"});
  EXPECT_EQ(ui.mensajes[0].icono, Icono::Aviso);
  // The system has the four rows of the smallest product; the row (1, 1, 1, 1, 1, 6), absent from
  // the file, is the one marked, so three remain, in system order a, d, e rather than file order.
  EXPECT_EQ(c.apuestas.TotalApuestas, 4);
  EXPECT_EQ(c.apuestas.MarcasEliminacion, (std::vector<std::uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "3");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "3");
  EXPECT_EQ(Filas(c.apuestas.ApuestasCondicionadas, 3), (std::vector<Apuesta>{a, d, e}));
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, 3), (std::vector<Apuesta>{a, d, e}));
  EXPECT_EQ(Filas(c.apuestas.ApuestasImportadas, 5), (std::vector<Apuesta>{e, a, d, a, a}));
  EsperarDesbloqueada();
}

// r1 takes 16, 13, 10, 7, 4, 1 and r6 takes 9, 2, 7: 18 bets, all of a 6 x 1 x 1 x 1 x 1 x 3
// system, written with r1 descending.
TEST_F(Ejecucion, ImportadoConFiltroDaLasApuestasExactas) {
  std::vector<Apuesta> fichero;
  for (int r1 = 16; r1 >= 1; r1 -= 3) {
    for (int r6 : {9, 2, 7}) fichero.push_back({static_cast<std::uint8_t>(r1), 4, 4, 4, 4, static_cast<std::uint8_t>(r6)});
  }
  Importar(fichero);
  // By the expected list below, "M-M" is result 16 and "0-1" is result 2 here, so only (16, 4, 4,
  // 4, 4, 2) goes and 17 remain.
  CB(40, {"M-M", "---", "---", "---", "---", "0-1"}, {0, 1});  // not both
  Ejecutar();
  std::vector<Apuesta> esperadas;
  for (const Apuesta& x : fichero) {
    if (!(x[0] == 16 && x[5] == 2)) esperadas.push_back(x);
  }
  std::sort(esperadas.begin(), esperadas.end());  // system order is ascending results here
  EXPECT_EQ(c.filtros.EliminadasFiltro[1], 1);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "17");
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, 17), esperadas);
  EXPECT_EQ(c.apuestas.TotalFinales, 17);
}

// The final table is preset with one row to show that zero survivors leave its rows in place while
// the final total drops to 0.
TEST_F(Ejecucion, CeroSupervivientes) {
  Base({{1, 2}, {1}, {1}, {1}, {1}, {1}});
  c.apuestas.ApuestasFinales.Redimensionar(1);
  c.apuestas.ApuestasFinales.Poner(1, Apuesta{3, 3, 3, 3, 3, 3});
  c.contadores.tooltipApuestasReduccion = "Obtenida en el ciclo: 4";
  // With no accepted hit count every bet fails its block, so both bets of the 2-bet system are
  // eliminated by slot 1.
  CB(1, {"0-0", "---", "---", "---", "---", "---"}, {});  // no accepted count: everything goes
  Ejecutar();
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{
                             "ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones o el pronóstico"});
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "0");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
  EXPECT_TRUE(c.contadores.tooltipApuestasReduccion.empty());
  EXPECT_EQ(c.filtros.EliminadasFiltro[1], 2);
  EXPECT_TRUE(c.apuestas.ApuestasSistema.Vacia());
  EXPECT_EQ(c.apuestas.ApuestasFinales.ApuestaEn(1), (Apuesta{3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(c.apuestas.TotalFinales, 0);
  EXPECT_TRUE(c.cambiadaDesdeGeneracion);
  EsperarDesbloqueada();
}

// The probability filter sees R = the rows still kept, and by positions runs only when its
// window is narrower than R.
TEST_F(Ejecucion, ReglaDeRDelFiltroDeProbabilidad) {
  // Each case sets the probability filter's limit type and window and says whether its evaluar
  // must be called.
  struct Caso {
    std::int16_t tipoLimite;
    std::int32_t minimo, maximo;
    bool llamado;
  };
  // R is 700. Window 1..1000 is wider and 1..700 is just as wide, so both skip; 2..700 holds 699
  // positions and runs; 0..0 is narrower and runs; limit type 1 runs whatever the window.
  const Caso casos[] = {{0, 1, 1000, false}, {0, 1, 700, false}, {0, 2, 700, true}, {0, 0, 0, true}, {1, 1, 1000, true}};
  for (const Caso& caso : casos) {
    Combinacion nueva;
    // The combination is replaced on each pass, while the fakes, and so reductor and progress
    // records, carry over between cases.
    c = std::move(nueva);
    // 10 x 10 x 8 = 800 bets; removing the 100 with match 3 at 0-0 leaves 700.
    Base({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8}, {1}, {1}, {1}});
    CB(1, {"M-M", "M-M", "0-0", "---", "---", "---"}, {0});  // the 100 bets with 0-0 in match 3 go: 700 kept
    c.lstFiltros.Activar(FilaFiltro::Probabilidad);
    c.filtros.probabilidad.TipoLimiteActivado = caso.tipoLimite;
    c.filtros.probabilidad.valorminimo = caso.minimo;
    c.filtros.probabilidad.valormaximo = caso.maximo;
    CadenaFiltros cadena = CadenaDeFiltros(c.filtros);
    std::vector<std::int32_t> vistos;
    cadena[9].evaluar = [&](const EntradaFiltro& e) {
      vistos.push_back(e.restantes);
      e.apuestas.MarcasEliminacion[799] = 1;  // the last row, still kept
      return 1;
    };
    Ejecutar(cadena);
    EXPECT_EQ(c.filtros.EliminadasFiltro[1], 100);
    // The stub records R on each call, so an empty list means the slot was skipped.
    EXPECT_EQ(vistos, caso.llamado ? std::vector<std::int32_t>{700} : std::vector<std::int32_t>{})
        << caso.minimo << ".." << caso.maximo;
    EXPECT_EQ(c.filtros.EliminadasFiltro[9], caso.llamado ? 1 : 0);
    EXPECT_EQ(c.contadores.lblApuCondicionadas, caso.llamado ? "699" : "700");
  }
}

// The real probability filter at the end of the chain, after CB by results: the ten most
// probable of the 700 bets left, the counter and the conditioned count follow.
TEST_F(Ejecucion, FiltroDeProbabilidadEnUnaEjecucionReal) {
  // Same 700 bets as the previous test, with every team's four sign percentages set to 40, 30, 20
  // and 10.
  Base({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8}, {1}, {1}, {1}});
  CB(1, {"M-M", "M-M", "0-0", "---", "---", "---"}, {0});
  auto& p = c.filtros.probabilidad;
  for (int equipo = 1; equipo <= 12; ++equipo) {
    for (int signo = 0; signo < 4; ++signo) p.Porcentajes(equipo, signo) = 40 - 10 * signo;
  }
  // Positions 1..10 keep ten bets: 700 - 10 = 690 eliminated by slot 9.
  p.valorminimo = 1;
  p.valormaximo = 10;
  c.lstFiltros.Activar(FilaFiltro::Probabilidad);
  Ejecutar();
  EXPECT_EQ(c.filtros.EliminadasFiltro[9], 690);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "10");
  EXPECT_EQ(progreso.textos.back(), "PROBABILIDAD");
  EXPECT_TRUE(ui.mensajes.empty());
}

// Groups of results in slot 5: 1-0 or 2-0 in match 1 and 1-1 in match 2, both hit.
TEST_F(Ejecucion, GruposDeResultadosEnUnaEjecucionReal) {
  // 4 x 2 x 2 = 16 bets. The group accepts only 2 hits over results 5 and 9 in match 1 and 6 in
  // match 2, so the 2 x 1 x 2 = 4 bets hitting both stay and 12 go.
  Base({{1, 5, 9, 13}, {1, 6}, {1, 2}, {1}, {1}, {1}});
  GrupoResultados& g = c.filtros.gruposResultados.Grupo(4);
  g.pronosticosPartido[1][5] = g.pronosticosPartido[1][9] = g.pronosticosPartido[2][6] = 1;
  g.aciertos[2] = 1;
  c.lstFiltros.Activar(FilaFiltro::GruposResultados);
  Ejecutar();
  EXPECT_EQ(c.filtros.EliminadasFiltro[5], 12);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "4");
  EXPECT_EQ(TextoBloquesActivos(c.filtros, "GRUPOS RESULTADOS"), "1 de 100");
}

// Ranges and CR in a real run after CB by results, each counting only the bets the filters
// before it left, bet by bet as their own rules give them.
TEST_F(Ejecucion, RangosYCREnUnaEjecucionReal) {
  // 5 x 4 x 4 x 2 x 3 x 3 = 1440 bets; CB 1 drops those with 1-1 in both matches 1 and 2, which
  // the reference writes as result 6.
  Base({{1, 2, 5, 6, 10}, {1, 5, 6, 11}, {2, 6, 7, 10}, {1, 6}, {5, 6, 11}, {1, 6, 16}});
  CB(1, {"1-1", "1-1", "---", "---", "---", "---"}, {0, 1});
  TablaPorcentajes jugados;
  TablaPorcentajes reales;
  for (int e = 1; e <= kEquipos; ++e) {
    // Each team's played signs sum to 100: (20 + e) + 35 + (30 - e/2) + (15 - e/2); the real ones,
    // 24 + 36 + 26 + 14, also sum to 100.
    const double j[4] = {20.0 + e, 35, 30 - e / 2.0, 15 - e / 2.0};
    const double r[4] = {24, 36, 26, 14};
    for (int s = 0; s < kSignos; ++s) {
      jugados(e, s) = j[s];
      reales(e, s) = r[s];
    }
  }
  FiltroRangos& rangos = c.filtros.rangos;
  rangos.Porcentajes = jugados;
  rangos.Recaudacion = 300'000;
  rangos.TipoCalculoAcertantes = 5;
  // Estimated winner counts 0..6 are accepted for ranges, and CR ranges from 13 up.
  for (int k = 0; k <= 6; ++k) rangos.Rangos[k] = 1;
  FiltroCR& cr = c.filtros.cr;
  cr.PorcentajesApostados = jugados;
  cr.PorcentajesReales = reales;
  for (int i = 13; i < kRangosCR; ++i) cr.RangosCR[i] = 1;
  c.lstFiltros.Activar(FilaFiltro::Rangos);
  c.lstFiltros.Activar(FilaFiltro::CoeRentabilidad);
  Ejecutar();

  const PorcentajesResultado pj = CalcularPorcentajesResultado(jugados);
  const PorcentajesResultado pr = CalcularPorcentajesResultado(reales);
  std::int32_t porCB = 0, porRangos = 0, porCR = 0;
  for (std::int32_t i = 1; i <= c.apuestas.TotalApuestas; ++i) {
    const Apuesta a = c.apuestas.ApuestasSistema.ApuestaEn(i);
    // More than one hit means both 1-1 cells hit, the bets CB 1 rejects; the later branches only
    // see what earlier filters kept, as in the chain.
    if (Aciertos(a, {6, 6, 0, 0, 0, 0}) > 1) {
      ++porCB;
    } else if (rangos.Rangos[AcertantesEstimados(PorcentajesDeApuesta(a.data(), pj), 5, 300'000)] != 1) {
      ++porRangos;
    } else if (cr.RangosCR[RangoCR(CoeficienteRentabilidad(a.data(), pj, pr))] != 1) {
      ++porCR;
    }
  }
  // Guards against a vacuous pass: with these tables both ranges and CR must eliminate something.
  ASSERT_GT(porRangos, 0);
  ASSERT_GT(porCR, 0);
  EXPECT_EQ(c.filtros.EliminadasFiltro[1], porCB);
  EXPECT_EQ(c.filtros.EliminadasFiltro[7], porRangos);
  EXPECT_EQ(c.filtros.EliminadasFiltro[8], porCR);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, FormatoCuenta(c.apuestas.TotalApuestas - porCB - porRangos - porCR));
  EXPECT_EQ(progreso.textos.back(), "CR");
}

// The system is match 1 in {1, 2} by match 6 in {1, 5}: four rows, of which (1, 1, 1, 1, 1, 5) is
// not in the file and is marked, and the second a is dropped as a repeat.
TEST_F(Ejecucion, ImportadoConRepetidasDaRSinLasRepetidas) {
  const Apuesta a{1, 1, 1, 1, 1, 1}, b{2, 1, 1, 1, 1, 1}, d{2, 1, 1, 1, 1, 5};
  Importar({a, b, a, d});
  c.lstFiltros.Activar(FilaFiltro::Probabilidad);
  c.filtros.probabilidad.TipoLimiteActivado = 1;
  CadenaFiltros cadena = CadenaDeFiltros(c.filtros);
  std::int32_t visto = -1;
  std::int32_t sinMarcar = 0;
  // Limit type 1 makes the filter run; the stub counts unmarked rows to show R equals the rows
  // still kept, 3.
  cadena[9].evaluar = [&](const EntradaFiltro& e) {
    visto = e.restantes;
    for (auto m : e.apuestas.MarcasEliminacion) sinMarcar += m == 0 ? 1 : 0;
    return 0;
  };
  Ejecutar(cadena);
  EXPECT_EQ(visto, 3);
  EXPECT_EQ(sinMarcar, 3);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "3");
}

// Active reduction row with default settings: no reducer call, the final label equals the 4
// conditioned bets and the old tooltip is cleared.
TEST_F(Ejecucion, SinReduccionAlCienEnPorcentajeEsComoNoReducir) {
  Base({{1, 2}, {1, 2}, {1}, {1}, {1}, {1}});
  c.lstFiltros.Activar(FilaFiltro::Reduccion);
  c.contadores.tooltipApuestasReduccion = "Obtenida en el ciclo: 9";
  Ejecutar();
  EXPECT_EQ(reductor.llamadas, 0);
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "4");
  EXPECT_TRUE(c.contadores.tooltipApuestasReduccion.empty());
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, 4), Filas(c.apuestas.ApuestasSistema, 4));

  // A reduction type alone does not call the reducer while its row is off.
  c.reduccion.Tipo = 1;
  c.lstFiltros.Desactivar(FilaFiltro::Reduccion);
  Ejecutar();
  EXPECT_EQ(reductor.llamadas, 0);
}

TEST_F(Ejecucion, ReduccionRecibeDigitosLocalesYDevuelveResultados) {
  // 2 x 1 x 1 x 1 x 1 x 3 = 6 bets, passed to the reducer as local digits, the position of each
  // result in its match's ticked list: 2 and 5 are 1 and 2 in match 1, 3, 8 and 16 are 1, 2 and 3
  // in match 6.
  Base({{2, 5}, {1}, {1}, {1}, {1}, {3, 8, 16}});
  c.lstFiltros.Activar(FilaFiltro::Reduccion);
  c.reduccion.Tipo = 1;
  reductor.elegidas = {5, 2};
  reductor.filasDeMas = 3;
  reductor.tooltip = "Obtenida en el ciclo: 3";
  bool indicacionDurante = true;
  // Stays false only if, at the reducer call, the combination is busy with the progress indication
  // turned off.
  reductor.antes = [&](const PeticionReduccion&) { indicacionDurante = c.indicacionProgreso || !c.ocupada; };
  Ejecutar();
  ASSERT_EQ(reductor.llamadas, 1);
  EXPECT_EQ(reductor.M, 6);
  EXPECT_TRUE(reductor.sinFiltrar);
  EXPECT_EQ(reductor.ajustes.Tipo, 1);
  EXPECT_EQ(reductor.lblApuIniciales, "6");
  EXPECT_EQ(reductor.lblApuCondicionadas, "6");
  EXPECT_EQ(reductor.orden, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(reductor.condicionadas[0], (Apuesta{1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(reductor.condicionadas[5], (Apuesta{2, 1, 1, 1, 1, 3}));
  EXPECT_FALSE(indicacionDurante);

  EXPECT_EQ(c.contadores.lblApuestasReduccion, "2");
  EXPECT_EQ(c.contadores.tooltipApuestasReduccion, "Obtenida en el ciclo: 3");
  EXPECT_EQ(c.apuestas.TotalFinales, 2);
  EXPECT_EQ(c.apuestas.ApuestasFinales.Filas(), 2);
  // The fake returns rows 5 and 2 of the conditioned list, (2, 1, 1, 1, 1, 2) and (1, 1, 1, 1, 1,
  // 2), translated back to results 5/8 and 2/8, in the order chosen; whatever filasDeMas makes the
  // fake leave, the final table ends with two rows.
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, 2), (std::vector<Apuesta>{{5, 1, 1, 1, 1, 8}, {2, 1, 1, 1, 1, 8}}));
  EXPECT_EQ(Filas(c.apuestas.ApuestasCondicionadas, 6), Filas(c.apuestas.ApuestasSistema, 6));
  EXPECT_TRUE(c.apuestas.OrdenApuestas.empty());
  EXPECT_FALSE(c.cambiadaDesdeGeneracion);
  EsperarDesbloqueada();
}

// Two bets; with a filter row active the reducer is told the bets were filtered, and the fake's
// empty answer leaves zero finals.
TEST_F(Ejecucion, ReduccionSinResultadoDejaCero) {
  Base({{2, 5}, {1}, {1}, {1}, {1}, {1}});
  c.lstFiltros.Activar(FilaFiltro::Reduccion);
  c.reduccion.Porcentaje = 60;
  c.lstFiltros.Activar(FilaFiltro::CBResultados);  // active with no CB: runs, eliminates nothing
  Ejecutar();
  ASSERT_EQ(reductor.llamadas, 1);
  EXPECT_FALSE(reductor.sinFiltrar);
  EXPECT_EQ(c.filtros.EliminadasFiltro[1], 0);
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "2");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
  EXPECT_EQ(c.apuestas.TotalFinales, 0);
  EXPECT_EQ(Filas(c.apuestas.ApuestasCondicionadas, 2), Filas(c.apuestas.ApuestasSistema, 2));
  EXPECT_FALSE(c.cambiadaDesdeGeneracion);
}

// Three bets and an exact count of 4: the run refuses before calling the reducer, keeps the three
// conditioned bets and empties the system table.
TEST_F(Ejecucion, NumeroExactoMayorQueLasCondicionadas) {
  Base({{2, 5, 7}, {1}, {1}, {1}, {1}, {1}});
  c.lstFiltros.Activar(FilaFiltro::Reduccion);
  c.reduccion.ActivarNumeroApuestas = 1;
  c.reduccion.ApuestasExactas = 1;
  c.reduccion.NuApuestas = 4;
  Ejecutar();
  EXPECT_EQ(reductor.llamadas, 0);
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{
                             "ERROR: Ha elegido reducir con la opción 'Número Exacto de Apuestas' y dicho número supera "
                             "el sistema final condicionado, cambie el número de apuestas pedidas al reducir"});
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "3");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
  EXPECT_EQ(Filas(c.apuestas.ApuestasCondicionadas, 3),
            (std::vector<Apuesta>{{2, 1, 1, 1, 1, 1}, {5, 1, 1, 1, 1, 1}, {7, 1, 1, 1, 1, 1}}));
  EXPECT_TRUE(c.apuestas.ApuestasSistema.Vacia());
  EXPECT_TRUE(c.cambiadaDesdeGeneracion);
  EsperarDesbloqueada();

  // With 3 the count no longer exceeds the conditioned bets, and the reducer is called once.
  c.reduccion.NuApuestas = 3;
  ui.mensajes.clear();
  Ejecutar();
  EXPECT_EQ(reductor.llamadas, 1);
  EXPECT_TRUE(ui.mensajes.empty());
}

// CB 3 has a single cell, so it can hit at most once and, accepting 0 and 1, removes nothing
// before slot 3 throws.
TEST_F(Ejecucion, UnFalloDejaContadoresACeroYLosAjustesIntactos) {
  Base({{2, 5}, {1}, {1}, {1}, {1}, {1}});
  CB(3, {"0-1", "---", "---", "---", "---", "---"}, {0, 1});
  c.lstFiltros.Activar(FilaFiltro::CBGoles);
  c.reduccion.Tipo = 2;
  // Copies of the settings and the list, compared after the failure to show a failing run leaves
  // them as they were.
  const AjustesFiltros filtros = c.filtros;
  const ListaFiltros lista = c.lstFiltros;
  CadenaFiltros cadena = CadenaDeFiltros(c.filtros);
  cadena[3].evaluar = [](const EntradaFiltro&) -> std::int32_t { throw std::bad_alloc(); };
  Ejecutar(cadena);
  // A std::bad_alloc from a filter is reported as insufficient memory; counters drop to "0" while
  // the initial count stays "2".
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{"ERROR: Memoria insuficiente"});
  EXPECT_EQ(c.contadores.lblApuCondicionadas, "0");
  EXPECT_EQ(c.contadores.lblApuestasReduccion, "0");
  EXPECT_EQ(c.contadores.lblApuIniciales, "2");
  EXPECT_EQ(c.filtros.cbResultados.CB(3).pronostico[1], filtros.cbResultados.CB(3).pronostico[1]);
  EXPECT_EQ(c.filtros.cbResultados.CB(3).aciertos, filtros.cbResultados.CB(3).aciertos);
  EXPECT_EQ(c.reduccion.Tipo, 2);
  for (int i = 0; i < kFilasListaFiltros; ++i) EXPECT_EQ(c.lstFiltros.Texto(FilaDeIndice(i)), lista.Texto(FilaDeIndice(i)));
  EXPECT_TRUE(c.base.ResultadoSeleccionado(1, 5));
  EXPECT_TRUE(c.cambiadaDesdeGeneracion);
  EsperarDesbloqueada();
}

TEST_F(Ejecucion, UnFalloEnLaReduccionNoDejaDigitosLocales) {
  Base({{2, 5}, {1}, {1}, {1}, {1}, {1}});
  c.lstFiltros.Activar(FilaFiltro::Reduccion);
  c.reduccion.Tipo = 1;
  // Resizes the final table before throwing, so the run must clear what the reducer left; the
  // message is the exception text after "ERROR: ".
  reductor.antes = [](const PeticionReduccion& p) {
    p.apuestas.ApuestasFinales.Redimensionar(1);
    throw std::runtime_error("sin sitio para la cobertura");
  };
  Ejecutar();
  EXPECT_EQ(ui.Textos(), std::vector<std::string>{"ERROR: sin sitio para la cobertura"});
  EXPECT_TRUE(c.apuestas.ApuestasCondicionadas.Vacia());
  EXPECT_TRUE(c.apuestas.ApuestasFinales.Vacia());
  EXPECT_EQ(c.apuestas.TotalFinales, 0);
  EsperarDesbloqueada();
}

// Every block-style filter active at once: each counter holds what the filter's blocks,
// evaluated one by one in chain order over what the filters before it left, eliminate.
TEST_F(Ejecucion, CincoFiltrosDeBloquesCuentanComoBloqueABloque) {
  // Seven results in all six matches: 7^6 = 117649 bets.
  const std::vector<int> siete = {1, 2, 5, 6, 11, 15, 16};
  Base({siete, siete, siete, siete, siete, siete});
  for (int n = 1; n <= kBloquesFiltro; ++n) {
    auto& cb = c.filtros.cbResultados.CB(n);
    cb.pronostico[n % 6 + 1] = std::string(NombreResultado(siete[n % 7]));
    cb.pronostico[(n + 2) % 6 + 1] = std::string(NombreResultado(siete[(n + 3) % 7]));
    cb.aciertos[0] = cb.aciertos[1] = 1;
    // Bets hitting both cells are rejected only by blocks whose n is a multiple of 9.
    cb.aciertos[2] = n % 9 == 0 ? 0 : 1;
    auto& grupo = c.filtros.gruposGenerales.Grupo(n);
    // Bit m - 1 of n switches match m on, e.g. n = 5 uses matches 1 and 3.
    for (int m = 1; m <= kPartidos; ++m) grupo.partidosActivos[m] = (n >> (m - 1)) & 1;
    // A block rejects the draw count n % 5 + 2 only when n is a multiple of 4.
    for (int k = 0; k <= 6; ++k) grupo.empates[k] = k != n % 5 + 2 || n % 4 != 0 ? 1 : 0;
    auto& cbg = c.filtros.cbGoles.CB(n);
    // Four consecutive teams from n % 12 + 1, wrapping 12 to 1; e.g. n = 11 writes teams 12, 1, 2
    // and 3, each sign text followed by two spaces.
    for (int t = n % 12 + 1, i = 0; i < 4; ++i, t = t % 12 + 1) cbg.pronostico[t] = std::string(1, TextoSigno((n + i) % 4)) + "  ";
    for (int h = 0; h <= 3; ++h) cbg.aciertos[h] = 1;
    auto& suma = c.filtros.sumaGoles.Grupo(n);
    suma.partidosActivos[n % 12 + 1] = suma.partidosActivos[(n * 5) % 12 + 1] = 1;
    for (int t = 0; t <= 36; ++t) suma.sumagoles[t] = t != 4 || n % 3 != 1 ? 1 : 0;
  }
  c.filtros.figurasResultados.FigurasResultados.fill(1);
  // Every figure is accepted except entry 11.
  c.filtros.figurasResultados.FigurasResultados[11] = 0;
  for (FilaFiltro f : {FilaFiltro::CBResultados, FilaFiltro::GruposGenerales, FilaFiltro::CBGoles, FilaFiltro::SumaGoles,
                       FilaFiltro::Figuras}) {
    c.lstFiltros.Activar(f);
  }
  Ejecutar();
  ASSERT_EQ(c.apuestas.TotalApuestas, 117'649);

  // A fresh store with a raw copy of the system's rows and no marks, kBytesApuesta bytes per row.
  AlmacenApuestas a;
  a.TotalApuestas = c.apuestas.TotalApuestas;
  a.ApuestasSistema.Redimensionar(a.TotalApuestas);
  std::copy_n(c.apuestas.ApuestasSistema.Datos(), a.TotalApuestas * kBytesApuesta, a.ApuestasSistema.Datos());
  a.MarcasEliminacion.assign(static_cast<std::size_t>(a.TotalApuestas), 0);  // no lists: walked row by row
  ProgresoNulo nulo;
  ContadoresEliminadas esperadas{};
  // The reference evaluates every block of each filter in chain order on the same store, so each
  // block only counts rows still unmarked; slots 5, 7, 8 and 9 stay 0, matching the inactive rows.
  for (int n = 1; n <= kBloquesFiltro; ++n) esperadas[1] += EvaluarCBResultados(c.filtros.cbResultados, n, a, nulo);
  for (int n = 1; n <= kBloquesFiltro; ++n) esperadas[2] += EvaluarGruposGenerales(c.filtros.gruposGenerales, n, a, nulo);
  for (int n = 1; n <= kBloquesFiltro; ++n) esperadas[3] += EvaluarCBGoles(c.filtros.cbGoles, n, a, nulo);
  for (int n = 1; n <= kBloquesFiltro; ++n) esperadas[4] += EvaluarSumaGoles(c.filtros.sumaGoles, n, a, nulo);
  esperadas[6] = EvaluarFiguras(c.filtros.figurasResultados, a, nulo);
  for (int k : {1, 2, 3, 4, 6}) EXPECT_GT(esperadas[k], 0) << "ranura " << k;
  EXPECT_EQ(c.filtros.EliminadasFiltro, esperadas);

  std::vector<Apuesta> quedan;
  for (std::int32_t i = 1; i <= a.TotalApuestas; ++i) {
    if (a.MarcasEliminacion[i - 1] == 0) quedan.push_back(a.ApuestasSistema.ApuestaEn(i));
  }
  ASSERT_FALSE(quedan.empty());
  // The final table must hold exactly the unmarked rows in system order.
  EXPECT_EQ(Filas(c.apuestas.ApuestasFinales, c.apuestas.TotalFinales), quedan);
}

}  // namespace
}  // namespace tanteo
