/*
 * Builds the sort-by-probability utility screen: a file row that loads a bets file, the
 * percentages block with its type list and save button, and a panel with the order, the range of
 * positions to keep and the calculate button. Edits go straight into `logica_`'s fields. Actions
 * call `logica_` methods (ElegirTipoPorcentajes, Calcular, Abrir) with the shared Interaccion and
 * the screen's progress bar. `Refrescar` writes `logica_`'s state back into every widget, and the
 * constructor ends by calling it once.
 */
#include "ui/frm_ordenar_probabilidad.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "conditions/porcentajes_fichero.h"
#include "conditions/porcentajes_tipos.h"
#include "ui/bloque_porcentajes_qt.h"
#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/filtro_teclas_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {
namespace {

// Width handed to CrearBarra for the progress bar beside the calculate button.
constexpr int kAnchoBarra = 187;

// A position box starts at "1", is right-aligned and 100 pixels wide, and its key filter admits
// only whole numbers.
QLineEdit* CajaPosicion(const QString& nombre, QWidget* padre) {
  auto* caja = new QLineEdit(QStringLiteral("1"), padre);
  caja->setObjectName(nombre);
  caja->setAlignment(Qt::AlignRight);
  caja->setFixedWidth(100);
  InstalarFiltroTeclas(caja, ModoTeclas::Entero);
  return caja;
}

}  // namespace

