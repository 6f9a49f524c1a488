/*
 * Builds the own-systems screen over a FrmSistemasPropiosLogica that holds all its state: the team
 * names, the result toggles per match, the loaded file and its counts. Each button or toggle
 * handler changes logica_ and then calls Refrescar, which rewrites labels, toggle looks and
 * per-match counts from it; the name boxes write straight into logica_.txtPartido on every edit.
 * Opening a file and the final save run under an Ocupacion guard with the progress bar from Barra,
 * and ControlesOcupacion lists the widgets that guard covers. Random choice, matchday loading and
 * saving use the generator, platform, interaction and callback given to the constructor.
 */
#include "ui/frm_sistemas_propios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/texto_numeros.h"
#include "ui/boton_imagen.h"
#include "ui/estilo_pantallas.h"
#include "ui/recursos.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// A small bold letter button, 30 by 28 pixels; autoDefault is off so it does not become the
// default button when it takes focus.
QPushButton* BotonLetra(const QString& nombre, const QString& letra, const QString& ayuda, QWidget* padre) {
  auto* boton = new QPushButton(letra, padre);
  boton->setObjectName(nombre);
  boton->setToolTip(ayuda);
  boton->setFixedSize(30, 28);
  boton->setAutoDefault(false);
  boton->setStyleSheet(QStringLiteral("font-weight:bold;"));
  return boton;
}

}  // namespace

