/*
 * Builds the "ANALISIS" screen: a table of counts per match and result, a table of counts per team
 * and sign, a per-match chart, and buttons to switch mode or open the report. The logic is moved
 * into logica_, and the chart is built from it. Mostrar refills every cell from logica_.Datos()
 * and asks the chart to repaint. The switch button runs Cambiar and then Mostrar. The constructor
 * builds both tables and the chart before its closing Mostrar, because Mostrar writes into lbl_,
 * lblPorcentajes_ and grafico_.
 */
#include "ui/frm_analisis.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/texto_numeros.h"
#include "ui/boton_imagen.h"
#include "ui/colores_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/grafico_resultados.h"
#include "ui/recursos.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// Cells that hold bets take the light yellow.
QString EstiloCelda(bool conApuestas) {
  // A cell with bets gets kColorConApuestas and a #D8CF8A border. An empty cell gets white with a
  // #D5E0EC border. The text is black in both cases.
  return QStringLiteral("background:%1; color:%2; border:1px solid %3;")
      .arg(NombreColor(conApuestas ? kColorConApuestas : kColorBlanco), NombreColor(kColorNegro),
           conApuestas ? QStringLiteral("#D8CF8A") : QStringLiteral("#D5E0EC"));
}

constexpr int kAltoFila = 20;
constexpr int kAnchoCelda = 58;

QLabel* Celda(const QString& nombre, QWidget* padre) {
  auto* lbl = new QLabel(padre);
  lbl->setObjectName(nombre);
  // A fixed 58 by 20 keeps the result columns lined up under the match numbers, which take the
  // same size.
  lbl->setFixedSize(kAnchoCelda, kAltoFila);
  lbl->setAlignment(Qt::AlignCenter);
  lbl->setStyleSheet(EstiloCelda(false));
  return lbl;
}

// A match number "1." .. "6." naming its two teams in its tool tip.
QLabel* Numero(const QString& nombre, int partido, const std::array<std::string, kEquipos>& equipos, QWidget* padre) {
  auto* lbl = new QLabel(QStringLiteral("%1.").arg(partido), padre);
  lbl->setObjectName(nombre);
  lbl->setToolTip(Q(FrmAnalisisLogica::AyudaPartido(equipos, partido)));
  lbl->setAlignment(Qt::AlignCenter);
  // This property matches the number rule the screen adds to its sheet in the constructor.
  lbl->setProperty("numero", true);
  return lbl;
}

QLabel* Leyenda(const QString& texto, QWidget* padre) {
  auto* lbl = new QLabel(texto, padre);
  lbl->setAlignment(Qt::AlignCenter);
  lbl->setProperty("leyenda", true);
  return lbl;
}

QGridLayout* Rejilla(QWidget* caja) {
  auto* rejilla = new QGridLayout(caja);
  rejilla->setHorizontalSpacing(2);
  rejilla->setVerticalSpacing(2);
  return rejilla;
}

}  // namespace

