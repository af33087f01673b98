#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev qt6-multimedia-dev qt6-svg-dev
  qt6-translations-l10n libgl-dev libqt6opengl6-dev
  libsqlcipher-dev sqlcipher unixodbc-dev odbcinst libsqliteodbc
  libsodium-dev libzip-dev libxlsxwriter-dev libzint-dev libcurl4-openssl-dev
  fonts-dejavu-core poppler-utils python3 openssl python3-aiosmtpd
  libreoffice-writer-nogui libreoffice-calc-nogui fonts-crosextra-carlito
  zbar-tools
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  xvfb xdotool dbus at-spi2-core python3-pyatspi
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
