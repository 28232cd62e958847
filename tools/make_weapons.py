#!/usr/bin/python3
"""Draw the 25 weapons and write the shop catalogue.

Outputs
  content/sprites/weapons/<name>.png       blade picture, greyscale (white takes the
                                           theme tint), blade pointing up, 128 px per unit
  content/sprites/weapons/<name>_icon.png  shop icon, 256 x 256, weapon at 45 degrees
  content/data/weapons.json                catalogue (see content/README.md)

Every weapon is drawn by a function below in world units with the grip centre
(the swing pivot) at (0, 0); see weaponkit.py for the kit.
"""
import math

from PIL import Image

from common import DATA, SPRITES, ensure_dir, log, save_png, write_json, write_sidecar
import weaponkit as K
from weaponkit import DARK, DEEP, GRIP, HI, LIGHT, MID, SHADE, Pen

WHITE_TRAIL = [1.0, 1.0, 1.0, 0.55]
WHITE_BURST = [1.0, 1.0, 1.0, 1.0]


# ==========================================================================
# Weapon drawings
# ==========================================================================
def sword(p):
    p.pommel(-0.6, 0.14)
    p.handle(-0.5, 0.42, 0.2)
    p.guard(0.5, 0.58, 0.17)
    p.circle(0, 0.5, 0.11, HI - 20, detail=True)
    p.straight_blade(0.59, 4.1, 0.19, 0.48)


def katana(p):
    p.rrect(-0.11, -0.82, 0.11, -0.72, 0.04, MID)           # kashira
    p.handle(-0.74, 0.44, 0.2, wrap_tone=DEEP)
    for y in (-0.5, -0.2, 0.1, 0.38):                       # diamond wrap windows
        p.poly([(0, y - 0.08), (0.06, y), (0, y + 0.08), (-0.06, y)], LIGHT - 40, detail=True)
    p.ellipse(0, 0.5, 0.3, 0.075, MID)                       # tsuba
    p.ellipse(0, 0.51, 0.22, 0.035, MID + 40, detail=True)
    p.rrect(-0.1, 0.55, 0.12, 0.68, 0.03, LIGHT - 25)        # habaki

    def c(t):
        return (0.28 * t * t, 0.6 + 3.9 * t)
    left, mid, right = p.curved_blade(c, 0.0, 1.0, lambda k: 0.14 - 0.03 * k, lambda k: 0.06 - 0.01 * k,
                                      left_tone=LIGHT, right_tone=SHADE, taper=0.9)
    # hamon: wavy temper line on the edge side
    pts = []
    for i in range(41):
        t = i / 40 * 0.88
        x, y = c(t)
        pts.append((x - 0.055 - 0.02 * math.sin(t * 40), y))
    p.stroke(pts, 0.025, HI, detail=True)


def sabre(p):
    p.pommel(-0.58, 0.1, tone=MID)
    p.handle(-0.52, 0.42, 0.19)
    # knuckle bow
    p.stroke([(0.42, 0.5), (0.5, 0.22), (0.46, -0.2), (0.3, -0.52), (0.06, -0.62)], 0.075, MID)
    p.guard(0.5, 0.45, 0.13)

    def c(t):
        return (-0.42 * t * t, 0.58 + 3.8 * t)
    p.curved_blade(c, 0.0, 1.0, lambda k: 0.09, lambda k: 0.12 - 0.02 * k,
                   left_tone=SHADE, right_tone=LIGHT, taper=0.8)
    pts = [(c(t)[0] + 0.02, c(t)[1]) for t in [i / 30 * 0.78 for i in range(31)]]
    p.stroke(pts, 0.03, MID + 15, detail=True)


def cleaver(p):
    p.handle(-0.95, 0.5, 0.26, wraps=False, tone=GRIP)
    for y in (-0.6, -0.15, 0.3):
        p.circle(0, y, 0.055, MID)
    p.rrect(-0.17, 0.48, 0.17, 0.64, 0.04, MID)
    blade = [(-0.3, 0.62), (0.95, 0.62), (1.0, 3.55), (0.9, 3.7), (-0.22, 3.85), (-0.32, 3.75)]
    p.poly(blade, LIGHT, cut=True)
    p.poly([(0.72, 0.62), (0.95, 0.62), (1.0, 3.55), (0.9, 3.7), (0.78, 3.72)], SHADE, detail=True)
    p.poly([(-0.3, 0.62), (-0.2, 0.62), (-0.22, 3.73), (-0.32, 3.75)], HI, detail=True)
    p.stroke([(0.05, 0.95), (0.1, 3.3)], 0.03, MID + 40, detail=True)
    p.hole(0.62, 3.35, 0.13)


