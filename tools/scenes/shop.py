"""The weapon shop of the game scene: its lists (data assets), the paged shop panel and the
window that shows a weapon unlocked by the kill total.

The pages sit side by side in one scroll view: gem weapons (with the free-gems tile), kill
milestones, video weapons and the three packs. Every weapon tile is named Tile_<itemName> and the
page dots ShopDot0.. so that input scripts can press them.
"""
import math

from layout import (CLEAR, DIM, FONT_LIGHT, GEM, GOLD, MINT, NIGHT, PANEL, PANEL2, SNOW, VIOLET, action, canvas,
                    click_sound, comp, image, label, leading_icon, ltext, obj, rect, stretch, text)

SHOP = "UI/ShopCanvas"
PANEL_PATH = f"{SHOP}/Panel"
SCROLL = f"{PANEL_PATH}/Scroll"
VIEWPORT = f"{SCROLL}/Viewport"
CONTENT = f"{VIEWPORT}/Content"
UNLOCK = "UI/UnlockWindow"

BUTTON = "sprites/ui/button.png"
PANEL_SPRITE = "sprites/ui/panel.png"
TILE = "sprites/ui/tile.png"

PAGE_W, PAGE_H = 1000, 1000
TILE_SIZE, PACK_TILE_SIZE, ICON_SIZE = 250, 220, 150
GRID_STEP = 280           # centre to centre of neighbouring tiles
GRID_TOP = 330            # top edge of the first row, from the page centre
FREE_GEMS = 100           # gems per video; the purchase button's text shows "+100"

# The tile look: the default background tints, and a snow icon once unlocked (the default teal
# would vanish on the teal background).
BG_LOCKED = [0.149, 0.176, 0.216, 1]
BG_UNLOCKED = [0.106, 0.388, 0.384, 1]
ICON_LOCKED = [0.118, 0.118, 0.118, 1]
ICON_UNLOCKED = [0.957, 0.965, 1.0, 1]

# Weapon group in the catalogue, the pack's currency, and the key of its name.
PACKS = [("pack1", "pack_1", "shop.pack_1"), ("pack2", "pack_2", "shop.pack_2"), ("pack3", "pack_3", "shop.pack_3")]


def glyph(name):
    return f"sprites/ui/glyphs/{name}.png"


# ---- the lists ----

def lists(weapons):
    """The weapons of each list in shop order. The kills list starts with the starting weapon,
    which no milestone unlocks."""
    def group(name):
        return [w for w in weapons if w["group"] == name]
    result = {"kills": group("start") + group("kills"), "gems": group("gems"), "videos": group("videos")}
    for group_name, currency, _ in PACKS:
        result[currency] = group(group_name)
    return result


def data_path(currency):
    return f"data/shop_{currency}.json"


def data_assets(weapons):
    def item(w):
        return {"itemIcon": w["icon"], "itemName": w["name"], "itemPrice": w["price"],
                "itemTemplate": {"template": w["name"]}}
    return {data_path(currency): {"type": "ShopData", "fields": {"currency": currency,
                                                                 "shopItems": [item(w) for w in items]}}
            for currency, items in lists(weapons).items()}


# ---- tiles ----

def weapon_tile(w, currency, pos, size=TILE_SIZE, preset=False, tile_type="ShopElement", border=None, scale=1,
                name_size=None):
    """One weapon: the tile background, the icon (a silhouette while locked) and its name. A
    larger tile scales its icon and name's room by `scale`."""
    name = f"Tile_{w['name']}"
    fields = {"currency": currency, "_iconImage": f"{{tile}}/{name}/Icon", "_bgImage": f"{{tile}}/{name}",
              "_iconLockedColor": ICON_LOCKED, "_iconUnlockedColor": ICON_UNLOCKED,
              "_bgLockedColor": BG_LOCKED, "_bgUnlockedColor": BG_UNLOCKED}
    if preset:
        fields["unlocked"] = True
    if border:
        fields["borderColor"] = border  # a page sets its own tiles' colour; a pack does not
    return obj(name, [rect((0.5, 0.5), pos, (size, size)), image(TILE, BG_LOCKED, sliced=True), click_sound(),
                      comp(tile_type, **fields)], [
        obj("Icon", [rect((0.5, 0.5), (0, round(20 * scale)), (round(ICON_SIZE * scale),) * 2),
                     image(w["icon"], ICON_LOCKED, hit=False)]),
        # Room for two lines: some names (in Russian above all) wrap.
        obj("Name", [rect((0.5, 0), (0, round(36 * scale)), (size - 16, round(64 * scale))),
                     *ltext(weapon_key(w), name_size or (26 if size >= TILE_SIZE else 22), SNOW, font=FONT_LIGHT)]),
    ])


