// A modal screen without a close command: the window frame's close and Escape are refused,
// and the screen leaves only through its own picture button, which calls Salir().
#pragma once

#include <QCloseEvent>
#include <QDialog>

namespace tanteo {

class DialogoSinCierre : public QDialog {
 public:
  explicit DialogoSinCierre(QWidget* parent)
      : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {}

 protected:
  void Salir() {
    saliendo_ = true;
    accept();
  }
  void closeEvent(QCloseEvent* evento) override {
    if (!saliendo_) {
      evento->ignore();
      return;
    }
    QDialog::closeEvent(evento);
  }
  void reject() override {}

 private:
  bool saliendo_ = false;
};

}  // namespace tanteo
