"""The shared humanoid rig of the customers, parameterised per character.

One skeleton per record of config/Role.json ("Json" and "Atals" name its files), with an
animation for every action name that config/RoleAction.json gives the role. The motion of an
action is chosen by its name (walk, stand, wait, happy, sad, wave, eat, pay, hello, hop, cheer,
look around); a name the rig does not know gets the standing motion. Walking sends "step" events,
eating sends "bite", paying "pay", and every action that is not looped ends with "done".

A recipe: {"kind": "humanoid", "characters": {"lily": {"skin": "#ffe0c2", "hair": "#8b5a3c",
           "shirt": 1, "trousers": 5, "scale": 1.0}, "*": {...}}}; the character key is the
skeleton file's stem.
"""

from pathlib import PurePosixPath

from .errors import AssetError
from . import rigs

T = "templates/role/"
DEFAULT = {"skin": "#ffe0c2", "hair": "#8b5a3c", "shirt": 1, "trousers": 5, "scale": 1.0}
BONES = [
    {"name": "root"},
    {"name": "hip", "parent": "root", "y": 100},
    {"name": "leg_l", "parent": "hip", "x": -16, "y": 14},
    {"name": "leg_r", "parent": "hip", "x": 16, "y": 14},
    {"name": "body", "parent": "hip", "y": 6},
    {"name": "arm_l", "parent": "body", "x": -40, "y": 92},
    {"name": "arm_r", "parent": "body", "x": 40, "y": 92},
    {"name": "head", "parent": "body", "y": 104},
]
SLOTS = [
    {"name": "arm_l", "bone": "arm_l", "attachment": "arm", "at": [0, -40]},
    {"name": "leg_l", "bone": "leg_l", "attachment": "leg", "at": [0, -48]},
    {"name": "leg_r", "bone": "leg_r", "attachment": "leg", "at": [0, -48]},
    {"name": "body", "bone": "body", "attachment": "body", "at": [0, 52]},
    {"name": "head", "bone": "head", "attachment": "head", "at": [0, 50]},
    {"name": "arm_r", "bone": "arm_r", "attachment": "arm", "at": [0, -40]},
]


def _rot(keys):
    return [{"time": t, "angle": a} for t, a in keys]


def _tr(keys):
    return [{"time": t, "x": x, "y": y} for t, x, y in keys]