// The style sheet gives the per-match count labels (property "cuenta", set below) their white
// boxed look.
FrmSistemasPropios::FrmSistemasPropios(const std::array<std::string, kEquipos>& equipos, std::string nombreXML,
                                       std::function<void(std::array<std::string, kEquipos>&)> cargarJornada,
                                       GeneradorAleatorio& azar, Plataforma& plataforma, Interaccion& interaccion,
                                       QWidget* parent)
    : PantallaUtilidad(QStringLiteral("frmSistemasPropios"), QStringLiteral("SISTEMAS PROPIOS"),
                       QStringLiteral("QLabel[numero=\"true\"] { background:#2A5282; color:white; font-weight:bold; "
                                      "border-radius:3px; }"
                                      "QLabel[cuenta=\"true\"] { background:#FFFFFF; border:1px solid #9DB4CF; "
                                      "color:#1F3A5F; font-weight:bold; }"),
                       parent),
      nombreXML_(std::move(nombreXML)),
      cargarJornada_(std::move(cargarJornada)),
      azar_(azar),
      plataforma_(plataforma),
      interaccion_(interaccion) {
  // The names are copied before any widget exists; the Refrescar at the end of the constructor
  // puts them in the boxes.
  logica_.txtPartido = equipos;

  auto* cabecera = new QGridLayout;
  cabecera->setHorizontalSpacing(8);
  cabecera->addWidget(Titulo(QStringLiteral("Abrir fichero en ASCII : ")), 0, 0);
  auto* cmdDesdeFichero = BotonIcono(QStringLiteral("cmdDesdeFichero"), QStringLiteral("abrir"),
                                     QStringLiteral("Abrir una combinación"), 22);
  cabecera->addWidget(cmdDesdeFichero, 0, 1);
  txtFicheroASCII_ = CajaFichero(QStringLiteral("txtFicheroASCII"));
  cabecera->addWidget(txtFicheroASCII_, 0, 2);
  cabecera->addWidget(Titulo(QStringLiteral("Apuestas cargadas : ")), 0, 3);
  lblApuCargadas_ = new QLabel(QStringLiteral("0"), this);
  lblApuCargadas_->setObjectName(QStringLiteral("lblApuCargadas"));
  lblApuCargadas_->setMinimumWidth(80);
  cabecera->addWidget(lblApuCargadas_, 0, 4);
  cabecera->addWidget(Titulo(QStringLiteral("Tipo Sistema cargado : ")), 1, 0);
  txtTipoSistemaImportado_ = CajaFichero(QStringLiteral("txtTipoSistemaImportado"));
  cabecera->addWidget(txtTipoSistemaImportado_, 1, 2);
  lblTipoSistemaImportadoORDENADO_ = new QLabel(this);
  lblTipoSistemaImportadoORDENADO_->setObjectName(QStringLiteral("lblTipoSistemaImportadoORDENADO"));
  cabecera->addWidget(lblTipoSistemaImportadoORDENADO_, 1, 3, 1, 2);
  cabecera->setColumnStretch(2, 1);

  auto* base = new QGroupBox(QStringLiteral("Resultados elegidos"), this);
  auto* rejilla = new QGridLayout(base);
  rejilla->setHorizontalSpacing(2);
  rejilla->setVerticalSpacing(4);
  for (int m = 1; m <= kPartidos; ++m) {
    const int fila = m - 1;
    QLabel* numero = NumeroPartido(QStringLiteral("Label8_%1").arg(m - 1), m, base);
    numero->setFixedSize(24, 24);
    rejilla->addWidget(numero, fila, 0);
    for (int lado = 0; lado < 2; ++lado) {
      // Two name boxes per match, numbered consecutively: match 3 has boxes 4 and 5.
      const int t = 2 * (m - 1) + lado;
      txtPartido_[t] = new QLineEdit(base);
      txtPartido_[t]->setObjectName(QStringLiteral("txtPartido_%1").arg(t));
      txtPartido_[t]->setFixedWidth(120);
      // Edits go straight into the logic without a refresh, so the box being typed in is never
      // rewritten mid-edit.
      connect(txtPartido_[t], &QLineEdit::textEdited, this,
              [this, t](const QString& texto) { logica_.txtPartido[t] = texto.toStdString(); });
      rejilla->addWidget(txtPartido_[t], fila, 1 + lado);
    }
    // Column 3 is an empty 8-pixel gap between the names and the toggles.
    rejilla->setColumnMinimumWidth(3, 8);
    // Toggle r sits in grid column 3 + r, so the toggles fill columns 4 to 3 + kResultados, right
    // after the gap.
    for (int r = 1; r <= kResultados; ++r) {
      auto* lbl = Conmutador(Q(LeyendaResultado(r)), QStringLiteral("lblPartido%1_%2").arg(m).arg(r - 1), QSize(32, 24),
                             base);
      // m and r are captured by value, so each toggle flips only its own match and result.
      connect(lbl, &EtiquetaPulsable::pulsada, this, [this, m, r] {
        logica_.Alternar(m, r);
        Refrescar();
      });
      lblPartido_[m - 1][r - 1] = lbl;
      rejilla->addWidget(lbl, fila, 3 + r);
    }
    auto* todos = BotonIcono(QStringLiteral("imgALLPartido_%1").arg(m - 1), QStringLiteral("seleccionar_todo"),
                             QStringLiteral("Selecciona todos los resultados del partido"), 20);
    auto* ninguno = BotonIcono(QStringLiteral("imgINIPartido_%1").arg(m - 1), QStringLiteral("inicializar"),
                               QStringLiteral("Inicializa todos los resultados del partido"));
    connect(todos, &QToolButton::clicked, this, [this, m] {
      logica_.TodosPartido(m, true);
      Refrescar();
    });
    connect(ninguno, &QToolButton::clicked, this, [this, m] {
      logica_.TodosPartido(m, false);
      Refrescar();
    });
    // Column 4 + kResultados is a 6-pixel gap before the two per-match buttons and the count label
    // that follow it.
    rejilla->setColumnMinimumWidth(4 + kResultados, 6);
    rejilla->addWidget(todos, fila, 5 + kResultados);
    rejilla->addWidget(ninguno, fila, 6 + kResultados);
    lblApuestasPartido_[m - 1] = new QLabel(QStringLiteral("0"), base);
    lblApuestasPartido_[m - 1]->setObjectName(QStringLiteral("lblApuestasPartido_%1").arg(m - 1));
    lblApuestasPartido_[m - 1]->setProperty("cuenta", true);
    lblApuestasPartido_[m - 1]->setAlignment(Qt::AlignCenter);
    lblApuestasPartido_[m - 1]->setFixedSize(34, 24);
    rejilla->addWidget(lblApuestasPartido_[m - 1], fila, 7 + kResultados);
  }

  auto* imgALLPronostico = BotonIcono(QStringLiteral("imgALLPronostico"), QStringLiteral("seleccionar_todo"),
                                      QStringLiteral("Selecciona todos los resultados"));
  auto* imgINIPronostico = BotonIcono(QStringLiteral("imgINIPronostico"), QStringLiteral("inicializar"),
                                      QStringLiteral("Inicializa todos los resultados"));
  auto* cmdAlAzar = BotonLetra(QStringLiteral("cmdAlAzar"), QStringLiteral("A"),
                               QStringLiteral("Genera al azar los resultados según el tipo de sistema cargado"), this);
  auto* cmdCargarJornada = BotonLetra(QStringLiteral("cmdCargarJornada"), QStringLiteral("J"),
                                      QStringLiteral("Cargar Jornada"), this);
  auto* imgInicializarPartidos = BotonIcono(QStringLiteral("imgInicializarPartidos"), QStringLiteral("vaciar_partidos"),
                                            QStringLiteral("Inicializa el nombre de los partidos"));
  auto* imgCalculoDefinitivo = CrearBoton(QStringLiteral("imgCalculoDefinitivo"), QStringLiteral("definitivo"),
                                          QStringLiteral("Cálculo con grabación de apuestas"), 36);
  auto* imgVolver = CrearVolver();
  // The wait panel stays hidden except during the final save.
  auto* picVentanaEspera = new QWidget(this);
  picVentanaEspera->setObjectName(QStringLiteral("picVentanaEspera"));
  auto* espera = new QVBoxLayout(picVentanaEspera);
  espera->setContentsMargins(0, 0, 0, 0);
  espera->addWidget(Titulo(QStringLiteral("Guardando por favor espere ...")));
  espera->addWidget(CrearBarra(260));
  picVentanaEspera->setVisible(false);
  connect(imgALLPronostico, &QToolButton::clicked, this, [this] {
    logica_.Todos(true);
    Refrescar();
  });
  connect(imgINIPronostico, &QToolButton::clicked, this, [this] {
    logica_.Todos(false);
    Refrescar();
  });
  connect(cmdAlAzar, &QPushButton::clicked, this, [this] {
    logica_.AlAzar(azar_, plataforma_, interaccion_);
    Refrescar();
  });
  connect(cmdCargarJornada, &QPushButton::clicked, this, [this] {
    // The callback may be empty; when set it edits logica_.txtPartido in place, and the refresh
    // then copies the names to the boxes.
    if (cargarJornada_) cargarJornada_(logica_.txtPartido);
    Refrescar();
  });
  connect(imgInicializarPartidos, &QToolButton::clicked, this, [this] {
    // Clears only the names; the chosen results stay.
    logica_.txtPartido.fill(std::string());
    Refrescar();
  });
  connect(cmdDesdeFichero, &QToolButton::clicked, this, [this] {
    // The guard holds while the file is read and ends when the handler returns.
    Ocupacion ocupacion(*this);
    logica_.Abrir(interaccion_, Barra());
  });
  // The wait panel is shown for exactly the span of the save, under the same busy guard.
  connect(imgCalculoDefinitivo, &EtiquetaPulsable::pulsada, this, [this, picVentanaEspera] {
    Ocupacion ocupacion(*this);
    picVentanaEspera->setVisible(true);
    logica_.CalculoDefinitivo(nombreXML_, interaccion_, Barra());
    picVentanaEspera->setVisible(false);
  });

  auto* pie = new QHBoxLayout;
  pie->setSpacing(6);
  for (QWidget* w : std::initializer_list<QWidget*>{imgALLPronostico, imgINIPronostico, cmdAlAzar, cmdCargarJornada,
                                                    imgInicializarPartidos}) {
    pie->addWidget(w);
  }
  pie->addSpacing(16);
  pie->addWidget(imgCalculoDefinitivo);
  pie->addSpacing(8);
  pie->addWidget(picVentanaEspera);
  pie->addStretch();
  pie->addWidget(imgVolver);

  auto* cuerpo = new QVBoxLayout;
  cuerpo->setContentsMargins(12, 8, 12, 10);
  cuerpo->setSpacing(8);
  cuerpo->addLayout(cabecera);
  cuerpo->addWidget(base);
  cuerpo->addLayout(pie);
  MontarConTitulo(*this, cuerpo);

  // The group box stands for every toggle, name box and per-match button inside it.
  QList<QWidget*> ocupables = {cmdDesdeFichero, cmdAlAzar,         imgALLPronostico, imgINIPronostico,
                               base,            imgCalculoDefinitivo, imgVolver,      cmdCargarJornada,
                               imgInicializarPartidos};
  ControlesOcupacion(ocupables);
  Refrescar();
}

