#!/usr/bin/env bash
# Installs every system package the build, the game and the tests need.
# Idempotent: when everything is present it touches no package list.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache pkg-config
  clang libclang-rt-dev
  libpugixml-dev nlohmann-json3-dev libssl-dev
  libsdl2-dev libsdl2-ttf-dev
  libbullet-dev librecast-dev
  libfribidi-dev libharfbuzz-dev
  libfmt-dev libcli11-dev libglm-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
