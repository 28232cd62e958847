#!/usr/bin/python3
"""Screenshots of the game's screens in both languages, tiled into one sheet.

    /usr/bin/python3 tools/screens_sheet.py [--game build/moodcut] [--out build/screens_sheet.png]

Runs the built game headless on the game scene (software drawing at 1080 x 1920) and takes the
menu, a run, a death (the moment the run is lost), the results, the settings and the shop, in
English and in Russian; the pictures go beside the sheet (build/screens/) and are tiled one row
per language. A review aid, not committed.
"""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
FPS = 60
FIRST_MILESTONE = 25  # kills that unlock a weapon, whose window would cover the results
DEATH_AFTER = 4   # frames after the fatal miss: the culprit is marked, the results pop in
OVER_AFTER = 30   # frames after the fatal miss: the results have popped in
LANGS = ("en", "ru")
TILE_W, TILE_H = 360, 640


def run(game, lang, data, extra, seed=1):
    args = [str(game), "--headless", "--scene", "2", "--lang", lang, "--seed", str(seed),
            "--data-dir", str(data)] + extra
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"screens_sheet: {' '.join(args)} failed: {result.stderr.strip()}")


def scripted(game, lang, work, name, script, frame):
    """One screenshot of a scripted visit: `script` is an input script, `frame` the shot."""
    script_file = work / f"{name}.txt"
    script_file.write_text(script)
    out = work / f"{name}_{lang}.png"
    run(game, lang, work / f"data_{name}_{lang}", ["--input", str(script_file), "--frames", str(frame + 1),
                                                    "--screenshot", f"{frame}:{out}"])
    return out


def first_run(game, lang, work, seed):
    """The frame the built-in player's first run is lost, and its kills."""
    trace = work / f"trace_{lang}_{seed}.jsonl"
    run(game, lang, work / f"data_probe_{lang}_{seed}", ["--autoplay", "--frames", str(FPS * 120), "--trace", str(trace)],
        seed)
    kills = 0
    for line in trace.read_text().splitlines():
        event = json.loads(line)
        if event["name"] == "Emoji.onKill" and event["args"] == ["Enemy"]:
            kills += 1
        if event["name"] == "Emoji.onMiss":
            return event["frame"], kills
    return None, kills


def autoplayed(game, lang, work):
    """A run, its death and the results, played by the built-in player: the first seed whose
    first run has a fair haul but unlocks no weapon."""
    for seed in range(1, 60):
        miss, kills = first_run(game, lang, work, seed)
        if miss and 8 <= kills < FIRST_MILESTONE:
            break
    else:
        sys.exit("screens_sheet: no seed gave a first run of 8 to 24 kills")
    shots = {"run": miss - FPS * 2, "death": miss + DEATH_AFTER, "over": miss + OVER_AFTER}
    files = {name: work / f"{name}_{lang}.png" for name in shots}
    extra = ["--autoplay", "--frames", str(max(shots.values()) + 1)]
    for name, frame in shots.items():
        extra += ["--screenshot", f"{frame}:{files[name]}"]
    run(game, lang, work / f"data_auto_{lang}", extra, seed)
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", default=str(ROOT / "build" / "moodcut"))
    parser.add_argument("--out", default=str(ROOT / "build" / "screens_sheet.png"))
    args = parser.parse_args()
    out = Path(args.out)
    shots_dir = out.parent / "screens"
    shots_dir.mkdir(parents=True, exist_ok=True)

    rows = []
    with tempfile.TemporaryDirectory() as tmp:
        work = Path(tmp)
        for lang in LANGS:
            files = {"menu": scripted(args.game, lang, work, "menu", "", 45)}
            files.update(autoplayed(args.game, lang, work))
            files["settings"] = scripted(args.game, lang, work, "settings", "at 0.5 click SettingsButton\n", 75)
            files["shop"] = scripted(args.game, lang, work, "shop", "at 0.5 click ShopButton\n", 75)
            order = ["menu", "run", "death", "over", "settings", "shop"]
            row = []
            for name in order:
                kept = shots_dir / f"{name}_{lang}.png"
                Image.open(files[name]).save(kept)
                row.append((name, kept))
            rows.append((lang, row))

    label_h = 44
    sheet = Image.new("RGB", (TILE_W * 6, (TILE_H + label_h) * len(rows)), (11, 15, 28))
    draw = ImageDraw.Draw(sheet)
    try:
        font = ImageFont.truetype(str(ROOT / "content" / "fonts" / "Comfortaa-Bold.ttf"), 26)
    except OSError:
        font = ImageFont.load_default()
    for r, (lang, row) in enumerate(rows):
        top = r * (TILE_H + label_h)
        for c, (name, file) in enumerate(row):
            picture = Image.open(file).convert("RGB").resize((TILE_W, TILE_H), Image.LANCZOS)
            sheet.paste(picture, (c * TILE_W, top + label_h))
            draw.text((c * TILE_W + 12, top + 8), f"{name} ({lang})", fill=(244, 246, 255), font=font)
    sheet.save(out)
    print(out)


if __name__ == "__main__":
    main()
