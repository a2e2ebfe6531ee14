"""Writes the packing templates of this folder: the box parts, the box and ribbon icons and the
ribbon on the box, one file per part and pattern, and the garland pieces.

The boxes, ribbons and garlands come in six patterns (dots, stripes, stars, hearts, clouds,
flowers); every part is a plain SVG painted with the key colours (#ff00ff base, #b000b0 shade,
#ff99ff light; #00ffff a garland's second colour), so the families recipe colours each record.
The box is seen from above, as it lies on the desk: its body (walls round a paper floor), two
side flaps open (lying outwards) and folded (over a half each), and the lid over everything.
Run it again after changing a shape: python3 art/templates/packing/generate.py
"""

import math
import os

INK = "#5b3a29"
BASE, SHADE, LIGHT = "#ff00ff", "#b000b0", "#ff99ff"
SECOND = "#00ffff"
HERE = os.path.dirname(os.path.abspath(__file__))
PATTERNS = ["dots", "stripes", "stars", "hearts", "clouds", "flowers"]
STROKE = f'stroke="{INK}" stroke-linejoin="round" stroke-linecap="round"'


def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{LIGHT}" stroke-linejoin="round"/>'


def heart(cx, cy, r):
    s = r / 10
    return (f'<path d="M{cx:.1f},{cy + 8 * s:.1f} C{cx - 13 * s:.1f},{cy - 1 * s:.1f} {cx - 9 * s:.1f},{cy - 11 * s:.1f} '
            f'{cx:.1f},{cy - 5 * s:.1f} C{cx + 9 * s:.1f},{cy - 11 * s:.1f} {cx + 13 * s:.1f},{cy - 1 * s:.1f} {cx:.1f},{cy + 8 * s:.1f} Z" '
            f'fill="{LIGHT}"/>')


def cloud(cx, cy, r):
    s = r / 10
    return (f'<g fill="{LIGHT}"><circle cx="{cx - 6 * s:.1f}" cy="{cy + 2 * s:.1f}" r="{5.5 * s:.1f}"/>'
            f'<circle cx="{cx:.1f}" cy="{cy - 3 * s:.1f}" r="{7 * s:.1f}"/>'
            f'<circle cx="{cx + 7 * s:.1f}" cy="{cy + 2 * s:.1f}" r="{5 * s:.1f}"/>'
            f'<rect x="{cx - 11 * s:.1f}" y="{cy + 1 * s:.1f}" width="{22 * s:.1f}" height="{6.5 * s:.1f}" rx="{3 * s:.1f}"/></g>')


def flower(cx, cy, r):
    petals = "".join(
        f'<circle cx="{cx + 0.55 * r * math.cos(i * 2 * math.pi / 5 - math.pi / 2):.1f}" '
        f'cy="{cy + 0.55 * r * math.sin(i * 2 * math.pi / 5 - math.pi / 2):.1f}" r="{0.42 * r:.1f}"/>' for i in range(5))
    return f'<g fill="{LIGHT}">{petals}</g><circle cx="{cx:.1f}" cy="{cy:.1f}" r="{0.3 * r:.1f}" fill="#ffffff"/>'


def dot(cx, cy, r):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{0.55 * r:.1f}" fill="{LIGHT}"/>'


MOTIFS = {"dots": dot, "stars": star, "hearts": heart, "clouds": cloud, "flowers": flower}


def pattern(kind, clip_id, x, y, w, h, step=46, r=11):
    """The pattern over the box (x, y, w, h), clipped to the part's shape."""
    out = [f'<g clip-path="url(#{clip_id})">']
    if kind == "stripes":
        for k in range(-int(h / step) - 2, int(w / step) + 3):
            x0 = x + k * step
            out.append(f'<path d="M{x0:.1f},{y + h + 10:.1f} L{x0 + h + 20:.1f},{y - 10:.1f}" stroke="{LIGHT}" '
                       f'stroke-width="{step * 0.36:.1f}" stroke-linecap="round"/>')
    else:
        row = 0
        yy = y + step * 0.5
        while yy < y + h + step * 0.5:
            xx = x + (step * 0.5 if row % 2 else 0) + step * 0.25
            while xx < x + w + step * 0.5:
                out.append(MOTIFS[kind](xx, yy, r))
                xx += step
            yy += step * 0.87
            row += 1
    out.append("</g>")
    return "".join(out)