def free_gems_tile(row, columns):
    """The free-gems offer: a tile as wide as a full row of weapons, in the row below them, its
    gift beside its gems."""
    width = GRID_STEP * (columns - 1) + TILE_SIZE
    pos = (0, grid_row_y(row))
    return obj("FreeGemsTile", [rect((0.5, 0.5), pos, (width, TILE_SIZE)), image(TILE, PANEL2, sliced=True),
                                click_sound(), comp("ShopFreeGems", currency="free", productValue=FREE_GEMS, borderColor=GEM)], [
        obj("Value", [stretch(), text(f"+{FREE_GEMS} <sprite=1>", 64, SNOW,
                                      icon=leading_icon(glyph("gift"), GEM, 128, 44))]),
    ])


def grid_row_y(row, size=TILE_SIZE, step=GRID_STEP):
    return GRID_TOP - size / 2 - row * step


def grid(count, columns, size=TILE_SIZE, step=GRID_STEP):
    """Centres of `count` tiles in rows of `columns`, the last row centred."""
    cells = []
    for i in range(count):
        row, col = divmod(i, columns)
        in_row = min(columns, count - row * columns)
        x = (col - (in_row - 1) / 2) * step
        cells.append((x, grid_row_y(row, size, step)))
    return cells


# ---- pages ----

def weapon_key(w):
    return f"weapon.{w['name']}"


def locale_entries(weapons):
    """The weapons' names for the translation tables, by language, from the catalogue."""
    return {language: {weapon_key(w): w["title"][code] for w in weapons}
            for language, code in (("English", "en"), ("Russian", "ru"))}


def header(page_path, title, hint, glyph_name):
    """The page's title with its icon (tinted in the page colour), its counter, and one line
    saying how its weapons are won."""
    return [
        obj("Icon", [rect((0, 1), (90, -70), (80, 80)), image(glyph(glyph_name), SNOW, hit=False)]),
        label("Title", title, (0, 1), (370, -70), (480, 90), 60, SNOW, align="MiddleLeft"),
        obj("Counter", [rect((1, 1), (-140, -70), (220, 90)), text("0/0", 56, SNOW, align="MiddleRight")]),
        label("Hint", hint, (0.5, 1), (0, -140), (900, 60), 34, DIM, font=FONT_LIGHT),
    ], [f"{page_path}/Icon"], f"{page_path}/Counter"


def page(index, name, component, currency, color, title, hint, glyph_name, children):
    path = f"{CONTENT}/{name}"
    head, to_color, counter = header(path, title, hint, glyph_name)
    if component == "ShopPagePack":
        fields = {"_currency": currency, "color": color, "_toColor": to_color, "_unlockedText": counter}
    else:
        fields = {"_currency": currency, "_shopData": data_path(currency), "_color": color, "_toColor": to_color,
                  "_unlockedText": counter}
    return obj(name, [rect((0, 0.5), (PAGE_W / 2 + index * PAGE_W, 0), (PAGE_W, PAGE_H)), comp(component, **fields)],
               head + fix_tiles(children, path))


def fix_tiles(children, page_path):
    """Fills "{tile}" in the tiles' references with the path of the object holding them."""
    def walk(node, holder):
        if isinstance(node, dict):
            here = f"{holder}/{node['name']}" if "name" in node else holder
            for c in node.get("components", []):
                for k, v in c.get("fields", {}).items():
                    if isinstance(v, str) and "{tile}" in v:
                        c["fields"][k] = v.replace("{tile}", holder)
            for child in node.get("children", []):
                walk(child, here)
    for child in children:
        walk(child, page_path)
    return children


def gems_page(items):
    """The weapons in rows of three, then the free-gems offer as a row of its own, so that the
    page reaches as far down as the kills page's three rows."""
    columns = 3
    cells = grid(len(items), columns)
    tiles = [weapon_tile(w, "gems", cells[i]) for i, w in enumerate(items)]
    return page(0, "GemsPage", "ShopPage", "gems", GEM, "shop.gems", "shop.gems_hint", "gem",
                tiles + [free_gems_tile(math.ceil(len(items) / columns), columns)])


