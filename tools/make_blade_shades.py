#!/usr/bin/python3
"""Shading layers of the weapon blades: content/sprites/weapons/<name>_shade.png.

    /usr/bin/python3 tools/make_blade_shades.py

A blade picture is greyscale and takes the theme's foreground as a tint, so a dark foreground
(the swapped theme) would flatten it into a black shape. The shade layer is drawn untinted over
the blade: white where the blade is light (edges, bevels, shine) and a thin light rim around the
silhouette, so its shape and detail read on any tint. Same size and pixels per unit as the blade.
Run after tools/make_weapons.py.
"""
import json

from PIL import Image, ImageChops, ImageFilter

from common import DATA, SPRITES

HIGHLIGHT_FROM = 0.6   # grey level where the highlight starts
HIGHLIGHT_ALPHA = 0.42
RIM_ALPHA = 0.35


def shade(blade):
    grey = blade.convert("L")
    alpha = blade.getchannel("A")
    lift = grey.point(lambda g: int(max(0.0, (g / 255 - HIGHLIGHT_FROM) / (1 - HIGHLIGHT_FROM)) * HIGHLIGHT_ALPHA * 255))
    # The rim: the silhouette less its eroded self.
    inner = alpha.filter(ImageFilter.MinFilter(5))
    rim = ImageChops.subtract(alpha, inner).point(lambda a: int(a * RIM_ALPHA))
    layer_alpha = ImageChops.multiply(ImageChops.lighter(lift, rim), alpha)
    out = Image.new("RGBA", blade.size, (255, 255, 255, 0))
    out.putalpha(layer_alpha)
    return out


def main():
    weapons = json.loads((DATA / "weapons.json").read_text(encoding="utf-8"))
    for w in weapons:
        blade_file = SPRITES.parent / w["blade"]
        out = blade_file.with_name(blade_file.stem + "_shade.png")
        shade(Image.open(blade_file).convert("RGBA")).save(out, optimize=True)
        out.with_suffix(".json").write_text(blade_file.with_suffix(".json").read_text(encoding="utf-8"), encoding="utf-8")
    print(f"[make_blade_shades] {len(weapons)} shade layers")


if __name__ == "__main__":
    main()
