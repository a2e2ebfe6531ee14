"""Skeleton files (docs/skeleton-format.md) from rig recipes: the parts are drawn from SVG
sources and packed onto one atlas page; bones, slots and animations are written as the recipe
gives them, checked against each other.

A recipe: {"kind": "rigs", "rigs": [rig, ...]}, a rig being
  "out"        the stem of the three files: "skeleton/home/door/door" gives door.json,
               door.atlas and door.png in skeleton/home/door/
  "parts"      [{"name", picture entry fields ("svg" or "layers", "colour", "width", ...)}]
  "bones"      as in the skeleton file
  "slots"      as in the skeleton file, plus "at": [x, y] (and "rotation", "scale") of the slot's
               setup attachment in its bone's space, which becomes the default skin
  "skins"      optional: as in the skeleton file (added after the default skin)
  "animations" as in the skeleton file
  "page"       optional: the stem of a page shared by the rigs of the recipe that name it
               ("skeleton/home/home" gives skeleton/home/home.png), for skeletons always shown
               together; each keeps its own atlas, whose "page" is then the path to it
  "fitHeight"  optional: the height the figure is drawn at in its setup pose; the root bone is
               scaled so that its pictures span exactly that, whatever the parts' own sizes
Humanoid customers come from a shared rig (see humanoid.py) with "humanoid": {...} instead.
"""

import json
import math
import posixpath
from concurrent.futures import ThreadPoolExecutor
from pathlib import PurePosixPath

from .errors import AssetError
from . import pictures, sheets


def _check(rig, source, regions):
    name = rig["out"]
    bones = set()
    for bone in rig.get("bones", []):
        if "name" not in bone:
            raise AssetError(source, f"{name}: a bone without a name")
        parent = bone.get("parent")
        if parent is not None and parent not in bones:
            raise AssetError(source, f'{name}: bone "{bone["name"]}" names parent "{parent}" that does not come before it')
        if bone["name"] in bones:
            raise AssetError(source, f'{name}: bone "{bone["name"]}" twice')
        bones.add(bone["name"])
    slots = set()
    for slot in rig.get("slots", []):
        if slot.get("bone") not in bones:
            raise AssetError(source, f'{name}: slot "{slot.get("name")}" follows unknown bone "{slot.get("bone")}"')
        slots.add(slot["name"])
    attachments = {}
    for skin in rig["skins"]:
        for slot, entries in skin.get("attachments", {}).items():
            if slot not in slots:
                raise AssetError(source, f'{name}: skin "{skin.get("name")}" names unknown slot "{slot}"')
            for att_name, att in entries.items():
                region = att.get("region", att_name)
                if region not in regions:
                    raise AssetError(source, f'{name}: attachment "{att_name}" uses region "{region}" that no part draws')
                attachments.setdefault(slot, set()).add(att_name)
    for slot in rig.get("slots", []):
        if slot.get("attachment") and slot["attachment"] not in attachments.get(slot["name"], set()):
            raise AssetError(source, f'{name}: slot "{slot["name"]}" shows "{slot["attachment"]}" that no skin has')
    for anim_name, anim in rig.get("animations", {}).items():
        for bone in anim.get("bones", {}):
            if bone not in bones:
                raise AssetError(source, f'{name}: animation "{anim_name}" moves unknown bone "{bone}"')
        for slot, timelines in anim.get("slots", {}).items():
            if slot not in slots:
                raise AssetError(source, f'{name}: animation "{anim_name}" keys unknown slot "{slot}"')
            for key in timelines.get("attachment", []):
                if key.get("name") is not None and key["name"] not in attachments.get(slot, set()):
                    raise AssetError(source, f'{name}: animation "{anim_name}" shows "{key["name"]}" in slot "{slot}", which no skin has')


def _default_skin(rig):
    attachments = {}
    for slot in rig.get("slots", []):
        if slot.get("attachment"):
            att = {}
            at = slot.get("at")
            if at:
                att["x"], att["y"] = at
            for key in ("rotation", "scaleX", "scaleY", "width", "height", "region"):
                if key in slot:
                    att[key] = slot[key]
            attachments[slot["name"]] = {slot["attachment"]: att}
    for extra in rig.get("extraAttachments", []):
        slot, name = extra["slot"], extra["name"]
        att = {k: v for k, v in extra.items() if k not in ("slot", "name", "at")}
        if "at" in extra:
            att["x"], att["y"] = extra["at"]
        attachments.setdefault(slot, {})[name] = att
    return {"name": "default", "attachments": attachments}


def _setup_extent(rig, kept):
    """(bottom, top) of the setup pose's visible pixels in skeleton space, y up. kept: region name
    -> (left, top, right, bottom) of the pixels in the untrimmed picture (y down), and its size."""
    world = {}
    for bone in rig.get("bones", []):
        angle = math.radians(bone.get("rotation", 0))
        sx, sy = bone.get("scaleX", 1), bone.get("scaleY", 1)
        local = (math.cos(angle) * sx, math.sin(angle) * sx, -math.sin(angle) * sy, math.cos(angle) * sy,
                 bone.get("x", 0), bone.get("y", 0))
        parent = world.get(bone.get("parent"))
        world[bone["name"]] = _after(parent, local) if parent else local
    heights = []
    for slot in rig.get("slots", []):
        name = slot.get("attachment")
        if not name or slot.get("bone") not in world:
            continue
        region = slot.get("region", name)
        if region not in kept:
            continue
        (left, top, right, bottom), (w, h) = kept[region]
        w, h = slot.get("width", w), slot.get("height", h)
        x, y = slot.get("at", [0, 0])
        angle = math.radians(slot.get("rotation", 0))
        sx, sy = slot.get("scaleX", 1), slot.get("scaleY", 1)
        attachment = (math.cos(angle) * sx, math.sin(angle) * sx, -math.sin(angle) * sy, math.cos(angle) * sy, x, y)
        m = _after(world[slot["bone"]], attachment)
        for cx in (left - w / 2, right - w / 2):
            for cy in (h / 2 - top, h / 2 - bottom):
                heights.append(m[1] * cx + m[3] * cy + m[5])
    return (min(heights), max(heights)) if heights else (0, 0)


