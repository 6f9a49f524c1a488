/*
 * Builds and refreshes the grid shared by the block filter screens: team names, one column per
 * block whose cells the derived screen supplies, title buttons, read-only count rows with modify
 * buttons, and the "-"/"+" page buttons. Construir lays everything out once and keeps the
 * callbacks. Each click calls the logic or a stored callback and then Refrescar, which rewrites
 * titles and counts, lets the derived screen refill its cells while refrescando_ is set, and
 * updates the page buttons and the activation picture. Construir must run before Refrescar, which
 * uses the page buttons it creates.
 */
#include "ui/pantalla_bloques_qt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/estilo_pantallas.h"
#include "ui/texto_qt.h"

namespace tanteo {

namespace {

// Grid columns: match number, team names (one or two), a gap, then the blocks.
constexpr int kColumnaHueco = 3;
// Count-row titles span columns 0 to kPrimeraColumna - 1, so they sit under the team names.
constexpr int kPrimeraColumna = 4;

QLabel* Titulo(const QString& texto, QWidget* padre) {
  auto* etiqueta = new QLabel(texto, padre);
  etiqueta->setProperty("titulo", true);
  return etiqueta;
}

}  // namespace

PantallaBloquesQt::PantallaBloquesQt(PantallaBloques& logica, Interaccion& interaccion, const QString& nombre,
                                     const QString& titulo, QWidget* parent)
    : PantallaFiltroQt(logica, nombre, titulo, parent), logica_(logica), interaccion_(interaccion) {}

void PantallaBloquesQt::Construir(const std::array<std::string, kEquipos>& equipos, int columnas, bool porEquipo,
                                  int anchoColumna, Cabeceras cabeceras,
                                  const std::function<QWidget*(int columna, int celda)>& crearCelda,
                                  std::vector<FilaAciertos> filas) {
  cabeceras_ = std::move(cabeceras);
  filas_ = std::move(filas);
  auto* rejilla = new QGridLayout;
  rejilla->setHorizontalSpacing(6);
  rejilla->setVerticalSpacing(porEquipo ? 2 : 4);
  rejilla->addWidget(Titulo(QStringLiteral("Equipos"), this), 0, 1, 1, 2);
  rejilla->setColumnMinimumWidth(kColumnaHueco, 10);

  // The team names: beside its match number, one row per match or one per team.
  const std::array<QLineEdit*, kEquipos> txtPartido = CrearEquipos(equipos);
  // celdas is the number of grid rows under the title row: 12 per team or 6 per match.
  const int celdas = porEquipo ? kEquipos : kPartidos;
  for (int m = 1; m <= kPartidos; ++m) {
    QLabel* numero = NumeroPartido(QStringLiteral("lblNumero_") + QString::number(m - 1), m, this);
    if (porEquipo) {
      // Example: match 3 by team takes rows 5 and 6; its number spans both rows and teams 4 and 5
      // take one row each.
      rejilla->addWidget(numero, 2 * m - 1, 0, 2, 1);
      rejilla->addWidget(txtPartido[2 * m - 2], 2 * m - 1, 1, 1, 2);
      rejilla->addWidget(txtPartido[2 * m - 1], 2 * m, 1, 1, 2);
    } else {
      rejilla->addWidget(numero, m, 0);
      rejilla->addWidget(txtPartido[2 * m - 2], m, 1);
      rejilla->addWidget(txtPartido[2 * m - 1], m, 2);
    }
  }

  // Sized up front so that the click lambdas and Refrescar can index cajas_[f][n - 1] directly.
  cajas_.assign(filas_.size(), std::vector<QLineEdit*>(static_cast<std::size_t>(columnas), nullptr));
  // Count rows start after the last cell row: row 13 with teams, row 7 with matches.
  int fila = celdas + 1;
  for (std::size_t f = 0; f < filas_.size(); ++f) {
    const FilaAciertos& datos = filas_[f];
    // A button caption of at most two characters ("M") sits beside its box in the same grid cell.
    // A longer one ("MODIFICAR") goes in the row below, so that count row takes two grid rows.
    const bool alLado = datos.textoBoton.size() <= 2;
    auto* titulo = Titulo(datos.titulo, this);
    titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rejilla->addWidget(titulo, fila, 0, 1, kPrimeraColumna);
    rejilla->setRowMinimumHeight(fila, 30);
    for (int n = 1; n <= columnas; ++n) {
      auto* caja = new QLineEdit(this);
      caja->setObjectName(datos.caja + QString::number(n));
      caja->setReadOnly(true);
      caja->setFocusPolicy(Qt::NoFocus);
      caja->setProperty("lectura", true);
      caja->setAlignment(Qt::AlignCenter);
      cajas_[f][n - 1] = caja;
      auto* boton = new QPushButton(datos.textoBoton, this);
      boton->setObjectName(datos.boton + QStringLiteral("_") + QString::number(n - 1));
      boton->setToolTip(datos.ayuda);
      boton->setAutoDefault(false);
      // f and n are captured by value. modificar receives the zero-based n - 1, while texto is
      // called with the one-based column.
      connect(boton, &QPushButton::clicked, this, [this, f, n] {
        filas_[f].modificar(n - 1);
        Refrescar();
      });
      const int columna = kPrimeraColumna + n - 1;
      if (alLado) {
        boton->setFixedWidth(26);
        // The box leaves room for the 26-pixel button and the 4-pixel spacing, so the pair fills
        // anchoColumna.
        caja->setFixedWidth(anchoColumna - 26 - 4);
        auto* par = new QHBoxLayout;
        par->setSpacing(4);
        par->addWidget(caja);
        par->addWidget(boton);
        rejilla->addLayout(par, fila, columna);
      } else {
        caja->setFixedWidth(anchoColumna);
        boton->setFixedWidth(anchoColumna);
        rejilla->addWidget(caja, fila, columna);
        rejilla->addWidget(boton, fila + 1, columna);
      }
    }
    fila += alLado ? 1 : 2;
  }

  for (int n = 1; n <= columnas; ++n) {
    const int columna = kPrimeraColumna + n - 1;
    // Created without a caption; Refrescar fills it from cabeceras_.texto.
    auto* titulo = BotonCabecera(cabeceras_.nombre + QStringLiteral("_") + QString::number(n - 1), QString(), this);
    titulo->setToolTip(cabeceras_.ayuda);
    titulo->setFixedWidth(anchoColumna);
    titulo->setFocusPolicy(Qt::NoFocus);
    connect(titulo, &QPushButton::clicked, this, [this, n] {
      cabeceras_.pulsar(n - 1);
      Refrescar();
    });
    titulos_.push_back(titulo);
    rejilla->addWidget(titulo, 0, columna);
    rejilla->setColumnMinimumWidth(columna, anchoColumna);
    for (int c = 1; c <= celdas; ++c) {
      // crearCelda is called once for each column 1..columnas and cell 1..celdas, and cell c lands
      // in grid row c.
      rejilla->addWidget(crearCelda(n, c), c, columna, Qt::AlignHCenter);
    }
  }

  auto* cuerpo = new QVBoxLayout;
  cuerpo->addLayout(rejilla);

  auto* paginas = new QWidget(this);
  auto* botones = new QHBoxLayout(paginas);
  botones->setContentsMargins(0, 0, 0, 0);
  cmdMENOSBloque_ = new QPushButton(QStringLiteral("-"), paginas);
  cmdMENOSBloque_->setObjectName(QStringLiteral("cmdMENOSBloque"));
  cmdMASBloque_ = new QPushButton(QStringLiteral("+"), paginas);
  cmdMASBloque_->setObjectName(QStringLiteral("cmdMASBloque"));
  for (QPushButton* b : {cmdMENOSBloque_, cmdMASBloque_}) {
    b->setFixedSize(40, 30);
    b->setAutoDefault(false);
    b->setStyleSheet(QStringLiteral("font-weight:bold; font-size:13pt;"));
    botones->addWidget(b);
  }
  connect(cmdMENOSBloque_, &QPushButton::clicked, this, [this] {
    logica_.PulsarMenos();
    Refrescar();
  });
  connect(cmdMASBloque_, &QPushButton::clicked, this, [this] {
    logica_.PulsarMas();
    Refrescar();
  });
  // Montar appends the activate and return footer, with the page buttons between the two pictures.
  Montar(cuerpo, paginas);
  // Fills every text before the screen is first shown.
  Refrescar();
  // No cell takes the focus on opening: for the lists that would be an edit.
  cmdMASBloque_->setFocus();
}

void PantallaBloquesQt::Refrescar() {
  // While this flag is set, the derived screens' change handlers ignore the updates made here, so
  // refilling a cell does not write it back to the logic.
  refrescando_ = true;
  for (std::size_t n = 0; n < titulos_.size(); ++n) titulos_[n]->setText(Q(cabeceras_.texto(static_cast<int>(n))));
  for (std::size_t f = 0; f < filas_.size(); ++f) {
    for (std::size_t n = 0; n < cajas_[f].size(); ++n)
      cajas_[f][n]->setText(Q(filas_[f].texto(static_cast<int>(n) + 1)));
  }
  RefrescarCeldas();
  refrescando_ = false;
  cmdMASBloque_->setEnabled(logica_.MasHabilitado());
  cmdMENOSBloque_->setEnabled(logica_.MenosHabilitado());
  MostrarActivacion();
}

void PantallaBloquesQt::PulsarVolver() {
  // The logic decides whether to close and may ask the player through interaccion_. The screen is
  // refreshed either way, since the check may change the data. Salir then lets closeEvent pass.
  const bool cerrar = logica_.PulsarVolver(interaccion_);
  Refrescar();
  if (cerrar) Salir();
}

}  // namespace tanteo
