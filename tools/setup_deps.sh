#!/usr/bin/env bash
# Install what the content tools need: Debian packages (only those missing) and
# the pinned emoji package from npm into tools/node_modules (git-ignored).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

need=()
command -v rsvg-convert >/dev/null 2>&1 || need+=(librsvg2-bin)
/usr/bin/python3 -c 'import PIL' >/dev/null 2>&1 || need+=(python3-pil)
/usr/bin/python3 -c 'import fontTools' >/dev/null 2>&1 || need+=(python3-fonttools)
[ -f /usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf ] || need+=(fonts-comfortaa)
command -v npm >/dev/null 2>&1 || need+=(npm)
command -v sox >/dev/null 2>&1 || need+=(sox)          # only for checking the sounds
if [ "${#need[@]}" -gt 0 ]; then
  echo "[setup_deps] apt-get install ${need[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi

# Emoji set, pinned by tools/package.json + tools/package-lock.json.
want="$(/usr/bin/python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["dependencies"]["@iconify-json/fluent-emoji-flat"])' "$here/package.json")"
have=""
pj="$here/node_modules/@iconify-json/fluent-emoji-flat/package.json"
if [ -f "$pj" ]; then
  have="$(/usr/bin/python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["version"])' "$pj")"
fi
if [ "$have" != "$want" ]; then
  echo "[setup_deps] npm ci (@iconify-json/fluent-emoji-flat@$want)"
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi
echo "[setup_deps] ok"
