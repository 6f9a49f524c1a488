/*
 * Tests building a system from a template. A bets file is opened as the template, and its shape,
 * the count of distinct results per match, is shown. The user selects results per match, and
 * saving maps each template match onto a screen match with the same count, writing a TTO file.
 * Random selection reproduces the template's shape; a shape mismatch or a missing template is
 * refused.
 */
#include "utilities/sistemas_propios.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fakes/carpeta_temporal.h"
#include "fakes/interaccion_guionizada.h"
#include "fakes/plataforma_falsa.h"
#include "fakes/progreso_registrado.h"
#include "utilities/ayudas_utilidades.h"

namespace tanteo {
namespace {

struct Banco {
  void Plantilla(const std::vector<std::string>& lineas, const std::string& nombre = "plantilla.txt") {
    ui.ElegirFichero(pruebas::FicheroTexto(dir / nombre, lineas).string());
    // ASSERT_TRUE inside a void helper only leaves the helper; the calling test carries on.
    ASSERT_TRUE(logica.Abrir(ui, progreso));
  }
  // Selects the results of each match, by code.
  void Elegir(const std::array<std::vector<std::string>, kPartidos>& codigos) {
    // Clears every selection first, so earlier choices do not leak in.
    logica.Todos(false);
    for (int m = 1; m <= kPartidos; ++m) {
      // Alternar toggles, so a code listed twice in one match would end up deselected.
      for (const auto& c : codigos[m - 1]) logica.Alternar(m, ResultadoDeCodigo(c));
    }
  }
  std::vector<std::string> Guardar() {
    ui.ElegirFichero((dir / "creado.dat").string());
    if (!logica.CalculoDefinitivo("Sin guardar.xml", ui, progreso)) return {"<nada escrito>"};
    return pruebas::ApuestasTTO(dir / "creado.TTO");
  }

  pruebas::CarpetaTemporal dir;
  pruebas::InteraccionGuionizada ui;
  pruebas::ProgresoRegistrado progreso;
  FrmSistemasPropiosLogica logica;
};

// Template 2-1-1-1-1-1 (match 1 uses 00 and 11) onto counts 1, 1, 2, 1, 1, 1: template
// match 1 goes to screen match 3 (00 -> 1-0, 11 -> 2-2), matches 2..6 to 1, 2, 4, 5, 6.
TEST(SistemasPropios, TrasplanteSobreOtroOrdenDePartidos) {
  Banco b;
  b.Plantilla({"000000000000", "110000000000", "000000000000"}, "plantilla.tto");  // read as text anyway
  EXPECT_EQ(b.logica.lblApuCargadas(), 3);
  EXPECT_EQ(b.logica.txtTipoSistemaImportado(), "2-1-1-1-1-1");
  EXPECT_EQ(b.logica.lblTipoSistemaImportadoORDENADO(), "(2-1-1-1-1-1)");
  // Selection counts are 1, 1, 2, 1, 1, 1, the template's shape in another match order.
  b.Elegir({{{"10"}, {"01"}, {"22", "10"}, {"MM"}, {"00"}, {"21"}}});
  EXPECT_EQ(b.logica.lblApuestasPartido(3), 2);
  EXPECT_EQ(b.Guardar(), (std::vector<std::string>{"100110MM0021", "100122MM0021", "100110MM0021"}));
  // The header records the shape of the screen selection and the bet count.
  EXPECT_EQ(pruebas::RegistrosCabecera(b.dir / "creado.TTO"), (std::vector<std::string>{"1-1-2-1-1-1", "3"}));
  EXPECT_EQ(b.ui.dialogos.back().titulo, "Guardar Combinación");
  EXPECT_EQ(b.ui.dialogos.back().nombreInicial, "Sin guardar.TTO");
  EXPECT_TRUE(b.ui.mensajes.empty());
}

TEST(SistemasPropios, FormaQueNoCoincideYPlantillaVacia) {
  Banco b;
  pruebas::PlataformaFalsa reloj(b.dir / "programa");
  GeneradorAleatorio azar;
  // With no template loaded, AlAzar and the following save each report kErrorCeroImportadas.
  b.logica.AlAzar(azar, reloj, b.ui);
  EXPECT_FALSE(b.logica.CalculoDefinitivo("x", b.ui, b.progreso));
  b.Plantilla({"000000000000", "110000000000"});
  // Match 1 now has two results, giving the shape 2-1-1-1-1-2 instead of the template's.
  b.Elegir({{{"10", "11"}, {"01"}, {"22", "10"}, {"MM"}, {"00"}, {"21"}}});  // one count too many
  EXPECT_FALSE(b.logica.CalculoDefinitivo("x", b.ui, b.progreso));
  EXPECT_EQ(b.ui.Textos(), (std::vector<std::string>{std::string(kErrorCeroImportadas), std::string(kErrorCeroImportadas),
                                                     std::string(kErrorSistemaDistinto)}));
  EXPECT_EQ(b.ui.dialogos.size(), 1u);  // the open dialog only
}

TEST(SistemasPropios, AlAzarDaLaFormaDeLaPlantilla) {
  Banco b;
  // Distinct results per match: 00, 11 and 22 in match 1 (3); 00 and 01 (2); 00, 22 and M0 (3); 00
  // (1); 00 (1); 00, 01 and M2 (3).
  b.Plantilla({"000000000000", "110122000000", "2200M0000001", "0000000000M2"});
  EXPECT_EQ(b.logica.txtTipoSistemaImportado(), "3-2-3-1-1-3");
  EXPECT_EQ(b.logica.lblTipoSistemaImportadoORDENADO(), "(3-3-3-2-1-1)");
  pruebas::PlataformaFalsa reloj(b.dir / "programa");
  GeneradorAleatorio azar;
  for (int vez = 0; vez < 5; ++vez) {
    b.logica.AlAzar(azar, reloj, b.ui);
    std::vector<int> cuentas;
    for (int m = 1; m <= kPartidos; ++m) cuentas.push_back(b.logica.lblApuestasPartido(m));
    std::sort(cuentas.begin(), cuentas.end());
    // The random pick keeps the template's counts, though it may place them on other matches.
    EXPECT_EQ(cuentas, (std::vector<int>{1, 1, 2, 3, 3, 3}));
    // Each save writes as many bets as the template holds.
    EXPECT_EQ(b.Guardar().size(), 4u);
  }
  EXPECT_TRUE(b.ui.mensajes.empty());
}

}  // namespace
}  // namespace tanteo
