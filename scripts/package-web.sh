#!/usr/bin/env bash
# Puts the browser build together as a folder of static files: the page, the game's script, wasm and
# data, the manifest, icons and a screenshot drawn by the game's own code, and a service worker whose
# cache is named after a hash of everything else. Prints what a first visit downloads, gzipped.
# Usage: [TABLORIX_GAME_PAGE=URL] scripts/package-web.sh WASM_BUILD_DIR OUT_DIR
set -euo pipefail

build=$(realpath "${1:?usage: package-web.sh WASM_BUILD_DIR OUT_DIR}")
out=$(realpath -m "${2:?usage: package-web.sh WASM_BUILD_DIR OUT_DIR}")
web=$(dirname "$(realpath "$0")")/../web

rm -rf "$out"
mkdir -p "$out"
cp "$web/page.js" "$web/updates.js" "$web/manifest.webmanifest" "$out/"
cp "$build/page/tablorix.js" "$build/page/tablorix.wasm" "$build/page/tablorix.data" "$out/"
# Written into the page: the game's own page (TABLORIX_GAME_PAGE, none leaves it empty), and the sizes of
# the three files the page downloads, for its progress.
TABLORIX_GAME_PAGE=${TABLORIX_GAME_PAGE:-} node -e '
    const fs = require("fs");
    const [source, out] = process.argv.slice(1);
    const escaped = process.env.TABLORIX_GAME_PAGE.replace(/&/g, "&amp;").replace(/"/g, "&quot;").replace(/</g, "&lt;");
    const sizes = {};
    for (const file of ["tablorix.wasm", "tablorix.data", "tablorix.js"]) sizes[file] = fs.statSync(`${out}/${file}`).size;
    const page = fs.readFileSync(source, "utf8").replace("@GAME_PAGE@", () => escaped)
        .replace("@SIZES@", () => JSON.stringify(sizes));
    fs.writeFileSync(`${out}/index.html`, page);
' "$web/index.html" "$out"
for size in 192 512; do
    node "$build/tablorix.js" --app-icon "$size" "$out/icon-$size.png" --rounded
    node "$build/tablorix.js" --app-icon "$size" "$out/icon-maskable-$size.png"
done
# The install dialog's picture of the game; only that dialog fetches it, so it is left out of the cache.
node "$build/tablorix.js" --headless --screenshot 1 "$out/screenshot-phone.png" --window 360x640 --frames 200

files=(./ index.html page.js updates.js manifest.webmanifest tablorix.js tablorix.wasm tablorix.data icon-192.png icon-512.png
    icon-maskable-192.png icon-maskable-512.png)
build_id=$(cd "$out" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf '"%s", ' "${files[@]}")
sed -e "s|@BUILD_ID@|$build_id|" -e "s|@FILES@|[${list%, }]|" "$web/sw.js" >"$out/sw.js"

total=0
for file in "$out"/*; do
    total=$((total + $(gzip -9 -c "$file" | wc -c)))
done
echo "web build $build_id in $out: a first visit downloads $total bytes gzipped"
