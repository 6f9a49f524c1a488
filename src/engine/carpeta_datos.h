// Where the data that ships with the program (the sample matchday answers) is found.
#pragma once

#include <filesystem>

namespace tanteo {

// The data folder seen from the folder of the running executable:
// - installed: `<carpeta>/../share/tanteo` when it exists (bin/ and share/ of one prefix);
// - in a build folder: the `data` folder of the source tree named by the nearest CMakeCache.txt
//   of this project above `carpeta`;
// - otherwise the installed place, so that whatever fails to find it names where it looked.
std::filesystem::path CarpetaDatos(const std::filesystem::path& carpetaEjecutable);

// The folder of this process's executable (empty when the system does not tell).
std::filesystem::path CarpetaEjecutable();

// CarpetaDatos of this process.
std::filesystem::path CarpetaDatos();

}  // namespace tanteo
