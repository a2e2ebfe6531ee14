"""What the animation catalogue's layouts must hold for the game to play them.

config/Ani.json names, per animation id, a layout and the timeline animation ("AniName") that the
tutorial overlay and the item hints loop. The item widget plays fixed names on the layout of an
item's "ArmatureID", chosen by the item's modes in config/Item.json: "aniStand" always; with
"AniType" 1 "aniTouch" and "aniRelease"; with "TriggerType" 1 "aniDraging"; with "TriggerType" 2
"aniTrigger", "aniTriggerStand", "aniHit" and the frame event "OnHit" that counts each hit.
"""

import json


def _int(value):
    try:
        return int(value)
    except (TypeError, ValueError):
        return None


def _timeline(resolver, name):
    path = resolver.file(name)
    if path is None or path.suffix != ".json":
        return None
    try:
        data = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, json.JSONDecodeError, UnicodeDecodeError):
        return {}
    timeline = data.get("timeline") if isinstance(data, dict) else None
    return timeline if isinstance(timeline, dict) else {}


def item_needs(item):
    """The animation names and frame events an animated item's layout must have."""
    names, events = ["aniStand"], []
    if _int(item.get("AniType")) == 1:
        names += ["aniTouch", "aniRelease"]
        if _int(item.get("TriggerType")) == 1:
            names.append("aniDraging")
    if _int(item.get("TriggerType")) == 2:
        names += ["aniTrigger", "aniTriggerStand", "aniHit"]
        events.append("OnHit")
    return names, events


def missing_timelines(ctx, resolver):
    """Lines naming each animation or event a catalogue layout lacks (layouts that do not
    resolve are the name check's to report)."""
    ani = ctx.table("config/Ani.json") or []
    items = ctx.table("config/Item.json") or []
    records = {}
    for record in ani:
        if isinstance(record, dict) and _int(record.get("ID")) is not None:
            records.setdefault(_int(record["ID"]), record)
    needs = {}  # layout name -> (animations, events, why)
    for ident, record in records.items():
        path, name = record.get("FilePath"), record.get("AniName")
        if isinstance(path, str) and path.startswith("ui/") and isinstance(name, str) and name:
            needs.setdefault(path, ([], [], []))
            needs[path][0].append(name)
            needs[path][2].append(f"config/Ani.json id {ident}")
    for item in items:
        if not isinstance(item, dict) or _int(item.get("AniType")) in (None, 0):
            continue
        record = records.get(_int(item.get("ArmatureID")))
        path = record.get("FilePath") if record else None
        if not (isinstance(path, str) and path.startswith("ui/")):
            continue
        names, events = item_needs(item)
        needs.setdefault(path, ([], [], []))
        needs[path][0].extend(names)
        needs[path][1].extend(events)
        needs[path][2].append(f"config/Item.json id {item.get('ID')}")
    lines = []
    for path, (names, events, why) in sorted(needs.items()):
        timeline = _timeline(resolver, path)
        if timeline is None:
            continue
        have = timeline.get("animations") if isinstance(timeline.get("animations"), dict) else {}
        fired = {e.get("name") for e in timeline.get("events", []) if isinstance(e, dict)}
        lacking = [f'animation "{n}"' for n in dict.fromkeys(names) if n not in have]
        lacking += [f'event "{e}"' for e in dict.fromkeys(events) if e not in fired]
        if lacking:
            lines.append(f"{path} lacks {', '.join(lacking)} (asked for by {', '.join(dict.fromkeys(why))})")
    return lines
