"""Draws frames of a layout's timeline animation side by side, for looking at the animated items
without the game:

    python3 -m assetgen.layout_preview OUT.png RES LAYOUT ANIMATION [FRAMES]

RES is a res/ folder to find the layout and its pictures in (the build tree's, then the source
tree's: give both as "build/res:res"), LAYOUT a name such as ui/ani/Ani_Item_Water.json,
FRAMES how many evenly spread frames to draw (default 6). Only what the animated items use is
drawn: nodes and sprites, with position, anchor, scale, rotation, opacity, visibility and
picture keys; the node's origin is marked with a small cross.
"""

import json
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw

CELL = 320


def _ease(name, t):
    if name == "hold":
        return 0.0
    if name in ("sineIn",):
        return 1 - math.cos(t * math.pi / 2)
    if name in ("sineOut",):
        return math.sin(t * math.pi / 2)
    if name in ("sineInOut",):
        return -(math.cos(math.pi * t) - 1) / 2
    if name == "quadIn":
        return t * t
    if name == "quadOut":
        return 1 - (1 - t) * (1 - t)
    if name == "quadInOut":
        return 2 * t * t if t < 0.5 else 1 - (-2 * t + 2) ** 2 / 2
    return t  # linear, and the rest drawn as linear


def _mix(a, b, t):
    if isinstance(a, list) != isinstance(b, list) and all(isinstance(v, (int, float, list)) for v in (a, b)):
        a, b = [a, a] if not isinstance(a, list) else a, [b, b] if not isinstance(b, list) else b  # a scale
    if isinstance(a, (int, float)) and not isinstance(a, bool):
        return a + (b - a) * t
    if isinstance(a, list) and isinstance(b, list) and len(a) == len(b):
        return [x + (y - x) * t for x, y in zip(a, b)]
    return a


def track_value(keys, frame):
    keys = sorted(keys, key=lambda k: k["frame"])
    if frame <= keys[0]["frame"]:
        return keys[0]["value"]
    for a, b in zip(keys, keys[1:]):
        if a["frame"] <= frame < b["frame"]:
            t = (frame - a["frame"]) / (b["frame"] - a["frame"])
            return _mix(a["value"], b["value"], _ease(a.get("ease", "linear"), t))
    return keys[-1]["value"]


def _scale(value):
    return (value, value) if isinstance(value, (int, float)) else tuple(value)


