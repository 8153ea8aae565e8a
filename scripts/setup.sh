#!/bin/sh
# Installs what a fresh Debian machine lacks for building, playing and testing.
set -eu
PACKAGES="build-essential cmake pkg-config libsdl2-dev libstb-dev fonts-unifont fonts-spleen
libsimpleini-dev nlohmann-json3-dev zlib1g-dev clang-format python3 libgtest-dev libgmock-dev
libbenchmark-dev clang libfuzzer-14-dev xvfb xdotool imagemagick pulseaudio pulseaudio-utils dpkg-dev
desktop-file-utils"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
