"""Command line of the asset builders (run by the build; see tools/CMakeLists.txt).

  python3 -m assetgen build RECIPE     one recipe of art/ (its "kind" picks the builder)
  python3 -m assetgen mirror FOLDER    every SVG of an art/pictures/ folder
  python3 -m assetgen pack RECIPE      a sheet of pictures the other steps made (runs after them)
  python3 -m assetgen bundle FOLDER    a hand-written folder of res/ in one file, read in one go
  python3 -m assetgen placeholders     stand-ins for every named asset that has no source
  python3 -m assetgen check            every name of the tables and layouts must resolve
"""

import argparse
import importlib
import sys
from pathlib import Path

from .context import BuildContext
from .errors import AssetError

BUILDERS = {
    "pictures": ("pictures", "build"),
    "sheet": ("sheets", "build"),
    "particles": ("particles", "build"),
    "sounds": ("sounds", "build"),
    "font": ("fonts", "build"),
    "rigs": ("rigs", "build"),
    "families": ("families", "build"),
    "humanoid": ("humanoid", "build"),
    "objects": ("object_rigs", "build"),
    "layouts": ("layouts", "build"),
}


def _context(args):
    return BuildContext(args.art, args.res, args.source_res, args.jobs)


def run_recipe(ctx, recipe_path):
    """Builds one recipe file with the builder its "kind" names."""
    recipe_path = Path(recipe_path)
    recipe = ctx.read_json(recipe_path)
    kind = recipe.get("kind") if isinstance(recipe, dict) else None
    if kind == "pack":
        raise AssetError(recipe_path, "a pack recipe goes under art/recipes/packs/ (it runs after the other steps)")
    if kind not in BUILDERS:
        raise AssetError(recipe_path, f'"kind" must be one of {", ".join(sorted(BUILDERS))}')
    module, function = BUILDERS[kind]
    getattr(importlib.import_module(f".{module}", __package__), function)(ctx, recipe, recipe_path)


def cmd_build(args):
    ctx = _context(args)
    run_recipe(ctx, args.recipe)
    ctx.write_stamp(args.stamp, args.depfile)


def cmd_pack(args):
    from .packs import build

    ctx = _context(args)
    recipe_path = Path(args.recipe)
    recipe = ctx.read_json(recipe_path)
    if not isinstance(recipe, dict) or recipe.get("kind") != "pack":
        raise AssetError(recipe_path, 'a recipe under packs/ needs "kind": "pack"')
    build(ctx, recipe, recipe_path, Path(args.stamps))
    ctx.write_stamp(args.stamp, args.depfile)


def cmd_mirror(args):
    from .pictures import build_mirror

    ctx = _context(args)
    folder = Path(args.folder).resolve()
    build_mirror(ctx, folder, ctx.art / "pictures")
    ctx.write_stamp(args.stamp, args.depfile, extra_inputs=[str(folder)])


def cmd_bundle(args):
    from .bundles import build

    ctx = _context(args)
    build(ctx, args.folder)
    ctx.write_stamp(args.stamp, args.depfile)


def cmd_placeholders(args):
    from .placeholders import build

    ctx = _context(args)
    build(ctx, Path(args.stamps), Path(args.report))
    ctx.write_stamp(args.stamp, args.depfile)


def cmd_check(args):
    from .check import run

    return run(_context(args), Path(args.stamps), args.strict_list)


def main(argv=None):
    parser = argparse.ArgumentParser(prog="assetgen")
    parser.add_argument("--art", required=True, help="the art/ folder of the sources")
    parser.add_argument("--res", required=True, help="the build tree's res/ folder (outputs)")
    parser.add_argument("--source-res", required=True, help="the source tree's res/ folder")
    parser.add_argument("--jobs", type=int, default=None)
    sub = parser.add_subparsers(dest="command", required=True)

    p = sub.add_parser("build")
    p.add_argument("recipe")
    p.add_argument("--stamp", required=True)
    p.add_argument("--depfile")
    p.set_defaults(func=cmd_build)

    p = sub.add_parser("mirror")
    p.add_argument("folder")
    p.add_argument("--stamp", required=True)
    p.add_argument("--depfile")
    p.set_defaults(func=cmd_mirror)

    p = sub.add_parser("pack")
    p.add_argument("recipe")
    p.add_argument("--stamps", required=True, help="folder of the other steps' stamps")
    p.add_argument("--stamp", required=True)
    p.add_argument("--depfile")
    p.set_defaults(func=cmd_pack)

    p = sub.add_parser("bundle")
    p.add_argument("folder", help="a folder of the source tree's res/, such as config")
    p.add_argument("--stamp", required=True)
    p.add_argument("--depfile")
    p.set_defaults(func=cmd_bundle)

    p = sub.add_parser("placeholders")
    p.add_argument("--stamps", required=True, help="folder of the builders' stamps")
    p.add_argument("--report", required=True, help="where the list of placeholders is written")
    p.add_argument("--stamp", required=True)
    p.add_argument("--depfile")
    p.set_defaults(func=cmd_placeholders)

    p = sub.add_parser("check")
    p.add_argument("--stamps", required=True)
    p.add_argument("--strict-list", action="append", default=[],
                   help="a list of names that must not be placeholders (may be given several times)")
    p.set_defaults(func=cmd_check)

    args = parser.parse_args(argv)
    try:
        return args.func(args) or 0
    except AssetError as e:
        print(str(e), file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
