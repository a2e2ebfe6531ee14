"""SVG sources: checking them, painting templates in palette colours, layering several into one
picture, and rasterising to PNG with rsvg-convert (librsvg)."""

import re
import shutil
import subprocess
import xml.etree.ElementTree as ET
from concurrent.futures import ThreadPoolExecutor

from .errors import AssetError

SVG_NS = "http://www.w3.org/2000/svg"
_ID = re.compile(r'\bid="([^"]+)"')
_NUM = re.compile(r"^\s*([0-9.]+)\s*(px)?\s*$")


def check(text, source):
    """Parses the SVG text; a broken one raises with the parser's reason."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        raise AssetError(source, f"not a valid SVG: {e}") from None
    if root.tag not in (f"{{{SVG_NS}}}svg", "svg"):
        raise AssetError(source, f"the root element is <{root.tag}>, not <svg>")
    return root


def view_box(root, source):
    """(x, y, w, h) of the drawing: its viewBox, else its width and height."""
    vb = root.get("viewBox")
    if vb:
        try:
            x, y, w, h = (float(v) for v in vb.replace(",", " ").split())
            return x, y, w, h
        except ValueError:
            raise AssetError(source, f'bad viewBox "{vb}"') from None
    try:
        w = float(_NUM.match(root.get("width", "")).group(1))
        h = float(_NUM.match(root.get("height", "")).group(1))
    except (AttributeError, ValueError):
        raise AssetError(source, "the SVG has neither a viewBox nor a width and height in pixels") from None
    return 0.0, 0.0, w, h


def apply_keys(text, keys):
    for key, value in keys.items():
        text = re.sub(re.escape(key), value, text, flags=re.IGNORECASE)
    return text


def _prefix_ids(text, prefix):
    ids = _ID.findall(text)
    for ident in ids:
        text = re.sub(rf'id="{re.escape(ident)}"', f'id="{prefix}{ident}"', text)
        text = re.sub(rf"url\(#{re.escape(ident)}\)", f"url(#{prefix}{ident})", text)
        text = re.sub(rf'href="#{re.escape(ident)}"', f'href="#{prefix}{ident}"', text)
    return text


def _inner(text, source):
    """The children of the root <svg> element, as text."""
    start = re.search(r"<svg\b[^>]*>", text)
    end = text.rfind("</svg>")
    if not start or end < 0:
        raise AssetError(source, "cannot find the <svg> element's content")
    return text[start.end() : end]


def embed(text, source, x, y, w, h, prefix, rotate=0.0, opacity=1.0):
    """One layer: the whole drawing fitted into the box (x, y, w, h) of the outer picture."""
    root = check(text, source)
    vx, vy, vw, vh = view_box(root, source)
    body = _inner(_prefix_ids(text, prefix), source)
    attrs = f'x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" viewBox="{vx:g} {vy:g} {vw:g} {vh:g}"'
    nested = f'<svg {attrs} overflow="visible">{body}</svg>'
    wrap = []
    if rotate:
        wrap.append(f'transform="rotate({rotate:g} {x + w / 2:g} {y + h / 2:g})"')
    if opacity != 1.0:
        wrap.append(f'opacity="{opacity:g}"')
    if wrap:
        nested = f'<g {" ".join(wrap)}>{nested}</g>'
    return nested


def document(width, height, body):
    return (
        f'<svg xmlns="{SVG_NS}" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width:g}" height="{height:g}" viewBox="0 0 {width:g} {height:g}">{body}</svg>'
    )


class Rasteriser:
    """Collects SVG texts to draw and draws them in parallel (rsvg-convert per picture)."""

    def __init__(self, jobs):
        self.jobs = jobs
        self.queue = []
        self.tool = shutil.which("rsvg-convert")

    def add(self, text, out_path, source, width=None, height=None):
        check(text, source)
        self.queue.append((text, out_path, source, width, height))

    def _run(self, job):
        text, out_path, source, width, height = job
        cmd = [self.tool, "--format=png", "-o", str(out_path)]
        if width:
            cmd += ["-w", str(int(round(width)))]
        if height:
            cmd += ["-h", str(int(round(height)))]
        if width and height:
            cmd.append("--keep-aspect-ratio")
        result = subprocess.run(cmd, input=text.encode("utf-8"), capture_output=True)
        if result.returncode != 0:
            reason = result.stderr.decode("utf-8", "replace").strip().replace("\n", " ")
            return AssetError(source, f"rsvg-convert failed: {reason}")
        return None

    def run(self):
        if not self.queue:
            return
        if not self.tool:
            raise AssetError("rsvg-convert", "not installed (Debian package librsvg2-bin)")
        with ThreadPoolExecutor(self.jobs) as pool:
            errors = [e for e in pool.map(self._run, self.queue) if e]
        self.queue = []
        if errors:
            raise errors[0]
