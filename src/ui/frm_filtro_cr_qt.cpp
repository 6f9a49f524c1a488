/*
 * Builds the CR filter screen: two BloquePorcentajesQt blocks for the played and real percentages,
 * a winning-column row whose calculate button works against the real block, a multi-selection list
 * of kRangosCR coefficient rows, and a button that opens FrmAnalisisCRQt. List selections reach
 * logica_ through ClicCR. Refrescar pushes logica_'s selection back while refrescando_ is set, so
 * those pushes do not loop back.
 */
#include "ui/frm_filtro_cr_qt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/bloque_porcentajes_qt.h"
#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/frm_analisis_cr_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {

FrmFiltroCRQt::FrmFiltroCRQt(FiltroCR& filtro, ListaFiltros& lista, const std::array<std::string, kEquipos>& equipos,
                             const AlmacenApuestas& apuestas, const std::string& apuestasReduccion,
                             Interaccion& interaccion, FuentePorcentajesServicio& servicio, QWidget* parent)
    : PantallaFiltroQt(logica_, QStringLiteral("frmFiltroCR"), Q(FrmFiltroCR::kTitulo), parent),
      logica_(filtro, lista, equipos, interaccion, servicio),
      filtro_(filtro),
      apuestas_(apuestas),
      apuestasReduccion_(apuestasReduccion),
      interaccion_(interaccion) {
  // Only the played block gets the team names from logica_.txtPartido; the real one gets nullptr.
  // A type change calls the logic and then updates only the activation indicator, with no full
  // Refrescar.
  apostados_ = new BloquePorcentajesQt(
      logica_.Apostados(), QStringLiteral("% PROBABILIDAD APOSTADA"), QStringLiteral("_A"), &logica_.txtPartido(),
      [this](int indice) {
        logica_.ElegirTipoApostados(indice);
        MostrarActivacion();
      },
      [this] { logica_.PulsarGuardarApostados(); }, this);
  reales_ = new BloquePorcentajesQt(
      logica_.Reales(), QStringLiteral("% PROBABILIDAD REAL"), QStringLiteral("_R"), nullptr,
      [this](int indice) {
        logica_.ElegirTipoReales(indice);
        MostrarActivacion();
      },
      [this] { logica_.PulsarGuardarReales(); }, this);
  // The calculate button is wired below to PulsarCalcularColumnaGanadora followed by a full
  // Refrescar.
  QPushButton* cmdCalcular =
      CrearColumnaGanadora(logica_.cboGanadora(), *reales_, QStringLiteral("Calcula el CR para esta columna ganadora"));
  connect(cmdCalcular, &QPushButton::clicked, this, [this] {
    logica_.PulsarCalcularColumnaGanadora();
    Refrescar();
  });

  auto* rangos = new QGroupBox(QStringLiteral("RANGOS"), this);
  auto* pila = new QVBoxLayout(rangos);
  auto* cabecera = new QLabel(QStringLiteral("CR"), rangos);
  cabecera->setObjectName(QStringLiteral("lblCabeceraCR"));
  cabecera->setFont(FuenteFija());
  cabecera->setProperty("titulo", true);
  pila->addWidget(cabecera);
  lstCR_ = new QListWidget(rangos);
  lstCR_->setObjectName(QStringLiteral("lstCR"));
  lstCR_->setFont(FuenteFija());
  // MultiSelection lets each click toggle a row without clearing the others.
  lstCR_->setSelectionMode(QAbstractItemView::MultiSelection);
  lstCR_->setFixedWidth(90);
  for (int i = 0; i < kRangosCR; ++i) lstCR_->addItem(Q(FrmFiltroCR::FilaCR(i)));
  connect(lstCR_, &QListWidget::itemSelectionChanged, this, [this] {
    if (refrescando_) return;
    // Each row is compared with the logic's state, and ClicCR is called only for rows that differ,
    // once per changed row.
    for (int i = 0; i < kRangosCR; ++i) {
      const bool marcado = lstCR_->item(i)->isSelected();
      if (marcado != logica_.Seleccionado(i)) logica_.ClicCR(i, marcado);
    }
    MostrarActivacion();
  });
  pila->addWidget(lstCR_, 1);

  auto* imgVerAnalisis = new tanteo::BotonImagen(QStringLiteral("imgVerAnalisis"), QStringLiteral("analisis"),
                                         QStringLiteral("Ver análisis Coeficiente de Rentabilidad"), 36, this,
                                         QStringLiteral("ShapeBorde_2"));
  connect(imgVerAnalisis, &EtiquetaPulsable::pulsada, this, [this] {
    // The logic checks whether there are bets to analyse, given the store and the count after
    // reduction. On false the screen stays as it is after the refresh.
    const bool abrir = logica_.PulsarVerAnalisis(apuestas_, apuestasReduccion_);
    Refrescar();
    if (!abrir) return;
    // The analysis dialog runs modally on the stack and blocks until it is closed.
    FrmAnalisisCRQt analisis(filtro_, apuestas_, interaccion_, this);
    analisis.exec();
  });

  auto* cuerpo = new QHBoxLayout;
  cuerpo->setSpacing(10);
  cuerpo->addWidget(apostados_);
  cuerpo->addWidget(reales_);
  cuerpo->addWidget(rangos);
  Montar(cuerpo, imgVerAnalisis);
  Refrescar();
  // Scrolls the list back to its first row.
  lstCR_->scrollToItem(lstCR_->item(0));
  cmdCalcular->setFocus();
}

void FrmFiltroCRQt::Refrescar() {
  refrescando_ = true;
  apostados_->Refrescar();
  reales_->Refrescar();
  for (int i = 0; i < kRangosCR; ++i) {
    QListWidgetItem* fila = lstCR_->item(i);
    // setSelected is called only on rows that differ. The itemSelectionChanged it emits is ignored
    // because refrescando_ is set.
    if (fila->isSelected() != logica_.Seleccionado(i)) fila->setSelected(logica_.Seleccionado(i));
  }
  refrescando_ = false;
  MostrarActivacion();
}

void FrmFiltroCRQt::PulsarVolver() {
  // The close decision is the logic's. The refresh shows any change it made before a refusal.
  const bool cerrar = logica_.PulsarVolver();
  Refrescar();
  if (cerrar) Salir();
}

}  // namespace tanteo
