// Runs part of a test in a child process, for conditions that must not touch the test's own
// process: another user's permissions (root reads and writes anything) and a limit on the
// size of the files written (the disk filling up after so many bytes). The child's answer
// comes back as text for the test to compare.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace tanteo::pruebas {

inline constexpr const char* kHijoFallido = "<el proceso hijo no terminó bien>";

inline std::string EnProcesoAparte(const std::function<std::string()>& trabajo) {
  int tubo[2];
  if (::pipe(tubo) != 0) return kHijoFallido;
  const pid_t hijo = ::fork();
  if (hijo < 0) return kHijoFallido;
  if (hijo == 0) {
    ::close(tubo[0]);
    const std::string respuesta = trabajo();
    for (std::size_t hecho = 0; hecho < respuesta.size();) {
      const ssize_t n = ::write(tubo[1], respuesta.data() + hecho, respuesta.size() - hecho);
      if (n <= 0) ::_exit(1);
      hecho += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(tubo[1]);
  std::string respuesta;
  char bloque[4096];
  for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof bloque)) > 0;) respuesta.append(bloque, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  return WIFEXITED(estado) && WEXITSTATUS(estado) == 0 ? respuesta : kHijoFallido;
}

// As the unprivileged user "nobody" when the test runs as root, so that file permissions
// apply; as the test's own user otherwise.
inline std::string SinPrivilegios(const std::function<std::string()>& trabajo) {
  return EnProcesoAparte([&] {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      return std::string("<no se pudo dejar de ser root>");
    }
    return trabajo();
  });
}

// With files limited to `bytes`: a write beyond them fails as on a full disk (EFBIG).
inline std::string ConFicherosDeHasta(rlim_t bytes, const std::function<std::string()>& trabajo) {
  return EnProcesoAparte([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return std::string("<no se pudo limitar el tamaño>");
    return trabajo();
  });
}

}  // namespace tanteo::pruebas
