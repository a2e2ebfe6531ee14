"""The name check: every asset name held by the tables and the layouts must resolve to a file
(in the build tree's res/ or the source res/) or to a sprite-sheet frame; a screen layout not
written yet is only listed, but a missing layout of the animation catalogue (ui/ani/) fails, and so does one without the
timeline animations and events the game plays on it (catalogue.py).
Names listed in the strict list (the first screens' assets) must moreover be real assets, not
placeholders. Every bundle of the build tree must hold what its source folder holds now."""

import json
import sys
from pathlib import Path

from . import bundles, references
from .catalogue import missing_timelines
from .resolver import Resolver

STRICT_LAYOUT_FOLDERS = ("ui/ani/",)


def _placeholders(stamps_dir):
    stamp = Path(stamps_dir).parent / "placeholders.stamp"
    try:
        return set(json.loads(stamp.read_text()).get("outputs", []))
    except (OSError, json.JSONDecodeError):
        return set()


def _sound_files(ctx):
    """Sound number -> file of config/Sound.json, or None without the table."""
    table = ctx.table("config/Sound.json")
    if table is None:
        return None
    files = {}
    for record in table:
        music = record.get("MusicFile") if isinstance(record, dict) else None
        if isinstance(music, str) and music != "null":
            files.setdefault(record.get("SoundID"), f"{record.get('AndroidFile', '')}{music}.ogg")
    return files


def _strict_names(strict_lists):
    """The names of every strict list: one name a line, '#' starts a comment."""
    if isinstance(strict_lists, (str, Path)):
        strict_lists = [strict_lists]
    for path in strict_lists or []:
        for line in Path(path).read_text().splitlines():
            name = line.split("#", 1)[0].strip()
            if name:
                yield name


def run(ctx, stamps_dir, strict_list=None):
    roots = [ctx.res_out, ctx.source_res]
    refs, _ = references.collect(roots)
    resolver = Resolver(roots)
    broken = [r for r in refs if r.kind == "broken"]
    missing = [r for r in refs if r.kind != "broken" and not resolver.resolves(r.name)]
    # Layouts are written by the screens' authors, screen by screen: a layout not written yet is
    # listed, every other kind of asset must resolve, and so must the layouts of the animation
    # catalogue, which the asset recipes make.
    def must_resolve(ref):
        return ref.kind != "layout" or ref.name.startswith(STRICT_LAYOUT_FOLDERS)

    unresolved = [r for r in missing if must_resolve(r)]
    layouts = sorted({r.name for r in missing if not must_resolve(r)})
    placeholders = _placeholders(stamps_dir)
    strict_fail = []
    sound_files = _sound_files(ctx)
    if strict_list:
        for name in _strict_names(strict_list):
            if name.startswith("sound "):
                if sound_files is None:
                    continue  # no sound table yet: nothing names the file
                number = int(name.split()[1])
                if number not in sound_files:
                    strict_fail.append(f"{name}: not listed in config/Sound.json")
                    continue
                name = sound_files[number]
            if name in placeholders:
                strict_fail.append(f"{name}: only a placeholder")
            elif not resolver.resolves(name):
                strict_fail.append(f"{name}: missing")
    timelines = missing_timelines(ctx, resolver)
    for line in timelines:
        print(f"animation catalogue: {line}", file=sys.stderr)
    for r in broken:
        print(f"unreadable table or layout: {r.origin}", file=sys.stderr)
    for r in unresolved:
        print(f"unresolved {r.kind} name \"{r.name}\" (from {r.origin})", file=sys.stderr)
    if layouts:
        print(f"layouts not written yet ({len(layouts)}): {', '.join(layouts)}")
    for line in strict_fail:
        print(f"first-screen asset {line}", file=sys.stderr)
    stale_bundles = bundles.stale(ctx)
    for line in stale_bundles:
        print(f"bundle out of date (rebuild): {line}", file=sys.stderr)
    names = {r.name for r in refs}
    print(f"checked {len(names)} asset names from the tables and layouts: {len(unresolved)} unresolved, "
          f"{len(broken)} unreadable, {len(placeholders & names)} placeholders, "
          f"{len(strict_fail)} first-screen assets missing, {len(timelines)} catalogue layouts lacking animations, "
          f"{len(stale_bundles)} bundle differences")
    return 1 if (unresolved or broken or strict_fail or timelines or stale_bundles) else 0
