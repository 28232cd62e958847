#!/usr/bin/env bash
# Regenerate every authored art, sound and font file under content/ from the
# scripts in tools/. Deterministic: the same inputs give the same files.
#   tools/make_content.sh            all of it
#   tools/make_content.sh --sheet    ... and write build/contact_sheet.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
PY=/usr/bin/python3

tools/setup_deps.sh
$PY tools/make_fonts.py
$PY tools/make_faces.py
$PY tools/make_bubbles.py
$PY tools/make_weapons.py
$PY tools/make_blade_shades.py  # after the weapons
$PY tools/make_ui.py          # after weapons and bubbles (the hint cards use them)
$PY tools/make_desktop_icon.py  # after the app icon
$PY tools/make_sounds.py
$PY tools/check_glyphs.py
if [ "${1:-}" = "--sheet" ]; then
  $PY tools/contact_sheet.py --out build/contact_sheet.png
fi
echo "[make_content] done"
