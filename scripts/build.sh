#!/usr/bin/env bash
# Builds into <build>/program. Usage: scripts/build.sh [build-dir] [--target name ...] [extra cmake args]
# Without --target every target is built (the programs, the tests and the
# benchmarks); with it only the named targets and what they need.
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"
dizin="${1:-$kok/build}"
shift || true
ayarlar=()
hedefler=()
while [ $# -gt 0 ]; do
  case "$1" in
    --target) hedefler+=(--target "$2"); shift 2 ;;
    --target=*) hedefler+=(--target "${1#--target=}"); shift ;;
    *) ayarlar+=("$1"); shift ;;
  esac
done
cmake -S "$kok" -B "$dizin" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${ayarlar[@]}"
cmake --build "$dizin" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${hedefler[@]}"
