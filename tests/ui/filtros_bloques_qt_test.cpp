// The screens of general groups, CB by goals, sum of goals and figures: opened from their
// rows of the main window's list, their activation rules and their close.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "ayudas_pantallas.h"
#include "ui/frm_filtro_figuras_qt.h"
#include "ui/frm_filtro_grupos_qt.h"
#include "ui/frm_filtro_sumagoles_qt.h"

namespace tanteo {

using pruebas::AlAbrirse;
using pruebas::Hijo;

namespace {

// Builds names "Equipo1" onward, slot t holding "Equipo" followed by t+1, so every screen that
// shows teams gets the same known names.
std::array<std::string, kEquipos> Equipos() {
  std::array<std::string, kEquipos> e;
  for (int t = 0; t < kEquipos; ++t) e[t] = "Equipo" + std::to_string(t + 1);
  return e;
}

// Left-clicks the child with the given object name. A dialog opened by that click runs its
// AlAbrirse handler before the click returns.
void Pulsar(QWidget* pantalla, const QString& nombre) { QTest::mouseClick(Hijo(pantalla, nombre), Qt::LeftButton); }

// Answers the hits dialog: records its title and which labels are usable and visible,
// clicks the given labels and leaves.
struct RespuestaAciertos {
  // Title read from lblTitulo, plus one usable and one visible entry per label from 0 to
  // kEtiquetasAciertos−1. Entries are appended, so a second Al on the same object would double the
  // vectors.
  QString titulo;
  std::vector<bool> usables, visibles;
  // The handler keeps its own copy of etiquetas and a pointer to this object, so the object must
  // outlive the click that opens the dialog. Every use here is a local followed by that click.
  void Al(std::vector<int> etiquetas) {
    AlAbrirse([this, etiquetas](QWidget* d) {
      titulo = Hijo<QLabel>(d, QStringLiteral("lblTitulo"))->text();
      // Label states are read before any click, so they show what the dialog offered on opening.
      for (int k = 0; k < kEtiquetasAciertos; ++k) {
        QWidget* e = Hijo(d, QStringLiteral("lblAciertos_%1").arg(k));
        usables.push_back(e->isEnabled());
        visibles.push_back(!e->isHidden());
      }
      for (int k : etiquetas) Pulsar(d, QStringLiteral("lblAciertos_%1").arg(k));
      // VOLVER closes the dialog and hands control back to the click that opened it.
      Pulsar(d, QStringLiteral("cmdVolver"));
    });
  }
};

}  // namespace

class PruebaFiltrosBloques : public QObject {
  Q_OBJECT

