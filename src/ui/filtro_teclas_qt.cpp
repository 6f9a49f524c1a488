/*
 * Gives a line edit two guards: an event filter that beeps and discards each typed character
 * FiltroTeclasNumericas refuses, and a regular-expression validator that limits pasted text. Both
 * are created with the box as parent, so they go when the box goes.
 */
#include "ui/filtro_teclas_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace tanteo {
namespace {

class FiltroTeclasQt final : public QObject {
 public:
  FiltroTeclasQt(QLineEdit* caja, ModoTeclas modo) : QObject(caja), caja_(caja), modo_(modo) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == caja_ && evento->type() == QEvent::KeyPress) {
      const QString texto = static_cast<QKeyEvent*>(evento)->text();
      // A key is discarded only when it is a single printable character that the filter refuses
      // for the current text.
      if (texto.size() == 1 && texto.front().isPrint() &&
          !FiltroTeclasNumericas(texto.front().unicode(), caja_->text().toStdString(), modo_)) {
        QApplication::beep();
        return true;
      }
    }
    return false;
  }

 private:
  QLineEdit* caja_;
  ModoTeclas modo_;
};

}  // namespace

void InstalarFiltroTeclas(QLineEdit* caja, ModoTeclas modo) {
  // Integer mode accepts digits only. Decimal mode accepts digits and dots with at most one comma,
  // so "1.234,5" is accepted and "1,2,3" is not.
  const QString patron = modo == ModoTeclas::Entero ? QStringLiteral("\\d*") : QStringLiteral("[\\d.]*(,[\\d.]*)?");
  caja->setValidator(new QRegularExpressionValidator(QRegularExpression(patron), caja));
  caja->installEventFilter(new FiltroTeclasQt(caja, modo));
}

}  // namespace tanteo
