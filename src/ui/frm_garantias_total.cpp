/*
 * Builds the guarantees and percentages dialog. Three radios choose the reference system, above a
 * grid of bets, percentages and "de" counts per number of hits, a read-only summary, and image
 * buttons to calculate, open the report and close. logica_ holds every figure, and Mostrar copies
 * them into the labels and summary. Mostrar runs at start, after each option change, during the
 * calculation through the progress callback, and after it. Calcular shows the progress panel and
 * disables the controls until logica_.Calcular returns.
 */
#include "ui/frm_garantias_total.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/boton_imagen.h"
#include "ui/colores_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/progreso_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// Also the fixed width of the rail holding the bar, and the full width handed to ProgresoQt.
constexpr int kAnchoBarra = 420;  // the full bar, in pixels
// Radio i, title i and every OpcionHabilitada check use kOpciones[i], so this order ties the three
// rows to their systems.
constexpr std::array<ReferenciaGarantias, 3> kOpciones = {ReferenciaGarantias::Total, ReferenciaGarantias::Importado,
                                                          ReferenciaGarantias::Condicionado};

// Fixed 22-pixel-high centred cell; the "celda" property selects its style in the sheet set by
// PrepararPantalla.
QLabel* Celda(const QString& nombre, int ancho, QWidget* padre) {
  auto* lbl = new QLabel(padre);
  lbl->setObjectName(nombre);
  lbl->setFixedSize(ancho, 22);
  lbl->setAlignment(Qt::AlignCenter);
  lbl->setProperty("celda", true);
  return lbl;
}

}  // namespace

