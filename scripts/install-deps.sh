#!/usr/bin/env bash
# Makes sure the Debian packages needed to build, test and play are installed.
# Silent when everything is there; installs what is missing when run as root.
# With --measure it also makes sure of what the desktop measurement needs.
set -euo pipefail

packages=(
    cmake ninja-build g++ make pkg-config clang-format clang-tidy-14
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    nlohmann-json3-dev libcli11-dev
    # The match server: WebSocket and HTTP (Boost.Beast and Asio), SHA-256, Redis and its client.
    libboost-dev libssl-dev libhiredis-dev redis-server
    fonts-dejavu-core fonts-font-awesome
    clang-14 libclang-rt-14-dev
    # Mesa draws SDL's GPU renderer on the CPU: the window under Xvfb, the kept-frame test offscreen.
    xvfb libgl1-mesa-dri libegl-mesa0
)
# scripts/measure-desktop.sh runs the window on a virtual X server through xvfb-run.
if [[ ${1:-} == --measure ]]; then
    packages+=(xauth)
fi
# The browser build: emscripten, the source packages' tools, the font subsetter and the test browser.
if [[ ${1:-} == --web ]]; then
    packages+=(emscripten dpkg-dev fonttools chromium)
    # node and npm may come from elsewhere than Debian; only a machine without them gets Debian's.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

if ((EUID == 0)); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends "${missing[@]}"
else
    echo "Tablorix needs these Debian packages, which are not installed: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