def _after(a, b):
    """The affine transform a after b: (a, b, c, d, tx, ty) with x' = a x + c y + tx, y' = b x + d y + ty."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1], a[0] * b[2] + a[2] * b[3],
            a[1] * b[2] + a[3] * b[3], a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def _fit_height(rig, source, trimmed):
    """The rig's bones, the root scaled so that the setup pose is "fitHeight" tall."""
    bones = [dict(b) for b in rig.get("bones", [{"name": "root"}])]
    target = rig.get("fitHeight")
    if target is None:
        return bones
    if not isinstance(target, (int, float)) or target <= 0:
        raise AssetError(source, f'{rig["out"]}: "fitHeight" must be a positive number')
    kept = {name: ((ox, oy, ox + img.size[0], oy + img.size[1]), size) for name, img, (ox, oy), size in trimmed}
    bottom, top = _setup_extent({**rig, "bones": bones}, kept)
    if top <= bottom:
        raise AssetError(source, f'{rig["out"]}: nothing is drawn in the setup pose, so it cannot be fitted')
    root = bones[0]
    scale = target / (top - bottom)
    root["scaleX"] = round(root.get("scaleX", 1) * scale, 4)
    root["scaleY"] = round(root.get("scaleY", 1) * scale, 4)
    return bones


def write_rig(ctx, rig, source, images):
    """images: region name -> RGBA image. Writes the page, the atlas and the skeleton."""
    write_rigs(ctx, [(rig, images)], rig["out"], source)


def write_rigs(ctx, rigs_and_images, page_stem, source):
    """Rigs packed onto one shared page `page_stem`.png, each with its own atlas and skeleton:
    skeletons that are always shown together then draw from one texture."""
    from PIL import Image

    parts = []
    for index, (rig, images) in enumerate(rigs_and_images):
        parts.extend((index, n, *sheets.trim(img), img.size) for n, img in images.items())
    try:
        sizes = [t[2].size for t in parts]
        if len(rigs_and_images) > 1:
            page_w, page_h, places = sheets.skyline_pack(sizes, 2)
        else:
            page_w, page_h, places = sheets.shelf_pack(sizes, 2)
    except ValueError as e:
        raise AssetError(source, f"{page_stem}: {e}") from None
    page = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    regions = [{} for _ in rigs_and_images]
    for (index, name, img, (ox, oy), (sw, sh)), (x, y) in zip(parts, places):
        page.paste(img, (x, y))
        w, h = img.size
        region = {"x": x, "y": y, "w": w, "h": h}
        if (w, h) != (sw, sh):
            region.update({"offsetX": ox, "offsetY": oy, "originalW": sw, "originalH": sh})
        regions[index][name] = region
    for index, ((rig, _), rig_regions) in enumerate(zip(rigs_and_images, regions)):
        out = rig["out"]
        skins = [_default_skin(rig)] + list(rig.get("skins", []))
        _check({**rig, "skins": skins}, source, rig_regions)
        skeleton = {
            "skeleton": {"format": "marloven-skeleton", "version": 1},
            "bones": _fit_height(rig, source, [p[1:] for p in parts if p[0] == index]),
            "slots": [{k: v for k, v in s.items() if k in ("name", "bone", "attachment", "color")}
                      for s in rig.get("slots", [])],
            "skins": skins,
            "animations": rig.get("animations", {}),
        }
        page_name = posixpath.relpath(f"{page_stem}.png", str(PurePosixPath(out).parent))
        atlas = {"page": page_name, "size": [page_w, page_h], "regions": rig_regions}
        ctx.output(f"{out}.atlas").write_text(json.dumps(atlas, indent=1) + "\n")
        ctx.output(f"{out}.json").write_text(json.dumps(skeleton, indent=1) + "\n")
    page.save(ctx.output(f"{page_stem}.png"), optimize=True)


def build(ctx, recipe, source):
    rigs = recipe.get("rigs")
    if not isinstance(rigs, list):
        raise AssetError(source, 'a "rigs" recipe needs a list "rigs"')
    # Rigs naming the same "page" share it; the others each have their own.
    pages = {}
    for rig in rigs:
        page = rig.get("page")
        if "humanoid" in rig:
            from .humanoid import expand_humanoid

            rig = expand_humanoid(rig, source)
        if not isinstance(rig.get("out"), str):
            raise AssetError(source, 'a rig needs "out" (the files\' stem)')
        page = rig["out"] if page is None else page
        if not isinstance(page, str) or not page:
            raise AssetError(source, f'{rig["out"]}: "page" must be the stem of the shared page')
        jobs = []
        for part in rig.get("parts", []):
            if "name" not in part:
                raise AssetError(source, f'{rig["out"]}: a part needs a "name"')
            entry_def = {k: v for k, v in part.items() if k != "name"}
            entry_def["out"] = part["name"]
            for name, text, width, height in pictures.expand(ctx, entry_def, source):
                jobs.append((name, text, width, height))
        with ThreadPoolExecutor(ctx.jobs) as pool:
            rendered = list(pool.map(lambda j: sheets._render_png(j[1], j[2], j[3], source), jobs))
        pages.setdefault(page, []).append((rig, {j[0]: img for j, img in zip(jobs, rendered)}))
    for page, rigs_and_images in pages.items():
        write_rigs(ctx, rigs_and_images, page, source)
