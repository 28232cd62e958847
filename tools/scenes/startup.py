"""The scenes of the first start: the loader (consent, then the tutorial or the game) and the
tutorial, with the consent window's template and the shell kept across scenes."""
import copy

from layout import (CLICK_AUDIO, DIM, FONT_LIGHT, GEM, GOLD, MINT, NIGHT, PANEL, PANEL2, SNOW, action, click_sound,
                    comp, image, label, leading_icon, ltext, obj, rect, stretch, text)
from play_field import camera, click_audio, emoji_template, finish, sound, weapon_pivot
from screens import PANEL_SPRITE, glyph, wide_button

LOADER = "Loader"
PRIVACY_URL = "https://quorvel.example/moodcut/privacy"
CONSENT_CLIP = "data/consent_disappear.json"

# The tutorial's grip sits higher than the game's, so that a target can be cut before it falls
# to the freeze line (world height -0.5); the bottom trigger lies far below, so that a resumed
# target is retired by its own timer before it could fall out.
TUTORIAL_PIVOT = (0.0, -3.2)
TUTORIAL_FINISH_Y = -14.0

# The scripted order: what each step teaches, the target of that kind and its card's picture.
STEPS = [
    ("Enemy", "tutorial.enemy", "sprites/faces/angry_02.png", "sprites/bubbles/bubble_01.png", "hint_enemies"),
    ("Gem", "tutorial.gem", "sprites/gem.png", None, "hint_gems"),
    ("Friend", "tutorial.friend", "sprites/faces/friendly_01.png", None, "hint_friends"),
]


def language():
    """First in every scene, so that every text of the scene is made in the player's language."""
    return obj("Language", [comp("LanguageSetter")])


def shell():
    """Set up once at the first scene and kept: frame rate, resolution, one finger, the readout."""
    return obj("Shell", [comp("PersistentObject"), comp("FPSSetter", _frameRate=60, _vSync=False),
                         comp("ResolutionScaler", _scale=0.75), comp("MultitouchDisabler"),
                         comp("FPSDisplay", _color=SNOW)])


def loading_screen(sort=50):
    """The scene loader with its loading screen: shown when a load begins, the bar filling as the
    next scene loads."""
    bar = f"{LOADER}/LoadingCanvas/Bar/Fill"
    return obj(LOADER, [comp("SceneLoader", _tutorialId=1, _gameId=2, _canvas=f"{LOADER}/LoadingCanvas", _fill=bar)], [
        obj("LoadingCanvas", [comp("Canvas", enabled=False, sortOrder=sort), stretch()], [
            obj("Backdrop", [stretch(), image(None, NIGHT)]),
            obj("Logo", [rect((0.5, 0.5), (0, 260), (860, 250)), image("sprites/ui/logo.png", SNOW, hit=False)]),
            label("Caption", "loader.loading", (0.5, 0.5), (0, -120), (800, 100), 56, DIM, font=FONT_LIGHT),
            obj("Bar", [rect((0.5, 0.5), (0, -240), (720, 48)), image("sprites/ui/progress_back.png", PANEL2,
                                                                         sliced=True, hit=False)], [
                obj("Fill", [stretch(), image("sprites/ui/progress_fill.png", MINT, sliced=True, hit=False, fill=0)]),
            ]),
        ]),
    ])


def consent_clip():
    return {"type": "AnimationClip", "fields": {"name": "Consent_Disappear", "length": 0.3, "fromScale": [1, 1, 1],
                                                 "toScale": [0.9, 0.9, 1], "fromAlpha": 1, "toAlpha": 0}}


