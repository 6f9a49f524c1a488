/*
 * Implements the program's interaction interface with Qt dialogs: message boxes for notices and
 * yes/no questions, and file dialogs for opening and saving. Every dialog takes its parent from
 * Padre, so it appears over whichever modal screen is active. FiltrosQt turns the
 * "description|pattern|..." filter strings into Qt name filters.
 */
#include "ui/interaccion_qt.h"
#include "ui/texto_qt.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace tanteo {

namespace {

QMessageBox::Icon IconoQt(Icono icono) {
  switch (icono) {
    case Icono::Error: return QMessageBox::Critical;
    case Icono::Aviso: return QMessageBox::Warning;
    case Icono::Informacion: return QMessageBox::Information;
  }
  // Reached only for a value outside the three listed cases.
  return QMessageBox::NoIcon;
}

// The program's messages break their lines with CR LF; the box wants one line break.
QString TextoCaja(std::string_view texto) { return Q(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

}  // namespace

QWidget* InteraccionQt::Padre() const {
  // Over the modal screen that asks, not under it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return padre_;
}

void InteraccionQt::Mensaje(Icono icono, std::string_view texto) {
  // exec blocks until the player closes the box.
  QMessageBox caja(IconoQt(icono), QStringLiteral("TANTEO"), TextoCaja(texto), QMessageBox::Ok, Padre());
  caja.exec();
}

bool InteraccionQt::Pregunta(std::string_view texto) {
  QMessageBox caja(QMessageBox::Question, QStringLiteral("TANTEO"), TextoCaja(texto), QMessageBox::Yes | QMessageBox::No,
                   Padre());
  // Both Enter and Escape answer No, so only an explicit Yes returns true.
  caja.setDefaultButton(QMessageBox::No);
  caja.setEscapeButton(QMessageBox::No);
  return caja.exec() == QMessageBox::Yes;
}

std::optional<std::string> InteraccionQt::AbrirFichero(const DialogoFichero& dialogo) { return Dialogo(dialogo, false); }

std::optional<std::string> InteraccionQt::GuardarFichero(const DialogoFichero& dialogo) { return Dialogo(dialogo, true); }

std::optional<std::string> InteraccionQt::Dialogo(const DialogoFichero& dialogo, bool guardar) {
  QFileDialog caja(Padre(), Q(dialogo.titulo));
  caja.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // When opening, only an existing file can be picked; when saving, a new name is accepted.
  caja.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (guardar && !dialogo.confirmarSobrescritura) caja.setOption(QFileDialog::DontConfirmOverwrite);
  const QStringList filtros = FiltrosQt(dialogo.filtro);
  if (!filtros.isEmpty()) {
    caja.setNameFilters(filtros);
    // filtroInicial counts from 1, so 2 selects the second filter. Zero or less picks the first,
    // and an index past the end also falls back to the first through value().
    caja.selectNameFilter(filtros.value(std::max(0, dialogo.filtroInicial - 1), filtros.front()));
  }
  if (!dialogo.nombreInicial.empty()) caja.selectFile(Q(dialogo.nombreInicial));
  // A cancelled dialog, or one with nothing selected, yields nullopt.
  if (caja.exec() != QDialog::Accepted || caja.selectedFiles().isEmpty()) return std::nullopt;
  return caja.selectedFiles().front().toStdString();
}

QStringList FiltrosQt(std::string_view filtro) {
  const QStringList partes = Q(filtro).split(QLatin1Char('|'));
  QStringList filtros;
  // The parts are taken in description/pattern pairs; a trailing unpaired part is ignored.
  for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
    QString descripcion = partes[i].trimmed();
    const QString patron = partes[i + 1].trimmed();
    if (descripcion.isEmpty() || patron.isEmpty()) continue;
    // The description usually names its pattern already: "Ficheros de Apuestas (*.TXT)".
    const QString propio = QStringLiteral("(") + patron + QStringLiteral(")");
    // Example: "Ficheros de Apuestas (*.TXT)" with pattern "*.TXT" loses its suffix and is rebuilt
    // as "Ficheros de Apuestas (*.TXT *.txt)".
    if (descripcion.endsWith(propio)) descripcion.chop(propio.size());
    QStringList patrones;
    for (const QString& p : patron.split(QLatin1Char(';'))) {
      // "*.*" becomes "*" so that files without an extension are listed too.
      if (p == QStringLiteral("*.*")) {
        patrones << QStringLiteral("*");
        continue;
      }
      patrones << p;
      // The lower-case form is added alongside, so the filter matches either case on file systems
      // that tell case apart.
      if (p.toLower() != p) patrones << p.toLower();
    }
    filtros << descripcion.trimmed() + QStringLiteral(" (") + patrones.join(QLatin1Char(' ')) + QStringLiteral(")");
  }
  return filtros;
}

}  // namespace tanteo