def kills_page(items):
    cells = grid(len(items), 3)
    tiles = [weapon_tile(w, "kills", cells[i], preset=(i == 0)) for i, w in enumerate(items)]
    return page(1, "KillsPage", "ShopPage", "kills", GOLD, "shop.kills", "shop.kills_hint", "skull", tiles)


def videos_page(items):
    """The weapons in rows of two, their tiles large enough that two rows and two columns span
    what three do on the kills page, so that this page too reaches down to the page dots."""
    columns = 2
    gap = GRID_STEP - TILE_SIZE
    size = (GRID_STEP * 2 + TILE_SIZE - gap * (columns - 1)) // columns
    cells = grid(len(items), columns, size, size + gap)
    tiles = [weapon_tile(w, "videos", cells[i], size=size, tile_type="ShopElementVideos",
                         scale=size / TILE_SIZE, name_size=34)
             for i, w in enumerate(items)]
    return page(2, "VideosPage", "ShopPageVideos", "videos", VIOLET, "shop.videos", "shop.videos_hint", "video",
                tiles)


def pack(i, currency, title, items):
    """A pack: its name on the left, its three weapons beside it."""
    height = 270
    y = GRID_TOP - height / 2 - i * (height + 10)
    name = f"Pack{i + 1}"
    tiles = [weapon_tile(w, currency, (-125 + k * 235, 0), size=PACK_TILE_SIZE, border=MINT)
             for k, w in enumerate(items)]
    return obj(name, [rect((0.5, 0.5), (0, y), (940, height)), image(PANEL_SPRITE, PANEL, sliced=True),
                      comp("ShopPack", currency=currency, _shopData=data_path(currency),
                           _bgImage=f"{CONTENT}/PacksPage/{name}", _bgUnlockedColor=PANEL2)], [
        label("Title", title, (0, 0.5), (125, 0), (210, 200), 38, SNOW),
    ] + tiles)


def packs_page(shop_lists):
    packs = [pack(i, currency, title, shop_lists[currency]) for i, (_, currency, title) in enumerate(PACKS)]
    return page(3, "PacksPage", "ShopPagePack", "packs", MINT, "shop.packs", "shop.packs_hint", "gift", packs)


# ---- the panel ----

def overlays():
    """The shared selection border and the equipped-weapon highlight (a mint copy of the equipped
    weapon's icon with a check badge). Both let taps through and start hidden."""
    hidden = comp("CanvasGroup", alpha=0, interactable=False, blocksRaycasts=False)
    return [
        obj("Border", [rect((0.5, 0.5), (0, 0), (TILE_SIZE, TILE_SIZE)),
                       image("sprites/ui/selection_border.png", GOLD, sliced=True, hit=False), hidden]),
        obj("Highlight", [rect((0.5, 0.5), (0, 0), (ICON_SIZE, ICON_SIZE)), image(None, MINT, hit=False), hidden], [
            obj("Badge", [rect((1, 1), (0, 0), (56, 56)), image("sprites/ui/equipped_badge.png", MINT, hit=False)]),
        ]),
    ]


def scroller(shop_lists):
    pages = [gems_page(shop_lists["gems"]), kills_page(shop_lists["kills"]), videos_page(shop_lists["videos"]),
             packs_page(shop_lists)]
    dots = [obj(f"ShopDot{i}", [rect((0.5, 0.5), ((i - (len(pages) - 1) / 2) * 80, 0), (80, 80)), image(None, CLEAR),
                                click_sound(), comp("ScrollDot")], [
        obj("Dot", [rect((0.5, 0.5), (0, 0), (32, 32)), image("sprites/ui/dot_on.png", DIM, hit=False)]),
    ]) for i in range(len(pages))]
    return obj("Scroll", [
        rect((0.5, 1), (0, -200), (PAGE_W, PAGE_H + 80), pivot=(0.5, 1)),
        comp("ScrollView", content=CONTENT, viewport=VIEWPORT, inertia=True, elastic=True),
        comp("OnScroll", border=f"{VIEWPORT}/Border", borderCanvGr=f"{VIEWPORT}/Border",
             highlight=f"{VIEWPORT}/Highlight", highlightCanvGr=f"{VIEWPORT}/Highlight", _colorOn=SNOW, _colorOff=DIM),
    ], [
        # Clear but hit, so that a drag may start anywhere over the pages.
        obj("Viewport", [rect((0.5, 1), (0, 0), (PAGE_W, PAGE_H), pivot=(0.5, 1)), image(None, CLEAR), comp("RectMask")], [
            obj("Content", [rect((0, 0.5), (0, 0), (PAGE_W * len(pages), PAGE_H), pivot=(0, 0.5))], pages),
        ] + overlays()),
        obj("Dots", [rect((0.5, 0), (0, 40), (80 * len(pages), 80))], dots),
    ])