 private slots:
  // Each screen opens from its row, takes an edit and rewrites the row on closing.
  void seAbrenDesdeSusFilas() {
    // fila is the row in the main window's list, pantalla and titulo the expected object name and
    // caption, and filaAntes and filaDespues the row text before and after. editar makes one
    // change on the opened screen.
    struct Caso {
      int fila;
      QString pantalla, titulo, filaAntes, filaDespues;
      std::function<void(QWidget*)> editar;
    };
    const std::vector<Caso> casos = {
        {1, "frmFiltroGRUPOS", "FILTRO Grupos Generales", "No   Grupos Generales  0 de 100", "Sí   Grupos Generales  1 de 100",
         [](QWidget* p) {
           // Ticks match 4 in the second column, then opens group 2's count through
           // cmdModificarE_1 and picks label 1. The row then changes from 0 to 1.
           Pulsar(p, QStringLiteral("chkGRU_C2_4"));
           RespuestaAciertos r;
           r.Al({1});
           Pulsar(p, QStringLiteral("cmdModificarE_1"));
           QCOMPARE(r.titulo, QStringLiteral("NUMERO EMPATES EN GRUPO 2"));
         }},
        {2, "frmFiltroCBGOLES", "FILTRO Columnas Base por GOLES", "No   CB Goles          0 de 100",
         "Sí   CB Goles          1 de 100",
         [](QWidget* p) {
           Hijo<QComboBox>(p, QStringLiteral("cboCB_C1_12"))->setCurrentText(QStringLiteral("M"));
           RespuestaAciertos r;
           r.Al({0});
           Pulsar(p, QStringLiteral("cmdModificar_0"));
           QCOMPARE(r.titulo, QStringLiteral("ACIERTOS EN CB1"));
         }},
        {3, "frmFiltroSUMAGOLES", "FILTRO Suma de GOLES", "No   Sumas Goles       0 de 100", "Sí   Sumas Goles       1 de 100",
         [](QWidget* p) {
           Pulsar(p, QStringLiteral("chkGRU_C1_12"));
           RespuestaAciertos r;
           r.Al({3});
           Pulsar(p, QStringLiteral("cmdModificar_0"));
           QCOMPARE(r.titulo, QStringLiteral("NUMERO GOLES EN GRUPO 1"));
         }},
        {5, "frmFiltroFIGURASRESULTADOS", "FILTRO Figuras de RESULTADOS", "No   Figuras           -       ",
         "Sí   Figuras           -       ", [](QWidget* p) { Pulsar(p, QStringLiteral("chkFigura_11")); }},
    };
    for (const Caso& caso : casos) {
      // A fresh window for each case keeps one case's edits out of the next.
      pruebas::VentanaConFiltros v;
      QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
      QCOMPARE(v.Fila(caso.fila), caso.filaAntes);
      bool cerrada = false;
      // The handler runs while DobleClic is still on the stack, so capturing caso and cerrada by
      // reference stays valid.
      AlAbrirse([&](QWidget* p) {
        QCOMPARE(p->objectName(), caso.pantalla);
        QCOMPARE(p->windowTitle(), caso.titulo);
        // The frame has no close button, leaving imgVolver as the screen's way out.
        QVERIFY(!(p->windowFlags() & Qt::WindowCloseButtonHint));
        caso.editar(p);
        Pulsar(p, QStringLiteral("imgVolver"));
        // Visibility is read right after imgVolver, so a refused close leaves cerrada false.
        cerrada = !p->isVisible();
      });
      v.DobleClic(caso.fila);
      QVERIFY(cerrada);
      QCOMPARE(v.Fila(caso.fila), caso.filaDespues);
      // An empty message list shows that the edit passed the screen's closing checks.
      QVERIFY(v.ui.mensajes.empty());
    }
  }

  void gruposSoloActivanLasEdiciones() {
    AjustesFiltros filtros;
    ListaFiltros lista;
    pruebas::InteraccionGuionizada ui;
    // Group 1 gets match 6 and one count, shown as "1" in txtAciertosDERROTAS_G1. Group 5 gets
    // match 2 only.
    filtros.gruposGenerales.Grupo(5).partidosActivos[2] = 1;  // without counts
    filtros.gruposGenerales.Grupo(1).partidosActivos[6] = 1;
    filtros.gruposGenerales.Grupo(1).derrotaslocales[1] = 1;
    FrmFiltroGRUPOSQt p(filtros, lista, Equipos(), ui);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    QCOMPARE(Hijo<QPushButton>(&p, QStringLiteral("cmdModificarV_0"))->text(), QStringLiteral("M"));
    QCOMPARE(Hijo(&p, QStringLiteral("cmdModificarD_3"))->toolTip(), QStringLiteral("Modifica el número"));
    QCOMPARE(Hijo(&p, QStringLiteral("cmdTituloGRUPO_2"))->toolTip(), QStringLiteral("Inicializa este Grupo (sólo los partidos)"));
    QCOMPARE(Hijo<QLineEdit>(&p, QStringLiteral("txtAciertosDERROTAS_G1"))->text(), QStringLiteral("1"));
    QVERIFY(Hijo<QCheckBox>(&p, QStringLiteral("chkGRU_C1_6"))->isChecked());
    Pulsar(&p, QStringLiteral("cmdMASBloque"));
    // After MAS the first column shows group 5, whose match 2 is ticked.
    QVERIFY(Hijo<QCheckBox>(&p, QStringLiteral("chkGRU_C1_2"))->isChecked());
    Pulsar(&p, QStringLiteral("cmdMENOSBloque"));
    Pulsar(&p, QStringLiteral("cmdTituloGRUPO_1"));  // nothing ticked to clear
    QVERIFY(!lista.Activa(FilaFiltro::GruposGenerales));
    // The title button clears group 1's matches, which counts as an edit: the row turns active and
    // match 6 is unticked.
    Pulsar(&p, QStringLiteral("cmdTituloGRUPO_0"));
    QVERIFY(lista.Activa(FilaFiltro::GruposGenerales));
    QVERIFY(Hijo(&p, QStringLiteral("imgActivar"))->property("activa").toBool());
    QVERIFY(!Hijo<QCheckBox>(&p, QStringLiteral("chkGRU_C1_6"))->isChecked());

    // Group 1 now has counts and no match, group 5 matches and no counts: the first stops.
    Pulsar(&p, QStringLiteral("imgVolver"));
    QVERIFY(p.isVisible());
    // A close requested from code is refused like imgVolver: close() returns false.
    QVERIFY(!p.close());
    QCOMPARE(ui.Textos(), std::vector<std::string>{"ERROR en GRUPO1 : No ha marcado ningún partido y hay aciertos seleccionados"});
  }

