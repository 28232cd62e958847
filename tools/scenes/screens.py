"""The canvases of the game scene: menu, run, results, shop and settings."""
from functools import partial

import ads
import shop as shop_panel
from layout import (CLEAR, DANGER, DIM, FONT_LIGHT, GEM, GOLD, INK, MINT, NIGHT, PANEL, PANEL2, SNOW, THEME_FG,
                    action, canvas, click_sound, comp, image, label, ltext, obj, rect, stretch, text)

UI_PATH = "UI"   # the object holding UI, Score and the other screen-wide components

BUTTON = "sprites/ui/button.png"
PANEL_SPRITE = "sprites/ui/panel.png"


def glyph(name):
    return f"sprites/ui/glyphs/{name}.png"


def icon_button(name, anchor, pos, glyph_name, size=170, color=PANEL2, extra=(), sound=False):
    """A round button with a white glyph; `extra` adds its behaviour, `sound` the game scene's
    click."""
    return obj(name, [rect(anchor, pos, (size, size)), image(BUTTON, color, sliced=True),
                      click_sound() if sound else None, *extra], [
        obj("Glyph", [rect((0.5, 0.5), (0, 0), (size * 0.55, size * 0.55)), image(glyph(glyph_name), SNOW, hit=False)]),
    ])


def wide_button(name, anchor, pos, caption_key, size=(620, 200), color=MINT, caption_color=NIGHT, extra=(),
                sound=False):
    return obj(name, [rect(anchor, pos, size), image(BUTTON, color, sliced=True),
                      click_sound() if sound else None, *extra], [
        obj("Caption", [stretch(), *ltext(caption_key, 80, caption_color)]),
    ])


def menu_element(state):
    return comp("MenuElement", _canvasState=state, _ui=UI_PATH)


def closer(name, anchor, pos):
    return icon_button(name, anchor, pos, "close", 140, PANEL2, sound=True, extra=[
        comp("PanelCloser"),
        comp("Button", onClick=[action(f"{{screen}}/{name}", "PanelCloser", "Close")]),
    ])


def fix_paths(node, screen_path):
    """Fills "{screen}" in action targets with the screen's path."""
    if isinstance(node, dict):
        for k, v in node.items():
            if k == "target" and isinstance(v, str):
                node[k] = v.replace("{screen}", screen_path)
            else:
                fix_paths(v, screen_path)
    elif isinstance(node, list):
        for v in node:
            fix_paths(v, screen_path)
    return node


