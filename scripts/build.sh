#!/usr/bin/env bash
# Builds the programs into <build>/program. Usage: scripts/build.sh [build-dir] [extra cmake args]
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"
dizin="${1:-$kok/build}"
shift || true
cmake -S "$kok" -B "$dizin" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@"
cmake --build "$dizin" -j"$(nproc)"
