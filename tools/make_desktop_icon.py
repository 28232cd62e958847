#!/usr/bin/python3
"""Writes the desktop icon of the installed game, packaging/moodcut.png (256 x 256), from the
app icon content/sprites/ui/app_icon.png (made by make_ui.py). Run after changing the app icon."""
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent


def main():
    icon = Image.open(ROOT / "content" / "sprites" / "ui" / "app_icon.png").convert("RGBA")
    icon.resize((256, 256), Image.LANCZOS).save(ROOT / "packaging" / "moodcut.png", optimize=True)


if __name__ == "__main__":
    main()
