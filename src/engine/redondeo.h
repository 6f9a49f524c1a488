// The program's one rounding to a number of decimals.
#pragma once

namespace tanteo {

// `valor` rounded to `decimales` decimals (0..340), halves to even, on the exact binary value
// of the double: 0.125 gives 0.12, 2.675 (stored just below the half) 2.67, and 0.505 (stored
// just above it) 0.51. The result is the double nearest to the rounded decimal. Scaling by
// 10^n in doubles gives other answers near halves, so those cases take the exact expansion.
double RedondearDecimales(double valor, int decimales);

}  // namespace tanteo
