// The program's key filter on a numeric box: typed characters the filter refuses are
// discarded with a beep; editing and shortcut keys (Delete, Ctrl+C...) are no characters
// and go through. Pasted text is kept to digits (and one comma in decimal mode) by a
// validator, so a box never holds what could not have been typed.
#pragma once

#include "conditions/filtro_teclas_numericas.h"

class QLineEdit;

namespace tanteo {

void InstalarFiltroTeclas(QLineEdit* caja, ModoTeclas modo);

}  // namespace tanteo
