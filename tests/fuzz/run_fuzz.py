#!/usr/bin/env python3
"""Runs one fuzz target of the fuzz build for a while, over seeds taken from the game's own assets
(and a corpus folder of earlier finds when given). Prints the executions it made; on a crash, a
sanitizer report or a hang, prints the report and the input that caused it, and fails.

Exit codes: 0 no fault, 1 a fault, 77 the fuzz build is missing (CTest counts that as skipped,
unless CI is set: CI must have it)."""

import argparse
import base64
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKELETON_SEPARATOR = "\n==== skeleton ====\n"
STORE_SEEDS = [
    '{\n  "format": "marloven-store",\n  "version": 1,\n  "values": {\n'
    '    "Enum_SaveID_IsShowAd": {"type": "bool", "value": true},\n'
    '    "SAVE_ID_INT_COIN": {"type": "int", "value": 120},\n'
    '    "music": {"type": "float", "value": 0.75},\n'
    '    "nan": {"type": "float", "value": NaN},\n'
    '    "far": {"type": "float", "value": -Infinity},\n'
    '    "name": {"type": "string", "value": "Ann \\u00e9 \\"q\\""}\n  }\n}\n',
    '{"format": "marloven-store", "version": 1, "values": {}}',
    '{"format": "marloven-store", "version": 2, "values": {"a": {"type": "colour", "value": 3}}}',
]


def asset_files(roots):
    """Relative name -> path of every file under the roots' res folders; an earlier root wins."""
    files = {}
    for root in reversed([r for r in roots.split(":") if r]):
        base = os.path.join(root, "res")
        for folder, _, names in os.walk(base):
            for name in names:
                path = os.path.join(folder, name)
                files[os.path.relpath(path, base)] = path
    return files


def read(path):
    with open(path, "rb") as file:
        return file.read()


def seeds_for(target, roots):
    files = asset_files(roots)
    named = sorted(files.items())
    if target == "fuzz_store":
        return [s.encode() for s in STORE_SEEDS]
    if target == "fuzz_asset_bundle":
        small = [(name, read(path)) for name, path in named if name.startswith("config/")][:3]
        header = b"marloven-bundle 1\n%d\n" % len(small)
        header += b"".join(b"%d %s\n" % (len(data), name.encode()) for name, data in small)
        return [read(path) for name, path in named if name.endswith(".bundle")] + [
            header + b"".join(data for _, data in small), b"marloven-bundle 1\n0\n",
            b"marloven-bundle 1\n2\n1 a/b c\n0 d\nx"]
    if target == "fuzz_config_tables":
        return [name.split("/")[-1].encode() + b"\n" + read(path) for name, path in named
                if name.startswith("config/") and name.endswith(".json")]
    if target == "fuzz_value_strings":
        values = set()
        for name, path in named:
            if name.startswith("config/") and name.endswith(".json"):
                try:
                    collect_strings(json.loads(read(path)), values)
                except ValueError:
                    pass
        picked = sorted(v for v in values if "," in v or "{" in v)[:400]
        return [v.encode() for v in picked] + [b"{{0,0},{32,32}}", b"{1.5,-2}", b"{3,5,8}"]
    if target == "fuzz_layout":
        return [read(path) for name, path in named if name.startswith("ui/") and name.endswith(".json")]
    if target == "fuzz_sprite_sheet":
        return [data for data in (read(path) for name, path in named if name.endswith(".plist"))
                if b"<key>frames</key>" in data]
    if target == "fuzz_particles":
        return [data for data in (read(path) for name, path in named if name.endswith(".plist"))
                if b"maxParticles" in data]
    if target == "fuzz_atlas":
        return [read(path) for name, path in named if name.endswith(".atlas")]
    if target == "fuzz_skeleton":
        pairs = []
        for name, path in named:
            if name.startswith("skeleton/") and name.endswith(".json"):
                atlas = files.get(name[:-len(".json")] + ".atlas")
                if atlas:
                    pairs.append(read(atlas) + SKELETON_SEPARATOR.encode() + read(path))
        return pairs[:60]
    if target == "fuzz_armature":
        return [read(path) for name, path in named if name.startswith("armature/") and name.endswith(".json")]
    raise SystemExit("run_fuzz: no seeds known for %s" % target)


def collect_strings(value, into):
    if isinstance(value, str):
        into.add(value)
    elif isinstance(value, list):
        for item in value:
            collect_strings(item, into)
    elif isinstance(value, dict):
        for item in value.values():
            collect_strings(item, into)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", required=True, help="the fuzz build's folder (build/fuzz)")
    parser.add_argument("--target", required=True)
    parser.add_argument("--seconds", type=int, default=20)
    parser.add_argument("--roots", required=True, help="asset roots, ':'-separated, the first winning")
    parser.add_argument("--corpus", help="a folder that keeps the inputs found, run after run")
    args = parser.parse_args()

    program = os.path.join(args.build, "tests", "fuzz", args.target)
    if not os.access(program, os.X_OK):
        message = "run_fuzz: %s is not built (cmake --preset fuzz && cmake --build --preset fuzz)" % program
        print(message)
        return 1 if os.environ.get("CI") else 77

    work = tempfile.mkdtemp(prefix="marloven-fuzz-")
    try:
        seeds = os.path.join(work, "seeds")
        os.makedirs(seeds)
        for index, data in enumerate(seeds_for(args.target, args.roots)):
            with open(os.path.join(seeds, "seed-%04d" % index), "wb") as out:
                out.write(data)
        corpus = args.corpus or os.path.join(work, "corpus")
        os.makedirs(corpus, exist_ok=True)
        artifacts = os.path.join(work, "artifacts") + "/"
        os.makedirs(artifacts)
        env = dict(os.environ)
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        command = [program, "-max_total_time=%d" % args.seconds, "-print_final_stats=1", "-timeout=20",
                   "-rss_limit_mb=3072", "-artifact_prefix=" + artifacts, corpus, seeds]
        result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env,
                                stdin=subprocess.DEVNULL)
        output = result.stdout.decode("utf-8", "replace")
        executions = re.search(r"stat::number_of_executed_units: (\d+)", output)
        count = int(executions.group(1)) if executions else 0
        if result.returncode != 0:
            print("fuzz: %s FAILED (exit code %d)" % (args.target, result.returncode))
            print("\n".join(output.splitlines()[-80:]))
            for crash in sorted(glob.glob(artifacts + "*")):
                data = read(crash)
                print("---- the input %s (%d bytes), base64:" % (os.path.basename(crash), len(data)))
                print(base64.b64encode(data[:65536]).decode())
                if args.corpus:
                    shutil.copy(crash, os.path.join(os.path.dirname(os.path.abspath(args.corpus)),
                                                    os.path.basename(crash)))
            print("---- replay: %s <input file>" % program)
            return 1
        print("fuzz: %s: %d executions in %d s, %d inputs in the corpus, no fault" % (
            args.target, count, args.seconds, len(os.listdir(corpus))))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
