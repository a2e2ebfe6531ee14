"""The game's named colours, read once from art/palette.json.

The eight colour ids (shared by the icings, the creams, the models covered in icing and the
customers' wishes) and the interface colours are named there; every picture that is drawn in
one of them gets it from here. A template SVG paints with three key colours, which a recipe
replaces by a palette colour and its shade and light tints.
"""

import re

from .errors import AssetError

KEY_BASE = "#ff00ff"
KEY_SHADE = "#b000b0"
KEY_LIGHT = "#ff99ff"
KEY2_BASE = "#00ffff"
KEY2_SHADE = "#00b0b0"
KEY2_LIGHT = "#99ffff"

_HEX = re.compile(r"^#[0-9a-fA-F]{6}$")


def _rgb(hex_colour):
    return tuple(int(hex_colour[i : i + 2], 16) for i in (1, 3, 5))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b (both "#rrggbb")."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(tuple(x + (y - x) * t for x, y in zip(ra, rb)))


class Palette:
    def __init__(self, source, colours, ui):
        self.source = source
        self.colours = colours  # id (int) -> {"name", "hex", "shade", "light"}
        self.ui = ui  # name -> hex

    @classmethod
    def load(cls, ctx, path):
        data = ctx.read_json(path)
        colours = {}
        for key, entry in data.get("colours", {}).items():
            if not key.isdigit() or not isinstance(entry, dict) or not _HEX.match(entry.get("hex", "")):
                raise AssetError(path, f'colour "{key}" needs a numeric id and a "hex" of the form #rrggbb')
            base = entry["hex"].lower()
            colours[int(key)] = {
                "name": entry.get("name", key),
                "label": entry.get("label", entry.get("name", key)),
                "hex": base,
                "shade": entry.get("shade", mix(base, "#5a2e1e", 0.28)).lower(),
                "light": entry.get("light", mix(base, "#ffffff", 0.55)).lower(),
            }
        if sorted(colours) != list(range(1, 9)):
            raise AssetError(path, "the palette must name exactly the colour ids 1 to 8")
        ui = {}
        for name, value in data.get("ui", {}).items():
            if not _HEX.match(value):
                raise AssetError(path, f'interface colour "{name}" is not of the form #rrggbb')
            ui[name] = value.lower()
        return cls(path, colours, ui)

    def resolve(self, entry_def, source):
        """A colour given as an id (1..8 or "3"), a colour or interface name, or "#rrggbb"."""
        if isinstance(entry_def, int) or (isinstance(entry_def, str) and entry_def.isdigit()):
            entry = self.colours.get(int(entry_def))
            if entry is None:
                raise AssetError(source, f"colour id {entry_def} is not in the palette")
            return entry
        if isinstance(entry_def, str):
            for entry in self.colours.values():
                if entry["name"] == entry_def:
                    return entry
            value = self.ui.get(entry_def, entry_def)
            if _HEX.match(value):
                value = value.lower()
                return {"name": entry_def, "hex": value, "shade": mix(value, "#5a2e1e", 0.28),
                        "light": mix(value, "#ffffff", 0.55)}
        raise AssetError(source, f'unknown colour "{entry_def}" (an id 1-8, a palette name or #rrggbb)')

    def key_map(self, first=None, second=None, source=None):
        """Replacements of the template key colours for a primary and a secondary colour."""
        out = {}
        if first is not None:
            c = self.resolve(first, source)
            out.update({KEY_BASE: c["hex"], KEY_SHADE: c["shade"], KEY_LIGHT: c["light"]})
        if second is not None:
            c = self.resolve(second, source)
            out.update({KEY2_BASE: c["hex"], KEY2_SHADE: c["shade"], KEY2_LIGHT: c["light"]})
        return out