def totals_bar():
    """The stored totals along the top, where the player looks: in the menu, during a run (they
    pop with every kill and gem), on the results and over the shop's backdrop."""
    def total(name, anchor, pos, icon, color):
        return obj(name, [rect(anchor, pos, (400, 120)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            obj("Icon", [rect((0, 0.5), (72, 0), (76, 76)), image(f"sprites/ui/icons_color.png#{icon}", SNOW, hit=False)]),
            obj("Value", [rect((0, 0.5), (240, 0), (270, 100)), text("0", 64, color)]),
        ])
    return canvas("TotalsCanvas", 25, ["Menu", "Game", "Over", "Shop"], [
        obj("Totals", [rect((0.5, 1), (0, -40), (1000, 120), pivot=(0.5, 1))], [
            total("Kills", (0, 0.5), (200, 0), 0, GOLD),
            total("Gems", (1, 0.5), (-200, 0), 1, GEM),
        ]),
    ], pop=False)


def menu():
    play = obj("PlayButton", [rect((0.5, 0.5), (0, 110), (460, 460)), image(BUTTON, MINT, sliced=True), click_sound(),
                              comp("Button", onClick=[action(UI_PATH, "UI", "StartGame")]),
                              comp("ButtonScaler", isActive=True, _finalScale=[1.06, 1.06, 1.06])], [
        obj("Glyph", [rect((0.5, 0.5), (20, 0), (260, 260)), image(glyph("play"), NIGHT, hit=False)]),
    ])
    return canvas("MenuCanvas", 10, ["Menu"], [
        obj("Logo", [rect((0.5, 1), (0, -220), (820, 315), pivot=(0.5, 1)),
                     image("sprites/ui/logo.png", SNOW, hit=False)]),
        play,
        label("Hint", "menu.hint", (0.5, 0.5), (0, -205), (860, 120), 44, SNOW, font=FONT_LIGHT),
        # Clear of the weapon, which rests low across the screen (its widest head reaches up to
        # about 420 px from the bottom).
        icon_button("AchievementsButton", (0.5, 0), (-330, 610), "trophy", 170, PANEL2, sound=True,
                    extra=[comp("ButtonAchievements")]),
        icon_button("ShopButton", (0.5, 0), (-110, 610), "shop", 170, PANEL2, sound=True, extra=[menu_element("Shop")]),
        icon_button("SettingsButton", (0.5, 0), (110, 610), "settings", 170, PANEL2, sound=True,
                    extra=[menu_element("Settings")]),
        icon_button("LeaderboardButton", (0.5, 0), (330, 610), "medal", 170, PANEL2, sound=True,
                    extra=[comp("ButtonLeaderboards")]),
    ])


def game():
    return canvas("GameCanvas", 5, ["Game"], [
        obj("TapArea", [stretch(), image(None, CLEAR), comp("WeaponControlles")]),
        obj("Points", [rect((0.5, 1), (0, -190), (600, 200), pivot=(0.5, 1)), text("0", 150, THEME_FG),
                       comp("Points")], tag="Colorize"),
        # Floats up from a cut enemy (RunMarks moves it); canvas pixels from the centre.
        obj("PlusOne", [rect((0.5, 0.5), (0, 0), (240, 120)), text("+1", 76, GOLD)]),
    ], pop=False)


def reward_slot():
    """The video button of the Over panel (tools/scenes/ads.py)."""
    components, children = ads.reward_slot(f"{UI_PATH}/OverCanvas/Panel/RewardSlot")
    return obj("RewardSlot", [rect((0.5, 0), (0, 100), (700, 150)), *components], children)


def over():
    """The results: what ended the run, its haul, the best run, room for the reward button, and
    the buttons above the resting weapon."""
    def haul(name, pos, color):
        return obj(name, [rect((0.5, 1), pos, (700, 130)), text("0", 100, color)])
    panel = f"{UI_PATH}/OverCanvas/Panel"
    return canvas("OverCanvas", 10, ["Over"], [
        obj("Panel", [rect((0.5, 0.5), (0, 275), (900, 930)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False),
                      comp("BestRun", _prefsKey="best_kills", _textKey="over.best", _bestText=f"{panel}/Best",
                           _newBest=f"{panel}/NewBest")], [
            label("Title", "over.title", (0.5, 1), (0, -95), (800, 120), 84, SNOW),
            obj("Reason", [rect((0.5, 1), (0, -185), (840, 70)), text("", 48, DANGER, font=FONT_LIGHT)]),
            haul("SessionKills", (0, -315), GOLD),
            haul("SessionGems", (0, -445), GEM),
            obj("Best", [rect((0.5, 1), (0, -560), (700, 80)), text("", 52, SNOW, font=FONT_LIGHT)]),
            obj("NewBest", [rect((0.5, 1), (0, -648), (440, 86)), image(BUTTON, GOLD, sliced=True, hit=False),
                            comp("ButtonScaler", isActive=True, _finalScale=[1.1, 1.1, 1.1], _count=2, _delay=0.6)], [
                obj("Caption", [stretch(), *ltext("over.new_best", 46, NIGHT)]),
            ]),
            reward_slot(),
        ]),
        wide_button("ReplayButton", (0.5, 0.5), (-95, -330), "over.again", size=(560, 190), sound=True,
                    extra=[comp("Button", onClick=[action(UI_PATH, "UI", "StartGame")]),
                           comp("ButtonScaler", isActive=True)]),
        icon_button("HomeButton", (0.5, 0.5), (330, -330), "home", 170, PANEL2, sound=True, extra=[menu_element("Menu")]),
    ])


def shop(weapons):
    return fix_paths(shop_panel.shop_canvas(weapons, closer("ShopCloseButton", (1, 1), (-130, -340))),
                     f"{UI_PATH}/ShopCanvas")


def toggle(name, caption, key, pos, glyph_name):
    """A switch row as phones show them: the feature's name, and a track that is coloured with
    the knob on the right while the feature is on, grey with the knob on the left while it is
    off. The key names the off side, so the knob's authored (unset) place is the right."""
    return obj(name + "Row", [rect((0.5, 0.5), pos, (820, 180))], [
        obj("Icon", [rect((0, 0.5), (90, 0), (110, 110)), image(glyph(glyph_name), SNOW, hit=False)]),
        label("Caption", caption, (0, 0.5), (355, 0), (390, 120), 56, SNOW, align="MiddleLeft"),
        obj(name, [rect((1, 0.5), (-140, 0), (240, 120)), image("sprites/ui/toggle_track.png", PANEL2), click_sound(),
                   comp("Toggle", _prefsKey=key, _toggleImage=f"{UI_PATH}/SettingsCanvas/Panel/{name}Row/{name}/Knob"),
                   comp("ToggleLook", _onColor=MINT, _offColor="#4A5478", _setMeansOff=True)],
            [obj("Knob", [rect((0.5, 0.5), (60, 0), (100, 100)), image("sprites/ui/toggle_knob.png", SNOW, hit=False)])]),
    ])


# Where the contact button's mail goes.
SUPPORT_EMAIL = "moodcut.support@quorvel.example"


def talk_button(name, key, glyph_name, pos, behaviour):
    """A button of the settings that opens a link: a glyph over its caption."""
    return obj(name, [rect((0.5, 0.5), pos, (390, 230)), image(BUTTON, PANEL2, sliced=True), click_sound(), behaviour], [
        obj("Glyph", [rect((0.5, 1), (0, -70), (90, 90)), image(glyph(glyph_name), SNOW, hit=False)]),
        obj("Caption", [rect((0.5, 0), (0, 55), (370, 80)), *ltext(key, 40, SNOW)]),
    ])


def settings():
    screen = canvas("SettingsCanvas", 20, ["Settings"], [
        # Opaque: nothing of the play field shows through.
        obj("Backdrop", [stretch(), image(None, INK)]),
        obj("Panel", [rect((0.5, 0.5), (0, 0), (940, 1120)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            label("Title", "settings.title", (0.5, 1), (0, -110), (800, 140), 90, SNOW),
            toggle("SoundToggle", "settings.sound", "soundOff", (0, 200), "sound_on"),
            toggle("VibrationToggle", "settings.vibration", "vibrationOff", (0, 0), "vibration_on"),
            talk_button("MailButton", "settings.contact", "mail", (-205, -230), comp("SendMail", _email=SUPPORT_EMAIL)),
            talk_button("RateButton", "settings.rate", "star", (205, -230), comp("RateThisApp")),
            label("VersionCaption", "settings.version", (0.5, 0), (-210, 80), (400, 80), 40, DIM, align="MiddleRight",
                  font=FONT_LIGHT),
            obj("Version", [rect((0.5, 0), (210, 80), (400, 80)), text("", 40, DIM, "MiddleLeft", FONT_LIGHT),
                            comp("AppVersionUpdater")]),
        ]),
        closer("SettingsCloseButton", (0.5, 0.5), (400, 490)),
    ])
    return fix_paths(screen, f"{UI_PATH}/SettingsCanvas")


def ui_root(weapons):
    totals = f"{UI_PATH}/TotalsCanvas/Totals"
    score_texts = {
        "_gemsTransform": f"{totals}/Gems",
        "_gemsText": f"{totals}/Gems/Value",
        "_killsTransform": f"{totals}/Kills",
        "_killsText": f"{totals}/Kills/Value",
        "_sessionGemsText": f"{UI_PATH}/OverCanvas/Panel/SessionGems",
        "_sessionKillsText": f"{UI_PATH}/OverCanvas/Panel/SessionKills",
    }
    screens = [menu(), totals_bar(), game(), over(), shop(weapons), settings()]
    return obj(UI_PATH, [
        comp("UI", _canvases=[f"{UI_PATH}/{s['name']}" for s in screens]),
        comp("Score", _gemsPrefs="gems", _killsPrefs="kills", **score_texts),
        comp("Colorizer", _colorizeTag="Colorize", _colorsData="data/colors.json", _lerpedColor1=THEME_FG,
             _lerpedColor2=NIGHT, _lerpSpeed=0.25),
    ], screens + [shop_panel.unlock_window(partial(icon_button, sound=True), partial(wide_button, sound=True))])


def back_button():
    return obj("BackButton", [comp("BackButton")])


def services():
    """Game services and the review request. Before the screens: the player is signed in before the
    stored totals are checked, so that a reset of edited totals is reported. The game scene is only
    reached once the tutorial is passed, so it is where the tutorial achievement is unlocked."""
    return obj("Services", [comp("PlayServices"), comp("AchievementsUnlocker"), comp("EventsSender"),
                            comp("LeaderboardsSender"), comp("ReviewRequester"), comp("TutorialPassed")])