def consent_window():
    """The template of the consent window, spawned under the loader's consent gate."""
    root = "ConsentWindow"
    checker = lambda method: [action(root, "ConsentChecker", method)]  # noqa: E731
    clicks, click = click_audio(root)
    return obj(root, [stretch(), comp("CanvasGroup"), comp("Animation", clips=[CONSENT_CLIP]),
                      comp("ConsentChecker", _animation=root, _disappearClip=CONSENT_CLIP),
                      comp("PopUpScaler"), clicks], [
        obj("Backdrop", [stretch(), image(None, "#0B0F1CE6")]),
        obj("Panel", [rect((0.5, 0.5), (0, 170), (940, 1260)),
                      image("sprites/ui/consent_panel.png", PANEL, sliced=True, hit=False)], [
            obj("Icon", [rect((0.5, 1), (0, -150), (200, 200)), image("sprites/ui/consent_icon.png", SNOW, hit=False)]),
            label("Title", "consent.title", (0.5, 1), (0, -320), (820, 120), 80, SNOW),
            label("Body", "consent.text", (0.5, 0.5), (0, -30), (820, 440), 44, DIM, font=FONT_LIGHT),
            # The shield stays beside the caption, and the caption on one line, in every language.
            obj("PrivacyPolicyButton", [rect((0.5, 0), (0, 250), (860, 120)), image(None, "#00000000"),
                                        click_sound(root), comp("PrivacyPolicy", _url=PRIVACY_URL)], [
                obj("Caption", [stretch(), *ltext("consent.privacy", 40, GEM,
                                                  icon=leading_icon(glyph("privacy"), GEM, 56, 18))]),
            ]),
        ]),
        wide_button("ConsentAcceptButton", (0.5, 0.5), (0, -720), "consent.accept", size=(620, 190),
                    extra=[click_sound(root), comp("Button", onClick=checker("Accept")),
                           comp("ButtonScaler", isActive=True)]),
        obj("ConsentDeclineButton", [rect((0.5, 0.5), (0, -880), (800, 110)), image(None, "#00000000"),
                                     click_sound(root), comp("Button", onClick=checker("Decline"))], [
            obj("Caption", [stretch(), *ltext("consent.decline", 50, DIM, font=FONT_LIGHT)]),
        ]),
        click,
    ])


def consent_gate():
    """Asks for consent at the first start; with consent given, goes on to the next scene."""
    return obj("Consent", [comp("Canvas", sortOrder=40), stretch()], [
        obj("Gate", [stretch(), comp("SpawnerPrefs", _prefsKey="_consent", _templateName="ConsentWindow",
                                     _isParent=True, _onCreated=[action(LOADER, "SceneLoader", "LoadScene")])]),
    ])


def loader_scene():
    return {"objects": [
        language(), shell(), camera(), loading_screen(), consent_gate(),
        obj("AutoPlayer", [comp("AutoPlayer", _promptNames=["ConsentAcceptButton"])]),
    ]}


# ---- The tutorial ----

TUTORIAL = "Tutorial"
CANVAS = "TutorialCanvas"


def tutorial_target(kind, face, bubble):
    """A target of the script, of a fixed kind and face: the pooled target with the tutorial's
    freeze, its phrase bubble only on an enemy."""
    t = copy.deepcopy(emoji_template())
    t["name"] = kind
    for c in t["components"]:
        if c["type"] == "Emoji":
            c["type"] = "TutorialEmoji"
            c["fields"].update(_emotion=kind, _emojiRenderer=f"Targets/{kind}", _rigidbody=f"Targets/{kind}",
                               _phraseRenderer=f"Targets/{kind}/Bubble", _phraseCollider=f"Targets/{kind}/Bubble")
        if c["type"] == "SpriteRenderer":
            c["fields"]["sprite"] = face
    for c in t["children"][0]["components"]:
        if c["type"] == "SpriteRenderer":
            c["fields"]["sprite"] = bubble
        if c["type"] == "BoxCollider2D" and not bubble:
            c["enabled"] = False
    t["position"] = [0, 14, 0]
    return t


def card(index, picture, text_key, button):
    """A hint card: a full-screen group that holds back taps while it shows, a panel with a
    picture and its text, and the card's button."""
    # The panel stays above the freeze line, so that the frozen target shows below it.
    return obj(f"Card{index}", [stretch(), comp("CanvasGroup")], [
        obj("Backdrop", [stretch(), image(None, "#0B0F1C80")]),
        obj("Panel", [rect((0.5, 1), (0, -170), (900, 700), pivot=(0.5, 1)),
                      image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            obj("Picture", [rect((0.5, 1), (0, -200), (320, 320)),
                            image(f"sprites/ui/{picture}.png", SNOW, hit=False)]),
            label("Text", text_key, (0.5, 0), (0, 150), (800, 220), 58, SNOW),
        ]),
        button,
    ])


