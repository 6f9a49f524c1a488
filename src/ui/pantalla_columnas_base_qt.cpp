/*
 * Puts the column-base drop-down lists on the block grid for PantallaColumnasBase: one combo box
 * per column and cell, each holding the given elements. A pick reaches the logic as text through
 * ElegirCB and triggers a full refresh. RefrescarCeldas sets each list from the logic and restyles
 * the lists whose index is above 0. An event filter on every list tells the logic when a list
 * gains focus, so the activation picture updates.
 */
#include "ui/pantalla_columnas_base_qt.h"

#include <QComboBox>
#include <QFocusEvent>

#include "ui/colores_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {

PantallaColumnasBaseQt::PantallaColumnasBaseQt(PantallaColumnasBase& logica, Interaccion& interaccion,
                                               const QString& nombre, const QString& titulo, QWidget* parent)
    : PantallaBloquesQt(logica, interaccion, nombre, titulo, parent), logica_(logica) {}

void PantallaColumnasBaseQt::ConstruirColumnas(const std::array<std::string, kEquipos>& equipos, int celdas,
                                               std::span<const std::string_view> elementos, int anchoColumna) {
  QStringList textos;
  for (std::string_view e : elementos) textos << Q(e);
  constexpr int kColumnas = PantallaColumnasBase::kColumnas;
  // Row 0 and column 0 stay unused, so the one-based column and cell numbers index directly.
  cboCB_.assign(kColumnas + 1, std::vector<QComboBox*>(static_cast<std::size_t>(celdas) + 1, nullptr));
  auto crear = [this, textos, anchoColumna](int n, int c) -> QWidget* {
    auto* cbo = new QComboBox(this);
    cbo->setFixedWidth(anchoColumna);
    cbo->setObjectName(QStringLiteral("cboCB_C%1_%2").arg(n).arg(c));
    cbo->addItems(textos);
    // Shows every element at once, without a scroll bar.
    cbo->setMaxVisibleItems(static_cast<int>(textos.size()));
    // Routes the list's focus events through eventFilter below.
    cbo->installEventFilter(this);
    connect(cbo, &QComboBox::currentIndexChanged, this, [this, n, c, cbo](int) {
      if (Refrescando()) return;
      logica_.ElegirCB(n, c, cbo->currentText().toStdString());
      Refrescar();
    });
    cboCB_[n][c] = cbo;
    return cbo;
  };
  // These screens have a single count row, the hits row, whose modify button opens the shared hits
  // dialog.
  Construir(
      equipos, kColumnas, celdas == kEquipos, anchoColumna,
      {QStringLiteral("cmdTituloCB"), QStringLiteral("Inicializa esta columna base (sólo los resultados)"),
       [this](int i) { return logica_.cmdTituloCB(i); }, [this](int i) { logica_.PulsarTituloCB(i); }},
      crear,
      {{QStringLiteral("ACIERTOS :"), QStringLiteral("txtAciertos_C"), QStringLiteral("cmdModificar"),
        QStringLiteral("MODIFICAR"), QStringLiteral("Modifica los aciertos"),
        [this](int n) { return logica_.txtAciertos(n); }, [this](int i) { logica_.PulsarModificar(i, Dialogo()); }}});
}

void PantallaColumnasBaseQt::RefrescarCeldas() {
  for (std::size_t n = 1; n < cboCB_.size(); ++n) {
    for (std::size_t c = 1; c < cboCB_[n].size(); ++c) {
      QComboBox* cbo = cboCB_[n][c];
      cbo->setCurrentText(Q(logica_.cboCB(static_cast<int>(n), static_cast<int>(c))));
      // A chosen cell stands out from the cells left at "---".
      const bool elegida = cbo->currentIndex() > 0;
      // The "elegida" property caches the last style, so the style sheet is set again only when a
      // cell switches between chosen and not chosen.
      if (cbo->property("elegida").toBool() != elegida) {
        cbo->setProperty("elegida", elegida);
        cbo->setStyleSheet(elegida ? QStringLiteral("QComboBox { background:%1; font-weight:bold; }")
                                         .arg(NombreColor(kColorSeleccionFondo))
                                   : QString());
      }
    }
  }
}

bool PantallaColumnasBaseQt::eventFilter(QObject* objeto, QEvent* evento) {
  // A cell list receiving the focus activates the filter; getting it back when the screen
  // or the list's own popup closes is no new focus.
  if (evento->type() == QEvent::FocusIn && qobject_cast<QComboBox*>(objeto) != nullptr) {
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
      logica_.FocoCB();
      MostrarActivacion();
    }
  }
  // Passing the event on keeps the base class's hover frames working.
  return PantallaBloquesQt::eventFilter(objeto, evento);
}

}  // namespace tanteo
