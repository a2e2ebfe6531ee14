"""Sprite sheets: frames drawn from SVG sources, trimmed, packed onto one PNG page and listed in
a property list (frame name -> "frame", "offset", "rotated", "sourceColorRect", "sourceSize";
"metadata" with "format" 2, "textureFileName" and "size"). Frames are never rotated.

A recipe: {"kind": "sheet", "out": "imgs/home/home.plist", "padding": 2,
           "frames": [picture entries with "frame" instead of "out"]}
With "tight": true the page is cut to the frames it holds instead of rounded up to powers of two:
a page whose frames fill little more than half of the rounded one costs the memory of the
other half for as long as it is loaded.
"""

import io
import plistlib
import subprocess
from pathlib import PurePosixPath

from PIL import Image

from .errors import AssetError
from . import pictures


def trim(image):
    """(trimmed image, (x, y) of the kept rectangle in the original). A blank frame keeps 1x1."""
    box = image.getchannel("A").getbbox()
    if box is None:
        return image.crop((0, 0, 1, 1)), (0, 0)
    return image.crop(box), (box[0], box[1])


def shelf_pack(sizes, padding, max_side=4096, tight=False):
    """Places rectangles (w, h) on a page; returns (page w, page h, [(x, y)]) with the smallest
    area found among power-of-two page widths. A tight page ends at the frames' right and bottom
    edges (and their padding), and the widest frame's own width is tried as well; otherwise its
    sides are powers of two."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    best = None
    widest = max((w for w, _ in sizes), default=1) + 2 * padding
    widths = [w for w in (64 << i for i in range(13)) if w <= max_side]
    if tight and widest <= max_side:
        widths = sorted(set(widths) | {widest})
    for width in widths:
        if width >= widest:
            places = [None] * len(sizes)
            x = y = padding
            shelf = 0
            right = 0
            for i in order:
                w, h = sizes[i]
                if x + w + padding > width:
                    x, y = padding, y + shelf + padding
                    shelf = 0
                places[i] = (x, y)
                x += w + padding
                right = max(right, x)
                shelf = max(shelf, h)
            height = y + shelf + padding
            page_w, page_h = (right, height) if tight else (width, 1)
            while page_h < height:
                page_h *= 2
            if page_h <= max_side and (best is None or page_w * page_h < best[0] * best[1]):
                best = (page_w, page_h, places)
    if best is None:
        raise ValueError("the frames do not fit on a 4096 x 4096 page")
    return best


def skyline_pack(sizes, padding, max_side=4096):
    """Places rectangles (w, h) on a page cut to what they cover, each as low and then as far
    left as the skyline of those placed before lets it; returns (page w, page h, [(x, y)]) with
    the smallest area found among a range of page widths. Pictures of very different heights
    waste far less room this way than on shelves."""
    if not sizes:
        return 1, 1, []
    boxes = [(w + padding, h + padding) for w, h in sizes]
    order = sorted(range(len(boxes)), key=lambda i: (-boxes[i][1], -boxes[i][0]))
    widest = max(w for w, _ in boxes) + padding
    area = sum(w * h for w, h in boxes)
    widths = {widest} | {w for w in (64 << i for i in range(13)) if widest <= w <= max_side}
    side = int(area ** 0.5)
    widths |= {max(widest, side * k // 8) for k in range(6, 17)}
    best = None
    for width in sorted(w for w in widths if w <= max_side):
        # The skyline: (x, y, w) segments, left to right, covering [padding, width).
        skyline = [(padding, padding, width - padding)]
        places = [None] * len(boxes)
        for i in order:
            w, h = boxes[i]
            choice = None
            for start in range(len(skyline)):
                x = skyline[start][0]
                if x + w > width:
                    break
                y, covered, j = 0, 0, start
                while covered < w:
                    y = max(y, skyline[j][1])
                    covered += skyline[j][2]
                    j += 1
                if choice is None or (y + h, x) < (choice[0] + h, choice[1]):
                    choice = (y, x)
            y, x = choice
            places[i] = (x, y)
            # Raise the skyline under the new box.
            left, right = x, x + w
            kept = [seg for seg in skyline if seg[0] + seg[2] <= left or seg[0] >= right]
            for sx, sy, sw in skyline:
                if sx < left < sx + sw:
                    kept.append((sx, sy, left - sx))
                if sx < right < sx + sw:
                    kept.append((right, sy, sx + sw - right))
            kept.append((left, y + h, w))
            skyline = sorted(kept)
            merged = [skyline[0]]
            for seg in skyline[1:]:
                last = merged[-1]
                if last[1] == seg[1] and last[0] + last[2] == seg[0]:
                    merged[-1] = (last[0], last[1], last[2] + seg[2])
                else:
                    merged.append(seg)
            skyline = merged
        page_w = max(x + boxes[i][0] for i, (x, _) in enumerate(places)) + padding
        page_h = max(y + boxes[i][1] for i, (_, y) in enumerate(places)) + padding
        if page_h <= max_side and (best is None or page_w * page_h < best[0] * best[1]):
            best = (page_w, page_h, places)
    if best is None:
        raise ValueError("the frames do not fit on a 4096 x 4096 page")
    return best


def _render_png(text, width, height, source):
    cmd = ["rsvg-convert", "--format=png"]
    if width:
        cmd += ["-w", str(int(round(width)))]
    if height:
        cmd += ["-h", str(int(round(height)))]
    if width and height:
        cmd.append("--keep-aspect-ratio")
    result = subprocess.run(cmd, input=text.encode("utf-8"), capture_output=True)
    if result.returncode != 0:
        raise AssetError(source, "rsvg-convert failed: " + result.stderr.decode("utf-8", "replace").strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def write_sheet(ctx, out, frames, padding, source, tight=False):
    """frames: list of (name, RGBA image). Writes the page and the plist."""
    names = [n for n, _ in frames]
    if len(set(names)) != len(names):
        dup = sorted({n for n in names if names.count(n) > 1})
        raise AssetError(source, f"frame name(s) listed twice: {', '.join(dup)}")
    trimmed = [(name, *trim(img), img.size) for name, img in frames]
    try:
        page_w, page_h, places = shelf_pack([t[1].size for t in trimmed], padding, tight=tight)
    except ValueError as e:
        raise AssetError(source, str(e)) from None
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    listing = {}
    for (name, img, (ox, oy), (sw, sh)), (x, y) in zip(trimmed, places):
        page.paste(img, (x, y))
        w, h = img.size
        off_x = (ox + w / 2) - sw / 2
        off_y = sh / 2 - (oy + h / 2)
        listing[name] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": f"{{{off_x:g},{off_y:g}}}",
            "rotated": False,
            "sourceColorRect": f"{{{{{ox},{oy}}},{{{w},{h}}}}}",
            "sourceSize": f"{{{sw},{sh}}}",
        }
    write_listing(ctx, out, page, listing)


def write_listing(ctx, out, page, listing):
    """Writes the page beside the plist `out` and the plist of `listing` (frame name -> entry)."""
    texture = PurePosixPath(out).with_suffix(".png")
    page.save(ctx.output(str(texture)), optimize=True)
    page_w, page_h = page.size
    data = {"frames": listing,
            "metadata": {"format": 2, "textureFileName": texture.name, "size": f"{{{page_w},{page_h}}}"}}
    ctx.output(out).write_bytes(plistlib.dumps(data, sort_keys=True))


def build(ctx, recipe, source):
    out = recipe.get("out", "")
    if not out.endswith(".plist"):
        raise AssetError(source, 'a sheet recipe needs "out" ending in .plist')
    entries = recipe.get("frames")
    if not isinstance(entries, list) or not entries:
        raise AssetError(source, 'a sheet recipe needs a list "frames"')
    jobs = []
    for entry in entries:
        jobs.extend(pictures.expand(ctx, entry, source, name_key="frame"))
    from concurrent.futures import ThreadPoolExecutor

    with ThreadPoolExecutor(ctx.jobs) as pool:
        images = list(pool.map(lambda j: _render_png(j[1], j[2], j[3], source), jobs))
    write_sheet(ctx, out, [(j[0], img) for j, img in zip(jobs, images)], int(recipe.get("padding", 2)), source,
                tight=bool(recipe.get("tight", False)))
