#!/usr/bin/python3
"""Draw the interface art into content/sprites/ui/.

White (or greyscale) pieces are meant to be tinted by the engine (image colour
multiplies the sprite); the colour illustrations (hint cards, app icon, logo,
icons_color.png) are used as they are. Sizes and 9-slice borders are listed in
NINE_SLICE below and in content/README.md; ui/ui.json repeats them for the code.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from common import (PALETTE, SPRITES, emoji_image, ensure_dir, font, log, rgba, save_png, write_json,
                    write_sidecar)

UI = SPRITES / "ui"
GLYPHS = UI / "glyphs"
SS = 4
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# name -> (width, height, 9-slice border px [left, top, right, bottom])
NINE_SLICE = {}


class C:
    """Supersampled RGBA canvas addressed in final pixels."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.img = Image.new("RGBA", (w * SS, h * SS), CLEAR)
        self.d = ImageDraw.Draw(self.img)

    def s(self, v):
        return v * SS

    def rrect(self, x0, y0, x1, y1, r, fill=WHITE, outline=None, width=0):
        self.d.rounded_rectangle([x0 * SS, y0 * SS, x1 * SS - 1, y1 * SS - 1], radius=r * SS, fill=fill,
                                 outline=outline, width=int(width * SS))

    def circle(self, cx, cy, r, fill=WHITE, outline=None, width=0):
        self.d.ellipse([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], fill=fill,
                       outline=outline, width=int(width * SS))

    def ellipse(self, x0, y0, x1, y1, fill=WHITE):
        self.d.ellipse([x0 * SS, y0 * SS, x1 * SS, y1 * SS], fill=fill)

    def poly(self, pts, fill=WHITE, round_r=0):
        q = [(x * SS, y * SS) for x, y in pts]
        self.d.polygon(q, fill=fill)
        if round_r:
            self.d.line(q + [q[0]], fill=fill, width=int(round_r * 2 * SS), joint="curve")
            for x, y in q:
                r = round_r * SS
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def line(self, pts, width, fill=WHITE, caps=True):
        q = [(x * SS, y * SS) for x, y in pts]
        self.d.line(q, fill=fill, width=int(width * SS), joint="curve")
        if caps:
            r = width / 2 * SS
            for x, y in (q[0], q[-1]):
                self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def arc(self, cx, cy, r, a0, a1, width, fill=WHITE, caps=True):
        """Arc in degrees, 0 = +x, clockwise on screen (PIL convention)."""
        self.d.arc([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], a0, a1, fill=fill,
                   width=int(width * SS))
        if caps:
            rr = r - width / 2
            for a in (a0, a1):
                x = cx + rr * math.cos(math.radians(a))
                y = cy + rr * math.sin(math.radians(a))
                self.circle(x, y, width / 2, fill)

    def paste(self, im, x, y):
        """Paste a picture that is already at the supersampled scale."""
        self.img.alpha_composite(im, (int(x * SS), int(y * SS)))

    def emoji(self, name, x, y, size):
        self.paste(emoji_image(name, int(size * SS)), x, y)

    def glyph(self, fn, x, y, size, color=WHITE):
        self.paste(glyph_ss(fn, size, color), x, y)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS)


def save(img, name, border=None):
    """border: [left, top, right, bottom] px; written to ui.json as given and to the
    engine's sidecar in its order [left, bottom, right, top]."""
    save_png(img, UI / name)
    if border is not None:
        NINE_SLICE[name] = {"size": [img.width, img.height], "border": border}
        l, t, r, b = border
        write_sidecar(UI / name, border=[l, b, r, t])
    log(f"{name} {img.width}x{img.height}" + (f" 9-slice {border}" if border else ""))


def blur_alpha(img, radius):
    a = img.split()[3].filter(ImageFilter.GaussianBlur(radius))
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.putalpha(a)
    return out


