"""The world side of the game scene: camera, targets, the weapon, effects, sounds."""
import json

from layout import CLEAR, CLICK_AUDIO, DANGER, GEM, GOLD, NIGHT, SNOW, THEME_FG, action, comp, instance, obj

POOL_SIZE = 14
PIVOT = (0.0, -5.5)   # the weapon's grip: low in the centre, so the swing sweeps the targets' path
FINISH_Y = -8.9       # the bottom trigger lies just below the screen (half height 8)

# Sorting orders (style guide).
ORDER_DANGER, ORDER_TARGET, ORDER_BUBBLE, ORDER_WEAPON, ORDER_SHADE, ORDER_TRAIL, ORDER_FX = 5, 10, 11, 20, 21, 25, 30
ORDER_MARK = 31   # the marks of RunMarks, over the bursts


def sprites_data(prefix, count):
    return {"type": "SpritesData", "fields": {"sprites": [f"sprites/{prefix}_{i:02d}.png" for i in range(count)]}}


def data_assets(face_counts, bubble_count):
    angry, friendly = face_counts
    return {
        "data/colors.json": {"type": "ColorsData", "fields": {"color1": THEME_FG, "color2": NIGHT}},
        "data/faces_angry.json": sprites_data("faces/angry", angry),
        "data/faces_friendly.json": sprites_data("faces/friendly", friendly),
        "data/phrases.json": sprites_data("bubbles/bubble", bubble_count),
    }


def emoji_template():
    """One pooled target: a face on a dynamic body with its trigger, and the phrase bubble's
    box trigger on the same body. The bubble's picture is drawn upright and inside the view
    (BubbleOnScreen); its box turns with the target."""
    return obj("Emoji", [
        comp("Rigidbody2D", isKinematic=True, gravityScale=0.55, mass=1.0, angularDrag=0.0),
        comp("CircleCollider2D", isTrigger=True, radius=0.55),
        comp("SpriteRenderer", sprite="sprites/faces/angry_00.png", sortingOrder=ORDER_TARGET),
        comp("Emoji", _emotion="Enemy", _phraseSprites="data/phrases.json", _phraseRenderer="Emoji/Bubble",
             _phraseCollider="Emoji/Bubble", _emojiBadSprites="data/faces_angry.json",
             _emojiGoodSprites="data/faces_friendly.json", _bitsSprite="sprites/gem.png", _emojiRenderer="Emoji",
             _rigidbody="Emoji", _throwTorque=2.0, _chanceFriend=0.25, _chanceGem=0.9),
    ], [
        obj("Bubble", [
            comp("SpriteRenderer", sprite="sprites/bubbles/bubble_00.png", sortingOrder=ORDER_BUBBLE),
            comp("BoxCollider2D", isTrigger=True, size=[1.3, 0.7], offset=[0, 0.05]),
            comp("BubbleOnScreen", _margin=0.1),
        ], position=(0.75, 0.85)),
    ], active=False)


def weapon_template(w):
    """A weapon model: the blade about its grip, and the trail that shows during a swing. The
    trail carries the cutting trigger, so a blade cuts only while it swings; its emitter sits
    near the tip, where the swoosh is widest. The blade takes the theme's tint; its shade layer
    stays untinted on top, so the blade keeps its detail in either theme."""
    grip = w["pivotOffset"]
    blade_at = [-grip[0], -grip[1]]
    tip_y = blade_at[1] + w["bladeSize"][1] / 2
    trail_at = [0.0, round(tip_y * 0.8, 3)]
    trigger = [[round(x + blade_at[0] - trail_at[0], 3), round(y + blade_at[1] - trail_at[1], 3)]
               for x, y in w["trigger"]]
    return obj(w["name"], [], [
        obj("Blade", [comp("SpriteRenderer", sprite=w["blade"], sortingOrder=ORDER_WEAPON, color=THEME_FG)], [
            obj("Shade", [comp("SpriteRenderer", sprite=w["blade"].replace(".png", "_shade.png"),
                               sortingOrder=ORDER_SHADE, color=SNOW)]),
        ], position=blade_at),
        obj("Trail", [
            comp("ParticleSystem", loop=True, playOnAwake=True, emissionRate=0, burstCount=0, trailEnabled=True,
                 trailPerParticle=False, trailTime=0.12, trailWidth=0.8, trailMinVertexDistance=0.05,
                 materialColor=THEME_FG, trailMaterialColor=THEME_FG, sortingOrder=ORDER_TRAIL),
            comp("PolygonCollider2D", isTrigger=True, points=trigger),
        ], position=trail_at, tag="Player"),
    ])


def burst(name, color, position, sprite="sprites/ui/particle_spark.png", count=26, tag=None):
    return obj(name, [
        comp("ParticleSystem", sprite=sprite, loop=False, playOnAwake=False, burstCount=count, emissionRate=0,
             duration=0.6, startLifetime=0.55, startSpeedMin=3.0, startSpeedMax=8.0, startSizeMin=0.12,
             startSizeMax=0.32, gravityModifier=0.6, arcDegrees=360, startColor=color, materialColor=color,
             fadeOut=True, endSizeScale=0.2, sortingOrder=ORDER_FX),
        comp("KillFx", _emotion="Enemy" if "Enemy" in name else "Gem"),
    ], position=position, tag=tag)


def camera():
    return obj("Main Camera", [comp("Camera", orthographicSize=8.0, backgroundColor=NIGHT)], tag="MainCamera",
               position=(0, 0, -10))


def finish(y=FINISH_Y):
    """The bottom trigger that retires what falls out."""
    return obj("Finish", [comp("BoxCollider2D", isTrigger=True, size=[30, 1])], position=(0, y), tag="Finish")


