#!/usr/bin/env bash
# Installs the Debian packages the game needs to build and run ("run") or also to test ("test").
# Installs only what is missing, so a second call costs nothing.
set -euo pipefail

run_packages=(cmake g++ ninja-build pkg-config freeglut3-dev libglew-dev libgl-dev libglu1-mesa-dev
              libx11-dev zlib1g-dev console-setup-linux libgl1-mesa-dri zenity)
test_packages=(libgtest-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils x11-xserver-utils openbox strace python3
               clang libclang-rt-14-dev)

packages=("${run_packages[@]}")
[ "${1:-run}" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${missing[*]}; run this as root (or install them) first." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