def svg(w, h, about, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'  <!-- {about} -->\n  {body}\n</svg>\n')


def shape_part(w, h, d, about, kind, extra_under="", extra_over=""):
    body = (f'<defs><clipPath id="c"><path d="{d}"/></clipPath></defs>'
            f'<path d="{d}" fill="{BASE}"/>{extra_under}{pattern(kind, "c", 0, 0, w, h)}{extra_over}'
            f'<path d="{d}" fill="none" {STROKE} stroke-width="6"/>')
    return svg(w, h, about, body)


def rounded_rect(x, y, w, h, rl, rr):
    """A rectangle path with radius rl on its left corners and rr on its right ones."""
    return (f"M{x + rl},{y} L{x + w - rr},{y} Q{x + w},{y} {x + w},{y + rr} L{x + w},{y + h - rr} "
            f"Q{x + w},{y + h} {x + w - rr},{y + h} L{x + rl},{y + h} Q{x},{y + h} {x},{y + h - rl} "
            f"L{x},{y + rl} Q{x},{y} {x + rl},{y} Z")


def box_parts(kind):
    files = {}
    # The body: 280 x 280, walls in the box colour round the paper floor.
    walls = rounded_rect(4, 4, 272, 272, 20, 20)
    floor = rounded_rect(32, 32, 216, 216, 10, 10)
    body = (f'<defs><clipPath id="c"><path d="{walls}"/></clipPath></defs>'
            f'<path d="{walls}" fill="{BASE}"/>{pattern(kind, "c", 0, 0, 280, 280, 40, 8)}'
            f'<path d="{walls}" fill="none" {STROKE} stroke-width="6"/>'
            f'<path d="{floor}" fill="#fff6e5" {STROKE} stroke-width="4"/>'
            f'<path d="M34,40 L246,40" stroke="{SHADE}" stroke-width="12" opacity="0.45" stroke-linecap="round"/>'
            f'<path d="M10,10 L32,32 M270,10 L248,32 M10,270 L32,248 M270,270 L248,248" stroke="{INK}" '
            f'stroke-width="3" opacity="0.45" stroke-linecap="round"/>'
            f'<path d="M60,200 C90,188 120,212 150,200 C180,188 210,212 226,204" fill="none" stroke="#f2c48d" '
            f'stroke-width="4" stroke-linecap="round" opacity="0.8"/>')
    files["box_body"] = svg(280, 280, f"A box seen from above ({kind}): its walls round the paper floor.", body)
    # Folded flaps: 150 x 280, each over one half; the hinge (shade) on the outer side.
    lf = rounded_rect(3, 3, 144, 274, 16, 4)
    files["box_left_folded"] = shape_part(
        150, 280, lf, f"The left flap folded over the box ({kind}); its hinge on the left.", kind,
        extra_over=f'<path d="M12,10 L12,270" stroke="{SHADE}" stroke-width="10" opacity="0.55" stroke-linecap="round"/>')
    rf = rounded_rect(3, 3, 144, 274, 4, 16)
    files["box_right_folded"] = shape_part(
        150, 280, rf, f"The right flap folded over the box ({kind}); its hinge on the right.", kind,
        extra_over=f'<path d="M138,10 L138,270" stroke="{SHADE}" stroke-width="10" opacity="0.55" stroke-linecap="round"/>')
    # Open flaps: 130 x 280, lying outwards from the box's sides.
    lo = "M127,3 L127,277 L22,252 Q6,248 6,232 L6,48 Q6,32 22,28 Z"
    files["box_left_open"] = shape_part(
        130, 280, lo, f"The left flap open, lying out to the left of the box ({kind}).", kind,
        extra_over=f'<path d="M118,12 L118,268" stroke="{SHADE}" stroke-width="10" opacity="0.55" stroke-linecap="round"/>')
    ro = "M3,3 L3,277 L108,252 Q124,248 124,232 L124,48 Q124,32 108,28 Z"
    files["box_right_open"] = shape_part(
        130, 280, ro, f"The right flap open, lying out to the right of the box ({kind}).", kind,
        extra_over=f'<path d="M12,12 L12,268" stroke="{SHADE}" stroke-width="10" opacity="0.55" stroke-linecap="round"/>')
    # The lid: 296 x 296 over the whole box.
    lid = rounded_rect(4, 4, 288, 288, 24, 24)
    inner = rounded_rect(18, 18, 260, 260, 16, 16)
    files["box_lid"] = shape_part(
        296, 296, lid, f"The lid on the box, seen from above ({kind}).", kind,
        extra_over=f'<path d="{inner}" fill="none" stroke="{SHADE}" stroke-width="6" opacity="0.6"/>'
                   f'<path d="M40,34 C90,26 150,26 200,30" fill="none" stroke="#ffffff" stroke-width="7" '
                   f'stroke-linecap="round" opacity="0.6"/>')
    # The list icon: 200 x 200, the closed box standing, with a bow.
    front = "M34,92 L166,92 L158,184 Q157,190 150,190 L50,190 Q43,190 42,184 Z"
    top = "M24,70 L176,70 Q182,70 182,76 L182,94 Q182,100 176,100 L24,100 Q18,100 18,94 L18,76 Q18,70 24,70 Z"
    icon = (f'<defs><clipPath id="c"><path d="{front}"/></clipPath><clipPath id="t"><path d="{top}"/></clipPath></defs>'
            f'<path d="{front}" fill="{BASE}"/>{pattern(kind, "c", 30, 92, 140, 100, 36, 8)}'
            f'<path d="{front}" fill="none" {STROKE} stroke-width="6"/>'
            f'<path d="{top}" fill="{SHADE}" {STROKE} stroke-width="6"/>'
            f'<path d="M100,70 L100,190" stroke="#ffffff" stroke-width="14"/>'
            f'<path d="M100,70 L100,190" stroke="{INK}" stroke-width="3" opacity="0.25"/>'
            f'<path d="M100,66 C80,34 48,40 58,60 C64,72 86,70 100,66 Z M100,66 C120,34 152,40 142,60 C136,72 114,70 100,66 Z" '
            f'fill="#ffffff" {STROKE} stroke-width="5"/><circle cx="100" cy="66" r="9" fill="#ffffff" {STROKE} stroke-width="5"/>')
    files["box_icon"] = svg(200, 200, f"A closed cake box with a bow, for the box list ({kind}).", icon)
    return files


