"""Screen sheets: pictures that other recipes make, packed onto one page so that a screen whose
sheet is loaded draws them from it (a few draw calls instead of one a picture). Each such frame
is named by the picture's own path ("imgs/ui/btn_back.png"), which is how the engine finds it
when a layout or the code names the file; the files themselves stay as they are.

A recipe: {"kind": "pack", "out": "sheets/home/home.plist",
           "pictures": ["imgs/ui/btn_back.png", {"file": "imgs/avatar/ani_body.png", "trim": true}, ...],
           "frames": [sheet frames drawn from SVG, as in a "sheet" recipe]}
          optional "extrude" (the gutter around each frame in pixels, default 2)

Pack steps run after every other step and take only pictures a step made (never a placeholder).
Nothing is rotated. A picture is kept whole and surrounded by copies of its own edge pixels: a
scaled picture samples its neighbours at its border, and there it finds what a lone texture
clamped to its edge would give, so it looks the same from the sheet as from its file. A picture
with "trim" is cut to its drawn pixels and the gutter's width of its clear ones around them
(its edge pixels repeated only where it touches its canvas's border), which again samples as the
file does; its frame then sits by its offset inside its canvas, so trim only pictures drawn whole
(not nine-sliced, not the fill of a loading bar). Frames drawn from SVG are trimmed and cleared
around as in a "sheet" recipe, whose frames they can take over unchanged.
"""

from pathlib import Path

from PIL import Image

from .errors import AssetError
from . import pictures as picture_entries
from . import placeholders, sheets


def extruded(image, extrude):
    """The image with its edge rows and columns repeated `extrude` times around it."""
    if extrude <= 0:
        return image
    w, h = image.size
    out = Image.new("RGBA", (w + 2 * extrude, h + 2 * extrude), (0, 0, 0, 0))
    out.paste(image, (extrude, extrude))
    for i in range(extrude):
        out.paste(image.crop((0, 0, w, 1)), (extrude, i))
        out.paste(image.crop((0, h - 1, w, h)), (extrude, extrude + h + i))
    # The columns last, from the grown image, so that the corners take the corner pixels.
    full_h = h + 2 * extrude
    left = out.crop((extrude, 0, extrude + 1, full_h))
    right = out.crop((extrude + w - 1, 0, extrude + w, full_h))
    for i in range(extrude):
        out.paste(left, (i, 0))
        out.paste(right, (extrude + w + i, 0))
    return out


def _cut(image, kind, gutter):
    """(page box with its gutter, (x, y) of the kept rectangle in the canvas, its size)."""
    w, h = image.size
    if kind == "whole":
        return extruded(image, gutter), (0, 0), (w, h)
    box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    if kind == "frame":
        kept = image.crop(box)
        framed = Image.new("RGBA", (kept.size[0] + 2 * gutter, kept.size[1] + 2 * gutter), (0, 0, 0, 0))
        framed.paste(kept, (gutter, gutter))
        return framed, box[:2], kept.size
    grown = (max(0, box[0] - gutter), max(0, box[1] - gutter), min(w, box[2] + gutter), min(h, box[3] + gutter))
    kept = image.crop(grown)
    return extruded(kept, gutter), grown[:2], kept.size


def write_pack(ctx, out, entries, gutter, source):
    """entries: list of (name, RGBA image, "whole" | "trim" | "frame"). Writes the page and the plist."""
    names = [n for n, _, _ in entries]
    if len(set(names)) != len(names):
        dup = sorted({n for n in names if names.count(n) > 1})
        raise AssetError(source, f"listed twice: {', '.join(dup)}")
    cuts = [(name, *_cut(img, kind, gutter), img.size) for name, img, kind in entries]
    try:
        page_w, page_h, places = sheets.skyline_pack([c[1].size for c in cuts], 0)
    except ValueError as e:
        raise AssetError(source, str(e)) from None
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    listing = {}
    for (name, box, (ox, oy), (w, h), (sw, sh)), (x, y) in zip(cuts, places):
        page.paste(box, (x, y))
        off_x = (ox + w / 2) - sw / 2
        off_y = sh / 2 - (oy + h / 2)
        listing[name] = {
            "frame": f"{{{{{x + gutter},{y + gutter}}},{{{w},{h}}}}}",
            "offset": f"{{{off_x:g},{off_y:g}}}",
            "rotated": False,
            "sourceColorRect": f"{{{{{ox},{oy}}},{{{w},{h}}}}}",
            "sourceSize": f"{{{sw},{sh}}}",
        }
    sheets.write_listing(ctx, out, page, listing)


