#!/usr/bin/env bash
# Puts the browser build together as a folder of static files: the page, the game's script, wasm and
# data, the manifest, icons drawn by the game's own art code, and a service worker whose cache is
# named after a hash of everything else. Prints what a first visit downloads, gzipped.
# Usage: scripts/package-web.sh WASM_BUILD_DIR OUT_DIR
set -euo pipefail

build=$(realpath "${1:?usage: package-web.sh WASM_BUILD_DIR OUT_DIR}")
out=$(realpath -m "${2:?usage: package-web.sh WASM_BUILD_DIR OUT_DIR}")
web=$(dirname "$(realpath "$0")")/../web

rm -rf "$out"
mkdir -p "$out"
cp "$web/index.html" "$web/page.js" "$web/manifest.webmanifest" "$out/"
cp "$build/page/tablorix.js" "$build/page/tablorix.wasm" "$build/page/tablorix.data" "$out/"
for size in 192 512; do
    node "$build/tablorix.js" --app-icon "$size" "$out/icon-$size.png"
done

files=(./ index.html page.js manifest.webmanifest tablorix.js tablorix.wasm tablorix.data icon-192.png icon-512.png)
build_id=$(cd "$out" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s|@BUILD_ID@|$build_id|" -e "s|@FILES@|[${list%, }]|" "$web/sw.js" >"$out/sw.js"

total=0
for file in "$out"/*; do
    total=$((total + $(gzip -9 -c "$file" | wc -c)))
done
echo "web build $build_id in $out: a first visit downloads $total bytes gzipped"
