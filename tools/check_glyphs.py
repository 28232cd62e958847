#!/usr/bin/python3
"""Check that the game's font has every glyph of the English and Russian texts.

Texts checked:
  * tools/texts/ui_texts.tsv (the list kept here: key, English, Russian)
  * the weapon titles of content/data/weapons.json
  * every string in content/locale/**/*.json (if the engine has written them)
  * text-like fields ("text", "label", "title", "caption", "_textRu", ...) in
    content/scenes and content/templates
Inline icon tags (<sprite=N>) are not text and are skipped.
Exit status 1 and a list of the missing characters when a glyph is absent.
"""
import json
import re
import sys
import unicodedata
from pathlib import Path

from fontTools.ttLib import TTFont

from common import CONTENT, FONTS, ROOT, TOOLS

FONT_FILES = ["Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"]
TEXT_KEY = re.compile(r"(text|label|title|caption|phrase|message|_textru)", re.I)
TAG = re.compile(r"<[^<>]*>")


def sources():
    tsv = TOOLS / "texts" / "ui_texts.tsv"
    for ln, line in enumerate(tsv.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        parts = line.split("\t")
        for p in parts[1:]:
            yield f"{tsv.relative_to(ROOT)}:{ln}", p
    wj = CONTENT / "data" / "weapons.json"
    if wj.exists():
        for w in json.loads(wj.read_text(encoding="utf-8")):
            for lang, t in w.get("title", {}).items():
                yield f"weapons.json:{w['name']}.{lang}", t
    loc = CONTENT / "locale"
    if loc.is_dir():
        for f in sorted(loc.rglob("*.json")):
            for s in walk(json.loads(f.read_text(encoding="utf-8")), all_strings=True):
                yield str(f.relative_to(ROOT)), s
    for d in ("scenes", "templates"):
        base = CONTENT / d
        if base.is_dir():
            for f in sorted(base.rglob("*.json")):
                try:
                    data = json.loads(f.read_text(encoding="utf-8"))
                except json.JSONDecodeError:
                    continue
                for s in walk(data, all_strings=False):
                    yield str(f.relative_to(ROOT)), s


def walk(obj, all_strings, key=""):
    if isinstance(obj, str):
        if all_strings or TEXT_KEY.search(key):
            yield obj
    elif isinstance(obj, list):
        for v in obj:
            yield from walk(v, all_strings, key)
    elif isinstance(obj, dict):
        for k, v in obj.items():
            yield from walk(v, all_strings, k)


def main():
    cmaps = {}
    for name in FONT_FILES:
        p = FONTS / name
        if not p.exists():
            sys.exit(f"{p} missing: run tools/make_fonts.py")
        cmaps[name] = set(TTFont(str(p)).getBestCmap())
    missing = {}
    count = 0
    for where, text in sources():
        count += 1
        for ch in TAG.sub("", text):
            if ch.isspace() or unicodedata.category(ch).startswith("C"):
                continue
            for name, cm in cmaps.items():
                if ord(ch) not in cm:
                    missing.setdefault((name, ch), where)
    # every Russian and English letter, in both weights
    alphabet = "".join(chr(c) for c in range(0x410, 0x450)) + "Ёё" + \
        "".join(chr(c) for c in range(0x20, 0x7F))
    for ch in alphabet:
        for name, cm in cmaps.items():
            if ord(ch) not in cm:
                missing.setdefault((name, ch), "alphabet")
    if missing:
        for (name, ch), where in sorted(missing.items()):
            print(f"MISSING {name}: U+{ord(ch):04X} {ch!r} {unicodedata.name(ch, '?')} (first in {where})")
        sys.exit(1)
    print(f"[check_glyphs] {count} texts: every glyph present in {', '.join(FONT_FILES)}")


if __name__ == "__main__":
    main()
