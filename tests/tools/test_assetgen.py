"""The asset builders: recipes in, files out, broken sources refused with their names."""

import json
import math
import plistlib
import subprocess
import tempfile
import unittest
from array import array
from pathlib import Path

from PIL import Image

from assetgen import bundles, packs, particles, placeholders, sheets, sounds
from assetgen.__main__ import main, run_recipe
from assetgen.context import BuildContext
from assetgen.errors import AssetError

PALETTE = {
    "colours": {str(i): {"name": f"c{i}", "hex": "#%02x4080" % (i * 30)} for i in range(1, 9)},
    "ui": {"ink": "#202020"},
}
SQUARE = ('<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">'
          '<rect x="0" y="0" width="20" height="20" fill="#ff00ff"/></svg>')


class Workspace:
    def __init__(self):
        self.tmp = tempfile.TemporaryDirectory()
        unittest.addModuleCleanup(self.tmp.cleanup)
        root = Path(self.tmp.name)
        self.art, self.res, self.src = root / "art", root / "build" / "res", root / "res"
        self.stamps = root / "build" / "assets" / "stamps"
        for d in (self.art, self.res, self.src, self.stamps):
            d.mkdir(parents=True)
        (self.art / "palette.json").write_text(json.dumps(PALETTE))

    def write(self, rel, text, base=None):
        path = (base or self.art) / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def run(self, *args):
        return main(["--art", str(self.art), "--res", str(self.res), "--source-res", str(self.src), "--jobs", "2",
                     *args])

    def build(self, recipe_rel, name="r"):
        return self.run("build", str(self.art / recipe_rel), "--stamp", str(self.stamps / f"{name}.stamp"),
                        "--depfile", str(self.stamps / f"{name}.d"))

    def ctx(self):
        return BuildContext(self.art, self.res, self.src, 2)


class PictureRecipes(unittest.TestCase):
    def setUp(self):
        self.ws = Workspace()
        self.ws.write("t/square.svg", SQUARE)

    def test_a_family_is_drawn_once_per_colour_in_the_palette_colour(self):
        self.ws.write("recipes/f.json", json.dumps({"kind": "pictures", "pictures": [
            {"out": "imgs/sq_{colour}.png", "svg": "t/square.svg", "colours": "all", "width": 10}]}))
        self.assertEqual(self.ws.build("recipes/f.json"), 0)
        for i in range(1, 9):
            img = Image.open(self.ws.res / f"imgs/sq_{i}.png").convert("RGB")
            self.assertEqual(img.size, (10, 10))
            self.assertEqual(img.getpixel((5, 5)), (i * 30, 0x40, 0x80))
        stamp = json.loads((self.ws.stamps / "r.stamp").read_text())
        self.assertEqual(len(stamp["outputs"]), 8)
        self.assertIn(str(self.ws.art / "t/square.svg"), (self.ws.stamps / "r.d").read_text())

    def test_broken_sources_fail_with_the_file_and_the_reason(self):
        self.ws.write("t/bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect")
        cases = [
            ({"kind": "pictures", "pictures": [{"out": "a.png", "svg": "t/bad.svg"}]}, "bad.svg", "not a valid SVG"),
            ({"kind": "pictures", "pictures": [{"out": "a.png", "svg": "t/none.svg"}]}, "f.json", "missing source"),
            ({"kind": "pictures", "pictures": [{"out": "a.png", "svg": "t/square.svg", "colour": 9}]}, "f.json",
             "colour id 9"),
            ({"kind": "pictures", "pictures": [{"out": "a.png", "svg": "t/square.svg", "size": 3}]}, "f.json",
             "unknown key"),
            ({"kind": "paintings"}, "f.json", '"kind" must be'),
        ]
        for recipe, file_part, reason in cases:
            with self.subTest(reason=reason):
                path = self.ws.write("recipes/f.json", json.dumps(recipe))
                with self.assertRaises(AssetError) as caught:
                    run_recipe(self.ws.ctx(), path)
                self.assertIn(file_part, caught.exception.source)
                self.assertIn(reason, caught.exception.reason)
        self.ws.write("recipes/g.json", "{ not json")
        self.assertEqual(self.ws.build("recipes/g.json"), 1)


