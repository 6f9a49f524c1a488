/*
 * Shows a Qt dialog for scrutinising bets against a winning column, with all state kept in the
 * FrmEscrutarLogica object `logica_`. The left side edits the winning column: team names, a sign
 * cell per team and sign, a finished-match checkbox, and coverage colour bars. It also offers the
 * current/new combination modes and a file picker. The right side shows a window of 12 bets with
 * their hit counts, block navigation, and a prize summary. Widgets either write into public logic
 * fields or call a logic command, then Mostrar rebuilds every text, colour and enabled state from
 * the logic. Volver copies the edited names into the caller's array before leaving.
 */
#include "ui/frm_escrutar.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "conditions/filtro_teclas_numericas.h"
#include "ui/boton_imagen.h"
#include "ui/colores_qt.h"
#include "ui/estilo_pantallas.h"
#include "ui/progreso_qt.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// The winning sign in grey with black text; the other three white with the pale text of the
// window scheme's scroll bars.
QString EstiloSigno(bool ganador) {
  // Both branches return a full rule; Mostrar sets one per sign cell each time, replacing the
  // previous style.
  return ganador ? QStringLiteral("background:%1; color:%2; border:1px solid #808080;")
                       .arg(NombreColor(kColorSignoGanador), NombreColor(kColorNegro))
                 : QStringLiteral("background:%1; color:rgb(160,160,160); border:1px solid #C8C8C8;")
                       .arg(NombreColor(kColorBlanco));
}

// Gris, and any value the switch does not list, gets the low-hits colour.
QString ColorCaja(ColorAciertos color) {
  switch (color) {
    case ColorAciertos::Amarillo: return QStringLiteral("background:") + NombreColor(kColorAciertosMedios) + ";";
    case ColorAciertos::Verde: return QStringLiteral("background:") + NombreColor(kColorVerde) + ";";
    case ColorAciertos::Gris: break;
  }
  return QStringLiteral("background:") + NombreColor(kColorAciertosPocos) + ";";
}

// The "casilla" property matches the white boxed rule that the constructor puts in the stylesheet.
QLabel* Casilla(const QString& nombre, int ancho, QWidget* padre) {
  auto* lbl = new QLabel(padre);
  lbl->setObjectName(nombre);
  lbl->setFixedSize(ancho, 18);
  lbl->setAlignment(Qt::AlignCenter);
  lbl->setProperty("casilla", true);
  return lbl;
}

}  // namespace

FrmEscrutar::FrmEscrutar(Combinacion& combinacion, std::array<std::string, kEquipos>& equipos,
                         std::int32_t ApuestasAESCRUTAR, GeneradorAleatorio& azar, Plataforma& plataforma,
                         Interaccion& interaccion, std::function<void()> cargarJornada, QWidget* parent)
    : DialogoSinCierre(parent),
      logica_(combinacion, equipos),
      equipos_(equipos),
      azar_(azar),
      plataforma_(plataforma),
      interaccion_(interaccion),
      cargarJornada_(std::move(cargarJornada)) {
  // These rules key on the "casilla" and "cabeza" properties set by the helpers below, so renaming
  // a property drops its style.
  PrepararPantalla(*this, QStringLiteral("frmEscrutar"), QStringLiteral("ESCRUTAR"),
                   QStringLiteral("QLabel[casilla=\"true\"] { background:white; border:1px solid #C9D6E6; color:#102440; }"
                                  "QLabel[cabeza=\"true\"] { color:#1F3A5F; font-weight:bold; }"
                                  "QLabel#lblNumeroBoleto { color:#1F3A5F; font-weight:bold; font-size:11pt; }"));

  auto* izquierda = new QVBoxLayout;
  izquierda->setSpacing(8);
  izquierda->addWidget(CrearColumnaGanadora());
  izquierda->addWidget(CrearModos());
  izquierda->addStretch();
  auto* derecha = new QVBoxLayout;
  derecha->setSpacing(8);
  derecha->addWidget(CrearVentanaApuestas());
  derecha->addWidget(CrearPremios());

  auto* cuerpo = new QHBoxLayout;
  cuerpo->setContentsMargins(12, 8, 12, 10);
  cuerpo->setSpacing(10);
  cuerpo->addLayout(izquierda);
  cuerpo->addLayout(derecha);
  MontarConTitulo(*this, cuerpo);

  cboTipoPremioaMostrar_->setCurrentIndex(0);
  // Abrir loads the bets before the first Mostrar, which reads everything from the logic.
  logica_.Abrir(ApuestasAESCRUTAR, interaccion_);
  Mostrar();
}

