#!/usr/bin/env python3
"""The broken-asset test: one asset at a time deleted, cut to its first half and replaced by noise
of the same length, then a launch that goes from the loading screen through the home screen to
the hall. Every configuration table, every bundle and every layout is broken in turn, with a seeded
sample of skeletons, atlases, sheets and particles, pictures and sounds. A broken file that a bundle
holds is broken in the bundle too, so the launch meets it the way the game reads it. Each launch must reach the hall or,
for a file the way there needs, stop short with a warning or error line that names the file; never
crash, report to a sanitizer or hang. The file lists come from the asset folders themselves, so
the assets of new screens are broken as they land."""

import argparse
import os
import random
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools"))
import harness  # noqa: E402
from assetgen import bundles  # noqa: E402

SCRIPT = "wait 3.2\ntap-widget Panel_2\nwait 3\nstate\nquit\n"
HALL = "window=5"
# How many files of each kind besides the tables and layouts.
SAMPLED = [(("skeleton",), (".json",), 4), ((), (".atlas",), 2), ((), (".plist",), 4), ((), (".png",), 6),
           ((), (".ogg", ".wav"), 6)]
MODES = ("deleted", "halved", "noise")


def merged_tree(roots, into):
    """Hard links of every file of the roots' res folders in one tree; an earlier root wins."""
    for root in reversed(roots):
        base = os.path.join(root, "res")
        for folder, _, files in os.walk(base):
            target = os.path.join(into, "res", os.path.relpath(folder, base))
            os.makedirs(target, exist_ok=True)
            for name in files:
                link = os.path.join(target, name)
                if os.path.lexists(link):
                    os.unlink(link)
                try:
                    os.link(os.path.join(folder, name), link)
                except OSError:
                    shutil.copy2(os.path.join(folder, name), link)


def assets(tree):
    names = []
    base = os.path.join(tree, "res")
    for folder, _, files in os.walk(base):
        for name in files:
            names.append(os.path.relpath(os.path.join(folder, name), base))
    return sorted(names)


def chosen(all_assets, seed, part, parts):
    rng = random.Random(seed)
    picked = [name for name in all_assets if name.endswith(".json") and name.split("/")[0] in ("config", "ui")]
    picked += [name for name in all_assets if name.endswith(".bundle") and "/" not in name]
    for folders, suffixes, count in SAMPLED:
        pool = [name for name in all_assets if name.endswith(suffixes) and name not in picked and
                (not folders or name.split("/")[0] in folders)]
        picked += rng.sample(pool, min(count, len(pool)))
    return [name for index, name in enumerate(sorted(picked)) if index % parts == part]


def replace(path, data):
    os.unlink(path)  # never writes through the link into the real asset
    with open(path, "wb") as file:
        file.write(data)


def rebundle(tree, name):
    """Makes the bundle that holds `name` again from its folder as it now is; the bundle's bytes
    before, or None when no bundle holds the name."""
    folder = name.split("/")[0]
    bundle = os.path.join(tree, "res", folder + ".bundle")
    if "/" not in name or not os.path.exists(bundle):
        return None
    with open(bundle, "rb") as file:
        before = file.read()
    held = []
    for parent, _, files in os.walk(os.path.join(tree, "res", folder)):
        for file_name in files:
            path = os.path.join(parent, file_name)
            with open(path, "rb") as file:
                held.append((os.path.relpath(path, os.path.join(tree, "res")), file.read()))
    replace(bundle, bundles.encode(sorted(held)))
    return before


def broken(original, mode, rng):
    if mode == "halved":
        return original[:len(original) // 2]
    return bytes(rng.getrandbits(8) for _ in range(len(original)))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--roots", required=True, help="the asset roots, ':'-separated, the first winning")
    parser.add_argument("--seed", type=int, default=1, help="picks the sample and the noise")
    parser.add_argument("--part", type=int, default=0, help="run only this share of the files ...")
    parser.add_argument("--parts", type=int, default=1, help="... of this many")
    parser.add_argument("--list", action="store_true", help="print the files it would break, and stop")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="marloven-broken-")
    try:
        tree = os.path.join(work, "assets")
        merged_tree([root for root in args.roots.split(":") if root], tree)
        files = chosen(assets(tree), args.seed, args.part, args.parts)
        if args.list:
            print("\n".join(files))
            return 0
        script = os.path.join(work, "to-the-hall.txt")
        with open(script, "w") as out:
            out.write(SCRIPT)
        env = harness.environment()
        env["MARLOVEN_ASSET_ROOTS"] = tree
        rng = random.Random(args.seed)
        reached = stopped = 0
        for name in files:
            path = os.path.join(tree, "res", name)
            with open(path, "rb") as file:
                original = file.read()
            for mode in MODES:
                os.unlink(path)  # never writes through the link into the real asset
                if mode != "deleted":
                    with open(path, "wb") as file:
                        file.write(broken(original, mode, rng))
                bundled = rebundle(tree, name)
                try:
                    outcome = launch(args.program, script, work, env, name)
                finally:
                    if os.path.exists(path):
                        os.unlink(path)
                    with open(path, "wb") as file:
                        file.write(original)
                    if bundled is not None:
                        replace(os.path.join(tree, "res", name.split("/")[0] + ".bundle"), bundled)
                if outcome is not True and outcome is not False:
                    print("broken assets: FAILED with %s %s: %s" % (name, mode, outcome[0]))
                    for line in outcome[1][-40:]:
                        print(line)
                    return 1
                reached += outcome
                stopped += not outcome
        print("broken assets: %d files broken 3 ways: %d launches reached the hall, %d stopped short "
              "naming the file" % (len(files), reached, stopped))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def launch(program, script, work, env, name):
    """True when the hall was reached, False when the launch stopped short naming the file, or
    (why, output lines) for a fault."""
    data = os.path.join(work, "data")
    shutil.rmtree(data, ignore_errors=True)
    run = harness.Run([program, "--headless", "--seed", 1, "--no-ads", "--draw-every", 5, "--script", script,
                       "--data-dir", data], env=env)
    code, hang = run.finish(timeout=120, quiet_limit=60)
    if hang:
        return ("hung: " + hang, run.lines)
    report = harness.sanitizer_report(run.text)
    if report:
        return ("sanitizer: " + report, run.lines)
    if code not in (0, 3):
        return ("exit code %d" % code, run.lines)
    if any(line.startswith("state ") and HALL in line for line in run.lines):
        return True
    stem = os.path.splitext(name)[0]
    named = [line for line in run.lines if ("[warn]" in line or "[error]" in line) and stem in line]
    if named:
        return False
    return ("did not reach the hall and said nothing of the file", run.lines)


if __name__ == "__main__":
    sys.exit(main())
