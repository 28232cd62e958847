#!/usr/bin/python3
"""Contact sheet of all authored content, on the game's background.

    /usr/bin/python3 tools/contact_sheet.py [--out build/contact_sheet.png]

Draws the faces, bubbles, weapons (in both themes), shop tiles, interface art
and a mock game frame at the real world scale into one PNG. The sheet is a
review aid and is not committed (default path: build/contact_sheet.png).
"""
import argparse
import json
import math

from PIL import Image, ImageDraw

from common import (CANVAS_PX_PER_UNIT, CONTENT, PALETTE, ROOT, SPRITES, THEME_BG, THEME_FG, ensure_dir,
                    font, rgba, tint)

BG = THEME_BG
UI = SPRITES / "ui"
LABEL = PALETTE["dim"]


def load(rel):
    return Image.open(CONTENT / rel if not str(rel).startswith("/") else rel).convert("RGBA")


def nine(img, border, w, h):
    """Scale a 9-slice picture to w x h."""
    l, t, r, b = border
    W, H = img.size
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    xs = [(0, l, 0, l), (l, W - r, l, w - r), (W - r, W, w - r, w)]
    ys = [(0, t, 0, t), (t, H - b, t, h - b), (H - b, H, h - b, h)]
    for sx0, sx1, dx0, dx1 in xs:
        for sy0, sy1, dy0, dy1 in ys:
            if dx1 > dx0 and dy1 > dy0 and sx1 > sx0 and sy1 > sy0:
                part = img.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0), Image.LANCZOS)
                out.alpha_composite(part, (dx0, dy0))
    return out


class Sheet:
    def __init__(self, w, h):
        self.img = Image.new("RGBA", (w, h), BG + (255,))
        self.d = ImageDraw.Draw(self.img)

    def put(self, im, x, y, center=False):
        if center:
            x, y = x - im.width // 2, y - im.height // 2
        self.img.alpha_composite(im, (int(x), int(y)))

    def text(self, x, y, s, size=34, color=LABEL, anchor="la"):
        self.d.text((x, y), s, font=font(size), fill=color + (255,) if len(color) == 3 else color, anchor=anchor)

    def title(self, y, s):
        self.text(40, y, s, 44, PALETTE["snow"])
        self.d.line([(40, y + 58), (self.img.width - 40, y + 58)], fill=PALETTE["panel2"] + (255,), width=3)


def ui_meta():
    return json.loads((UI / "ui.json").read_text())["nineSlice"]