// Row 0 holds the headers. Match k takes grid rows 2k−1 and 2k, and the team number spans both.
// Column 1 holds the name, columns 2 onward hold one sign each, and then come the checkbox and the
// colour bar. For k = 3: rows 5 and 6, one-based teams 5 and 6, widget indices 4 and 5.
QWidget* FrmEscrutar::CrearColumnaGanadora() {
  auto* caja = new QGroupBox(QStringLiteral("Columna ganadora"), this);
  auto* rejilla = new QGridLayout(caja);
  rejilla->setHorizontalSpacing(3);
  rejilla->setVerticalSpacing(2);

  cmdCargarJornada_ = new QPushButton(QStringLiteral("J"), caja);
  cmdCargarJornada_->setObjectName(QStringLiteral("cmdCargarJornada"));
  cmdCargarJornada_->setToolTip(QStringLiteral("Cargar Jornada"));
  cmdCargarJornada_->setFixedSize(26, 22);
  connect(cmdCargarJornada_, &QPushButton::clicked, this, [this] {
    if (cargarJornada_) cargarJornada_();
  });
  rejilla->addWidget(cmdCargarJornada_, 0, 1, Qt::AlignLeft);
  auto* r = new QLabel(QStringLiteral("R"), caja);
  r->setObjectName(QStringLiteral("Label13"));
  r->setToolTip(QStringLiteral("Columna ganadora"));
  r->setProperty("cabeza", true);
  r->setAlignment(Qt::AlignCenter);
  // The "R" header spans all the sign columns starting at 2, so the other header cells sit to the
  // right of them.
  rejilla->addWidget(r, 0, 2, 1, kSignos);
  cmdAlAzar_ = new QPushButton(QStringLiteral("A"), caja);
  cmdAlAzar_->setObjectName(QStringLiteral("cmdAlAzar"));
  cmdAlAzar_->setToolTip(QStringLiteral("Generar al azar una Columna Ganadora"));
  cmdAlAzar_->setFixedSize(26, 22);
  connect(cmdAlAzar_, &QPushButton::clicked, this, [this] {
    logica_.AlAzar(azar_, interaccion_);
    Mostrar();
  });
  rejilla->addWidget(cmdAlAzar_, 0, 6, Qt::AlignCenter);
  lblF_ = new QLabel(QStringLiteral("F"), caja);
  lblF_->setObjectName(QStringLiteral("lblF"));
  lblF_->setToolTip(
      QStringLiteral("Verde: Resultado acertado sobre la BASE ; Rojo: Resultado fallado sobre la BASE"));
  lblF_->setProperty("cabeza", true);
  lblF_->setAlignment(Qt::AlignCenter);
  rejilla->addWidget(lblF_, 0, 7);
  ConservarSitio(lblF_);  // hidden in the new-combination mode

  for (int k = 1; k <= kPartidos; ++k) {
    const int fila = 2 * k - 1;
    QLabel* numero = NumeroPartido(QStringLiteral("Label8_%1").arg(k - 1), k, caja);
    rejilla->addWidget(numero, fila, 0, 2, 1);
    for (int lado = 0; lado < 2; ++lado) {
      // `t` is one-based here; every array is indexed with `t - 1`, and `logica_.txtPartido` is
      // zero-based.
      const int t = 2 * k - 1 + lado;
      auto* txt = new QLineEdit(caja);
      txt->setObjectName(QStringLiteral("txtPartido_%1").arg(t - 1));
      txt->setFixedSize(150, 22);
      // The filter moves focus to the next name box on Enter.
      txt->installEventFilter(this);
      connect(txt, &QLineEdit::textEdited, this,
              [this, t](const QString& texto) { logica_.txtPartido[t - 1] = texto.toStdString(); });
      txtPartido_[t - 1] = txt;
      rejilla->addWidget(txt, fila + lado, 1);
      for (int s = 0; s < kSignos; ++s) {
        static constexpr std::array<const char*, kSignos> kNombres = {"lblResultado0", "lblResultado1", "lblResultado2",
                                                                      "lblResultadoM"};
        auto* lbl = new EtiquetaPulsable(QString(QLatin1Char(TextoSigno(s))), caja);
        lbl->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(kNombres[s])).arg(t - 1));
        lbl->setFixedSize(22, 22);
        lbl->setAlignment(Qt::AlignCenter);
        lbl->setCursor(Qt::PointingHandCursor);
        connect(lbl, &EtiquetaPulsable::pulsada, this, [this, t, s] {
          // The screen is redrawn only when PulsarSigno reports that the sign was accepted.
          if (logica_.PulsarSigno(t, s)) Mostrar();
        });
        lblResultado_[t - 1][s] = lbl;
        rejilla->addWidget(lbl, fila + lado, 2 + s);
      }
    }
    chkMarcado_[k - 1] = new QCheckBox(caja);
    chkMarcado_[k - 1]->setObjectName(QStringLiteral("chkMarcado_%1").arg(k - 1));
    chkMarcado_[k - 1]->setToolTip(QStringLiteral("Partido finalizado"));
    // Mostrar never sets these check states, only enables them, so user clicks are the only
    // writers of `chkMarcado`.
    connect(chkMarcado_[k - 1], &QCheckBox::toggled, this, [this, k](bool si) { logica_.chkMarcado[k - 1] = si; });
    rejilla->addWidget(chkMarcado_[k - 1], fila, 6, 2, 1, Qt::AlignCenter);
    lblColores_[k - 1] = new QLabel(caja);
    lblColores_[k - 1]->setObjectName(QStringLiteral("lblColores_%1").arg(k - 1));
    lblColores_[k - 1]->setFixedSize(16, 40);
    ConservarSitio(lblColores_[k - 1]);
    rejilla->addWidget(lblColores_[k - 1], fila, 7, 2, 1, Qt::AlignCenter);
  }
  return caja;
}

