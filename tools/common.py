"""Shared constants and drawing helpers of Moodcut's content tools.

Every script under tools/ imports this module. Run the scripts with Debian's
/usr/bin/python3 (python3-pil, python3-fonttools); `tools/make_content.sh`
does that for you.
"""
from __future__ import annotations

import json
import math
import os
import subprocess
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

TOOLS = Path(__file__).resolve().parent
ROOT = TOOLS.parent
CONTENT = ROOT / "content"
SPRITES = CONTENT / "sprites"
FONTS = CONTENT / "fonts"
SOUNDS = CONTENT / "sounds"
DATA = CONTENT / "data"

EMOJI_PACKAGE = "@iconify-json/fluent-emoji-flat"
EMOJI_JSON = TOOLS / "node_modules" / "@iconify-json" / "fluent-emoji-flat" / "icons.json"

# --------------------------------------------------------------------------
# Palette (sRGB 0..255). The run's two-colour theme is THEME_FG on THEME_BG;
# the swapped theme is THEME_BG on THEME_FG.
# --------------------------------------------------------------------------
PALETTE = {
    "night":   (0x14, 0x1A, 0x2E),  # theme colour 2: default background
    "mint":    (0x34, 0xE0, 0xA1),  # theme colour 1: default foreground (blade, tagged texts)
    "panel":   (0x22, 0x2B, 0x48),  # panels / tiles on the night background
    "panel2":  (0x2E, 0x39, 0x5E),  # raised elements, tile highlight
    "ink":     (0x0B, 0x0F, 0x1C),  # outlines, text on light surfaces
    "snow":    (0xF4, 0xF6, 0xFF),  # light text, bubble fill
    "dim":     (0x8A, 0x93, 0xB8),  # secondary text, off dots
    "gem":     (0x4C, 0xC9, 0xF0),  # gem accent
    "gold":    (0xFF, 0xC9, 0x3C),  # kills accent, stars
    "danger":  (0xFF, 0x4D, 0x6D),  # danger area, angry accents
    "violet":  (0x9B, 0x6B, 0xFF),  # video accent
}
THEME_FG = PALETTE["mint"]
THEME_BG = PALETTE["night"]

# World and canvas scale (DESIGN / brief): the camera shows 9 x 16 world units
# on a 1080 x 1920 reference canvas, so one world unit is 120 canvas pixels.
CANVAS_PX_PER_UNIT = 120
# Sprite textures are authored at about twice the canvas density.
FACE_PX = 256            # faces and the gem: 256 x 256, drawn 1.1 units across
FACE_WORLD = 1.1
WEAPON_PPU = 128         # weapon blades: 128 texture pixels per world unit


def rgba(name_or_rgb, a=255):
    c = PALETTE[name_or_rgb] if isinstance(name_or_rgb, str) else name_or_rgb
    return (c[0], c[1], c[2], a)


def to_float(c, a=1.0):
    c = PALETTE[c] if isinstance(c, str) else c
    return [round(c[0] / 255, 3), round(c[1] / 255, 3), round(c[2] / 255, 3), a]


def hexcol(c):
    c = PALETTE[c] if isinstance(c, str) else c
    return "#%02X%02X%02X" % tuple(c[:3])


# --------------------------------------------------------------------------
# Files
# --------------------------------------------------------------------------
def ensure_dir(p: Path) -> Path:
    p.mkdir(parents=True, exist_ok=True)
    return p


def save_png(img: Image.Image, path: Path):
    """Deterministic PNG: no metadata, fixed compression."""
    ensure_dir(path.parent)
    img.save(path, format="PNG", optimize=False, compress_level=9)


