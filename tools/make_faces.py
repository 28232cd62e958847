#!/usr/bin/python3
"""Rasterise the target faces and the gem token from Fluent Emoji Flat.

Writes content/sprites/faces/angry_XX.png, friendly_XX.png and
content/sprites/gem.png: 256 x 256 RGBA, transparent background, rendered by
rsvg-convert straight at the final size (no resampling).

All faces share the set's own 32 x 32 view box, in which every round face is a
circle of 28 units: the face circle is 224 px of the 256 px picture (so a quad
of 1.25 world units shows a face 1.1 units across). The script checks that no
face draws outside the box. The gem uses its own tight square box.
"""
from common import (FACE_PX, SPRITE_PPU, SPRITES, alpha_bbox, emoji_image, emoji_viewbox_size,
                    ensure_dir, log, save_png, write_sidecar)

# Names are stable: index N of each list is written as <kind>_<NN>.png. An angry face marked
# ANGER carries the anger symbol on its brow, so that its mood reads at a glance at phone size
# (a frown alone, or closed eyes, looks calm when the face is a thumb wide).
ANGER = "anger-symbol"
ANGRY = [
    "angry-face",
    "pouting-face",
    "face-with-symbols-on-mouth",
    ("angry-face", ANGER),
    "angry-face-with-horns",
    ("angry-face-with-horns", ANGER),
    ("unamused-face", ANGER),
    ("face-with-rolling-eyes", ANGER),
    "confounded-face",
    "goblin",
    "pouting-cat",
    "ogre",
]
FRIENDLY = [
    "grinning-face-with-big-eyes",
    "beaming-face-with-smiling-eyes",
    "smiling-face-with-heart-eyes",
    "smiling-face-with-sunglasses",
    "smiling-face-with-halo",
    "winking-face",
    "face-blowing-a-kiss",
    "partying-face",
    "star-struck",
    "hugging-face",
    "grinning-cat",
    "smiling-face-with-hearts",
]
GEM = "gem-stone"
MARGIN = 0.03  # of the box, on each side


def extent(name, probe=512):
    """Drawn extent of an emoji in view-box units: (x0, y0, x1, y1)."""
    w, h = emoji_viewbox_size(name)
    img = emoji_image(name, probe)
    b = alpha_bbox(img, threshold=2)
    sx, sy = w / probe, h / probe
    return (b[0] * sx, b[1] * sy, b[2] * sx, b[3] * sy)


def square_box(ext, margin=MARGIN):
    x0, y0, x1, y1 = ext
    side = max(x1 - x0, y1 - y0)
    side *= 1 + 2 * margin
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return (round(cx - side / 2, 4), round(cy - side / 2, 4), round(side, 4), round(side, 4))


def face_name(entry):
    return entry if isinstance(entry, str) else entry[0]


BADGE_PX = 96          # the anger symbol, on the face's upper right
BADGE_AT = (156, 0)


def face_image(entry, vb):
    img = emoji_image(face_name(entry), FACE_PX, vb)
    if isinstance(entry, tuple):
        badge = emoji_image(entry[1], BADGE_PX)
        img.alpha_composite(badge, BADGE_AT)
    return img


def main():
    out = ensure_dir(SPRITES / "faces")
    for old in list(out.glob("*.png")) + list(out.glob("*.json")):
        old.unlink()
    vb = (0, 0, 32, 32)
    for n in [face_name(e) for e in ANGRY + FRIENDLY]:
        x0, y0, x1, y1 = extent(n)
        if x0 < 0.05 or y0 < 0.05 or x1 > 31.95 or y1 > 31.95:
            raise SystemExit(f"emoji {n} touches the edge of its box: {x0, y0, x1, y1}")
    for kind, lst in (("angry", ANGRY), ("friendly", FRIENDLY)):
        for i, entry in enumerate(lst):
            img = face_image(entry, vb)
            save_png(img, out / f"{kind}_{i:02d}.png")
            write_sidecar(out / f"{kind}_{i:02d}.png", pixelsPerUnit=SPRITE_PPU)
            log(f"{kind}_{i:02d}.png <- {entry}")
    gem = emoji_image(GEM, FACE_PX, square_box(extent(GEM), 0.04))
    save_png(gem, SPRITES / "gem.png")
    write_sidecar(SPRITES / "gem.png", pixelsPerUnit=SPRITE_PPU)
    log(f"gem.png <- {GEM}")


if __name__ == "__main__":
    main()
