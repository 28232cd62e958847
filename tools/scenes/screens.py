"""The canvases of the game scene: menu, run, results, shop and settings."""
import ads
import shop as shop_panel
from layout import (CLEAR, DIM, FONT_LIGHT, GEM, GOLD, INK, MINT, NIGHT, PANEL, PANEL2, SNOW, action, canvas, comp,
                    image, label, ltext, obj, rect, stretch, text)

UI_PATH = "UI"   # the object holding UI, Score and the other screen-wide components

BUTTON = "sprites/ui/button.png"
PANEL_SPRITE = "sprites/ui/panel.png"


def glyph(name):
    return f"sprites/ui/glyphs/{name}.png"


def icon_button(name, anchor, pos, glyph_name, size=170, color=PANEL2, extra=()):
    """A round button with a white glyph; `extra` adds its behaviour."""
    return obj(name, [rect(anchor, pos, (size, size)), image(BUTTON, color, sliced=True), *extra], [
        obj("Glyph", [rect((0.5, 0.5), (0, 0), (size * 0.55, size * 0.55)), image(glyph(glyph_name), SNOW, hit=False)]),
    ])


def wide_button(name, anchor, pos, caption_key, size=(620, 200), color=MINT, caption_color=NIGHT, extra=()):
    return obj(name, [rect(anchor, pos, size), image(BUTTON, color, sliced=True), *extra], [
        obj("Caption", [stretch(), *ltext(caption_key, 84, caption_color)]),
    ])


def menu_element(state):
    return comp("MenuElement", _canvasState=state, _ui=UI_PATH)