// Copies the logic's state onto the screen, with the loaded bets count formatted by FormatoCuenta
// and each match's count as a plain number.
void FrmSistemasPropios::Refrescar() {
  txtFicheroASCII_->setText(Q(logica_.txtFicheroASCII));
  txtFicheroASCII_->setToolTip(Q(logica_.tooltipFicheroASCII));
  lblApuCargadas_->setText(Q(FormatoCuenta(logica_.lblApuCargadas())));
  txtTipoSistemaImportado_->setText(Q(logica_.txtTipoSistemaImportado()));
  lblTipoSistemaImportadoORDENADO_->setText(Q(logica_.lblTipoSistemaImportadoORDENADO()));
  for (int m = 1; m <= kPartidos; ++m) {
    // Each toggle's look follows the logic's selection for that match and result.
    for (int r = 1; r <= kResultados; ++r) AspectoConmutador(lblPartido_[m - 1][r - 1], logica_.Seleccionado(m, r));
    lblApuestasPartido_[m - 1]->setText(QString::number(logica_.lblApuestasPartido(m)));
  }
  for (int t = 0; t < kEquipos; ++t) {
    const QString nombre = Q(logica_.txtPartido[t]);
    // Setting a box only when its text differs keeps the cursor of the box being edited, since
    // setText moves it to the end.
    if (txtPartido_[t]->text() != nombre) txtPartido_[t]->setText(nombre);
  }
}

}  // namespace tanteo
