#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests, the benchmarks and the demo need, and any
# further packages named as arguments (the screenshot scripts ask for theirs).
# Only missing packages are installed; running it again changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libfftw3-dev nlohmann-json3-dev
  libproj-dev proj-data
  libgdal-dev gdal-bin python3-ezdxf
  libsegyio-dev python3-segyio
  xvfb xauth fonts-dejavu-core
  fonts-liberation qt6-svg-dev
  clang libclang-rt-14-dev
  poppler-utils
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