QWidget* FrmEscrutar::CrearModos() {
  auto* caja = new QGroupBox(QStringLiteral("Apuestas a escrutar"), this);
  auto* rejilla = new QGridLayout(caja);
  rejilla->setVerticalSpacing(6);
  for (int i = 0; i < 2; ++i) {
    optModo_[i] = new QRadioButton(i == 0 ? QStringLiteral("Combinación actual : ") : QStringLiteral("Combinación nueva : "),
                                   caja);
    optModo_[i]->setObjectName(QStringLiteral("optModo_%1").arg(i));
    rejilla->addWidget(optModo_[i], i, 0);
    connect(optModo_[i], &QRadioButton::clicked, this, [this, i] {
      const ModoEscrutinio modo = i == 0 ? ModoEscrutinio::Actual : ModoEscrutinio::Nueva;
      // `clicked` also fires on the radio already chosen; the guard avoids rerunning ElegirModo
      // for no change.
      if (logica_.Modo() == modo) return;
      logica_.ElegirModo(modo, interaccion_);
      Mostrar();
    });
  }
  lblApuCombinacionActual_ = new QLabel(caja);
  lblApuCombinacionActual_->setObjectName(QStringLiteral("lblApuCombinacionActual"));
  lblApuCombinacionNueva_ = new QLabel(caja);
  lblApuCombinacionNueva_->setObjectName(QStringLiteral("lblApuCombinacionNueva"));
  for (QLabel* cuenta : {lblApuCombinacionActual_, lblApuCombinacionNueva_}) {
    cuenta->setProperty("cabeza", true);
    cuenta->setMinimumWidth(90);
  }
  rejilla->addWidget(lblApuCombinacionActual_, 0, 1);
  rejilla->addWidget(lblApuCombinacionNueva_, 1, 1);
  cmdDesdeFichero_ = new BotonImagen(QStringLiteral("cmdDesdeFichero"), QStringLiteral("abrir"),
                                     QStringLiteral("Abrir una combinación"), 28, caja, QStringLiteral("ShapeBordeFichero"));
  connect(cmdDesdeFichero_, &EtiquetaPulsable::pulsada, this, &FrmEscrutar::LeerFichero);
  txtFicheroASCII_ = new QLineEdit(caja);
  txtFicheroASCII_->setObjectName(QStringLiteral("txtFicheroASCII"));
  // Its text and tooltip come from the logic in Mostrar, never from typing.
  txtFicheroASCII_->setReadOnly(true);
  txtFicheroASCII_->setProperty("lectura", true);
  auto* fichero = new QHBoxLayout;
  fichero->addWidget(cmdDesdeFichero_);
  fichero->addWidget(txtFicheroASCII_, 1);
  rejilla->addLayout(fichero, 2, 0, 1, 2);
  return caja;
}

