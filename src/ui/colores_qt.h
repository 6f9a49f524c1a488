// The program's colours (engine/colores.h) as the widgets take them.
#pragma once

#include <QColor>
#include <QString>

#include "engine/colores.h"

namespace tanteo {

inline QColor ColorQt(ColorRGB color) { return QColor(color.r, color.g, color.b); }

// "#RRGGBB", for style sheets.
inline QString NombreColor(ColorRGB color) { return ColorQt(color).name().toUpper(); }

// The look of a result or sign toggle, selected or not; the thin border keeps white
// toggles apart from the panel behind them.
inline QString EstiloConmutador(bool seleccionado) {
  return seleccionado ? QStringLiteral("background:%1; color:%2; border:1px solid #D9A36A;")
                            .arg(NombreColor(kColorSeleccionFondo), NombreColor(kColorSeleccionTexto))
                      : QStringLiteral("background:%1; color:%2; border:1px solid #E6D3BF;")
                            .arg(NombreColor(kColorNoSeleccionFondo), NombreColor(kColorNoSeleccionTexto));
}

}  // namespace tanteo
