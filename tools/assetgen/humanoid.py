"""The shared figure rig of the customers and the cake-eating girl, dressed per character.

One skeleton per record of config/Role.json ("Json" and "Atals" name its files), drawn as tall
as the record's "Size" (the screens place and frame a customer by that size), with an
animation for every action name that config/RoleAction.json gives the role, and any further
figures a recipe lists. The motion of an animation is chosen by words in its name (walk, stand,
wait, happy, sad, wave, eat, pay, hello, hop, cheer, look around, yawn, pitiful, drool), or given
by the recipe ("motions": {"chidangao": "eat_cake"}); a name the rig does not know gets the
standing motion. Every motion also changes the face (eyes and mouth are slots of their own), so
no two look alike. Walking sends "step" events, eating "bite", paying "pay", and every motion that
is not looped ends with "done"; a recipe may add events ("events": {"haqi": [{"time": 1.5,
"name": "chuimie"}]}).

A recipe: {"kind": "humanoid",
           "characters": {"lily": {look}, "*": {look}},      the roles, by skeleton file stem
           "figures": [{"out": "skeleton/skgirl/ani_nvhai", "look": {look},
                        "animations": ["chidangao", ...], "motions": {...}, "events": {...}}]}
A look: "skin", "hair", "shirt", "trousers", "shoes", "accent" (palette names or #rrggbb),
"hair_style" (bob, pigtails, curly, spiky, short, bun), "bottom" (trousers, skirt), "hat" (chef).
"""

import re
from pathlib import PurePosixPath

from .errors import AssetError
from . import rigs

T = "templates/figure/"
DEFAULT = {"skin": "#ffe0c2", "hair": "#8b5a3c", "shirt": 1, "trousers": 5, "shoes": "#8a5a44",
           "accent": "#ffffff", "hair_style": "short", "bottom": "trousers", "hat": None}
HAIR_BACK_AT = {"bob": [0, 46], "pigtails": [0, 46], "curly": [0, 50], "bun": [0, 112]}
HAIR_FRONT = {"bob": "bob", "pigtails": "pigtails", "curly": "curly", "spiky": "spiky", "short": "short",
              "bun": "bob"}
BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 78},
    {"name": "leg_l", "parent": "hip", "x": -15, "y": 4},
    {"name": "leg_r", "parent": "hip", "x": 15, "y": 4},
    {"name": "body", "parent": "hip", "y": 2},
    {"name": "arm_l", "parent": "body", "x": -44, "y": 80, "rotation": -6},
    {"name": "arm_r", "parent": "body", "x": 44, "y": 80, "rotation": 6},
    {"name": "head", "parent": "body", "y": 92},
]
EYES = ["eyes_open", "eyes_closed", "eyes_happy", "eyes_sad", "eyes_up"]
MOUTHS = ["mouth_smile", "mouth_open", "mouth_o", "mouth_sad", "mouth_chew", "mouth_flat", "mouth_drool"]


def _rot(keys):
    return {"rotate": [{"time": t, "angle": a} for t, a in keys]}


def _tr(keys):
    return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in keys]}


def _face(eyes, mouth):
    """Attachment keys of the two face slots: lists of (time, name)."""
    return {"eyes": {"attachment": [{"time": t, "name": "eyes_" + n} for t, n in eyes]},
            "mouth": {"attachment": [{"time": t, "name": "mouth_" + n} for t, n in mouth]}}


def _motion(duration, bones, eyes, mouth, events=(), item=None):
    slots = _face(eyes, mouth)
    slots["item"] = {"attachment": [{"time": 0, "name": item}]}
    animation = {"duration": duration, "bones": {}, "slots": slots}
    for bone, timelines in bones.items():
        merged = {}
        for timeline in timelines:
            merged.update(timeline)
        animation["bones"][bone] = merged
    # Every bone starts from its setup pose, whatever played before.
    for bone in BONES[1:]:
        keyed = animation["bones"].setdefault(bone["name"], {})
        keyed.setdefault("rotate", [{"time": 0, "angle": 0}])
        keyed.setdefault("translate", [{"time": 0, "x": 0, "y": 0}])
    if events:
        animation["events"] = [{"time": t, "name": n} for t, n in events]
    return animation