// Builds 12 bet columns. Each column has a header, a bet number, two cells per match and a
// hit-count row. A cell's index is `c * 12 + 2 * (k − 1) + lado`: column 2, match 4, visitor gives
// 24 + 6 + 1 = 31, at grid row 9, grid column 3. Grid row 14 for "Ac." and the stride of 12 both
// assume six matches.
QWidget* FrmEscrutar::CrearVentanaApuestas() {
  auto* caja = new QGroupBox(QStringLiteral("Ventana de Apuestas"), this);
  caja->setObjectName(QStringLiteral("frameVentanaApuestas"));
  // Created without a parent, it is attached at the bottom via `pila`, together with the
  // navigation row.
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(3);
  rejilla->setVerticalSpacing(2);
  for (int c = 0; c < 12; ++c) {
    // The header number is zero-padded to two digits: column 0 shows "01".
    QPushButton* cabecera = BotonCabecera(QStringLiteral("cmdCabecera_%1").arg(c), QStringLiteral("%1").arg(c + 1, 2, 10, QLatin1Char('0')), caja);
    cabecera->setFixedSize(46, 22);
    cabecera->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(cabecera, 0, 1 + c);
    lblNuApuesta_[c] = Casilla(QStringLiteral("lblNuApuesta_%1").arg(c), 46, caja);
    rejilla->addWidget(lblNuApuesta_[c], 1, 1 + c);
    for (int k = 1; k <= kPartidos; ++k) {
      for (int lado = 0; lado < 2; ++lado) {
        const int indice = c * 12 + 2 * (k - 1) + lado;
        lblColumna_[indice] = Casilla(QStringLiteral("lblColumna_%1").arg(indice), 46, caja);
        rejilla->addWidget(lblColumna_[indice], 2 + 2 * (k - 1) + lado, 1 + c);
      }
    }
    lblAciertos_[c] = Casilla(QStringLiteral("lblAciertos_%1").arg(c), 46, caja);
    lblAciertos_[c]->setStyleSheet(QStringLiteral("font-weight:bold;"));
    rejilla->addWidget(lblAciertos_[c], 14, 1 + c);
  }
  for (int k = 1; k <= kPartidos; ++k) {
    QLabel* numero = NumeroPartido(QStringLiteral("lblPartidoVentana_%1").arg(k - 1), k, caja);
    numero->setFixedSize(22, 38);
    rejilla->addWidget(numero, 2 + 2 * (k - 1), 0, 2, 1);
  }
  auto* aciertos = new QLabel(QStringLiteral("Ac."), caja);
  aciertos->setProperty("cabeza", true);
  rejilla->addWidget(aciertos, 14, 0);

  const auto imagen = [this, caja](const char* nombre, const char* icono, const char* ayuda, int borde) {
    return new BotonImagen(QString::fromLatin1(nombre), QString::fromLatin1(icono), QString::fromUtf8(ayuda), 28, caja,
                           QStringLiteral("ShapeBorde_%1").arg(borde));
  };
  imgPrimero_ = imagen("imgPrimero", "primero", "Boleto primero", 1);
  imgRetroceder_ = imagen("imgRetroceder", "retroceder", "Retroceder boleto", 2);
  imgAvanzar_ = imagen("imgAvanzar", "avanzar", "Avanzar boleto", 3);
  imgUltimo_ = imagen("imgUltimo", "ultimo", "Boleto último", 4);
  // Takes a pointer to a FrmEscrutarLogica step so the four buttons share one handler: run the
  // step, then redraw.
  const auto navegar = [this](BotonImagen* boton, void (FrmEscrutarLogica::*paso)()) {
    connect(boton, &EtiquetaPulsable::pulsada, this, [this, paso] {
      (logica_.*paso)();
      Mostrar();
    });
  };
  navegar(imgPrimero_, &FrmEscrutarLogica::Primero);
  navegar(imgRetroceder_, &FrmEscrutarLogica::Retroceder);
  navegar(imgAvanzar_, &FrmEscrutarLogica::Avanzar);
  navegar(imgUltimo_, &FrmEscrutarLogica::Ultimo);
  lblNumeroBoleto_ = new QLabel(caja);
  lblNumeroBoleto_->setObjectName(QStringLiteral("lblNumeroBoleto"));
  lblNumeroBoleto_->setMinimumWidth(120);
  lblNumeroBoleto_->setAlignment(Qt::AlignCenter);
  auto* ir = new QLabel(QStringLiteral("Ir al Bloque :"), caja);
  ir->setProperty("cabeza", true);
  txtIrBoleto_ = new QLineEdit(caja);
  txtIrBoleto_->setObjectName(QStringLiteral("txtIrBoleto"));
  txtIrBoleto_->setFixedWidth(80);
  // The filter restricts this box to whole numbers and runs the jump on Enter.
  txtIrBoleto_->installEventFilter(this);

  auto* navegacion = new QHBoxLayout;
  navegacion->setSpacing(4);
  navegacion->addWidget(imgPrimero_);
  navegacion->addWidget(imgRetroceder_);
  navegacion->addWidget(lblNumeroBoleto_);
  navegacion->addWidget(imgAvanzar_);
  navegacion->addWidget(imgUltimo_);
  navegacion->addStretch();
  navegacion->addWidget(ir);
  navegacion->addWidget(txtIrBoleto_);

  auto* pila = new QVBoxLayout(caja);
  pila->addLayout(rejilla);
  pila->addLayout(navegacion);
  return caja;
}