  void sumaDeGolesMuestraLos37Totales() {
    AjustesFiltros filtros;
    ListaFiltros lista;
    pruebas::InteraccionGuionizada ui;
    FrmFiltroSUMAGOLESQt p(filtros, lista, Equipos(), ui);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Ticks five teams in group 2's column before opening its count.
    for (int t : {1, 2, 5, 6, 9}) Pulsar(&p, QStringLiteral("chkGRU_C2_%1").arg(t));
    RespuestaAciertos r;
    r.Al({15, 16});
    Pulsar(&p, QStringLiteral("cmdModificar_1"));
    QCOMPARE(r.titulo, QStringLiteral("NUMERO GOLES EN GRUPO 2"));
    // All 37 labels are shown, but only 16 of them can be clicked for these five ticked matches.
    QCOMPARE(std::count(r.visibles.begin(), r.visibles.end(), true), 37);
    QCOMPARE(std::count(r.usables.begin(), r.usables.end(), true), 16);
    QCOMPARE(Hijo<QLineEdit>(&p, QStringLiteral("txtAciertos_G2"))->text(), QStringLiteral("15"));
    Pulsar(&p, QStringLiteral("imgVolver"));
    // Group 2 has both ticked matches and a count, so the close is accepted.
    QVERIFY(!p.isVisible());
  }

  void figurasActivanAlCargarYGuardanAlCerrarPorElMarco() {
    AjustesFiltros filtros;
    ListaFiltros lista;
    filtros.figurasResultados.FigurasResultados[2] = filtros.figurasResultados.FigurasResultados[6] = 1;
    FrmFiltroFIGURASRESULTADOSQt p(filtros, lista);
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // Stored figures 2 and 6 activate the row as soon as the screen loads, before any click.
    QVERIFY(lista.Activa(FilaFiltro::Figuras));
    QVERIFY(Hijo(&p, QStringLiteral("imgActivar"))->property("activa").toBool());
    QCOMPARE(Hijo<QLabel>(&p, QStringLiteral("lblTipoFigura_0"))->text(), QStringLiteral("1-1-1-1-1-1"));
    QCOMPARE(Hijo<QLabel>(&p, QStringLiteral("lblTipoFigura_10"))->text(), QStringLiteral("2-1-1-1-1"));
    QVERIFY(Hijo<QCheckBox>(&p, QStringLiteral("chkFigura_6"))->isChecked());
    Pulsar(&p, QStringLiteral("imgActivar"));
    Pulsar(&p, QStringLiteral("chkFigura_6"));
    QVERIFY(lista.Activa(FilaFiltro::Figuras));
    // Unticking figure 6 does not write the setting while the screen is open.
    QCOMPARE(filtros.figurasResultados.FigurasResultados[6], std::uint8_t{1});
    // The frame close is accepted and saves the ticks: figure 6 becomes 0 and figure 2 keeps 1.
    QVERIFY(p.close());
    QCOMPARE(filtros.figurasResultados.FigurasResultados[6], std::uint8_t{0});
    QCOMPARE(filtros.figurasResultados.FigurasResultados[2], std::uint8_t{1});
  }
};

}  // namespace tanteo

QTEST_MAIN(tanteo::PruebaFiltrosBloques)
#include "filtros_bloques_qt_test.moc"
