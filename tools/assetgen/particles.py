"""Particle emitters from short recipes, written as property lists with the common keys.

A recipe entry: {"out": "animation/effect_x.plist", "texture": {picture entry} or "file.png",
"emitter": {...}}. The emitter takes every common key by its own name, and these shorthands:
  "startColor", "startColorVariance", "finishColor", "finishColorVariance": [r, g, b, a] in 0..1,
      or a palette colour (name, id or #rrggbb) with an optional "...Alpha"
  "gravity": [x, y]; "sourceVariance": [x, y]; "sourcePosition": [x, y]
  "life", "lifeVariance" (particleLifespan); "size", "sizeVariance", "endSize", "endSizeVariance"
  "blend": "add" (1/1) or "normal" (770/771)
The texture is drawn next to the plist and named relative to it.
"""

import plistlib
from pathlib import PurePosixPath

from .errors import AssetError
from . import pictures, svg

DEFAULTS = {
    "maxParticles": 50, "duration": -1.0, "emitterType": 0, "angle": 90.0, "angleVariance": 20.0,
    "speed": 100.0, "speedVariance": 20.0, "gravityx": 0.0, "gravityy": 0.0, "radialAcceleration": 0.0,
    "radialAccelVariance": 0.0, "tangentialAcceleration": 0.0, "tangentialAccelVariance": 0.0,
    "rotationIsDir": 0, "maxRadius": 100.0, "maxRadiusVariance": 0.0, "minRadius": 0.0,
    "minRadiusVariance": 0.0, "rotatePerSecond": 0.0, "rotatePerSecondVariance": 0.0,
    "particleLifespan": 1.0, "particleLifespanVariance": 0.2,
    "startColorRed": 1.0, "startColorGreen": 1.0, "startColorBlue": 1.0, "startColorAlpha": 1.0,
    "startColorVarianceRed": 0.0, "startColorVarianceGreen": 0.0, "startColorVarianceBlue": 0.0,
    "startColorVarianceAlpha": 0.0,
    "finishColorRed": 1.0, "finishColorGreen": 1.0, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
    "finishColorVarianceRed": 0.0, "finishColorVarianceGreen": 0.0, "finishColorVarianceBlue": 0.0,
    "finishColorVarianceAlpha": 0.0,
    "startParticleSize": 32.0, "startParticleSizeVariance": 8.0, "finishParticleSize": -1.0,
    "finishParticleSizeVariance": 0.0, "rotationStart": 0.0, "rotationStartVariance": 0.0,
    "rotationEnd": 0.0, "rotationEndVariance": 0.0, "sourcePositionx": 0.0, "sourcePositiony": 0.0,
    "sourcePositionVariancex": 0.0, "sourcePositionVariancey": 0.0,
    "blendFuncSource": 770, "blendFuncDestination": 771, "textureFileName": "", "positionType": 0,
}
_INT_KEYS = {"maxParticles", "emitterType", "rotationIsDir", "blendFuncSource", "blendFuncDestination",
             "positionType"}
_ALIASES = {"life": "particleLifespan", "lifeVariance": "particleLifespanVariance",
            "size": "startParticleSize", "sizeVariance": "startParticleSizeVariance",
            "endSize": "finishParticleSize", "endSizeVariance": "finishParticleSizeVariance"}
_PAIRS = {"gravity": ("gravityx", "gravityy"), "sourceVariance": ("sourcePositionVariancex", "sourcePositionVariancey"),
          "sourcePosition": ("sourcePositionx", "sourcePositiony")}
_COLOURS = ("startColor", "startColorVariance", "finishColor", "finishColorVariance")


def _colour(value, palette, source, key):
    if isinstance(value, list) and len(value) == 4 and all(isinstance(v, (int, float)) for v in value):
        return [float(v) for v in value]
    if palette is not None and isinstance(value, (str, int)):
        hexc = palette.resolve(value, source)["hex"]
        return [int(hexc[i : i + 2], 16) / 255.0 for i in (1, 3, 5)] + [1.0]
    raise AssetError(source, f'"{key}" must be [r, g, b, a] in 0..1 or a palette colour')


def emitter_plist(short, palette=None, source="particle recipe"):
    """The full key set of one emitter from its short form."""
    out = dict(DEFAULTS)
    for key, value in short.items():
        if key in _ALIASES:
            out[_ALIASES[key]] = float(value)
        elif key in _PAIRS:
            if not (isinstance(value, list) and len(value) == 2):
                raise AssetError(source, f'"{key}" must be [x, y]')
            out[_PAIRS[key][0]], out[_PAIRS[key][1]] = float(value[0]), float(value[1])
        elif key in _COLOURS:
            alpha = short.get(key + "Alpha")
            rgba = _colour(value, palette, source, key)
            if alpha is not None:
                rgba[3] = float(alpha)
            for part, v in zip(("Red", "Green", "Blue", "Alpha"), rgba):
                out[key + part] = v
        elif key.endswith("Alpha") and key[: -len("Alpha")] in _COLOURS:
            continue
        elif key == "blend":
            if value not in ("add", "normal"):
                raise AssetError(source, '"blend" is "add" or "normal"')
            out["blendFuncSource"], out["blendFuncDestination"] = (1, 1) if value == "add" else (770, 771)
        elif key in DEFAULTS:
            if key == "textureFileName":
                out[key] = str(value)
            else:
                try:
                    out[key] = int(value) if key in _INT_KEYS else float(value)
                except (TypeError, ValueError):
                    raise AssetError(source, f'"{key}" must be a number') from None
        else:
            raise AssetError(source, f'unknown particle key "{key}"')
    return out


def build(ctx, recipe, source):
    entries = recipe.get("particles")
    if not isinstance(entries, list):
        raise AssetError(source, 'a "particles" recipe needs a list "particles"')
    raster = svg.Rasteriser(ctx.jobs)
    textures = set()  # emitters of one folder often share a texture: draw it once
    for entry in entries:
        out = entry.get("out", "")
        if not out.endswith(".plist"):
            raise AssetError(source, 'a particle entry needs "out" ending in .plist')
        emitter = dict(entry.get("emitter", {}))
        texture = entry.get("texture")
        folder = PurePosixPath(out).parent
        if isinstance(texture, dict):
            tex_name = texture.get("name", PurePosixPath(out).stem + ".png")
            entry_def = {k: v for k, v in texture.items() if k != "name"}
            entry_def["out"] = str(folder / tex_name)
            for name, text, width, height in pictures.expand(ctx, entry_def, source):
                if name not in textures:
                    textures.add(name)
                    raster.add(text, ctx.output(name), source, width, height)
            emitter["textureFileName"] = tex_name
        elif isinstance(texture, str):
            emitter["textureFileName"] = texture
        else:
            raise AssetError(source, f'"{out}": a particle needs a "texture"')
        data = emitter_plist(emitter, ctx.palette, source)
        ctx.output(out).write_bytes(plistlib.dumps(data, sort_keys=True))
    raster.run()