QWidget* FrmEscrutar::CrearPremios() {
  auto* caja = new QGroupBox(this);
  auto* fila = new QHBoxLayout(caja);
  auto* resumen = new QVBoxLayout;
  auto* titulo = new QLabel(QStringLiteral("Resumen de Premios"), caja);
  titulo->setObjectName(QStringLiteral("Label1"));
  titulo->setProperty("cabeza", true);
  txtPremios_ = new QPlainTextEdit(caja);
  txtPremios_->setObjectName(QStringLiteral("txtPremios"));
  txtPremios_->setReadOnly(true);
  txtPremios_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtPremios_->setFixedSize(250, 190);
  resumen->addWidget(titulo);
  resumen->addWidget(txtPremios_);

  auto* acciones = new QVBoxLayout;
  cboTipoPremioaMostrar_ = new QComboBox(caja);
  cboTipoPremioaMostrar_->setObjectName(QStringLiteral("cboTipoPremioaMostrar"));
  // The chosen index goes unchanged to VerBoletosPremiados, so the order of these entries is its
  // threshold order.
  for (const char* texto : {"Todos", "Sólo > 1", "Sólo > 2", "Sólo > 3", "Sólo > 4", "Sólo > 5"}) {
    cboTipoPremioaMostrar_->addItem(QString::fromUtf8(texto));
  }
  cmdVerBoletosPremiados_ = new BotonImagen(QStringLiteral("cmdVerBoletosPremiados"), QStringLiteral("informe"),
                                            QStringLiteral("Ver bloques premiados en el Bloc de Notas"), 36, caja,
                                            QStringLiteral("ShapeBorde_0"));
  connect(cmdVerBoletosPremiados_, &EtiquetaPulsable::pulsada, this, [this] {
    logica_.VerBoletosPremiados(cboTipoPremioaMostrar_->currentIndex(), plataforma_, interaccion_);
  });
  imgVolver_ = new BotonImagen(QStringLiteral("imgVolver"), QStringLiteral("volver"), QStringLiteral("Cerrar"), 36, caja,
                               QStringLiteral("ShapeBorde_5"));
  connect(imgVolver_, &EtiquetaPulsable::pulsada, this, &FrmEscrutar::Volver);
  auto* listado = new QHBoxLayout;
  listado->addWidget(cboTipoPremioaMostrar_);
  listado->addWidget(cmdVerBoletosPremiados_);
  acciones->addWidget(new QLabel(QStringLiteral("Bloques premiados:"), caja));
  acciones->addLayout(listado);
  acciones->addStretch();
  acciones->addWidget(imgVolver_, 0, Qt::AlignRight);

  fila->addLayout(resumen);
  fila->addStretch();
  fila->addLayout(acciones);
  return caja;
}

