#!/usr/bin/env bash
# The sanitizer and fuzzing part of CI, after the tests of the default build:
#  1. the debug preset (AddressSanitizer and UBSan) builds and runs the whole suite;
#  2. the fuzz preset (clang, libFuzzer) builds every fuzz target, and each runs for
#     TANTEO_FUZZ_SEGUNDOS seconds (60 by default) from its corpus in tests/fuzz/corpus.
# A finding fails the run and names the file that reproduces it:
#   build/fuzz/tests/fuzz/<target> <reproducer>
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${TANTEO_FUZZ_SEGUNDOS:-60}"

cmake --preset debug
cmake --build --preset debug
ctest --preset debug

cmake --preset fuzz
cmake --build --preset fuzz

hallazgos="build/fuzz/hallazgos"
rm -rf "$hallazgos"
mkdir -p "$hallazgos"

# One target per core at a time: each still runs its full time, the step takes less.
fuzzear() {
  local objetivo=$1 nombre nuevos registro
  nombre="$(basename "$objetivo")"
  # New inputs go to a scratch folder: the committed corpus only seeds the run.
  nuevos="$(mktemp -d)"
  registro="$hallazgos/$nombre.log"
  if "$objetivo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$hallazgos/$nombre-" "$nuevos" "tests/fuzz/corpus/$nombre" >"$registro" 2>&1; then
    echo "$nombre: $(grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$registro" | tail -n 1)"
  else
    echo "$nombre: HALLAZGO" >&2
    tail -n 40 "$registro" >&2
    for reproductor in "$hallazgos/$nombre"-*; do
      [ -e "$reproductor" ] && echo "reproducir con: $objetivo $reproductor" >&2
    done
    touch "$hallazgos/$nombre.fallo"
  fi
  rm -rf "$nuevos"
}

a_la_vez=$(nproc)
for objetivo in build/fuzz/tests/fuzz/fuzz_*; do
  while [ "$(jobs -rp | wc -l)" -ge "$a_la_vez" ]; do wait -n || true; done
  fuzzear "$objetivo" &
done
wait

fallidos=$(find "$hallazgos" -name '*.fallo' -printf '%f ' | sed 's/\.fallo//g')
if [ -n "$fallidos" ]; then
  echo "Objetivos con hallazgos: $fallidos" >&2
  exit 1
fi
