#!/usr/bin/env bash
# Installs what is missing, builds what it starts, and starts velmira from the
# built program folder.
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"
"$kok/scripts/setup.sh"
# The three programs and the program folder's files (velmira needs the
# database files, the templates and the key-click sound); not the tests.
"$kok/scripts/build.sh" "$kok/build" --target velmira --target raporla --target Ordelin
exec "$kok/build/program/velmira" "$@"