def _walk(swing, bob, sad=False, brisk=False):
    d = 0.7 if brisk else (1.0 if sad else 0.8)
    h = d / 2
    head = [_rot([(0, -10), (d, -10)])] if sad else [_rot([(0, 0), (h / 2, 3), (h, 0), (h * 1.5, -3), (d, 0)])]
    if brisk:
        head = [_rot([(0, 8), (d, 8)])]  # looking back over the shoulder
    eyes = [(0, "sad")] if sad else [(0, "open")]
    mouth = [(0, "sad")] if sad else [(0, "smile" if not brisk else "open")]
    return _motion(d, {
        "leg_l": [_rot([(0, swing), (h, -swing), (d, swing)])],
        "leg_r": [_rot([(0, -swing), (h, swing), (d, -swing)])],
        "arm_l": [_rot([(0, -swing * 1.2), (h, swing * 1.2), (d, -swing * 1.2)])],
        "arm_r": [_rot([(0, swing * 1.2), (h, -swing * 1.2), (d, swing * 1.2)])],
        "hip": [_tr([(0, 0, 0), (h / 2, 0, bob), (h, 0, 0), (h * 1.5, 0, bob), (d, 0, 0)])],
        "head": head}, eyes, mouth, [(0, "step"), (h, "step")])


def motion(name):
    """The animation of one action, chosen by words in its name."""
    n = name.lower()
    if "walk" in n:
        if "sad" in n:
            return _walk(12, 2, sad=True)
        if "back" in n:
            return _walk(30, 7, brisk=True)
        return _walk(24, 5)
    if n in ("eat_cake",):
        return _motion(1.6, {
            "arm_r": [_rot([(0, 20), (0.3, 150), (0.5, 140), (0.8, 20), (1.6, 20)])],
            "head": [_rot([(0, 0), (0.4, 6), (0.6, -4), (0.9, 4), (1.2, -4), (1.6, 0)])],
            "body": [_tr([(0, 0, 0), (0.45, 0, -3), (0.6, 0, 0), (1.6, 0, 0)])]},
            [(0, "happy")], [(0, "smile"), (0.35, "o"), (0.5, "chew"), (0.8, "smile"), (1.0, "chew"), (1.25, "smile"), (1.4, "chew")],
            [(0.45, "bite"), (0.45, "sound")], item="cake")
    if "eat" in n:
        return _motion(1.2, {
            "arm_r": [_rot([(0, 0), (0.3, 150), (0.6, 120), (0.9, 150), (1.2, 0)])],
            "head": [_tr([(0, 0, 0), (0.45, 0, -4), (0.6, 0, 0), (0.75, 0, -4), (1.2, 0, 0)])]},
            [(0, "happy")], [(0, "o"), (0.45, "chew"), (0.6, "o"), (0.75, "chew"), (1.0, "smile")],
            [(0.45, "bite"), (0.75, "bite")], item="cake")
    if "pitiful" in n:
        return _motion(1.8, {
            "head": [_rot([(0, 8), (0.9, -8), (1.8, 8)])],
            "arm_l": [_rot([(0, 40), (0.9, 44), (1.8, 40)])],
            "arm_r": [_rot([(0, -40), (0.9, -44), (1.8, -40)])],
            "body": [_rot([(0, 2), (0.9, -2), (1.8, 2)])]},
            [(0, "sad")], [(0, "sad")])
    if "yawn" in n:
        return _motion(2.0, {
            "arm_l": [_rot([(0, 0), (0.6, -160), (1.4, -165), (1.9, 0)])],
            "arm_r": [_rot([(0, 0), (0.6, 160), (1.4, 165), (1.9, 0)])],
            "head": [_rot([(0, 0), (0.6, -8), (1.4, -8), (1.9, 0)])],
            "body": [_tr([(0, 0, 0), (0.6, 0, 6), (1.4, 0, 6), (1.9, 0, 0)])]},
            [(0, "open"), (0.3, "closed"), (1.8, "open")], [(0, "smile"), (0.3, "o"), (1.5, "o"), (1.7, "smile")],
            [(2.0, "done")])
    if "drool" in n:
        once = "once" in n
        d = 1.6
        return _motion(d, {
            "head": [_rot([(0, -6), (d / 2, 6), (d, -6)])],
            "body": [_rot([(0, 2), (d / 2, -2), (d, 2)])],
            "arm_l": [_rot([(0, 30), (d, 30)])],
            "arm_r": [_rot([(0, -30), (d, -30)])]},
            [(0, "up")] if not once else [(0, "up"), (1.3, "happy")],
            [(0, "drool")] if not once else [(0, "drool"), (1.3, "smile")],
            [(d, "done")] if once else ())
    if "sad" in n or "refuse" in n:
        return _motion(1.2, {
            "head": [_rot([(0, 0), (0.3, -14), (0.6, 14), (0.9, -14), (1.2, 0)])],
            "body": [_rot([(0, 0), (0.3, 3), (1.2, 0)])],
            "arm_l": [_rot([(0, 0), (0.3, 14), (1.2, 0)])], "arm_r": [_rot([(0, 0), (0.3, -14), (1.2, 0)])]},
            [(0, "sad")], [(0, "sad")], [(1.2, "done")])
    if "happy" in n or "hop" in n or "cheer" in n or "accept" in n:
        if "cheer" in n:
            return _motion(0.8, {
                "hip": [_tr([(0, 0, 0), (0.2, 0, 24), (0.4, 0, 0), (0.6, 0, 24), (0.8, 0, 0)])],
                "arm_l": [_rot([(0, -150), (0.2, -170), (0.4, -150), (0.6, -170), (0.8, -150)])],
                "arm_r": [_rot([(0, 150), (0.2, 170), (0.4, 150), (0.6, 170), (0.8, 150)])]},
                [(0, "happy")], [(0, "open")])
        if "hop" in n:
            return _motion(1.0, {
                "hip": [_tr([(0, 0, 0), (0.1, 0, -5), (0.25, 0, 22), (0.4, 0, 0), (0.5, 0, -5), (0.65, 0, 22), (0.8, 0, 0), (1.0, 0, 0)])],
                "leg_l": [_rot([(0, 0), (0.25, 20), (0.4, 0), (0.65, 20), (0.8, 0)])],
                "leg_r": [_rot([(0, 0), (0.25, -20), (0.4, 0), (0.65, -20), (0.8, 0)])]},
                [(0, "happy")], [(0, "open"), (0.8, "smile")], [(1.0, "done")])
        return _motion(0.9, {
            "hip": [_tr([(0, 0, 0), (0.15, 0, -6), (0.4, 0, 26), (0.65, 0, 0), (0.9, 0, 0)])],
            "arm_l": [_rot([(0, 0), (0.4, -150), (0.9, 0)])], "arm_r": [_rot([(0, 0), (0.4, 150), (0.9, 0)])]},
            [(0, "happy")], [(0, "open"), (0.75, "smile")], [(0.9, "done")])
    if "hello" in n:
        return _motion(1.2, {
            "body": [_rot([(0, 0), (0.3, -8), (0.6, 0), (1.2, 0)])],
            "head": [_rot([(0, 0), (0.3, -10), (0.6, 0), (1.2, 0)])],
            "arm_l": [_rot([(0, 0), (0.5, -140), (0.7, -115), (0.9, -140), (1.2, 0)])]},
            [(0, "open"), (0.3, "happy"), (0.9, "open")], [(0, "open")], [(1.2, "done")])
    if "wave" in n or "thank" in n or "bye" in n:
        return _motion(1.2, {
            "arm_r": [_rot([(0, 0), (0.2, 150), (0.45, 120), (0.7, 150), (0.95, 120), (1.2, 0)])],
            "head": [_rot([(0, 0), (0.6, 6), (1.2, 0)])]},
            [(0, "happy")], [(0, "open"), (1.0, "smile")], [(1.2, "done")])
    if "pay" in n:
        return _motion(1.0, {"arm_r": [_rot([(0, 0), (0.4, 90), (0.7, 90), (1.0, 0)])],
                             "body": [_rot([(0, 0), (0.4, -4), (1.0, 0)])]},
                       [(0, "open")], [(0, "smile"), (0.5, "open"), (0.8, "smile")], [(0.5, "pay"), (1.0, "done")])
    if "look" in n:
        return _motion(1.6, {"head": [_rot([(0, 0), (0.4, 14), (0.8, 14), (1.2, -14), (1.6, 0)])],
                             "body": [_rot([(0, 0), (0.4, 3), (1.2, -3), (1.6, 0)])]},
                       [(0, "up"), (1.4, "open")], [(0, "o"), (0.6, "smile")], [(1.6, "done")])
    if "wait" in n:
        return _motion(1.6, {
            "leg_r": [_rot([(0, 0), (0.2, 12), (0.4, 0), (0.6, 12), (0.8, 0), (1.6, 0)])],
            "head": [_rot([(0, 0), (0.8, 6), (1.6, 0)])],
            "arm_l": [_rot([(0, 36), (1.6, 36)])], "arm_r": [_rot([(0, -36), (1.6, -36)])]},
            [(0, "open"), (1.0, "closed"), (1.1, "open")], [(0, "flat")])
    return _motion(2.4, {"body": [_tr([(0, 0, 0), (1.2, 0, 3), (2.4, 0, 0)])],
                         "head": [_rot([(0, 0), (1.2, 2), (2.4, 0)])],
                         "arm_l": [_rot([(0, 0), (1.2, -3), (2.4, 0)])], "arm_r": [_rot([(0, 0), (1.2, 3), (2.4, 0)])]},
                   [(0, "open"), (1.9, "closed"), (2.0, "open")], [(0, "smile")])