def battle_axe(p):
    p.shaft(-1.0, 3.9, 0.18)
    p.handle(-0.48, 0.45, 0.23, wrap_tone=DEEP)
    p.band(-0.55, 0.24)
    p.band(0.52, 0.24)
    for sgn in (1, -1):
        cx, cy, r = 0.3 * sgn, 3.3, 0.8
        arc = [(cx + sgn * r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
               for a in range(-62, 63, 4)]
        outline = [(0.09 * sgn, 3.68)] + arc[::-1] + [(0.09 * sgn, 2.92)]
        if sgn < 0:
            outline = outline[::-1]
        p.poly(outline, SHADE, cut=True)
        arc2 = [(cx + sgn * (r - 0.18) * math.cos(math.radians(a)), cy + (r - 0.18) * math.sin(math.radians(a)))
                for a in range(-58, 59, 4)]
        band = arc[::-1] + arc2
        p.poly(band, LIGHT, detail=True)
        rim = [(cx + sgn * (r - 0.06) * math.cos(math.radians(a)), cy + (r - 0.06) * math.sin(math.radians(a)))
               for a in range(-60, 61, 4)]
        p.poly(arc[::-1] + rim, HI, detail=True)
    p.rrect(-0.16, 2.95, 0.16, 3.66, 0.05, MID)
    for y in (3.1, 3.5):
        p.circle(0, y, 0.05, DARK + 40, detail=True)
    p.poly([(-0.09, 3.88), (0.09, 3.88), (0, 4.25)], LIGHT, cut=True)


def scythe(p):
    p.shaft(-1.05, 3.95, 0.16)
    p.handle(-0.45, 0.45, 0.21, wrap_tone=DEEP)
    p.stroke([(0.08, 1.95), (0.42, 2.1)], 0.11, GRIP)        # side grip
    p.band(1.95, 0.2)
    cx, cy, r = -0.3, 2.65, 1.25

    def c(t):
        a = math.radians(78 + 104 * t)
        return (cx + r * math.cos(a), cy + r * math.sin(a))
    # edge (concave side) is on the left of travel
    p.curved_blade(c, 0.0, 1.0, lambda k: 0.34 * (1 - 0.45 * k), lambda k: 0.06, left_tone=LIGHT,
                   right_tone=SHADE, taper=0.55)
    pts = []
    for i in range(31):
        t = i / 30 * 0.8
        a = math.radians(78 + 104 * t)
        rr = r - (0.3 * (1 - 0.45 * t)) * (1 if t < 0.55 else math.cos((t - 0.55) / 0.45 * math.pi / 2))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    p.stroke(pts, 0.035, HI, detail=True)
    p.rrect(-0.14, 3.72, 0.14, 4.02, 0.06, MID)


def trident(p):
    p.shaft(-1.0, 3.3, 0.15, tone=160)
    p.handle(-0.45, 0.45, 0.2, wrap_tone=DEEP)
    p.band(3.22, 0.24, 0.12)
    p.stroke([(-0.58, 3.85), (-0.5, 3.45), (-0.25, 3.28), (0.25, 3.28), (0.5, 3.45), (0.58, 3.85)], 0.13, MID, cut=True)
    # side prongs
    for sgn in (-1, 1):
        x = 0.58 * sgn
        p.poly([(x - 0.065, 3.8), (x + 0.065, 3.8), (x + 0.065, 4.15), (x, 4.42), (x - 0.065, 4.15)], LIGHT, cut=True)
        p.poly([(x, 3.8), (x + 0.065, 3.8), (x + 0.065, 4.15), (x, 4.42)], SHADE, detail=True)
        p.poly([(x + 0.06 * sgn, 4.05), (x + 0.2 * sgn, 4.0), (x + 0.06 * sgn, 4.2)], LIGHT, cut=True)
    p.straight_blade(3.3, 4.65, 0.085, 0.3, fuller=False)
    for sgn in (-1, 1):
        p.poly([(0.07 * sgn, 4.18), (0.2 * sgn, 4.12), (0.07 * sgn, 4.33)], LIGHT, cut=True)


def spear(p):
    p.shaft(-1.0, 3.4, 0.15)
    p.handle(-0.45, 0.45, 0.2, wrap_tone=DEEP)
    # tassel hanging from the socket
    for dx, end in ((0.05, (0.22, 2.35)), (0.12, (0.36, 2.45)), (0.18, (0.48, 2.62))):
        p.stroke([(0.1, 3.12), (0.1 + dx, 2.9), end], 0.06, MID + 30)
    p.circle(0.12, 3.1, 0.085, MID + 10)
    p.rrect(-0.12, 3.1, 0.12, 3.42, 0.05, MID)
    p.band(3.18, 0.27, 0.08)
    leaf_l = [(0, 3.38), (-0.2, 3.55), (-0.26, 3.8), (-0.2, 4.15), (0, 4.7)]
    leaf_r = [(0, 3.38), (0.2, 3.55), (0.26, 3.8), (0.2, 4.15), (0, 4.7)]
    p.poly(leaf_l, LIGHT, cut=True)
    p.poly(leaf_r, SHADE, cut=True)
    p.stroke([(0, 3.45), (0, 4.45)], 0.04, MID + 20, detail=True)


def war_hammer(p):
    p.shaft(-1.0, 3.3, 0.17)
    p.handle(-0.48, 0.45, 0.22, wrap_tone=DEEP)
    p.band(0.52, 0.23)
    p.rrect(-0.72, 3.2, 0.72, 4.1, 0.12, LIGHT, cut=True)
    p.rrect(-0.72, 3.2, 0.72, 3.55, 0.1, SHADE, detail=True)
    p.rrect(-0.86, 3.1, -0.62, 4.2, 0.08, MID, cut=True)
    p.rrect(0.62, 3.1, 0.86, 4.2, 0.08, MID, cut=True)
    p.rrect(-0.83, 3.8, -0.65, 4.12, 0.05, MID + 45, detail=True)
    p.rrect(0.65, 3.8, 0.83, 4.12, 0.05, MID + 45, detail=True)
    p.rrect(-0.1, 3.2, 0.1, 4.1, 0.03, MID, detail=True)
    p.rrect(-0.55, 3.85, 0.4, 3.97, 0.05, HI, detail=True)


def machete(p):
    p.handle(-0.65, 0.5, 0.23, wraps=False)
    for y in (-0.35, 0.2):
        p.circle(0, y, 0.055, MID)
    p.rrect(-0.2, 0.46, 0.2, 0.6, 0.05, MID)
    blade = [(0.13, 0.58), (0.13, 3.72), (-0.08, 4.25), (-0.42, 3.98), (-0.34, 2.1), (-0.17, 0.58)]
    p.poly(blade, LIGHT, cut=True)
    p.poly([(0.02, 0.58), (0.13, 0.58), (0.13, 3.72), (-0.08, 4.25), (-0.02, 3.72)], SHADE, detail=True)
    p.poly([(-0.17, 0.58), (-0.12, 0.58), (-0.29, 2.1), (-0.37, 3.95), (-0.42, 3.98), (-0.34, 2.1)], HI, detail=True)


def claymore(p):
    p.pommel(-0.66, 0.15)
    p.handle(-0.56, 0.4, 0.2)
    p.stroke([(-0.78, 0.3), (-0.6, 0.5), (0.6, 0.5), (0.78, 0.3)], 0.15, MID)
    for sgn in (-1, 1):
        p.circle(0.8 * sgn, 0.28, 0.1, MID)
    p.rrect(-0.2, 0.48, 0.2, 0.78, 0.05, MID + 20)
    p.straight_blade(0.76, 4.5, 0.25, 0.52, fuller=False)
    p.stroke([(0, 0.95), (0, 3.6)], 0.11, MID + 25, detail=True)


def halberd(p):
    p.shaft(-1.05, 3.95, 0.15)
    p.handle(-0.45, 0.45, 0.2, wrap_tone=DEEP)
    p.rrect(-0.13, 2.9, 0.13, 3.95, 0.05, MID)
    p.straight_blade(3.9, 4.7, 0.085, 0.35, fuller=False)
    cx, cy, r = -0.1, 3.4, 0.85
    arc = [(cx - r * math.cos(math.radians(a)) * 1.0, cy + r * math.sin(math.radians(a)) * 0.75)
           for a in range(-55, 56, 5)]
    axe = [(-0.08, 3.05)] + arc + [(-0.08, 3.78)]
    p.poly(axe, LIGHT, cut=True)
    arc2 = [(cx - (r - 0.2) * math.cos(math.radians(a)), cy + (r - 0.2) * math.sin(math.radians(a)) * 0.75)
            for a in range(-50, 51, 5)]
    p.poly([(-0.08, 3.1)] + arc2 + [(-0.08, 3.72)], SHADE, detail=True)
    p.poly([(0.09, 3.35), (0.55, 3.72), (0.62, 3.95), (0.45, 3.78), (0.09, 3.6)], SHADE, cut=True)
    p.circle(0, 3.2, 0.045, DARK + 40, detail=True)
    p.circle(0, 3.6, 0.045, DARK + 40, detail=True)


def laser_blade(p):
    p.rrect(-0.14, -0.72, 0.14, 0.5, 0.05, MID)
    for y in (-0.5, -0.3, -0.1, 0.1):
        p.rrect(-0.145, y - 0.04, 0.145, y + 0.04, 0.03, DARK, detail=True)
    p.rrect(-0.17, -0.8, 0.17, -0.66, 0.04, LIGHT - 30)
    p.rrect(-0.17, 0.42, 0.17, 0.68, 0.06, LIGHT - 20)
    p.rrect(0.05, 0.22, 0.2, 0.34, 0.04, DARK)               # button
    p.rrect(-0.11, -0.7, -0.06, 0.45, 0.03, HI - 30, detail=True)
    p.glow_stroke([(0, 0.85), (0, 4.3)], 0.36, 0.1, strength=200)
    p.stroke([(0, 0.8), (0, 4.32)], 0.19, HI, cut=True)


def baguette(p):
    # a loaf with rounded, slightly pointed ends
    def outline(hw, y0, y1):
        def half(y):
            e = min(y - y0, y1 - y, 0.45) / 0.45    # 0 at the tips, 1 in the middle
            return -hw * (1 - (1 - e) ** 2) ** 0.5
        left = [(half(y), y) for y in [y0 + (y1 - y0) * i / 80 for i in range(81)]]
        right = [(-x, y) for x, y in left[::-1]]
        return left + right
    p.poly(outline(0.27, -0.95, 4.4), SHADE - 26)
    p.poly([(x * 0.75 - 0.06, y) for x, y in outline(0.27, -0.9, 4.33)], SHADE + 8, detail=True)
    y = -0.5
    while y < 4.0:
        lens = []
        for i in range(13):
            t = i / 12
            lens.append((-0.14 + 0.28 * t, y + 0.32 * t + 0.055 * math.sin(math.pi * t)))
        for i in range(13):
            t = 1 - i / 12
            lens.append((-0.14 + 0.28 * t, y + 0.32 * t - 0.055 * math.sin(math.pi * t)))
        p.poly([(x + 0.02, y2 - 0.035) for x, y2 in lens], MID - 30, detail=True)
        p.poly(lens, HI, detail=True)
        y += 0.64
    p._cut([(-0.27, 0.7), (0.27, 0.7), (0.27, 4.0), (0, 4.4), (-0.27, 4.0)])


def tuna(p):
    # tail fin (grip on the tail stalk)
    p.poly([(0, -0.05), (-0.5, -0.88), (-0.14, -0.66), (0, -0.42), (0.14, -0.66), (0.5, -0.88)], SHADE)
    p.poly([(0, -0.2), (-0.32, -0.74), (-0.14, -0.66), (0, -0.42)], MID + 20, detail=True)
    p.rrect(-0.1, -0.3, 0.1, 0.55, 0.06, SHADE)
    # fins and finlets
    p.poly([(0.32, 1.5), (0.7, 1.95), (0.62, 2.1), (0.36, 2.45)], SHADE)
    p.poly([(-0.32, 1.5), (-0.7, 1.95), (-0.62, 2.1), (-0.36, 2.45)], SHADE)
    for y in (0.75, 0.95, 1.15):
        p.poly([(0.2, y), (0.36, y + 0.06), (0.24, y + 0.16)], MID)
        p.poly([(-0.2, y), (-0.36, y + 0.06), (-0.24, y + 0.16)], MID)
    # body: pointed snout at the top, narrow towards the tail
    body = []
    for i in range(61):
        t = i / 60
        y = 0.35 + 4.0 * t
        w = 0.47 * math.sin(math.pi * (t ** 0.8)) ** 0.85
        body.append((-w, y))
    body += [(-x, y) for x, y in body[::-1]]
    p.poly(body, LIGHT, cut=True)
    right_side = body[61:]                       # from the snout down to the tail
    p.poly(right_side + [(0.12, y) for x, y in right_side[::-1]], SHADE, detail=True)
    p.poly([(x * 0.55 - 0.1, y) for x, y in body[:61]] + [(-0.12, y) for x, y in body[:61][::-1]], HI, detail=True)
    # head: gill arc, eye, mouth
    gill = [(0.4 * math.cos(a), 3.35 + 0.18 * math.sin(a)) for a in [math.radians(d) for d in range(200, 341, 10)]]
    p.stroke(gill, 0.045, MID, detail=True, caps=False)
    p.circle(-0.12, 3.8, 0.11, HI, detail=True)
    p.circle(-0.1, 3.81, 0.065, DEEP, detail=True)
    p.stroke([(-0.1, 4.12), (0.04, 4.06)], 0.035, DEEP, detail=True)
    for y in (1.2, 1.7, 2.2, 2.7):
        p.stroke([(-0.12, y), (0.04, y + 0.13), (0.2, y)], 0.03, SHADE - 25, detail=True)


def guitar(p):
    p.rrect(-0.2, -1.0, 0.2, -0.55, 0.1, MID)                   # headstock
    for y in (-0.92, -0.78, -0.64):
        p.circle(-0.25, y, 0.05, MID)
        p.circle(0.25, y, 0.05, MID)
    p.rrect(-0.11, -0.6, 0.11, 2.6, 0.03, GRIP + 20)              # neck
    y = -0.45
    while y < 2.3:
        p.stroke([(-0.1, y), (0.1, y)], 0.022, MID + 30, detail=True, caps=False)
        y += 0.28
    for y in (0.25, 0.81, 1.37):
        p.circle(0, y, 0.03, HI, detail=True)

    # acoustic body, upside down: the small bout meets the neck, the big bout is at the top
    p.ellipse(0, 3.82, 0.8, 0.7, SHADE, cut=True)
    p.ellipse(0, 2.92, 0.62, 0.56, SHADE, cut=True)
    p.ellipse(-0.06, 3.84, 0.7, 0.62, LIGHT, detail=True)
    p.ellipse(-0.05, 2.93, 0.53, 0.48, LIGHT, detail=True)
    p.circle(0, 3.02, 0.24, MID, detail=True)                     # sound hole ring
    p.circle(0, 3.02, 0.19, DEEP, detail=True)
    p.rrect(-0.11, 2.3, 0.11, 2.72, 0.03, GRIP + 20, detail=True)  # neck over the body
    p.rrect(-0.3, 3.95, 0.3, 4.07, 0.04, DARK, detail=True)        # bridge
    for x in (-0.06, 0.0, 0.06):
        p.stroke([(x, -0.58), (x, 4.0)], 0.012, HI, detail=True, caps=False)


def chef_knife(p):
    p.handle(-0.7, 0.45, 0.26, wraps=False)
    for y in (-0.45, -0.12, 0.21):
        p.circle(0, y, 0.05, MID)
    p.rrect(-0.16, 0.42, 0.18, 0.6, 0.06, MID)
    blade = [(0.18, 0.58), (0.18, 3.85), (0.1, 4.38), (-0.16, 3.75), (-0.32, 2.6), (-0.36, 0.85), (-0.3, 0.58)]
    p.poly(blade, LIGHT, cut=True)
    p.poly([(0.07, 0.58), (0.18, 0.58), (0.18, 3.85), (0.1, 4.38), (0.07, 3.85)], SHADE, detail=True)
    p.poly([(-0.3, 0.58), (-0.25, 0.6), (-0.3, 0.85), (-0.26, 2.6), (-0.1, 3.75), (0.1, 4.38), (-0.16, 3.75),
            (-0.32, 2.6), (-0.36, 0.85)], HI, detail=True)


def frying_pan(p):
    p.rrect(-0.11, -1.0, 0.11, 1.95, 0.1, GRIP)
    p.hole(0, -0.8, 0.055)
    p.rrect(-0.07, -0.9, -0.03, 1.8, 0.02, GRIP + 30, detail=True)
    p.rrect(-0.13, 1.85, 0.13, 2.05, 0.04, MID)
    p.circle(0, 3.0, 1.02, SHADE, cut=True)
    p.circle(0, 3.0, 0.86, LIGHT, detail=True)
    p.circle(0.06, 2.95, 0.78, LIGHT - 14, detail=True)
    pts = [(0.72 * math.cos(math.radians(a)) - 0.0, 3.0 + 0.72 * math.sin(math.radians(a))) for a in range(110, 171, 6)]
    p.stroke(pts, 0.07, HI, detail=True)


def giant_fork(p):
    p.rrect(-0.13, -1.0, 0.13, 1.4, 0.12, GRIP)
    p.rrect(-0.09, -0.9, -0.05, 1.3, 0.02, GRIP + 30, detail=True)
    p.poly([(-0.13, 1.3), (0.13, 1.3), (0.08, 2.1), (-0.08, 2.1)], MID)
    p.poly([(-0.08, 2.05), (0.08, 2.05), (0.55, 2.55), (0.6, 2.8), (-0.6, 2.8), (-0.55, 2.55)], LIGHT, cut=True)
    for x in (-0.45, -0.15, 0.15, 0.45):
        p.poly([(x - 0.075, 2.7), (x + 0.075, 2.7), (x + 0.07, 4.25), (x, 4.5), (x - 0.07, 4.25)], LIGHT, cut=True)
        p.poly([(x, 2.7), (x + 0.075, 2.7), (x + 0.07, 4.25), (x, 4.5)], SHADE, detail=True)
    p.poly([(-0.08, 2.05), (0.08, 2.05), (0.55, 2.55), (0.6, 2.8), (0.0, 2.8)], SHADE, detail=True)


def flamberge(p):
    p.pommel(-0.62, 0.13)
    p.handle(-0.52, 0.42, 0.2)
    p.stroke([(-0.62, 0.75), (-0.6, 0.5), (0.6, 0.5), (0.62, 0.75)], 0.12, MID)
    p.circle(0, 0.5, 0.12, MID + 30)
    lw, rw = [], []
    n = 60
    for i in range(n + 1):
        y = 0.6 + (4.0 - 0.6) * i / n
        wv = 0.19 + 0.06 * math.sin((y - 0.6) / 0.55 * 2 * math.pi)
        lw.append((-wv, y))
        rw.append((wv, y))
    p.poly([(0, 0.6)] + lw + [(0, 4.5)], LIGHT, cut=True)
    p.poly([(0, 0.6)] + rw + [(0, 4.5)], SHADE, cut=True)
    p.poly([lw[-1], (0, 4.5), (0, 4.0)], LIGHT, cut=True)
    p.poly([rw[-1], (0, 4.5), (0, 4.0)], SHADE, cut=True)
    p.stroke([(0, 0.75), (0, 3.8)], 0.05, MID + 15, detail=True)


def crystal_blade(p):
    p.handle(-0.6, 0.4, 0.2)
    p.poly([(0, -0.9), (0.13, -0.72), (0, -0.58), (-0.13, -0.72)], LIGHT)
    # crystal guard
    for sgn in (-1, 1):
        p.poly([(0.08 * sgn, 0.42), (0.5 * sgn, 0.62), (0.62 * sgn, 0.88), (0.3 * sgn, 0.7)], LIGHT if sgn < 0 else SHADE)
    p.poly([(-0.15, 0.45), (0.15, 0.45), (0.2, 0.6), (-0.2, 0.6)], MID)
    main_l = [(0, 0.58), (-0.24, 0.8), (-0.26, 3.7), (0, 4.5)]
    main_r = [(0, 0.58), (0.24, 0.8), (0.26, 3.7), (0, 4.5)]
    p.poly(main_l, LIGHT, cut=True)
    p.poly(main_r, SHADE, cut=True)
    # facets
    p.poly([(0, 0.58), (-0.12, 1.6), (0, 2.7)], HI, detail=True)
    p.poly([(0, 2.7), (-0.14, 3.4), (0, 4.5)], HI, detail=True)
    p.poly([(0, 1.2), (0.14, 2.3), (0, 3.4)], SHADE - 22, detail=True)
    p.poly([(-0.26, 3.7), (-0.12, 3.6), (0, 4.5)], HI - 30, detail=True)
    # side shards
    p.poly([(-0.24, 1.0), (-0.5, 1.45), (-0.26, 1.7)], LIGHT, cut=True)
    p.poly([(0.24, 1.5), (0.5, 2.0), (0.26, 2.2)], SHADE, cut=True)


def dragon_fang(p):
    p.handle(-0.6, 0.42, 0.21, wraps=False, tone=MID)
    for y in (-0.4, -0.1, 0.2):
        p.rrect(-0.125, y - 0.05, 0.125, y + 0.05, 0.05, LIGHT - 40)
    p.poly([(0, -0.95), (0.14, -0.62), (-0.14, -0.62)], MID)
    # winged guard
    p.poly([(-0.12, 0.42), (-0.7, 0.35), (-0.55, 0.62), (-0.12, 0.62)], MID)
    p.poly([(0.12, 0.42), (0.7, 0.35), (0.55, 0.62), (0.12, 0.62)], MID)

    def c(t):
        return (-0.5 * max(t, 0.0) ** 2.2, 0.6 + 3.85 * t)
    left, mid, right = p.curved_blade(c, 0.0, 1.0, lambda k: 0.2 - 0.05 * k, lambda k: 0.12,
                                      left_tone=LIGHT, right_tone=SHADE, taper=0.75)
    # serrations on the left (cutting) edge
    for i in range(4, 34, 3):
        a, b = left[i], left[i + 2]
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        tip = (mx - dy / ln * 0.1 + dx / ln * 0.04, my + dx / ln * 0.1 + dy / ln * 0.04)
        p.poly([a, tip, b], LIGHT, cut=True)


def candy_cane(p):
    path = [(0, -0.95), (0, 3.5)]
    cx, cy, r = 0.5, 3.5, 0.5
    arc = [(cx - r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    path += arc[1:] + [(1.0, 3.1)]
    p.stroke(path, 0.3, LIGHT)
    p._cut([(-0.15, 0.7), (0.15, 0.7), (1.15, 3.0), (1.15, 3.55), (0.75, 4.15), (0.25, 4.15), (-0.15, 3.6)])
    # stripes: diagonal bands over the whole cane (only inside shows)
    for k in range(-10, 22):
        y0 = -1.3 + k * 0.42
        p.poly([(-0.4, y0), (1.4, y0 + 1.2), (1.4, y0 + 1.35), (-0.4, y0 + 0.15)], DARK + 45, detail=True)
    p.stroke([(-0.07, -0.8), (-0.07, 3.4)], 0.05, HI, detail=True)


def lollipop(p):
    p.rrect(-0.07, -0.95, 0.07, 2.5, 0.07, LIGHT)
    p.rrect(-0.05, -0.9, -0.01, 2.4, 0.02, HI, detail=True)
    p.circle(0, 3.4, 1.0, LIGHT, cut=True)
    pts = []
    for i in range(220):
        t = i / 219
        a = t * 2.8 * 2 * math.pi
        rr = 0.16 + 0.78 * t
        pts.append((rr * math.cos(a), 3.4 + rr * math.sin(a)))
    p.stroke(pts, 0.17, DARK + 60, detail=True)
    p.ellipse(-0.42, 3.8, 0.16, 0.1, HI, detail=True)
    # bow
    p.poly([(0, 2.25), (-0.34, 2.45), (-0.3, 2.05)], MID)
    p.poly([(0, 2.25), (0.34, 2.45), (0.3, 2.05)], MID)
    p.circle(0, 2.25, 0.07, MID + 30)


def ice_pop(p):
    p.rrect(-0.15, -0.95, 0.15, 1.2, 0.15, LIGHT - 30)
    p.stroke([(-0.06, -0.8), (-0.06, 1.0)], 0.03, MID + 20, detail=True)
    p.rrect(-0.55, 0.95, 0.55, 4.25, 0.52, LIGHT, cut=True)
    p.rrect(0.2, 1.0, 0.5, 4.0, 0.25, SHADE, detail=True)
    p.stroke([(-0.35, 1.35), (-0.35, 3.6)], 0.09, HI, detail=True)
    for x, r in ((-0.32, 0.1), (0.05, 0.08), (0.36, 0.11)):
        p.circle(x, 0.95, r, LIGHT)
    p.hole(0.5, 4.05, 0.2)
    p.hole(0.2, 4.28, 0.16)
    p.hole(0.6, 3.7, 0.14)


# ==========================================================================
# Catalogue
# ==========================================================================
def c(r, g, b, a=1.0):
    return [round(r, 3), round(g, 3), round(b, 3), a]


# name, group, price, draw, title en, title ru, trail, burst
CATALOGUE = [
    ("sword",        "start",  0,    sword,        "Steel Sword",    "Стальной меч",        WHITE_TRAIL, WHITE_BURST),
    ("katana",       "gems",   50,   katana,       "Katana",         "Катана",              WHITE_TRAIL, WHITE_BURST),
    ("sabre",        "gems",   120,  sabre,        "Sabre",          "Сабля",               WHITE_TRAIL, WHITE_BURST),
    ("cleaver",      "gems",   250,  cleaver,      "Cleaver",        "Тесак",               WHITE_TRAIL, WHITE_BURST),
    ("battle_axe",   "gems",   400,  battle_axe,   "Battle Axe",     "Боевой топор",        WHITE_TRAIL, WHITE_BURST),
    ("scythe",       "gems",   600,  scythe,       "Scythe",         "Коса",                c(0.8, 0.75, 1.0, 0.55), c(0.8, 0.75, 1.0)),
    ("trident",      "kills",  25,   trident,      "Trident",        "Трезубец",            c(0.6, 0.9, 1.0, 0.55), c(0.6, 0.9, 1.0)),
    ("spear",        "kills",  100,  spear,        "Spear",          "Копьё",               WHITE_TRAIL, WHITE_BURST),
    ("war_hammer",   "kills",  300,  war_hammer,   "War Hammer",     "Боевой молот",        WHITE_TRAIL, WHITE_BURST),
    ("machete",      "kills",  750,  machete,      "Machete",        "Мачете",              WHITE_TRAIL, WHITE_BURST),
    ("claymore",     "kills",  1500, claymore,     "Claymore",       "Клеймор",             WHITE_TRAIL, WHITE_BURST),
    ("halberd",      "kills",  3000, halberd,      "Halberd",        "Алебарда",            c(1.0, 0.85, 0.45, 0.55), c(1.0, 0.85, 0.45)),
    ("baguette",     "videos", 1,    baguette,     "Baguette",       "Багет",               c(1.0, 0.85, 0.55, 0.55), c(1.0, 0.85, 0.55)),
    ("tuna",         "videos", 2,    tuna,         "Tuna",           "Тунец",               c(0.55, 0.85, 1.0, 0.55), c(0.55, 0.85, 1.0)),
    ("guitar",       "videos", 3,    guitar,       "Guitar",         "Гитара",              c(1.0, 0.8, 0.3, 0.6), c(1.0, 0.8, 0.3)),
    ("laser_blade",  "videos", 5,    laser_blade,  "Laser Blade",    "Лазерный клинок",     c(0.35, 0.95, 1.0, 0.7), c(0.35, 0.95, 1.0)),
    ("chef_knife",   "pack1",  0,    chef_knife,   "Chef's Knife",   "Поварской нож",       WHITE_TRAIL, WHITE_BURST),
    ("frying_pan",   "pack1",  0,    frying_pan,   "Frying Pan",     "Сковорода",           c(1.0, 0.7, 0.4, 0.55), c(1.0, 0.7, 0.4)),
    ("giant_fork",   "pack1",  0,    giant_fork,   "Giant Fork",     "Большая вилка",       WHITE_TRAIL, WHITE_BURST),
    ("flamberge",    "pack2",  0,    flamberge,    "Flamberge",      "Фламберг",            c(1.0, 0.55, 0.2, 0.6), c(1.0, 0.55, 0.2)),
    ("crystal_blade", "pack2", 0,    crystal_blade, "Crystal Blade", "Кристальный клинок",  c(0.6, 0.85, 1.0, 0.6), c(0.6, 0.85, 1.0)),
    ("dragon_fang",  "pack2",  0,    dragon_fang,  "Dragon Fang",    "Клык дракона",        c(0.6, 1.0, 0.5, 0.55), c(0.6, 1.0, 0.5)),
    ("candy_cane",   "pack3",  0,    candy_cane,   "Candy Cane",     "Леденцовая трость",   c(1.0, 0.45, 0.6, 0.6), c(1.0, 0.45, 0.6)),
    ("lollipop",     "pack3",  0,    lollipop,     "Lollipop",       "Леденец",             c(1.0, 0.6, 0.9, 0.6), c(1.0, 0.6, 0.9)),
    ("ice_pop",      "pack3",  0,    ice_pop,      "Ice Pop",        "Фруктовый лёд",       c(0.55, 0.9, 1.0, 0.6), c(0.55, 0.9, 1.0)),
]

ICON_PX = 256
ICON_PAD = 14


def crop_box(img, pad_px):
    b = img.split()[3].point(lambda v: 255 if v > 0 else 0).getbbox()
    return (max(0, b[0] - pad_px), max(0, b[1] - pad_px), min(img.width, b[2] + pad_px), min(img.height, b[3] + pad_px))


def make_icon(big):
    """big: supersampled RGBA. Rotate so the tip points to the upper right."""
    rot = big.rotate(-45, resample=Image.BICUBIC, expand=True)
    b = rot.split()[3].getbbox()
    rot = rot.crop(b)
    side = max(rot.width, rot.height)
    sq = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    sq.alpha_composite(rot, ((side - rot.width) // 2, (side - rot.height) // 2))
    inner = ICON_PX - 2 * ICON_PAD
    small = sq.resize((inner, inner), Image.LANCZOS)
    out = Image.new("RGBA", (ICON_PX, ICON_PX), (0, 0, 0, 0))
    out.alpha_composite(small, (ICON_PAD, ICON_PAD))
    return out


def main():
    out = ensure_dir(SPRITES / "weapons")
    for old in list(out.glob("*.png")) + list(out.glob("*.json")):
        old.unlink()
    names = [e[0] for e in CATALOGUE]
    assert len(names) == len(set(names)) == 25
    groups = [e[1] for e in CATALOGUE]
    assert groups.count("start") == 1 and groups.count("gems") == 5 and groups.count("kills") == 6
    assert groups.count("videos") == 4 and all(groups.count(f"pack{i}") == 3 for i in (1, 2, 3))
    catalogue = []
    for name, group, price, draw, ten, tru, trail, burst in CATALOGUE:
        # every weapon reaches equally far: fit the drawing so that the farthest
        # point of its cutting edge lies REACH units from the grip
        probe = Pen(1.0)
        draw(probe)
        reach = max(math.hypot(x, y) for x, y in probe.cut_points)
        p = Pen(K.REACH / reach)
        draw(p)
        big = p.render()
        small = big.resize((p.w, p.h), Image.LANCZOS)
        box = crop_box(small, 3)
        if box[0] == 0 or box[1] == 0 or box[2] == small.width or box[3] == small.height:
            raise SystemExit(f"{name}: drawing touches the canvas edge {box}")
        blade = small.crop(box)
        save_png(blade, out / f"{name}.png")
        # pivot stays at the picture centre: pivotOffset (weapons.json) places the grip
        write_sidecar(out / f"{name}.png", pixelsPerUnit=K.PPU)
        save_png(make_icon(big), out / f"{name}_icon.png")
        # geometry in world units relative to the picture's centre (y up)
        ppu = K.PPU
        gx = K.ORIGIN[0] * ppu                     # grip in canvas pixels
        gy = (K.CANVAS_H - K.ORIGIN[1]) * ppu
        cx = (box[0] + box[2]) / 2
        cy = (box[1] + box[3]) / 2
        pivot = [round((gx - cx) / ppu, 3), round(-(gy - cy) / ppu, 3)]
        hull = K.convex_hull(p.cut_points)
        poly = K.reduce_polygon(hull, 8)
        trig = [[round(x + pivot[0], 3), round(y + pivot[1], 3)] for x, y in poly]
        assert len(trig) <= 8 and K.polygon_area(trig) > 0
        catalogue.append({
            "name": name,
            "group": group,
            "price": price,
            "title": {"en": ten, "ru": tru},
            "blade": f"sprites/weapons/{name}.png",
            "icon": f"sprites/weapons/{name}_icon.png",
            "bladeSize": [round(blade.width / ppu, 3), round(blade.height / ppu, 3)],
            "pivotOffset": pivot,
            "trigger": trig,
            "trailColor": trail,
            "burstColor": burst,
        })
        log(f"{name:14s} {group:6s} {price:5d}  {blade.width}x{blade.height}px  pivot {pivot}  trigger {len(trig)} pts")
    write_json(catalogue, DATA / "weapons.json")
    log(f"wrote {DATA / 'weapons.json'}")


if __name__ == "__main__":
    main()