def card_button(name, caption_key, behaviour):
    # Every card's button sits at the same place: a press there reaches the card that shows.
    return wide_button(name, (0.5, 0), (0, 300), caption_key, extra=[*behaviour, comp("ButtonScaler", isActive=True)],
                       sound=True)


def tutorial_canvas():
    counters = obj("Counters", [rect((0.5, 1), (0, -40), (1000, 130), pivot=(0.5, 1))], [
        obj(name, [rect(anchor, pos, (420, 130)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            obj("Icon", [rect((0, 0.5), (75, 0), (80, 80)), image(f"sprites/ui/icons.png#{icon}", color, hit=False)]),
            obj("Value", [rect((0, 0.5), (250, 0), (280, 110)), text("0", 70, color)]),
        ]) for name, anchor, pos, icon, color in (("Kills", (0, 0.5), (210, 0), 0, GOLD),
                                                  ("Gems", (1, 0.5), (-210, 0), 1, GEM))
    ])
    start = card_button("TutorialStartButton", "tutorial.start",
                        [comp("Button", onClick=[action(TUTORIAL, "UI", "StartGame")])])
    hints = [card(i + 1, picture, key, card_button("TutorialHintButton", "tutorial.got_it",
                                                   [comp("TutorialButtonHint")]))
             for i, (_, key, _, _, picture) in enumerate(STEPS)]
    end = card_button("TutorialEndButton", "tutorial.play", [comp("TutorialButtonEndler")])
    cards = [card(0, "hint_tap", "tutorial.welcome", start)] + hints + [card(len(STEPS) + 1, "hint_done",
                                                                             "tutorial.done", end)]
    return obj(CANVAS, [comp("Canvas", sortOrder=10), stretch()], [
        obj("TapArea", [stretch(), image(None, "#00000000"), comp("WeaponControlles")]),
        counters,
        *cards,
    ])


def tutorial_scene(weapons):
    cards = [f"{CANVAS}/Card{i}" for i in range(len(STEPS) + 2)]
    targets = [None] + [f"Targets/{kind}" for kind, *_ in STEPS]
    sounds = {"_attack1": "swing1", "_attack2": "swing2", "_killEnemy": "cut1", "_killGem": "gem",
              "_tutorialFinish": "tutorial_finish"}
    tutorial = obj(TUTORIAL, [
        comp("UI", _canvases=[]),
        comp("TutorialSpawner", _emojis=targets, _hints=cards),
        comp("TutorialScore", _killsTransform=f"{CANVAS}/Counters/Kills", _killsText=f"{CANVAS}/Counters/Kills/Value",
             _gemsTransform=f"{CANVAS}/Counters/Gems", _gemsText=f"{CANVAS}/Counters/Gems/Value"),
        comp("TutorialSounds", **{field: f"{TUTORIAL}/{field[1:]}" for field in sounds}),
        comp("TutorialVibrator"),
    ], [sound(field[1:], clip) for field, clip in sounds.items()])
    # The cards' buttons click as the game's do.
    clicks, click = click_audio()
    return {"objects": [
        language(), camera(), obj("Simulation", [comp("BasicSimulation")]),
        obj(CLICK_AUDIO, [clicks], [click]),
        obj("Targets", [], [tutorial_target(kind, face, bubble) for kind, _, face, bubble, _ in STEPS]),
        finish(TUTORIAL_FINISH_Y),
        weapon_pivot(weapons, TUTORIAL_PIVOT),
        tutorial_canvas(),
        tutorial,
        loading_screen(),
        obj("AutoPlayer", [comp("AutoPlayer", _ui=TUTORIAL, _weapon="WeaponPivot", _tapArea=f"{CANVAS}/TapArea",
                                _startButtons=[f"{CANVAS}/Card0/TutorialStartButton"],
                                _promptButtons=[f"{c}/{b}" for c, b in zip(
                                    cards[1:], ["TutorialHintButton"] * len(STEPS) + ["TutorialEndButton"])],
                                _targets=[t for t in targets if t])]),
    ]}

