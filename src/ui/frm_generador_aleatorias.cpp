/*
 * Builds the random-bets generator screen: the block of requested percentages with its load, save
 * and fill buttons, a grid of generated percentages beside it, the difference list, the count of
 * bets to draw, and the generate, save and repeat-check actions. Every edit is written straight
 * into `logica_`, and every button calls a `logica_` method. Where the screen must show new
 * values, `Refrescar` then copies `logica_`'s fields back into the widgets. `logica_` is the
 * single holder of the screen's values, and widgets hold no state of their own beyond what
 * `Refrescar` last wrote.
 */
#include "ui/frm_generador_aleatorias.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/porcentajes_fichero.h"
#include "ui/bloque_porcentajes_qt.h"
#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/filtro_teclas_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {
namespace {

// The two tables' headers put their columns twelve characters apart.
constexpr int kCaracteresColumna = 12;
// Width handed to CrearBarra for the progress bar in the footer.
constexpr int kAnchoBarra = 315;

// Makes a named push button with a tool tip only when `ayuda` is non-empty; autoDefault is off so
// that focusing it does not make it the default button that Enter would press.
QPushButton* Boton(const QString& nombre, const QString& texto, const QString& ayuda, QWidget* padre) {
  auto* boton = new QPushButton(texto, padre);
  boton->setObjectName(nombre);
  if (!ayuda.isEmpty()) boton->setToolTip(ayuda);
  boton->setAutoDefault(false);
  return boton;
}

}  // namespace

