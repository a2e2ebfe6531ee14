"""Object rigs named by the tables: the icing bottles (a bottle that opens, tips and pours, with
the bone "bone14" at its spout where the pour's particles start; the bottle's middle is the rig's
origin, where the game centres its touch area and which it drags), the stirring bowls, and the
armatures of config/Ani.json (the grade stars, the toy corner's effect).

A recipe: {"kind": "objects"}; everything else comes from config/Icing.json and config/Ani.json.
"""

import json
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from . import pictures, rigs, sheets

I = "templates/items/"


def _rot(keys):
    return [{"time": t, "angle": a} for t, a in keys]


def _bottle_looks(cap_on, bottle_colour="ffffffff"):
    # Every motion keys both slots' colours on its first frame, so a bottle looks the same whatever
    # it played before: an open bottle has its cap off, a locked one keeps it on and looks greyed.
    return {"cap": {"color": [{"time": 0, "color": "ffffffff" if cap_on else "ffffff00"}]},
            "bottle": {"color": [{"time": 0, "color": bottle_colour}]}}


def _bottle_motion(name, icing_id):
    n = name.lower()
    if "pour" in n:
        # The pouring moment the bottle listens for: "effect_0" and the icing's id as written.
        return {"duration": 1.2, "bones": {"bottle": {"rotate": _rot([(0, 120), (0.6, 128), (1.2, 120)])}},
                "slots": _bottle_looks(False), "events": [{"time": 0.3, "name": "effect_0%s" % icing_id}]}
    if "tilt" in n:
        return {"bones": {"bottle": {"rotate": _rot([(0, 0), (0.5, 120)])}}, "slots": _bottle_looks(False),
                "events": [{"time": 0.5, "name": "pour"}]}
    if "locked" in n:
        # Empty and capped: a little wobble now and then.
        return {"duration": 2.0, "bones": {"bottle": {"rotate": _rot([(0, 0), (0.15, 6), (0.3, -6), (0.45, 3), (0.6, 0), (2.0, 0)])}},
                "slots": _bottle_looks(True, "d4d0dcff")}
    if "wobble" in n:
        return {"duration": 0.6, "bones": {"bottle": {"rotate": _rot([(0, 0), (0.15, 8), (0.3, -8), (0.45, 5), (0.6, 0)])}},
                "slots": _bottle_looks(True, "d4d0dcff")}
    if "hold" in n:
        return {"duration": 0.5, "bones": {"bottle": {"rotate": _rot([(0, -6), (0.25, 6), (0.5, -6)])}},
                "slots": _bottle_looks(False)}
    if "open" in n:
        # Full and open, swaying gently on the shelf.
        return {"duration": 1.6, "bones": {"bottle": {"rotate": _rot([(0, 0), (0.4, 3), (1.2, -3), (1.6, 0)])}},
                "slots": _bottle_looks(False)}
    return {"duration": 1.0, "bones": {"bottle": {"rotate": _rot([(0, 0), (0.5, 2), (1.0, 0)])}}, "slots": _bottle_looks(True)}


# Where the fruit bits lie on the cream (the swirl laid flat by "plane", its middle at y -46).
_CREAM_MIDDLE = -46
_BITS = ((-80, -42), (8, -28), (82, -58))


def _stir_motion(name):
    # The icing's bowl seen from above: the creamy base, the icing's colour swirling in as it is
    # stirred (two turns, from a faint tint to the full colour) and the fruit pieces sinking in.
    # A bone's translate keys are offsets from where it stands in the setup pose.
    bits = {f"bit{i}": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 2.0, "color": "ffffff00"}]} for i in (1, 2, 3)}
    if "stir" in name.lower():
        slots = {"swirl": {"color": [{"time": 0, "color": "ffffff30"}, {"time": 4.0, "color": "ffffffff"}]}, **bits}
        bones = {"swirl": {"rotate": _rot([(0, 0), (2.0, -360), (4.0, -720)])}}
        for i, (x, y) in enumerate(_BITS, 1):
            # Drawn most of the way to the middle of the cream as they sink.
            bones[f"bit{i}"] = {"translate": [{"time": 0, "x": 0, "y": 0},
                                              {"time": 2.0, "x": -0.7 * x, "y": -0.7 * (y - _CREAM_MIDDLE)}],
                                "rotate": _rot([(0, 0), (2.0, -180)])}
        return {"duration": 4.0, "bones": bones, "slots": slots}
    # Before the stirring: the pieces have just landed on the cream and bob.
    bones = {"swirl": {"rotate": _rot([(0, 0), (1.0, 0)])}}
    for i in (1, 2, 3):
        bones[f"bit{i}"] = {"translate": [{"time": 0, "x": 0, "y": 6}, {"time": 0.5, "x": 0, "y": 0}, {"time": 1.0, "x": 0, "y": 0}],
                            "rotate": _rot([(0, 0), (1.0, 0)])}
    slots = {"swirl": {"color": [{"time": 0, "color": "ffffff30"}]},
             **{f"bit{i}": {"color": [{"time": 0, "color": "ffffffff"}]} for i in (1, 2, 3)}}
    return {"duration": 1.0, "bones": bones, "slots": slots}