FrmAnalisis::FrmAnalisis(FrmAnalisisLogica logica, const std::array<std::string, kEquipos>& equipos,
                         Plataforma& plataforma, Interaccion& interaccion, QWidget* parent)
    : QDialog(parent), logica_(std::move(logica)), plataforma_(plataforma), interaccion_(interaccion) {
  // The extra rules give the number, legend and team-name labels their look through the properties
  // set on them.
  PrepararPantalla(*this, QStringLiteral("frmAnalisis"), QStringLiteral("ANALISIS"),
                   QStringLiteral("QLabel[numero=\"true\"] { background:#2A5282; color:white; font-weight:bold; border-radius:3px; }"
                                  "QLabel[leyenda=\"true\"] { color:#1F3A5F; font-weight:bold; }"
                                  "QLabel[equipo=\"true\"] { color:#4A5F7A; }"));

  auto* tablas = new QHBoxLayout;
  tablas->setSpacing(10);
  tablas->addWidget(CrearResultados(equipos));
  tablas->addWidget(CrearPronosticos(equipos), 0, Qt::AlignTop);

  auto* reparto = new QGroupBox(QStringLiteral("Reparto por partido"), this);
  auto* pilaReparto = new QVBoxLayout(reparto);
  std::array<GraficoResultados::Equipos, kPartidos> titulos;
  // Match m takes teams 2m-2 and 2m-1, so match 1 is teams 0 and 1 and match 2 is teams 2 and 3.
  for (int m = 1; m <= kPartidos; ++m) titulos[m - 1] = {Q(equipos[2 * m - 2]), Q(equipos[2 * m - 1])};
  // The chart must exist before the closing Mostrar, which calls its update().
  grafico_ = new GraficoResultados(logica_, titulos, reparto);
  pilaReparto->addWidget(grafico_);

  auto* botones = new QHBoxLayout;
  botones->setSpacing(8);
  cmdSwitch_ = new QPushButton(this);
  cmdSwitch_->setObjectName(QStringLiteral("cmdSwitch"));
  cmdSwitch_->setFixedSize(56, 40);
  cmdSwitch_->setStyleSheet(QStringLiteral("font-weight:bold; font-size:12pt;"));
  connect(cmdSwitch_, &QPushButton::clicked, this, [this] {
    logica_.Cambiar();
    Mostrar();
  });
  cmdVerAnalisis_ = new QPushButton(Icono(QStringLiteral("informe")), QString(), this);
  cmdVerAnalisis_->setObjectName(QStringLiteral("cmdVerAnalisis"));
  cmdVerAnalisis_->setToolTip(QStringLiteral("Muestra en el Bloc de Notas el análisis"));
  cmdVerAnalisis_->setIconSize(QSize(28, 28));
  cmdVerAnalisis_->setFixedSize(56, 40);
  // With auto-default off, Enter does not press the switch or report buttons.
  for (QPushButton* boton : {cmdSwitch_, cmdVerAnalisis_}) boton->setAutoDefault(false);
  connect(cmdVerAnalisis_, &QPushButton::clicked, this, [this] { logica_.VerInforme(plataforma_, interaccion_); });
  imgVolver_ = new BotonImagen(QStringLiteral("imgVolver"), QStringLiteral("volver"), QStringLiteral("Cerrar"), 32, this);
  connect(imgVolver_, &EtiquetaPulsable::pulsada, this, &QDialog::close);
  auto* total = new QLabel(this);
  total->setObjectName(QStringLiteral("lblTotalAnalizadas"));
  // The analysed-bet total is written once here. Mostrar does not change it.
  total->setText(QStringLiteral("Apuestas analizadas: ") + Q(FormatoCuenta(logica_.Datos().K)));
  total->setStyleSheet(QStringLiteral("color:#1F3A5F;"));
  botones->addWidget(cmdSwitch_);
  botones->addWidget(cmdVerAnalisis_);
  botones->addSpacing(12);
  botones->addWidget(total);
  botones->addStretch();
  botones->addWidget(imgVolver_);

  auto* pila = new QVBoxLayout(this);
  pila->setContentsMargins(12, 8, 12, 10);
  pila->setSpacing(8);
  pila->addLayout(tablas);
  pila->addWidget(reparto);
  pila->addLayout(botones);
  pila->setSizeConstraint(QLayout::SetFixedSize);

  Mostrar();
}