def game_frame(weapons, w=1080, h=1920, swapped=False, weapon_name="sword", angle=35):
    """A mock frame of a run at the real world scale (120 canvas px per unit)."""
    fg, bg = (THEME_BG, THEME_FG) if swapped else (THEME_FG, THEME_BG)
    img = Image.new("RGBA", (w, h), bg + (255,))
    u = CANVAS_PX_PER_UNIT

    def W2P(x, y):
        return (w / 2 + x * u, h / 2 - y * u)

    glow = tint(load("sprites/ui/danger_glow.png"), PALETTE["danger"])
    glow = glow.resize((w, 3 * u))
    img.alpha_composite(glow, (0, h - 3 * u))
    # targets: face sprites drawn 1.28 units (the circle is 1.1 units)
    face_px = int(1.28 * u)
    targets = [("faces/angry_00.png", -2.6, 1.8, 20, 3), ("faces/friendly_02.png", 2.4, 0.4, -15, None),
               ("gem.png", -0.6, 3.2, 0, None), ("faces/angry_04.png", 1.2, -2.2, 10, 8),
               ("faces/friendly_08.png", -2.2, -3.9, 0, None)]
    for rel, x, y, rot, bubble in targets:
        f = load("sprites/" + rel).resize((face_px, face_px), Image.LANCZOS)
        px, py = W2P(x, y)
        if bubble is not None:
            b = load(f"sprites/bubbles/bubble_{bubble:02d}.png").resize((int(1.4 * u), int(1.0 * u)), Image.LANCZOS)
            img.alpha_composite(b, (int(px + 0.1 * u), int(py - 1.35 * u)))
        f = f.rotate(rot, resample=Image.BICUBIC)
        img.alpha_composite(f, (int(px - face_px / 2), int(py - face_px / 2)))
    # weapon at the pivot (0, -5.5)
    wpn = next(x for x in weapons if x["name"] == weapon_name)
    blade = tint(load(wpn["blade"]), fg)
    bw, bh = wpn["bladeSize"]
    blade = blade.resize((int(bw * u), int(bh * u)), Image.LANCZOS)
    # place so that the pivot offset lands on the pivot, then rotate about it
    big = Image.new("RGBA", (int(12 * u), int(12 * u)), (0, 0, 0, 0))
    cx, cy = big.width / 2, big.height / 2
    ox, oy = wpn["pivotOffset"]
    big.alpha_composite(blade, (int(cx - ox * u - blade.width / 2), int(cy + oy * u - blade.height / 2)))
    big = big.rotate(angle, resample=Image.BICUBIC, center=(cx, cy))
    px, py = W2P(0, -5.5)
    img.alpha_composite(big, (int(px - cx), int(py - cy)))
    # swing arc hint (trail)
    d = ImageDraw.Draw(img)
    r = (bh / 2 - oy) * u
    d.arc([px - r, py - r, px + r, py + r], 200, 250, fill=fg + (110,), width=18)
    # HUD: counters with inline icons
    icons = load("sprites/ui/icons.png")
    cell = 128
    f = font(72)
    for i, (val, icon) in enumerate(((12, 0), (3, 1))):
        x = 60 + i * 300
        d.text((x, 70), str(val), font=f, fill=fg + (255,))
        ic = tint(icons.crop((icon * cell, 0, icon * cell + cell, cell)), fg).resize((72, 72), Image.LANCZOS)
        tw = d.textlength(str(val), font=f)
        img.alpha_composite(ic, (int(x + tw + 16), 84))
    return img


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=str(ROOT / "build" / "contact_sheet.png"))
    args = ap.parse_args()
    weapons = json.loads((CONTENT / "data" / "weapons.json").read_text())
    meta = ui_meta()
    S = Sheet(3200, 6200)
    y = 30
    S.text(40, y, "Moodcut — content contact sheet", 64, PALETTE["snow"])
    S.text(1500, y + 20, "theme: mint %s on night %s (swap: night on mint)" % (
        "#%02X%02X%02X" % THEME_FG, "#%02X%02X%02X" % THEME_BG), 34)
    y += 110

    # ---- faces ----------------------------------------------------------
    S.title(y, "Faces (256 px, shown at 180 px) and the gem")
    y += 80
    for row, kind in enumerate(("angry", "friendly")):
        files = sorted((SPRITES / "faces").glob(f"{kind}_*.png"))
        for i, f in enumerate(files):
            im = Image.open(f).convert("RGBA").resize((180, 180), Image.LANCZOS)
            S.put(im, 40 + i * 200, y)
            S.text(130 + i * 200, y + 185, f.stem, 22, anchor="ma")
        if row == 0:
            gem = load("sprites/gem.png").resize((180, 180), Image.LANCZOS)
            S.put(gem, 40 + 13 * 200 + 60, y + 100)
            S.text(130 + 13 * 200 + 60, y + 285, "gem", 22, anchor="ma")
        y += 225
    # faces on the swapped background
    strip = Image.new("RGBA", (3120, 150), THEME_FG + (255,))
    files = sorted((SPRITES / "faces").glob("*.png")) + [SPRITES / "gem.png"]
    for i, f in enumerate(files):
        im = Image.open(f).convert("RGBA").resize((120, 120), Image.LANCZOS)
        strip.alpha_composite(im, (12 + i * 124, 15))
    S.put(strip, 40, y)
    y += 180

    # ---- bubbles --------------------------------------------------------
    S.title(y, "Phrase bubbles (280 x 200 px)")
    y += 80
    files = sorted((SPRITES / "bubbles").glob("*.png"))
    for i, f in enumerate(files):
        im = Image.open(f).convert("RGBA")
        x = 40 + (i % 8) * 390
        yy = y + (i // 8) * 230
        if i % 2:
            back = Image.new("RGBA", (300, 216), THEME_FG + (255,))
            S.put(back, x - 10, yy - 8)
        S.put(im, x, yy)
    y += 2 * 230 + 30

    # ---- weapons --------------------------------------------------------
    S.title(y, "Weapons: blade tinted by the theme (0.55 x), default and swapped; trigger in red, pivot in yellow")
    y += 80
    scale = 0.55
    colw = 124
    for theme in (0, 1):
        fg, bg = (THEME_FG, THEME_BG) if theme == 0 else (THEME_BG, THEME_FG)
        band = Image.new("RGBA", (3120, 420), bg + (255,))
        S.put(band, 40, y)
        for i, w in enumerate(weapons):
            b = tint(load(w["blade"]), fg)
            b = b.resize((max(1, int(b.width * scale)), max(1, int(b.height * scale))), Image.LANCZOS)
            cx = 40 + 62 + i * colw
            cy = y + 200
            S.put(b, cx, cy, center=True)
            if theme == 0:
                ppu = 128 * scale
                pts = [(cx + px * ppu, cy - py * ppu) for px, py in w["trigger"]]
                S.d.line(pts + [pts[0]], fill=(255, 80, 80, 255), width=2)
                gx, gy = cx + w["pivotOffset"][0] * ppu, cy - w["pivotOffset"][1] * ppu
                S.d.ellipse([gx - 4, gy - 4, gx + 4, gy + 4], outline=(255, 220, 0, 255), width=2)
        y += 430
    for i, w in enumerate(weapons):
        S.text(40 + 62 + i * colw, y, w["name"][:11], 17, anchor="ma")
        S.text(40 + 62 + i * colw, y + 22, "%s %d" % (w["group"], w["price"]), 17, PALETTE["snow"], anchor="ma")
    y += 70

    # ---- shop tiles -------------------------------------------------------
    S.title(y, "Shop tiles: locked / unlocked tints (README), lock badge, selection border, equipped highlight + badge")
    y += 80
    tile = load("sprites/ui/tile.png")
    lock = load("sprites/ui/tile_lock.png")
    border = load("sprites/ui/selection_border.png")
    hl = load("sprites/ui/equipped_highlight.png")
    badge = load("sprites/ui/equipped_badge.png")
    bg_locked, bg_unlocked = (38, 45, 55), (27, 99, 98)
    ic_locked, ic_unlocked = (30, 30, 30), PALETTE["snow"]   # recommended content tint (README)
    ts = 200
    for i, w in enumerate(weapons):
        x = 40 + (i % 13) * 238
        yy = y + (i // 13) * 250
        locked = (i % 3 == 1)
        t = tint(nine(tile, meta["tile.png"]["border"], ts, ts), bg_locked if locked else bg_unlocked)
        S.put(t, x, yy)
        if i == 0:
            S.put(tint(hl, THEME_FG).resize((ts, ts)), x, yy)
        ic = tint(load(w["icon"]), ic_locked if locked else ic_unlocked).resize((ts - 30, ts - 30), Image.LANCZOS)
        S.put(ic, x + 15, yy + 15)
        if locked:
            S.put(lock.resize((64, 64), Image.LANCZOS), x + ts - 70, yy + 6)
        if i == 0:
            S.put(tint(badge, THEME_FG), x + ts - 60, yy + ts - 60)
        if i == 2:
            S.put(tint(nine(border, meta["selection_border.png"]["border"], ts + 16, ts + 16), PALETTE["gold"]), x - 8, yy - 8)
    y += 2 * 250 + 20

    # ---- interface ------------------------------------------------------
    S.title(y, "Interface: buttons, panels, toggles, bar, dots, inline icons, glyphs")
    y += 80
    btn = load("sprites/ui/button.png")
    shadow = load("sprites/ui/shadow.png")
    bx = 40
    for label, glyph, col, tcol in (("PLAY", "play", THEME_FG, THEME_BG), ("SHOP", "shop", PALETTE["gold"], THEME_BG),
                                    ("ИГРАТЬ", "replay", PALETTE["violet"], PALETTE["snow"])):
        sh = nine(shadow, meta["shadow.png"]["border"], 480, 200)
        S.put(sh, bx - 20, y - 10)
        b = tint(nine(btn, meta["button.png"]["border"], 440, 170), col)
        S.put(b, bx, y)
        g = tint(load(f"sprites/ui/glyphs/{glyph}.png"), tcol).resize((96, 96), Image.LANCZOS)
        S.put(g, bx + 40, y + 37)
        S.text(bx + 270, y + 85, label, 64, tcol, anchor="mm")
        bx += 500
    # round icon buttons
    for i, glyph in enumerate(("settings", "close", "star", "trophy")):
        b = tint(nine(btn, meta["button.png"]["border"], 150, 150), PALETTE["panel2"])
        S.put(b, bx + i * 170, y + 10)
        g = tint(load(f"sprites/ui/glyphs/{glyph}.png"), PALETTE["snow"]).resize((96, 96), Image.LANCZOS)
        S.put(g, bx + i * 170 + 27, y + 37)
    y += 230
    # panel with toggles, bar and dots
    panel = tint(nine(load("sprites/ui/panel.png"), meta["panel.png"]["border"], 900, 560), PALETTE["panel"])
    S.put(nine(shadow, meta["shadow.png"]["border"], 940, 600), 20, y - 10)
    S.put(panel, 40, y)
    track = load("sprites/ui/toggle_track.png")
    knob = load("sprites/ui/toggle_knob.png")
    for i, (on, glyph) in enumerate(((True, "sound_on"), (False, "vibration_off"))):
        yy = y + 60 + i * 140
        S.put(tint(load(f"sprites/ui/glyphs/{glyph}.png"), PALETTE["snow"]).resize((90, 90)), 90, yy)
        S.text(210, yy + 45, ("Sound", "Вибрация")[i], 50, PALETTE["snow"], anchor="lm")
        S.put(tint(track, THEME_FG if on else PALETTE["panel2"]), 700, yy)
        S.put(knob, 700 + (80 if on else 0), yy)
    pb = tint(nine(load("sprites/ui/progress_back.png"), meta["progress_back.png"]["border"], 780, 48), PALETTE["panel2"])
    pf = tint(nine(load("sprites/ui/progress_fill.png"), meta["progress_fill.png"]["border"], 500, 48), THEME_FG)
    S.put(pb, 100, y + 350)
    S.put(pf, 100, y + 350)
    for i in range(4):
        d = load("sprites/ui/dot_on.png" if i == 1 else "sprites/ui/dot_off.png")
        S.put(tint(d, PALETTE["snow"] if i == 1 else PALETTE["dim"]), 380 + i * 60, y + 450)
    # inline icons
    icons = load("sprites/ui/icons.png")
    iconc = load("sprites/ui/icons_color.png")
    S.text(1000, y + 10, "icons.png (tinted) / icons_color.png", 30)
    S.put(tint(icons, THEME_FG), 1000, y + 60)
    S.put(iconc, 1000, y + 200)
    f = font(64)
    S.d.text((1450, y + 90), "250", font=f, fill=THEME_FG + (255,))
    S.put(tint(icons.crop((128, 0, 256, 128)), THEME_FG).resize((64, 64)), 1450 + int(S.d.textlength("250 ", font=f)), y + 98)
    S.d.text((1450, y + 230), "3", font=f, fill=PALETTE["snow"] + (255,))
    S.put(iconc.crop((256, 0, 384, 128)).resize((64, 64)), 1450 + int(S.d.textlength("3 ", font=f)), y + 238)
    # glyphs grid
    gl = sorted((UI / "glyphs").glob("*.png"))
    for i, g in enumerate(gl):
        x = 1000 + (i % 12) * 180
        yy = y + 340 + (i // 12) * 130
        S.put(Image.open(g).convert("RGBA").resize((96, 96), Image.LANCZOS), x, yy)
        S.text(x + 48, yy + 98, g.stem, 18, anchor="ma")
    y += 640

    # ---- effects and illustrations ----------------------------------------
    S.title(y, "Effects (tinted), hint cards, consent window, unlock window, app icon, logo")
    y += 80
    glow = tint(load("sprites/ui/danger_glow.png"), PALETTE["danger"])
    S.put(glow.resize((1024, 200)), 40, y)
    px = 1100
    for i, n in enumerate(("particle_dot", "particle_spark", "particle_shard", "particle_ring")):
        p = tint(load(f"sprites/ui/{n}.png"), (THEME_FG, PALETTE["gold"], PALETTE["snow"], PALETTE["gem"])[i])
        S.put(p.resize((128, 128), Image.LANCZOS), px + i * 160, y + 30)
    sun = tint(load("sprites/ui/sunburst.png"), PALETTE["gold"]).resize((300, 300))
    S.put(sun, 1800, y - 40)
    S.put(load(weapons[7]["icon"]).resize((170, 170)), 1865, y + 25)
    S.put(load("sprites/ui/app_icon.png").resize((300, 300)), 2200, y - 40)
    S.put(load("sprites/ui/logo.png").resize((600, 176)), 2560, y + 20)
    y += 300
    for i, n in enumerate(("hint_tap", "hint_enemies", "hint_friends", "hint_gems", "hint_done")):
        card = tint(nine(load("sprites/ui/panel.png"), meta["panel.png"]["border"], 440, 560), PALETTE["panel"])
        x = 40 + i * 470
        S.put(card, x, y)
        S.put(load(f"sprites/ui/{n}.png").resize((400, 400), Image.LANCZOS), x + 20, y + 20)
        S.text(x + 220, y + 480, n.replace("hint_", ""), 40, PALETTE["snow"], anchor="ma")
    cp = tint(nine(load("sprites/ui/consent_panel.png"), meta["consent_panel.png"]["border"], 560, 560), PALETTE["snow"])
    S.put(cp, 2420, y)
    S.put(load("sprites/ui/consent_icon.png").resize((150, 150)), 2625, y - 20 + 30)
    S.text(2700, y + 230, "Privacy", 48, PALETTE["night"], anchor="ma")
    b = tint(nine(btn, meta["button.png"]["border"], 440, 120), THEME_FG)
    S.put(b, 2480, y + 400)
    S.text(2700, y + 460, "Accept", 50, PALETTE["night"], anchor="mm")
    y += 600

    # ---- mock frames ---------------------------------------------------
    S.title(y, "Mock game frames at world scale (1080 x 1920 canvas at 0.5 x): default and swapped theme")
    y += 80
    names = ["sword", "scythe", "laser_blade", "candy_cane", "war_hammer"]
    for i, n in enumerate(names):
        fr = game_frame(weapons, swapped=(i % 2 == 1), weapon_name=n, angle=(40, -30, 20, -45, 60)[i])
        fr = fr.resize((540, 960), Image.LANCZOS)
        S.put(fr, 40 + i * 620, y)
    y += 1000 + 40
    out = S.img.crop((0, 0, S.img.width, y)).convert("RGB")
    ensure_dir(__import__("pathlib").Path(args.out).parent)
    out.save(args.out)
    print(args.out)


if __name__ == "__main__":
    main()
