/*
 * Builds the group-results filter screen. A grid holds a header row with the group title, a
 * select-column button per result and a rank button for all matches, then one row per match with
 * its number, all and none buttons, kResultados clickable result labels and a per-match rank
 * button. Below it sit a hits box with MODIFICAR, and to the right a BloquePorcentajesQt. Each
 * click goes to logica_ and is followed by Refrescar, which repaints label states, percentages,
 * hits and page buttons from logica_. Picking by probability queries fuente_ with the current
 * matchday and season texts.
 */
#include "ui/frm_filtro_gruposresultados_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bloque_porcentajes_qt.h"
#include "ui/boton_imagen.h"
#include "ui/colores_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/texto_qt.h"

namespace tanteo {
namespace {

// Width of each result label; its height is 24.
constexpr int kLadoResultado = 34;
// Grid columns: match number, all, none, the sixteen results, pick by rank.
constexpr int kColumnaResultados = 3;
// With sixteen results, the rank buttons sit in grid column 3 + 16 = 19.
constexpr int kColumnaRango = kColumnaResultados + kResultados;

// For example, Indexado("lblNumero", 2) gives "lblNumero_2".
QString Indexado(const QString& nombre, int indice) { return nombre + QStringLiteral("_") + QString::number(indice); }

}  // namespace

FrmFiltroGRUPOSRESULTADOSQt::FrmFiltroGRUPOSRESULTADOSQt(AjustesFiltros& filtros, ListaFiltros& lista,
                                                         const std::array<std::string, kEquipos>& equipos,
                                                         const ListaDesplegable& jornada,
                                                         const ListaDesplegable& temporada, Interaccion& interaccion,
                                                         FuentePorcentajesServicio& fuente, QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmFiltroGRUPOSRESULTADOS"), Q(FrmFiltroGRUPOSRESULTADOS::kTitulo),
                       parent),
      logica_(filtros, lista),
      jornada_(jornada),
      temporada_(temporada),
      interaccion_(interaccion),
      fuente_(fuente) {
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(3);
  rejilla->setVerticalSpacing(4);

  // Empty until Refrescar sets it from logica_.cmdTituloGRUPO.
  cmdTituloGRUPO_ = BotonCabecera(QStringLiteral("cmdTituloGRUPO"), QString(), this);
  cmdTituloGRUPO_->setToolTip(QStringLiteral("Inicializa este Grupo (sólo los resultados de los partidos)"));
  cmdTituloGRUPO_->setFocusPolicy(Qt::NoFocus);
  connect(cmdTituloGRUPO_, &QPushButton::clicked, this, [this] {
    logica_.PulsarTituloGRUPO();
    Refrescar();
  });
  // The title spans columns 0 to 2, above the match numbers and the all/none buttons.
  rejilla->addWidget(cmdTituloGRUPO_, 0, 0, 1, kColumnaResultados);

  for (int k = 0; k < kResultados; ++k) {
    auto* columna = new tanteo::BotonImagen(Indexado(QStringLiteral("imgALLColumna"), k), QStringLiteral("seleccionar_todo"),
                                    QStringLiteral("Selecciona todos los resultados de la columna"), 18, this,
                                    Indexado(QStringLiteral("ShapeBordeColumna"), k));
    // The column index k is 0-based and selects that result in every match.
    connect(columna, &EtiquetaPulsable::pulsada, this, [this, k] {
      logica_.PulsarColumna(k);
      Refrescar();
    });
    rejilla->addWidget(columna, 0, kColumnaResultados + k, Qt::AlignCenter);
  }
  auto* todos = new tanteo::BotonImagen(QStringLiteral("imgPorcentajesTODOS"), QStringLiteral("analisis"),
                                QStringLiteral("Selecciona por probabilidad los resultados de todos los partidos"), 22,
                                this, QStringLiteral("ShapeBordePorcentajesTODOS"));
  // Rank 0 stands for all matches; the per-match buttons pass their 1-based m.
  connect(todos, &EtiquetaPulsable::pulsada, this, [this] { ElegirPorRango(0); });
  rejilla->addWidget(todos, 0, kColumnaRango, Qt::AlignCenter);

  for (int m = 1; m <= kPartidos; ++m) {
    const int n = m - 1;
    rejilla->addWidget(NumeroPartido(Indexado(QStringLiteral("lblNumero"), n), m, this), m, 0);
    auto* all = new tanteo::BotonImagen(Indexado(QStringLiteral("imgALLPartido"), n), QStringLiteral("seleccionar_todo"),
                                QStringLiteral("Selecciona todos los resultados del partido"), 20, this,
                                Indexado(QStringLiteral("ShapeBordeALL"), n));
    // The all and none buttons pass the 0-based n, while the result labels and rank buttons pass
    // the 1-based m.
    connect(all, &EtiquetaPulsable::pulsada, this, [this, n] {
      logica_.PulsarTodosPartido(n);
      Refrescar();
    });
    auto* ini = new tanteo::BotonImagen(Indexado(QStringLiteral("imgINIPartido"), n), QStringLiteral("inicializar"),
                                QStringLiteral("Inicializa todos los resultados del partido"), 20, this,
                                Indexado(QStringLiteral("ShapeBordeINI"), n));
    connect(ini, &EtiquetaPulsable::pulsada, this, [this, n] {
      logica_.PulsarNingunoPartido(n);
      Refrescar();
    });
    rejilla->addWidget(all, m, 1);
    rejilla->addWidget(ini, m, 2);
    for (int r = 1; r <= kResultados; ++r) {
      auto* lbl = new EtiquetaPulsable(Q(LeyendaResultado(r)), this);
      // Names the label by match and 0-based result: match 1, result 1 is "lblPartido1_0".
      lbl->setObjectName(Indexado(QStringLiteral("lblPartido") + QString::number(m), r - 1));
      lbl->setAlignment(Qt::AlignCenter);
      lbl->setFixedSize(kLadoResultado, 24);
      lbl->setCursor(Qt::PointingHandCursor);
      // The logic takes the 1-based match and result, and the label is stored at [m-1][r-1] for
      // Refrescar.
      connect(lbl, &EtiquetaPulsable::pulsada, this, [this, m, r] {
        logica_.PulsarResultado(m, r);
        Refrescar();
      });
      lblPartido_[n][r - 1] = lbl;
      rejilla->addWidget(lbl, m, kColumnaResultados + r - 1);
    }
    auto* rango = new tanteo::BotonImagen(Indexado(QStringLiteral("imgPorcentajes"), n), QStringLiteral("analisis"),
                                  QStringLiteral("Selecciona por probabilidad los resultados del partido"), 20, this,
                                  Indexado(QStringLiteral("ShapeBordePorcentajes"), n));
    connect(rango, &EtiquetaPulsable::pulsada, this, [this, m] { ElegirPorRango(m); });
    rejilla->addWidget(rango, m, kColumnaRango, Qt::AlignCenter);
  }

  auto* aciertos = new QHBoxLayout;
  aciertos->setSpacing(6);
  auto* titulo = new QLabel(Q(FrmFiltroGRUPOSRESULTADOS::kTituloAciertos), this);
  titulo->setProperty("titulo", true);
  txtAciertos_ = new QLineEdit(this);
  txtAciertos_->setObjectName(QStringLiteral("txtAciertos"));
  txtAciertos_->setReadOnly(true);
  txtAciertos_->setFocusPolicy(Qt::NoFocus);
  txtAciertos_->setProperty("lectura", true);
  txtAciertos_->setFixedWidth(120);
  // The logic gets dialogo_ to ask for the new hits value.
  auto* cmdModificar = new QPushButton(QStringLiteral("MODIFICAR"), this);
  cmdModificar->setObjectName(QStringLiteral("cmdModificar"));
  cmdModificar->setToolTip(QStringLiteral("Modifica los aciertos"));
  cmdModificar->setAutoDefault(false);
  connect(cmdModificar, &QPushButton::clicked, this, [this] {
    logica_.PulsarModificar(dialogo_);
    Refrescar();
  });
  aciertos->addStretch();
  aciertos->addWidget(titulo);
  aciertos->addWidget(txtAciertos_);
  aciertos->addWidget(cmdModificar);
  aciertos->addStretch();

  auto* izquierda = new QVBoxLayout;
  izquierda->addLayout(rejilla);
  izquierda->addSpacing(10);
  izquierda->addLayout(aciertos);
  izquierda->addStretch();

  porcentajes_ = new BloquePorcentajesQt(BloquePorcentajesQt::Equipos::Cajas, equipos, {}, false, QString(), this);
  // Edits typed in the percentage block go straight to the logic with the 1-based team and sign,
  // without a Refrescar.
  connect(porcentajes_, &BloquePorcentajesQt::porcentajeEditado, this,
          [this](int equipo, int signo, const QString& texto) { logica_.EscribirPorcentaje(equipo, signo, texto.toStdString()); });

  auto* cuerpo = new QHBoxLayout;
  cuerpo->setContentsMargins(10, 8, 10, 4);
  cuerpo->setSpacing(16);
  cuerpo->addLayout(izquierda);
  cuerpo->addWidget(porcentajes_, 0, Qt::AlignTop);

  // The page buttons come from the logic and take the place of the extra widget next to the body.
  Montar(cuerpo, CrearBotonesPagina(logica_));
  Refrescar();
  MostrarBotonesPagina(logica_, true);
}

void FrmFiltroGRUPOSRESULTADOSQt::ElegirPorRango(int partido) {
  // The matchday and season texts are read at click time, so the current selection is used.
  // dialogo_ lets the logic ask for the range.
  logica_.PulsarPorcentajes(partido, dialogo_, fuente_, jornada_.Texto(), temporada_.Texto());
  Refrescar();
}

void FrmFiltroGRUPOSRESULTADOSQt::Refrescar() {
  cmdTituloGRUPO_->setText(Q(logica_.cmdTituloGRUPO()));
  for (int m = 1; m <= kPartidos; ++m) {
    for (int r = 1; r <= kResultados; ++r) {
      EtiquetaPulsable* lbl = lblPartido_[m - 1][r - 1];
      const bool seleccionada = logica_.Seleccionada(m, r);
      // The background is the label's state; the style is set only when it changes.
      if (lbl->property("seleccionada").isValid() && lbl->property("seleccionada").toBool() == seleccionada) continue;
      lbl->setProperty("seleccionada", seleccionada);
      lbl->setStyleSheet(EstiloConmutador(seleccionada));
    }
  }
  // The percentage block is redrawn from logica_.Porcentajes on every refresh.
  porcentajes_->Mostrar(logica_.Porcentajes());
  txtAciertos_->setText(Q(logica_.txtAciertos()));
  MostrarBotonesPagina(logica_);
  MostrarActivacion();
}

void FrmFiltroGRUPOSRESULTADOSQt::PulsarVolver() {
  // The logic decides whether to close. The refresh shows its changes even when it refuses.
  const bool cerrar = logica_.PulsarVolver(interaccion_);
  Refrescar();
  if (cerrar) Salir();
}

}  // namespace tanteo