FrmOrdenarProbabilidad::FrmOrdenarProbabilidad(const std::array<std::string, kEquipos>& equipos, std::string nombreXML,
                                               std::int16_t& tipoProbabilidad, FuentePorcentajesServicio& fuente,
                                               Interaccion& interaccion, QWidget* parent)
    : PantallaUtilidad(QStringLiteral("frmOrdenarProbabilidad"), Q(FrmOrdenarProbabilidadLogica::kTitulo),
                       QStringLiteral("QLabel#lblApuCargadas { background:#FFFFFF; border:1px solid #9DB4CF; "
                                      "padding:2px 6px; color:#1F3A5F; font-weight:bold; }"),
                       parent),
      nombreXML_(std::move(nombreXML)),
      tipoProbabilidad_(tipoProbabilidad),
      fuente_(fuente),
      interaccion_(interaccion) {
  // CrearFilaFichero gives the open button, the path box and the loaded-bets label; its layout,
  // `fila.fila`, becomes the first row of the body.
  const FilaFichero fila = CrearFilaFichero(QStringLiteral("Label3"));
  QToolButton* cmdDesdeFichero = fila.cmdDesdeFichero;
  txtFicheroASCII_ = fila.txtFicheroASCII;
  lblApuCargadas_ = fila.lblApuCargadas;
  lblApuCargadas_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblApuCargadas_->setMinimumWidth(90);

  // The percentages: the block, and under it the type list and the save button.
  auto* picPorcentajes = new QGroupBox(this);
  picPorcentajes->setObjectName(QStringLiteral("picPorcentajes"));
  auto* pilaPorcentajes = new QVBoxLayout(picPorcentajes);
  // The rows carry the main window's team names as labels with tool tips.
  bloque_ = new BloquePorcentajesQt(BloquePorcentajesQt::Equipos::EtiquetasConAyuda, equipos, {}, true, QString(),
                                    picPorcentajes);
  bloque_->Cabecera()->setObjectName(QStringLiteral("Label1"));
  // The row under the block is wider than the block: the room left over goes to its right.
  bloque_->Rejilla()->setColumnStretch(bloque_->ColumnaLibre(), 1);
  pilaPorcentajes->addWidget(bloque_);
  // Each edit lands in `logica_.bloque(equipo, signo)` without a refresh.
  connect(bloque_, &BloquePorcentajesQt::porcentajeEditado, this,
          [this](int equipo, int signo, const QString& texto) { logica_.bloque(equipo, signo) = texto.toStdString(); });
  auto* picComboTipoPorcentajes = new QWidget(this);
  picComboTipoPorcentajes->setObjectName(QStringLiteral("picComboTipoPorcentajes"));
  auto* tipos = new QHBoxLayout(picComboTipoPorcentajes);
  tipos->setContentsMargins(0, 0, 0, 0);
  tipos->addWidget(Titulo(QStringLiteral("Porcentajes :"), QStringLiteral("Label4")));
  cboTipoPorcentajes_ = new QComboBox(picComboTipoPorcentajes);
  cboTipoPorcentajes_->setObjectName(QStringLiteral("cboTipoPorcentajes"));
  // The items come from ItemsTipoPorcentajes for this list, so index i here is the
  // `logica_.cboTipoPorcentajes` value that Refrescar selects.
  for (std::string_view item : ItemsTipoPorcentajes(ListaPorcentajes::OrdenarPorProbabilidad)) {
    cboTipoPorcentajes_->addItem(Q(item));
  }
  tipos->addWidget(cboTipoPorcentajes_, 1);
  // activated fires only on a user's choice, not on the setCurrentIndex in Refrescar, so a refresh
  // never re-runs ElegirTipoPorcentajes; the choice may refill the block, hence the Refrescar.
  connect(cboTipoPorcentajes_, &QComboBox::activated, this, [this](int indice) {
    logica_.ElegirTipoPorcentajes(indice, interaccion_, fuente_);
    Refrescar();
  });
  auto* cmdGuardarPorcentajes = new QPushButton(QStringLiteral("Guardar Porcentajes"), this);
  cmdGuardarPorcentajes->setObjectName(QStringLiteral("cmdGuardarPorcentajes"));
  cmdGuardarPorcentajes->setAutoDefault(false);
  connect(cmdGuardarPorcentajes, &QPushButton::clicked, this, [this] { GuardarPorcentajes(logica_.bloque, interaccion_); });
  auto* piePorcentajes = new QHBoxLayout;
  piePorcentajes->addWidget(picComboTipoPorcentajes, 1);
  piePorcentajes->addWidget(cmdGuardarPorcentajes);
  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(picPorcentajes);
  izquierda->addLayout(piePorcentajes);

  // The order, the positions to save and the calculation.
  auto* orden = new QGroupBox(this);
  auto* rejilla = new QGridLayout(orden);
  rejilla->setVerticalSpacing(8);
  rejilla->addWidget(Titulo(QStringLiteral("Ordenación :"), QStringLiteral("Label2")), 0, 0);
  cboTipoOrdenacion_ = new QComboBox(orden);
  cboTipoOrdenacion_->setObjectName(QStringLiteral("cboTipoOrdenacion"));
  cboTipoOrdenacion_->addItems({QStringLiteral("De mayor a menor %"), QStringLiteral("De menor a mayor %")});
  // Index 0 is largest-first and 1 smallest-first, stored as is.
  connect(cboTipoOrdenacion_, &QComboBox::activated, this, [this](int i) { logica_.cboTipoOrdenacion = i; });
  rejilla->addWidget(cboTipoOrdenacion_, 0, 1);
  rejilla->setRowMinimumHeight(1, 10);
  rejilla->addWidget(Titulo(QStringLiteral("Intervalo de Apuestas a Guardar"), QStringLiteral("Label5")), 2, 0, 1, 2);
  rejilla->addWidget(new QLabel(QStringLiteral("Número Inicial :"), orden), 3, 0);
  txtNumeroInicial_ = CajaPosicion(QStringLiteral("txtNumeroInicial"), orden);
  rejilla->addWidget(txtNumeroInicial_, 3, 1);
  rejilla->addWidget(new QLabel(QStringLiteral("Número Final :"), orden), 4, 0);
  txtNumeroFinal_ = CajaPosicion(QStringLiteral("txtNumeroFinal"), orden);
  rejilla->addWidget(txtNumeroFinal_, 4, 1);
  // The two plain labels added above are found by grid position to give them their names.
  rejilla->itemAtPosition(3, 0)->widget()->setObjectName(QStringLiteral("Label6"));
  rejilla->itemAtPosition(4, 0)->widget()->setObjectName(QStringLiteral("Label7"));
  // textEdited ignores the setText in Refrescar, so only typing reaches `logica_`.
  connect(txtNumeroInicial_, &QLineEdit::textEdited, this, [this](const QString& t) { logica_.txtNumeroInicial = t.toStdString(); });
  connect(txtNumeroFinal_, &QLineEdit::textEdited, this, [this](const QString& t) { logica_.txtNumeroFinal = t.toStdString(); });
  // Row 5 takes all spare height, holding the calculate row at the bottom of the panel.
  rejilla->setRowStretch(5, 1);

  auto* imgCalcular = CrearBoton(QStringLiteral("imgCalcular"), QStringLiteral("definitivo"), QStringLiteral("Calcular y Guardar"));
  connect(imgCalcular, &EtiquetaPulsable::pulsada, this, [this] {
    Ocupacion ocupacion(*this);
    // Calcular receives `tipoProbabilidad_`, the caller's variable held by reference, so a
    // calculation sets it in the combination directly.
    logica_.Calcular(nombreXML_, tipoProbabilidad_, interaccion_, Barra());
  });
  connect(cmdDesdeFichero, &QToolButton::clicked, this, [this] {
    Ocupacion ocupacion(*this);
    logica_.Abrir(interaccion_, Barra());
  });
  auto* imgVolver = CrearVolver();
  auto* calcular = new QHBoxLayout;
  calcular->addWidget(imgCalcular);
  // The bar sits between the calculate button and the stretch; ConservarSitio is called with
  // `picFondoProgressBar_` right after it is made.
  calcular->addWidget(CrearBarra(kAnchoBarra));
  ConservarSitio(picFondoProgressBar_);
  calcular->addStretch();
  calcular->addWidget(imgVolver);
  rejilla->addLayout(calcular, 6, 0, 1, 2);

  auto* centro = new QHBoxLayout;
  centro->setSpacing(10);
  centro->addLayout(izquierda);
  centro->addWidget(orden, 1);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->setContentsMargins(12, 8, 12, 10);
  cuerpo->setSpacing(8);
  cuerpo->addLayout(fila.fila);
  cuerpo->addLayout(centro);
  MontarConTitulo(*this, cuerpo);

  // The controls listed; the path box and the loaded-bets label are not among them.
  ControlesOcupacion({cmdDesdeFichero, imgVolver, picPorcentajes, picComboTipoPorcentajes, cmdGuardarPorcentajes,
                      cboTipoOrdenacion_, txtNumeroInicial_, txtNumeroFinal_, imgCalcular});
  Refrescar();
}

// Both combos are set on every refresh with no signals connected that react to it, because
// activated fires only on user choice; the line edits are set only on change so the cursor stays
// put.
void FrmOrdenarProbabilidad::Refrescar() {
  txtFicheroASCII_->setText(Q(logica_.txtFicheroASCII));
  txtFicheroASCII_->setToolTip(Q(logica_.tooltipFicheroASCII));
  lblApuCargadas_->setText(QString::number(logica_.lblApuCargadas));
  cboTipoOrdenacion_->setCurrentIndex(logica_.cboTipoOrdenacion);
  cboTipoPorcentajes_->setCurrentIndex(logica_.cboTipoPorcentajes);
  if (txtNumeroInicial_->text() != Q(logica_.txtNumeroInicial)) txtNumeroInicial_->setText(Q(logica_.txtNumeroInicial));
  if (txtNumeroFinal_->text() != Q(logica_.txtNumeroFinal)) txtNumeroFinal_->setText(Q(logica_.txtNumeroFinal));
  bloque_->Mostrar(logica_.bloque);
}

}  // namespace tanteo
