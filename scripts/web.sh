#!/usr/bin/env bash
# The game in the browser: installs what is missing (the game's Debian packages, Emscripten,
# Chromium for the browser test, Debian's source lines), builds the libraries for WebAssembly
# once into a cache outside the tree ($RUBBLEX_WEB_CACHE, default ~/.cache/rubblex-web; kept
# between runs), builds the game into build/web/ (index.html beside rubblex.js, .wasm and .data)
# and serves it on 127.0.0.1 (the URL is printed; PORT=8080 by default, 0 for any free port).
#
#   ./scripts/web.sh                # build and serve
#   ./scripts/web.sh --build-only   # build only (the browser test's driver is installed too)
#
# Nothing is downloaded but Debian's packages and, for the test driver, puppeteer-core from the
# npm registry (it drives Debian's Chromium; it downloads no browser).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
serve=1
case "${1:-}" in
  --build-only) serve=0 ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--build-only]" >&2; exit 2 ;;
esac

./scripts/setup.sh
sudo=()
[[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Debian's source packages need deb-src lines; bookworm's, beside the binary ones.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "web: adding Debian's source lines (deb-src bookworm)"
  "${sudo[@]}" tee /etc/apt/sources.list.d/rubblex-web-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo[@]}" apt-get update -q
fi
wanted=(emscripten chromium)
command -v npm >/dev/null || wanted+=(npm)
missing=()
for pkg in "${wanted[@]}"; do
  [[ "$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)" == "install ok installed" ]] ||
    missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "web: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# Emscripten's tools are node programs that take their modules from Debian's shared folder.
export NODE_PATH=/usr/share/nodejs

cache="${RUBBLEX_WEB_CACHE:-$HOME/.cache/rubblex-web}"
./scripts/web-libs.sh "$cache"

cmake --preset web -DRUBBLEX_WEB_PREFIX="$cache/prefix" >/dev/null
cmake --build --preset web
wasm=build/web/rubblex.wasm
echo "web: built build/web/ (rubblex.wasm $(($(stat -c %s "$wasm") / 1024)) KB," \
  "$(($(gzip -9 -c "$wasm" | wc -c) / 1024)) KB gzipped)"

# The browser test's driver, in the test folder (the test skips without it).
if [[ ! -d tests/web/node_modules/puppeteer-core ]]; then
  (cd tests/web && npm install --no-audit --no-fund --loglevel=error)
fi

if ((serve)); then
  exec node web/serve.mjs build/web "${PORT:-8080}"
fi