def write_json(obj, path: Path):
    ensure_dir(path.parent)
    path.write_text(json.dumps(obj, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_sidecar(png: Path, **fields):
    """The engine's sprite sidecar beside a PNG (same name, .json): any of
    pixelsPerUnit, pivot [x, y] (0..1 from the bottom left), border
    [left, bottom, right, top] in pixels, cell, count, cells."""
    path = png.with_suffix(".json")
    path.write_text(json.dumps(fields, ensure_ascii=False) + "\n", encoding="utf-8")


SPRITE_PPU = 200         # faces, gem, bubbles: texture pixels per world unit


# --------------------------------------------------------------------------
# Fonts
# --------------------------------------------------------------------------
FONT_BOLD = FONTS / "Comfortaa-Bold.ttf"
FONT_REGULAR = FONTS / "Comfortaa-Regular.ttf"
SYSTEM_FONT_DIR = Path("/usr/share/fonts/truetype/comfortaa")


def font(size: int, bold: bool = True) -> ImageFont.FreeTypeFont:
    p = FONT_BOLD if bold else FONT_REGULAR
    if not p.exists():  # fonts step not run yet: use the system copy
        p = SYSTEM_FONT_DIR / p.name
    return ImageFont.truetype(str(p), size)


# --------------------------------------------------------------------------
# Supersampled canvas: draw at SS x the size, then downsample (crisp AA).
# --------------------------------------------------------------------------
class SS:
    def __init__(self, w, h, ss=4, bg=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), bg)
        self.d = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * self.ss

    def pts(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def box(self, b):
        return [b[0] * self.ss, b[1] * self.ss, b[2] * self.ss, b[3] * self.ss]

    def layer(self):
        """A fresh transparent layer of the same size, with its draw."""
        im = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        return im, ImageDraw.Draw(im)

    def paste(self, layer):
        self.img = Image.alpha_composite(self.img, layer)
        self.d = ImageDraw.Draw(self.img)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def downsample(img: Image.Image, w: int, h: int) -> Image.Image:
    return img.resize((w, h), Image.LANCZOS)


def soft_shadow(alpha: Image.Image, blur: float, opacity: float, offset=(0, 0), color=(0, 0, 0)):
    """A blurred shadow layer from an alpha mask."""
    sh = Image.new("RGBA", alpha.size, color + (0,))
    a = alpha.point(lambda v: int(v * opacity))
    if offset != (0, 0):
        a = a.transform(a.size, Image.AFFINE, (1, 0, -offset[0], 0, 1, -offset[1]))
    a = a.filter(ImageFilter.GaussianBlur(blur))
    sh.putalpha(a)
    return sh


def tint(img: Image.Image, color) -> Image.Image:
    """Multiply an RGBA picture by a colour (as the engine's sprite tint does)."""
    color = PALETTE[color] if isinstance(color, str) else color
    r, g, b, a = img.convert("RGBA").split()
    r = r.point(lambda v: v * color[0] // 255)
    g = g.point(lambda v: v * color[1] // 255)
    b = b.point(lambda v: v * color[2] // 255)
    if len(color) > 3:
        a = a.point(lambda v: v * color[3] // 255)
    return Image.merge("RGBA", (r, g, b, a))


# --------------------------------------------------------------------------
# Emoji (Fluent Emoji Flat through rsvg-convert)
# --------------------------------------------------------------------------
_EMOJI = None


def emoji_set():
    global _EMOJI
    if _EMOJI is None:
        if not EMOJI_JSON.exists():
            raise SystemExit(f"{EMOJI_JSON} missing: run tools/setup_deps.sh (npm ci in tools/)")
        _EMOJI = json.loads(EMOJI_JSON.read_text(encoding="utf-8"))
    return _EMOJI


def emoji_svg(name: str, viewbox=None, px=256) -> str:
    s = emoji_set()
    icon = s["icons"].get(name)
    if icon is None:
        raise SystemExit(f"emoji '{name}' not in {EMOJI_PACKAGE}")
    w = icon.get("width", s.get("width", 16))
    h = icon.get("height", s.get("height", 16))
    vb = viewbox or (icon.get("left", 0), icon.get("top", 0), w, h)
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{px}" height="{px}" viewBox="{vb[0]} {vb[1]} {vb[2]} {vb[3]}">'
            f'{icon["body"]}</svg>')


def rasterize_svg(svg: str, px: int) -> Image.Image:
    out = subprocess.run(["rsvg-convert", "-w", str(px), "-h", str(px), "-f", "png"],
                         input=svg.encode("utf-8"), capture_output=True, check=True).stdout
    import io
    return Image.open(io.BytesIO(out)).convert("RGBA")


def emoji_image(name: str, px: int, viewbox=None) -> Image.Image:
    return rasterize_svg(emoji_svg(name, viewbox, px), px)


def emoji_viewbox_size(name: str):
    s = emoji_set()
    icon = s["icons"][name]
    return icon.get("width", s.get("width", 16)), icon.get("height", s.get("height", 16))


def alpha_bbox(img: Image.Image, threshold=8):
    a = img.split()[3].point(lambda v: 255 if v > threshold else 0)
    return a.getbbox()


def log(msg):
    print(f"[{Path(os.sys.argv[0]).stem}] {msg}", flush=True)
