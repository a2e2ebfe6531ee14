"""Screen sheets: pictures that other recipes make, packed onto one page so that a screen whose
sheet is loaded draws them from it (a few draw calls instead of one a picture). Each frame is
named by the picture's own path ("imgs/ui/btn_back.png"), which is how the engine finds it when a
layout or the code names the file; the files themselves stay as they are.

A recipe: {"kind": "pack", "out": "sheets/home/home.plist", "pictures": ["imgs/ui/btn_back.png", ...]}
          optional "extrude" (edge pixels repeated around each frame, default 2)

Pack steps run after every other step and take only pictures a step made (never a placeholder).
Frames are neither trimmed nor rotated, and each is surrounded by copies of its own edge pixels:
a scaled picture samples its neighbours at its border, and there it finds what a lone texture
clamped to its edge would give, so a picture looks the same from the sheet as from its file.
"""

from pathlib import Path

from PIL import Image

from .errors import AssetError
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


def write_pack(ctx, out, pictures, extrude, source):
    """pictures: list of (name, RGBA image). Writes the page and the plist."""
    sizes = [(img.size[0] + 2 * extrude, img.size[1] + 2 * extrude) for _, img in pictures]
    try:
        page_w, page_h, places = sheets.shelf_pack(sizes, 1, tight=True)
    except ValueError as e:
        raise AssetError(source, str(e)) from None
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    listing = {}
    for (name, img), (x, y) in zip(pictures, places):
        page.paste(extruded(img, extrude), (x, y))
        w, h = img.size
        listing[name] = {
            "frame": f"{{{{{x + extrude},{y + extrude}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }
    sheets.write_listing(ctx, out, page, listing)


def _refuse_pictures_of_other_packs(ctx, names, source):
    """A picture goes on one sheet only: of two loaded sheets the first would keep the frame, and
    the other's copy would be dead weight (or missing once the first is released)."""
    source = Path(source)
    for other in sorted(source.parent.glob("*.json")):
        if other.resolve() == source.resolve():
            continue
        recipe = ctx.read_json(other)
        theirs = set(recipe.get("pictures", [])) if isinstance(recipe, dict) else set()
        shared = sorted(theirs.intersection(names))
        if shared:
            raise AssetError(source, f"{', '.join(shared)}: already on the sheet of {other.name}")


def build(ctx, recipe, source, stamps_dir):
    out = recipe.get("out", "")
    if not out.endswith(".plist"):
        raise AssetError(source, 'a pack recipe needs "out" ending in .plist')
    names = recipe.get("pictures")
    if not isinstance(names, list) or not names or not all(isinstance(n, str) for n in names):
        raise AssetError(source, 'a pack recipe needs a list "pictures" of picture files')
    if len(set(names)) != len(names):
        dup = sorted({n for n in names if names.count(n) > 1})
        raise AssetError(source, f"picture(s) listed twice: {', '.join(dup)}")
    extrude = recipe.get("extrude", 2)
    if not isinstance(extrude, int) or extrude < 0:
        raise AssetError(source, '"extrude" must be a whole number of pixels, 0 or more')
    _refuse_pictures_of_other_packs(ctx, names, source)
    made = placeholders.real_outputs(stamps_dir)
    pictures = []
    for name in names:
        path = ctx.res_out / name
        if name not in made or not path.is_file():
            raise AssetError(source, f"{name}: no recipe makes this picture")
        ctx.inputs.add(str(path.resolve()))
        pictures.append((name, Image.open(path).convert("RGBA")))
    write_pack(ctx, out, pictures, extrude, source)