# ==========================================================================
# 9-slice pieces (white)
# ==========================================================================
def nine_slice_pieces():
    c = C(192, 192)
    c.rrect(0, 0, 192, 192, 56)
    save(c.result(), "button.png", [64, 64, 64, 64])

    c = C(192, 192)
    c.rrect(0, 0, 192, 192, 56, fill=None, outline=WHITE, width=10)
    save(c.result(), "button_outline.png", [64, 64, 64, 64])

    # soft shadow to lay under a button or panel (black, use as is)
    c = Image.new("RGBA", (224, 224), CLEAR)
    d = ImageDraw.Draw(c)
    d.rounded_rectangle([16, 24, 208, 216], radius=56, fill=(0, 0, 0, 150))
    c = blur_alpha(c, 9)
    save(c, "shadow.png", [80, 80, 80, 80])

    c = C(256, 256)
    c.rrect(0, 0, 256, 256, 72)
    save(c.result(), "panel.png", [80, 80, 80, 80])

    c = C(256, 256)
    c.rrect(0, 0, 256, 256, 72, fill=None, outline=WHITE, width=8)
    save(c.result(), "panel_outline.png", [80, 80, 80, 80])

    # consent window: panel with a lighter header band (greyscale, tint the whole)
    c = C(256, 320)
    c.rrect(0, 0, 256, 320, 64)
    c.d.rounded_rectangle([0, 0, 256 * SS - 1, 110 * SS], radius=64 * SS, fill=(225, 229, 240, 255))
    c.d.rectangle([0, 70 * SS, 256 * SS - 1, 110 * SS], fill=(225, 229, 240, 255))
    save(c.result(), "consent_panel.png", [72, 120, 72, 72])

    # shop tile: rounded square, slightly brighter at the top (greyscale)
    c = C(256, 256)
    c.rrect(0, 0, 256, 256, 44)
    grad = Image.new("L", (1, 256 * SS))
    for y in range(256 * SS):
        grad.putpixel((0, y), int(255 - 30 * (y / (256 * SS)) ** 1.5))
    grad = grad.resize((256 * SS, 256 * SS))
    r, g, b, a = c.img.split()
    c.img = Image.merge("RGBA", (grad, grad, grad, a))
    save(c.result(), "tile.png", [56, 56, 56, 56])

    c = C(256, 256)
    c.rrect(0, 0, 256, 256, 48, fill=None, outline=WHITE, width=10)
    save(c.result(), "selection_border.png", [60, 60, 60, 60])

    # progress bar (back and fill), pill ends: 3-slice horizontally
    c = C(128, 48)
    c.rrect(0, 0, 128, 48, 24)
    save(c.result(), "progress_back.png", [24, 24, 24, 24])
    c = C(128, 48)
    c.rrect(0, 0, 128, 48, 24)
    c.d.rounded_rectangle([10 * SS, 8 * SS, 118 * SS, 18 * SS], radius=5 * SS, fill=(255, 255, 255, 255))
    # fill with a slight lower shade for volume
    r, g, b, a = c.img.split()
    shade = Image.new("L", c.img.size, 255)
    sd = ImageDraw.Draw(shade)
    sd.rectangle([0, 30 * SS, 128 * SS, 48 * SS], fill=222)
    shade = shade.filter(ImageFilter.GaussianBlur(4 * SS))
    c.img = Image.merge("RGBA", (shade, shade, shade, a))
    save(c.result(), "progress_fill.png", [24, 24, 24, 24])

    # toggle
    c = C(176, 96)
    c.rrect(0, 0, 176, 96, 48)
    save(c.result(), "toggle_track.png", [48, 48, 48, 48])
    knob = Image.new("RGBA", (96, 96), CLEAR)
    sh = Image.new("RGBA", (96 * SS, 96 * SS), CLEAR)
    ImageDraw.Draw(sh).ellipse([10 * SS, 14 * SS, 86 * SS, 90 * SS], fill=(0, 0, 0, 110))
    sh = blur_alpha(sh, 4 * SS)
    kc = C(96, 96)
    kc.img = sh
    kc.d = ImageDraw.Draw(kc.img)
    kc.circle(48, 46, 38)
    save(kc.result(), "toggle_knob.png")

    # page dots
    c = C(48, 48)
    c.circle(24, 24, 18)
    save(c.result(), "dot_on.png")
    c = C(48, 48)
    c.circle(24, 24, 16, fill=None, outline=WHITE, width=5)
    save(c.result(), "dot_off.png")