def weapon_pivot(weapons, position=PIVOT):
    """The weapon's grip with the equipped weapon spawned on it."""
    start = next(w for w in weapons if w["group"] == "start")
    return obj("WeaponPivot", [comp("Weapon", _speed=0.25, _leftRotation=[0, 0, 90], _leftScale=[1, 1, 1],
                                    _rightRotation=[0, 0, 270], _righScale=[-1, 1, 1])], [
        obj("WeaponSpawner", [comp("WeaponSpawner", _toSpawn={"template": start["name"]},
                                   _prefs="current_weapon")]),
    ], position=position)


def sound(name, clip, volume=0.8):
    return obj(name, [comp("AudioSource", clip=f"sounds/{clip}.wav", volume=volume)])


def click_audio(holder=CLICK_AUDIO):
    """The buttons' press sound: its component and its source, for the object `holder`."""
    return comp("ClickSound", _prefsKey="soundOff", _click=f"{holder}/click"), sound("click", "click", 0.5)


def play_field(weapons):
    targets = [instance("Emoji", name=f"Emoji {i}", position=(0, 12 + i, 0)) for i in range(POOL_SIZE)]
    return [
        camera(),
        obj("Simulation", [comp("BasicSimulation")]),
        obj("Spawner", [comp("EmojiSpawner", _delayMin=0.5, _delayMax=1.0,
                             _emojis=[f"Targets/Emoji {i}" for i in range(POOL_SIZE)])]),
        obj("Targets", [], targets),
        finish(),
        weapon_pivot(weapons),
        burst("EnemyFx", SNOW, (0, -2.2), tag="Colorize"),
        burst("GemFx", GEM, (0, -2.2), sprite="sprites/ui/particle_dot.png", count=18),
    ]


def run_marks():
    """The marks that say what just happened on the field: a slash, a flash and a "+1" on a cut,
    a burst on a gem, a red pulse on the target that lost the run (RunMarks)."""
    def mark(name, sprite):
        return obj(name, [comp("SpriteRenderer", sprite=f"sprites/ui/{sprite}.png", sortingOrder=ORDER_MARK,
                               color=SNOW)])
    return obj("RunMarks", [comp("RunMarks", _targets=[f"Targets/Emoji {i}" for i in range(POOL_SIZE)],
                                 _slash="RunMarks/Slash", _flash="RunMarks/Flash", _burst="RunMarks/Burst",
                                 _culprit="RunMarks/Culprit", _culpritFace="RunMarks/CulpritFace",
                                 _plusOne="UI/GameCanvas/PlusOne",
                                 _reasonText="UI/OverCanvas/Panel/Reason", _friendKey="over.reason_friend",
                                 _enemyKey="over.reason_enemy", _pivot=list(PIVOT), _gemColor=GEM,
                                 _culpritColor=DANGER, _plusOneColor=GOLD)], [
        mark("Flash", "particle_dot"),
        mark("Slash", "particle_dot"),
        mark("Burst", "particle_ring"),
        mark("Culprit", "particle_ring"),
        obj("CulpritFace", [comp("SpriteRenderer", sprite="sprites/faces/friendly_00.png", sortingOrder=ORDER_TARGET,
                                 color=SNOW)]),
    ])


def auto_player():
    """The built-in player of --autoplay; idle otherwise."""
    return obj("AutoPlayer", [comp("AutoPlayer", _ui="UI", _weapon="WeaponPivot", _tapArea="UI/GameCanvas/TapArea",
                                   # The unlock window covers the results when a run passes a
                                   # kill milestone: the player equips the new weapon first.
                                   _startButtons=["UI/UnlockWindow/Panel/UnlockEquipButton",
                                                  "UI/MenuCanvas/PlayButton", "UI/OverCanvas/ReplayButton"],
                                   _targets=[f"Targets/Emoji {i}" for i in range(POOL_SIZE)])])


def run_effects():
    """Shown only during a run (an object without a canvas follows the state by being active), so
    the time scale starts fresh every run. The danger area hides itself after the first kills of
    a run; it follows the run state on its own so that every run starts with it shown."""
    danger = obj("DangerArea", [
        comp("ParticleSystem", sprite="sprites/ui/danger_glow.png", loop=False, playOnAwake=True, burstCount=1,
             emissionRate=0, startLifetime=100000.0, startSpeedMin=0, startSpeedMax=0, startSizeMin=9.0,
             startSizeMax=9.0, fadeOut=False, startColor=DANGER, materialColor=DANGER, sortingOrder=ORDER_DANGER),
        comp("AreaAlphaChanger", _scoreMax=5, _score=0, _particlesRenderer="RunEffects/DangerArea",
             _particlesColor=DANGER, _alpha=1.0),
        comp("CanvasStates", canvasState=["Game"]),
    ], position=(0, -7.4))
    return obj("RunEffects", [comp("CanvasStates", canvasState=["Game"]), comp("TimeScaler")], [danger])


def audio():
    sounds = {"_attack1": "swing1", "_attack2": "swing2", "_killEnemy1": "cut1", "_killEnemy2": "cut2",
              "_killGem": "gem", "_gameOver": "game_over", "_unlock": "unlock"}
    fields = {field: f"{CLICK_AUDIO}/{field[1:]}" for field in sounds}
    clicks, click = click_audio()
    return obj(CLICK_AUDIO, [comp("Sounds", _prefsKey="soundOff", **fields), comp("Vibrator", _prefsKey="vibrationOff"),
                             clicks],
               [sound(field[1:], clip) for field, clip in sounds.items()] + [click])


def load_weapons(content):
    return json.loads((content / "data" / "weapons.json").read_text(encoding="utf-8"))
