#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer, SDL2_ttf and FreeType for WebAssembly from Debian's source packages, of the
# same versions as the desktop build's libraries, into a cache that later runs reuse.
# The sources come through a private apt configuration derived from the machine's own source list, so
# the system's apt setup is left as it is.
# Usage: scripts/build-web-deps.sh CACHE_DIR    (installs into CACHE_DIR/prefix)
set -euo pipefail

cache=$(realpath -m "${1:?usage: build-web-deps.sh CACHE_DIR}")
prefix=$cache/prefix
jobs=${JOBS:-$(nproc)}
# Debian's emscripten finds its JavaScript tools among Debian's node modules.
export NODE_PATH=/usr/share/nodejs

# Source package and the desktop package whose version it must match. zlib and libpng serve the
# command-line build for node, which writes screenshots and icons.
packages=(
    "zlib zlib1g-dev"
    "libpng1.6 libpng-dev"
    "freetype libfreetype-dev"
    "libsdl2 libsdl2-dev"
    "libsdl2-mixer libsdl2-mixer-dev"
    "libsdl2-ttf libsdl2-ttf-dev"
)

version_of() { dpkg-query -W -f='${Version}' "$1"; }

stamp_text=""
for entry in "${packages[@]}"; do
    read -r source binary <<<"$entry"
    stamp_text+="$source=$(version_of "$binary") "
done
stamp_text+="emcc=$(emcc --version | head -n1) script=$(sha256sum <"$0" | cut -c1-16)"
if [[ -f $cache/stamp && $(cat "$cache/stamp") == "$stamp_text" ]]; then
    exit 0
fi

echo "Building SDL2, SDL2_mixer, SDL2_ttf and FreeType for the web into $cache (once)"
rm -rf "$cache"
mkdir -p "$cache/apt/lists/partial" "$cache/apt/cache/archives/partial" "$cache/src" "$prefix"

# A copy of the machine's own source list with source entries in place of binary ones.
apt_sources=$cache/apt/sources.sources
found=0
for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    sed -E 's/^Types:.*$/Types: deb-src/' "$file" >>"$apt_sources"
    echo >>"$apt_sources"
    found=1
done
if [[ -f /etc/apt/sources.list ]] && grep -qE '^deb ' /etc/apt/sources.list; then
    grep -E '^deb ' /etc/apt/sources.list | sed -E 's/^deb /deb-src /' >"$cache/apt/sources.list"
    found=1
else
    : >"$cache/apt/sources.list"
fi
((found)) || { echo "build-web-deps: no apt source list found in /etc/apt" >&2; exit 1; }

apt_options=(
    -o "Dir::Etc::SourceList=$cache/apt/sources.list"
    -o "Dir::Etc::SourceParts=$cache/apt/parts"
    -o "Dir::State::Lists=$cache/apt/lists"
    -o "Dir::Cache=$cache/apt/cache"
    -o "Debug::NoLocking=1"
)
mkdir -p "$cache/apt/parts"
mv "$apt_sources" "$cache/apt/parts/"
apt-get "${apt_options[@]}" update -qq

cd "$cache/src"
for entry in "${packages[@]}"; do
    read -r source binary <<<"$entry"
    version=$(version_of "$binary")
    # A security update can replace the source of an installed version; then the archive's other
    # revisions of the package are tried, newest first.
    fetched=0
    for candidate in "$version" $(apt-cache "${apt_options[@]}" showsrc "$source" |
        sed -n 's/^Version: //p' | sort -rV); do
        if apt-get "${apt_options[@]}" source -qq --download-only "$source=$candidate" >/dev/null 2>&1; then
            [[ $candidate == "$version" ]] || echo "build-web-deps: $source $version has no source; using $candidate" >&2
            fetched=1
            break
        fi
    done
    ((fetched)) || { echo "build-web-deps: no source of $source could be fetched" >&2; exit 1; }
done
for dsc in *.dsc; do
    dpkg-source --no-check -x "$dsc" >/dev/null
done

src_dir() { find "$cache/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n1; }

export CFLAGS="-O2"
cmake_common=(
    -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
)

build_cmake() { # name source-dir options...
    local name=$1 dir=$2
    shift 2
    emcmake cmake -S "$dir" -B "$cache/obj/$name" "${cmake_common[@]}" "$@" >"$cache/obj-$name.log" 2>&1 ||
        { tail -n 40 "$cache/obj-$name.log" >&2; exit 1; }
    emmake make -C "$cache/obj/$name" -j"$jobs" install >>"$cache/obj-$name.log" 2>&1 ||
        { tail -n 40 "$cache/obj-$name.log" >&2; exit 1; }
}

# zlib's CMake files want Windows sources that Debian's tarball leaves out; its own configure serves.
(cd "$(src_dir zlib)" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$jobs" install) \
    >"$cache/obj-zlib.log" 2>&1 || { tail -n 40 "$cache/obj-zlib.log" >&2; exit 1; }
build_cmake libpng "$(src_dir libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix"

# FreeType on the zlib above, as Debian's own is; without one it would build a private copy whose
# symbols clash with it.
build_cmake freetype "$(src_dir freetype)" -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

build_cmake sdl2 "$(src_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

# The game hands the mixer WAV data only, so every codec library stays out.
build_cmake sdl2_mixer "$(src_dir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"

build_cmake sdl2_ttf "$(src_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"

rm -rf "$cache/obj" "$cache/apt/cache/archives"
echo "$stamp_text" >"$cache/stamp"
echo "Web libraries ready in $prefix"