# ==========================================================================
# Glyphs (white, 128 px)
# ==========================================================================
def g_play(c):
    c.poly([(44, 30), (100, 64), (44, 98)], round_r=9)


def g_replay(c):
    c.arc(64, 66, 40, 200, 500 - 40, 16)
    # arrow head at the start of the arc (upper left)
    a = math.radians(200)
    x, y = 64 + 32 * math.cos(a), 66 + 32 * math.sin(a)
    c.poly([(x - 20, y - 2), (x + 14, y - 12), (x + 4, y + 20)], round_r=4)


def g_shop(c):
    c.arc(64, 46, 22, 180, 360, 11)
    c.rrect(22, 44, 106, 110, 16)
    c.circle(46, 62, 6, fill=CLEAR)
    c.circle(82, 62, 6, fill=CLEAR)


def g_settings(c):
    for i in range(8):
        a = math.radians(i * 45)
        pts = []
        for dx, dy in ((-9, 30), (9, 30), (7, 50), (-7, 50)):
            pts.append((64 + dx * math.cos(a) - dy * math.sin(a), 64 + dx * math.sin(a) + dy * math.cos(a)))
        c.poly(pts, round_r=3)
    c.circle(64, 64, 36)
    c.circle(64, 64, 15, fill=CLEAR)


def g_close(c):
    c.line([(36, 36), (92, 92)], 16)
    c.line([(92, 36), (36, 92)], 16)


def speaker(c):
    c.rrect(18, 48, 44, 80, 6)
    c.poly([(34, 50), (66, 24), (66, 104), (34, 78)], round_r=5)


def g_sound_on(c):
    speaker(c)
    c.arc(70, 64, 22, -50, 50, 9)
    c.arc(70, 64, 40, -50, 50, 9)


def g_sound_off(c):
    speaker(c)
    c.line([(82, 48), (110, 80)], 10)
    c.line([(110, 48), (82, 80)], 10)


def phone(c):
    c.rrect(42, 18, 86, 110, 14)
    c.rrect(50, 28, 78, 92, 6, fill=CLEAR)


def g_vibration_on(c):
    phone(c)
    for sgn in (-1, 1):
        x = 64 + sgn * 34
        c.line([(x, 40), (x + sgn * 8, 52), (x, 64), (x + sgn * 8, 76), (x, 88)], 7)


def g_vibration_off(c):
    phone(c)
    c.line([(24, 24), (104, 104)], 18, fill=CLEAR)
    c.line([(28, 28), (100, 100)], 10)