FrmGarantiasTotal::FrmGarantiasTotal(Combinacion& combinacion, std::int32_t K, Plataforma& plataforma,
                                     Interaccion& interaccion, QWidget* parent)
    : DialogoSinCierre(parent),
      logica_(combinacion, K, interaccion),
      plataforma_(plataforma),
      interaccion_(interaccion) {
  PrepararPantalla(*this, QStringLiteral("frmGarantiasTOTAL"), QStringLiteral("Cálculo de Garantías y de Porcentajes"),
                   QStringLiteral("QLabel[celda=\"true\"] { background:white; border:1px solid #C9D6E6; color:#102440; }"
                                  "QLabel[cabeza=\"true\"] { color:#1F3A5F; font-weight:bold; }"
                                  "QLabel#lblProgressBar { background:#2F6BA8; border-radius:2px; }"
                                  "QFrame#picVentanaGarantias { background:#FFF8E1; border:2px solid #F2B632;"
                                  "  border-radius:6px; }"
                                  "QLabel#lbltituloProgress { color:#7A4B00; font-weight:bold; }"));

  auto* referencia = new QGroupBox(QStringLiteral("Sistema de referencia"), this);
  auto* filas = new QGridLayout(referencia);
  filas->setVerticalSpacing(4);
  for (int i = 0; i < 3; ++i) {
    optTipoGarantias_[i] = new QRadioButton(referencia);
    optTipoGarantias_[i]->setObjectName(QStringLiteral("optTipoGarantias_%1").arg(i));
    lblTitulo_[i] = new QLabel(Q(logica_.lblTitulo(kOpciones[i])), referencia);
    lblTitulo_[i]->setObjectName(QStringLiteral("lblTitulo_%1").arg(i));
    filas->addWidget(optTipoGarantias_[i], i, 0);
    filas->addWidget(lblTitulo_[i], i, 1);
    // toggled fires for the radio losing its check too, and only the newly checked one is passed
    // to the logic. The setChecked on radio 0 near the end of the constructor also lands here.
    connect(optTipoGarantias_[i], &QRadioButton::toggled, this, [this, i](bool marcado) {
      if (!marcado) return;
      logica_.Elegir(kOpciones[i]);
      Mostrar();
    });
  }
  auto* apuestas = new QLabel(Q(logica_.lblTituloApuestas()), referencia);
  apuestas->setObjectName(QStringLiteral("lblTituloApuestas"));
  apuestas->setProperty("cabeza", true);
  filas->addWidget(apuestas, 3, 0, 1, 2);
  filas->setColumnStretch(1, 1);

  txtResumen_ = new QPlainTextEdit(this);
  txtResumen_->setObjectName(QStringLiteral("txtResumen"));
  txtResumen_->setToolTip(QStringLiteral("Información para copiar y pegar en otro lugar"));
  txtResumen_->setReadOnly(true);
  txtResumen_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtResumen_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtResumen_->setFixedHeight(128);

  imgCalcularGarantias_ = new BotonImagen(QStringLiteral("imgCalcularGarantias"), QStringLiteral("prueba"),
                                          QStringLiteral("Calcular Garantías"), 36, this, QStringLiteral("ShapeBorde_0"));
  imgVerInformeTabulado_ =
      new BotonImagen(QStringLiteral("imgVerInformeTabulado"), QStringLiteral("informe"),
                      QStringLiteral("Ver informe de garantías en el Bloc de Notas"), 36, this, QStringLiteral("ShapeBorde_1"));
  imgVolver_ = new BotonImagen(QStringLiteral("imgVolver"), QStringLiteral("volver"), QStringLiteral("Cerrar"), 36, this,
                               QStringLiteral("ShapeBorde_2"));
  connect(imgCalcularGarantias_, &EtiquetaPulsable::pulsada, this, &FrmGarantiasTotal::Calcular);
  connect(imgVerInformeTabulado_, &EtiquetaPulsable::pulsada, this,
          [this] { logica_.VerInforme(plataforma_, interaccion_); });
  connect(imgVolver_, &EtiquetaPulsable::pulsada, this, [this] {
    Salir();
  });

  picVentanaGarantias_ = new QFrame(this);
  picVentanaGarantias_->setObjectName(QStringLiteral("picVentanaGarantias"));
  auto* panel = new QGridLayout(picVentanaGarantias_);
  lbltituloProgress_ = new QLabel(picVentanaGarantias_);
  lbltituloProgress_->setObjectName(QStringLiteral("lbltituloProgress"));
  lblProgressBar_ = new QLabel(picVentanaGarantias_);
  lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
  lblProgressBar_->setFixedHeight(14);
  // The bar starts empty; ProgresoQt widens it up to kAnchoBarra.
  lblProgressBar_->setFixedWidth(0);
  auto* carril = new QWidget(picVentanaGarantias_);
  carril->setFixedSize(kAnchoBarra, 14);
  // The bar sits inside a fixed-size rail with no layout, so its width can change without moving
  // the panel's other widgets.
  lblProgressBar_->setParent(carril);
  cmdStop_ = new QPushButton(QStringLiteral("Detener el proceso"), picVentanaGarantias_);
  cmdStop_->setObjectName(QStringLiteral("cmdStop"));
  cmdStop_->setAutoDefault(false);
  // Stop is handled while the calculation yields; the summary is shown at once rather than at the
  // next Mostrar.
  connect(cmdStop_, &QPushButton::clicked, this, [this] {
    logica_.Detener();
    txtResumen_->setPlainText(Q(logica_.txtResumen()));
  });
  panel->addWidget(lbltituloProgress_, 0, 0);
  panel->addWidget(carril, 1, 0);
  panel->addWidget(cmdStop_, 0, 1, 2, 1);
  ConservarSitio(picVentanaGarantias_);
  picVentanaGarantias_->hide();

  auto* pie = new QHBoxLayout;
  pie->setSpacing(6);
  pie->addWidget(imgCalcularGarantias_);
  pie->addWidget(imgVerInformeTabulado_);
  pie->addSpacing(10);
  pie->addWidget(picVentanaGarantias_);
  pie->addStretch();
  pie->addWidget(imgVolver_);

  auto* pila = new QVBoxLayout;
  pila->setContentsMargins(12, 8, 12, 10);
  pila->setSpacing(8);
  pila->addWidget(referencia);
  pila->addWidget(CrearResultados());
  pila->addWidget(txtResumen_);
  pila->addLayout(pie);
  MontarConTitulo(*this, pila);

  // Options the logic rejects start disabled, yet radio 0 is checked either way, which selects
  // Total and shows it.
  for (int i = 0; i < 3; ++i) optTipoGarantias_[i]->setEnabled(logica_.OpcionHabilitada(kOpciones[i]));
  optTipoGarantias_[0]->setChecked(true);
  Mostrar();
}