void FrmEscrutar::LeerFichero() {
  // The progress object gets Mostrar as a callback, so it can redraw the screen while the file is
  // read; Mostrar runs once more afterwards.
  ProgresoQt progreso(nullptr, 0, nullptr, [this] { Mostrar(); });
  logica_.LeerFichero(interaccion_, progreso);
  Mostrar();
}

void FrmEscrutar::Mostrar() {
  const SignosGanadores& columna = logica_.ColumnaGanadora();
  for (int t = 0; t < kEquipos; ++t) {
    const QString nombre = Q(logica_.txtPartido[t]);
    if (txtPartido_[t]->text() != nombre) txtPartido_[t]->setText(nombre);
    // The winning column is one-based: if `columna[3] == 1`, box index 2 shows sign 1 in grey and
    // its other signs pale.
    for (int s = 0; s < kSignos; ++s) lblResultado_[t][s]->setStyleSheet(EstiloSigno(columna[t + 1] == s));
  }
  const bool colores = logica_.ColoresVisibles();
  lblF_->setVisible(colores);
  // Each match's bar is green if `cubiertos[k]` is set and red if not; bars and the F header are
  // hidden together when the colours are off.
  const auto cubiertos = logica_.Cubiertos();
  for (int k = 0; k < kPartidos; ++k) {
    lblColores_[k]->setVisible(colores);
    lblColores_[k]->setStyleSheet(QStringLiteral("background:%1; border:1px solid #505050;")
                                      .arg(NombreColor(cubiertos[k] ? kColorVerde : kColorRojo)));
  }

  const bool actual = logica_.Modo() == ModoEscrutinio::Actual;
  // `setChecked` does not emit `clicked`, so this does not run ElegirModo again.
  optModo_[actual ? 0 : 1]->setChecked(true);
  lblApuCombinacionActual_->setText(Q(logica_.lblApuCombinacionActual()));
  lblApuCombinacionNueva_->setText(Q(logica_.lblApuCombinacionNueva()));
  txtFicheroASCII_->setText(Q(logica_.txtFicheroASCII()));
  txtFicheroASCII_->setToolTip(Q(logica_.tooltipFicheroASCII()));

  for (int c = 0; c < 12; ++c) {
    const ColumnaVentana col = logica_.Columna(c);
    lblNuApuesta_[c]->setText(QString::number(col.numero));
    lblNuApuesta_[c]->setToolTip(QString::number(col.numero));
    for (int k = 1; k <= kPartidos; ++k) {
      const int r = col.apuesta[k - 1];
      // One stored value `r` encodes the match; SignoLocal and SignoVisitante split it into the
      // two cells. Columns that are not full stay blank.
      lblColumna_[c * 12 + 2 * (k - 1)]->setText(col.llena ? QString(QLatin1Char(TextoSigno(SignoLocal(r)))) : QString());
      lblColumna_[c * 12 + 2 * (k - 1) + 1]->setText(col.llena ? QString(QLatin1Char(TextoSigno(SignoVisitante(r))))
                                                               : QString());
    }
    lblAciertos_[c]->setText(col.llena ? QString::number(col.aciertos) : QString());
    // Empty columns get the grey box colour instead of a hit-count colour.
    lblAciertos_[c]->setStyleSheet(QStringLiteral("font-weight:bold; border:1px solid #C9D6E6;") +
                                   ColorCaja(col.llena ? ColorDeAciertos(col.aciertos) : ColorAciertos::Gris));
  }
  lblNumeroBoleto_->setText(Q(logica_.lblNumeroBoleto()));
  txtPremios_->setPlainText(Q(logica_.txtPremios()));

  // When the logic disables controls, every input is off. First and back share PrimeroHabilitado;
  // forward and last share AvanzarHabilitado.
  const bool todo = logica_.ControlesHabilitados();
  imgPrimero_->setEnabled(todo && logica_.PrimeroHabilitado());
  imgRetroceder_->setEnabled(todo && logica_.PrimeroHabilitado());
  imgAvanzar_->setEnabled(todo && logica_.AvanzarHabilitado());
  imgUltimo_->setEnabled(todo && logica_.AvanzarHabilitado());
  optModo_[0]->setEnabled(todo && logica_.ModoActualHabilitado());
  optModo_[1]->setEnabled(todo);
  // Reading a combination from a file is offered only in the new-combination mode.
  cmdDesdeFichero_->setEnabled(todo && !actual);
  txtFicheroASCII_->setEnabled(todo && !actual);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdAlAzar_, cmdCargarJornada_, txtIrBoleto_, cboTipoPremioaMostrar_,
                                                    cmdVerBoletosPremiados_}) {
    w->setEnabled(todo);
  }
  for (int t = 0; t < kEquipos; ++t) {
    txtPartido_[t]->setEnabled(todo);
    for (auto* lbl : lblResultado_[t]) lbl->setEnabled(todo);
  }
  for (auto* chk : chkMarcado_) chk->setEnabled(todo);
}