def _picture_names(recipe, source):
    """(file, "whole" | "trim") of each picture of the recipe."""
    listed = recipe.get("pictures", [])
    if not isinstance(listed, list):
        raise AssetError(source, '"pictures" must be a list of picture files')
    named = []
    for item in listed:
        if isinstance(item, dict) and isinstance(item.get("file"), str) and set(item) <= {"file", "trim"}:
            named.append((item["file"], "trim" if item.get("trim") else "whole"))
        elif isinstance(item, str):
            named.append((item, "whole"))
        else:
            raise AssetError(source, f'a picture is a file name or {{"file": ..., "trim": true}}, not {item!r}')
    return named


def _refuse_pictures_of_other_packs(ctx, names, source):
    """A picture goes on one sheet only: of two loaded sheets the first would keep the frame, and
    the other's copy would be dead weight (or missing once the first is released)."""
    source = Path(source)
    for other in sorted(source.parent.glob("*.json")):
        if other.resolve() == source.resolve():
            continue
        recipe = ctx.read_json(other)
        theirs = {n for n, _ in _picture_names(recipe, other)} if isinstance(recipe, dict) else set()
        shared = sorted(theirs.intersection(names))
        if shared:
            raise AssetError(source, f"{', '.join(shared)}: already on the sheet of {other.name}")


def _render_frames(ctx, recipe, source):
    frames = recipe.get("frames", [])
    if not isinstance(frames, list):
        raise AssetError(source, '"frames" must be a list of sheet frames')
    jobs = []
    for entry in frames:
        jobs.extend(picture_entries.expand(ctx, entry, source, name_key="frame"))
    from concurrent.futures import ThreadPoolExecutor

    with ThreadPoolExecutor(ctx.jobs) as pool:
        images = list(pool.map(lambda j: sheets._render_png(j[1], j[2], j[3], source), jobs))
    return [(j[0], img, "frame") for j, img in zip(jobs, images)]


def build(ctx, recipe, source, stamps_dir):
    out = recipe.get("out", "")
    if not out.endswith(".plist"):
        raise AssetError(source, 'a pack recipe needs "out" ending in .plist')
    named = _picture_names(recipe, source)
    gutter = recipe.get("extrude", 2)
    if not isinstance(gutter, int) or gutter < 0:
        raise AssetError(source, '"extrude" must be a whole number of pixels, 0 or more')
    names = [n for n, _ in named]
    if len(set(names)) != len(names):
        dup = sorted({n for n in names if names.count(n) > 1})
        raise AssetError(source, f"picture(s) listed twice: {', '.join(dup)}")
    _refuse_pictures_of_other_packs(ctx, names, source)
    made = placeholders.real_outputs(stamps_dir)
    entries = []
    for name, kind in named:
        path = ctx.res_out / name
        if name not in made or not path.is_file():
            raise AssetError(source, f"{name}: no recipe makes this picture")
        ctx.inputs.add(str(path.resolve()))
        entries.append((name, Image.open(path).convert("RGBA"), kind))
    entries += _render_frames(ctx, recipe, source)
    if not entries:
        raise AssetError(source, 'a pack recipe needs "pictures" or "frames"')
    write_pack(ctx, out, entries, gutter, source)
