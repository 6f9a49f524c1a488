/*
 * Shows a Qt dialog for choosing a matchday and season and editing the team names, backed by the
 * PantallaCargarJornada object `logica_`. Typing and combo changes write straight into
 * `logica_.controles`. Each picture button runs one logic command and then calls Mostrar, which
 * copies those controls back into the widgets. The dialog also implements the Progreso callbacks,
 * so a connection passed `*this` can show or hide `lblDescargando_` and let the window repaint
 * mid-fetch. Leaving goes through Volver only, which runs the logic's imgVolver before Salir.
 */
#include "ui/frm_cargar_jornada.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// Items are added in the order of `lista.entradas`, so a combo index equals an index into that
// list, which the handlers store in `.indice`.
QComboBox* Selector(const QString& nombre, const ListaDesplegable& lista, QWidget* padre) {
  auto* cbo = new QComboBox(padre);
  cbo->setObjectName(nombre);
  for (const std::string& entrada : lista.entradas) cbo->addItem(Q(entrada));
  cbo->setMaxVisibleItems(12);
  return cbo;
}

// The "titulo" property is the hook the shared screen stylesheet selects on.
QLabel* Rotulo(const QString& nombre, std::string_view texto, QWidget* padre) {
  auto* rotulo = new QLabel(Q(texto), padre);
  rotulo->setObjectName(nombre);
  rotulo->setProperty("titulo", true);
  return rotulo;
}

}  // namespace

