#!/usr/bin/env python3
"""The kill test: the desktop program killed at random moments while it saves (the sound switched
back and forth, coins from a finished offer, the first launch's values), launch after launch on
one data folder. After every kill the store is absent or whole (the old one or the new one: its
coins never go back), and every next launch starts without finding damage."""

import argparse
import json
import os
import random
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

STORE = "UserDefault.json"
# The log line that shows the launch is up and saving: the desktop host's offer wall paid out.
SAVING = "Offer finished"
# The log line of every launch that got as far as the game's own start.
STARTED = "AppDelegate:"
DAMAGE = ("unreadable", "damaged", "corrupt")


def saving_script(path):
    lines = ["wait 2.4", "tap-widget Img_Giftbox", "wait 0.4", "tap-widget DesktopHost_FinishOffer"]
    for _ in range(150):
        # Whichever of the two is shown switches the sound, and each switch saves.
        lines += ["tap-widget Btn_SoundOn", "tap-widget Btn_SoundOff"]
    with open(path, "w") as script:
        script.write("\n".join(lines) + "\n")


def store_state(folder):
    """None when there is no store; else its coins. Raises ValueError for a store that is not whole."""
    path = os.path.join(folder, STORE)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as file:
        text = file.read()
    try:
        store = json.loads(text)
    except ValueError as error:
        raise ValueError("not JSON (%s): %r" % (error, text[:200]))
    if not isinstance(store, dict) or store.get("format") != "marloven-store" or not isinstance(
            store.get("values"), dict):
        raise ValueError("not a store: %r" % text[:200])
    for key, entry in store["values"].items():
        if not isinstance(entry, dict) or entry.get("type") not in ("bool", "int", "float", "string"):
            raise ValueError("the entry %r is not whole" % key)
    coins = store["values"].get("SAVE_ID_INT_COIN", {"value": 0})["value"]
    return coins


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--program", required=True)
    parser.add_argument("--kills", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--start-timeout", type=float, default=90,
                        help="wall seconds a launch may take to start saving")
    args = parser.parse_args()

    random.seed(args.seed)
    work = tempfile.mkdtemp(prefix="marloven-kill-")
    data = os.path.join(work, "data")
    script = os.path.join(work, "saving.txt")
    saving_script(script)
    coins = 0
    mid_write = 0
    unsynced = 0
    first_launches = 0
    try:
        for kill in range(1, args.kills + 1):
            if kill % 10 == 1:
                # Now and then a first launch, whose own values are written as it starts.
                shutil.rmtree(data, ignore_errors=True)
                coins = 0
                first_launches += 1
            run = harness.Run([args.program, "--headless", "--seed", args.seed * 1000 + kill, "--draw-every", 30,
                               "--script", script, "--data-dir", data], env=harness.environment())
            if not run.wait_for_line(STARTED, args.start_timeout):
                run.kill()
                return fail(kill, "the launch did not start", run)
            # Usually the kill lands among the sound's saves; if the way to them changed (a new
            # popup on the home screen), it lands somewhere in the launch instead.
            if run.wait_for_line(SAVING, 20):
                time.sleep(random.uniform(0, 0.5))
            else:
                unsynced += 1
                time.sleep(random.uniform(0, 1.5))
            run.kill()
            report = harness.sanitizer_report(run.text)
            if report:
                return fail(kill, "sanitizer: " + report, run)
            damage = [line for line in run.lines if "UserDefault" in line and any(d in line for d in DAMAGE)]
            if damage:
                return fail(kill, "the launch found its store damaged: " + damage[0], run)
            mid_write += os.path.exists(os.path.join(data, STORE + ".tmp"))
            try:
                stored = store_state(data)
            except ValueError as error:
                return fail(kill, "the store is not whole after the kill: %s" % error, run)
            if stored is not None and stored < coins:
                return fail(kill, "the store went back from %d coins to %d" % (coins, stored), run)
            coins = stored or 0
        # The launch after the last kill starts and ends cleanly, and tidies the temporary file.
        run = harness.Run([args.program, "--headless", "--seed", 1, "--frames", 30, "--data-dir", data],
                          env=harness.environment())
        code, hang = run.finish(timeout=120)
        if hang or code != 0 or harness.sanitizer_report(run.text):
            return fail(args.kills + 1, "the launch after the kills did not end cleanly (%s)" % (hang or code), run)
        if os.path.exists(os.path.join(data, STORE + ".tmp")):
            return fail(args.kills + 1, "the temporary file of a killed save is still there", run)
        print("kill: seed %d: %d kills (%d during a write, %d first launches, %d not among the sound's saves), "
              "every store whole, %d coins at the end" % (args.seed, args.kills, mid_write, first_launches,
                                                          unsynced, coins))
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def fail(kill, why, run):
    print("kill: FAILED at kill %d: %s" % (kill, why))
    print("---- the launch: " + " ".join(run.command))
    for line in run.lines[-40:]:
        print(line)
    return 1


if __name__ == "__main__":
    sys.exit(main())
