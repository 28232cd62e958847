"""Small builders for scene and template files: objects, components, UI rectangles.

Scenes are JSON trees (see src/platform/content/FORMAT.md). Writing them through these helpers
keeps the layout readable and lets one change of a measure move everything that depends on it.
"""
import json
from pathlib import Path

LOCALE = Path(__file__).resolve().parent.parent.parent / "content" / "locale"

# Reference canvas, and world units per canvas pixel (the camera shows 9 x 16 units).
CANVAS_W, CANVAS_H = 1080, 1920
PX_PER_UNIT = 120

FONT = "fonts/Comfortaa-Bold.ttf"
FONT_LIGHT = "fonts/Comfortaa-Regular.ttf"

# The theme pair and the support colours of the style guide (content/README.md).
MINT = "#34E0A1"
NIGHT = "#141A2E"
# The run's theme pair: its foreground on NIGHT, and NIGHT on it when the colours swap. A softer
# mint than the buttons', so that the swapped screen is calm rather than glaring.
THEME_FG = "#5CCFAE"
PANEL = "#222B48"
PANEL2 = "#2E395E"
INK = "#0B0F1C"
SNOW = "#F4F6FF"
DIM = "#8A93B8"
GEM = "#4CC9F0"
GOLD = "#FFC93C"
DANGER = "#FF4D6D"
VIOLET = "#9B6BFF"
CLEAR = "#00000000"


def obj(name, components=(), children=(), position=None, rotation=None, scale=None, tag=None, active=True,
        keep=False):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = list(position)
    if rotation is not None:
        o["rotation"] = list(rotation)
    if scale is not None:
        o["scale"] = list(scale)
    if keep:
        o["keepAcrossLoads"] = True
    comps = [c for c in components if c]
    if comps:
        o["components"] = comps
    kids = [c for c in children if c]
    if kids:
        o["children"] = kids
    return o


def comp(type_name, enabled=True, **fields):
    c = {"type": type_name}
    if not enabled:
        c["enabled"] = False
    if fields:
        c["fields"] = fields
    return c


def instance(template, name=None, position=None, active=None, fields=None):
    o = {"template": template}
    if name:
        o["name"] = name
    if position is not None:
        o["position"] = list(position)
    if active is not None:
        o["active"] = active
    if fields:
        o["fields"] = fields
    return o


def action(target, component, method, argument=None):
    a = {"target": target, "component": component, "method": method}
    if argument is not None:
        a["argument"] = argument
    return a


# ---- UI rectangles ----
# Anchors and pivot are fractions of the parent with y up; positions are canvas pixels, y up.
# `pos` places the rectangle's pivot (its centre unless given) relative to the anchor.

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5), anchor_max=None):
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor_max or anchor),
                pivot=list(pivot), anchoredPosition=list(pos), sizeDelta=list(size))


def stretch(inset=0):
    """Fills the parent, with `inset` pixels of margin on every side."""
    return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0.5, 0.5], anchoredPosition=[0, 0],
                sizeDelta=[-2 * inset, -2 * inset])


def image(sprite=None, color=SNOW, sliced=False, hit=True, fill=None):
    fields = {"color": color, "raycastTarget": hit}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["sliced"] = True
    if fill is not None:
        fields["fillAmount"] = fill
    return comp("Image", **fields)


def text(value, size=64, color=SNOW, align="MiddleCenter", font=FONT, wrap=True, icon=None):
    return comp("Text", text=value, fontSize=size, color=color, alignment=align, font=font, wrap=wrap, **(icon or {}))


def leading_icon(sprite, color, size, gap):
    """A text's icon, kept beside the text and aligned with it as one piece."""
    return {"icon": sprite, "iconColor": color, "iconSize": size, "iconGap": gap}


_english = None


def english(key):
    """The authored (English) text of a translation key; a key the table lacks stops the script."""
    global _english
    if _english is None:
        _english = json.loads((LOCALE / "English.json").read_text(encoding="utf-8"))
    if key not in _english:
        raise SystemExit(f"no text {key!r} in content/locale/English.json: add it to every table there")
    return _english[key]


def ltext(key, size=64, color=SNOW, align="MiddleCenter", font=FONT, wrap=True, icon=None):
    """A text the player reads, in the current language: the English text and the key that
    switches it (src/platform/localization/Localization.h)."""
    return [text(english(key), size, color, align, font, wrap, icon), comp("LocalizedText", _key=key)]


def label(name, key, anchor, pos, size, font_size=64, color=SNOW, align="MiddleCenter", tag=None, font=FONT,
          extra=()):
    """A translated text in its rectangle; `key` names it in content/locale/."""
    return obj(name, [rect(anchor, pos, size), *ltext(key, font_size, color, align, font), *extra], tag=tag)


# A screen's pop-in lasts a quarter of a second: long enough to be seen.
POP_SPEED = 4.0


def canvas(name, sort, states, children, extra=(), pop=True):
    """A screen: shown in the listed states, popping in when shown."""
    comps = [comp("Canvas", sortOrder=sort), stretch(), comp("CanvasStates", canvasState=states)]
    if pop:
        comps.append(comp("PopUpScaler", _speed=POP_SPEED))
    return obj(name, comps + list(extra), children)


# Every scene with buttons holds their press sound on its "Audio" object (play_field.click_audio);
# a template, whose references stay inside it, holds its own.
CLICK_AUDIO = "Audio"


def click_sound(holder=CLICK_AUDIO):
    """A control's press sound, muted with the other sounds by the sound switch."""
    return comp("PointerDown", onPointerDownEvent=[action(holder, "ClickSound", "Play")])

