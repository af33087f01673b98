#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and the address and
# undefined-behaviour sanitizers, and runs every test.
set -euo pipefail
kok="$(cd "$(dirname "$0")/.." && pwd)"
"$kok/scripts/setup.sh"
# Every #include runs down the layers (docs/katmanlar.md).
python3 "$kok/scripts/katmanlar.py" "$kok"
BUILD_TYPE=Debug "$kok/scripts/build.sh" "$kok/build-test" -DVELMIRA_WERROR=ON -DVELMIRA_SANITIZE=ON
cd "$kok/build-test"
# A build that finds no tests has failed, too.
ctest --output-on-failure --no-tests=error -j"$(nproc)"