def expand_humanoid(rig, source):
    look = rig["humanoid"]
    style = look.get("hair_style", "short")
    if style not in HAIR_FRONT:
        raise AssetError(source, f'{rig["out"]}: unknown hair style "{style}"')
    skirt = look.get("bottom") == "skirt"
    parts = [
        {"name": "head", "svg": T + "head.svg", "colour": look["skin"]},
        {"name": "body", "svg": T + "body.svg", "colour": look["shirt"], "colour2": look["skin"]},
        {"name": "arm", "svg": T + "arm.svg", "colour": look["shirt"], "colour2": look["skin"]},
        {"name": "leg", "svg": T + "leg.svg", "colour": look["skin"] if skirt else look["trousers"], "colour2": look["shoes"]},
        {"name": "hair", "svg": T + f"hair_{HAIR_FRONT[style]}_front.svg", "colour": look["hair"]},
        {"name": "cake", "svg": T + "cake.svg"},
    ] + [{"name": n, "svg": T + n + ".svg"} for n in EYES + MOUTHS]
    slots = []
    if style in HAIR_BACK_AT:
        parts.append({"name": "hair_back", "svg": T + f"hair_{style}_back.svg", "colour": look["hair"], "colour2": look["accent"]})
        slots.append({"name": "hair_back", "bone": "head", "attachment": "hair_back", "at": HAIR_BACK_AT[style]})
    slots += [
        {"name": "arm_l", "bone": "arm_l", "attachment": "arm", "at": [0, -34]},
        {"name": "leg_l", "bone": "leg_l", "attachment": "leg", "at": [0, -40]},
        {"name": "leg_r", "bone": "leg_r", "attachment": "leg", "at": [0, -40]},
        {"name": "body", "bone": "body", "attachment": "body", "at": [0, 46]},
    ]
    if skirt:
        parts.append({"name": "skirt", "svg": T + "skirt.svg", "colour": look["trousers"]})
        slots.append({"name": "skirt", "bone": "hip", "attachment": "skirt", "at": [0, -8]})
    slots += [
        {"name": "head", "bone": "head", "attachment": "head", "at": [0, 54]},
        {"name": "eyes", "bone": "head", "attachment": "eyes_open", "at": [0, 58]},
        {"name": "mouth", "bone": "head", "attachment": "mouth_smile", "at": [0, 30]},
        {"name": "hair", "bone": "head", "attachment": "hair", "at": [0, 84]},
    ]
    if look.get("hat") == "chef":
        parts.append({"name": "hat", "svg": T + "hat_chef.svg"})
        slots.append({"name": "hat", "bone": "head", "attachment": "hat", "at": [0, 122]})
    slots += [
        {"name": "arm_r", "bone": "arm_r", "attachment": "arm", "at": [0, -34]},
        {"name": "item", "bone": "arm_r"},
    ]
    extra = [{"slot": "eyes", "name": n, "at": [0, 58]} for n in EYES if n != "eyes_open"]
    extra += [{"slot": "mouth", "name": n, "at": [0, 30]} for n in MOUTHS if n != "mouth_smile"]
    # Tilted so that the slice looks upright when the hand is at the mouth.
    extra.append({"slot": "item", "name": "cake", "at": [0, -76], "rotation": -110})
    motions = rig.get("motions", {})
    events = rig.get("events", {})
    animations = {}
    for name in rig.get("actions", ["stand"]):
        animation = motion(motions.get(name, name))
        if name in events:
            animation = dict(animation)
            animation["events"] = sorted(animation.get("events", []) + list(events[name]), key=lambda e: e["time"])
        animations[name] = animation
    expanded = {"out": rig["out"], "parts": parts, "bones": BONES, "slots": slots, "extraAttachments": extra,
                "animations": animations}
    if "fitHeight" in rig:
        expanded["fitHeight"] = rig["fitHeight"]
    return expanded


