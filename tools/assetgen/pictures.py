"""Pictures from recipes: one SVG source (or a stack of layers) drawn in palette colours.

A picture entry of a recipe:
  "out"      the PNG to write, relative to res/ ("imgs/common/ui_coin_icon.png"); may hold
             {colour} (the colour id) and {name} (the colour's name) when "colours" is given
  "svg"      a source under art/ (a template painted with the key colours), or
  "layers"   a list of {"svg", "box": [x, y, w, h], "colour", "colour2", "rotate", "opacity"}
             drawn in order onto a canvas of "canvas": [w, h]
  "colour", "colour2"  palette colours for the key colours (an id, a name or #rrggbb)
  "colours"  a list of colour ids (or "all"): one picture per colour
  "width", "height"  the PNG size in pixels (one of them keeps the aspect)
"""

from .errors import AssetError
from . import svg

_FIELDS = {"out", "frame", "svg", "layers", "canvas", "colour", "colour2", "colours", "width", "height",
           "note"}


def _colour_list(entry_def, source):
    if entry_def == "all":
        return list(range(1, 9))
    if isinstance(entry_def, list) and all(isinstance(c, (int, str)) for c in entry_def):
        return entry_def
    raise AssetError(source, '"colours" must be "all" or a list of colour ids')


def _layer_text(ctx, layer, colour, colour2, source):
    if "svg" not in layer:
        raise AssetError(source, 'a layer needs an "svg"')
    path = ctx.art_path(layer["svg"], source)
    text = ctx.read_input(path)
    try:
        svg.check(text, path)
    except AssetError as e:
        raise AssetError(path, f"{e.reason} (used by {source})") from None
    keys = ctx.palette.key_map(layer.get("colour", colour), layer.get("colour2", colour2), source)
    return svg.apply_keys(text, keys), path


def render_text(ctx, entry, source, colour=None, colour2=None):
    """The SVG text of one picture entry (after colours are chosen)."""
    colour = entry.get("colour", colour)
    colour2 = entry.get("colour2", colour2)
    if "svg" in entry:
        text, _ = _layer_text(ctx, entry, colour, colour2, source)
        return text
    layers = entry.get("layers")
    canvas = entry.get("canvas")
    if not isinstance(layers, list) or not layers:
        raise AssetError(source, 'a picture needs an "svg" or a list of "layers"')
    if not (isinstance(canvas, list) and len(canvas) == 2):
        raise AssetError(source, 'a layered picture needs "canvas": [width, height]')
    parts = []
    for n, layer in enumerate(layers):
        box = layer.get("box", [0, 0, canvas[0], canvas[1]])
        if not (isinstance(box, list) and len(box) == 4):
            raise AssetError(source, f'layer {n}: "box" must be [x, y, w, h]')
        text, path = _layer_text(ctx, layer, colour, colour2, source)
        parts.append(svg.embed(text, path, *box, prefix=f"l{n}_", rotate=layer.get("rotate", 0.0),
                               opacity=layer.get("opacity", 1.0)))
    return svg.document(canvas[0], canvas[1], "".join(parts))


def expand(ctx, entry, source, name_key="out"):
    """Yields (name, svg text, width, height) for a picture entry and its colour variants."""
    if not isinstance(entry, dict):
        raise AssetError(source, "a picture entry must be an object")
    unknown = set(entry) - _FIELDS
    if unknown:
        raise AssetError(source, f"unknown key(s) in a picture entry: {', '.join(sorted(unknown))}")
    name = entry.get(name_key)
    if not isinstance(name, str) or not name:
        raise AssetError(source, f'a picture entry needs "{name_key}"')
    width, height = entry.get("width"), entry.get("height")
    if "colours" in entry:
        for c in _colour_list(entry["colours"], source):
            info = ctx.palette.resolve(c, source)
            cid = c if isinstance(c, int) else info["name"]
            out = name.replace("{colour}", str(cid)).replace("{name}", info["name"])
            yield out, render_text(ctx, entry, source, colour=c), width, height
    else:
        yield name, render_text(ctx, entry, source), width, height


def build(ctx, recipe, source):
    entries = recipe.get("pictures")
    if not isinstance(entries, list):
        raise AssetError(source, 'a "pictures" recipe needs a list "pictures"')
    raster = svg.Rasteriser(ctx.jobs)
    for entry in entries:
        for out, text, width, height in expand(ctx, entry, source):
            if not out.endswith(".png"):
                raise AssetError(source, f'"{out}": pictures are written as .png')
            raster.add(text, ctx.output(out), source, width, height)
    raster.run()


def build_mirror(ctx, folder, relative_to):
    """Every SVG of an art/pictures/ folder, drawn at its own size to the same path as a PNG."""
    raster = svg.Rasteriser(ctx.jobs)
    for path in sorted(folder.glob("*.svg")):
        text = ctx.read_input(path)
        rel = path.relative_to(relative_to).with_suffix(".png")
        raster.add(svg.apply_keys(text, {}), ctx.output(rel.as_posix()), path)
    raster.run()