class Sheets(unittest.TestCase):
    def test_frames_are_trimmed_packed_apart_and_listed(self):
        ws = Workspace()
        frames = []
        for n, (w, h) in enumerate([(30, 20), (10, 40), (25, 25), (5, 5)]):
            img = Image.new("RGBA", (w + 8, h + 4), (0, 0, 0, 0))
            img.paste(Image.new("RGBA", (w, h), (n * 60, 200, 10, 255)), (6, 1))
            frames.append((f"f{n}.png", img))
        sheets.write_sheet(ws.ctx(), "imgs/s.plist", frames, 2, "test")
        data = plistlib.loads((ws.res / "imgs/s.plist").read_bytes())
        self.assertEqual(data["metadata"]["format"], 2)
        self.assertEqual(data["metadata"]["textureFileName"], "s.png")
        page = Image.open(ws.res / "imgs/s.png")
        self.assertEqual(data["metadata"]["size"], "{%d,%d}" % page.size)
        rects = []
        for n, (name, img) in enumerate(frames):
            entry = data["frames"][name]
            x, y, w, h = map(int, entry["frame"].replace("{", "").replace("}", "").split(","))
            self.assertEqual(entry["sourceColorRect"], "{{6,1},{%d,%d}}" % (w, h))
            self.assertEqual(entry["sourceSize"], "{%d,%d}" % img.size)
            self.assertFalse(entry["rotated"])
            # The kept rectangle lies 2 px right of the centre and 1 px above it (y up).
            self.assertEqual(entry["offset"], "{%g,%g}" % (6 + w / 2 - img.size[0] / 2, img.size[1] / 2 - (1 + h / 2)))
            self.assertEqual(page.getpixel((x + w // 2, y + h // 2))[:2], (n * 60, 200))
            for (ox, oy, ow, oh) in rects:
                self.assertTrue(x + w <= ox or ox + ow <= x or y + h <= oy or oy + oh <= y, "frames overlap")
            rects.append((x, y, w, h))

    def test_a_tight_page_ends_at_its_frames(self):
        # The toy corner's frames: rounded up to powers of two they take a 1024 x 2048 page.
        sizes = [(960, 640), (528, 448), (86, 197), (86, 197)]
        self.assertEqual(sheets.shelf_pack(sizes, 2)[:2], (1024, 2048))
        width, height, places = sheets.shelf_pack(sizes, 2, tight=True)
        self.assertEqual((width, height), (964, 1094))
        self.assertEqual(max(x + w for (x, _), (w, _) in zip(places, sizes)) + 2, width)
        self.assertEqual(max(y + h for (_, y), (_, h) in zip(places, sizes)) + 2, height)

    def test_a_name_listed_twice_is_refused(self):
        ws = Workspace()
        img = Image.new("RGBA", (4, 4), (255, 0, 0, 255))
        with self.assertRaises(AssetError):
            sheets.write_sheet(ws.ctx(), "s.plist", [("a.png", img), ("a.png", img)], 2, "recipe.json")


class Packs(unittest.TestCase):
    """Screen sheets of pictures that other steps made, and rigs sharing one page."""

    def setUp(self):
        self.ws = Workspace()
        self.ws.write("t/square.svg", SQUARE)
        self.ws.write("t/corner.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="10">'
                      '<rect x="0" y="0" width="6" height="10" fill="#ff00ff"/></svg>')

    def pack(self, pictures, **extra):
        self.ws.write("recipes/packs/p.json", json.dumps({"kind": "pack", "out": "sheets/p/p.plist",
                                                          "pictures": pictures, **extra}))
        return self.ws.run("pack", str(self.ws.art / "recipes/packs/p.json"), "--stamps", str(self.ws.stamps),
                           "--stamp", str(self.ws.stamps / "pack.stamp"), "--depfile", str(self.ws.stamps / "pack.d"))

    def test_pictures_keep_their_whole_canvas_their_path_as_name_and_their_edges_around_them(self):
        self.ws.write("recipes/p.json", json.dumps({"kind": "pictures", "pictures": [
            {"out": "imgs/a/sq.png", "svg": "t/square.svg", "colour": 1},
            {"out": "imgs/b/half.png", "svg": "t/corner.svg", "colour": 2}]}))
        self.assertEqual(self.ws.build("recipes/p.json", "p"), 0)
        self.assertEqual(self.pack(["imgs/a/sq.png", "imgs/b/half.png"], extrude=2), 0)
        data = plistlib.loads((self.ws.res / "sheets/p/p.plist").read_bytes())
        self.assertEqual(data["metadata"]["textureFileName"], "p.png")
        page = Image.open(self.ws.res / "sheets/p/p.png").convert("RGBA")
        for name in ("imgs/a/sq.png", "imgs/b/half.png"):
            with self.subTest(name=name):
                own = Image.open(self.ws.res / name).convert("RGBA")
                entry = data["frames"][name]
                x, y, w, h = map(int, entry["frame"].replace("{", "").replace("}", "").split(","))
                self.assertEqual((w, h), own.size, "not trimmed: the transparent half stays")
                self.assertEqual((entry["offset"], entry["sourceSize"]), ("{0,0}", "{%d,%d}" % own.size))
                self.assertEqual(list(page.crop((x, y, x + w, y + h)).getdata()), list(own.getdata()))
                # Two rings of each edge pixel, corners included: what a lone texture clamps to.
                for d in (1, 2):
                    self.assertEqual(page.getpixel((x - d, y - d)), own.getpixel((0, 0)))
                    self.assertEqual(page.getpixel((x + w - 1 + d, y + h // 2)), own.getpixel((w - 1, h // 2)))
                    self.assertEqual(page.getpixel((x + w // 3, y + h - 1 + d)), own.getpixel((w // 3, h - 1)))
        self.assertIn(str(self.ws.res / "imgs/a/sq.png"), (self.ws.stamps / "pack.d").read_text())

    def test_trimmed_pictures_and_svg_frames_keep_their_place_in_their_canvas(self):
        self.ws.write("recipes/p.json", json.dumps({"kind": "pictures", "pictures": [
            {"out": "imgs/b/half.png", "svg": "t/corner.svg", "colour": 2}]}))
        self.assertEqual(self.ws.build("recipes/p.json", "p"), 0)
        self.assertEqual(self.pack([{"file": "imgs/b/half.png", "trim": True}], extrude=2,
                                   frames=[{"frame": "half_frame.png", "svg": "t/corner.svg", "colour": 3}]), 0)
        data = plistlib.loads((self.ws.res / "sheets/p/p.plist").read_bytes())
        page = Image.open(self.ws.res / "sheets/p/p.png").convert("RGBA")
        own = Image.open(self.ws.res / "imgs/b/half.png").convert("RGBA")
        clear = (0, 0, 0, 0)
        # The 6 drawn columns at the canvas's left edge and two clear ones; the edge repeated outside.
        trimmed = data["frames"]["imgs/b/half.png"]
        self.assertEqual((trimmed["sourceColorRect"], trimmed["sourceSize"], trimmed["offset"]),
                         ("{{0,0},{8,10}}", "{12,10}", "{-2,0}"))
        x, y = map(int, trimmed["frame"].split("}")[0].strip("{").split(","))
        self.assertEqual(list(page.crop((x, y, x + 8, y + 10)).getdata()), list(own.crop((0, 0, 8, 10)).getdata()))
        self.assertEqual(page.getpixel((x - 2, y + 4)), own.getpixel((0, 4)))
        self.assertEqual(page.getpixel((x + 9, y + 4)), clear)
        # A sheet's frame: its drawn pixels exactly, with clear pixels around.
        frame = data["frames"]["half_frame.png"]
        self.assertEqual((frame["sourceColorRect"], frame["offset"]), ("{{0,0},{6,10}}", "{-3,0}"))
        x, y = map(int, frame["frame"].split("}")[0].strip("{").split(","))
        self.assertEqual(page.getpixel((x, y))[3], 255)
        self.assertEqual(page.getpixel((x - 1, y)), clear)

    def test_a_pack_takes_only_pictures_a_step_made(self):
        self.ws.write("imgs/stray.png", "png", self.ws.res)  # e.g. a stand-in from the placeholder step
        cases = ((["imgs/stray.png"], "no recipe makes"), (["imgs/none.png"], "no recipe makes"),
                 ([], '"pictures" or "frames"'), (["imgs/stray.png", "imgs/stray.png"], "listed twice"),
                 ([{"file": "imgs/stray.png", "trimmed": True}], "a file name or"))
        for pictures, reason in cases:
            with self.subTest(reason=reason):
                recipe = {"kind": "pack", "out": "sheets/p/p.plist", "pictures": pictures}
                with self.assertRaises(AssetError) as caught:
                    packs.build(self.ws.ctx(), recipe, self.ws.art / "recipes/packs/p.json", self.ws.stamps)
                self.assertIn(reason, caught.exception.reason)
        self.assertEqual(self.pack(["imgs/stray.png"]), 1)
        self.ws.write("recipes/packs/other.json", json.dumps({"kind": "pack", "out": "o.plist",
                                                              "pictures": ["imgs/a.png", "imgs/stray.png"]}))
        with self.assertRaises(AssetError) as caught:
            packs.build(self.ws.ctx(), {"kind": "pack", "out": "sheets/p/p.plist", "pictures": ["imgs/stray.png"]},
                        self.ws.art / "recipes/packs/p.json", self.ws.stamps)
        self.assertIn("already on the sheet of other.json", caught.exception.reason)

    def test_rigs_naming_one_page_share_it_each_with_its_own_atlas(self):
        def rig(out, colour, **extra):
            return {"out": out, "parts": [{"name": "body", "svg": "t/square.svg", "colour": colour}],
                    "bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "body"}],
                    **extra}
        self.ws.write("recipes/r.json", json.dumps({"kind": "rigs", "rigs": [
            rig("skeleton/h/a/a", 1, page="skeleton/h/h"), rig("skeleton/h/b/b", 2, page="skeleton/h/h"),
            rig("skeleton/c/c", 3)]}))
        self.assertEqual(self.ws.build("recipes/r.json", "r"), 0)
        page = Image.open(self.ws.res / "skeleton/h/h.png").convert("RGB")
        places = set()
        for out, colour in (("skeleton/h/a/a", 1), ("skeleton/h/b/b", 2)):
            atlas = json.loads((self.ws.res / f"{out}.atlas").read_text())
            self.assertEqual(atlas["page"], "../h.png")
            self.assertEqual(atlas["size"], list(page.size))
            region = atlas["regions"]["body"]
            self.assertEqual(page.getpixel((region["x"] + 5, region["y"] + 5)), (colour * 30, 0x40, 0x80))
            places.add((region["x"], region["y"]))
            self.assertFalse((self.ws.res / f"{out}.png").exists())
        self.assertEqual(len(places), 2)
        self.assertEqual(json.loads((self.ws.res / "skeleton/c/c.atlas").read_text())["page"], "c.png")


class Rigs(unittest.TestCase):
    def setUp(self):
        self.ws = Workspace()
        self.ws.write("t/square.svg", SQUARE)

    def rig(self, **extra):
        return {"kind": "rigs", "rigs": [{
            "out": "skeleton/t/fig", "parts": [{"name": "box", "svg": "t/square.svg"}],
            "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10, "rotation": 90}],
            "slots": [{"name": "a", "bone": "body", "attachment": "box", "at": [10, 0]},
                      {"name": "b", "bone": "root", "attachment": "box", "at": [0, 10]}],
            "animations": {}, **extra}]}

    def test_a_fitted_rig_scales_its_root_to_the_height_its_pictures_span(self):
        # The turned bone carries its square up to 10..30 and the other one spans 0..20: 30 tall.
        path = self.ws.write("recipes/r.json", json.dumps(self.rig(fitHeight=45)))
        run_recipe(self.ws.ctx(), path)
        root = json.loads((self.ws.res / "skeleton/t/fig.json").read_text())["bones"][0]
        self.assertAlmostEqual(root["scaleX"], 1.5, places=3)
        self.assertAlmostEqual(root["scaleY"], 1.5, places=3)
        path = self.ws.write("recipes/r.json", json.dumps(self.rig()))
        run_recipe(self.ws.ctx(), path)
        self.assertNotIn("scaleY", json.loads((self.ws.res / "skeleton/t/fig.json").read_text())["bones"][0])

    def test_a_height_that_cannot_be_fitted_is_refused(self):
        path = self.ws.write("recipes/r.json", json.dumps(self.rig(fitHeight=-3)))
        with self.assertRaises(AssetError) as caught:
            run_recipe(self.ws.ctx(), path)
        self.assertIn("fitHeight", caught.exception.reason)


class Bundles(unittest.TestCase):
    def test_a_folder_is_bundled_byte_for_byte_and_checked_against_its_sources(self):
        ws = Workspace()
        ws.write("config/Item.json", '[{"ItemID": 1}]\n', base=ws.src)
        ws.write("config/more/Deep table.json", "[]", base=ws.src)
        stamp = ws.stamps / "bundle" / "config.stamp"
        self.assertEqual(ws.run("bundle", "config", "--stamp", str(stamp), "--depfile", f"{stamp}.d"), 0)
        bundle = ws.res / "config.bundle"
        self.assertEqual(bundles.decode(bundle.read_bytes()),
                         [("config/Item.json", b'[{"ItemID": 1}]\n'), ("config/more/Deep table.json", b"[]")])
        self.assertIn(str((ws.src / "config").resolve()), Path(f"{stamp}.d").read_text(),
                      "a table added later reruns the step")
        self.assertEqual(bundles.stale(ws.ctx()), [])

        ws.write("config/Item.json", "[]", base=ws.src)
        ws.write("config/New.json", "[]", base=ws.src)
        self.assertEqual(bundles.stale(ws.ctx()), ["config.bundle: lacks config/New.json",
                                                   "config.bundle: holds an old config/Item.json"])

    def test_a_folder_with_generated_files_is_not_bundled(self):
        ws = Workspace()
        ws.write("config/Item.json", "[]", base=ws.src)
        ws.write("config/Made.json", "[]", base=ws.res)
        with self.assertRaisesRegex(AssetError, "holds generated files"):
            bundles.build(ws.ctx(), "config")
        with self.assertRaisesRegex(AssetError, "not a folder"):
            bundles.build(ws.ctx(), "../art")


class Particles(unittest.TestCase):
    def test_short_keys_expand_to_the_common_keys(self):
        out = particles.emitter_plist({"gravity": [0, -300], "startColor": [1, 0.5, 0, 1], "finishColorAlpha": 0.25,
                                       "finishColor": [0, 0, 1, 1], "blend": "add", "life": 2, "size": 10,
                                       "maxParticles": 30.0})
        self.assertEqual((out["gravityx"], out["gravityy"]), (0.0, -300.0))
        self.assertEqual((out["startColorGreen"], out["finishColorBlue"], out["finishColorAlpha"]), (0.5, 1.0, 0.25))
        self.assertEqual((out["blendFuncSource"], out["blendFuncDestination"]), (1, 1))
        self.assertEqual((out["particleLifespan"], out["startParticleSize"]), (2.0, 10.0))
        self.assertIsInstance(out["maxParticles"], int)
        self.assertEqual(set(out), set(particles.DEFAULTS))

    def test_unknown_or_malformed_keys_are_refused(self):
        for bad in ({"gravty": 1}, {"gravity": 3}, {"speed": "fast"}, {"blend": "screen"}):
            with self.subTest(bad=bad), self.assertRaises(AssetError):
                particles.emitter_plist(bad, source="p.json")


class PlaceholdersAndCheck(unittest.TestCase):
    def test_named_assets_without_source_get_marked_stand_ins_and_the_check_passes(self):
        ws = Workspace()
        ws.write("config/Images.json", json.dumps([{"ID": 1, "Path": "imgs/a/missing.png"}]), ws.src)
        ws.write("config/Sound.json", json.dumps([
            {"SoundID": 50, "AndroidFile": "sound/", "MusicFile": "tap"},
            {"SoundID": 51, "AndroidFile": "sound/", "MusicFile": "null"}]), ws.src)
        ws.write("config/Gather.json", json.dumps([{"ID": 1, "Dir": "imgs/x/", "File": "sheet", "Scene": 2}]), ws.src)
        ws.write("ui/UI_A.json", json.dumps({"children": [{"image": "imgs/a/present.png"},
                                                           {"particle": "animation/effect_x.plist"}]}), ws.src)
        ws.write("imgs/a/present.png", "png", ws.src)
        self.assertEqual(ws.run("check", "--stamps", str(ws.stamps)), 1)
        report = ws.res.parent / "assets" / "placeholders.txt"
        self.assertEqual(ws.run("placeholders", "--stamps", str(ws.stamps), "--report", str(report),
                                "--stamp", str(ws.stamps.parent / "placeholders.stamp")), 0)
        # A group's sheet is named both with and without its folder.
        wanted = ("imgs/a/missing.png", "sound/tap.ogg", "imgs/x/sheet.plist", "sheet.plist", "animation/effect_x.plist")
        for name in wanted:
            self.assertTrue((ws.res / name).is_file(), name)
        self.assertFalse((ws.res / "imgs/a/present.png").exists())
        self.assertEqual(len(report.read_text().splitlines()), len(wanted))
        self.assertEqual(ws.run("check", "--stamps", str(ws.stamps)), 0)
        strict = ws.write("strict.txt", "imgs/a/present.png\nsound/tap.ogg  # the tap\n")
        self.assertEqual(ws.run("check", "--stamps", str(ws.stamps), "--strict-list", str(strict)), 1)
        # Once a builder makes the picture, the stand-in is no longer counted.
        ws.write("t/square.svg", SQUARE)
        ws.write("recipes/p.json", json.dumps({"kind": "pictures", "pictures": [
            {"out": "imgs/a/missing.png", "svg": "t/square.svg", "colour": 1}]}))
        self.assertEqual(ws.build("recipes/p.json", "p"), 0)
        ws.run("placeholders", "--stamps", str(ws.stamps), "--report", str(report),
               "--stamp", str(ws.stamps.parent / "placeholders.stamp"))
        self.assertNotIn("imgs/a/missing.png", report.read_text())
        self.assertTrue((ws.res / "imgs/a/missing.png").is_file())
        # A sprite frame named by a table replaces its stand-in once a sheet holds it.
        ws.write("config/Toy.json", json.dumps([{"ID": 3, "RepiareMask": "mask_car.png"}]), ws.src)
        ws.run("placeholders", "--stamps", str(ws.stamps), "--report", str(report),
               "--stamp", str(ws.stamps.parent / "placeholders.stamp"))
        self.assertIn("mask_car.png", report.read_text())
        ws.write("recipes/s.json", json.dumps({"kind": "sheet", "out": "imgs/x/sheet.plist",
                                               "frames": [{"frame": "mask_car.png", "svg": "t/square.svg"}]}))
        self.assertEqual(ws.build("recipes/s.json", "s"), 0)
        ws.run("placeholders", "--stamps", str(ws.stamps), "--report", str(report),
               "--stamp", str(ws.stamps.parent / "placeholders.stamp"))
        self.assertNotIn("mask_car.png", report.read_text())
        self.assertFalse((ws.res / "mask_car.png").exists())

    def test_placeholder_picture_is_labelled(self):
        self.assertIn("PLACEHOLDER", placeholders.picture_svg("imgs/x/y.png"))
        self.assertIn("y.png", placeholders.picture_svg("imgs/x/y.png"))



class Families(unittest.TestCase):
    def test_records_get_their_pictures_where_the_picture_table_puts_them(self):
        ws = Workspace()
        ws.write("t/square.svg", SQUARE)
        ws.write("config/Images.json", json.dumps([{"ID": 7, "Path": "imgs/m/a.png"}, {"ID": 8, "Path": "imgs/m/b.png"},
                                                   {"ID": 9, "Path": "imgs/m/c.png"}]), ws.src)
        ws.write("config/DonutModel.json", json.dumps([{"ID": 3, "Icons": "{7,8,9}"}]), ws.src)
        ws.write("config/Toy.json", json.dumps([{"ID": 1, "BigIcon": "imgs/toy/big.png"}]), ws.src)
        ws.write("recipes/f.json", json.dumps({"kind": "families", "families": [
            {"table": "config/DonutModel.json", "key": "Icons", "records": {"3": {"tint": 5}},
             "positions": {"0": {"svg": "t/square.svg", "colour": "{tint}", "width": 4},
                           "1-1": {"svg": "t/square.svg", "colour": "{position}", "width": 4}}},
            {"table": "config/Toy.json", "key": "BigIcon", "paths": True,
             "positions": {"0": {"svg": "t/square.svg", "colour": "{cycle}", "width": 4}}},
            {"table": "config/NotWrittenYet.json", "key": "Icon", "positions": {"0": {"svg": "t/none.svg"}}}]}))
        self.assertEqual(ws.build("recipes/f.json"), 0)
        pixel = lambda rel: Image.open(ws.res / rel).convert("RGB").getpixel((2, 2))
        self.assertEqual(pixel("imgs/m/a.png"), (150, 0x40, 0x80))  # the record's own colour 5
        self.assertEqual(pixel("imgs/m/b.png"), (30, 0x40, 0x80))  # position 1 is colour 1
        self.assertFalse((ws.res / "imgs/m/c.png").exists())  # no recipe: left to the placeholders
        self.assertEqual(pixel("imgs/toy/big.png"), (30, 0x40, 0x80))
        self.assertIn(str(ws.src / "config/DonutModel.json"), (ws.stamps / "r.d").read_text())


def decoded(path):
    """The samples of an encoded sound, as floats, and its length in seconds."""
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    samples = array("f")
    samples.frombytes(raw)
    return samples, len(samples) / 44100


class SoundRecipes(unittest.TestCase):
    def setUp(self):
        self.ws = Workspace()
        self.ws.write("config/Sound.json", json.dumps([
            {"SoundID": 1, "AndroidFile": "sound/", "MusicFile": "soft", "IsLoop": 0},
            {"SoundID": 2, "AndroidFile": "sound/", "MusicFile": "loud", "IsLoop": 0},
            {"SoundID": 3, "AndroidFile": "sound/", "MusicFile": "quiet_loop", "IsLoop": 1},
            {"SoundID": 4, "AndroidFile": "sound/", "MusicFile": "pulses", "IsLoop": 1}]), self.ws.src)

    def build(self, entries):
        self.ws.write("recipes/s.json", json.dumps({"kind": "sounds", "sounds": entries}))
        return self.ws.build("recipes/s.json")

    def loudness(self, name):
        path = self.ws.res / name
        raw = self.ws.res.parent / "measure.raw"
        subprocess.run(["sox", str(path)] + sounds.RAW + [str(raw)], check=True)
        return sounds.loudness(raw)

    def test_effects_come_out_equally_loud_whatever_their_recipe_level(self):
        self.assertEqual(self.build([
            {"id": 1, "sox": "synth 0.5 sine 800 gain -20 fade q 0.01 0.5 0.1"},
            {"id": 2, "layers": [{"sox": "synth 0.3 pinknoise gain -6 band 1500 800"},
                                 {"sox": "synth 0.3 sine 400", "at": 0.2, "volume": 0.5}]},
            {"id": 3, "sox": "synth 1.2 pinknoise gain -6 lowpass 2000", "level": -8}]), 0)
        soft, _ = self.loudness("sound/soft.ogg")
        loud, _ = self.loudness("sound/loud.ogg")
        loop, _ = self.loudness("sound/quiet_loop.ogg")
        self.assertAlmostEqual(soft, sounds.EFFECT_LOUDNESS, delta=0.5)
        self.assertAlmostEqual(loud, sounds.EFFECT_LOUDNESS, delta=0.5)
        self.assertAlmostEqual(loop, sounds.EFFECT_LOUDNESS - 8, delta=0.5)
        # The second layer starts 0.2 s in: the mix lasts as long as its latest layer.
        self.assertAlmostEqual(decoded(self.ws.res / "sound/loud.ogg")[1], 0.5, delta=0.01)

    def test_a_click_is_held_under_the_peak_ceiling_rather_than_made_loud(self):
        self.assertEqual(self.build([{"id": 1, "sox": "synth 0.001 square 500 : trim 0 0.3"}]), 0)
        level, peak = self.loudness("sound/soft.ogg")
        self.assertLess(level, sounds.EFFECT_LOUDNESS)
        self.assertLessEqual(peak, sounds.PEAK_CEILING + 0.6)  # the encoder may overshoot a little

    def test_a_looping_effect_repeats_without_a_seam(self):
        self.assertEqual(self.build([
            {"id": 3, "sox": "synth 1.25 sine 300 tremolo 2 60", "crossfade": 0.25},
            {"id": 4, "sox": "synth 0.2 sine 500 fade q 0.02 0.2 0.1 : trim 0 0.3", "crossfade": 0}]), 0)
        samples, seconds = decoded(self.ws.res / "sound/quiet_loop.ogg")
        self.assertAlmostEqual(seconds, 1.0, delta=0.01)  # the blended end is gone
        largest_step = max(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
        self.assertLess(abs(samples[0] - samples[-1]), 2 * largest_step)
        self.assertAlmostEqual(decoded(self.ws.res / "sound/pulses.ogg")[1], 0.5, delta=0.01)

    def test_the_same_recipe_makes_the_same_noise_every_build(self):
        entry = {"id": 1, "sox": "synth 0.3 whitenoise gain -6 band 2000 500"}
        self.assertEqual(self.build([entry]), 0)
        first = (self.ws.res / "sound/soft.ogg").read_bytes()
        self.assertEqual(self.build([entry]), 0)
        self.assertEqual((self.ws.res / "sound/soft.ogg").read_bytes(), first)

    def test_a_spoken_line_starts_at_once(self):
        self.assertEqual(self.build([{"id": 1, "say": "Hello!"}]), 0)
        samples, seconds = decoded(self.ws.res / "sound/soft.ogg")
        self.assertGreater(max(abs(x) for x in samples[:int(0.03 * 44100)]), 0.001)
        self.assertLess(seconds, 1.5)

    def test_broken_sound_recipes_fail_with_the_reason(self):
        cases = [
            ({"id": 1, "sox": "synth 0.2 sine 400", "volum": 1}, 'unknown key "volum"'),
            ({"id": 1, "layers": [{"sox": "synth 0.2 sine 400", "delay": 1}]}, 'unknown key "delay"'),
            ({"id": 1, "sox": "synth 0.2 sine 400", "say": "Hi"}, "exactly one of"),
            ({"id": 1, "sox": "synth 0.2 whitenoise highpass 3000"}, 'clips in "highpass"'),
            ({"id": 1, "sox": "trim 0 0.2"}, "silent"),
            ({"id": 3, "sox": "synth 0.2 sine 400", "crossfade": 0.1}, "three times its crossfade"),
            ({"id": 1, "sox": "synth 0.2 sine 400", "level": "loud"}, '"level" must be a number'),
        ]
        for entry, reason in cases:
            with self.subTest(reason=reason):
                self.ws.write("recipes/s.json", json.dumps({"kind": "sounds", "sounds": [entry]}))
                with self.assertRaises(AssetError) as caught:
                    run_recipe(self.ws.ctx(), self.ws.art / "recipes/s.json")
                self.assertIn(reason, str(caught.exception))
                self.assertIn("s.json (sound", str(caught.exception))



def timeline(tracks, animations=None, events=()):
    return {"animations": animations or {"aniStand": [0, 10], "aniHit": [11, 20]}, "events": list(events),
            "tracks": tracks}


class Layouts(unittest.TestCase):
    TEMPLATE = {"root": {"kind": "node", "name": "Ani_{name}", "children": [
        {"kind": "sprite", "name": "Img_Item", "picture": "{picture}", "position": "{at}"}]},
        "timeline": timeline([{"target": "Img_Item", "property": "rotation", "keys": [
            {"frame": 0, "value": 0}, {"frame": 11, "value": 0}, {"frame": 20, "value": "{tilt}"}]}],
            events=[{"frame": 15, "name": "OnHit"}])}

    def setUp(self):
        self.ws = Workspace()

    def recipe(self, layouts, templates=None):
        self.ws.write("recipes/l.json", json.dumps({"kind": "layouts", "templates": templates or {"t": self.TEMPLATE},
                                                    "layouts": layouts}))

    def test_a_template_makes_each_layout_with_its_own_values(self):
        self.recipe([{"out": "ui/ani/Ani_Jug.json", "template": "t", "expects": ["aniStand", "aniHit"],
                      "events": ["OnHit"],
                      "vars": {"name": "Jug", "picture": "imgs/jug.png", "at": [4, 5], "tilt": -70}}])
        self.assertEqual(self.ws.build("recipes/l.json"), 0)
        layout = json.loads((self.ws.res / "ui/ani/Ani_Jug.json").read_text())
        item = layout["root"]["children"][0]
        self.assertEqual(layout["root"]["name"], "Ani_Jug")
        self.assertEqual((item["picture"], item["position"]), ("imgs/jug.png", [4, 5]))
        self.assertEqual(layout["timeline"]["tracks"][0]["keys"][2]["value"], -70)

    def test_layouts_the_game_could_not_play_are_refused(self):
        good = {"name": "Jug", "picture": "a.png", "at": [0, 0], "tilt": 1}
        track = lambda target, frames: {"target": target, "property": "scale",
                                        "keys": [{"frame": f, "value": 1} for f in frames]}
        node = {"kind": "node", "name": "Root", "children": [{"kind": "sprite", "name": "Img_A"}]}
        cases = [
            ({"template": "t", "vars": {**good, "extra": 1}}, 'var "extra" is used nowhere'),
            ({"template": "t", "vars": {"name": "Jug"}}, 'no such var'),
            ({"template": "t", "vars": good, "expects": ["aniTouch"]}, 'lacks the animation "aniTouch"'),
            ({"template": "t", "vars": good, "events": ["OnDrop"]}, 'never fires the event "OnDrop"'),
            ({"layout": {"root": node, "timeline": timeline([track("Img_B", [0])])}}, '"Img_B", which is no node'),
            ({"layout": {"root": node, "timeline": timeline([track("Img_A", [0, 14])])}},
             'animation "aniHit" moves the scale of "Img_A" but does not key it on its first frame 11'),
            ({"layout": {"root": node, "timeline": timeline([], events=[{"frame": 30, "name": "OnHit"}])}},
             "lies in no animation"),
            ({"layout": {"root": {"kind": "widget"}}}, 'no known "kind"'),
        ]
        for entry, reason in cases:
            with self.subTest(reason=reason):
                self.recipe([{"out": "ui/ani/A.json", **entry}])
                with self.assertRaises(AssetError) as caught:
                    run_recipe(self.ws.ctx(), self.ws.art / "recipes/l.json")
                self.assertIn(reason, str(caught.exception))
                self.assertIn("(ui/ani/A.json)", str(caught.exception))

    def test_the_name_check_holds_the_catalogue_layouts_to_what_the_game_plays(self):
        ws = self.ws
        ws.write("config/Ani.json", json.dumps([
            {"ID": 1, "FilePath": "ui/ani/Ani_Tap.csb", "FileName": "", "AniName": "animation"},
            {"ID": 101, "FilePath": "ui/ani/Ani_Egg.csb", "FileName": "", "AniName": "aniStand"}]), ws.src)
        ws.write("config/Item.json", json.dumps([
            {"ID": 3, "AniType": 1, "TriggerType": 2, "ArmatureID": 101, "TipsArmatureID": 1}]), ws.src)
        ws.write("ui/UI_Later.json", json.dumps({"root": {"kind": "layoutFile", "file": "ui/UI_NotYet.csb"}}), ws.src)
        check = lambda: ws.run("check", "--stamps", str(ws.stamps))
        self.assertEqual(check(), 1)  # the catalogue's layouts are missing; the screen layout may wait
        tap = {"root": {"kind": "node"}, "timeline": {"animations": {"animation": [0, 9]}}}
        ws.write("ui/ani/Ani_Tap.json", json.dumps(tap), ws.res)
        egg = {"root": {"kind": "node"}, "timeline": {"animations": {
            n: [i, i] for i, n in enumerate(["aniStand", "aniTouch", "aniRelease", "aniTrigger", "aniTriggerStand"])}}}
        ws.write("ui/ani/Ani_Egg.json", json.dumps(egg), ws.res)
        self.assertEqual(check(), 1)  # the egg cannot be hit: no "aniHit", no "OnHit"
        egg["timeline"]["animations"]["aniHit"] = [5, 9]
        egg["timeline"]["events"] = [{"frame": 7, "name": "OnHit"}]
        ws.write("ui/ani/Ani_Egg.json", json.dumps(egg), ws.res)
        self.assertEqual(check(), 0)


if __name__ == "__main__":
    unittest.main()