// The style rules key on the dynamic properties "generado" and "rojo" that the generated labels
// carry; `Refrescar` flips "rojo" and repolishes so the red rule applies.
FrmGeneradorAleatorias::FrmGeneradorAleatorias(std::string nombreXML, GeneradorAleatorio& azar, Plataforma& plataforma,
                                               Interaccion& interaccion, QWidget* parent)
    : PantallaUtilidad(QStringLiteral("frmGeneradorAleatorias"), QStringLiteral("GENERADOR DE APUESTAS ALEATORIAS"),
                       QStringLiteral("QLabel[generado=\"true\"] { background:#FFFFFF; color:#000000; "
                                      "border:1px solid #C9D9EA; padding-right:4px; }"
                                      "QLabel[generado=\"true\"][rojo=\"true\"] { color:#FF0000; }"
                                      "QLabel#lblApuestasRepetidas { color:#1F3A5F; font-weight:bold; }"
                                      "QLabel#Label2 { color:#8A5A00; }"),
                       parent),
      nombreXML_(std::move(nombreXML)),
      azar_(azar),
      plataforma_(plataforma),
      interaccion_(interaccion) {
  // The requested table.
  auto* iniciales = new QGroupBox(this);
  auto* pilaIniciales = new QVBoxLayout(iniciales);
  pilaIniciales->addWidget(Titulo(QStringLiteral(" PORCENTAJES INICIALES"), QStringLiteral("lblTitPorcentajesIniciales")));
  // The block of requested percentages; its edits reach `logica_` through the porcentajeEditado
  // signal connected below.
  bloque_ = new BloquePorcentajesQt(BloquePorcentajesQt::Equipos::Ninguno, {}, {}, true, QString(), iniciales);
  // The header's columns are kCaracteresColumna characters apart, and AjustarCajasACabecera sizes
  // the boxes to match; the width it returns is reused for the generated labels so both tables
  // line up.
  bloque_->Cabecera()->setText(QStringLiteral("     %0          %1          %2          %M"));
  const int anchoCaja = bloque_->AjustarCajasACabecera(kCaracteresColumna);
  // The buttons under the block are wider than the block: the room left over goes to its right.
  bloque_->Rejilla()->setColumnStretch(bloque_->ColumnaLibre(), 1);
  pilaIniciales->addWidget(bloque_);
  // Each edit lands in `logica_.bloque(equipo, signo)` without a refresh, because the block
  // already shows what was typed.
  connect(bloque_, &BloquePorcentajesQt::porcentajeEditado, this,
          [this](int equipo, int signo, const QString& texto) { logica_.bloque(equipo, signo) = texto.toStdString(); });
  auto* cmdCargarPorcentajes = Boton(QStringLiteral("cmdCargarPorcentajes"), QStringLiteral("Cargar Porcentajes"), {}, iniciales);
  auto* cmdGuardarPorcentajes = Boton(QStringLiteral("cmdGuardarPorcentajes"), QStringLiteral("Guardar Porcentajes"), {}, iniciales);
  auto* cmd25 = Boton(QStringLiteral("cmd25"), QStringLiteral("25%"),
                      QStringLiteral("Inicializa los valores de los porcentajes al 25%"), iniciales);
  auto* cmdINIa0 = Boton(QStringLiteral("cmdINIa0"), QStringLiteral("0%"),
                         QStringLiteral("Inicializa los valores de los porcentajes a 0"), iniciales);
  auto* cmdVerPorcentajesIniciales = BotonIcono(QStringLiteral("cmdVerPorcentajesIniciales"), QStringLiteral("informe"),
                                                QStringLiteral("Ver los Porcentajes en el Bloc de Notas"), 22);
  // Loading replaces `logica_.bloque`, so Refrescar is needed to show it; saving at the next
  // connect only reads the block and needs none.
  connect(cmdCargarPorcentajes, &QPushButton::clicked, this, [this] {
    CargarPorcentajes(logica_.bloque, interaccion_);
    Refrescar();
  });
  connect(cmdGuardarPorcentajes, &QPushButton::clicked, this, [this] { GuardarPorcentajes(logica_.bloque, interaccion_); });
  // PonerTodos writes the same text into every box, "25" here and "0" below, and Refrescar puts it
  // on screen.
  connect(cmd25, &QPushButton::clicked, this, [this] {
    logica_.PonerTodos("25");
    Refrescar();
  });
  connect(cmdINIa0, &QPushButton::clicked, this, [this] {
    logica_.PonerTodos("0");
    Refrescar();
  });
  // The report buttons only read `logica_`, so no refresh follows them.
  connect(cmdVerPorcentajesIniciales, &QToolButton::clicked, this,
          [this] { logica_.VerPorcentajesIniciales(plataforma_, interaccion_); });
  auto* botonesIniciales = new QHBoxLayout;
  botonesIniciales->setSpacing(6);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdCargarPorcentajes, cmdGuardarPorcentajes, cmd25, cmdINIa0}) {
    botonesIniciales->addWidget(w);
  }
  // The stretch pushes the report icon to the right edge, past the four buttons.
  botonesIniciales->addStretch();
  botonesIniciales->addWidget(cmdVerPorcentajesIniciales);
  pilaIniciales->addLayout(botonesIniciales);

  // The generated table, row for row beside the requested one.
  auto* generados = new QGroupBox(this);
  auto* pilaGenerados = new QVBoxLayout(generados);
  pilaGenerados->addWidget(Titulo(QStringLiteral(" PORCENTAJES GENERADOS"), QStringLiteral("lblTitPorcentajesGenerados")));
  auto* rejilla = new QGridLayout;
  // The generated grid copies the block's horizontal spacing so its columns fall under the same x
  // positions as the requested ones.
  rejilla->setHorizontalSpacing(bloque_->Rejilla()->horizontalSpacing());
  rejilla->setVerticalSpacing(3);
  auto* cabecera = new QLabel(QStringLiteral("     %0          %1          %2         %M"), generados);
  cabecera->setObjectName(QStringLiteral("lblCabeceraGenerados"));
  cabecera->setFont(FuenteFija());
  cabecera->setProperty("titulo", true);
  // The header spans the kSignos columns of row 0; team t sits on row t + 1 and sign s in column
  // s.
  rejilla->addWidget(cabecera, 0, 0, 1, kSignos);
  for (int t = 0; t < kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      auto* lbl = new QLabel(QStringLiteral("0%"), generados);
      // The name puts the sign first and 1-based, then the team 0-based: team 0, sign 0 gives
      // "lblPorcentajes1_0".
      lbl->setObjectName(QStringLiteral("lblPorcentajes%1_%2").arg(s + 1).arg(t));
      lbl->setProperty("generado", true);
      // "rojo" starts false so that Refrescar's comparison with `logica_.rojo` has a defined first
      // value.
      lbl->setProperty("rojo", false);
      lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // Same width as the requested boxes, from AjustarCajasACabecera above.
      lbl->setFixedSize(anchoCaja, 22);
      lblPorcentajes_[t][s] = lbl;
      rejilla->addWidget(lbl, t + 1, s);
    }
  }
  pilaGenerados->addLayout(rejilla);
  pilaGenerados->addStretch();
  auto* cmdVerPorcentajesGenerados = BotonIcono(QStringLiteral("cmdVerPorcentajesGenerados"), QStringLiteral("informe"),
                                                QStringLiteral("Ver los Porcentajes en el Bloc de Notas"), 22);
  connect(cmdVerPorcentajesGenerados, &QToolButton::clicked, this,
          [this] { logica_.VerPorcentajesGenerados(plataforma_, interaccion_); });
  cboDiferencia_ = new QComboBox(generados);
  cboDiferencia_->setObjectName(QStringLiteral("cboDiferencia"));
  cboDiferencia_->setToolTip(
      QStringLiteral("Muestra en color rojo los porcentajes generados con diferencia +/- sobre los iniciales"));
  // One item per value from kDiferenciaMinima to kDiferenciaMaxima, so item i stands for
  // kDiferenciaMinima + i.
  for (int d = FrmGeneradorAleatoriasLogica::kDiferenciaMinima; d <= FrmGeneradorAleatoriasLogica::kDiferenciaMaxima; ++d) {
    cboDiferencia_->addItem(QString::number(d));
  }
  // Value to index: `logica_.cboDiferencia` minus kDiferenciaMinima; this runs before the connect
  // below, so the initial selection does not trigger Recolorear.
  cboDiferencia_->setCurrentIndex(logica_.cboDiferencia - FrmGeneradorAleatoriasLogica::kDiferenciaMinima);
  // currentIndexChanged also fires on programmatic changes; each change stores the value,
  // recomputes the red flags through Recolorear and repaints.
  connect(cboDiferencia_, &QComboBox::currentIndexChanged, this, [this](int i) {
    logica_.cboDiferencia = i + FrmGeneradorAleatoriasLogica::kDiferenciaMinima;
    logica_.Recolorear(interaccion_);
    Refrescar();
  });
  auto* botonesGenerados = new QHBoxLayout;
  botonesGenerados->setSpacing(6);
  botonesGenerados->addWidget(Titulo(QStringLiteral("Diferencia +/- :"), QStringLiteral("lblDiferencia")));
  botonesGenerados->addWidget(cboDiferencia_);
  botonesGenerados->addStretch();
  botonesGenerados->addWidget(cmdVerPorcentajesGenerados);
  pilaGenerados->addLayout(botonesGenerados);

  auto* tablas = new QHBoxLayout;
  tablas->setSpacing(10);
  tablas->addWidget(iniciales);
  tablas->addWidget(generados);

  // The drawing, the repeats and the save.
  txtApuestas_ = new QLineEdit(Q(logica_.txtApuestas), this);
  txtApuestas_->setObjectName(QStringLiteral("txtApuestas"));
  txtApuestas_->setAlignment(Qt::AlignRight);
  txtApuestas_->setFixedWidth(90);
  InstalarFiltroTeclas(txtApuestas_, ModoTeclas::Entero);
  // textEdited fires only on user edits, so the setText in Refrescar does not write back into
  // `logica_`.
  connect(txtApuestas_, &QLineEdit::textEdited, this, [this](const QString& texto) { logica_.txtApuestas = texto.toStdString(); });
  auto* imgGenerar = CrearBoton(QStringLiteral("imgGenerar"), QStringLiteral("rellenar"), QStringLiteral("Generar apuestas"));
  auto* imgCalculoDefinitivo = CrearBoton(QStringLiteral("imgCalculoDefinitivo"), QStringLiteral("definitivo"),
                                          QStringLiteral("Guardar las apuestas generadas"));
  connect(imgGenerar, &EtiquetaPulsable::pulsada, this, [this] {
    // The Ocupacion object lives until `Generar` returns; Barra() is called only on a press, after
    // the constructor, including CrearBarra in the footer, has finished.
    Ocupacion ocupacion(*this);
    logica_.Generar(azar_, plataforma_, interaccion_, Barra());
  });
  connect(imgCalculoDefinitivo, &EtiquetaPulsable::pulsada, this, [this] {
    Ocupacion ocupacion(*this);
    logica_.CalculoDefinitivo(nombreXML_, interaccion_, Barra());
  });
  auto* cmdChequearRepetidas = Boton(QStringLiteral("cmdChequearRepetidas"), QStringLiteral("&Chequear"), {}, this);
  // Refrescar shows the count of repeats that ChequearRepetidas leaves in
  // `logica_.lblApuestasRepetidas`.
  connect(cmdChequearRepetidas, &QPushButton::clicked, this, [this] {
    logica_.ChequearRepetidas(interaccion_);
    Refrescar();
  });
  lblApuestasRepetidas_ = new QLabel(Q(logica_.lblApuestasRepetidas), this);
  lblApuestasRepetidas_->setObjectName(QStringLiteral("lblApuestasRepetidas"));
  // The minimum width fits an eight-digit count plus 24 pixels, so a growing count does not shift
  // the row.
  lblApuestasRepetidas_->setMinimumWidth(QFontMetrics(lblApuestasRepetidas_->font()).horizontalAdvance(
                                             QStringLiteral("Nº Repetidas : 00000000")) + 24);
  auto* Label2 = new QLabel(QStringLiteral("NOTA : Pueden generarse apuestas repetidas"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  auto* imgVolver = CrearVolver();

  auto* generar = new QHBoxLayout;
  generar->setSpacing(8);
  generar->addWidget(Titulo(QStringLiteral("Nº Apuestas a Generar :"), QStringLiteral("lblApuestas")));
  generar->addWidget(txtApuestas_);
  generar->addWidget(imgGenerar);
  generar->addWidget(imgCalculoDefinitivo);
  generar->addSpacing(20);
  generar->addWidget(cmdChequearRepetidas);
  generar->addWidget(lblApuestasRepetidas_);
  generar->addStretch();

  auto* pie = new QHBoxLayout;
  pie->setSpacing(10);
  // The progress bar from the base class, kAnchoBarra wide, leads the footer.
  pie->addWidget(CrearBarra(kAnchoBarra, true));
  pie->addWidget(Label2);
  pie->addStretch();
  pie->addWidget(imgVolver);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->setContentsMargins(12, 8, 12, 10);
  cuerpo->setSpacing(8);
  cuerpo->addLayout(tablas);
  cuerpo->addLayout(generar);
  cuerpo->addLayout(pie);
  // MontarConTitulo places the body under the screen's title.
  MontarConTitulo(*this, cuerpo);

  // Every interactive control built above is listed, imgVolver included; the generated labels and
  // the repeats label are not.
  ControlesOcupacion({bloque_, cmdCargarPorcentajes, cmdGuardarPorcentajes, cmd25, cmdINIa0, cmdVerPorcentajesIniciales,
                      cmdVerPorcentajesGenerados, cboDiferencia_, txtApuestas_, imgGenerar, imgCalculoDefinitivo,
                      cmdChequearRepetidas, imgVolver});
  // Fills the widgets from `logica_`'s initial state.
  Refrescar();
}

// Copies `logica_` into the widgets: the block, the generated texts with their red flags, the
// count of bets and the repeats text.
void FrmGeneradorAleatorias::Refrescar() {
  bloque_->Mostrar(logica_.bloque);
  for (int t = 0; t < kEquipos; ++t) {
    for (int s = 0; s < kSignos; ++s) {
      QLabel* lbl = lblPorcentajes_[t][s];
      lbl->setText(Q(logica_.lblPorcentajes[t][s]));
      // Qt does not re-match property selectors when a dynamic property changes, so unpolish and
      // polish re-apply the style; skipping unchanged labels avoids that work.
      if (lbl->property("rojo").toBool() != logica_.rojo[t][s]) {
        lbl->setProperty("rojo", logica_.rojo[t][s]);
        lbl->style()->unpolish(lbl);
        lbl->style()->polish(lbl);
      }
    }
  }
  // The text is set only when it differs, so a user's cursor and selection survive a refresh with
  // no change.
  if (txtApuestas_->text() != Q(logica_.txtApuestas)) txtApuestas_->setText(Q(logica_.txtApuestas));
  lblApuestasRepetidas_->setText(Q(logica_.lblApuestasRepetidas));
}

}  // namespace tanteo
