#!/usr/bin/env bash
# CI, after the tests: the README's install block run as a new user would, then the installed
# program tried from outside the source tree (tanteo-cli on the installed sample data, the
# window under Xvfb, its menu entry and AppStream description, lintian on the package), and
# the package removed. Runs after the release build of .ci/run, which it packages.
set -euo pipefail
cd "$(dirname "$0")/.."
fuentes=$PWD
inicio=$SECONDS
paso() { echo "== $* ($((SECONDS - inicio)) s)"; }
falla() { echo "ERROR: $*" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then como=(); else como=(sudo); fi
# The README's block says sudo; as root without sudo it is the command itself.
if [ "$(id -u)" -eq 0 ] && ! command -v sudo >/dev/null; then sudo() { "$@"; }; fi
# No one answers apt's questions here.
apt_si=$(mktemp)
casa=$(mktemp -d)
trap 'rm -rf "$casa" "$apt_si"' EXIT
echo 'APT::Get::Assume-Yes "true";' >"$apt_si"
export APT_CONFIG=$apt_si DEBIAN_FRONTEND=noninteractive

paso "herramientas de comprobación"
faltan=()
for p in desktop-file-utils appstream lintian; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  "${como[@]}" apt-get update -qq
  "${como[@]}" apt-get install -qq --no-install-recommends "${faltan[@]}" >/dev/null
fi

paso "instalar como paquete (README)"
comando='bash scripts/instalar-dependencias.sh && cmake --preset release && cmake --build --preset release --target package && sudo apt-get install ./build/release/tanteo_*.deb'
grep -qxF "$comando" README.md || falla "README.md no tiene la orden «Instalar como paquete» que prueba CI"
# A package left by an earlier run would make apt keep it instead of installing this build.
if dpkg-query -W -f='${Status}' tanteo 2>/dev/null | grep -q 'install ok installed'; then
  "${como[@]}" apt-get remove -qq tanteo >/dev/null
fi
rm -f build/release/tanteo_*.deb
eval "$comando"
paquete=$(ls build/release/tanteo_*.deb)
[ "$(wc -l <<<"$paquete")" -eq 1 ] || falla "se esperaba un solo paquete: $paquete"
dpkg-deb --field "$paquete"

paso "lintian"
lintian --fail-on error --info "$paquete"

paso "lo instalado"
contenido=$(dpkg-deb --contents "$paquete")
for f in usr/bin/tanteo usr/bin/tanteo-cli usr/share/tanteo/servicio/README.md \
  usr/share/applications/es.tanteo.Tanteo.desktop usr/share/metainfo/es.tanteo.Tanteo.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/tanteo.svg usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/tanteo.png \
  usr/share/man/man1/tanteo.1.gz usr/share/man/man1/tanteo-cli.1.gz \
  usr/share/doc/tanteo/{tanteo.html,copyright,changelog.gz}; do
  grep -q " \./$f\$" <<<"$contenido" || falla "el paquete no tiene /$f"
done
[ "$(command -v tanteo)" = /usr/bin/tanteo ] || falla "tanteo no está en el PATH"
[ "$(command -v tanteo-cli)" = /usr/bin/tanteo-cli ] || falla "tanteo-cli no está en el PATH"
if grep -qF "$fuentes" /usr/bin/tanteo /usr/bin/tanteo-cli; then
  falla "los programas instalados nombran la carpeta de las fuentes"
fi
desktop-file-validate /usr/share/applications/es.tanteo.Tanteo.desktop
appstreamcli validate --no-net /usr/share/metainfo/es.tanteo.Tanteo.metainfo.xml
for captura in $(grep -o '/capturas/[^<]*\.png' /usr/share/metainfo/es.tanteo.Tanteo.metainfo.xml); do
  [ -f "docs$captura" ] || falla "la descripción AppStream muestra docs$captura, que no existe"
done
for pagina in build/release/paquete/tanteo.1 build/release/paquete/tanteo-cli.1; do
  MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" 2>&1 >/dev/null | (! grep .) || falla "avisos al mostrar $pagina"
done

# From a folder outside the source tree, as a player: no service address, a fresh home.
cd "$casa"
export HOME=$casa
unset TANTEO_SERVICIO XDG_DATA_HOME QT_QPA_PLATFORM

paso "tanteo-cli instalado"
tanteo-cli --help
tanteo-cli jornada --jornada 2 --temporada 2025/2026 >equipos.txt
cat equipos.txt
[ "$(grep -c . equipos.txt)" -eq 12 ] || falla "tanteo-cli jornada no ha dado doce equipos"

paso "tanteo instalado bajo Xvfb"
captura=$fuentes/build/release/paquete/ventana_instalada.png
rm -f "$captura"
# Closed last on a sample matchday: the start-up loads its teams from the installed data, and
# the shut-down writes the file anew.
configuracion=$casa/.local/share/tanteo/TANTEO_CONFIG.txt
mkdir -p "$(dirname "$configuracion")"
printf 'JORNADA=2\r\nTEMPORADA=2025/2026\r\n' >"$configuracion"
touch -d '2000-01-01' "$configuracion"
touch antes
xvfb-run -a -s "-screen 0 1400x900x24" bash -c '
  tanteo & programa=$!
  "$0" "TANTEO " "$1" 60 || { kill $programa; exit 1; }
  for _ in $(seq 100); do kill -0 $programa 2>/dev/null || break; sleep 0.1; done
  if kill -0 $programa 2>/dev/null; then echo "tanteo no se ha cerrado" >&2; kill $programa; exit 1; fi
  wait $programa
' "$fuentes/build/release/tests/ui/tanteo_ventana_x11" "$captura" || falla "tanteo no ha mostrado su ventana o no ha salido bien al cerrarla"
[ "$configuracion" -nt antes ] || falla "tanteo se ha cerrado sin guardar su configuración"
echo "captura de la ventana: $captura"

paso "desinstalar (README)"
cd "$fuentes"
"${como[@]}" apt-get remove -qq tanteo >/dev/null
[ ! -e /usr/bin/tanteo ] && [ ! -e /usr/bin/tanteo-cli ] || falla "apt-get remove tanteo deja los programas"
paso "hecho"
