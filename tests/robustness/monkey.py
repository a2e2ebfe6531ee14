#!/usr/bin/env python3
"""The monkey: the desktop program headless, under its sanitizers, fed seeded random input over
whatever screens exist, launch after launch until the inputs are given. Fails on a crash, a
sanitizer report, a hang or a game left with nothing to touch for 30 s of game time, and then
prints the script that replays the failing launch."""

import argparse
import os
import re
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

GIVEN = re.compile(r"^monkey: (\d+) inputs given")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True, help="the desktop program (a sanitizer build)")
    parser.add_argument("--inputs", type=int, default=5000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--draw-every", type=int, default=30, help="draw one frame in N")
    parser.add_argument("--quiet-limit", type=float, default=60,
                        help="wall seconds without any output that count as a hang")
    parser.add_argument("--keep", help="folder for the scripts and data (default: a temporary one)")
    args = parser.parse_args()

    work = args.keep or tempfile.mkdtemp(prefix="marloven-monkey-")
    os.makedirs(work, exist_ok=True)
    given = 0
    launch = 0
    try:
        while given < args.inputs:
            launch += 1
            # Every launch starts a fresh game, so its script alone replays it.
            seed = args.seed * 100000 + launch
            data = os.path.join(work, "data-%d" % launch)
            shutil.rmtree(data, ignore_errors=True)
            script = os.path.join(work, "launch-%d.txt" % launch)
            command = [args.program, "--headless", "--seed", seed, "--monkey", args.inputs - given,
                       "--monkey-script", script, "--draw-every", args.draw_every, "--data-dir", data]
            run = harness.Run(command, env=harness.environment())
            code, hang = run.finish(timeout=60 + (args.inputs - given) * 0.5, quiet_limit=args.quiet_limit)
            report = harness.sanitizer_report(run.text)
            match = [GIVEN.match(line) for line in run.lines]
            done = next((int(m.group(1)) for m in match if m), 0)
            why = None
            if hang:
                why = "hung: " + hang
            elif report:
                why = "sanitizer: " + report
            elif code == 4:
                why = next((line for line in run.lines if "nothing could be touched" in line), "stuck")
            elif code != 0:
                why = "exit code %d" % code
            elif done == 0:
                why = "no input was given"
            if why:
                fail(args, seed, script, data, run, why)
                return 1
            given += done
            shutil.rmtree(data, ignore_errors=True)
        print("monkey: seed %d: %d inputs over %d launches, no fault" % (args.seed, given, launch))
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def fail(args, seed, script, data, run, why):
    print("monkey: seed %d FAILED: %s" % (args.seed, why))
    print("---- the last lines of the program's output")
    for line in run.lines[-60:]:
        print(line)
    print("---- the script that replays it (with a fresh --data-dir):")
    print("     %s --headless --seed %d --script launch.txt" % (args.program, seed))
    try:
        with open(script) as replay:
            sys.stdout.write(replay.read())
    except OSError as error:
        print("(no script: %s)" % error)
    print("---- end of the script")


if __name__ == "__main__":
    sys.exit(main())
