"""Stand-ins for every asset that the tables and layouts name but no builder made.

A placeholder picture is striped in warning colours and labelled with its file name, so that it
is plain to see on screen; a placeholder sound is a short silence; a placeholder particle is a
small puff of grey dots; a placeholder sprite sheet has no frames. Layouts are written by the
screens' authors and get no stand-in. The list of placeholders is written to a report and their
count printed, so the build says how much art is still missing.
"""

import json
import plistlib
import subprocess
from pathlib import Path
from xml.sax.saxutils import escape

from . import references, svg
from .particles import emitter_plist
from .resolver import Resolver


def real_outputs(stamps_dir):
    outputs = set()
    for stamp in Path(stamps_dir).rglob("*.stamp"):
        try:
            outputs.update(json.loads(stamp.read_text()).get("outputs", []))
        except (OSError, json.JSONDecodeError):
            continue
    return outputs


def picture_svg(name, width=160, height=160):
    label = escape(Path(name).name)
    size = max(9, min(18, int(width * 1.6 / max(8, len(label)))))
    stripes = "".join(
        f'<path d="M{x} 0 L{x + 20} 0 L{x - height + 20} {height} L{x - height} {height} Z" fill="#ffd23f"/>'
        for x in range(0, width + height, 40))
    body = (
        f'<rect width="{width}" height="{height}" fill="#ff3fa4"/>{stripes}'
        f'<rect x="6" y="{height / 2 - 24}" width="{width - 12}" height="48" rx="10" fill="#ffffff" '
        f'stroke="#3b2a4a" stroke-width="3"/>'
        f'<text x="{width / 2}" y="{height / 2 - 5}" font-family="Comfortaa" font-weight="bold" '
        f'font-size="{size}" text-anchor="middle" fill="#3b2a4a">PLACEHOLDER</text>'
        f'<text x="{width / 2}" y="{height / 2 + 15}" font-family="Comfortaa" font-size="{size - 2}" '
        f'text-anchor="middle" fill="#3b2a4a">{label}</text>'
        f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" fill="none" stroke="#3b2a4a" '
        f'stroke-width="4"/>')
    return svg.document(width, height, body)


def _silence(path):
    subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", str(path), "trim", "0", "0.2"], check=True,
                   capture_output=True)


def _dot_svg():
    return svg.document(16, 16, '<circle cx="8" cy="8" r="7" fill="#bbbbbb"/>')


def build(ctx, stamps_dir, report_path):
    roots = [ctx.res_out, ctx.source_res]
    refs, read = references.collect(roots)
    for path in read:
        ctx.inputs.add(str(Path(path).resolve()))
    real = real_outputs(stamps_dir)
    previous = set()
    own_stamp = stamps_dir.parent / "placeholders.stamp"
    if own_stamp.is_file():
        try:
            previous = set(json.loads(own_stamp.read_text()).get("outputs", []))
        except json.JSONDecodeError:
            pass
    # Outputs of the last placeholder run that no builder has replaced are not real assets.
    resolver = Resolver(roots)
    made, missing, wanted = [], [], {}
    for ref in refs:
        wanted.setdefault(ref.name, ref)

    def exists_for_real(name):
        if name in real or (ctx.source_res / name).is_file():
            return True
        if name.endswith(".csb"):
            return exists_for_real(name[:-4] + ".json")
        return name in resolver.frames  # a frame of a sheet that a builder made

    raster = svg.Rasteriser(ctx.jobs)
    for name, ref in sorted(wanted.items()):
        if exists_for_real(name):
            continue
        kind = ref.kind
        if kind == "picture" and name.endswith(".png"):
            raster.add(picture_svg(name), ctx.output(name), f"placeholder for {name}")
        elif kind == "sound" and name.endswith(".ogg"):
            _silence(ctx.output(name))
        elif kind == "particle":
            texture = "placeholder_dot.png"
            raster.add(_dot_svg(), ctx.output(str(Path(name).parent / texture)), "placeholder dot")
            ctx.output(name).write_bytes(plistlib.dumps(emitter_plist({
                "maxParticles": 12, "duration": 0.5, "speed": 60, "angleVariance": 180,
                "particleLifespan": 0.6, "startParticleSize": 12, "textureFileName": texture,
                "startColor": [0.7, 0.7, 0.7, 1], "finishColor": [0.7, 0.7, 0.7, 0]})))
        elif kind == "sheet":
            texture = Path(name).with_suffix(".png").name
            raster.add(svg.document(2, 2, ""), ctx.output(str(Path(name).with_suffix(".png"))), "placeholder sheet")
            ctx.output(name).write_bytes(plistlib.dumps({
                "frames": {}, "metadata": {"format": 2, "textureFileName": texture, "size": "{2,2}"}}))
        else:
            missing.append(ref)
            continue
        made.append(ref)
    raster.run()
    # Stand-ins that are no longer wanted (or were replaced by a real asset) go away.
    for name in previous - set(ctx.outputs):
        if name not in real:
            path = ctx.res_out / name
            if path.is_file():
                path.unlink()
    report = [f"placeholder {r.kind} {r.name}  <- {r.origin}" for r in made]
    report += [f"missing {r.kind} {r.name}  <- {r.origin}" for r in missing]
    report_path.parent.mkdir(parents=True, exist_ok=True)
    report_path.write_text("\n".join(report) + ("\n" if report else ""))
    print(f"assets: {len(made)} placeholder(s), {len(missing)} name(s) with no asset and no stand-in"
          f" (list: {report_path})")
