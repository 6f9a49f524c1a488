// "SISTEMAS PROPIOS": a system written once for abstract results (a TXT bets file, the
// template) transplanted onto the results chosen for each match of a matchday.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/almacen_apuestas.h"
#include "engine/generador_aleatorio.h"
#include "engine/interaccion.h"
#include "engine/plataforma.h"
#include "engine/progreso.h"
#include "engine/tabla_apuestas.h"

namespace tanteo {

inline constexpr std::string_view kErrorCeroImportadas = "ERROR: Hay 0 apuestas importadas";
inline constexpr std::string_view kErrorSistemaDistinto = "ERROR: El Sistema creado NO coincide con el sistema importado";
inline constexpr std::string_view kFiltroPlantilla = "Ficheros de Apuestas (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|";

class FrmSistemasPropiosLogica {
 public:
  std::string txtFicheroASCII;     // the template's file name
  std::string tooltipFicheroASCII;  // its full path
  std::array<std::string, kEquipos> txtPartido;  // team names, index team - 1

  // cmdDesdeFichero: the open dialog (TXT files first), then Cargar.
  bool Abrir(Interaccion& interaccion, Progreso& progreso);
  // Reads the template as a TXT file whatever its extension; every 5000 bets lblApuCargadas
  // shows the count and `progreso` gets its turn. A failure leaves no template.
  bool Cargar(const std::filesystem::path& ruta, Interaccion& interaccion, Progreso& progreso);

  std::int32_t lblApuCargadas() const { return X_; }
  // Distinct results of the template per match, match order ("5-10-6-8-9-7") and sorted
  // descending in brackets ("(10-9-8-7-6-5)"); empty without a template.
  std::string txtTipoSistemaImportado() const;
  std::string lblTipoSistemaImportadoORDENADO() const;

  // The selection: result r (1..16) of match m (1..6), and the count of match m.
  bool Seleccionado(int partido, int resultado) const { return seleccion_[partido - 1][resultado - 1]; }
  int lblApuestasPartido(int partido) const;
  void Alternar(int partido, int resultado) { seleccion_[partido - 1][resultado - 1] ^= true; }
  void TodosPartido(int partido, bool seleccionar) { seleccion_[partido - 1].fill(seleccionar); }
  void Todos(bool seleccionar) {
    for (int m = 1; m <= kPartidos; ++m) TodosPartido(m, seleccionar);
  }

  // cmdAlAzar "A": a random selection with the template's shape. The counts are permuted
  // with the generator's running state; each match's shuffle is reseeded from the clock.
  void AlAzar(GeneradorAleatorio& generador, Plataforma& plataforma, Interaccion& interaccion);

  // The created bets: the template's bets in its order, each template match moved to the
  // screen match assigned to it and each result to the chosen result of the same rank.
  // Nothing (after its error) without a template or when the shapes differ.
  std::optional<TablaApuestas> Crear(Interaccion& interaccion) const;
  // The header of the created file: the selected counts in match order.
  std::string Cabecera() const;
  // imgCalculoDefinitivo: Crear, the save dialog proposing `nombreXML` with ".TTO", and
  // the write (no XML file). True when written.
  bool CalculoDefinitivo(std::string_view nombreXML, Interaccion& interaccion, Progreso& progreso);
  // Crear and the write to `ruta` (its extension made ".TTO").
  bool Guardar(const std::string& ruta, Interaccion& interaccion, Progreso& progreso);

 private:
  std::array<int, kPartidos> Forma() const;
  bool Escribir(const std::optional<std::string>& ruta, const TablaApuestas& creadas, Interaccion& interaccion,
                Progreso& progreso) const;
  bool CrearYEscribir(Interaccion& interaccion, Progreso& progreso,
                      const std::function<std::optional<std::string>()>& elegirRuta);

  TablaApuestas plantilla_;
  std::int32_t X_ = 0;
  TablaFrecuencias frecuencias_{};
  std::array<std::array<bool, kResultados>, kPartidos> seleccion_{};
};

}  // namespace tanteo
