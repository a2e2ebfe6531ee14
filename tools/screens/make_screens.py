#!/usr/bin/python3
"""Pictures of every screen of the game, taken from headless runs of the release program, and the
page docs/screens.md that shows them.

    tools/screens/make_screens.py [--program build/release/app/marloven] [--out docs]

The day player (marloven --play-days ... --play-shots DIR) saves the first picture of each screen
it meets on its way through the game days: one run refusing every order (the hall's day, the
preparation tasks, the contest and the night, for as many days as it takes to meet every task),
one making the orders (the model choice and the steps of the making chain). A short script then
opens what lies off the day's road: the photo, the free coins, the video gift, the mini-games and
the leaving question. Each picture is scaled to half size; the page lists them by window id.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

# The window ids of the scene of play and its popups, with what a reader calls them.
WINDOWS = {
    -1: "no screen", 0: "Loading screen", 1: "Home screen", 2: "Message dialog", 4: "Tutorial overlay",
    5: "Shop hall", 6: "Night", 7: "Fetching the ingredients", 8: "Pouring the ingredients",
    9: "Cutting the fruit", 10: "Stirring the dough", 11: "Rolling and cutting", 12: "Frying",
    13: "Choosing the icing", 14: "The icing's ingredients", 15: "Stirring the icing", 16: "Decorating",
    17: "Choosing the box", 18: "Folding the box", 19: "Choosing the ribbon", 20: "Choosing the garland",
    21: "Tying the garland", 22: "The till", 23: "Eating the cake", 30: "Switching screens", 32: "Photo",
    33: "Dressing up the assistant", 34: "Coin unlock", 35: "Free coins", 36: "Obtained", 37: "Model choice",
    38: "Day-lock tip", 39: "Well done", 40: "Contest preparation", 41: "The eating contest",
    42: "Choice dialog", 43: "Medals and the prize draw", 44: "Prize shelf", 45: "Toy repair",
    46: "Toy corner", 47: "Star grade", 48: "Video gift boxes", 49: "Video gift", 50: "The oven",
    51: "Cleaning the fruit", 52: "Washing the desk",
}

# What the day player does on a screen (its pictures' last word), as a caption.
MOVES = {
    "checkin": "the time card", "cleaning": "the morning's cleaning", "task": "the day's task marked",
    "openboard": "the open board", "customer": "a customer waits", "open": "the open shop",
    "contest": "the contest offered", "closeboard": "the close board", "closing": "closing",
    "refuse": "", "model": "", "locked": "", "welldone": "",
}

# The day player's moves that show a screen being played, preferred for its picture.
PLAYING = ("fetch", "pour", "stir", "roll", "bake", "fry", "wash", "fruit", "cut", "essence", "icing", "fold",
           "tie", "taps")

# Off the day's road, after the hall's first frames: (file name, window, top, caption, script).
EXTRAS = [
    ("photo", 5, 32, "", "tap-widget Btn_Open\nwait 1.0\ntap-widget Btn_Capture\nwait 1.0\n",
     "tap-widget Btn_Close\nwait 1\n"),
    # The free coins' close button grows in after the popup: it is tapped once it has its size.
    ("coins", 5, 35, "", "tap-widget Img_Coin_Bg\nwait 2.0\n", "tap-widget Btn_Close\nwait 1\n"),
    ("question", 5, 2, "", "back\nwait 0.6\n", "tap-widget Btn_No\nwait 0.6\n"),
    ("video", 5, 49, "", "tap-widget Img_VideoAd\nwait 6.0\nwait 2.5\ntap-widget Img_VideoReward\nwait 1.2\n", None),
    ("gift", 5, 48, "", "tap-widget Btn_Video\nwait 6.5\n", "tap-widget Block_2\nwait 1.5\ntap 660 300\nwait 5.0\n"),
    ("minigames", -1, -1, "Mini-games: the list", "tap-widget Img_MiniGame\nwait 3.5\n", None),
    ("minigame_preview", -1, -1, "Mini-games: a game's preview", "tap-widget Item_1\nwait 0.5\n", None),
    ("minigame_0", -1, -1, "Mini-games: hit the mouse", "tap-widget Button_Start\nwait 3\n", None),
]


def run(program, args, log):
    with open(log, "w") as out:
        return subprocess.run([program, "--headless", "--seed", "7", "--size", "1136x640", "--no-ads"] + args,
                              stdout=out, stderr=subprocess.STDOUT, timeout=600).returncode


def half(source, target):
    with Image.open(source) as picture:
        small = picture.convert("RGB").resize((picture.width // 2, picture.height // 2), Image.LANCZOS)
        # The game's flat colours keep well in a palette of 128, at a third of the bytes.
        small.quantize(128, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE).save(target, optimize=True)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=os.path.join(root, "build/release/app/marloven"))
    parser.add_argument("--out", default=os.path.join(root, "docs"))
    parser.add_argument("--days", type=int, default=9, help="days played refusing (enough to meet every task)")
    options = parser.parse_args()
    if not os.access(options.program, os.X_OK):
        sys.exit(f"make_screens: no program at {options.program} (cmake --build --preset release)")

    work = tempfile.mkdtemp(prefix="marloven-screens-")
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    # The day's road, then the chain.
    run(options.program, ["--data-dir", os.path.join(work, "a"), "--play-days", str(options.days),
                          "--play-refusing", "--play-shots", shots], os.path.join(work, "a.log"))
    run(options.program, ["--data-dir", os.path.join(work, "b"), "--play-days", "2", "--play-shots", shots],
        os.path.join(work, "b.log"))
    script = "wait 3.2\ntap-widget Panel_2\nwait 1.5\n"
    extras = []
    for name, window, top, caption, reach, leave in EXTRAS:
        path = os.path.join(shots, f"extra_{name}.png")
        script += reach + f"screenshot {path}\n" + (leave or "")
        extras.append((name, window, top, caption, path))
    with open(os.path.join(work, "extras.txt"), "w") as file:
        file.write(script)
    run(options.program, ["--data-dir", os.path.join(work, "c"), "--script", os.path.join(work, "extras.txt")],
        os.path.join(work, "c.log"))

    # One picture a screen (a popup is its top form over its window); the hall's moments each.
    pictures = {}
    for file in sorted(os.listdir(shots)):
        found = re.fullmatch(r"w(-?\d+)_t(-?\d+)_(\w+)\.png", file)
        if not found:
            continue
        window, top, move = int(found[1]), int(found[2]), found[3]
        if top == -1:
            continue
        # The switching loading screen looks the same whichever screen it leads to.
        key = (30, 30, "") if top == 30 else (window, top, move if (window, top) == (5, 5) else "")
        # A screen's picture mid-play (the stirring, the cutting) rather than of its Next button.
        if key not in pictures or (move in PLAYING and pictures[key][1] not in PLAYING):
            pictures[key] = (os.path.join(shots, file), move)
    for name, window, top, caption, path in extras:
        if os.path.exists(path):
            pictures[(window, top, name)] = (path, caption)

    folder = os.path.join(options.out, "screens")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    entries = []
    hall_order = ["checkin", "cleaning", "task", "openboard", "customer", "open", "contest", "closeboard"]
    for (window, top, move), (path, caption) in pictures.items():
        if window == 5 and top == 5:
            title = f"{WINDOWS[5]}: {MOVES.get(move, move)}"
            order = (5, 5, hall_order.index(move) if move in hall_order else 99)
        elif move.startswith("minigame") or move == "minigames":
            title, order = caption, (99, 0, move)
        else:
            shown = top if top != window and top >= 0 else window
            title = WINDOWS.get(shown, f"window {shown}")
            if shown != window and window > 0 and shown != 30:
                title += f" (over {WINDOWS[window].lower()})"
            order = (shown, top, 0)
        name = f"{window}_{top}_{move}.png".replace("-", "m") if move else f"{window}_{top}.png".replace("-", "m")
        half(path, os.path.join(folder, name))
        entries.append((order, title, name))
    entries.sort(key=lambda e: (e[0][0], e[0][1], str(e[0][2])))

    with open(os.path.join(options.out, "screens.md"), "w") as page:
        page.write("# Screens\n\nEvery screen and popup the game shows, as headless runs of the release program "
                   "draw them\n(`tools/screens/make_screens.py` makes this page and its pictures; run it again "
                   "when a screen\nchanges). The day player plays the days; a short script opens what lies "
                   "off the day's road.\n\n")
        for _, title, name in entries:
            page.write(f"### {title}\n\n![{title}](screens/{name})\n\n")
    shutil.rmtree(work, ignore_errors=True)
    print(f"make_screens: {len(entries)} pictures in {folder}")


if __name__ == "__main__":
    main()
