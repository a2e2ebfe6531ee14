#!/usr/bin/env python3
"""The real program in a real X window: a virtual X server (Xvfb) of its own, a mouse click on the
home screen's start button and the Escape key sent as X input (xdotool), and the game's state
lines saying that the hall and then its leave question were reached.

    window_xvfb.py PROGRAM

Exits 77 (CTest's skip) with a message only where the virtual X server cannot start.
"""

import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
WIDTH, HEIGHT = 1136, 640
# The start button, in window pixels (origin top left) of the 1136 x 640 home screen.
START_BUTTON = (568, 490)


def skip(message):
    print(f"window_xvfb: skipped: {message}")
    sys.exit(SKIP)


def fail(message, log=""):
    print(f"window_xvfb: FAILED: {message}")
    if log:
        print("---- program output ----")
        print(log)
    sys.exit(1)


def start_display():
    """A running Xvfb on a free display number, and that number."""
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        skip("Xvfb is not installed (scripts/setup installs it)")
    for number in range(140, 200):
        if os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
            continue
        server = subprocess.Popen(
            [xvfb, f":{number}", "-screen", "0", f"{WIDTH + 64}x{HEIGHT + 64}x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if server.poll() is not None:
                break
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                return server, number
            time.sleep(0.05)
        if server.poll() is None:
            server.terminate()
            server.wait()
    skip("the virtual X server (Xvfb) could not start")


def read_lines(stream, lines, everything):
    for line in iter(stream.readline, ""):
        everything.append(line)
        if line.startswith("state "):
            lines.put(dict(pair.split("=", 1) for pair in line.split()[1:] if "=" in pair))
    lines.put(None)


def main(argv):
    program = os.path.abspath(argv[1])
    if not shutil.which("xdotool"):
        fail("xdotool is not installed (scripts/setup installs it)")
    server, number = start_display()
    environment = dict(os.environ, DISPLAY=f":{number}")
    environment.pop("SDL_VIDEODRIVER", None)
    environment.pop("WAYLAND_DISPLAY", None)
    game = None
    output = []
    try:
        with tempfile.TemporaryDirectory(prefix="marloven_window_") as folder:
            # The script only reports: every input comes from the X server.
            script = os.path.join(folder, "report.txt")
            with open(script, "w") as file:
                file.write("wait 0.25\nstate\n" * 400 + "quit\n")
            game = subprocess.Popen(
                [program, "--mute", "--no-ads", "--seed", "3", "--size", f"{WIDTH}x{HEIGHT}",
                 "--data-dir", os.path.join(folder, "data"), "--script", script],
                env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            states = queue.Queue()
            threading.Thread(target=read_lines, args=(game.stdout, states, output), daemon=True).start()

            # The game's clock runs by frames, slower than the wall clock on a loaded machine:
            # waits count its state lines (one per 0.25 s of game time), and the input is sent
            # again when the game has not answered it within three seconds of its own time.
            def wait_for(what, test, seconds, states_wanted=1):
                deadline = time.monotonic() + seconds
                seen = 0
                while time.monotonic() < deadline:
                    try:
                        state = states.get(timeout=max(0.0, deadline - time.monotonic()))
                    except queue.Empty:
                        break
                    if state is None:
                        fail(f"the program ended before {what}", "".join(output))
                    if test(state):
                        seen += 1
                        if seen >= states_wanted:
                            return True
                    elif seen:
                        seen = 0
                return False

            def xdotool(*arguments):
                done = subprocess.run(["xdotool", *arguments], env=environment, capture_output=True,
                                      text=True, timeout=20)
                if done.returncode != 0:
                    fail(f"xdotool {' '.join(arguments)}: {done.stderr.strip()}", "".join(output))
                return done.stdout.strip()

            def until(what, test, act, tries=6):
                for _ in range(tries):
                    act()
                    if wait_for_states(what, test, 12):
                        return
                fail(f"{what} was not reached", "".join(output))

            def wait_for_states(what, test, count):
                """True when a state passing `test` comes within `count` state lines."""
                for _ in range(count):
                    try:
                        state = states.get(timeout=60)
                    except queue.Empty:
                        fail(f"the program stopped reporting before {what}", "".join(output))
                    if state is None:
                        fail(f"the program ended before {what}", "".join(output))
                    if test(state):
                        return True
                return False

            window = xdotool("search", "--sync", "--onlyvisible", "--name", "Marloven").split()[0]
            # The start button takes taps 1 s after the home screen shows: six state lines on.
            home = lambda s: s.get("window") == "-1" and s.get("top") == "1"
            if not wait_for("the home screen", home, 120, 6):
                fail("the home screen was not reached", "".join(output))
            x, y = START_BUTTON

            def click_start():
                xdotool("mousemove", "--window", window, str(x), str(y))
                xdotool("click", "--window", window, "1")

            until("the hall", lambda s: s.get("window") == "5" and s.get("top") == "5", click_start)
            until("the leave question", lambda s: s.get("window") == "5" and s.get("top") == "2",
                  lambda: xdotool("key", "--window", window, "Escape"))
            print("window_xvfb: the click reached the hall and Escape its leave question")
    finally:
        if game and game.poll() is None:
            game.terminate()
            try:
                game.wait(timeout=10)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()
        server.terminate()
        server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