class Preview:
    def __init__(self, roots):
        self.roots = [Path(r) for r in roots]
        self.pictures = {}

    def file(self, name):
        for root in self.roots:
            if (root / name).is_file():
                return root / name
        if name.endswith(".csb"):
            return self.file(name[:-4] + ".json")
        return None

    def picture(self, name):
        if name not in self.pictures:
            path = self.file(name) if isinstance(name, str) else None
            self.pictures[name] = Image.open(path).convert("RGBA") if path else None
        return self.pictures[name]

    def draw(self, layout, animation, frame, canvas, origin):
        """Draws the layout's tree as `animation` leaves it at `frame` (tracks keyed inside the
        animation apply; the others keep the tree's values)."""
        timeline = layout.get("timeline", {})
        first, last = timeline.get("animations", {}).get(animation, [0, 0])
        state = {}
        for track in timeline.get("tracks", []):
            if any(first <= k["frame"] <= last for k in track["keys"]):
                state[(track["target"].split("/")[-1], track["property"])] = track_value(track["keys"], frame)
        self._node(layout["root"], canvas, (1, 0, 0, 1, origin[0], origin[1]), 255, state)

    def _node(self, node, canvas, parent, alpha, state):
        name = node.get("name", "")
        get = lambda prop, default: state.get((name, prop), node.get(prop, default))
        if not get("visible", True):
            return
        x, y = get("position", [0, 0])
        sx, sy = _scale(get("scale", 1))
        r = math.radians(-get("rotation", 0))  # clockwise in the layout, counter-clockwise here
        c, s = math.cos(r), math.sin(r)
        local = (c * sx, s * sx, -s * sy, c * sy, x, y)
        m = _mul(parent, local)
        alpha = alpha * get("opacity", 255) / 255
        if node.get("kind") == "sprite":
            self._sprite(get("picture", None), node.get("anchor", [0.5, 0.5]), canvas, m, alpha)
        children = sorted(enumerate(node.get("children", [])), key=lambda p: (p[1].get("zOrder", 0), p[0]))
        for _, child in children:
            self._node(child, canvas, m, alpha, state)
        if node is not None and node.get("name", "").startswith("Img_Dot"):
            px, py = m[4], canvas.height - m[5]
            ImageDraw.Draw(canvas).line([(px - 5, py), (px + 5, py)], fill=(255, 0, 0, 255), width=2)
            ImageDraw.Draw(canvas).line([(px, py - 5), (px, py + 5)], fill=(255, 0, 0, 255), width=2)

    def _sprite(self, picture, anchor, canvas, m, alpha):
        if isinstance(picture, dict):
            picture = picture.get("file")
        img = self.picture(picture)
        if img is None:
            return
        w, h = img.size
        a, b, c, d, tx, ty = m
        # picture pixel (u, v), v down -> node point (u - ax*w, (1-ay)*h - v ... ) -> canvas (y down)
        ox, oy = anchor[0] * w, (1 - anchor[1]) * h
        A = (a, -c, tx - a * ox + c * oy)
        B = (-b, d, canvas.height - (ty - b * ox + d * oy))
        det = A[0] * B[1] - A[1] * B[0]
        if abs(det) < 1e-9:
            return
        inv = (B[1] / det, -A[1] / det, (A[1] * B[2] - B[1] * A[2]) / det,
               -B[0] / det, A[0] / det, (B[0] * A[2] - A[0] * B[2]) / det)
        if alpha < 255:
            img = img.copy()
            img.putalpha(img.getchannel("A").point(lambda v: int(v * alpha / 255)))
        layer = img.transform(canvas.size, Image.AFFINE, inv, resample=Image.BILINEAR)
        canvas.alpha_composite(layer)


def _mul(p, q):
    return (p[0] * q[0] + p[2] * q[1], p[1] * q[0] + p[3] * q[1], p[0] * q[2] + p[2] * q[3],
            p[1] * q[2] + p[3] * q[3], p[0] * q[4] + p[2] * q[5] + p[4], p[1] * q[4] + p[3] * q[5] + p[5])


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    out, roots, name, animation = argv[0], argv[1].split(":"), argv[2], argv[3]
    count = int(argv[4]) if len(argv) > 4 else 6
    preview = Preview(roots)
    path = preview.file(name)
    if path is None:
        print(f"no layout {name} under {roots}", file=sys.stderr)
        return 1
    layout = json.loads(path.read_text())
    first, last = layout.get("timeline", {}).get("animations", {}).get(animation, [0, 0])
    frames = [round(first + (last - first) * i / max(1, count - 1)) for i in range(count)]
    sheet = Image.new("RGBA", (CELL * len(frames), CELL + 20), (190, 225, 250, 255))
    draw = ImageDraw.Draw(sheet)
    for i, frame in enumerate(frames):
        cell = Image.new("RGBA", (CELL, CELL), (190, 225, 250, 255))
        cd = ImageDraw.Draw(cell)
        cd.line([(0, CELL * 0.6), (CELL, CELL * 0.6)], fill=(150, 190, 220, 255))
        cd.line([(CELL / 2, 0), (CELL / 2, CELL)], fill=(150, 190, 220, 255))
        preview.draw(layout, animation, frame, cell, (CELL / 2, CELL * 0.4))
        sheet.alpha_composite(cell, (i * CELL, 20))
        draw.text((i * CELL + 4, 4), f"{animation} {frame}", fill=(0, 0, 0, 255))
    sheet.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