def _look(*layers):
    look = dict(DEFAULT)
    for layer in layers:
        look.update(layer or {})
    return look


def _record_height(size):
    """The height of a "{width,height}" size text, or None."""
    numbers = re.findall(r"-?\d+(?:\.\d+)?", size) if isinstance(size, str) else []
    return float(numbers[1]) if len(numbers) == 2 and float(numbers[1]) > 0 else None


def build(ctx, recipe, source):
    """One figure per role of config/Role.json, with its actions' animations, and the recipe's own."""
    rig_list = []
    # The roles may share one page ("page": its stem), as the customers who meet in the hall do.
    page = {"page": recipe["page"]} if "page" in recipe else {}
    characters = recipe.get("characters")
    if characters is not None:
        roles = ctx.table("config/Role.json") or []
        actions = {}
        for record in ctx.table("config/RoleAction.json") or []:
            if isinstance(record, dict) and isinstance(record.get("ActionName"), str):
                actions.setdefault(record.get("ID"), []).append(record["ActionName"])
        for role in roles:
            json_file = role.get("Json") if isinstance(role, dict) else None
            if not isinstance(json_file, str) or not json_file.endswith(".json"):
                continue
            stem = json_file[: -len(".json")]
            atlas = role.get("Atals", "")
            if atlas and atlas != stem + ".atlas":
                raise AssetError(source, f'role {role.get("ID")}: the atlas "{atlas}" must sit beside "{json_file}"')
            look = _look(characters.get("*"), characters.get(PurePosixPath(stem).name))
            names = sorted(set(actions.get(role.get("ID"), [])) | {"stand"})
            rig = {"out": stem, "humanoid": look, "actions": names, **page}
            # The figure is as tall as its record's size, the height every screen places it by.
            height = _record_height(role.get("Size"))
            if height:
                rig["fitHeight"] = height
            rig_list.append(rig)
    for figure in recipe.get("figures", []):
        if not isinstance(figure.get("out"), str) or not isinstance(figure.get("animations"), list):
            raise AssetError(source, 'a figure needs "out" and a list "animations"')
        rig_list.append({"out": figure["out"], "humanoid": _look(figure.get("look")), "actions": figure["animations"],
                         "motions": figure.get("motions", {}), "events": figure.get("events", {})})
    rigs.build(ctx, {"rigs": rig_list}, source)
