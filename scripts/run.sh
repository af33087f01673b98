#!/usr/bin/env bash
# Installs what is missing, builds, and starts velmira from the built program folder.
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"
"$kok/scripts/setup.sh"
"$kok/scripts/build.sh" "$kok/build"
exec "$kok/build/program/velmira" "$@"
