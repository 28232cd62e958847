"""Drawing kit for the weapon blades (used by make_weapons.py).

A weapon is drawn in world units, blade pointing up (+y), the centre of the
grip (where the hand holds it, the swing pivot) at (0, 0). Pictures are
greyscale: tone 255 is white and takes the full tint colour; darker tones make
darker shades of it when the engine multiplies the sprite by the theme colour.

Parts flagged cut=True make up the cutting edge: the trigger polygon is the
smallest-vertex convex polygon (at most 8 vertices) that encloses all of them.
"""
from __future__ import annotations

import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

PPU = 128               # texture pixels per world unit
SS = 4                  # supersampling factor
CANVAS_W, CANVAS_H = 3.6, 5.6      # units
ORIGIN = (1.8, 1.1)     # grip centre, units from the canvas' left / bottom edge
SCALE = 0.9             # default drawing scale; make_weapons fits each weapon to one reach
REACH = 3.7             # distance from the grip to the farthest point of the cutting edge
OUTLINE_PX = 3.0        # dark outline around the whole weapon, final pixels
OUTLINE_TONE = 58

# tones
HI = 255      # highlight
LIGHT = 244   # blade face, lit side
SHADE = 206   # blade face, shaded side
MID = 172     # guards, metal fittings
GRIP = 112    # handle
DARK = 84     # handle wraps, grooves
DEEP = 66