def _split(value):
    return [p.strip() for p in value.strip().strip("{}").split(",")] if isinstance(value, str) else []


def _icing_rigs(ctx):
    out = []
    for record in ctx.table("config/Icing.json") or []:
        if not isinstance(record, dict):
            continue
        colour = record.get("ID") if record.get("ID") in range(1, 9) else 1
        bottle = _split(record.get("BottleAniName"))
        if bottle and bottle[0] and bottle[0] != "null":
            out.append({"out": bottle[0],
                        "parts": [{"name": "bottle", "svg": I + "bottle.svg", "colour": colour, "width": 120},
                                  {"name": "cap", "svg": I + "cap.svg", "width": 40}],
                        "bones": [{"name": "root"}, {"name": "bottle", "parent": "root"},
                                  {"name": "cap", "parent": "bottle", "y": 94}, {"name": "bone14", "parent": "bottle", "y": 100}],
                        "slots": [{"name": "bottle", "bone": "bottle", "attachment": "bottle"}, {"name": "cap", "bone": "cap", "attachment": "cap"}],
                        "animations": {n: _bottle_motion(n, record.get("ID")) for n in set(bottle[1:]) | {"hold"} if n}})
        stir = _split(record.get("StirAniName"))
        if stir and stir[0] and stir[0] != "null":
            out.append({"out": stir[0],
                        "parts": [{"name": "base", "svg": "templates/icing/bowl_milk.svg", "width": 300},
                                  {"name": "swirl", "svg": I + "swirl.svg", "colour": colour, "width": 200},
                                  {"name": "bit", "svg": I + "piece.svg", "colour": colour, "width": 40}],
                        # "plane" lays the round swirl flat into the bowl; the swirl turns inside it.
                        "bones": [{"name": "root"},
                                  {"name": "plane", "parent": "root", "y": _CREAM_MIDDLE, "scaleX": 1.4, "scaleY": 0.46},
                                  {"name": "swirl", "parent": "plane"},
                                  *({"name": f"bit{i}", "parent": "root", "x": x, "y": y} for i, (x, y) in enumerate(_BITS, 1))],
                        "slots": [{"name": "base", "bone": "root", "attachment": "base", "at": [0, -48]},
                                  {"name": "swirl", "bone": "swirl", "attachment": "swirl"},
                                  {"name": "bit1", "bone": "bit1", "attachment": "bit"}, {"name": "bit2", "bone": "bit2", "attachment": "bit"},
                                  {"name": "bit3", "bone": "bit3", "attachment": "bit"}],
                        "animations": {n: _stir_motion(n) for n in set(stir[1:]) | {"stir"} if n}})
    return out


def _armatures(ctx, source):
    files = {}
    for record in ctx.table("config/Ani.json") or []:
        path = record.get("FilePath", "") if isinstance(record, dict) else ""
        if path.endswith(".json") and not path.startswith("ui/"):
            files.setdefault(path, []).append(record)
    for path, records in files.items():
        sheet = path[: -len(".json")] + ".plist"
        entry_def = {"frame": "star.png", "svg": "templates/common/star_gold.svg", "width": 70}
        jobs = list(pictures.expand(ctx, entry_def, source, name_key="frame"))
        with ThreadPoolExecutor(ctx.jobs) as pool:
            images = list(pool.map(lambda j: sheets._render_png(j[1], j[2], j[3], source), jobs))
        sheets.write_sheet(ctx, sheet, [(j[0], img) for j, img in zip(jobs, images)], 2, source)
        armatures = []
        for record in records:
            name, movement = record.get("FileName", ""), record.get("AniName", "") or "show"
            if not name or name in {a["name"] for a in armatures}:
                continue
            count = int(name[-1]) if name[-1:].isdigit() else 3
            bones = [{"name": f"star{i}", "x": (i - (count - 1) / 2) * 70, "y": 20 if i == (count - 1) / 2 else 0,
                      "display": "star.png"} for i in range(count)]
            keys = {b["name"]: [{"frame": 0, "scaleX": 0, "scaleY": 0}, {"frame": 4 + 3 * i, "scaleX": 0, "scaleY": 0},
                                {"frame": 9 + 3 * i, "scaleX": 1.3, "scaleY": 1.3}, {"frame": 12 + 3 * i}]
                    for i, b in enumerate(bones)}
            armatures.append({"name": name, "bones": bones,
                              "movements": [{"name": movement, "duration": 12 + 3 * count, "loop": False, "bones": keys}]})
        data = {"format": "marloven-armature", "version": 1, "frameRate": 24,
                "spriteSheets": [sheet.rsplit("/", 1)[-1]], "armatures": armatures}
        ctx.output(path).write_text(json.dumps(data, indent=1) + "\n")


def build(ctx, recipe, source):
    rigs.build(ctx, {"rigs": _icing_rigs(ctx)}, source)
    _armatures(ctx, source)
