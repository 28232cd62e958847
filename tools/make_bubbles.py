#!/usr/bin/python3
"""Draw the angry faces' phrase bubbles (content/sprites/bubbles/bubble_XX.png).

Every bubble is 280 x 200 px (1.4 x 1.0 world units at 200 px per unit), a
white speech bubble with a dark outline whose tail points down-left, at
(TAIL_TIP) in picture pixels. The contents are the same in every language:
swear symbols, growls and angry emoji (Fluent Emoji Flat), written in the
game's font (Comfortaa Bold). Two shapes alternate: a rounded balloon and a
jagged shout burst.
"""
import math

from PIL import Image, ImageDraw, ImageFilter

from common import (PALETTE, SPRITE_PPU, SPRITES, emoji_image, ensure_dir, font, log, rgba, save_png,
                    write_sidecar)

W, H = 280, 200
SS = 4
OUTLINE = 7          # px at final size
TAIL_TIP = (40, 194)  # where the tail points (picture pixels, y down)
TEXT_RED = (0xE2, 0x25, 0x4B)
INK = PALETTE["ink"]
FILL = PALETTE["snow"]

# (shape, text, emoji list). Emoji are drawn left to right after the text.
BUBBLES = [
    ("round", "#@%!", []),
    ("burst", "GRRR!", []),
    ("round", "!!!", []),
    ("burst", "?!", []),
    ("round", "$#!*", []),
    ("burst", "ARGH!", []),
    ("round", "", ["face-with-symbols-on-mouth"]),
    ("burst", "", ["anger-symbol"]),
    ("round", "!", ["bomb"]),
    ("burst", "", ["fire", "fire"]),
    ("round", "!", ["skull"]),
    ("burst", "#!", ["high-voltage"]),
    ("round", "", ["collision", "angry-face"]),
    ("burst", "HMPF!", []),
    ("round", "GRR", ["anger-symbol"]),
    ("burst", "!?#", ["pouting-face"]),
]


def body_mask(shape):
    m = Image.new("L", (W * SS, H * SS), 0)
    d = ImageDraw.Draw(m)
    s = SS
    if shape == "round":
        d.rounded_rectangle([14 * s, 12 * s, 266 * s, 152 * s], radius=50 * s, fill=255)
        d.polygon([(66 * s, 138 * s), (116 * s, 142 * s), (TAIL_TIP[0] * s, (TAIL_TIP[1] - 8) * s)], fill=255)
        inner = (30, 22, 250, 142)
    else:
        cx, cy = 140, 84
        pts = []
        n = 14
        for i in range(2 * n):
            a = math.pi * i / n - math.pi / 2
            rx, ry = (124, 74) if i % 2 == 0 else (104, 58)
            pts.append(((cx + rx * math.cos(a)) * s, (cy + ry * math.sin(a)) * s))
        d.polygon(pts, fill=255)
        d.ellipse([(cx - 106) * s, (cy - 60) * s, (cx + 106) * s, (cy + 60) * s], fill=255)
        d.polygon([(70 * s, 128 * s), (112 * s, 138 * s), (TAIL_TIP[0] * s, (TAIL_TIP[1] - 8) * s)], fill=255)
        inner = (44, 34, 236, 134)
    return m, inner


def dilate(mask, r):
    """Grow a hard mask by r pixels (at the supersampled size), rounded corners."""
    b = mask.filter(ImageFilter.GaussianBlur(r / 2.0))
    return b.point(lambda v: 255 if v > 6 else 0)


def erode(mask, r):
    b = mask.filter(ImageFilter.GaussianBlur(r / 2.0))
    return b.point(lambda v: 255 if v > 249 else 0)


def draw_content(img, inner, text, emojis):
    """Fit text + emoji in the inner box, centred, at the supersampled scale."""
    x0, y0, x1, y1 = [v * SS for v in inner]
    bw, bh = x1 - x0, y1 - y0
    gap = 6 * SS
    # find the largest size that fits
    for size in range(112, 20, -2):
        f = font(size * SS)
        tw = 0
        if text:
            l, t, r, b = f.getbbox(text)
            tw, th = r - l, b - t
        esz = int(min(bh, size * 1.18 * SS))
        total = tw + len(emojis) * esz + gap * (len([1 for _ in emojis]) + (1 if text else 0) - 1)
        hmax = max(esz if emojis else 0, (f.getbbox(text)[3] - f.getbbox(text)[1]) if text else 0)
        if total <= bw and hmax <= bh:
            break
    x = x0 + (bw - total) / 2
    cy = (y0 + y1) / 2
    d = ImageDraw.Draw(img)
    if text:
        l, t, r, b = f.getbbox(text)
        ty = cy - (t + b) / 2
        # dark drop under the red letters for punch
        d.text((x - l + 2 * SS, ty + 3 * SS), text, font=f, fill=rgba(INK, 70))
        d.text((x - l, ty), text, font=f, fill=rgba(TEXT_RED))
        x += tw + gap
    for name in emojis:
        e = emoji_image(name, int(esz))
        img.alpha_composite(e, (int(x), int(cy - esz / 2)))
        x += esz + gap


def make(shape, text, emojis):
    m, inner = body_mask(shape)
    outer = dilate(m, OUTLINE * SS)
    img = Image.new("RGBA", (W * SS, H * SS), (0, 0, 0, 0))
    ink = Image.new("RGBA", img.size, rgba(INK))
    img.paste(ink, (0, 0), outer)
    fill = Image.new("RGBA", img.size, rgba(FILL))
    img.paste(fill, (0, 0), m)
    # soft inner shade along the bottom for a little volume
    shade = Image.new("L", img.size, 0)
    sd = ImageDraw.Draw(shade)
    sd.rectangle([0, int(H * SS * 0.55), W * SS, H * SS], fill=40)
    shade = shade.filter(ImageFilter.GaussianBlur(18 * SS))
    shade = Image.composite(shade, Image.new("L", img.size, 0), erode(m, 2 * SS))
    img.paste(Image.new("RGBA", img.size, (0x9A, 0xA6, 0xD6, 255)), (0, 0), shade)
    draw_content(img, inner, text, emojis)
    return img.resize((W, H), Image.LANCZOS)


def main():
    out = ensure_dir(SPRITES / "bubbles")
    for old in list(out.glob("*.png")) + list(out.glob("*.json")):
        old.unlink()
    for i, (shape, text, emojis) in enumerate(BUBBLES):
        save_png(make(shape, text, emojis), out / f"bubble_{i:02d}.png")
        write_sidecar(out / f"bubble_{i:02d}.png", pixelsPerUnit=SPRITE_PPU)
        log(f"bubble_{i:02d}.png  {shape:5s} {text!r} {emojis}")


if __name__ == "__main__":
    main()