class Pen:
    def __init__(self, scale=SCALE):
        self.scale = scale
        self.w = int(round(CANVAS_W * PPU))
        self.h = int(round(CANVAS_H * PPU))
        self.tone = Image.new("L", (self.w * SS, self.h * SS), 0)
        self.alpha = Image.new("L", (self.w * SS, self.h * SS), 0)
        self.glow = Image.new("L", (self.w * SS, self.h * SS), 0)
        self.dt = ImageDraw.Draw(self.tone)
        self.da = ImageDraw.Draw(self.alpha)
        self.cut_points: list[tuple[float, float]] = []

    # -- coordinates -------------------------------------------------------
    def P(self, x, y):
        return ((ORIGIN[0] + x * self.scale) * PPU * SS, (CANVAS_H - ORIGIN[1] - y * self.scale) * PPU * SS)

    def Ps(self, pts):
        return [self.P(x, y) for x, y in pts]

    def L(self, v):
        return v * self.scale * PPU * SS

    def _cut(self, pts):
        """Record cutting-edge points, in shown world units (scaled)."""
        self.cut_points.extend((x * self.scale, y * self.scale) for x, y in pts)

    # -- primitives (fill tone + alpha) -------------------------------------
    def poly(self, pts, tone, cut=False, detail=False):
        q = self.Ps(pts)
        self.dt.polygon(q, fill=tone)
        if not detail:
            self.da.polygon(q, fill=255)
        if cut:
            self._cut(pts)

    def ellipse(self, cx, cy, rx, ry, tone, cut=False, detail=False):
        x0, y0 = self.P(cx - rx, cy + ry)
        x1, y1 = self.P(cx + rx, cy - ry)
        self.dt.ellipse([x0, y0, x1, y1], fill=tone)
        if not detail:
            self.da.ellipse([x0, y0, x1, y1], fill=255)
        if cut:
            self._cut([(cx + rx * math.cos(a), cy + ry * math.sin(a))
                       for a in [i * math.pi / 16 for i in range(32)]])

    def circle(self, cx, cy, r, tone, **kw):
        self.ellipse(cx, cy, r, r, tone, **kw)

    def rrect(self, x0, y0, x1, y1, r, tone, cut=False, detail=False):
        a = self.P(x0, y1)
        b = self.P(x1, y0)
        rad = self.L(min(r, (x1 - x0) / 2, (y1 - y0) / 2))
        self.dt.rounded_rectangle([a[0], a[1], b[0], b[1]], radius=rad, fill=tone)
        if not detail:
            self.da.rounded_rectangle([a[0], a[1], b[0], b[1]], radius=rad, fill=255)
        if cut:
            self._cut([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])

    def stroke(self, pts, width, tone, cut=False, detail=False, caps=True):
        q = self.Ps(pts)
        wpx = max(1, int(round(self.L(width))))
        self.dt.line(q, fill=tone, width=wpx, joint="curve")
        if not detail:
            self.da.line(q, fill=255, width=wpx, joint="curve")
        if caps:
            for (x, y) in (pts[0], pts[-1]):
                self.ellipse(x, y, width / 2, width / 2, tone, detail=detail)
        if cut:
            for (x, y) in pts:
                self._cut([(x + width / 2 * math.cos(a), y + width / 2 * math.sin(a))
                           for a in [i * math.pi / 4 for i in range(8)]])

    def glow_stroke(self, pts, width, blur, strength=255):
        """A soft light (added to alpha as white) around a stroke."""
        g = Image.new("L", self.glow.size, 0)
        d = ImageDraw.Draw(g)
        d.line(self.Ps(pts), fill=strength, width=int(self.L(width)), joint="curve")
        for (x, y) in (pts[0], pts[-1]):
            cx, cy = self.P(x, y)
            r = self.L(width) / 2
            d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=strength)
        g = g.filter(ImageFilter.GaussianBlur(self.L(blur)))
        self.glow = ImageChops.lighter(self.glow, g)

    # -- compound parts -----------------------------------------------------
    def straight_blade(self, y0, y1, hw, tip, x=0.0, fuller=True, cut=True, hw_tip=None):
        """Double-edged straight blade from y0 to y1 (the point)."""
        ht = hw if hw_tip is None else hw_tip
        left = [(x, y0), (x - hw, y0), (x - ht, y1 - tip), (x, y1)]
        right = [(x, y0), (x + hw, y0), (x + ht, y1 - tip), (x, y1)]
        self.poly(left, LIGHT, cut=cut)
        self.poly(right, SHADE, cut=cut)
        # bright edge bevel on the lit side
        self.poly([(x - hw, y0), (x - hw + 0.035, y0), (x - ht + 0.035, y1 - tip), (x, y1 - 0.05), (x - ht, y1 - tip)], HI, detail=True)
        if fuller:
            self.stroke([(x, y0 + 0.12), (x, y1 - tip - 0.25)], 0.055, MID + 10, detail=True)

    def curved_blade(self, curve, t0, t1, w_left, w_right, n=48, left_tone=LIGHT, right_tone=SHADE,
                     cut=True, taper=0.85):
        """Blade along curve(t) -> (x, y); half-widths w_left(k), w_right(k) with k in 0..1
        on the left / right of the direction of travel, tapering to 0 after `taper`."""
        left, mid, right = [], [], []
        for i in range(n + 1):
            t = t0 + (t1 - t0) * i / n
            x, y = curve(t)
            dx, dy = _deriv(curve, t)
            ln = math.hypot(dx, dy) or 1
            nx, ny = -dy / ln, dx / ln   # left normal
            k = i / n
            f = 1.0 if k < taper else max(0.0, math.cos((k - taper) / (1 - taper) * math.pi / 2))
            wl, wr = w_left(k) * f, w_right(k) * f
            left.append((x + nx * wl, y + ny * wl))
            right.append((x - nx * wr, y - ny * wr))
            mid.append((x, y))
        self.poly(left + mid[::-1], left_tone, cut=cut)
        self.poly(mid + right[::-1], right_tone, cut=cut)
        return left, mid, right

    def hole(self, cx, cy, r):
        """Punch a round hole through everything drawn so far."""
        x0, y0 = self.P(cx - r, cy + r)
        x1, y1 = self.P(cx + r, cy - r)
        self.da.ellipse([x0, y0, x1, y1], fill=0)

    def handle(self, y0, y1, w, wraps=True, x=0.0, tone=GRIP, wrap_tone=DARK, r=None):
        self.rrect(x - w / 2, y0, x + w / 2, y1, w * 0.35 if r is None else r, tone)
        if wraps:
            step = w * 0.9
            y = y0 + step * 0.6
            while y < y1 - step * 0.3:
                self.stroke([(x - w / 2 + 0.02, y - step * 0.25), (x + w / 2 - 0.02, y + step * 0.25)],
                            w * 0.16, wrap_tone, detail=True, caps=False)
                y += step
        # lit stripe
        self.rrect(x - w / 2 + w * 0.14, y0 + 0.05, x - w / 2 + w * 0.3, y1 - 0.05, w * 0.08, tone + 30, detail=True)

    def guard(self, y, hw, h, tone=MID, x=0.0, r=None):
        self.rrect(x - hw, y - h / 2, x + hw, y + h / 2, h / 2 if r is None else r, tone)
        self.rrect(x - hw + 0.04, y + h * 0.05, x + hw - 0.04, y + h / 2 - h * 0.18, h * 0.2, min(255, tone + 40), detail=True)

    def pommel(self, y, r, tone=MID, x=0.0):
        self.circle(x, y, r, tone)
        self.circle(x - r * 0.3, y + r * 0.3, r * 0.32, min(255, tone + 50), detail=True)

    def shaft(self, y0, y1, w, tone=150, x=0.0, grain=True):
        self.rrect(x - w / 2, y0, x + w / 2, y1, w / 2, tone)
        self.rrect(x - w / 2 + w * 0.18, y0 + w * 0.4, x - w / 2 + w * 0.36, y1 - w * 0.4, w * 0.09, tone + 35, detail=True)
        if grain:
            self.stroke([(x + w * 0.18, y0 + 0.3), (x + w * 0.18, y1 - 0.3)], w * 0.08, tone - 25, detail=True)

    def band(self, y, w, h=0.09, tone=MID, x=0.0):
        self.rrect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, h * 0.3, tone)
        self.stroke([(x - w / 2 + 0.03, y + h * 0.15), (x + w / 2 - 0.03, y + h * 0.15)], h * 0.22, min(255, tone + 45), detail=True, caps=False)

    # -- output -----------------------------------------------------------
    def render(self):
        """RGBA at supersampled size (greyscale colour, outline, glow)."""
        sw = OUTLINE_PX * SS
        blur = self.alpha.filter(ImageFilter.GaussianBlur(sw / 2.0))
        outer = blur.point(lambda v: 255 if v > 6 else 0)
        tone = Image.composite(self.tone, Image.new("L", self.tone.size, OUTLINE_TONE), self.alpha)
        alpha = outer
        if self.glow.getbbox():
            # the glow is white light outside the drawn parts
            glow_only = ImageChops.subtract(self.glow, outer)
            tone = Image.composite(Image.new("L", tone.size, 255), tone, glow_only.point(lambda v: 255 if v > 0 else 0))
            alpha = ImageChops.lighter(alpha, self.glow)
        return Image.merge("RGBA", (tone, tone, tone, alpha))