def purchase_button():
    """The one purchase button: a glow while it can be used, and the face that pops in with the
    price of the tile selected ("{0} <sprite={1}>") and pulses while it can be used."""
    path = f"{PANEL_PATH}/PurchaseButton"
    return obj("PurchaseButton", [
        rect((0.5, 0), (0, 130), (560, 190)), comp("CanvasGroup"), click_sound(),
        comp("ShopPurchaseButton", _canvasGroup=path, _button=f"{path}/Face", _priceText=f"{path}/Face/Price",
             _uiEffectImage=f"{path}/Glow", _buttonCanvasGroup=f"{path}/Face", _buttonScaler=f"{path}/Face",
             _initScale=[0.5, 0.5, 0.5]),
    ], [
        obj("Glow", [rect((0.5, 0.5), (0, 0), (760, 330)), image("sprites/ui/equipped_highlight.png", MINT, hit=False)]),
        obj("Face", [rect((0.5, 0.5), (0, 0), (560, 190)), image(BUTTON, MINT, sliced=True), comp("CanvasGroup"),
                     comp("ButtonScaler", enabled=False, isActive=True, _finalScale=[1.06, 1.06, 1.06])], [
            obj("Price", [stretch(), text("0 <sprite=1>", 80, NIGHT)]),
        ]),
    ])


def shop_canvas(weapons, closer):
    shop_lists = lists(weapons)
    # The shop covers the whole screen: an opaque backdrop is a plain fill, not a blend.
    return canvas("ShopCanvas", 20, ["Shop"], [
        obj("Backdrop", [stretch(), image(None, "#0B0F1C")]),
        obj("Panel", [rect((0.5, 0.5), (0, -40), (1000, 1500)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            label("Title", "shop.title", (0.5, 1), (0, -110), (800, 140), 90, SNOW),
            scroller(shop_lists),
            purchase_button(),
        ]),
        closer,
    ])


# ---- the kill-milestone window ----

def unlock_window(icon_button, wide_button):
    """Shown above every screen when the kill total unlocks a weapon: the weapon's icon pops in
    over spinning rays; Equip takes it at once, and either control then looks for the next
    milestone already passed."""
    def on_close(*first):
        return [*first, action(UNLOCK, "UnlockerKills", "WindowState", False),
                action(UNLOCK, "UnlockerKills", "CheckKills")]
    return obj("UnlockWindow", [
        comp("Canvas", sortOrder=40, enabled=False), stretch(),
        comp("PopUpScaler", _transform=f"{UNLOCK}/Panel/Icon", _initialScale=[0, 0, 0]),
        comp("UnlockerKills", _swordsData=data_path("kills"), _icon=f"{UNLOCK}/Panel/Icon"),
    ], [
        obj("Backdrop", [stretch(), image(None, "#0B0F1CE6")]),
        obj("Panel", [rect((0.5, 0.5), (0, 40), (900, 1120)), image(PANEL_SPRITE, PANEL, sliced=True, hit=False)], [
            label("Title", "unlock.title", (0.5, 1), (0, -120), (800, 140), 84, GOLD),
            obj("Rays", [rect((0.5, 0.5), (0, 90), (700, 700)), image("sprites/ui/sunburst.png", "#FFC93C66", hit=False),
                         comp("ObjectRotator", _speed=[0, 0, -30])]),
            obj("Icon", [rect((0.5, 0.5), (0, 90), (400, 400)), image("sprites/weapons/sword_icon.png", SNOW, hit=False)]),
            label("Caption", "unlock.caption", (0.5, 0), (0, 330), (800, 70), 40, DIM, font=FONT_LIGHT),
            wide_button("UnlockEquipButton", (0.5, 0), (0, 170), "unlock.equip",
                        extra=[comp("Button", onClick=on_close(action(UNLOCK, "UnlockerKills", "Equip")))]),
        ]),
        icon_button("UnlockCloseButton", (0.5, 0.5), (380, 560), "close", 140, PANEL2,
                    extra=[comp("Button", onClick=on_close())]),
    ])
