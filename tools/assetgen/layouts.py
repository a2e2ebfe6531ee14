"""Layout files (docs/layout-format.md) from recipes, for families of animated nodes that share
one tree and one timeline and differ in their pictures and a few numbers.

A recipe: {"kind": "layouts", "templates": {name: layout}, "layouts": [entries]}; an entry has
  "out"       the layout to write under res/ ("ui/ani/Ani_Item_Water.json")
  "layout"    a whole layout as the format has it, or
  "template"  the name of a template, with "vars": {name: value}; in the template a string that
              is exactly "{name}" becomes the value (a number, a list, anything), and "{name}"
              inside a longer string is replaced by the value's text
  "expects"   animation names the layout must have (what the code that plays it asks for)
  "events"    frame event names the layout must fire
  "note"      a comment

Every layout is checked before it is written, so a recipe that the game could not play fails the
build: each node has a known kind, each track finds its target, every expected animation and
event is there, each event lies inside an animation, and each animation keys every track it moves
on its own first frame, so that it looks the same whatever played before it.
"""

import json
import re

from .errors import AssetError

KINDS = {"node", "sprite", "image", "button", "text", "atlasText", "panel", "listView", "pageView",
         "loadingBar", "particle", "skeleton", "layoutFile"}
ENTRY_KEYS = {"out", "layout", "template", "vars", "expects", "events", "note"}
_VAR = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")


def _substitute(value, variables, used, source):
    if isinstance(value, dict):
        return {k: _substitute(v, variables, used, source) for k, v in value.items()}
    if isinstance(value, list):
        return [_substitute(v, variables, used, source) for v in value]
    if not isinstance(value, str):
        return value
    whole = _VAR.fullmatch(value)
    if whole:
        name = whole.group(1)
        if name not in variables:
            raise AssetError(source, f'the template uses "{{{name}}}" but the entry gives no such var')
        used.add(name)
        return variables[name]

    def text(match):
        name = match.group(1)
        if name not in variables:
            raise AssetError(source, f'the template uses "{{{name}}}" but the entry gives no such var')
        if not isinstance(variables[name], (str, int, float)):
            raise AssetError(source, f'var "{name}" stands inside a text, so it must be a text or a number')
        used.add(name)
        return str(variables[name])

    return _VAR.sub(text, value)


def _nodes(node, source, path="root"):
    """Every node of the tree with its name, checking kinds on the way."""
    if not isinstance(node, dict):
        raise AssetError(source, f"{path} is not a node object")
    if node.get("kind") not in KINDS:
        raise AssetError(source, f'{path} has no known "kind" ({node.get("kind")!r})')
    found = [node]
    for i, child in enumerate(node.get("children", [])):
        found += _nodes(child, source, f'{path} > {node.get("name") or node["kind"]}[{i}]')
    return found


def _lookup(node, name):
    """The first node named `name` below `node`, depth-first in child order."""
    for child in node.get("children", []):
        if child.get("name") == name:
            return child
        hit = _lookup(child, name)
        if hit is not None:
            return hit
    return None


def _find(root, parts):
    """The node a track's target path names: each part looked up below the one before, the first
    one possibly the running node itself."""
    node = root if root.get("name") == parts[0] else _lookup(root, parts[0])
    for part in parts[1:]:
        if node is None:
            return None
        node = _lookup(node, part)
    return node


def check(layout, source, expects=(), events=()):
    if not isinstance(layout, dict) or not isinstance(layout.get("root"), dict):
        raise AssetError(source, 'a layout needs a "root" node')
    root = layout["root"]
    _nodes(root, source)
    timeline = layout.get("timeline")
    if timeline is None:
        if expects or events:
            raise AssetError(source, "the layout has no timeline")
        return
    animations = timeline.get("animations", {})
    if not isinstance(animations, dict):
        raise AssetError(source, '"animations" must map names to [first frame, last frame]')
    for name, span in animations.items():
        if not (isinstance(span, list) and len(span) == 2 and all(isinstance(f, int) for f in span)
                and 0 <= span[0] <= span[1]):
            raise AssetError(source, f'animation "{name}" must be [first frame, last frame], forwards')
    for name in expects:
        if name not in animations:
            raise AssetError(source, f'the layout lacks the animation "{name}"')
    fired = timeline.get("events", [])
    for name in events:
        if not any(e.get("name") == name for e in fired):
            raise AssetError(source, f'the layout never fires the event "{name}"')
    for event in fired:
        frame = event.get("frame")
        if not any(a <= frame <= b for a, b in animations.values()):
            raise AssetError(source, f'event "{event.get("name")}" on frame {frame} lies in no animation')
    for track in timeline.get("tracks", []):
        target = track.get("target", "")
        if not target or _find(root, target.split("/")) is None:
            raise AssetError(source, f'a track targets "{target}", which is no node of the layout')
        frames = [k.get("frame") for k in track.get("keys", [])]
        if len(set(frames)) != len(frames):
            raise AssetError(source, f'the {track.get("property")} track of "{target}" has two keys on one frame')
        for name, (first, last) in animations.items():
            inside = [f for f in frames if first <= f <= last]
            if inside and first not in inside:
                raise AssetError(source, f'animation "{name}" moves the {track.get("property")} of "{target}" '
                                         f"but does not key it on its first frame {first}")


def build(ctx, recipe, source):
    templates = recipe.get("templates", {})
    entries = recipe.get("layouts")
    if not isinstance(templates, dict) or not isinstance(entries, list):
        raise AssetError(source, 'a "layouts" recipe needs a list "layouts" (and "templates", a map)')
    for entry in entries:
        if not isinstance(entry, dict) or not isinstance(entry.get("out"), str):
            raise AssetError(source, 'every layout needs an "out"')
        where = f'{source} ({entry["out"]})'
        unknown = set(entry) - ENTRY_KEYS
        if unknown:
            raise AssetError(where, f'unknown key "{sorted(unknown)[0]}"')
        if not entry["out"].endswith(".json"):
            raise AssetError(where, 'a layout is written as a ".json" file')
        if "layout" in entry:
            layout = entry["layout"]
        elif entry.get("template") in templates:
            variables = entry.get("vars", {})
            used = set()
            layout = _substitute(templates[entry["template"]], variables, used, where)
            unused = set(variables) - used
            if unused:
                raise AssetError(where, f'var "{sorted(unused)[0]}" is used nowhere in the template')
        else:
            raise AssetError(where, f'needs a "layout" or one of the templates ({", ".join(sorted(templates))})')
        check(layout, where, entry.get("expects", ()), entry.get("events", ()))
        ctx.output(entry["out"]).write_text(json.dumps(layout, indent=1) + "\n", encoding="utf-8")
