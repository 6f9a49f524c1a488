/*
 * Draws a bar chart of bet counts per coefficient range, read from the FrmAnalisisCR logic, which
 * the chart only reads. Tope decides how many ranges are shown. Zona is the plotting rectangle
 * inside the margins. Barra scales one range's bar against the tallest one shown. paintEvent draws
 * the ticks and figures, then the bars in the plain or the selection colour, and finally a label
 * over the fullest bar. Ticks and bars share the same width per range, zona.width() / Tope(), so
 * they line up.
 */
#include "ui/grafico_rangos_cr.h"

#include <QPainter>
#include <algorithm>

#include "engine/texto_numeros.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

constexpr int kMargen = 8;
constexpr int kAltoEje = 16;
constexpr int kAltoCifra = 14;
constexpr int kMinimoRangos = 30;  // at least 0,0 .. 2,9 are drawn

const QColor kFondo(0xF8, 0xFA, 0xFD);
const QColor kBorde(0xC9, 0xD9, 0xEA);
const QColor kBarra(0x5B, 0x8F, 0xC7);
const QColor kSeleccion(0xF2, 0xB6, 0x32);
const QColor kTexto(0x1F, 0x3A, 0x5F);
const QColor kUno(0xC0, 0x39, 0x2B);  // the coefficient 1,0: as likely as the public thinks

}  // namespace

GraficoRangosCR::GraficoRangosCR(const FrmAnalisisCR& logica, QWidget* padre) : QWidget(padre), logica_(logica) {
  setObjectName(QStringLiteral("graficoRangosCR"));
  setMinimumSize(sizeHint());
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize GraficoRangosCR::sizeHint() const { return {520, 130}; }

// Example: if the last range with bets is 23, (23 / 10 + 2) * 10 = 40 ranges are drawn. With no
// bets, ultimo stays -1, -1 / 10 truncates to 0 and gives 20, which the clamp lifts to 30.
int GraficoRangosCR::Tope() const {
  int ultimo = -1;
  for (int i = 0; i < kRangosCR; ++i) {
    if (logica_.Cuenta(i) > 0) ultimo = i;
  }
  // Up to the next whole coefficient past the last range with bets.
  return std::clamp((ultimo / 10 + 2) * 10, kMinimoRangos, kRangosCR);
}

QRect GraficoRangosCR::Zona() const {
  // Leaves kAltoCifra above the bars for the label over the fullest one and kAltoEje below them
  // for the axis figures.
  return {kMargen, kMargen + kAltoCifra, width() - 2 * kMargen, height() - 2 * kMargen - kAltoEje - kAltoCifra};
}

QRect GraficoRangosCR::Barra(int rango) const {
  const std::int32_t cuenta = logica_.Cuenta(rango);
  const int tope = Tope();
  // An empty rectangle means no bar; paintEvent skips those.
  if (cuenta <= 0 || rango >= tope) return {};
  // Starting at 1 keeps the division below from ever dividing by zero. Bars are scaled to the
  // largest count among the shown ranges only.
  std::int32_t maximo = 1;
  for (int i = 0; i < tope; ++i) maximo = std::max(maximo, logica_.Cuenta(i));
  const QRect zona = Zona();
  const double ancho = static_cast<double>(zona.width()) / tope;
  // At least one pixel high, so a tiny count next to a huge one still shows.
  const int alto = std::max(1, static_cast<int>(zona.height() * static_cast<double>(cuenta) / maximo));
  // Each edge is rounded from its own position rather than from a rounded width, so rounding
  // errors do not add up across the bars. A one-pixel gap separates bars only when a range is
  // wider than 3 pixels.
  const int izquierda = zona.left() + static_cast<int>(rango * ancho);
  const int derecha = zona.left() + static_cast<int>((rango + 1) * ancho);
  return {izquierda, zona.bottom() - alto + 1, std::max(1, derecha - izquierda - (ancho > 3 ? 1 : 0)), alto};
}

void GraficoRangosCR::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kFondo);
  p.setPen(kBorde);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  const QRect zona = Zona();
  const int tope = Tope();
  const double ancho = static_cast<double>(zona.width()) / tope;

  QFont pequena = font();
  pequena.setPointSize(7);
  p.setFont(pequena);
  // A tick and its figure at every whole coefficient, fewer when they would crowd.
  const int paso = tope <= 100 ? 10 : tope <= 250 ? 50 : 100;
  for (int i = 0; i <= tope; i += paso) {
    const int x = zona.left() + static_cast<int>(i * ancho);
    // Range 10 is the coefficient 1,0, so its tick takes the kUno colour.
    p.setPen(i == 10 ? kUno : kBorde);
    p.drawLine(x, zona.top(), x, zona.bottom() + 3);
    p.setPen(kTexto);
    p.drawText(QRect(x - 20, zona.bottom() + 3, 40, kAltoEje), Qt::AlignHCenter | Qt::AlignTop,
               Q(Formato1Decimal(i / 10.0)));
  }
  p.setPen(kBorde);
  p.drawLine(zona.left(), zona.bottom(), zona.right(), zona.bottom());

  int mayor = -1;
  for (int i = 0; i < tope; ++i) {
    const QRect barra = Barra(i);
    if (barra.isEmpty()) continue;
    // The strict comparison keeps the first range when two counts tie.
    if (mayor < 0 || logica_.Cuenta(i) > logica_.Cuenta(mayor)) mayor = i;
    p.fillRect(barra, logica_.Seleccionado(i) ? kSeleccion : kBarra);
  }
  if (mayor >= 0) {
    // The fullest range named over its bar.
    const QRect barra = Barra(mayor);
    p.setPen(kTexto);
    p.drawText(QRect(barra.center().x() - 60, barra.top() - kAltoCifra, 120, kAltoCifra), Qt::AlignCenter,
               Q(Formato1Decimal(mayor / 10.0) + ": " + FormatoCuenta(logica_.Cuenta(mayor))));
  }
}

}  // namespace tanteo