def closer(name, anchor, pos):
    return icon_button(name, anchor, pos, "close", 140, PANEL2, extra=[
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
    """The stored totals at the top of the menu and of the shop, above the shop's backdrop; they
    pop when they change."""
    def total(name, anchor, pos, icon, color):
        return obj(name, [rect(anchor, pos, (420, 130)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            obj("Icon", [rect((0, 0.5), (75, 0), (80, 80)), image(f"sprites/ui/icons.png#{icon}", color, hit=False)]),
            obj("Value", [rect((0, 0.5), (250, 0), (280, 110)), text("0", 70, color)]),
        ])
    return canvas("TotalsCanvas", 25, ["Menu", "Shop"], [
        obj("Totals", [rect((0.5, 1), (0, -40), (1000, 130), pivot=(0.5, 1))], [
            total("Kills", (0, 0.5), (210, 0), 0, GOLD),
            total("Gems", (1, 0.5), (-210, 0), 1, GEM),
        ]),
    ], pop=False)


def menu():
    play = obj("PlayButton", [rect((0.5, 0.5), (0, 40), (480, 480)), image(BUTTON, "#34E0A1", sliced=True),
                              comp("Button", onClick=[action(UI_PATH, "UI", "StartGame")]),
                              comp("ButtonScaler", isActive=True, _finalScale=[1.06, 1.06, 1.06])], [
        obj("Glyph", [rect((0.5, 0.5), (20, 0), (260, 260)), image(glyph("play"), NIGHT, hit=False)]),
    ])
    return canvas("MenuCanvas", 10, ["Menu"], [
        obj("Logo", [rect((0.5, 1), (0, -260), (860, 330), pivot=(0.5, 1)),
                     image("sprites/ui/logo.png", SNOW, hit=False)]),
        play,
        label("Hint", "menu.hint", (0.5, 0.5), (0, -290),
              (860, 130), 44, DIM, font=FONT_LIGHT),
        # Above the weapon, which rests low across the screen.
        icon_button("AchievementsButton", (0.5, 0), (-330, 470), "trophy", 170, PANEL2,
                    extra=[comp("ButtonAchievements")]),
        icon_button("ShopButton", (0.5, 0), (-110, 470), "shop", 170, PANEL2, extra=[menu_element("Shop")]),
        icon_button("SettingsButton", (0.5, 0), (110, 470), "settings", 170, PANEL2,
                    extra=[menu_element("Settings")]),
        icon_button("LeaderboardButton", (0.5, 0), (330, 470), "medal", 170, PANEL2,
                    extra=[comp("ButtonLeaderboards")]),
    ])


def game():
    return canvas("GameCanvas", 5, ["Game"], [
        obj("TapArea", [stretch(), image(None, CLEAR), comp("WeaponControlles")]),
        obj("Points", [rect((0.5, 1), (0, -90), (600, 200), pivot=(0.5, 1)), text("0", 150, MINT),
                       comp("Points")], tag="Colorize"),
    ], pop=False)


def reward_slot():
    """The video button of the Over panel (tools/scenes/ads.py)."""
    components, children = ads.reward_slot(f"{UI_PATH}/OverCanvas/Panel/RewardSlot")
    return obj("RewardSlot", [rect((0.5, 0), (0, 100), (700, 150)), *components], children)


def over():
    def haul(name, pos, color):
        return obj(name, [rect((0.5, 0.5), pos, (700, 150)), text("0", 110, color)])
    return canvas("OverCanvas", 10, ["Over"], [
        obj("Panel", [rect((0.5, 0.5), (0, 200), (900, 820)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            label("Title", "over.title", (0.5, 1), (0, -120), (800, 140), 90, SNOW),
            haul("SessionKills", (0, 60), GOLD),
            haul("SessionGems", (0, -120), GEM),
            reward_slot(),
        ]),
        wide_button("ReplayButton", (0.5, 0.5), (0, -420), "over.again",
                    extra=[comp("Button", onClick=[action(UI_PATH, "UI", "StartGame")]),
                           comp("ButtonScaler", isActive=True)]),
        icon_button("HomeButton", (0.5, 0.5), (0, -680), "home", 170, PANEL2, extra=[menu_element("Menu")]),
    ])


def shop(weapons):
    return fix_paths(shop_panel.shop_canvas(weapons, closer("ShopCloseButton", (1, 1), (-130, -340))),
                     f"{UI_PATH}/ShopCanvas")


def toggle(name, caption, key, pos, glyph_name):
    """A switch row: a caption and a track whose knob jumps to the other side when pressed."""
    return obj(name + "Row", [rect((0.5, 0.5), pos, (820, 180))], [
        obj("Icon", [rect((0, 0.5), (90, 0), (110, 110)), image(glyph(glyph_name), SNOW, hit=False)]),
        label("Caption", caption, (0, 0.5), (355, 0), (390, 120), 54, SNOW, align="MiddleLeft"),
        obj(name, [rect((1, 0.5), (-140, 0), (240, 120)), image("sprites/ui/toggle_track.png", PANEL2),
                   comp("Toggle", _prefsKey=key, _toggleImage=f"{UI_PATH}/SettingsCanvas/Panel/{name}Row/{name}/Knob")],
            [obj("Knob", [rect((0.5, 0.5), (-60, 0), (100, 100)), image("sprites/ui/toggle_knob.png", MINT)])]),
    ])


# Where the contact button's mail goes.
SUPPORT_EMAIL = "moodcut.support@quorvel.example"


def talk_button(name, key, glyph_name, pos, behaviour):
    """A button of the settings that opens a link: a glyph over its caption."""
    return obj(name, [rect((0.5, 0.5), pos, (390, 230)), image(BUTTON, PANEL2, sliced=True), behaviour], [
        obj("Glyph", [rect((0.5, 1), (0, -70), (90, 90)), image(glyph(glyph_name), SNOW, hit=False)]),
        obj("Caption", [rect((0.5, 0), (0, 55), (370, 80)), *ltext(key, 40, SNOW)]),
    ])


def settings():
    screen = canvas("SettingsCanvas", 20, ["Settings"], [
        obj("Backdrop", [stretch(), image(None, "#0B0F1CE6")]),
        obj("Panel", [rect((0.5, 0.5), (0, 0), (940, 1120)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            label("Title", "settings.title", (0.5, 1), (0, -110), (800, 140), 90, SNOW),
            toggle("SoundToggle", "settings.sound_off", "soundOff", (0, 200), "sound_off"),
            toggle("VibrationToggle", "settings.vibration_off", "vibrationOff", (0, 0), "vibration_off"),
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
        comp("Colorizer", _colorizeTag="Colorize", _colorsData="data/colors.json", _lerpedColor1=MINT,
             _lerpedColor2=NIGHT, _lerpSpeed=0.25),
    ], screens + [shop_panel.unlock_window(icon_button, wide_button)])


def back_button():
    return obj("BackButton", [comp("BackButton")])


def services():
    """Game services and the review request. Before the screens: the player is signed in before the
    stored totals are checked, so that a reset of edited totals is reported. The game scene is only
    reached once the tutorial is passed, so it is where the tutorial achievement is unlocked."""
    return obj("Services", [comp("PlayServices"), comp("AchievementsUnlocker"), comp("EventsSender"),
                            comp("LeaderboardsSender"), comp("ReviewRequester"), comp("TutorialPassed")])