def star_pts(cx, cy, r0, r1, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = r0 if i % 2 == 0 else r1
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def g_star(c):
    c.poly(star_pts(64, 68, 50, 22), round_r=6)


def g_mail(c):
    c.rrect(16, 30, 112, 98, 14)
    c.line([(24, 40), (64, 70), (104, 40)], 9, fill=CLEAR)


def g_trophy(c):
    c.d.pieslice([30 * SS, -6 * SS, 98 * SS, 82 * SS], 0, 180, fill=WHITE)
    c.rrect(30, 18, 98, 40, 4)
    c.arc(30, 40, 16, 90, 270, 8, caps=False)
    c.arc(98, 40, 16, -90, 90, 8, caps=False)
    c.rrect(56, 76, 72, 96, 3)
    c.rrect(38, 94, 90, 110, 6)


def g_medal(c):
    c.poly([(40, 12), (60, 12), (72, 50), (52, 50)], round_r=3)
    c.poly([(88, 12), (68, 12), (56, 50), (76, 50)], round_r=3)
    c.circle(64, 78, 34)
    c.poly(star_pts(64, 79, 20, 9), fill=CLEAR)


def shield_pts():
    return [(64, 14), (104, 28), (102, 66), (64, 114), (26, 66), (24, 28)]


def g_privacy(c):
    c.poly(shield_pts(), round_r=8)
    c.line([(46, 64), (60, 78), (84, 50)], 11, fill=CLEAR)


def g_lock(c):
    c.arc(64, 52, 26, 180, 360, 12, caps=False)
    c.rrect(38, 50, 50, 60, 0)
    c.rrect(78, 50, 90, 60, 0)
    c.rrect(26, 56, 102, 114, 16)
    c.circle(64, 80, 9, fill=CLEAR)
    c.rrect(60, 82, 68, 100, 3, fill=CLEAR)


def g_check(c):
    c.line([(28, 66), (52, 90), (100, 40)], 18)


def g_arrow_left(c):
    c.line([(78, 24), (38, 64), (78, 104)], 18)


def g_arrow_right(c):
    c.line([(50, 24), (90, 64), (50, 104)], 18)


def g_gift(c):
    c.rrect(20, 50, 108, 72, 6)
    c.rrect(28, 72, 100, 112, 8)
    c.rrect(58, 50, 70, 112, 0, fill=CLEAR)
    c.ellipse(34, 26, 64, 50)
    c.ellipse(64, 26, 94, 50)
    c.ellipse(42, 32, 60, 46, fill=CLEAR)
    c.ellipse(68, 32, 86, 46, fill=CLEAR)


def g_home(c):
    c.poly([(64, 18), (112, 60), (16, 60)], round_r=6)
    c.rrect(30, 56, 98, 110, 10)
    c.rrect(54, 76, 74, 110, 6, fill=CLEAR)


def g_skull(c):
    c.circle(64, 54, 42)
    c.rrect(38, 70, 90, 104, 12)
    c.ellipse(36, 42, 60, 66, fill=CLEAR)
    c.ellipse(68, 42, 92, 66, fill=CLEAR)
    c.poly([(64, 68), (70, 80), (58, 80)], fill=CLEAR)
    for x in (50, 64, 78):
        c.rrect(x - 3, 88, x + 3, 104, 2, fill=CLEAR)


def g_gem(c):
    top = [(30, 26), (98, 26), (118, 50), (10, 50)]
    c.poly(top + [(10, 50)], round_r=3)
    c.poly([(10, 50), (118, 50), (64, 112)], round_r=3)
    grey = (205, 210, 222, 255)
    c.poly([(40, 50), (88, 50), (64, 108)], fill=grey)
    c.poly([(46, 26), (82, 26), (88, 50), (40, 50)], fill=(235, 238, 245, 255))


def g_video(c):
    c.rrect(10, 24, 118, 104, 18)
    c.poly([(52, 44), (86, 64), (52, 84)], fill=CLEAR, round_r=4)


def g_video_badge(c):
    """The coloured video icon: a light plate with a violet triangle, so that it still reads on
    the violet video buttons."""
    c.rrect(10, 24, 118, 104, 18, fill=rgba("snow"))
    c.poly([(52, 44), (86, 64), (52, 84)], fill=rgba("violet"), round_r=4)


def g_kill_blade(c):
    # a slash mark: blade swoosh
    c.poly([(20, 108), (96, 20), (108, 32), (30, 112)], round_r=4)


GLYPH_LIST = {
    "play": g_play, "replay": g_replay, "shop": g_shop, "settings": g_settings, "close": g_close,
    "sound_on": g_sound_on, "sound_off": g_sound_off, "vibration_on": g_vibration_on,
    "vibration_off": g_vibration_off, "star": g_star, "mail": g_mail, "trophy": g_trophy,
    "medal": g_medal, "privacy": g_privacy, "lock": g_lock, "check": g_check,
    "arrow_left": g_arrow_left, "arrow_right": g_arrow_right, "gift": g_gift, "home": g_home,
    "skull": g_skull, "gem": g_gem, "video": g_video,
}


def glyph(fn, px=128):
    c = C(128, 128)
    fn(c)
    img = c.result()
    return img if px == 128 else img.resize((px, px), Image.LANCZOS)


def glyph_ss(fn, px, color=WHITE):
    """A glyph at px final pixels, returned at the supersampled scale, coloured."""
    c = C(128, 128)
    fn(c)
    img = c.img.resize((px * SS, px * SS), Image.LANCZOS)
    if color != WHITE:
        r, g, b, a = img.split()
        img = Image.merge("RGBA", (r.point(lambda v: v * color[0] // 255), g.point(lambda v: v * color[1] // 255),
                                   b.point(lambda v: v * color[2] // 255), a))
    return img


def glyphs():
    ensure_dir(GLYPHS)
    for old in GLYPHS.glob("*.png"):
        old.unlink()
    for name, fn in GLYPH_LIST.items():
        save_png(glyph(fn), GLYPHS / f"{name}.png")
    log(f"glyphs/ {len(GLYPH_LIST)} white 128 px icons")


def icon_sheet():
    cells = [g_skull, g_gem, g_video]
    sheet = Image.new("RGBA", (128 * len(cells), 128), CLEAR)
    for i, fn in enumerate(cells):
        sheet.alpha_composite(glyph(fn), (i * 128, 0))
    save(sheet, "icons.png")
    write_sidecar(UI / "icons.png", cell=128, count=3, cells=["kills", "gem", "video"])
    write_sidecar(UI / "icons_color.png", cell=128, count=3, cells=["kills", "gem", "video"])
    # The skull and the gem are tinted; the video badge carries its own two colours.
    coloured = [(g_skull, PALETTE["gold"]), (g_gem, PALETTE["gem"]), (g_video_badge, (255, 255, 255))]
    col = Image.new("RGBA", sheet.size, CLEAR)
    for i, (fn, cc) in enumerate(coloured):
        g = glyph(fn)
        r, gg, b, a = g.split()
        tinted = Image.merge("RGBA", (r.point(lambda v: v * cc[0] // 255), gg.point(lambda v: v * cc[1] // 255),
                                      b.point(lambda v: v * cc[2] // 255), a))
        col.alpha_composite(tinted, (i * 128, 0))
    save(col, "icons_color.png")


# ==========================================================================
# Tile decorations, highlight, badges
# ==========================================================================
def tile_extras():
    # padlock badge for locked tiles: white disc with a dark lock (use as is)
    c = C(96, 96)
    c.circle(48, 48, 44)
    c.glyph(g_lock, 18, 16, 60, rgba("ink"))
    save(c.result(), "tile_lock.png")
    # equipped badge: white disc with a check cut out (tint it)
    c = C(72, 72)
    c.circle(36, 36, 34)
    c.line([(20, 37), (31, 48), (52, 25)], 9, fill=CLEAR)
    save(c.result(), "equipped_badge.png")
    # equipped highlight: soft radial glow (white, alpha falloff)
    n = 256
    g = Image.new("L", (n, n), 0)
    px = g.load()
    for y in range(n):
        for x in range(n):
            r = math.hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2)
            v = max(0.0, 1 - r)
            px[x, y] = int(255 * (v ** 1.6) * 0.9)
    img = Image.new("RGBA", (n, n), (255, 255, 255, 0))
    img.putalpha(g)
    save(img, "equipped_highlight.png")
    # spinning decoration of the unlock window: sunburst rays fading outwards
    n = 512
    c = C(n, n)
    for i in range(16):
        a0 = i * 360 / 16
        pts = [(n / 2, n / 2)]
        for a in (a0 - 5.5, a0 + 5.5):
            pts.append((n / 2 + 260 * math.cos(math.radians(a)), n / 2 + 260 * math.sin(math.radians(a))))
        c.poly(pts)
    img = c.result()
    fade = Image.new("L", (n, n), 0)
    fp = fade.load()
    for y in range(n):
        for x in range(n):
            r = math.hypot(x - n / 2, y - n / 2) / (n / 2)
            fp[x, y] = int(255 * max(0.0, min(1.0, (1 - r) / 0.7)) ** 1.2) if r > 0.12 else int(255 * (r / 0.12))
    img.putalpha(ImageChops.multiply(img.split()[3], fade))
    save(img, "sunburst.png")


# ==========================================================================
# Danger glow, particles
# ==========================================================================
def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def danger_and_particles():
    w, h = 512, 128
    a = Image.new("L", (w, h))
    px = a.load()
    for y in range(h):
        vy = smooth(y / (h - 1)) ** 1.6                       # 0 at the top, 1 at the bottom
        for x in range(w):
            e = min(x, w - 1 - x) / (w * 0.12)
            px[x, y] = int(255 * vy * smooth(e))
    img = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    img.putalpha(a)
    save(img, "danger_glow.png")

    n = 64
    dot = Image.new("L", (n, n))
    dp = dot.load()
    for y in range(n):
        for x in range(n):
            r = math.hypot(x - n / 2 + 0.5, y - n / 2 + 0.5) / (n / 2)
            dp[x, y] = int(255 * math.exp(-4.5 * r * r) * smooth((1 - r) / 0.15))
    img = Image.new("RGBA", (n, n), (255, 255, 255, 0))
    img.putalpha(dot)
    save(img, "particle_dot.png")

    c = C(64, 64)
    c.poly(star_pts(32, 32, 30, 5, n=4, rot=-90))
    core = c.result()
    glow = blur_alpha(core, 3)
    glow = Image.merge("RGBA", (Image.new("L", core.size, 255),) * 3 + (glow.split()[3].point(lambda v: v // 2),))
    spark = Image.alpha_composite(glow, core)
    save(spark, "particle_spark.png")

    c = C(64, 64)
    c.poly([(10, 50), (34, 6), (56, 40)], fill=(255, 255, 255, 255))
    c.poly([(10, 50), (34, 6), (36, 40)], fill=(214, 218, 230, 255))
    save(c.result(), "particle_shard.png")

    c = C(64, 64)
    c.circle(32, 32, 28, fill=None, outline=WHITE, width=5)
    save(c.result(), "particle_ring.png")


# ==========================================================================
# Colour illustrations
# ==========================================================================
def slash(c, pts, width, color=WHITE):
    """A tapered swoosh along pts (final px)."""
    n = len(pts)
    for i in range(n - 1):
        t = i / (n - 1)
        wdt = width * math.sin(math.pi * min(1.0, t * 1.15)) + 1.5
        c.line([pts[i], pts[i + 1]], wdt, fill=color)


def arc_pts(cx, cy, r, a0, a1, n=40):
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def hint_cards():
    mint = rgba("mint")
    # tap: a pointing hand tapping, ripples around the fingertip, and the swing arc
    c = C(512, 512)
    c.arc(256, 330, 210, 200, 332, 16, fill=mint)
    th = math.radians(334)
    ex, ey = 256 + 202 * math.cos(th), 330 + 202 * math.sin(th)     # arc end (on the stroke's centre)
    dx, dy = -math.sin(th), math.cos(th)                              # clockwise tangent
    c.poly([(ex + dx * 34, ey + dy * 34), (ex - dy * 24 - dx * 6, ey + dx * 24 - dy * 6),
            (ex + dy * 24 - dx * 6, ey - dx * 24 - dy * 6)], fill=mint, round_r=4)
    hand_px = 290
    hand = emoji_image("backhand-index-pointing-up", hand_px * SS)
    a = hand.split()[3]
    top = a.getbbox()[1]
    row = [x for x in range(hand.width) if a.getpixel((x, top + 6 * SS)) > 128]
    tip = ((row[0] + row[-1]) / 2 / SS, top / SS)            # fingertip, final px in the emoji
    tx, ty = 256, 250                                        # where the fingertip touches
    for r, al in ((46, 230), (84, 150), (122, 80)):
        c.circle(tx, ty, r, fill=None, outline=(255, 255, 255, al), width=8)
    c.paste(hand, tx - tip[0], ty - tip[1] + 6)
    save(c.result(), "hint_tap.png")

    # enemies: an angry face with its bubble, cut by a slash
    c = C(512, 512)
    c.emoji("angry-face", 80, 150, 300)
    bub = Image.open(SPRITES / "bubbles" / "bubble_00.png").resize((280 * SS, 200 * SS), Image.LANCZOS)
    c.img.alpha_composite(bub, (220 * SS, 20 * SS))
    slash(c, [(60 + i * 10, 470 - i * 10.2) for i in range(41)], 22, mint)
    c.poly(star_pts(440, 430, 34, 10, n=4), fill=rgba("gold"))
    save(c.result(), "hint_enemies.png")

    # friends: a friendly face, and a blade held back by a "no" sign
    c = C(512, 512)
    c.emoji("smiling-face-with-heart-eyes", 150, 40, 310)
    blade = Image.open(SPRITES / "weapons" / "sword_icon.png").convert("RGBA")
    blade = blade.resize((300 * SS, 300 * SS), Image.LANCZOS)
    c.img.alpha_composite(blade, (0, 236 * SS))
    red = rgba("danger")
    c.circle(150, 362, 96, fill=None, outline=red, width=22)
    c.line([(82, 296), (218, 428)], 22, fill=red)
    save(c.result(), "hint_friends.png")

    # gems: a gem, a slash through it and sparkles
    c = C(512, 512)
    c.emoji("gem-stone", 106, 110, 300)
    slash(c, [(70 + i * 9.5, 420 - i * 8.5) for i in range(41)], 20, mint)
    for (x, y, r) in ((410, 120, 40), (120, 110, 28), (420, 380, 26)):
        c.poly(star_pts(x, y, r, r * 0.3, n=4), fill=rgba("gold"))
    save(c.result(), "hint_gems.png")

    # done: party
    c = C(512, 512)
    for i, (x, y, col) in enumerate(((90, 110, "gold"), (420, 90, "gem"), (440, 300, "danger"),
                                     (70, 330, "violet"), (250, 40, "mint"), (380, 440, "gold"),
                                     (120, 450, "gem"))):
        a = i * 47
        pts = [(x + 26 * math.cos(math.radians(a + k * 90)) * (1 if k % 2 else 0.45),
                y + 26 * math.sin(math.radians(a + k * 90)) * (1 if k % 2 else 0.45)) for k in range(4)]
        c.poly(pts, fill=rgba(col), round_r=3)
    c.emoji("partying-face", 96, 96, 320)
    save(c.result(), "hint_done.png")


def consent_icon():
    c = C(256, 256)
    c.circle(128, 128, 120, fill=rgba("mint"))
    c.glyph(g_privacy, 48, 46, 160, rgba("night"))
    save(c.result(), "consent_icon.png")


def app_icon():
    n = 512
    bg = Image.new("RGBA", (n * SS, n * SS))
    top, bot = PALETTE["panel2"], PALETTE["night"]
    grad = Image.new("RGBA", (1, n * SS))
    for y in range(n * SS):
        t = y / (n * SS)
        grad.putpixel((0, y), tuple(int(top[i] + (bot[i] - top[i]) * t) for i in range(3)) + (255,))
    bg = grad.resize((n * SS, n * SS))
    c = C(n, n)
    c.img = bg
    c.d = ImageDraw.Draw(c.img)
    # halved angry face: the two halves slide apart along the cut
    face = emoji_image("angry-face", 340 * SS)
    mask = Image.new("L", face.size, 0)
    md = ImageDraw.Draw(mask)
    md.polygon([(0, 0), (face.width, 0), (0, face.height)], fill=255)
    upper = Image.new("RGBA", face.size, CLEAR)
    upper.paste(face, (0, 0), mask)
    lower = Image.new("RGBA", face.size, CLEAR)
    lower.paste(face, (0, 0), ImageChops.invert(mask))
    glow = blur_alpha(face, 24 * SS)
    glow = Image.merge("RGBA", (Image.new("L", face.size, PALETTE["mint"][0]), Image.new("L", face.size, PALETTE["mint"][1]),
                                Image.new("L", face.size, PALETTE["mint"][2]), glow.split()[3].point(lambda v: v // 2)))
    c.img.alpha_composite(glow, (86 * SS, 86 * SS))
    c.img.alpha_composite(upper, (70 * SS, 70 * SS))
    c.img.alpha_composite(lower, (102 * SS, 102 * SS))
    # the cut
    slash(c, [(60 + i * 9.8, 452 - i * 9.8) for i in range(41)], 26, (255, 255, 255, 255))
    slash(c, [(64 + i * 9.6, 448 - i * 9.6) for i in range(41)], 12, rgba("mint"))
    save(c.result(), "app_icon.png")


def logo():
    w, h = 1024, 300
    c = C(w, h)
    f = font(190 * SS)
    parts = ["m", None, None, "dcut"]
    # measure
    o_size = 150
    widths = []
    for p in parts:
        if p is None:
            widths.append(o_size * SS)
        else:
            l, t, r, b = f.getbbox(p)
            widths.append(r - l)
    gap = 8 * SS
    total = sum(widths) + gap * (len(parts) - 1)
    x = (w * SS - total) // 2
    base = 205 * SS
    faces = ["angry-face", "beaming-face-with-smiling-eyes"]
    fi = 0
    shadow = Image.new("RGBA", c.img.size, CLEAR)
    sd = ImageDraw.Draw(shadow)
    xs = []
    for p, wd in zip(parts, widths):
        xs.append(x)
        if p is not None:
            l, t, r, b = f.getbbox(p)
            sd.text((x - l, base - f.getmetrics()[0] + 10 * SS), p, font=f, fill=(0, 0, 0, 120))
        x += wd + gap
    shadow = shadow.filter(ImageFilter.GaussianBlur(6 * SS))
    c.img.alpha_composite(shadow)
    for p, wd, x in zip(parts, widths, xs):
        if p is None:
            e = emoji_image(faces[fi], o_size * SS)
            fi += 1
            c.img.alpha_composite(e, (int(x), int(base - o_size * SS * 0.86)))
        else:
            l, t, r, b = f.getbbox(p)
            c.d.text((x - l, base - f.getmetrics()[0]), p, font=f, fill=WHITE)
    # a mint swoosh under the word, like a blade's trail
    slash(c, [(150 + i * 18, 262 + 14 * math.sin(math.pi * i / 40)) for i in range(41)], 12, rgba("mint"))
    save(c.result(), "logo.png")


def main():
    ensure_dir(UI)
    for old in list(UI.glob("*.png")) + list(UI.glob("*.json")):
        old.unlink()
    nine_slice_pieces()
    glyphs()
    icon_sheet()
    tile_extras()
    danger_and_particles()
    hint_cards()
    consent_icon()
    app_icon()
    logo()
    write_json({"nineSlice": NINE_SLICE,
                "note": "border = [left, top, right, bottom] in picture pixels (the sidecars beside the "
                        "pictures give it in the engine's order [left, bottom, right, top]); white pieces "
                        "are tinted by the engine"},
               UI / "ui.json")


if __name__ == "__main__":
    main()