def ribbon_parts(kind):
    files = {}
    # The ribbon tied round the closed box: two straps crossing over the lid's centre, 296 x 296.
    v = rounded_rect(126, 0, 44, 296, 4, 4)
    h = rounded_rect(0, 126, 296, 44, 4, 4)
    straps = (f'<defs><clipPath id="c"><path d="{v} {h}"/></clipPath></defs>'
              f'<path d="{v}" fill="{BASE}"/><path d="{h}" fill="{BASE}"/>'
              f'{pattern(kind, "c", 0, 0, 296, 296, 28, 6)}'
              f'<path d="{v}" fill="none" {STROKE} stroke-width="5"/><path d="{h}" fill="none" {STROKE} stroke-width="5"/>'
              f'<rect x="126" y="126" width="44" height="44" fill="{BASE}" {STROKE} stroke-width="5"/>'
              f'<path d="M134,134 L162,162 M162,134 L134,162" stroke="{SHADE}" stroke-width="5" stroke-linecap="round"/>')
    files["ribbon_straps"] = svg(296, 296, f"The ribbon round the box, its two straps crossing on the lid ({kind}).", straps)
    # The list icon: a roll of the ribbon with a loose end, 200 x 160.
    roll = (f'<defs><clipPath id="c"><path d="M70,30 L180,96 L170,138 L62,80 Z"/></clipPath></defs>'
            f'<path d="M70,30 L180,96 L170,138 L62,80 Z" fill="{BASE}"/>{pattern(kind, "c", 60, 28, 122, 112, 26, 6)}'
            f'<path d="M70,30 L180,96 L170,138 L62,80 Z" fill="none" {STROKE} stroke-width="5"/>'
            f'<path d="M180,96 L192,118 L176,122 L170,138" fill="{SHADE}" {STROKE} stroke-width="5"/>'
            f'<circle cx="66" cy="80" r="52" fill="{BASE}" {STROKE} stroke-width="6"/>'
            f'<circle cx="66" cy="80" r="36" fill="none" stroke="{SHADE}" stroke-width="6" opacity="0.6"/>'
            f'<circle cx="66" cy="80" r="18" fill="#fff6e5" {STROKE} stroke-width="5"/>'
            f'<path d="M34,52 C44,40 58,36 72,38" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    files["ribbon_icon"] = svg(200, 160, f"A roll of ribbon for the ribbon list ({kind}).", roll)
    return files


def flowers_along(points, r):
    out = []
    for n, (x, y) in enumerate(points):
        colour = BASE if n % 2 == 0 else SECOND
        petals = "".join(
            f'<circle cx="{x + 0.6 * r * math.cos(i * 2 * math.pi / 5):.1f}" cy="{y + 0.6 * r * math.sin(i * 2 * math.pi / 5):.1f}" '
            f'r="{0.45 * r:.1f}"/>' for i in range(5))
        out.append(f'<g fill="{colour}" {STROKE} stroke-width="3">{petals}</g>'
                   f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{0.32 * r:.1f}" fill="#ffd23f" {STROKE} stroke-width="2.5"/>')
    return "".join(out)


def leaves_along(points):
    return "".join(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="9" ry="5" transform="rotate({a} {x:.1f} {y:.1f})" '
                   f'fill="#7fd66b" {STROKE} stroke-width="2.5"/>' for x, y, a in points)


def garland_parts():
    files = {}
    vine = 'fill="none" stroke="#5aa84a" stroke-width="7" stroke-linecap="round"'
    # Loose: the garland lying in a loop on the lid, 240 x 160 (the loop's knot point near the centre).
    loop = "M30,70 C30,20 110,12 120,70 C130,12 210,20 210,70 C210,130 140,140 120,96 C100,140 30,130 30,70"
    pts = [(30, 70), (58, 30), (98, 34), (142, 34), (182, 30), (210, 70), (186, 120), (144, 124), (96, 124), (54, 120)]
    files["garland_loose"] = svg(240, 160, "The garland lying loose in a loop on the box.",
                                 f'<path d="{loop}" {vine}/>' + leaves_along([(76, 22, 20), (164, 22, -20), (120, 130, 0)])
                                 + flowers_along(pts, 22))
    # The end to pull: hangs from the centre of the box down over its front edge, 90 x 210 (top is
    # the knot on the lid, bottom the flower the child pulls).
    end = "M45,6 C30,50 60,90 45,130 C34,160 50,180 45,196"
    files["garland_end"] = svg(90, 210, "The garland's loose end hanging over the box's edge, to be pulled down.",
                               f'<path d="{end}" {vine}/>' + leaves_along([(36, 60, 40), (56, 110, -30), (38, 160, 30)])
                               + flowers_along([(45, 84), (45, 184)], 24))
    # Tied: a big bow of flowers on the centre of the lid, 250 x 200.
    bow = ("M125,100 C90,40 30,30 28,80 C26,130 90,128 125,100 Z M125,100 C160,40 220,30 222,80 "
           "C224,130 160,128 125,100 Z")
    tails = "M118,104 C96,140 90,170 74,192 M132,104 C154,140 160,170 176,192"
    bow_pts = [(40, 62), (62, 42), (92, 52), (46, 104), (78, 116), (208, 62), (186, 42), (158, 52), (204, 104), (172, 116)]
    files["garland_tied"] = svg(250, 200, "The garland tied in a big bow of flowers on the box.",
                                f'<path d="{bow}" fill="#bff0a8" {STROKE} stroke-width="5"/><path d="{tails}" {vine}/>'
                                + leaves_along([(100, 150, 50), (150, 150, -50)])
                                + flowers_along(bow_pts + [(74, 190), (176, 190)], 24)
                                + flowers_along([(125, 100)], 34))
    # The list icon: a ring of flowers, 200 x 200.
    ring = [(100 + 70 * math.cos(i * math.pi / 5), 100 + 70 * math.sin(i * math.pi / 5)) for i in range(10)]
    files["garland_icon"] = svg(200, 200, "A ring of flowers for the garland list.",
                                '<circle cx="100" cy="100" r="70" fill="none" stroke="#5aa84a" stroke-width="8"/>'
                                + leaves_along([(100 + 70 * math.cos(a), 100 + 70 * math.sin(a), math.degrees(a) + 90)
                                                for a in [i * math.pi / 5 + math.pi / 10 for i in range(10)]])
                                + flowers_along(ring, 26))
    return files


def main():
    for kind in PATTERNS:
        for name, text in {**box_parts(kind), **ribbon_parts(kind)}.items():
            with open(os.path.join(HERE, f"{name}_{kind}.svg"), "w") as f:
                f.write(text)
    for name, text in garland_parts().items():
        with open(os.path.join(HERE, f"{name}.svg"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