FrmCargarJornada::FrmCargarJornada(ControlesJornada& principal, ServicioJornada& servicio, Plataforma& plataforma,
                                   Interaccion& interaccion, QWidget* parent)
    : DialogoSinCierre(parent),
      logica_(principal, servicio, plataforma, interaccion) {
  // The extra rule only colours the download notice.
  PrepararPantalla(*this, QStringLiteral("frmCargarJornada"), Q(kTituloCargarJornada),
                   QStringLiteral("QLabel#lblDescargando { color:#A0281C; font-weight:bold; }"));
  ControlesJornada& controles = logica_.controles;

  auto* eleccion = new QGroupBox(this);
  auto* fila = new QGridLayout(eleccion);
  fila->setHorizontalSpacing(10);
  fila->addWidget(Rotulo(QStringLiteral("Label2"), kTextoLabel2, eleccion), 0, 0, 1, 5);
  cboNumeroJornada_ = Selector(QStringLiteral("cboNumeroJornada"), controles.cboNumeroJornada, eleccion);
  cboTemporada_ = Selector(QStringLiteral("cboTemporada"), controles.cboTemporada, eleccion);
  fila->addWidget(Rotulo(QStringLiteral("Label14"), kTextoLabel14, eleccion), 1, 0);
  fila->addWidget(cboNumeroJornada_, 1, 1);
  fila->addWidget(Rotulo(QStringLiteral("Label1"), kTextoLabel1, eleccion), 1, 2);
  fila->addWidget(cboTemporada_, 1, 3);
  fila->setColumnStretch(4, 1);
  // `currentIndexChanged` also fires on the `setCurrentIndex` calls in Mostrar; it then writes
  // back the same index, so nothing changes.
  connect(cboNumeroJornada_, &QComboBox::currentIndexChanged, this,
          [this](int indice) { logica_.controles.cboNumeroJornada.indice = indice; });
  connect(cboTemporada_, &QComboBox::currentIndexChanged, this,
          [this](int indice) { logica_.controles.cboTemporada.indice = indice; });

  auto* partidos = new QGroupBox(QStringLiteral("Partidos"), this);
  auto* rejilla = new QGridLayout(partidos);
  rejilla->setHorizontalSpacing(8);
  rejilla->setVerticalSpacing(5);
  for (int k = 0; k < kPartidos; ++k) {
    QLabel* numero = NumeroPartido(QStringLiteral("lblNumero_%1").arg(k), k + 1, partidos);
    numero->setFixedSize(22, 24);
    rejilla->addWidget(numero, k, 0);
    for (int lado = 0; lado < 2; ++lado) {
      // `t` numbers the twelve boxes row by row: match k = 2 gives local 4 and visitor 5.
      const int t = 2 * k + lado;
      auto* txt = new QLineEdit(partidos);
      txt->setObjectName(QStringLiteral("txtPartido_%1").arg(t));
      txt->setFixedSize(150, 24);
      connect(txt, &QLineEdit::textEdited, this,
              [this, t](const QString& texto) { logica_.controles.txtPartido.nombre[t + 1] = texto.toStdString(); });
      txtPartido_[t] = txt;
      rejilla->addWidget(txt, k, 1 + lado);
    }
  }

  auto* imgVolver = new BotonImagen(QStringLiteral("imgVolver"), QStringLiteral("volver"), Q(kAyudaVolver), 36, this,
                                    QStringLiteral("ShapeBorde_0"));
  auto* imgCargarJornada = new BotonImagen(QStringLiteral("imgCargarJornada"), QStringLiteral("fichero_partidos"),
                                           Q(kAyudaCargarJornada), 36, this, QStringLiteral("ShapeBorde_1"));
  auto* imgConectar = new BotonImagen(QStringLiteral("imgConectar"), QStringLiteral("conectar"), Q(kAyudaConectar), 36,
                                      this, QStringLiteral("ShapeBorde_2"));
  auto* imgInicializarPartidos =
      new BotonImagen(QStringLiteral("imgInicializarPartidos"), QStringLiteral("vaciar_partidos"),
                      Q(kAyudaInicializarPartidos), 36, this, QStringLiteral("ShapeBordeInicializar"));
  // Each picture changes the screen's controls, which are then shown again.
  const auto alPulsar = [this](BotonImagen* imagen, auto orden) {
    // Mostrar runs after every command because each command may rewrite the selectors or the
    // names.
    connect(imagen, &EtiquetaPulsable::pulsada, this, [this, orden] {
      orden();
      Mostrar();
    });
  };
  // The dialog passes itself so the fetch can call Texto and Ceder on it.
  alPulsar(imgConectar, [this] { logica_.imgConectar(*this); });
  alPulsar(imgCargarJornada, [this] { logica_.imgCargarJornada(); });
  alPulsar(imgInicializarPartidos, [this] { logica_.imgInicializarPartidos(); });
  // Volver is wired apart from the others because the dialog leaves and needs no redraw.
  connect(imgVolver, &EtiquetaPulsable::pulsada, this, &FrmCargarJornada::Volver);

  lblDescargando_ = new QLabel(Q(kTextoDescargando), this);
  lblDescargando_->setObjectName(QStringLiteral("lblDescargando"));
  ConservarSitio(lblDescargando_);
  // It starts hidden; Texto shows it only while there is text to show.
  lblDescargando_->hide();

  auto* pie = new QHBoxLayout;
  pie->setSpacing(6);
  pie->addWidget(imgConectar);
  pie->addWidget(imgCargarJornada);
  pie->addWidget(imgInicializarPartidos);
  pie->addSpacing(8);
  pie->addWidget(lblDescargando_);
  pie->addStretch();
  pie->addWidget(imgVolver);

  auto* pila = new QVBoxLayout;
  pila->setContentsMargins(12, 8, 12, 10);
  pila->setSpacing(8);
  pila->addWidget(eleccion);
  pila->addWidget(partidos);
  pila->addLayout(pie);
  MontarConTitulo(*this, pila);
  Mostrar();
}

void FrmCargarJornada::Mostrar() {
  const ControlesJornada& controles = logica_.controles;
  // The stored indices must be valid for the combos, which were filled from the same lists.
  cboNumeroJornada_->setCurrentIndex(controles.cboNumeroJornada.indice);
  cboTemporada_->setCurrentIndex(controles.cboTemporada.indice);
  for (int t = 0; t < kEquipos; ++t) {
    const QString nombre = Q(controles.txtPartido.nombre[t + 1]);
    // `setText` moves the cursor and resets undo, so it is skipped when the box already holds the
    // name.
    if (txtPartido_[t]->text() != nombre) txtPartido_[t]->setText(nombre);
  }
}

void FrmCargarJornada::Texto(std::string_view texto) {
  // An empty text hides the label but keeps its last wording.
  if (!texto.empty()) lblDescargando_->setText(Q(texto));
  lblDescargando_->setVisible(!texto.empty());
}

void FrmCargarJornada::Ceder() {
  // The label must be on screen before the fetch blocks the window.
  lblDescargando_->repaint();
  // Excluding user input lets the window repaint without handling clicks in the middle of a fetch.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FrmCargarJornada::Volver() {
  // The logic hands names and selections to the main window first; Salir then closes this dialog.
  logica_.imgVolver();
  Salir();
}

}  // namespace tanteo
