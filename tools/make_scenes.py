#!/usr/bin/env python3
"""Writes the scenes, the target and weapon templates and the data assets they use.

Run from anywhere: python3 tools/make_scenes.py. The output is committed; run this again after
changing the layout in tools/scenes/ or the weapon catalogue (content/data/weapons.json).
"""
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
sys.path.insert(0, str(Path(__file__).resolve().parent / "scenes"))

import ads  # noqa: E402
import play_field  # noqa: E402
import screens  # noqa: E402
import shop  # noqa: E402
import startup  # noqa: E402


def write(rel, data):
    path = CONTENT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


def count(folder, prefix):
    return len(list((CONTENT / "sprites" / folder).glob(prefix + "_*.png")))


def sync_locale(entries):
    """Writes the catalogue's weapon names into the translation tables, keeping every other text."""
    for language, texts in entries.items():
        path = CONTENT / "locale" / f"{language}.json"
        table = json.loads(path.read_text(encoding="utf-8"))
        table = {k: v for k, v in table.items() if not k.startswith("weapon.")}
        table.update(texts)
        write(f"locale/{language}.json", dict(sorted(table.items())))


def main():
    weapons = play_field.load_weapons(CONTENT)
    sync_locale(shop.locale_entries(weapons))  # first: the scenes' texts are read from the tables
    for rel, asset in play_field.data_assets((count("faces", "angry"), count("faces", "friendly")),
                                             count("bubbles", "bubble")).items():
        write(rel, asset)
    for rel, asset in shop.data_assets(weapons).items():
        write(rel, asset)
    write("templates/Emoji.json", play_field.emoji_template())
    for w in weapons:
        write(f"templates/{w['name']}.json", play_field.weapon_template(w))

    write("templates/ConsentWindow.json", startup.consent_window())
    write(startup.CONSENT_CLIP, startup.consent_clip())

    write("scenes/scenes.json", ["scenes/loader.json", "scenes/tutorial.json", "scenes/game.json"])
    write("scenes/loader.json", startup.loader_scene())
    write("scenes/tutorial.json", startup.tutorial_scene(weapons))
    # The screens come first: their components (the colour theme among them) must be listening
    # before the weapon is spawned, which happens as the play field is created.
    game = [startup.language(), screens.services(), screens.ui_root(weapons)] + play_field.play_field(weapons) + [
        play_field.run_effects(), play_field.run_marks(), play_field.audio(), screens.back_button(),
        play_field.auto_player()] + ads.ads_objects()
    write("scenes/game.json", {"objects": game})


if __name__ == "__main__":
    main()