QWidget* FrmGarantiasTotal::CrearResultados() {
  auto* caja = new QGroupBox(QStringLiteral("Garantías y porcentajes"), this);
  auto* rejilla = new QGridLayout(caja);
  rejilla->setHorizontalSpacing(4);
  rejilla->setVerticalSpacing(3);
  auto cabeza = [caja](const QString& texto) {
    auto* lbl = new QLabel(texto, caja);
    lbl->setProperty("cabeza", true);
    lbl->setAlignment(Qt::AlignCenter);
    return lbl;
  };
  rejilla->addWidget(cabeza(QStringLiteral("Apuestas")), 0, 0);
  rejilla->addWidget(cabeza(QStringLiteral("Porcentajes")), 0, 1);
  // The header of the "de" columns, one caption per column under the same words.
  const std::array<const char*, kPartidos> de = {"de 6", "de 5", "de 4", "de 3", "de 2", "de 1"};
  for (int c = 0; c < kPartidos; ++c) rejilla->addWidget(cabeza(QString::fromLatin1(de[c])), 0, 2 + c);
  // Rows run from L = kPartidos at the top down to L = 0, with fila = 1 + kPartidos - L. Row L has
  // "de" cells only for j = L down to 1, so the grid is a triangle and the L = 0 row has just the
  // two cells. Cell j goes to column 2 + kPartidos - j. With six matches, L = 6, j = 6 lands in
  // column 2 under "de 6", and j = 1 in column 7 under "de 1".
  for (int L = kPartidos; L >= 0; --L) {
    const int fila = 1 + kPartidos - L;
    lblApu_[L] = Celda(QStringLiteral("lblApu%1").arg(L), 84, caja);
    lblPor_[L] = Celda(QStringLiteral("lblPor%1").arg(L), 112, caja);
    rejilla->addWidget(lblApu_[L], fila, 0);
    rejilla->addWidget(lblPor_[L], fila, 1);
    for (int j = L; j >= 1; --j) {
      lblde_[L][j] = Celda(QStringLiteral("lblde%1_%2").arg(L).arg(j), 96, caja);
      rejilla->addWidget(lblde_[L][j], fila, 2 + kPartidos - j);
    }
  }
  return caja;
}

// Re-enabling still leaves disabled any option the logic rejects.
void FrmGarantiasTotal::Habilitar(bool si) {
  for (int i = 0; i < 3; ++i) optTipoGarantias_[i]->setEnabled(si && logica_.OpcionHabilitada(kOpciones[i]));
  for (QWidget* w : {static_cast<QWidget*>(imgCalcularGarantias_), static_cast<QWidget*>(imgVerInformeTabulado_),
                     static_cast<QWidget*>(imgVolver_)}) {
    w->setEnabled(si);
  }
}

// logica_.Calcular runs to the end before returning, and progreso lives only for that call. The
// panel is hidden and the controls re-enabled afterwards, then the final figures are shown.
void FrmGarantiasTotal::Calcular() {
  picVentanaGarantias_->show();
  Habilitar(false);
  // The labels show the cleared results (and a stop's text) while the calculation yields.
  ProgresoQt progreso(lblProgressBar_, kAnchoBarra, lbltituloProgress_, [this] { Mostrar(); });
  logica_.Calcular(progreso);
  picVentanaGarantias_->hide();
  Habilitar(true);
  Mostrar();
}

// The chosen system's title is bold black and the others dark grey. The "de" loop covers j = 1 to
// L, the same cells CrearResultados made, and each tool tip repeats its cell's text.
void FrmGarantiasTotal::Mostrar() {
  for (int i = 0; i < 3; ++i) {
    const bool elegida = logica_.Opcion() == kOpciones[i];
    lblTitulo_[i]->setStyleSheet(elegida ? QStringLiteral("color:%1; font-weight:bold;").arg(NombreColor(kColorNegro))
                                         : QStringLiteral("color:%1;").arg(NombreColor(kColorGrisOscuro)));
  }
  for (int L = 0; L <= kPartidos; ++L) {
    lblApu_[L]->setText(Q(logica_.lblApu(L)));
    lblPor_[L]->setText(Q(logica_.lblPor(L)));
    for (int j = 1; j <= L; ++j) {
      const QString texto = Q(logica_.lblDe(L, j));
      lblde_[L][j]->setText(texto);
      lblde_[L][j]->setToolTip(texto);
    }
  }
  txtResumen_->setPlainText(Q(logica_.txtResumen()));
}

}  // namespace tanteo
