"""The asset names that the game's tables and layouts hold.

Tables (res/config/*.json) and layouts (res/ui/*.json, res/Minigames/*.json) are walked as
JSON: every string that ends in an asset extension is a name, and a few tables build names from
parts (the sound files, the sprite sheets of the groups, the layouts of the prizes). Each name
carries where it was found, so a failure can say which record asked for it.
"""

import json
import re
from pathlib import Path

ASSET_EXTENSIONS = (".png", ".jpg", ".plist", ".json", ".atlas", ".ogg", ".mp3", ".ttf", ".TTF", ".csb",
                    ".ExportJson", ".fnt")
_EXT = re.compile(r"\.(png|jpg|plist|json|atlas|ogg|mp3|ttf|TTF|csb|ExportJson|fnt)$")
LAYOUT_FOLDERS = ("ui", "Minigames")


class Reference:
    def __init__(self, name, origin, kind=None):
        self.name = name
        self.origin = origin  # "config/Images.json[12] Path"
        self.kind = kind  # "sheet", "particle", "sound", "picture", "layout", "skeleton", ...

    def __repr__(self):
        return f"Reference({self.name!r}, {self.origin!r}, {self.kind!r})"


def guess_kind(name):
    if name.endswith(".plist"):
        return "particle" if name.startswith(("animation/", "particle/")) or "/effect_" in name else "sheet"
    if name.endswith((".png", ".jpg")):
        return "picture"
    if name.endswith((".ogg", ".mp3")):
        return "sound"
    if name.endswith((".ttf", ".TTF")):
        return "font"
    if name.endswith(".atlas") or (name.endswith(".json") and name.startswith("skeleton/")):
        return "skeleton"
    if name.endswith(".ExportJson"):
        return "armature"
    if name.endswith(".csb") or (name.endswith(".json") and name.startswith(LAYOUT_FOLDERS)):
        return "layout"
    return "file"


def _walk(value, origin, out):
    if isinstance(value, dict):
        for k, v in value.items():
            _walk(v, f"{origin} {k}", out)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            _walk(v, f"{origin}[{i}]", out)
    elif isinstance(value, str) and _EXT.search(value) and " " not in value and value != "null":
        out.append(Reference(value, origin.strip(), guess_kind(value)))


def _text(record, key):
    value = record.get(key)
    return value if isinstance(value, str) and value != "null" else ""


def _split_list(value):
    if not isinstance(value, str):
        return []
    return [p for p in value.strip().strip("{}").split(",")]


def table_references(name, records):
    """Names held by one table (its records in file order)."""
    out = []
    for i, record in enumerate(records):
        if not isinstance(record, dict):
            continue
        origin = f"{name}[{i}]"
        if name == "config/Rewards.json" and record.get("Type") in (1, 2):
            # A shelf object's "AniFileName" is a layout name under ui/ (added below).
            _walk({k: v for k, v in record.items() if k != "AniFileName"}, origin, out)
        else:
            _walk(record, origin, out)
        if name == "config/Sound.json":
            music = _text(record, "MusicFile")
            if music:
                out.append(Reference(f"{_text(record, 'AndroidFile')}{music}.ogg",
                                     f"{origin} SoundID {record.get('SoundID')}", "sound"))
        elif name == "config/Gather.json":
            stem = _text(record, "File")
            if stem:
                full = f"{_text(record, 'Dir')}{stem}.plist"
                out.append(Reference(full, f"{origin} Dir+File", "sheet"))
                if full != f"{stem}.plist":
                    out.append(Reference(f"{stem}.plist", f"{origin} File", "sheet"))
        elif name == "config/Rewards.json":
            ani = _text(record, "AniFileName")
            if ani and record.get("Type") in (1, 2):
                out.append(Reference(f"ui/{ani}", f"{origin} AniFileName", "layout"))
        elif name == "config/Icing.json":
            for key in ("StirAniName", "BottleAniName"):
                parts = _split_list(record.get(key))
                if parts and parts[0] and parts[0] != "null":
                    for ext in (".json", ".atlas"):
                        out.append(Reference(f"{parts[0]}{ext}", f"{origin} {key}", "skeleton"))
    # Table references are kind-fixed by where they stand.
    for ref in out:
        if name == "config/Gather.json" and ref.name.endswith(".plist"):
            ref.kind = "sheet"
    return out


def collect(roots):
    """All references of the tables and layouts under the given res/ roots (first root wins for
    a file present in several). Returns (references, files read)."""
    seen, refs, read = set(), [], []
    for folder, is_table in [("config", True)] + [(f, False) for f in LAYOUT_FOLDERS]:
        for root in roots:
            base = Path(root) / folder
            if not base.is_dir():
                continue
            read.append(str(base))
            for path in sorted(base.rglob("*.json")):
                rel = path.relative_to(root).as_posix()
                if rel in seen:
                    continue
                seen.add(rel)
                read.append(str(path))
                try:
                    data = json.loads(path.read_text(encoding="utf-8"))
                except (OSError, json.JSONDecodeError, UnicodeDecodeError) as e:
                    refs.append(Reference(rel, f"{rel} (unreadable: {e})", "broken"))
                    continue
                if is_table and isinstance(data, list):
                    refs.extend(table_references(rel, data))
                else:
                    _walk(data, rel, refs)
    return refs, read