def motion(name):
    """The animation of one action, chosen by words in its name."""
    n = name.lower()
    if "walk" in n:
        sad = "sad" in n
        swing = 14 if sad else 24
        a = {"duration": 0.8, "bones": {
            "leg_l": {"rotate": _rot([(0, swing), (0.4, -swing), (0.8, swing)])},
            "leg_r": {"rotate": _rot([(0, -swing), (0.4, swing), (0.8, -swing)])},
            "arm_l": {"rotate": _rot([(0, -swing), (0.4, swing), (0.8, -swing)])},
            "arm_r": {"rotate": _rot([(0, swing), (0.4, -swing), (0.8, swing)])},
            "hip": {"translate": _tr([(0, 0, 0), (0.2, 0, 5), (0.4, 0, 0), (0.6, 0, 5), (0.8, 0, 0)])},
            "head": {"rotate": _rot([(0, -12 if sad else 0), (0.8, -12 if sad else 0)])}},
            "events": [{"time": 0, "name": "step"}, {"time": 0.4, "name": "step"}]}
        return a
    if "eat" in n:
        return {"duration": 1.2, "bones": {"arm_r": {"rotate": _rot([(0, 0), (0.3, 150), (0.6, 120), (0.9, 150), (1.2, 0)])},
                                           "head": {"translate": _tr([(0, 0, 0), (0.45, 0, -4), (0.6, 0, 0), (0.75, 0, -4), (1.2, 0, 0)])}},
                "events": [{"time": 0.45, "name": "bite"}, {"time": 0.75, "name": "bite"}]}
    if "sad" in n or "refuse" in n:
        return {"duration": 1.2, "bones": {"head": {"rotate": _rot([(0, 0), (0.3, -14), (0.6, 14), (0.9, -14), (1.2, 0)])},
                                           "body": {"rotate": _rot([(0, 0), (0.3, 3), (1.2, 0)])},
                                           "arm_l": {"rotate": _rot([(0, 0), (0.3, 10), (1.2, 0)])}, "arm_r": {"rotate": _rot([(0, 0), (0.3, -10), (1.2, 0)])}},
                "events": [{"time": 1.2, "name": "done"}]}
    if "happy" in n or "hop" in n or "cheer" in n or "accept" in n:
        up = 40 if "hop" in n else 26
        return {"duration": 0.9, "bones": {"hip": {"translate": _tr([(0, 0, 0), (0.15, 0, -6), (0.4, 0, up), (0.65, 0, 0), (0.9, 0, 0)])},
                                           "arm_l": {"rotate": _rot([(0, 0), (0.4, -150), (0.9, 0)])}, "arm_r": {"rotate": _rot([(0, 0), (0.4, 150), (0.9, 0)])}},
                "events": [{"time": 0.9, "name": "done"}]}
    if "wave" in n or "hello" in n or "thank" in n or "bye" in n:
        return {"duration": 1.2, "bones": {"arm_r": {"rotate": _rot([(0, 0), (0.2, 150), (0.45, 120), (0.7, 150), (0.95, 120), (1.2, 0)])},
                                           "head": {"rotate": _rot([(0, 0), (0.6, 6), (1.2, 0)])}},
                "events": [{"time": 1.2, "name": "done"}]}
    if "pay" in n:
        return {"duration": 1.0, "bones": {"arm_r": {"rotate": _rot([(0, 0), (0.4, 90), (0.7, 90), (1.0, 0)])}},
                "events": [{"time": 0.5, "name": "pay"}, {"time": 1.0, "name": "done"}]}
    if "look" in n:
        return {"duration": 1.6, "bones": {"head": {"rotate": _rot([(0, 0), (0.4, 12), (0.8, 12), (1.2, -12), (1.6, 0)])}}}
    if "wait" in n:
        return {"duration": 1.6, "bones": {"leg_r": {"rotate": _rot([(0, 0), (0.2, 10), (0.4, 0), (0.6, 10), (0.8, 0), (1.6, 0)])},
                                           "head": {"rotate": _rot([(0, 0), (0.8, 5), (1.6, 0)])},
                                           "arm_l": {"rotate": _rot([(0, 0), (0.8, -20), (1.6, 0)])}}}
    return {"duration": 2.0, "bones": {"body": {"translate": _tr([(0, 0, 0), (1, 0, 3), (2, 0, 0)])},
                                       "head": {"rotate": _rot([(0, 0), (1, 2), (2, 0)])}}}


def expand_humanoid(rig, source):
    h = rig["humanoid"]
    skin, hair, shirt, trousers = (h.get(k, DEFAULT[k]) for k in ("skin", "hair", "shirt", "trousers"))
    parts = [
        {"name": "head", "svg": T + "head.svg", "colour": skin, "colour2": hair},
        {"name": "body", "svg": T + "body.svg", "colour": shirt},
        {"name": "arm", "svg": T + "arm.svg", "colour": shirt, "colour2": skin},
        {"name": "leg", "svg": T + "leg.svg", "colour": trousers},
    ]
    animations = {name: motion(name) for name in rig.get("actions", ["stand"])}
    return {"out": rig["out"], "parts": parts, "bones": BONES, "slots": SLOTS, "animations": animations}


def build(ctx, recipe, source):
    """One humanoid skeleton per role of config/Role.json, with its actions' animations."""
    roles = ctx.table("config/Role.json") or []
    actions = {}
    for record in ctx.table("config/RoleAction.json") or []:
        if isinstance(record, dict) and isinstance(record.get("ActionName"), str):
            actions.setdefault(record.get("ID"), []).append(record["ActionName"])
    characters = recipe.get("characters", {})
    rig_list = []
    for role in roles:
        json_file = role.get("Json") if isinstance(role, dict) else None
        if not isinstance(json_file, str) or not json_file.endswith(".json"):
            continue
        stem = json_file[: -len(".json")]
        atlas = role.get("Atals", "")
        if atlas and atlas != stem + ".atlas":
            raise AssetError(source, f'role {role.get("ID")}: the atlas "{atlas}" must sit beside "{json_file}"')
        looks = dict(DEFAULT)
        looks.update(characters.get("*", {}))
        looks.update(characters.get(PurePosixPath(stem).name, {}))
        names = sorted(set(actions.get(role.get("ID"), [])) | {"stand"})
        rig_list.append({"out": stem, "humanoid": looks, "actions": names})
    rigs.build(ctx, {"rigs": rig_list}, source)