def _deriv(f, t, h=1e-4):
    a = f(t - h)
    b = f(t + h)
    return (b[0] - a[0]) / (2 * h), (b[1] - a[1]) / (2 * h)


# --------------------------------------------------------------------------
# Convex geometry for the trigger
# --------------------------------------------------------------------------
def convex_hull(points):
    pts = sorted(set((round(x, 5), round(y, 5)) for x, y in points))
    if len(pts) <= 2:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 1e-9:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 1e-9:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]   # counter-clockwise


def polygon_area(p):
    return 0.5 * sum(p[i][0] * p[(i + 1) % len(p)][1] - p[(i + 1) % len(p)][0] * p[i][1] for i in range(len(p)))


def _intersect(p1, p2, p3, p4):
    """Intersection of the lines p1p2 and p3p4 (None if parallel)."""
    d = (p1[0] - p2[0]) * (p3[1] - p4[1]) - (p1[1] - p2[1]) * (p3[0] - p4[0])
    if abs(d) < 1e-12:
        return None
    a = p1[0] * p2[1] - p1[1] * p2[0]
    b = p3[0] * p4[1] - p3[1] * p4[0]
    return ((a * (p3[0] - p4[0]) - (p1[0] - p2[0]) * b) / d,
            (a * (p3[1] - p4[1]) - (p1[1] - p2[1]) * b) / d)


def reduce_polygon(hull, max_vertices=8):
    """Enclosing convex polygon with at most max_vertices vertices.

    Repeatedly removes the edge (i, i+1) whose neighbouring edges, extended to
    their intersection, add the least area. The result always contains the
    input polygon.
    """
    p = list(hull)
    while len(p) > max_vertices:
        best = None
        n = len(p)
        for i in range(n):
            a, b, c, d = p[(i - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]
            q = _intersect(a, b, c, d)
            if q is None:
                continue
            # q must lie beyond b and c along the extended edges
            if (q[0] - b[0]) * (b[0] - a[0]) + (q[1] - b[1]) * (b[1] - a[1]) < -1e-9:
                continue
            if (q[0] - c[0]) * (c[0] - d[0]) + (q[1] - c[1]) * (c[1] - d[1]) < -1e-9:
                continue
            added = abs(polygon_area([b, q, c]))
            if best is None or added < best[0]:
                best = (added, i, q)
        if best is None:
            raise ValueError("cannot reduce polygon")
        _, i, q = best
        n = len(p)
        j = (i + 1) % n
        if j == 0:
            p = [q] + p[1:i]
        else:
            p = p[:i] + [q] + p[j + 1:]
    return p