QWidget* FrmAnalisis::CrearResultados(const std::array<std::string, kEquipos>& equipos) {
  auto* caja = new QGroupBox(QStringLiteral("Análisis por Resultados"), this);
  QGridLayout* rejilla = Rejilla(caja);
  for (int m = 1; m <= kPartidos; ++m) {
    // Match numbers fill row 0 from column 1. Column 0 holds the result legends of the rows below.
    QLabel* numero = Numero(QStringLiteral("lblNumero_%1").arg(m - 1), m, equipos, caja);
    numero->setFixedSize(kAnchoCelda, kAltoFila);
    rejilla->addWidget(numero, 0, m);
  }
  for (int r = 1; r <= kResultados; ++r) {
    QLabel* leyenda = Leyenda(Q(LeyendaResultado(r)), caja);
    leyenda->setObjectName(QStringLiteral("lblPartido1_%1").arg(r - 1));
    leyenda->setFixedSize(36, kAltoFila);
    rejilla->addWidget(leyenda, r, 0);
    for (int m = 1; m <= kPartidos; ++m) {
      // Cells are indexed [match - 1][result - 1]. For example, match 2, result 3 is lbl_[1][2],
      // named "lbl2_2".
      lbl_[m - 1][r - 1] = Celda(QStringLiteral("lbl%1_%2").arg(m).arg(r - 1), caja);
      rejilla->addWidget(lbl_[m - 1][r - 1], r, m);
    }
  }
  return caja;
}

QWidget* FrmAnalisis::CrearPronosticos(const std::array<std::string, kEquipos>& equipos) {
  auto* caja = new QGroupBox(QStringLiteral("Análisis por Pronósticos"), this);
  QGridLayout* rejilla = Rejilla(caja);
  // Sign headers start at column 2, after column 0 (match numbers) and column 1 (team names).
  for (int s = 0; s < kSignos; ++s) rejilla->addWidget(Leyenda(QString(QLatin1Char(TextoSigno(s))), caja), 0, 2 + s);
  for (int m = 1; m <= kPartidos; ++m) {
    QLabel* numero = Numero(QStringLiteral("lblNumero4_%1").arg(m - 1), m, equipos, caja);
    numero->setFixedWidth(26);
    // Each match number spans rows 2m-1 and 2m, the rows of its two teams, since team t sits on
    // row t.
    rejilla->addWidget(numero, 2 * m - 1, 0, 2, 1);
  }
  for (int t = 1; t <= kEquipos; ++t) {
    auto* nombre = new QLabel(caja);
    nombre->setObjectName(QStringLiteral("lblEquipo_%1").arg(t - 1));
    nombre->setProperty("equipo", true);
    nombre->setFixedWidth(118);
    // The width is fixed before eliding, so width() gives 118. A long name is cut with an ellipsis
    // and shown in full in the tool tip.
    nombre->setText(nombre->fontMetrics().elidedText(Q(equipos[t - 1]), Qt::ElideRight, nombre->width()));
    nombre->setToolTip(Q(equipos[t - 1]));
    rejilla->addWidget(nombre, t, 1);
    for (int s = 0; s < kSignos; ++s) {
      lblPorcentajes_[s][t - 1] = Celda(QStringLiteral("lblPorcentajes%1_%2").arg(s + 1).arg(t - 1), caja);
      rejilla->addWidget(lblPorcentajes_[s][t - 1], t, 2 + s);
    }
  }
  return caja;
}

void FrmAnalisis::Mostrar() {
  const Analisis& datos = logica_.Datos();
  // Each cell takes both its text and its colour from the same count.
  auto poner = [this](QLabel* celda, std::int32_t cuenta) {
    celda->setText(Q(logica_.TextoCelda(cuenta)));
    celda->setStyleSheet(EstiloCelda(FrmAnalisisLogica::Marcada(cuenta)));
  };
  for (int m = 1; m <= kPartidos; ++m) {
    // Both counts are indexed from 1 by match and result, or by team. Signs are indexed from 0.
    // The label arrays are all 0-based, hence the minus ones.
    for (int r = 1; r <= kResultados; ++r) poner(lbl_[m - 1][r - 1], datos.ConteoResultados[m][r]);
  }
  for (int s = 0; s < kSignos; ++s) {
    for (int t = 1; t <= kEquipos; ++t) poner(lblPorcentajes_[s][t - 1], datos.ConteoSignos[t][s]);
  }
  // The switch text is read again on each call, so it follows each Cambiar.
  cmdSwitch_->setText(Q(logica_.TextoCmdSwitch()));
  // update() only schedules a repaint, and the chart draws from the logic's current data.
  grafico_->update();
}

}  // namespace tanteo