bool FrmEscrutar::eventFilter(QObject* objeto, QEvent* evento) {
  // Only key presses are handled; every other event goes to the normal filter.
  if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
  if (objeto == txtIrBoleto_) {
    if (intro) {
      // Enter is consumed whether or not the jump succeeds; the screen is redrawn only when
      // IrABloque accepts it.
      if (logica_.IrABloque(txtIrBoleto_->text().toStdString(), interaccion_)) Mostrar();
      return true;
    }
    const QString texto = tecla->text();
    // Backspace and Escape map to their own codes, and a key with one character maps to that
    // character's code ("5" gives 53). Any other key gets −1.
    const int codigo = tecla->key() == Qt::Key_Backspace ? kTeclaRetroceso
                       : tecla->key() == Qt::Key_Escape  ? kTeclaEscape
                       : texto.size() == 1               ? texto.at(0).unicode()
                                                         : -1;
    // Keys with no code and no text pass through to the box. A key with several characters reaches
    // the filter as −1.
    if (codigo < 0 && texto.isEmpty()) return false;  // arrows, Delete and the like move inside the box
    // If FiltroTeclasNumericas accepts the key with the current text, returning false lets the
    // line edit insert it; otherwise the key is swallowed with a beep.
    if (FiltroTeclasNumericas(codigo, txtIrBoleto_->text().toStdString(), ModoTeclas::Entero)) return false;
    QApplication::beep();
    return true;
  }
  for (int t = 0; t < kEquipos; ++t) {
    if (objeto != txtPartido_[t] || !intro) continue;
    // Enter moves to the next name box and selects its text; from the last box the modulo wraps to
    // the first.
    QLineEdit* siguiente = txtPartido_[(t + 1) % kEquipos];
    siguiente->setFocus();
    siguiente->selectAll();
    return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void FrmEscrutar::Volver() {
  // The caller's array is overwritten with every edited name, then Salir closes the dialog.
  equipos_ = logica_.txtPartido;
  Salir();
}

}  // namespace tanteo
