"""Draws skeletons in their setup pose onto a picture, for the docs and for looking at the art
without the game (python3 -m assetgen.preview OUT.png W H STEM[@x,y] ...)."""

import json
import math
import sys
from pathlib import Path

from PIL import Image


def _mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def _local(x=0.0, y=0.0, rotation=0.0, sx=1.0, sy=1.0):
    r = math.radians(rotation)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def draw_skeleton(canvas, stem, origin, scale=1.0):
    """Draws STEM.json/.atlas (setup pose) with its origin at `origin` (y up) on the canvas."""
    stem = Path(stem)
    skel = json.loads(stem.with_suffix(".json").read_text())
    atlas = json.loads(stem.with_suffix(".atlas").read_text())
    page = Image.open(stem.parent / atlas["page"]).convert("RGBA")
    world = {}
    for bone in skel["bones"]:
        local = _local(bone.get("x", 0), bone.get("y", 0), bone.get("rotation", 0), bone.get("scaleX", 1), bone.get("scaleY", 1))
        parent = world.get(bone.get("parent"), (scale, 0, 0, scale, origin[0], origin[1]))
        world[bone["name"]] = _mul(parent, local)
    skin = {}
    for s in skel["skins"]:
        if s["name"] == "default":
            skin = s["attachments"]
    H = canvas.height
    for slot in skel["slots"]:
        name = slot.get("attachment")
        if not name:
            continue
        att = skin.get(slot["name"], {}).get(name, {})
        region = atlas["regions"][att.get("region", name)]
        ow, oh = region.get("originalW", region["w"]), region.get("originalH", region["h"])
        full = Image.new("RGBA", (ow, oh), (0, 0, 0, 0))
        full.paste(page.crop((region["x"], region["y"], region["x"] + region["w"], region["y"] + region["h"])),
                   (region.get("offsetX", 0), region.get("offsetY", 0)))
        w, h = att.get("width", ow), att.get("height", oh)
        m = _mul(world[slot["bone"]], _local(att.get("x", 0), att.get("y", 0), att.get("rotation", 0),
                                             att.get("scaleX", 1) * w / ow, att.get("scaleY", 1) * h / oh))
        # picture pixel (u, v), v down, centred -> skeleton point -> canvas pixel (y down)
        a, b, c, d, tx, ty = m
        # canvas = M * (u - ow/2, oh/2 - v); invert for PIL (canvas -> picture)
        A = (a, -c, tx - a * ow / 2 + c * oh / 2)
        B = (-b, d, H - (ty - b * ow / 2 + d * oh / 2))
        det = A[0] * B[1] - A[1] * B[0]
        if abs(det) < 1e-9:
            continue
        inv = (B[1] / det, -A[1] / det, (A[1] * B[2] - B[1] * A[2]) / det,
               -B[0] / det, A[0] / det, (B[0] * A[2] - A[0] * B[2]) / det)
        layer = full.transform(canvas.size, Image.AFFINE, inv, resample=Image.BILINEAR)
        canvas.alpha_composite(layer)


def main(argv):
    out, width, height, *items = argv
    canvas = Image.new("RGBA", (int(width), int(height)), (89, 212, 255, 255))
    for item in items:
        stem, _, at = item.partition("@")
        x, y = (float(v) for v in at.split(",")) if at else (0.0, 0.0)
        draw_skeleton(canvas, stem, (x, y))
    canvas.save(out)


if __name__ == "__main__":
    main(sys.argv[1:])
